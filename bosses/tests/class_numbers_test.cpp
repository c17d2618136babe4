// The numbers every boss class fights with: hit points, power and the
// attribute of its touch, its body, its contact box and its twenty attribute
// rates. Each row reads them from the class as a stage (or the runner's enemy
// room) builds it: placed with STAGE::spawnEnemy, before its first frame, or,
// where the class changes them in the fight, at the moment it does, reached
// by hits, low hit points and frames of the fight itself. The expected values
// are the class's numbers as the game was tuned with, typed in by hand.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "bosses/agra.h"
#include "bosses/backf.h"
#include "bosses/bommer.h"
#include "bosses/chaos.h"
#include "bosses/dandy.h"
#include "bosses/dragon.h"
#include "bosses/dshika.h"
#include "bosses/duels.h"
#include "bosses/ererere.h"
#include "bosses/father.h"
#include "bosses/feni2.h"
#include "bosses/gerere.h"
#include "bosses/gorozo.h"
#include "bosses/hari3.h"
#include "bosses/hari4.h"
#include "bosses/hetoro.h"
#include "bosses/horigod3.h"
#include "bosses/king.h"
#include "bosses/mages.h"
#include "bosses/mari.h"
#include "bosses/matosu.h"
#include "bosses/pelundor.h"
#include "bosses/porima.h"
#include "bosses/purutin.h"
#include "bosses/reaper.h"
#include "bosses/rolu.h"
#include "bosses/sensei.h"
#include "bosses/sensei45.h"
#include "bosses/tribal.h"
#include "bosses/vask.h"
#include "duel_rig.h"
#include "platform/headless.h"

namespace {

using Rates = std::array<int, ENEMY::RATE_ENTRIES>;

// All twenty rates normal but the listed (attribute, rate) pairs; or all
// `base` but those.
Rates rates(std::initializer_list<std::pair<int, int>> except = {}, int base = RATE_NORMAL) {
    Rates r;
    r.fill(base);
    for (auto [attribute, rate] : except) r[static_cast<size_t>(attribute)] = rate;
    return r;
}

// Shot record 0 when it holds a contact box (kind 99).
struct Box {
    int width;
    int height;
    int damage;
    int blinkFrames;
    int attribute;
    bool hitting;  // its hit switch is on
};

struct Numbers {
    int hp;
    int maxHp;
    int power;
    int powerAttribute;
    int width;  // the body: what the player's shots are tested against
    int height;
    int hasBodyBox;
    std::optional<Box> box;
    Rates rates;
};

Numbers numbersOf(const ENEMY& e) {
    Numbers n{e.hp, e.maxHp, e.power, e.powerAttribute, e.width, e.height, e.hasBodyBox, std::nullopt, {}};
    const Shot& s = e.shots[0];
    if (s.kind == SHOT_KIND_BODY)
        n.box = Box{static_cast<int>(s.width), static_cast<int>(s.height), s.damage, s.blinkFrames, s.attribute,
                    s.hitActive != 0.0};
    for (size_t a = 0; a < n.rates.size(); ++a) n.rates[a] = e.attributeRate[a];
    return n;
}

// 20 x 14 cells (1000 x 700 px), the floor's top at y 650; the map's sides
// are the walls.
const std::vector<std::string> ROOM = duelRoom(20, 14);
constexpr int FLOOR_Y = 650;

// The player stands on the floor at x 800, out of the way of most bodies.
template <class B>
struct Fight : DuelFight<B> {
    Fight(deer& p, int x, int y, int facing = 1) : DuelFight<B>(p, ROOM, x, y, facing) {
        p.x = 800;
        p.y = FLOOR_Y - p.height;
        p.blinkTimer = 1000000;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) this->frame();
    }
    // Frames until `done` holds (tested before each), at most `limit`.
    template <class Done>
    bool until(Done done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) this->frame();
        return done();
    }
    // One frame with a player shot of `damage` over the body; the stage
    // applies it after the boss's think.
    void hit(int damage, int attribute = ATTR_STRIKE) {
        this->hitNextFrame(damage, attribute);
        this->frame();
        this->stopHitting();
    }
};

// Placed by the stage, before its first frame.
template <class B>
Numbers placed(deer& p) {
    Fight<B> f(p, 100, 40);
    return numbersOf(f.boss);
}

// Placed at (200, 50), after `frames` frames of the fight.
template <class B, int frames>
Numbers afterFrames(deer& p) {
    Fight<B> f(p, 200, 50);
    f.frames(frames);
    return numbersOf(f.boss);
}

