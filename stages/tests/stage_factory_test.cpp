// The stage factory: the class of every id, the fallbacks, the order of
// destroying and building, installed makers, and the tests' stand-in stage.
#include "stage/stage_factory.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "player/deer.h"
#include "stage/stage.h"
#include "stage/stage_info.h"
#include "stages/tests/placeholder_stage.h"

namespace {

// The class of each room 100..143, as the game's design names them.
const char* const ROOM_CLASSES[] = {
    "stage03B", "stage20B", "stage00B", "stage33B",
    "stage43B", "stage04B", "stage44B", "stage50B",
    "stage15B", "stage70B", "stage71B", "stage27B",
    "stage27C", "stage37B", "stage46B", "stage46C",
    "stage46D", "stage57B", "stage65B", "stage65C",
    "stage76B", "stage66B", "stage66C", "stage66D",
    "stage66E", "stage80B", "stage80C", "stage81B",
    "stage82B", "stage82C", "stage82D", "stage83B",
    "stage87B", "stage87C", "stage87D", "stage87E",
    "stage44C", "stage02B", "stage10B", "stage85B",
    "stage36B", "stage36C", "stage36D", "stage36E",
};

// What the factory must build for id.
std::string expectedClass(int id)
{
    // A cell id becomes "stage" plus at least two digits, so id 7 gives "stage07".
    if (isCellId(id)) {
        char name[16];
        std::snprintf(name, sizeof name, "stage%02d", id);
        return name;
    }
    // Rooms index the table from FIRST_ROOM_ID; with rooms starting at 100, id 125 reads entry 25,
    // "stage80B", as the last test below checks.
    if (id >= FIRST_ROOM_ID && id <= LAST_ROOM_ID) return ROOM_CLASSES[id - FIRST_ROOM_ID];
    if (id == OPENING_STAGE_ID) return "stage00C";
    // Every other id, negatives and gaps between rows included, falls back to stage00.
    return "stage00";
}

// The class of a built stage: a placeholder's name, else the C++ class.
std::string builtClass(const STAGE& stage)
{
    // Placeholders share one C++ class, so only their stored name tells them apart; every other
    // stage is named by its demangled dynamic type.
    if (const auto* placeholder = dynamic_cast<const PlaceholderStage*>(&stage)) return placeholder->className;
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so std::free releases it; when status is nonzero,
    // the mangled name is returned as it stands.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(stage).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : typeid(stage).name();
}

class StageFactoryTest : public ::testing::Test {
protected:
    // The factory keeps the last stage it built in currentStage, so each test deletes it and
    // leaves none behind.
    void TearDown() override
    {
        delete currentStage;
        currentStage = nullptr;
    }
};

// A stage that reports what it saw when it was built.
struct Probe : STAGE {
    // alive counts the probes that exist; the other two fields record what the constructor saw,
    // namely the live count and currentStage.
    static inline int alive = 0;
    static inline int aliveAtBuild = -1;
    static inline STAGE* currentAtBuild = nullptr;
    Probe()
    {
        aliveAtBuild = alive;
        currentAtBuild = currentStage;
        ++alive;
    }
    ~Probe() override { --alive; }
};

}  // namespace

TEST_F(StageFactoryTest, EveryIdBuildsTheClassOfItsRow)
{
    // The range runs from below zero, through cells and rooms, to well past the last room,
    // comparing the name lookup, the built class and currentStage for each id.
    for (int id = -3; id <= 260; ++id) {
        const std::string expected = expectedClass(id);
        EXPECT_EQ(stageClassName(id), expected) << id;
        STAGE* stage = createStage(id);
        ASSERT_NE(stage, nullptr) << id;
        EXPECT_EQ(stage, currentStage) << id;
        EXPECT_EQ(builtClass(*stage), expected) << id;
        // A room's class names its cell.
        if (cellOfStage(id) >= 0) {
            // substr(5, 2) takes the two digits after "stage", so a room such as "stage83B" must
            // match its cell's "stage83" in "83".
            EXPECT_EQ(expected.substr(5, 2), expectedClass(cellOfStage(id)).substr(5, 2)) << id;
        }
    }
    for (int id : {9, 99, 144, 199, 201, -1, 1000000}) EXPECT_EQ(builtClass(*createStage(id)), "stage00") << id;
    EXPECT_EQ(builtClass(*createStage(OPENING_STAGE_ID)), "stage00C");
    EXPECT_EQ(builtClass(*createStage(125)), "stage80B");
}

