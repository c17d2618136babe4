// The numbers of every common enemy, gimmick and turret class - hit points,
// power and its attribute, body size, the body-contact box, shot slots, the
// floating and platform flags and the 20 attribute rates - read from an
// element as a stage places it: spawned into a pool of the class, given the
// placement's follow-up where a stage gives one, and run for one frame (the
// first update puts the body box where the body is). Classes that change
// their numbers by phase have a row for each phase, read at the moment the
// row names.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "enemies/akusan.h"
#include "enemies/birds.h"
#include "enemies/canon.h"
#include "enemies/crawlers.h"
#include "enemies/fliers.h"
#include "enemies/himoq.h"
#include "enemies/jumpers.h"
#include "enemies/laly.h"
#include "enemies/large_nochi.h"
#include "enemies/majin.h"
#include "enemies/mentai.h"
#include "enemies/mimizu.h"
#include "enemies/monban.h"
#include "enemies/nukenuke.h"
#include "enemies/platforms.h"
#include "enemies/spikes.h"
#include "enemies/spirits.h"
#include "enemies/tintara.h"
#include "enemies/tower.h"
#include "enemies/turning_walkers.h"
#include "enemies/volley.h"
#include "enemies/walkers.h"
#include "enemies/tests/enemy_scenarios.h"