// Placed, hit from its full hit points down to `hp`, and the next frame, in
// which a gate on its hit points acts on it.
template <class B, int hp>
Numbers hitDownTo(deer& p) {
    Fight<B> f(p, 200, 150);
    f.hit(f.boss.hp - hp);
    f.frame();
    return numbersOf(f.boss);
}

struct Row {
    const char* name;
    const char* moment;
    Numbers (*read)(deer&);
    Numbers want;
};

// A failing row is named by its name, not its bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

constexpr int N = RATE_NORMAL, W = RATE_WEAK, R = RATE_RESIST, I = RATE_IMMUNE;

// A row of a class without a contact box.
Numbers bodyOnly(int hp, int maxHp, int power, int width, int height, Rates r = rates(), int powerAttribute = 0) {
    return {hp, maxHp, power, powerAttribute, width, height, 0, std::nullopt, r};
}
// A row of a class whose contact box is built at placement: its damage is
// the power, 30 blink frames, the body's size.
Numbers withBox(int hp, int power, int width, int height, Rates r = rates(), int powerAttribute = 0) {
    return {hp, hp, power, powerAttribute, width, height, 1, Box{width, height, power, 30, powerAttribute, true}, r};
}

const Row ROWS[] = {
    // ---- The teacher ----
    {"sensei", "placed", placed<sensei>, bodyOnly(500, 500, 10, 200, 200)},
    {"sensei2", "placed", placed<sensei2>, bodyOnly(700, 700, 10, 200, 200)},
    {"sensei3", "placed", placed<sensei3>, bodyOnly(700, 700, 20, 200, 200)},
    {"sensei4", "placed", placed<sensei4>, bodyOnly(2000, 2000, 20, 200, 200)},
    {"sensei4_phase2", "hit from 2000 down to 900: the next frame clamps it", hitDownTo<sensei4, 900>,
     bodyOnly(1000, 2000, 20, 200, 200)},
    {"sensei4_phase3", "in its second phase brought to 400: the next frame clamps it",
     [](deer& p) {
         Fight<sensei4> f(p, 200, 150);
         f.hit(1100);
         f.frame();
         f.boss.hp = 400;
         f.frame();
         return numbersOf(f.boss);
     },
     bodyOnly(500, 2000, 20, 200, 200)},
    {"sensei5", "placed (the barrier is not up yet)", placed<sensei5>, bodyOnly(1250, 1250, 20, 200, 200)},
    {"sensei5_barrier", "after its 7th frame: the barrier is up", afterFrames<sensei5, 7>,
     bodyOnly(1250, 1250, 20, 200, 200, rates({{ATTR_UNIVERSAL, N}}, I))},

    // ---- The sorcerer ----
    {"gorozo1", "placed", placed<gorozo1>, bodyOnly(500, 500, 30, 100, 100)},
    {"gorozo2", "placed", placed<gorozo2>, bodyOnly(750, 750, 40, 100, 100)},
    {"gorozo3", "placed", placed<gorozo3>, bodyOnly(2000, 2000, 30, 100, 100)},
    {"gorozo3_phase3", "hit down to 500, two frames on: the third phase (no clamp)",
     [](deer& p) {
         Fight<gorozo3> f(p, 400, 400);
         f.hit(1500);
         f.frames(2);
         return numbersOf(f.boss);
     },
     bodyOnly(500, 2000, 30, 100, 100, rates({{ATTR_LIGHT, N}, {ATTR_UNIVERSAL, N}}, I))},
    {"gorozo4", "placed: only the top 200 px of it can be hit outside its think", placed<gorozo4>,
     bodyOnly(2000, 2000, 15, 600, 200)},
    {"gorozo4_after_a_frame", "after a frame: its think ends on the height the hits see", afterFrames<gorozo4, 1>,
     bodyOnly(2000, 2000, 15, 600, 200)},

    // ---- The tribal bosses ----
    {"upeperobo", "placed", placed<upeperobo>, withBox(800, 60, 225, 300, rates({{ATTR_SLASH, I}, {ATTR_THRUST, I}}))},
    {"master", "placed", placed<master>, bodyOnly(950, 950, 40, 200, 200, rates({{ATTR_STRIKE, I}}))},
    {"master_charging", "200 damage taken while shooting, then its first charge under way",
     [](deer& p) {
         Fight<master> f(p, 375, 200, 0);
         f.hit(200, ATTR_SLASH);
         EXPECT_TRUE(f.until([&] { return f.boss.state == 3 && f.boss.stateTimer == 60; }, 400));
         return numbersOf(f.boss);
     },
     Numbers{750, 950, 40, 0, 200, 200, 1, Box{200, 200, 60, 60, ATTR_STRIKE, true},
             rates({{ATTR_SLASH, I}, {ATTR_THRUST, I}})}},
    {"master_shooting_again", "200 more taken while charging: it returns to shooting",
     [](deer& p) {
         Fight<master> f(p, 375, 200, 0);
         f.hit(200, ATTR_SLASH);
         EXPECT_TRUE(f.until([&] { return f.boss.state == 3 && f.boss.stateTimer == 70; }, 400));
         f.hit(200, ATTR_STRIKE);
         EXPECT_TRUE(f.until([&] { return f.boss.state == 4; }, 5));
         return numbersOf(f.boss);
     },
     bodyOnly(550, 950, 40, 200, 200, rates({{ATTR_STRIKE, I}}))},
    {"noroi", "placed", placed<noroi>, bodyOnly(700, 700, 60, 250, 200)},

    // ---- Mari ----
    {"mari1", "placed", placed<mari1>, bodyOnly(550, 550, 30, 30, 30)},
    {"mari2", "placed", placed<mari2>, bodyOnly(700, 700, 45, 30, 30)},
    {"mari2_sword_dance", "hit from 700 down to 50: the next frame clamps it", hitDownTo<mari2, 50>,
     bodyOnly(140, 700, 45, 30, 30)},
    {"mari3", "placed", placed<mari3>, bodyOnly(1500, 1500, 45, 30, 30)},
    {"mari3_sword_dance", "hit from 1500 down to 100: the next frame clamps it", hitDownTo<mari3, 100>,
     bodyOnly(180, 1500, 45, 30, 30)},

    // ---- The bomb-thrower, the village-eater, the mother, the fire demon ----
    {"purutin", "placed", placed<purutin>, withBox(300, 40, 50, 50)},
    {"purutin2", "placed", placed<purutin2>, withBox(600, 40, 50, 100)},
    {"purutin3", "placed", placed<purutin3>, withBox(650, 40, 200, 200)},
    {"purutin4", "placed", placed<purutin4>, withBox(5000, 60, 150, 150)},
    {"matosu", "placed", placed<matosu>, withBox(1500, 45, 200, 400, rates({{ATTR_STRIKE, R}}))},
    {"agra", "placed", placed<agra>, bodyOnly(900, 900, 30, 100, 100)},
    {"backf", "placed", placed<backf>, bodyOnly(3000, 3000, 45, 600, 300, rates({{ATTR_FIRE, R}, {ATTR_WATER, W}}))},

    // ---- The duelists ----
    {"hetoro", "placed", placed<hetoro>, bodyOnly(400, 400, 40, 50, 50)},
    {"hetoro2", "placed", placed<hetoro2>, bodyOnly(550, 550, 50, 50, 50)},
    {"hetoro3", "placed", placed<hetoro3>, bodyOnly(3000, 3000, 40, 50, 50)},
    {"hetoro3_last_stand", "hit from 3000 down to 500: the next frame clamps it", hitDownTo<hetoro3, 500>,
     bodyOnly(1000, 3000, 40, 50, 50)},
    {"ban", "placed", placed<ban>, bodyOnly(3000, 3000, 30, 100, 50)},
    {"ai1", "placed", placed<ai1>, bodyOnly(4000, 4000, 30, 200, 200)},
    {"ai2", "placed", placed<ai2>, bodyOnly(5000, 5000, 30, 200, 200)},
    {"father", "placed (the box is built; his first frame switches it off)", placed<father>,
     withBox(1000, 60, 100, 100, rates(), ATTR_SLASH)},
    {"father_walking", "after his first frame: the body is harmless", afterFrames<father, 1>,
     Numbers{1000, 1000, 60, ATTR_SLASH, 100, 100, 0, Box{100, 100, 60, 30, ATTR_SLASH, false}, rates()}},
    {"father_running", "running with his sword out, after a dash",
     [](deer& p) {
         Fight<father> f(p, 400, FLOOR_Y - 100, 0);
         headless::scriptRand({1, 200});  // he walks up, then dashes (state 2)
         EXPECT_TRUE(f.until([&] { return f.boss.state == 2 && f.boss.stateTimer == 131; }, 300));
         return numbersOf(f.boss);
     },
     withBox(1000, 60, 100, 100, rates(), ATTR_SLASH)},

    // ---- The mages ----
    {"siramu", "placed", placed<siramu>, bodyOnly(2600, 2600, 45, 50, 100)},
    {"siramu_resting", "resting on the floor after five dashes",
     [](deer& p) {
         Fight<siramu> f(p, 400, 400);
         EXPECT_TRUE(f.until([&] { return f.boss.state == 3 && f.boss.stateTimer > 0; }, 600));
         return numbersOf(f.boss);
     },
     bodyOnly(2600, 2600, 45, 100, 50)},
    {"siramu2", "placed", placed<siramu2>, bodyOnly(5000, 5000, 45, 50, 100)},
    {"siramu2_after_grand_orbit", "on the last frame of its grand orbit: its power marks the orbit used",
     [](deer& p) {
         Fight<siramu2> f(p, 400, 400);
         f.boss.state = 6;  // the orbit's 950 frames are not what this row reads
         f.boss.stateTimer = 949;
         f.frame();
         EXPECT_EQ(f.boss.state, 3);
         return numbersOf(f.boss);
     },
     bodyOnly(5000, 5000, 50, 50, 100)},
    {"zanasaru", "placed", placed<zanasaru>, bodyOnly(2000, 2000, 60, 100, 100)},
    {"zanasaru2", "placed", placed<zanasaru2>, bodyOnly(5000, 5000, 60, 100, 100)},

    // ---- The king ----
    {"king", "placed", placed<ningenking>, bodyOnly(1200, 1200, 40, 100, 150)},
    {"king_dashing", "in the dash at the end of its first cycle",
     [](deer& p) {
         Fight<ningenking> f(p, 500, FLOOR_Y - 150, 0);
         EXPECT_TRUE(f.until([&] { return f.boss.state == 4 && f.boss.stateTimer > 40; }, 400));
         return numbersOf(f.boss);
     },
     Numbers{1200, 1200, 40, 0, 100, 150, 1, Box{100, 150, 40, 30, ATTR_SLASH, true}, rates()}},
    {"king_form2", "placed", placed<ningenking2>, bodyOnly(3000, 3000, 30, 200, 400)},
    {"king_form2_hit", "hit above 1000: one pixel narrower as its hit flag",
     [](deer& p) {
         Fight<ningenking2> f(p, 450, 50, 0);
         f.hit(100);
         return numbersOf(f.boss);
     },
     bodyOnly(2900, 3000, 30, 199, 400)},
    {"king_form3", "placed", placed<ningenking3>, bodyOnly(1600, 1600, 30, 400, 400)},

    // ---- Death and the deer head ----
    {"death", "placed", placed<death>, withBox(5000, 45, 200, 200, rates({{ATTR_LIGHT, W}, {ATTR_DARK, R}}))},
    {"dshika2", "placed", placed<dshika2>,
     withBox(7000, 30, 200, 200, rates({{ATTR_LIGHT, W}, {ATTR_DARK, R}}), ATTR_DARK)},
    {"dshika_l", "placed", placed<dshika_l>, withBox(800, 45, 100, 100, rates({{ATTR_DARK, R}}), ATTR_DARK)},
    {"dshika_r", "placed", placed<dshika_r>, withBox(800, 45, 100, 100, rates({{ATTR_DARK, R}}), ATTR_DARK)},

    // ---- The other world ----
    {"ererere", "placed", placed<ererere>, bodyOnly(3000, 3000, 10, 30, 30)},
    {"horigod3", "placed (the box is built; its first frame switches it off)", placed<horigod3>,
     withBox(7000, 45, 200, 200, rates(), ATTR_LIGHT)},
    {"horigod3_drifting", "after its first frame: the body is harmless", afterFrames<horigod3, 1>,
     Numbers{7000, 7000, 45, ATTR_LIGHT, 200, 200, 0, Box{200, 200, 45, 30, ATTR_LIGHT, false}, rates()}},
    {"horigod3_first_decision", "after its first decision (a frame of state 0, 31 of drift): a pixel narrower",
     afterFrames<horigod3, 32>,
     Numbers{7000, 7000, 45, ATTR_LIGHT, 199, 200, 0, Box{200, 200, 45, 30, ATTR_LIGHT, false}, rates()}},
    {"horigod3_charging", "charging after the aim: the body hurts",
     [](deer& p) {
         Fight<horigod3> f(p, 300, 200);
         headless::scriptRand({1, 1, 1, 1, 1});  // drift factors, then the charge
         EXPECT_TRUE(f.until([&] { return f.boss.state == 3 && f.boss.stateTimer >= 62; }, 200));
         return numbersOf(f.boss);
     },
     Numbers{7000, 7000, 45, ATTR_LIGHT, 199, 200, 1, Box{200, 200, 45, 30, ATTR_LIGHT, true}, rates()}},
    {"gerere", "placed", placed<gerere>, bodyOnly(50000, 50000, 500, 50, 50)},

    // ---- The classes no stage places ----
    {"porima", "placed", placed<porima>, bodyOnly(3, 3, 5000, 200, 200, rates({{ATTR_WIND, R}, {ATTR_EARTH, W}}))},
    {"feni2", "placed", placed<feni2>, bodyOnly(14000, 14000, 30, 200, 200)},
    {"hari3", "placed", placed<hari3>, withBox(9999, 6000, 50, 50, rates(), ATTR_THRUST)},
    {"hari3_patrolling", "after a frame: it can hurt again two frames after it hurt", afterFrames<hari3, 1>,
     Numbers{9999, 9999, 6000, ATTR_THRUST, 50, 50, 1, Box{50, 50, 6000, 2, ATTR_THRUST, true}, rates()}},
    {"hari4", "placed", placed<hari4>, withBox(9999, 6000, 50, 50, rates(), ATTR_THRUST)},
    {"hari4_patrolling", "after a frame: it can hurt again two frames after it hurt", afterFrames<hari4, 1>,
     Numbers{9999, 9999, 6000, ATTR_THRUST, 50, 50, 1, Box{50, 50, 6000, 2, ATTR_THRUST, true}, rates()}},
    {"bommer", "placed", placed<bommer>, bodyOnly(44444, 44444, 800, 50, 50)},
    {"vask", "placed", placed<vask>, withBox(10000, 300, 50, 50)},
    {"dandy", "placed", placed<dandy>, withBox(20000, 450, 50, 100)},
    {"dragon", "placed", placed<dragon>, withBox(35000, 500, 400, 250)},
    {"pelundor", "placed", placed<pelundor>, withBox(15000, 500, 50, 50)},
    {"rolu", "placed", placed<rolu>, bodyOnly(20000, 20000, 400, 100, 50)},
    {"chaos", "placed", placed<chaos>, withBox(10, 3, 50, 50, rates({{ATTR_LIGHT, W}, {ATTR_DARK, R}}))},
};

