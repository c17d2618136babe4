// Enemies of the later families on a small stage: a literal tile map, the
// player as a target, numbered frame sheets and stand-in sounds, and the
// stage's frame step driving everything.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "enemies/enemy.h"
#include "engine/draw.h"
#include "engine/resources.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/stage.h"
#include "units/tests/units_fixture.h"

namespace fieldtest {

// Frame f of a sheet gets the handle id * 100 + f, so a test reads which
// frame an enemy shows.
struct Sheet {
    int* frames;
    int count;
    int id;
};

inline int frameId(int sheetId, int frame) { return sheetId * 100 + frame; }
constexpr int BLANK = 1;

class EnemyField : public ::testing::Test {
protected:
    static constexpr int LIST = 8;  // entries of the stage's enemy list

    STAGE stage;
    deer player;

    // 16 cells wide (800 px), 6 high; the floor's top is at y = 250.
    EnemyField() : EnemyField({"................", "................", "................",
                               "................", "................", "1111111111111111"}) {}
    explicit EnemyField(std::initializer_list<const char*> rows) : rows_(rows.begin(), rows.end()) {}

    void SetUp() override {
        headless::use();
        ASSERT_EQ(sysInit(), 0);
        gfxSetDrawTarget(GFX_SCREEN_BACK);
        cameraX = cameraY = 0;
        for (const Sheet& sheet : sheets()) {
            saved_.emplace_back(sheet.frames, std::vector<int>(sheet.frames, sheet.frames + sheet.count));
            for (int f = 0; f < sheet.count; ++f) sheet.frames[f] = frameId(sheet.id, f);
        }
        savedBlank_ = imgBlank;
        imgBlank = BLANK;
        dir_ = std::filesystem::temp_directory_path() / ("morvela-enemyfield-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        int index = 0;
        for (int* handle : sounds()) {
            savedSounds_.push_back(*handle);
            std::string path = (dir_ / ("sound" + std::to_string(index++) + ".mp3")).string();
            std::FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fputs("ID3 stand-in", f);
            std::fclose(f);
            *handle = sndLoad(path.c_str(), 3, -1);
            ASSERT_GT(*handle, 0);
        }
        loadGrid(stage.tileMap, std::vector<std::string>(rows_.begin(), rows_.end()));
        stage.setUnitCount(LIST);
        currentStage = &stage;
        player.startStage(CHARACTER_DEER);
        player.resetForRoom();
        placePlayer(700, 220);
        headless::clearLogs();
    }

    void TearDown() override {
        currentStage = nullptr;
        for (auto& [frames, values] : saved_) std::copy(values.begin(), values.end(), frames);
        imgBlank = savedBlank_;
        for (size_t i = 0; i < savedSounds_.size(); ++i) *sounds()[i] = savedSounds_[i];
        sysEnd();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    static const std::vector<Sheet>& sheets() {
        static const std::vector<Sheet> all = {
            {imgLaly, 2, 10},      {imgLaly2, 2, 11},    {imgLaly3, 2, 12},     {imgLaly4, 2, 13},
            {imgNukenuke, 3, 14},  {imgNukenuke2, 3, 15}, {imgNukezonbi, 4, 16}, {imgAkusan, 3, 17},
            {imgAkusan2, 3, 18},   {imgAkusan3, 3, 19},   {imgAkusan4, 3, 20},   {imgTintara01, 3, 21},
            {imgMentai01, 2, 22},  {imgMimizu01, 8, 23},  {imgMimizu02, 8, 24},  {imgMimizu03, 8, 25},
            {imgHono01, 2, 26},    {imgWota01, 2, 27},    {imgWind01, 3, 28},    {imgEarth01, 2, 29},
            {imgMajin2, 3, 30},    {imgMajin3, 3, 31},    {imgMonban, 2, 32},    {imgBarumu, 2, 33},
            {&imgCanon, 1, 34},    {imgTower, 2, 35},
        };
        return all;
    }
    static const std::vector<int*>& sounds() {
        static const std::vector<int*> all = {&sndNochi00, &sndECanon, &sndTower1, &sndTower2, &sndTower3,
                                              &sndEShield};
        return all;
    }

    void placePlayer(int px, int py) {
        player.x = px;
        player.y = py;
    }

    // Activates a pool element as a stage's placement does.
    template <class E, std::size_t N>
    E& spawn(E (&pool)[N], int x, int y, int facing) {
        int index = stage.spawnEnemy(pool, x, y, facing);
        if (index < 0) {
            ADD_FAILURE() << "no free list entry or pool element";
            return pool[0];
        }
        return pool[index];
    }

    // Ends an enemy whose pool is about to go out of scope (a pool declared
    // in a loop's body): its list entry is emptied too, so that the next
    // placement does not read it.
    void forget(ENEMY& e) {
        e.alive = 0;
        for (ENEMY*& entry : stage.enemies)
            if (entry == &e) entry = nullptr;
    }

    // One frame of the stage: placements, then every alive enemy with its
    // shots and hits.
    void frame() { stage.update(player); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // A raw shot of the player's over the given box (a record without
    // behaviour that does not vanish), in the player's first slot.
    Shot& playerShot(int x, int y, int w, int h, int damage, int attribute = ATTR_STRIKE) {
        Shot& s = player.shots[0];
        s.reset();
        s.kind = SHOT_KIND_BODY;
        s.x = x;
        s.y = y;
        s.width = w;
        s.height = h;
        s.damage = damage;
        s.attribute = attribute;
        s.hitActive = 1.0;
        s.blinkFrames = 0;
        return s;
    }

    // One frame; the number of shots of the kind (any kind: -1) the enemy
    // fired in it (new in slots that were free before the frame).
    int frameFiring(const ENEMY& e, int kind = -1) {
        std::vector<int> was;
        for (const Shot& shot : e.shots) was.push_back(shot.kind);
        frame();
        int n = 0;
        for (size_t i = 0; i < was.size(); ++i) n += was[i] == 0 && e.shots[i].kind != 0 && (kind < 0 || e.shots[i].kind == kind) ? 1 : 0;
        return n;
    }

    static int plays(int handle) {
        int n = 0;
        for (const headless::SoundEvent& e : headless::soundLog()) n += e.handle == handle ? 1 : 0;
        return n;
    }

    static std::vector<const Shot*> shotsOf(const ENEMY& e, int kind) {
        std::vector<const Shot*> found;
        for (const Shot& s : e.shots) {
            if (s.kind == kind) found.push_back(&s);
        }
        return found;
    }
    static int countShots(const ENEMY& e, int kind) { return static_cast<int>(shotsOf(e, kind).size()); }

    // The draws sysRand will give next, without using them up.
    static std::vector<int> peekRand(std::initializer_list<int> ranges, uint64_t seed) {
        sysSeedRand(seed);
        std::vector<int> draws;
        for (int n : ranges) draws.push_back(sysRand(n));
        sysSeedRand(seed);
        return draws;
    }

private:
    std::vector<std::string> rows_;
    std::vector<std::pair<int*, std::vector<int>>> saved_;
    int savedBlank_ = 0;
    std::vector<int> savedSounds_;
    std::filesystem::path dir_;
};

}  // namespace fieldtest