TEST_F(StageFactoryTest, TheOldStageIsGoneBeforeTheNewOneIsBuilt)
{
    ScopedStageMaker probe(7, [] { return new Probe(); });
    createStage(7);
    // The rebuilt stage must read 0 here, which shows it is a new object and not the old one
    // reused.
    currentStage->killCount = 5;  // so the next build cannot read it back
    // Primed to a non-null value, so reading nullptr afterwards proves the constructor ran with
    // currentStage already cleared.
    Probe::currentAtBuild = currentStage;
    createStage(7);
    EXPECT_EQ(Probe::aliveAtBuild, 0);  // the first probe was destroyed first
    EXPECT_EQ(Probe::currentAtBuild, nullptr);
    EXPECT_EQ(Probe::alive, 1);
    EXPECT_EQ(currentStage->killCount, 0);
    // Building another id destroys the probe, bringing the count back to 0.
    createStage(8);
    EXPECT_EQ(Probe::alive, 0);
}

TEST_F(StageFactoryTest, AnInstalledMakerHoldsUntilItsGuardEnds)
{
    {
        ScopedStageMaker outer(46, [] { return new PlaceholderStage("outer"); });
        {
            // Makers nest per id: the inner one shadows the outer for 46 only, and each one's end
            // restores what was installed before it.
            ScopedStageMaker inner(46, [] { return new PlaceholderStage("inner"); });
            EXPECT_EQ(builtClass(*createStage(46)), "inner");
            EXPECT_EQ(builtClass(*createStage(47)), "stage47");
        }
        EXPECT_EQ(builtClass(*createStage(46)), "outer");
    }
    EXPECT_EQ(builtClass(*createStage(46)), "stage46");
    // A maker for an id without a row of its own.
    ScopedStageMaker extra(999, [] { return new PlaceholderStage("extra"); });
    EXPECT_EQ(builtClass(*createStage(999)), "extra");
}

TEST_F(StageFactoryTest, ThePlaceholderIsAFlatFloorWithAGoalAtItsRightEnd)
{
    PlaceholderStage stage("stage33");
    EXPECT_EQ(stage.tileMap.widthPx, 1000);
    EXPECT_EQ(stage.tileMap.heightPx, 500);
    for (int x : {0, 499, 999}) {
        // The floor's top is y = 450: solid there and empty one pixel above, at both ends and in
        // the middle.
        EXPECT_NE(stage.tileMap.cellAt(x, 450), 0) << x;
        EXPECT_EQ(stage.tileMap.cellAt(x, 449), 0) << x;
    }
    EXPECT_EQ(stage.startX, 50);
    EXPECT_EQ(stage.startY, 420);
    EXPECT_EQ(stage.backgroundNumber, 1);
    EXPECT_EQ(stage.bgmNumber, 3);
    EXPECT_EQ(stage.gateCount, 0);
    EXPECT_EQ(stage.unitCount, 0);

    struct Case {
        const char* name;
        int x;
        int damage;
        int clear;
        int great;
    };
    // The goal starts at x = 900, so 899 does not clear; the great is granted only when
    // damageTaken is 0.
    const Case cases[] = {
        {"short of the goal", 899, 0, 0, 0},
        {"at the goal unhurt", 900, 0, 1, 1},
        {"at the goal hurt", 930, 12, 1, 0},
    };
    // One deer is reused across the cases; only its x changes.
    deer player;
    for (const Case& c : cases) {
        PlaceholderStage s("stage33");
        s.damageTaken = c.damage;
        player.x = c.x;
        s.script(player);
        EXPECT_EQ(s.clearState, c.clear) << c.name;
        EXPECT_EQ(s.greatAchieved, c.great) << c.name;
    }
}