// One platform for the whole table: loading the pictures and sounds costs
// more than most rows.
class BossNumbers : public testing::TestWithParam<Row> {
protected:
    static void SetUpTestSuite() { StageRigTest::startPlatform(); }
    static void TearDownTestSuite() { sysEnd(); }
    void SetUp() override {
        StageRigTest::readyForStage(player);
        headless::startRandLog();
    }
    void TearDown() override {
        EXPECT_EQ(headless::scriptedRandLeft(), 0) << "scripted draws the row did not take";
        for (const std::string& fault : headless::randFaults()) ADD_FAILURE() << fault;
    }

    deer player;
};

std::string boxText(const std::optional<Box>& b) {
    if (!b) return "none";
    return std::to_string(b->width) + " x " + std::to_string(b->height) + ", damage " + std::to_string(b->damage) +
           ", blink " + std::to_string(b->blinkFrames) + ", attribute " + std::to_string(b->attribute) +
           (b->hitting ? ", hitting" : ", switched off");
}

}  // namespace

TEST_P(BossNumbers, AsTheFightHasThem) {
    const Row& row = GetParam();
    SCOPED_TRACE(std::string(row.name) + ", " + row.moment);
    const Numbers got = row.read(player);
    const Numbers& want = row.want;
    EXPECT_EQ(got.hp, want.hp) << "hit points";
    EXPECT_EQ(got.maxHp, want.maxHp) << "max hit points";
    EXPECT_EQ(got.power, want.power) << "power";
    EXPECT_EQ(got.powerAttribute, want.powerAttribute) << "attribute of the touch";
    EXPECT_EQ(got.width, want.width) << "body width";
    EXPECT_EQ(got.height, want.height) << "body height";
    EXPECT_EQ(got.hasBodyBox, want.hasBodyBox) << "body box flag";
    EXPECT_EQ(boxText(got.box), boxText(want.box)) << "contact box (shot record 0)";
    for (size_t a = 0; a < want.rates.size(); ++a)
        EXPECT_EQ(got.rates[a], want.rates[a]) << "rate of attribute " << a;
}

INSTANTIATE_TEST_SUITE_P(Classes, BossNumbers, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });
