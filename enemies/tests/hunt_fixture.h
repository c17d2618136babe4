// A small room for the crawlers, fliers and turning walkers: a text-grid tile
// map made current, a player standing where the test puts him, numbered
// picture frames (frame f of sheet s is the handle s * 100 + f) and stand-in
// sounds, so that a test reads the frame and the sounds an enemy chose.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "enemies/enemy.h"
#include "engine/resources.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/stage.h"
#include "units/tests/units_fixture.h"

namespace hunttest {

enum : int {
    GABURAHAMU = 1,
    GABURAHAMU2,
    TORISU01,
    TORISU02,
    TORISU03,
    HIMOQ,
    NOCHI09,
    BANUAN,
    BANUAN2,
    MEKANI01,
    MEKA1,
    MEKANI02,
    DABAN,
    BLANK = 99,
};

inline int frame(int sheet, int f) { return sheet * 100 + f; }
constexpr int BLANK_IMAGE = BLANK * 100;

constexpr double PI = 3.1415926535;

// Shots of one kind in use, in slot order.
inline std::vector<const Shot*> shotsOfKind(const UNIT& unit, int kind) {
    std::vector<const Shot*> found;
    for (const Shot& s : unit.shots) {
        if (s.kind == kind) found.push_back(&s);
    }
    return found;
}

class HuntRoom : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        number(imgGaburahamu, GABURAHAMU);
        number(imgGaburahamu2, GABURAHAMU2);
        number(imgTorisu01, TORISU01);
        number(imgTorisu02, TORISU02);
        number(imgTorisu03, TORISU03);
        number(imgHimoq, HIMOQ);
        number(imgNochi09, NOCHI09);
        number(imgBanuan, BANUAN);
        number(imgBanuan2, BANUAN2);
        number(imgMekani01, MEKANI01);
        number(imgMeka1, MEKA1);
        number(imgMekani02, MEKANI02);
        number(imgDaban, DABAN);
        savedBlank = imgBlank;
        imgBlank = BLANK_IMAGE;

        dir = std::filesystem::temp_directory_path() / ("morvela-hunt-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const std::string path = (dir / "sound.mp3").string();
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("ID3 stand-in", f);
        std::fclose(f);
        for (int* handle : {&sndNochi00, &sndEMekani, &sndEWarp, &sndEBan}) {
            savedSounds.emplace_back(handle, *handle);
            *handle = sndLoad(path.c_str(), 3, -1);
            ASSERT_GT(*handle, 0);
        }
        headless::clearLogs();

        player.x = 100;
        player.y = 100;
        player.width = player.height = 30;
        player.alive = 1;
    }

    void TearDown() override {
        for (auto& [frames, values] : savedSheets) std::copy(values.begin(), values.end(), frames);
        imgBlank = savedBlank;
        for (auto& [handle, value] : savedSounds) *handle = value;
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        currentStage = nullptr;
        HeadlessScreen::TearDown();
    }

    // The room's tile map, made current.
    void room(std::initializer_list<const char*> rows) {
        loadGrid(stage.tileMap, rows);
        currentStage = &stage;
    }

    // What spawning does: reset, then facing, alive and the position.
    static void place(ENEMY& e, int x, int y, int facing) {
        e.reset();
        e.facing = facing;
        e.alive = 1;
        e.x = x;
        e.y = y;
    }

    // The enemy's part of a stage frame: its update, then its shots unless
    // it is stunned.
    void step(ENEMY& e, int frames = 1) {
        for (int i = 0; i < frames && e.alive == 1; ++i) {
            e.update(player);
            if (e.stunTimer <= 0) {
                for (Shot& s : e.shots) {
                    if (s.kind != SHOT_KIND_FREE) s.update();
                }
            }
        }
    }

    // Puts the player's centre at (cx, cy).
    void playerCentreAt(int cx, int cy) {
        player.x = cx - player.width / 2;
        player.y = cy - player.height / 2;
    }

    // How often the sound was played since the logs were last cleared.
    static int plays(int handle) {
        int n = 0;
        for (const headless::SoundEvent& e : headless::soundLog()) n += e.handle == handle ? 1 : 0;
        return n;
    }

    // The next `count` draws of sysRand(n) from seed, leaving the generator
    // seeded again so that the game sees the same draws.
    static std::vector<int> peekRand(uint64_t seed, int n, int count) {
        sysSeedRand(seed);
        std::vector<int> draws;
        for (int i = 0; i < count; ++i) draws.push_back(sysRand(n));
        sysSeedRand(seed);
        return draws;
    }

    // How many draws the game took since sysSeedRand(seed), told by the next
    // one; -1 when more than 64.
    static int drawsTaken(uint64_t seed) {
        const int next = sysRand(1 << 30);
        const std::vector<int> sequence = peekRand(seed, 1 << 30, 64);
        for (size_t i = 0; i < sequence.size(); ++i) {
            if (sequence[i] == next) return static_cast<int>(i);
        }
        return -1;
    }

    STAGE stage;
    deer player;

private:
    template <int N>
    void number(int (&sheet)[N], int id) {
        savedSheets.emplace_back(sheet, std::vector<int>(sheet, sheet + N));
        for (int f = 0; f < N; ++f) sheet[f] = frame(id, f);
    }

    std::vector<std::pair<int*, std::vector<int>>> savedSheets;
    std::vector<std::pair<int*, int>> savedSounds;
    int savedBlank = 0;
    std::filesystem::path dir;
};

}  // namespace hunttest
