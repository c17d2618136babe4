// Shared set-up of the tests of shot kinds 1-55, 96 and 97: numbered frame
// sheets, a live stand-in sound per handle, and runners that step a record.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "engine/resources.h"
#include "shots/tests/kinds_fixture.h"
#include "shots/shot.h"
#include "units/tests/units_fixture.h"

namespace kinds1test {

using namespace shotkindstest;

// Wraps a frame array as a Sheet, with its length taken from the array type and the id its frames
// are renumbered under.
template <std::size_t N>
Sheet sheet(int (&frames)[N], int id) {
    return Sheet{frames, static_cast<int>(N), id};
}
// Treats a one-int image as a one-frame sheet.
inline Sheet single(int& frame, int id) { return Sheet{&frame, 1, id}; }

// Handle ids: imgEfectNN is NN, the few other sheets get ids of their own.
constexpr int kEfect32b = 320;
// Like kEfect32b, these ids are kept clear of the numbers the imgEfectNN sheets use.
constexpr int kTarget = 900;
constexpr int kStetusBarFrame = 970;
constexpr int kBlank = 1;  // imgBlank

// Built once per process. SetUp renumbers every frame listed here and TearDown restores them, so a
// sheet missing from the list keeps its loaded values during tests.
inline const std::vector<Sheet>& sheets() {
    static const std::vector<Sheet> all = {
        sheet(imgEfect01, 1),   sheet(imgEfect02, 2),   sheet(imgEfect03, 3),   sheet(imgEfect04, 4),
        sheet(imgEfect05, 5),   sheet(imgEfect06, 6),   sheet(imgEfect07, 7),   sheet(imgEfect08, 8),
        sheet(imgEfect09, 9),   sheet(imgEfect10, 10),  sheet(imgEfect11, 11),  sheet(imgEfect12, 12),
        sheet(imgEfect13, 13),  sheet(imgEfect14, 14),  sheet(imgEfect15, 15),  sheet(imgEfect16, 16),
        sheet(imgEfect17, 17),  sheet(imgEfect18, 18),  sheet(imgEfect19, 19),  sheet(imgEfect20, 20),
        sheet(imgEfect21, 21),  single(imgEfect22, 22), single(imgEfect23, 23), sheet(imgEfect24, 24),
        sheet(imgEfect25, 25),  sheet(imgEfect26, 26),  sheet(imgEfect27, 27),  sheet(imgEfect28, 28),
        sheet(imgEfect29, 29),  sheet(imgEfect30, 30),  sheet(imgEfect31, 31),  single(imgEfect32, 32),
        single(imgEfect33, 33), single(imgEfect34, 34), sheet(imgEfect35, 35),  sheet(imgEfect36, 36),
        sheet(imgEfect37, 37),  single(imgEfect38, 38), sheet(imgEfect39, 39),  sheet(imgEfect40, 40),
        sheet(imgEfect41, 41),  sheet(imgEfect42, 42),  sheet(imgEfect43, 43),  sheet(imgEfect44, 44),
        sheet(imgEfect45, 45),  sheet(imgEfect46, 46),  single(imgEfect47, 47), single(imgEfect48, 48),
        single(imgEfect49, 49), sheet(imgEfect50, 50),  sheet(imgEfect59, 59),  sheet(imgEfect32b, kEfect32b),
        sheet(imgTarget, kTarget), single(imgStetusBarFrame, kStetusBarFrame),
    };
    return all;
}

// Every sound the kinds play.
inline const std::vector<int*>& sounds() {
    // TearDown restores handles by index into this same vector, so its order must match the order
    // in which SetUp saved them.
    static const std::vector<int*> all = {
        &sndShika04, &sndShika05, &sndShika06, &sndShika07, &sndShika09, &sndEBall,    &sndELaser,
        &sndETarget, &sndEWaterg, &sndELeava,  &sndEEwave,  &sndEFwave,  &sndETumuji,  &sndESwing,
        &sndEShot,   &sndENekko,  &sndEBom2,   &sndEBomtime, &sndESyuri,
    };
    return all;
}

// An open stage of 60 x 20 empty cells (3000 x 1000 pixels).
inline std::vector<std::string> openRows() { return std::vector<std::string>(20, std::string(60, '.')); }

// SetUp renumbers every sheet frame with frameId(id, frame) so drawn images can be told apart,
// sets imgBlank to kBlank, points each kind sound at a handle loaded from a scratch file, and
// clears the logs. TearDown puts all of it back and clears currentStage.
class Kinds1to55 : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        for (const Sheet& s : sheets()) {
            // Saves the original values before the overwrite, paired with the array they belong
            // to.
            saved.emplace_back(s.frames, std::vector<int>(s.frames, s.frames + s.count));
            for (int f = 0; f < s.count; ++f) s.frames[f] = frameId(s.id, f);
        }
        savedBlank = imgBlank;
        // Shot::reset writes imgBlank into image, so freed records carry a known id.
        imgBlank = kBlank;
        // The directory is named by process id, so test processes running at once do not share the
        // file.
        dir = std::filesystem::temp_directory_path() / ("morvela-kinds1-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        const std::string path = (dir / "sound.mp3").string();
        std::FILE* f = std::fopen(path.c_str(), "wb");
        // A fatal assertion returns from SetUp. TearDown still runs and restores only what was
        // saved so far.
        ASSERT_NE(f, nullptr);
        std::fputs("ID3 stand-in", f);
        std::fclose(f);
        for (int* handle : sounds()) {
            savedSounds.push_back(*handle);
            *handle = sndLoad(path.c_str(), 3, -1);
            // Each sound must be a live handle above 0.
            ASSERT_GT(*handle, 0);
        }
        // Clears the logs so each test's checks see only what its own steps log.
        headless::clearLogs();
    }
    void TearDown() override {
        for (auto& [frames, values] : saved) std::copy(values.begin(), values.end(), frames);
        imgBlank = savedBlank;
        for (std::size_t i = 0; i < savedSounds.size(); ++i) *sounds()[i] = savedSounds[i];
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        // Kind code sees no stage once this is null, so the next test does not read this fixture's
        // destroyed STAGE.
        currentStage = nullptr;
        HeadlessScreen::TearDown();
    }

    // Makes the open stage current.
    void openStage() {
        // Loads sixty by twenty '.' rows. currentStage then points at this fixture's stage, and
        // TearDown clears it again.
        loadGrid(stage.tileMap, openRows());
        currentStage = &stage;
    }
    // Makes a stage of the given rows current.
    void stageOf(const std::vector<std::string>& rows) {
        loadGrid(stage.tileMap, rows);
        currentStage = &stage;
    }

    STAGE stage;
    std::vector<std::pair<int*, std::vector<int>>> saved;
    std::vector<int> savedSounds;
    int savedBlank = 0;
    std::filesystem::path dir;
};

}  // namespace kinds1test
