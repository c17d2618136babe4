// The sorcerer in his four fights, in the boss rig: the launch and the
// bounce, every attack volley by volley beside its own kind in the other
// fights, gorozo2's last phase, gorozo3's phase counter with its cut-ins and
// rates, the true form's short hit box and its own attacks, and dying.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "boss_rig.h"
#include "bosses/gorozo.h"
#include "bosses/kit.h"

namespace {

constexpr double PI = 3.1415926535;
constexpr double TWO_PI = 6.283185307;
constexpr int BURST = 40, BOMB = 4, WIND = 20, EARTH = 3, FIRE = 26, WATER = 76, WAVE = 21, BALL = 14;

// One shot as it should be made.
struct Expected {
    int kind;
    int damage;
    boss::Point at;
    double angle;
};
using Shots = std::vector<Expected>;

// A frame of a move: the state, the timer the frame begins with, the answers
// for its draws, and the shots it makes in order, from the boss after the
// frame and the player.
struct Volley {
    int state;
    int t0;
    std::vector<int> rand;
    std::function<Shots(const ENEMY& e, const deer& p)> shots;
    int sound = boss::NO_SOUND;  // played once in that frame
    std::vector<int> lead = {};  // answers for the draws of the frames before
};

Shots none(const ENEMY&, const deer&) { return {}; }

// A ring of n shots from one corner at i * pi / steps.
Shots ringOf(int n, int steps, int kind, int damage, boss::Point at) {
    Shots out;
    for (int i = 0; i < n; ++i) out.push_back({kind, damage, at, i * PI / steps});
    return out;
}

// The six water bursts of the burst attack: right side, left side, up, down.
Shots bursts(const ENEMY& e, int damage) {
    const int x = e.x, y = e.y;
    return {
        {BURST, damage, {x + 100, y - 70}, -0.785398163375}, {BURST, damage, {x + 100, y + 70}, 0.785398163375},
        {BURST, damage, {x - 100, y - 70}, -2.356194490125}, {BURST, damage, {x - 100, y + 70}, 2.356194490125},
        {BURST, damage, {x, y - 100}, -1.57079632675},       {BURST, damage, {x, y + 100}, 1.57079632675},
    };
}

Shots operator+(Shots a, const Shots& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Corner to corner, as the single sprays aim.
double cornerAim(const ENEMY& e, const deer& p) { return std::atan2(p.y - e.y, p.x - e.x); }

// A 20 x 20 cell room walled all round (inside 50..949 both ways): room for
// the true form's 600 x 600 body.
std::vector<std::string> bigArena() {
    std::vector<std::string> rows(20, "1" + std::string(18, '.') + "1");
    rows.front() = rows.back() = std::string(20, '1');
    return rows;
}

template <class Boss>
class SorcererRig : public BossRig<Boss> {
protected:
    using BossRig<Boss>::boss;
    using BossRig<Boss>::made;
    using BossRig<Boss>::step;
    using BossRig<Boss>::player;

    // Placed at (400, 300) facing right, already in `state` at timer 0.
    void begin(int state, int x = 400, int y = 300, int facing = 1) {
        this->place(x, y, facing);
        boss().state = state;
        boss().stateTimer = 0;
    }

    // Each row runs in its own placement, stepped from the state's first
    // frame to the frame the row reads.
    void checkVolleys(const std::vector<Volley>& rows) {
        for (const Volley& row : rows) {
            SCOPED_TRACE("state " + std::to_string(row.state) + " t0 " + std::to_string(row.t0));
            begin(row.state);
            headless::scriptRand(row.lead);
            ASSERT_TRUE(this->stepUntil([&] { return boss().stateTimer == row.t0; }, 1000));
            ASSERT_EQ(boss().state, row.state);
            const int before = row.sound == boss::NO_SOUND ? 0 : this->sounds(row.sound);
            headless::scriptRand(row.rand);
            step();
            EXPECT_EQ(headless::scriptedRandLeft(), 0);
            if (row.sound != boss::NO_SOUND) {
                EXPECT_EQ(this->sounds(row.sound), before + 1);
            }
            const Shots want = row.shots(boss(), player);
            ASSERT_EQ(made.size(), want.size());
            for (size_t i = 0; i < want.size(); ++i) {
                EXPECT_EQ(made[i].kind, want[i].kind) << i;
                EXPECT_EQ(made[i].damage, want[i].damage) << i;
                EXPECT_EQ(made[i].x, want[i].at.x) << i;
                EXPECT_EQ(made[i].y, want[i].at.y) << i;
                EXPECT_DOUBLE_EQ(made[i].angle, want[i].angle) << i;
            }
        }
    }

    // The frames each attack lasts, from its first frame to the launch.
    void checkLengths(const std::vector<std::pair<int, int>>& rows) {
        for (auto [state, frames] : rows) {
            SCOPED_TRACE("state " + std::to_string(state));
            begin(state);
            int n = 0;
            while (boss().state == state && n < 1000) {
                step();
                ++n;
            }
            EXPECT_EQ(n, frames);
            EXPECT_EQ(boss().state, 0);
            EXPECT_EQ(boss().stateTimer, 0);
        }
    }

    // The player standing with its centre at (cx, cy) for the next frame.
    void playerCentredAt(int cx, int cy) {
        player.x = cx - player.width / 2;
        player.y = cy - player.height / 2;
    }

    // Killed by one hit: the dying frames until alive drops.
    void checkDying(int picture, int sound) {
        this->place(400, 300);
        this->hit(9999);
        EXPECT_EQ(this->kills(), 1);
        int frames = 0;
        while (boss().alive == 1 && frames < 100) {
            step();
            ++frames;
            if (boss().alive == 1) {
                EXPECT_EQ(boss().state, STATE_DYING);
                EXPECT_EQ(boss().image, picture) << frames;
            }
        }
        // Timer 0 to 28: the frame on which it reads 28 ends the sequence.
        EXPECT_EQ(frames, 29);
        EXPECT_EQ(boss().stateTimer, 29);
        EXPECT_EQ(this->kills(), 1);
        EXPECT_EQ(this->sounds(sndNochi00), sound == sndNochi00 ? 1 : 0);
    }
};

class Gorozo1 : public SorcererRig<gorozo1> {};
class Gorozo2 : public SorcererRig<gorozo2> {};
class Gorozo3 : public SorcererRig<gorozo3> {};
class Gorozo4 : public SorcererRig<gorozo4> {};

}  // namespace

// ---- Launch and bounce ------------------------------------------------------------

TEST_F(Gorozo2, LaunchTurnsTheAimByTheDrawAndTruncatesTheVelocity) {
    struct Row {
        int dx, dy;  // the player's centre from the boss's
        int r;
        int aiA, aiB;
    };
    const Row rows[] = {
        {200, 0, 50, 4, 0},     // straight at the player: angle 0
        {150, 150, 50, 2, 2},   // 45 degrees
        {200, 0, 0, 2, -2},     // an eighth turn up
        {200, 0, 100, 2, 2},    // an eighth turn down
        {-200, 0, 50, -4, 0},   // behind
        {0, 200, 50, 0, 4},     // below
        {200, 0, 25, 3, -1},    // 22.5 degrees up: 3.69 and -1.53
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.dx) + "," + std::to_string(row.dy) + " r " + std::to_string(row.r));
        begin(0, 400, 100);
        playerCentredAt(450 + row.dx, 150 + row.dy);
        headless::scriptRand({row.r});
        step();
        EXPECT_EQ(headless::scriptedRandLeft(), 0);
        EXPECT_EQ(boss().aiA, row.aiA);
        EXPECT_EQ(boss().aiB, row.aiB);
        EXPECT_EQ(boss().state, 1);
        EXPECT_EQ(boss().image, imgGorozo01[0]);
    }
}