namespace {

// ---- What a row expects ----------------------------------------------------------

using Rate = std::pair<int, int>;  // (attribute, RATE_*)
// Each helper pairs an attribute with one rate. A row's .rates list of such pairs overrides only
// those entries of the 20-entry table, which the test otherwise fills with RATE_NORMAL or with the
// row's everyRate.
Rate weak(int attribute) { return {attribute, RATE_WEAK}; }
Rate resist(int attribute) { return {attribute, RATE_RESIST}; }

// BODY_BOX turns on the full check of shot slot 0 against the body. NO_BOX only requires that
// hasBodyBox being 1 never comes with a live box, so a box that exists but is switched off still
// passes.
enum Box : int { NO_BOX, BODY_BOX };
// The marker is negative so that any real damage, 0 included, can be written in boxDamage. The
// test swaps the marker for the row's power before comparing, so bnochi's box must deal 45.
constexpr int CLASS_POWER = -1;  // the body box does the damage of the row's power

// These are the expected numbers of one row. The defaults describe a ground enemy with strike
// power, no shot slots, no body box, the standard blink and all rates normal, so each row writes
// only what differs from that.
struct Numbers {
    int hp = 0;  // maximum and current
    // Compared with e.power, and by default also with the body box's damage.
    int power = 0;
    int width = 0;
    int height = 0;
    // Compared with shotCount. It is 0 for goalkun and the steps, which therefore can never show a
    // body box.
    int slots = 0;
    Box box = NO_BOX;  // BODY_BOX: slot 0 covers the body, live
    int attribute = ATTR_STRIKE;  // powerAttribute, also the body box's
    int boxDamage = CLASS_POWER;
    // Spikes expect 2 here; every other row keeps the class-wide body blink.
    int boxBlink = ENEMY::BODY_BLINK_FRAMES;
    int floating = 0;
    // Compared with e.isPlatform. stepnochi shows it set on a grounded enemy that also carries a
    // body box.
    int platform = 0;
    // Order does not matter, though a later pair for the same attribute would override an earlier
    // one.
    std::vector<Rate> rates = {};  // the others RATE_NORMAL
    // Left at -1, the test fills the table with RATE_NORMAL. seikisi_guarding sets RATE_IMMUNE
    // here, and any .rates pairs would still override single entries on top of the fill.
    int everyRate = -1;  // >= 0: all 20 entries hold this rate
};

// When the row reads the element. By default the frame after the spawn.
struct Moment {
    bool setsLife = false;  // the stage's setLife(hp, power) right after the spawn
    // These are the hp and power handed to setLife. A setLife row expects maxHp and hp both equal
    // to lifeHp, for example 250 for laly2 placed with setLife(250, 40).
    int lifeHp = 0;
    int lifePower = 0;
    // Frames run until this holds (the first frame always runs).
    bool (*until)(const ENEMY&) = nullptr;
    int facing = 0;  // spawned at x 500 on the rig's floor, 0 left, 1 right
};

// ---- What an element shows -------------------------------------------------------

using Rates = std::array<int, ENEMY::RATE_ENTRIES>;

// A plain copy of everything a row checks, taken before placeAndRead returns. The stage and its
// pool are locals there, so nothing of the element itself outlives the call.
struct Reading {
    int maxHp, hp, power, powerAttribute, width, height, slots, hasBodyBox, floating, platform;
    // True only when slot 0 exists, is of SHOT_KIND_BODY and has a nonzero hitActive.
    bool boxLive;
    // A copy of slot 0, or a default Shot when the class has no slots.
    Shot box;
    // The body's position, against which the box's x and y are compared.
    int x, y;
    Rates rates;
    // False when the row's until never held within MOMENT_LIMIT frames; the test then stops before
    // checking anything.
    bool reached;
};

// Caps the frames spent waiting for a moment, so a phase that never comes fails the row instead of
// looping without end.
constexpr int MOMENT_LIMIT = 600;

// Builds a fresh rig for one class and spawns one element into its pool A. It then applies the
// row's setLife, runs frames until the moment, and copies the numbers out.
template <class E>
Reading placeAndRead(const Moment& m, deer& player) {
    // A new stage for every row, so no state carries over between rows.
    ClassStage<E> stage(2, RIG_FLOOR);
    E& e = stage.poolA[0];
    // The spawn's y puts the feet on the rig floor using the height the element has before the
    // spawn: for a 50-high class, y is RIG_FLOOR_Y - 50. Expecting index 0 checks that the spawn
    // went into the slot e refers to.
    EXPECT_EQ(stage.spawnEnemy(stage.poolA, 500, RIG_FLOOR_Y - e.height, m.facing), 0);
    // Applied after the spawn and before any frame, which is the order a stage uses when it places
    // an element and then sets its life.
    if (m.setsLife) e.setLife(m.lifeHp, m.lifePower);
    bool reached = false;
    // reached starts false, so the first frame always runs. With no until the loop ends after that
    // frame; otherwise it stops on the first frame after which until holds, or after 600 frames.
    for (int f = 0; f < MOMENT_LIMIT && !reached; ++f) {
        stageFrame(stage, player);
        reached = m.until == nullptr || m.until(e);
    }
    // The initialiser follows Reading's field order. boxLive starts false and box empty, and both
    // are filled below only when slot 0 exists.
    Reading r{e.maxHp, e.hp, e.power, e.powerAttribute, e.width, e.height, e.shotCount, e.hasBodyBox,
              e.floating, e.isPlatform, false, Shot{}, e.x, e.y, {}, reached};
    // Checks both the declared slot count and the vector before touching shots[0], so zero-slot
    // classes read with boxLive false.
    if (e.shotCount >= 1 && !e.shots.empty()) {
        r.box = e.shots[0];
        // A body-kind shot with hitActive 0 is present but harmless, so it counts as not live.
        r.boxLive = r.box.kind == SHOT_KIND_BODY && r.box.hitActive != 0.0;
    }
    // The raw attribute array is copied into a std::array so the test can compare all entries with
    // one EXPECT_EQ.
    std::copy(std::begin(e.attributeRate), std::end(e.attributeRate), r.rates.begin());
    return r;
}

// One parameter of the suite: a name for reports, the reader for the class, the expected numbers
// and when to read them.
struct Row {
    const char* name;
    // Always a placed<E>, which lets rows of unrelated classes share one array.
    Reading (*read)(const Moment&, deer&);
    Numbers want;
    // The default moment: no setLife, facing left, read after the first frame.
    Moment moment = {};
};

// ---- Moments of the classes that change by phase ---------------------------------

// nochi00 rises to 150 px on the first frame of its stand-up.
bool standingUp(const ENEMY& e) { return e.state == 2 && e.stateTimer >= 1; }
// seikisi is immune from t 30 of its 120-frame guard (state 3); read a few
// frames past that.
bool guardingPastThirty(const ENEMY& e) { return e.state == 3 && e.stateTimer > 40; }
// nukezonbi has risen once aiA is 1.
bool risen(const ENEMY& e) { return e.aiA == 1; }

// A variable template naming the instantiation placeAndRead<E>, so each row gets a plain function
// pointer of the type Row expects.
template <class E>
constexpr auto placed = placeAndRead<E>;

// ---- The table -------------------------------------------------------------------

const Row ROWS[] = {
    // Walkers and bombs.
    {"bnochi", placed<bnochi>, {.hp = 80, .power = 45, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX,
                              .rates = {resist(ATTR_STRIKE), weak(ATTR_SLASH)}}},
    {"nochi1", placed<nochi1>, {.hp = 30, .power = 20, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX,
                              .rates = {resist(ATTR_STRIKE), weak(ATTR_SLASH)}}},
    {"nochi2", placed<nochi2>, {.hp = 40, .power = 20, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX,
                              .rates = {resist(ATTR_STRIKE), weak(ATTR_SLASH)}}},
    {"rnochi", placed<rnochi>, {.hp = 60, .power = 30, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX,
                              .rates = {resist(ATTR_STRIKE), weak(ATTR_SLASH)}}},
    {"kibaku", placed<kibaku>, {.hp = 40, .power = 30, .width = 50, .height = 50, .slots = 2, .box = BODY_BOX,
                              .rates = {weak(ATTR_STRIKE), weak(ATTR_FIRE), resist(ATTR_SLASH), resist(ATTR_THRUST)}}},
    {"kibaku2", placed<kibaku2>, {.hp = 10, .power = 30, .width = 50, .height = 50, .slots = 2,
                                .rates = {weak(ATTR_STRIKE), weak(ATTR_FIRE), resist(ATTR_SLASH), resist(ATTR_THRUST)}}},

    // Large nochi. nochi00 walks 50 high and stands 150 high, its box with it.
    {"nochi00", placed<nochi00>, {.hp = 1000, .power = 30, .width = 50, .height = 50, .slots = 200, .box = BODY_BOX,
                                .rates = {resist(ATTR_STRIKE), weak(ATTR_SLASH)}}},
    {"nochi00_standing_up", placed<nochi00>,
     {.hp = 1000, .power = 30, .width = 50, .height = 150, .slots = 200, .box = BODY_BOX,
      .rates = {resist(ATTR_STRIKE), weak(ATTR_SLASH)}},
     {.until = standingUp, .facing = 1}},  // walking right, into the open half of the rig
    {"nochi3", placed<nochi3>, {.hp = 200, .power = 30, .width = 200, .height = 200, .slots = 50, .box = BODY_BOX,
                              .rates = {resist(ATTR_STRIKE), weak(ATTR_SLASH)}}},
    {"rnochi2", placed<rnochi2>, {.hp = 600, .power = 45, .width = 200, .height = 200, .slots = 1, .box = BODY_BOX,
                                .rates = {resist(ATTR_STRIKE), weak(ATTR_SLASH)}}},

    // Goal marker and spikes: every spike's think cuts its box's blink to 2.
    {"goalkun", placed<goalkun>, {.hp = 10, .power = 0, .width = 50, .height = 50, .slots = 0, .floating = 1}},
    {"hari", placed<hari>, {.hp = 9999, .power = 6000, .width = 50, .height = 25, .slots = 1, .box = BODY_BOX,
                          .attribute = ATTR_THRUST, .boxBlink = 2}},
    {"hari2", placed<hari2>, {.hp = 9999, .power = 6000, .width = 50, .height = 25, .slots = 1, .box = BODY_BOX,
                            .attribute = ATTR_THRUST, .boxBlink = 2}},
    {"hari5", placed<hari5>, {.hp = 9999, .power = 6000, .width = 50, .height = 25, .slots = 1, .box = BODY_BOX,
                            .attribute = ATTR_THRUST, .boxBlink = 2, .floating = 1}},
    {"hari6", placed<hari6>, {.hp = 9999, .power = 6000, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX,
                            .attribute = ATTR_THRUST, .boxBlink = 2, .floating = 1}},
    {"hari7", placed<hari7>, {.hp = 9999, .power = 6000, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX,
                            .attribute = ATTR_THRUST, .boxBlink = 2, .floating = 1}},
    {"hari8", placed<hari8>, {.hp = 9999, .power = 6000, .width = 100, .height = 100, .slots = 1, .box = BODY_BOX,
                            .attribute = ATTR_THRUST, .boxBlink = 2, .floating = 1}},
    {"hari9", placed<hari9>, {.hp = 9999, .power = 6000, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX,
                            .attribute = ATTR_THRUST, .boxBlink = 2, .floating = 1}},

    // Platforms.
    {"step", placed<step>, {.hp = 10, .power = 0, .width = 50, .height = 6, .slots = 0, .floating = 1, .platform = 1}},
    {"step2", placed<step2>, {.hp = 10, .power = 0, .width = 50, .height = 6, .slots = 0, .floating = 1, .platform = 1}},
    {"step3", placed<step3>, {.hp = 10, .power = 0, .width = 300, .height = 6, .slots = 0, .floating = 1, .platform = 1}},
    {"step4", placed<step4>, {.hp = 10, .power = 0, .width = 50, .height = 6, .slots = 0, .floating = 1, .platform = 1}},
    {"step5", placed<step5>, {.hp = 10, .power = 0, .width = 50, .height = 6, .slots = 0, .floating = 1, .platform = 1}},
    {"stepnochi", placed<stepnochi>, {.hp = 40, .power = 30, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX,
                                    .platform = 1, .rates = {resist(ATTR_STRIKE), weak(ATTR_SLASH)}}},

    // Laly family.
    {"laly", placed<laly>, {.hp = 20, .power = 40, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX}},
    {"laly2", placed<laly2>, {.hp = 300, .power = 40, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX,
                            .floating = 1}},
    {"laly3", placed<laly3>, {.hp = 80, .power = 15, .width = 50, .height = 50, .slots = 100, .floating = 1}},
    {"laly4", placed<laly4>, {.hp = 20, .power = 40, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX,
                            .floating = 1}},
    {"laly5", placed<laly5>, {.hp = 180, .power = 30, .width = 50, .height = 50, .slots = 100, .floating = 1}},
    // stage42 places its laly2 with setLife(250, 40).
    {"laly2_life_250_40", placed<laly2>,
     {.hp = 250, .power = 40, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX, .boxDamage = 40, .floating = 1},
     {.setsLife = true, .lifeHp = 250, .lifePower = 40}},

    // Counter-attackers and keep-away shooters. nukezonbi is harmless while
    // it rises.
    {"nukenuke", placed<nukenuke>, {.hp = 110, .power = 50, .width = 50, .height = 150, .slots = 30, .box = BODY_BOX}},
    {"nukenuke2", placed<nukenuke2>, {.hp = 500, .power = 50, .width = 50, .height = 150, .slots = 30, .box = BODY_BOX}},
    {"nukezonbi_rising", placed<nukezonbi>,
     {.hp = 100, .power = 50, .width = 50, .height = 150, .slots = 1, .rates = {weak(ATTR_LIGHT)}}},
    {"nukezonbi_risen", placed<nukezonbi>,
     {.hp = 100, .power = 50, .width = 50, .height = 150, .slots = 1, .box = BODY_BOX, .rates = {weak(ATTR_LIGHT)}},
     {.until = risen}},
    {"akusan", placed<akusan>, {.hp = 40, .power = 40, .width = 50, .height = 50, .slots = 30}},
    {"akusan2", placed<akusan2>, {.hp = 40, .power = 40, .width = 50, .height = 50, .slots = 30}},
    {"akusan3", placed<akusan3>, {.hp = 300, .power = 40, .width = 50, .height = 50, .slots = 30}},
    {"akusan4", placed<akusan4>, {.hp = 100, .power = 40, .width = 50, .height = 50, .slots = 30}},
    // stage42 places its akusan3 with setLife(250, 40).
    {"akusan3_life_250_40", placed<akusan3>, {.hp = 250, .power = 40, .width = 50, .height = 50, .slots = 30},
     {.setsLife = true, .lifeHp = 250, .lifePower = 40}},

    // Chargers, turret and worms.
    {"tintara1", placed<tintara1>, {.hp = 30, .power = 50, .width = 50, .height = 100, .slots = 1, .box = BODY_BOX}},
    {"tintara2", placed<tintara2>, {.hp = 50, .power = 50, .width = 50, .height = 100, .slots = 1, .box = BODY_BOX}},
    {"mentai1", placed<mentai1>, {.hp = 100, .power = 50, .width = 100, .height = 100, .slots = 100,
                                .rates = {weak(ATTR_WIND), weak(ATTR_STRIKE), resist(ATTR_SLASH), resist(ATTR_THRUST)}}},
    {"mimizu1", placed<mimizu1>, {.hp = 40, .power = 30, .width = 100, .height = 50, .slots = 10,
                                .rates = {weak(ATTR_WIND)}}},
    {"mimizu2", placed<mimizu2>, {.hp = 60, .power = 30, .width = 100, .height = 50, .slots = 10,
                                .rates = {weak(ATTR_WIND)}}},
    {"mimizu3", placed<mimizu3>, {.hp = 300, .power = 30, .width = 100, .height = 50, .slots = 20,
                                .rates = {weak(ATTR_WIND)}}},

    // Crawlers and fliers.
    {"gaburahamu", placed<gaburahamu>, {.hp = 90, .power = 50, .width = 100, .height = 50, .slots = 1, .box = BODY_BOX}},
    {"gaburahamu2", placed<gaburahamu2>,
     {.hp = 300, .power = 50, .width = 100, .height = 50, .slots = 100, .box = BODY_BOX}},
    {"torisu1", placed<torisu1>, {.hp = 60, .power = 30, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX,
                                .floating = 1, .rates = {weak(ATTR_EARTH)}}},
    {"torisu2", placed<torisu2>, {.hp = 80, .power = 45, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX,
                                .floating = 1, .rates = {weak(ATTR_EARTH)}}},
    {"torisu3", placed<torisu3>, {.hp = 80, .power = 45, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX,
                                .floating = 1, .rates = {weak(ATTR_EARTH)}}},
    // stage16 places its bird with setLife(50, 30).
    {"torisu1_life_50_30", placed<torisu1>,
     {.hp = 50, .power = 30, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX, .boxDamage = 30, .floating = 1,
      .rates = {weak(ATTR_EARTH)}},
     {.setsLife = true, .lifeHp = 50, .lifePower = 30}},
    {"himoq", placed<himoq>, {.hp = 200, .power = 45, .width = 100, .height = 100, .slots = 200, .box = BODY_BOX,
                            .floating = 1, .rates = {weak(ATTR_FIRE), resist(ATTR_STRIKE)}}},
    {"himoq2", placed<himoq2>, {.hp = 1000, .power = 45, .width = 300, .height = 300, .slots = 200, .box = BODY_BOX,
                              .floating = 1, .rates = {weak(ATTR_FIRE), resist(ATTR_STRIKE)}}},

    // Walkers that turn at ledges, unsafe cells and walls.
    {"uranochi", placed<uranochi>, {.hp = 80, .power = 45, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX,
                                  .rates = {resist(ATTR_SLASH), weak(ATTR_THRUST)}}},
    {"banuan", placed<banuan>, {.hp = 100, .power = 45, .width = 50, .height = 50, .slots = 2}},
    {"banuan2", placed<banuan2>, {.hp = 300, .power = 45, .width = 50, .height = 50, .slots = 2}},
    {"mekani1", placed<mekani1>, {.hp = 100, .power = 40, .width = 50, .height = 50, .slots = 10, .box = BODY_BOX,
                                .rates = {weak(ATTR_STRIKE), resist(ATTR_SLASH), weak(ATTR_THRUST)}}},
    {"meka1", placed<meka1>, {.hp = 200, .power = 60, .width = 50, .height = 100, .slots = 10, .box = BODY_BOX,
                            .rates = {resist(ATTR_SLASH), weak(ATTR_THRUST)}}},
    {"speedkani", placed<speedkani>, {.hp = 2400, .power = 40, .width = 50, .height = 50, .slots = 100, .box = BODY_BOX,
                                    .rates = {weak(ATTR_STRIKE), resist(ATTR_SLASH), weak(ATTR_THRUST)}}},
    {"daban", placed<daban>, {.hp = 300, .power = 30, .width = 100, .height = 100, .slots = 45,
                            .rates = {resist(ATTR_STRIKE)}}},

    // Jumpers and hoppers.
    {"linekun1", placed<linekun1>, {.hp = 60, .power = 45, .width = 50, .height = 50, .slots = 1, .box = BODY_BOX,
                                  .rates = {weak(ATTR_SLASH)}}},
    {"alt", placed<alt>, {.hp = 260, .power = 45, .width = 100, .height = 100, .slots = 200, .box = BODY_BOX,
                        .rates = {weak(ATTR_SLASH)}}},
    {"alt2", placed<alt2>, {.hp = 1500, .power = 45, .width = 200, .height = 200, .slots = 200, .box = BODY_BOX,
                          .rates = {weak(ATTR_SLASH)}}},
    {"gan", placed<gan>, {.hp = 250, .power = 50, .width = 50, .height = 100, .slots = 1, .box = BODY_BOX,
                        .rates = {weak(ATTR_STRIKE), resist(ATTR_SLASH), resist(ATTR_THRUST)}}},
    {"ganura", placed<ganura>, {.hp = 300, .power = 50, .width = 50, .height = 100, .slots = 1, .box = BODY_BOX,
                              .rates = {weak(ATTR_STRIKE), resist(ATTR_SLASH), resist(ATTR_THRUST)}}},
    {"tantan", placed<tantan>, {.hp = 400, .power = 60, .width = 100, .height = 100, .slots = 1, .box = BODY_BOX,
                              .rates = {resist(ATTR_STRIKE)}}},

    // Pacing volley shooters. seikisi is immune to everything from t 30 of
    // its guard, normal otherwise.
    {"sanme", placed<sanme>, {.hp = 220, .power = 30, .width = 50, .height = 50, .slots = 100,
                            .rates = {resist(ATTR_STRIKE), resist(ATTR_SLASH), weak(ATTR_THRUST)}}},
    {"sanmeura", placed<sanmeura>, {.hp = 350, .power = 30, .width = 50, .height = 50, .slots = 100,
                                  .rates = {resist(ATTR_STRIKE), resist(ATTR_SLASH), weak(ATTR_THRUST)}}},
    {"seikisi", placed<seikisi>, {.hp = 220, .power = 15, .width = 50, .height = 50, .slots = 100}},
    {"seikisi_guarding", placed<seikisi>,
     {.hp = 220, .power = 15, .width = 50, .height = 50, .slots = 100, .everyRate = RATE_IMMUNE},
     {.until = guardingPastThirty}},

    // Paper fliers, bouncer and stalker.
    {"paper", placed<paper>, {.hp = 230, .power = 50, .width = 50, .height = 100, .slots = 1, .box = BODY_BOX,
                            .floating = 1, .rates = {resist(ATTR_STRIKE), weak(ATTR_SLASH), resist(ATTR_THRUST)}}},
    {"paperura", placed<paperura>, {.hp = 350, .power = 50, .width = 50, .height = 100, .slots = 1, .box = BODY_BOX,
                                  .floating = 1,
                                  .rates = {resist(ATTR_STRIKE), weak(ATTR_SLASH), resist(ATTR_THRUST)}}},
    {"paper2", placed<paper2>, {.hp = 400, .power = 30, .width = 50, .height = 100, .slots = 200, .box = BODY_BOX,
                              .floating = 1, .rates = {resist(ATTR_STRIKE), weak(ATTR_SLASH), resist(ATTR_THRUST)}}},
    {"pei", placed<pei>, {.hp = 120, .power = 40, .width = 50, .height = 100, .slots = 1, .box = BODY_BOX,
                        .floating = 1}},
    {"stalker", placed<stalker>, {.hp = 1000, .power = 50, .width = 50, .height = 50, .slots = 100, .floating = 1}},

    // Element spirits and floating casters: the spirits touch with their
    // element.
    {"hono1", placed<hono1>, {.hp = 140, .power = 30, .width = 100, .height = 100, .slots = 1, .box = BODY_BOX,
                            .attribute = ATTR_FIRE, .floating = 1, .rates = {resist(ATTR_FIRE), weak(ATTR_WATER)}}},
    {"wota1", placed<wota1>, {.hp = 180, .power = 30, .width = 100, .height = 100, .slots = 50, .box = BODY_BOX,
                            .attribute = ATTR_WATER, .floating = 1, .rates = {resist(ATTR_WATER), weak(ATTR_FIRE)}}},
    {"wind1", placed<wind1>, {.hp = 400, .power = 15, .width = 100, .height = 100, .slots = 100, .box = BODY_BOX,
                            .attribute = ATTR_WIND, .floating = 1, .rates = {resist(ATTR_WIND), weak(ATTR_EARTH)}}},
    {"earth1", placed<earth1>, {.hp = 140, .power = 30, .width = 100, .height = 100, .slots = 50, .box = BODY_BOX,
                              .attribute = ATTR_EARTH, .floating = 1, .rates = {weak(ATTR_WIND), resist(ATTR_EARTH)}}},
    {"majin2", placed<majin2>, {.hp = 1000, .power = 30, .width = 150, .height = 150, .slots = 200, .box = BODY_BOX,
                              .floating = 1, .rates = {weak(ATTR_LIGHT), resist(ATTR_DARK)}}},
    {"majin3", placed<majin3>, {.hp = 3000, .power = 30, .width = 100, .height = 100, .slots = 400, .box = BODY_BOX,
                              .floating = 1, .rates = {weak(ATTR_LIGHT), resist(ATTR_DARK)}}},

    // Gatekeepers and cannon.
    {"monban", placed<monban>, {.hp = 330, .power = 30, .width = 150, .height = 150, .slots = 500, .box = BODY_BOX}},
    {"barumu", placed<barumu>, {.hp = 3500, .power = 30, .width = 250, .height = 250, .slots = 500}},
    {"canon1", placed<canon1>, {.hp = 100, .power = 60, .width = 50, .height = 50, .slots = 200, .floating = 1,
                              .platform = 1}},

    // Turret chain.
    {"tower1", placed<tower1>, {.hp = 300, .power = 30, .width = 200, .height = 100, .slots = 200, .floating = 1,
                              .rates = {weak(ATTR_WIND)}}},
    {"tower2", placed<tower2>, {.hp = 400, .power = 30, .width = 200, .height = 100, .slots = 200, .floating = 1,
                              .rates = {weak(ATTR_WIND)}}},
    {"tower3", placed<tower3>, {.hp = 300, .power = 30, .width = 200, .height = 100, .slots = 200, .floating = 1,
                              .rates = {weak(ATTR_WIND)}}},
    {"tower4", placed<tower4>, {.hp = 300, .power = 30, .width = 200, .height = 100, .slots = 200, .floating = 1,
                              .rates = {weak(ATTR_WIND)}}},
    {"tower5", placed<tower5>, {.hp = 400, .power = 30, .width = 200, .height = 100, .slots = 200, .floating = 1,
                              .rates = {weak(ATTR_WIND)}}},
};

// StageRigTest supplies the player that each row's reader runs against; the parameter is a Row
// taken from ROWS.
class ClassNumbers : public StageRigTest, public ::testing::WithParamInterface<Row> {};

// Gives each instantiated test its row's name. Row names must therefore stay unique and use only
// letters, digits and underscores, as googletest requires of test names.
std::string rowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }
// A failing row is reported by its name.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

}  // namespace

// Runs once per row: it places and reads the element, then compares its numbers, its body box when
// the row expects one, and its full attribute table.
TEST_P(ClassNumbers, AsPlaced) {
    const Row& row = GetParam();
    const Numbers& want = row.want;
    // Runs the whole placement described by the row's moment and returns the copied reading.
    const Reading got = row.read(row.moment, player);
    // Stops the row when its phase never came, since numbers read at the wrong moment would only
    // produce misleading mismatches.
    ASSERT_TRUE(got.reached) << "the row's moment never came";

    // Both maximum and current hp must equal the row's hp, so a setLife row checks that setLife
    // changed both.
    EXPECT_EQ(got.maxHp, want.hp) << "maxHp";
    EXPECT_EQ(got.hp, want.hp) << "hp";
    EXPECT_EQ(got.power, want.power) << "power";
    // Defaults to ATTR_STRIKE; only the spikes and the element spirits write another attribute.
    EXPECT_EQ(got.powerAttribute, want.attribute) << "powerAttribute";
    EXPECT_EQ(got.width, want.width) << "width";
    EXPECT_EQ(got.height, want.height) << "height";
    EXPECT_EQ(got.slots, want.slots) << "shot slots";
    EXPECT_EQ(got.floating, want.floating) << "floating";
    EXPECT_EQ(got.platform, want.platform) << "isPlatform";

    // The box must cover exactly the body: the same size and the same top-left corner, after the
    // first update has moved it there.
    if (want.box == BODY_BOX) {
        EXPECT_EQ(got.hasBodyBox, 1) << "hasBodyBox";
        // Stops here when slot 0 is missing or not live, because the checks below read its fields.
        ASSERT_TRUE(got.boxLive) << "slot 0 holds no live body box";
        EXPECT_EQ(got.box.width, want.width) << "body box width";
        EXPECT_EQ(got.box.height, want.height) << "body box height";
        EXPECT_EQ(got.box.x, got.x) << "body box x against the body's";
        EXPECT_EQ(got.box.y, got.y) << "body box y against the body's";
        // CLASS_POWER rows expect the power, for example 45 for bnochi. setLife rows write
        // boxDamage out, for example 40 for laly2_life_250_40 and 30 for torisu1_life_50_30.
        EXPECT_EQ(got.box.damage, want.boxDamage == CLASS_POWER ? want.power : want.boxDamage) << "body box damage";
        EXPECT_EQ(got.box.attribute, want.attribute) << "body box attribute";
        // Expects 2 for the spikes and the class-wide default for every other row.
        EXPECT_EQ(got.box.blinkFrames, want.boxBlink) << "body box blink";
        // Every row expects a body box that never stuns.
        EXPECT_EQ(got.box.stunFrames, 0) << "body box stun";
    } else {
        // Fails only when hasBodyBox is 1 and slot 0 is a live body box; a box that exists but has
        // hitActive 0 passes.
        EXPECT_FALSE(got.hasBodyBox == 1 && got.boxLive) << "a body box that hurts on touch";
    }

    // The expected table is filled with everyRate when set, else RATE_NORMAL, and then each pair
    // in rates overrides one entry by attribute. For example, bnochi expects every entry normal
    // except strike resist and slash weak.
    Rates wantRates;
    wantRates.fill(want.everyRate >= 0 ? want.everyRate : RATE_NORMAL);
    // The attribute value is used directly as an index, so ATTR_* values must lie within the 20
    // entries.
    for (auto [attribute, rate] : want.rates) wantRates[static_cast<std::size_t>(attribute)] = rate;
    EXPECT_EQ(got.rates, wantRates) << "attributeRate, by attribute (0 weak, 1 normal, 2 resist, 3 immune)";
}

// Creates one test per entry of ROWS, named Classes/ClassNumbers.AsPlaced/ followed by the row's
// name.
INSTANTIATE_TEST_SUITE_P(Classes, ClassNumbers, ::testing::ValuesIn(ROWS), rowName);