TEST_F(Gorozo2, BounceTurnsEachAxisOnItsOwnWallAndDrawsTheAttackAfter181Frames) {
    // Against the right wall (x + 100 reaches 750): only aiA turns.
    begin(1, 645, 300);
    boss().aiA = 4;
    boss().aiB = 2;
    step();
    step();
    EXPECT_EQ(boss().x, 650);
    EXPECT_EQ(boss().y, 304);
    EXPECT_EQ(boss().aiA, -4);
    EXPECT_EQ(boss().aiB, 2);
    step();
    EXPECT_EQ(boss().x, 646);
    // Against the ceiling (y reaches 50): only aiB turns.
    begin(1, 400, 53);
    boss().aiA = -3;
    boss().aiB = -4;
    step();
    EXPECT_EQ(boss().x, 397);
    EXPECT_EQ(boss().y, 50);
    EXPECT_EQ(boss().aiA, -3);
    EXPECT_EQ(boss().aiB, 4);
    // The picture clock: frame 0 for 20 frames, frame 1 for 20, back to 0.
    EXPECT_EQ(boss().image, imgGorozo01[0]);
    EXPECT_EQ(boss().animCounter, 1);
    boss().aiA = boss().aiB = 0;
    this->steps(20);
    EXPECT_EQ(boss().image, imgGorozo01[1]);
    this->steps(19);
    EXPECT_EQ(boss().animCounter, 0);

    // sysRand(4) after the 181st frame: one attack in five.
    for (int r = 0; r <= 4; ++r) {
        begin(1);
        boss().aiA = boss().aiB = 0;
        boss().stateTimer = 179;
        boss().animCounter = 17;
        step();
        EXPECT_EQ(boss().state, 1) << "t 180 still bounces";
        headless::scriptRand({r});
        step();
        EXPECT_EQ(headless::scriptedRandLeft(), 0);
        EXPECT_EQ(boss().state, 2 + r);
        EXPECT_EQ(boss().stateTimer, 0);
        EXPECT_EQ(boss().animCounter, 0);
    }
}

TEST_F(Gorozo3, BouncePictureFollowsTheTimerAndLeavesThePhaseCounter) {
    begin(1);
    boss().aiA = boss().aiB = 0;
    this->steps(19);
    EXPECT_EQ(boss().image, imgGorozo02[0]);
    step();
    EXPECT_EQ(boss().image, imgGorozo02[1]);
    EXPECT_EQ(boss().animCounter, 0);
    boss().stateTimer = 180;
    headless::scriptRand({4});
    step();
    EXPECT_EQ(boss().state, 6);
    EXPECT_EQ(boss().animCounter, 0);
}

// ---- Attacks --------------------------------------------------------------------

TEST_F(Gorozo1, Volleys) {
    const int p = 30;
    checkVolleys({
        // Bursts at double power, no ring; the freeze sound all the same.
        {2, 0, {}, [&](const ENEMY& e, const deer&) { return bursts(e, p * 2); }, sndEFreeze},
        {2, 1, {}, none},
        // A bomb dropped straight down every 30 frames, no rise.
        {3, 0, {1}, none},
        {3, 29, {}, [&](const ENEMY& e, const deer&) {
             EXPECT_EQ(e.y, 300) << "no rise";
             return Shots{{BOMB, p, {e.x, e.y}, 1.57079632675}};
         }, sndEBom},
        // One wind shot every tenth frame, within a quarter turn.
        {4, 1, {}, none},
        {4, 9, {0}, [&](const ENEMY& e, const deer& pl) {
             return Shots{{WIND, p / 3, {e.x + 100, e.y}, cornerAim(e, pl) - 0.785398163375}};
         }, sndShika09},
        {4, 99, {100}, [&](const ENEMY& e, const deer& pl) {
             return Shots{{WIND, p / 3, {e.x + 100, e.y}, cornerAim(e, pl) + 0.785398163375}};
         }},
        // Slow spirals from a standing body: every tenth frame.
        {5, 4, {}, none},
        {5, 9, {}, [&](const ENEMY&, const deer&) {
             return Shots{{EARTH, p, {470, 300}, 0.4188790204666667}, {EARTH, p, {400, 300}, 2.7227136330333335}};
         }, sndShika09},
        // Into the lower left corner, a wave right, across, a wave left.
        {6, 109, {}, [&](const ENEMY&, const deer&) { return Shots{{WAVE, p * 3, {-150, 450}, 1.0}}; }},
        {6, 209, {}, [&](const ENEMY&, const deer&) { return Shots{{WAVE, p * 3, {650, 450}, 0.0}}; }},
    });
    checkLengths({{2, 51}, {3, 241}, {4, 101}, {5, 151}, {6, 240}});
}

TEST_F(Gorozo2, Volleys) {
    const int p = 40;
    checkVolleys({
        // The bursts, then the freeze and a ring of 16 water shots.
        {2, 0, {}, [&](const ENEMY& e, const deer&) {
             return bursts(e, p) + ringOf(16, 8, WATER, p, {e.x + 35, e.y + 35});
         }, sndEFreeze},
        {2, 1, {}, none},
        // The walk and rise to the ceiling, then rings of fire shots.
        {3, 0, {1}, [&](const ENEMY& e, const deer&) {
             EXPECT_EQ(e.aiA, -7);
             EXPECT_EQ(e.x, 393);
             return Shots{};
         }},
        {3, 29, {}, [&](const ENEMY& e, const deer&) {
             EXPECT_EQ(e.y, 50);
             return ringOf(16, 8, FIRE, p, {e.x, e.y});
         }, sndEBom},
        {3, 30, {}, none},
        // A wind shot on every even frame within an eighth turn.
        {4, 0, {}, none},
        {4, 1, {0}, [&](const ENEMY& e, const deer& pl) {
             return Shots{{WIND, p / 3, {e.x + 100, e.y}, cornerAim(e, pl) - 0.3926990816875}};
         }, sndShika09},
        {4, 39, {100}, [&](const ENEMY& e, const deer& pl) {
             return Shots{{WIND, p / 3, {e.x + 100, e.y}, cornerAim(e, pl) + 0.3926990816875}};
         }},
        // Rising and walking, two spirals turning opposite ways every fifth
        // frame from the two top corners.
        {5, 0, {1}, none},
        {5, 4, {}, [&](const ENEMY& e, const deer&) {
             EXPECT_EQ(e.x, 405);
             EXPECT_EQ(e.y, 290);
             return Shots{{EARTH, p, {475, 290}, 0.4188790204666667}, {EARTH, p, {405, 290}, 2.7227136330333335}};
         }, sndShika09, {1}},
        // Three waves from the corners.
        {6, 0, {}, none, sndShika08},
        {6, 109, {}, [&](const ENEMY&, const deer&) { return Shots{{WAVE, p * 3, {-150, 450}, 1.0}}; }},
        {6, 169, {}, [&](const ENEMY&, const deer&) { return Shots{{WAVE, p * 3, {650, 450}, 0.0}}; }},
        {6, 229, {}, [&](const ENEMY&, const deer&) { return Shots{{WAVE, p * 3, {-150, 450}, 1.0}}; }},
    });
    checkLengths({{2, 51}, {3, 241}, {4, 41}, {5, 151}, {6, 270}});
}

TEST_F(Gorozo2, SprayLeavesFromTheFrontPointFacingLeft) {
    begin(4, 400, 300, 0);
    step();
    headless::scriptRand({50});
    step();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].x, 370);
    EXPECT_EQ(made[0].y, 300);
}

TEST_F(Gorozo3, Volleys) {
    const int p = 30;
    checkVolleys({
        // The bursts, then a ring of 12 wind shots at half power.
        {2, 0, {}, [&](const ENEMY& e, const deer&) {
             return bursts(e, p) + ringOf(12, 6, WIND, p / 2, {e.x + 35, e.y + 35});
         }, sndEFreeze},
        // Rings of 20, fire and earth by turns, at half power.
        {3, 29, {}, [&](const ENEMY& e, const deer&) {
             Shots out;
             for (int i = 0; i < 20; ++i) out.push_back({i % 2 == 0 ? FIRE : EARTH, p / 2, {e.x, e.y}, i * PI / 10});
             return out;
         }, sndEBom},
        // Fire and wind together, aimed from the shot's centre to the player's.
        {4, 1, {30}, [&](const ENEMY& e, const deer& pl) {
             const double a = std::atan2(pl.y + pl.height / 2 - (e.y + 15), pl.x + pl.width / 2 - (e.x + 115));
             const double angle = a - 0.157079632675;  // a draw of 30
             return Shots{{FIRE, p / 4, {e.x + 100, e.y}, angle}, {WIND, p / 4, {e.x + 100, e.y}, angle}};
         }, sndShika09},
        // The spirals, and every 30th frame a fire shot at the player.
        {5, 24, {}, [&](const ENEMY& e, const deer&) {
             return Shots{{EARTH, p, {e.x + 70, e.y}, 2.0943951023333334}, {EARTH, p, {e.x, e.y}, 1.0471975511666667}};
         }},
        {5, 29, {}, [&](const ENEMY& e, const deer& pl) {
             return Shots{{EARTH, p, {e.x + 70, e.y}, 2.5132741228},
                          {EARTH, p, {e.x, e.y}, 0.6283185307},
                          {FIRE, p, boss::centred(e, 15), e.aimFromCenter(pl)}};
         }},
        // Four waves, the body crossing the room between them.
        {6, 89, {}, [&](const ENEMY&, const deer&) { return Shots{{WAVE, p * 3, {-150, 450}, 1.0}}; }},
        {6, 129, {}, [&](const ENEMY&, const deer&) { return Shots{{WAVE, p * 3, {650, 450}, 0.0}}; }},
        {6, 159, {}, [&](const ENEMY&, const deer&) { return Shots{{WAVE, p * 3, {-150, 450}, 1.0}}; }},
        {6, 189, {}, [&](const ENEMY&, const deer&) { return Shots{{WAVE, p * 3, {650, 450}, 0.0}}; }},
    });
    checkLengths({{2, 51}, {3, 241}, {4, 41}, {5, 151}, {6, 230}});
}

// ---- gorozo2's last phase ---------------------------------------------------------

TEST_F(Gorozo2, BroughtTo300MidAttackFinishesItThenTakesTheLastPhaseFromTheBounce) {
    begin(2);
    this->steps(10);
    this->hit(450);
    EXPECT_EQ(boss().hp, 300);
    ASSERT_TRUE(this->stepUntil([&] { return boss().state != 2; }, 100));
    EXPECT_EQ(boss().state, 0) << "the burst ran to its end";
    step();  // the launch
    EXPECT_EQ(boss().state, 1);
    step();  // the first bounce frame
    EXPECT_EQ(boss().state, 7);
    EXPECT_EQ(boss().stateTimer, 0);
    EXPECT_EQ(boss().hp, 300) << "no clamp";
    EXPECT_TRUE(cutIns.empty());
    step();
    ASSERT_EQ(cutIns.size(), 1u);
    EXPECT_EQ(cutIns[0].index, 8);
    EXPECT_EQ(this->sounds(sndShika08), 1);
    this->steps(700);
    EXPECT_EQ(cutIns.size(), 1u);
    EXPECT_EQ(boss().state, 7);

    // Below 300 from the start: the bounce frame that draws an attack hands
    // over to the last phase, the draw still made.
    begin(1);
    boss().aiA = boss().aiB = 0;
    boss().stateTimer = 180;
    boss().hp = 120;
    headless::scriptRand({3});
    step();
    EXPECT_EQ(headless::scriptedRandLeft(), 0);
    EXPECT_EQ(boss().state, 7);
}

TEST_F(Gorozo2, LastPhaseGlidesToTheCentreAndRollsBallsAndHalfRings) {
    const int p = 40;
    begin(7, 613, 107);
    step();
    EXPECT_EQ(boss().aiA, 613);
    EXPECT_EQ(boss().aiB, 107);
    EXPECT_EQ(boss().image, imgGorozo01[2]);
    const int glide[][2] = {{550, 145}, {487, 184}, {425, 222}, {362, 261}, {300, 300}};
    for (const auto& at : glide) {
        step();
        EXPECT_EQ(boss().x, at[0]);
        EXPECT_EQ(boss().y, at[1]);
    }
    struct Row {
        int t;
        Shots shots;
    };
    const Row rows[] = {
        {119, {}},
        {120, {{BALL, p, {50, 300}, 1.0}}},
        {180, {{BALL, p, {620, 300}, 0.0}}},
        {300, Shots{{BALL, p, {620, 300}, 0.0}} + ringOf(11, 10, FIRE, p, {335, 135})},
        {600, Shots{{BALL, p, {50, 300}, 1.0}} + ringOf(11, 10, FIRE, p, {335, 135})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.t);
        boss().stateTimer = row.t - 1;
        step();
        ASSERT_EQ(made.size(), row.shots.size());
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].kind, row.shots[i].kind);
            EXPECT_EQ(made[i].damage, row.shots[i].damage);
            EXPECT_EQ(made[i].x, row.shots[i].at.x);
            EXPECT_EQ(made[i].y, row.shots[i].at.y);
            EXPECT_DOUBLE_EQ(made[i].angle, row.shots[i].angle);
        }
    }
    // The timer wraps from 6000 to 60; the body stays where it is.
    boss().stateTimer = 6000;
    step();
    EXPECT_EQ(boss().stateTimer, 60);
    EXPECT_EQ(made.size(), 1u);
    EXPECT_EQ(boss().x, 300);
    EXPECT_EQ(boss().y, 300);
}

// ---- gorozo3's phase counter ------------------------------------------------------

TEST_F(Gorozo3, PhaseCounterCutInsAndRates) {
    begin(1);
    boss().aiA = boss().aiB = 0;
    this->steps(5);
    EXPECT_EQ(boss().animCounter, 0);
    this->hit(1000);
    EXPECT_EQ(boss().hp, 1000);
    EXPECT_TRUE(cutIns.empty());
    step();
    ASSERT_EQ(cutIns.size(), 1u);
    EXPECT_EQ(cutIns[0].index, 23);
    EXPECT_EQ(boss().animCounter, 1);
    step();
    EXPECT_EQ(boss().animCounter, 2);
    boss().animCounter = 498;
    step();
    EXPECT_EQ(boss().animCounter, 499);
    step();
    EXPECT_EQ(boss().animCounter, 1) << "the second phase cycles 1..499";

    // A fire hit still hurts in the second phase.
    this->steps(10);
    this->hit(100, ATTR_FIRE);
    EXPECT_EQ(boss().hp, 900);
    this->steps(10);
    this->hit(400);
    EXPECT_EQ(boss().hp, 500);
    step();
    ASSERT_EQ(cutIns.size(), 2u);
    EXPECT_EQ(cutIns[1].index, 14);
    EXPECT_EQ(boss().animCounter, 500);
    for (int a = 0; a < 20; ++a)
        EXPECT_EQ(boss().attributeRate[a], a == ATTR_LIGHT || a == ATTR_UNIVERSAL ? RATE_NORMAL : RATE_IMMUNE) << a;
    boss().animCounter = 999;
    step();
    EXPECT_EQ(boss().animCounter, 1000);
    step();
    EXPECT_EQ(boss().animCounter, 500) << "the third phase cycles 500..1000";

    // Only light and universal hits hurt now; others meet the guard.
    this->steps(10);
    const int guards = this->sounds(sndEShield);
    this->hit(100, ATTR_FIRE);
    EXPECT_EQ(boss().hp, 500);
    EXPECT_EQ(this->sounds(sndEShield), guards + 1);
    this->steps(10);
    this->hit(100, ATTR_LIGHT);
    EXPECT_EQ(boss().hp, 400);
    this->steps(10);
    this->hit(50, ATTR_UNIVERSAL);
    EXPECT_EQ(boss().hp, 350);
    EXPECT_EQ(cutIns.size(), 2u);

    // A new placement of the same member keeps the rates the last fight left.
    boss().alive = 0;
    ASSERT_EQ(this->arena->spawnEnemy(this->arena->poolA, 400, 300, 1), 0);
    EXPECT_EQ(boss().hp, 2000);
    EXPECT_EQ(boss().animCounter, 0);
    EXPECT_EQ(boss().attributeRate[ATTR_FIRE], RATE_IMMUNE);
}

TEST_F(Gorozo3, OneHitFromAbove1000PlaysBothCutInsOnSuccessiveFrames) {
    struct Row {
        int damage;
        int state;  // after the two frames
    };
    for (const Row row : {Row{700, 1}, Row{1100, STATE_DYING}}) {
        SCOPED_TRACE(row.damage);
        cutIns.clear();
        begin(1);
        boss().aiA = boss().aiB = 0;
        boss().hp = 1100;
        this->hit(row.damage);
        EXPECT_TRUE(cutIns.empty());
        step();
        ASSERT_EQ(cutIns.size(), 1u);
        EXPECT_EQ(cutIns[0].index, 23);
        EXPECT_EQ(boss().animCounter, 1);
        step();
        ASSERT_EQ(cutIns.size(), 2u);
        EXPECT_EQ(cutIns[1].index, 14);
        EXPECT_EQ(boss().animCounter, 500);
        EXPECT_EQ(boss().state, row.state);
        EXPECT_EQ(this->kills(), row.state == STATE_DYING ? 1 : 0);
    }
}

// ---- The true form ----------------------------------------------------------------

TEST_F(Gorozo4, OnlyTheTopOfThePictureIsHit) {
    this->place(100, 100, 1, bigArena(), 950);
    step();
    boss().aiA = boss().aiB = 0;  // bouncing in place
    EXPECT_EQ(boss().height, 200);
    EXPECT_EQ(boss().width, 600);
    struct Row {
        int top, height;  // of the player's shot, from the boss's top
        int damage;       // taken
    };
    const Row rows[] = {
        {200, 400, 0},  // the lower 400 px
        {450, 100, 0},
        {150, 100, 30},  // reaches into the top 200
        {0, 50, 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.top);
        const int hpBefore = boss().hp;
        Shot* s = &player.shots[0];
        s->reset();
        s->kind = SHOT_KIND_BODY;
        s->x = boss().x;
        s->y = boss().y + row.top;
        s->width = 600;
        s->height = row.height;
        s->damage = 30;
        s->attribute = ATTR_SLASH;
        s->hitActive = 1.0;
        s->blinkFrames = 1;
        boss().blinkTimer = 0;
        step();
        s->reset();
        EXPECT_EQ(hpBefore - boss().hp, row.damage);
        step();
    }
}

TEST_F(Gorozo4, LaunchesAnywhereAndCyclesBounceSpiralFanOrSprayOrScatter) {
    struct Launch {
        int r, aiA, aiB;
    };
    for (const Launch& row : {Launch{0, 4, 0}, Launch{50, 2, 2}, Launch{100, 0, 4}, Launch{200, -4, 0},
                              Launch{300, 0, -4}, Launch{350, 2, -2}}) {
        SCOPED_TRACE(row.r);
        this->place(200, 200, 1, bigArena(), 950);
        headless::scriptRand({row.r});
        step();
        EXPECT_EQ(boss().aiA, row.aiA);
        EXPECT_EQ(boss().aiB, row.aiB);
        EXPECT_EQ(boss().state, 1);
        EXPECT_EQ(boss().image, imgGorozo03[0]) << "launching";
    }
    // bounce -> 3 -> 6 -> launch; 4 and 5 go straight back.
    struct Cycle {
        int r;
        std::vector<std::pair<int, int>> states;  // state, frames
    };
    for (const Cycle& row : {Cycle{0, {{3, 134}, {6, 501}}}, Cycle{1, {{4, 401}}}, Cycle{2, {{5, 401}}}}) {
        SCOPED_TRACE(row.r);
        this->place(200, 200, 1, bigArena(), 950);
        boss().state = 1;
        boss().stateTimer = 180;
        headless::scriptRand({row.r});
        step();
        for (auto [state, frames] : row.states) {
            EXPECT_EQ(boss().state, state);
            EXPECT_EQ(boss().stateTimer, 0);
            int n = 0;
            while (boss().state == state && n < 1000) {
                step();
                ++n;
            }
            EXPECT_EQ(n, frames) << state;
        }
        EXPECT_EQ(boss().state, 0);
    }
}

TEST_F(Gorozo4, Volleys) {
    const int p = 15;
    // Inside think the body is 600 high: the aim and the origins see that.
    auto origin = [](const ENEMY& e) { return boss::Point{e.x + 350, e.y + 350}; };
    struct Row {
        int state, t0;
        std::vector<int> rand;
        std::function<Shots(const ENEMY&, const deer&)> shots;
        int soundCount = 1;
    };
    auto scatterShots = [&](const ENEMY& e, const deer&) {
        return Shots{{EARTH, p, {e.x + 350 - 7, e.y + 200 - 3}, 10 * TWO_PI / 300},
                     {WIND, p, {e.x + 350 - 100, e.y + 200 - 0}, 300 * TWO_PI / 300},
                     {FIRE, p, {e.x + 350 - 0, e.y + 200 - 100}, 0 * TWO_PI / 300}};
    };
    const Row rows[] = {
        {3, 9, {}, [&](const ENEMY& e, const deer&) {
             const double d = 12 * PI / 500 - 1.57079632675;
             return Shots{{FIRE, p, origin(e), d}, {FIRE, p, origin(e), PI - d}};
         }},
        {3, 12, {}, [](const ENEMY&, const deer&) { return Shots{}; }, 0},
        {4, 19, {}, [&](const ENEMY& e, const deer&) {
             const double a = 20 * TWO_PI / 200;
             return Shots{{EARTH, p, origin(e), a + 0},
                          {EARTH, p, origin(e), a + 0.094247779605},
                          {EARTH, p, origin(e), a + 0.18849555921},
                          {EARTH, p, origin(e), a + 0.28274333881499997}};
         }},
        {4, 59, {}, [&](const ENEMY& e, const deer& pl) {
             const double a = 60 * TWO_PI / 200;
             const double aim = std::atan2(pl.y + pl.height / 2 - (e.y + 300), pl.x + pl.width / 2 - (e.x + 300));
             return Shots{{EARTH, p, origin(e), a + 0},
                          {EARTH, p, origin(e), a + 0.094247779605},
                          {EARTH, p, origin(e), a + 0.18849555921},
                          {EARTH, p, origin(e), a + 0.28274333881499997},
                          {BURST, p, {e.x + 250, e.y + 250}, aim}};
         }},
        // Each shot draws its angle, then dy, then dx.
        {5, 9, {10, 3, 7, 300, 0, 100, 0, 100, 0}, scatterShots},
        {6, 199, {}, [&](const ENEMY& e, const deer&) {
             Shots out;
             for (int i = 0; i < 60; ++i) out.push_back({WATER, p, origin(e), i * PI / 50 - 0.31415926535});
             return out;
         }, 60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("state " + std::to_string(row.state) + " t0 " + std::to_string(row.t0));
        this->place(150, 100, 1, bigArena(), 950);
        boss().state = row.state;
        boss().stateTimer = row.t0;
        const int before = this->sounds(sndShika09);
        headless::scriptRand(row.rand);
        step();
        EXPECT_EQ(headless::scriptedRandLeft(), 0);
        EXPECT_EQ(this->sounds(sndShika09), before + row.soundCount);
        const Shots want = row.shots(boss(), player);
        ASSERT_EQ(made.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(made[i].kind, want[i].kind) << i;
            EXPECT_EQ(made[i].damage, want[i].damage) << i;
            EXPECT_EQ(made[i].x, want[i].at.x) << i;
            EXPECT_EQ(made[i].y, want[i].at.y) << i;
            EXPECT_DOUBLE_EQ(made[i].angle, want[i].angle) << i;
        }
        EXPECT_EQ(boss().height, 200);
    }
}

// ---- Dying ------------------------------------------------------------------------

TEST_F(Gorozo1, DiesShowingTheCastingPictureInSilence) { checkDying(imgGorozo01[2], boss::NO_SOUND); }
TEST_F(Gorozo2, DiesVanishingAtOnce) { checkDying(imgBlank, boss::NO_SOUND); }
TEST_F(Gorozo3, DiesVanishingAtOnce) {
    checkDying(imgBlank, boss::NO_SOUND);
    // Killed from full health: both cut-ins still play while it vanishes.
    ASSERT_EQ(cutIns.size(), 2u);
    EXPECT_EQ(cutIns[0].index, 23);
    EXPECT_EQ(cutIns[1].index, 14);
}
TEST_F(Gorozo4, DiesWithItsSound) {
    this->place(150, 100, 1, bigArena(), 950);
    this->hit(9999);
    int frames = 0;
    while (boss().alive == 1 && frames < 100) {
        step();
        ++frames;
        if (boss().alive == 1) {
            EXPECT_EQ(boss().image, imgGorozo03[1]);
        }
    }
    EXPECT_EQ(frames, 29);
    EXPECT_EQ(this->kills(), 1);
    EXPECT_EQ(this->sounds(sndNochi00), 1);
}
