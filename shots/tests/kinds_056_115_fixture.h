// Shared set-up of the tests of shot kinds 56-115: numbered frame sheets, a
// distinct stand-in sound per handle, and runners that step a record.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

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

namespace kinds56test {

using namespace shotkindstest;

// Every sheet the kinds pick frames from.
inline const std::vector<Sheet>& sheets() {
    // Each entry gives the handle array (or, for a single image, its address with count 1), how
    // many frames it holds, and the sheet id passed to frameId; imgTarget, imgHit02 and imgBan
    // take ids 90, 91 and 92 rather than an effect number. The list is built once, on the first
    // call.
    static const std::vector<Sheet> all = {
        {imgEfect02, 2, 2},    {imgEfect05, 2, 5},    {imgEfect08, 2, 8},    {imgEfect10, 2, 10},
        {imgEfect13, 3, 13},   {imgEfect19, 2, 19},   {&imgEfect23, 1, 23},  {imgEfect27, 3, 27},
        {imgEfect40, 3, 40},   {imgEfect42, 2, 42},   {imgEfect45, 2, 45},   {&imgEfect48, 1, 48},
        {&imgEfect49, 1, 49},  {imgEfect52, 3, 52},   {imgEfect53, 2, 53},   {&imgEfect54, 1, 54},
        {imgEfect55, 2, 55},   {imgEfect56, 2, 56},   {imgEfect58, 2, 58},   {&imgEfect60, 1, 60},
        {imgEfect61, 2, 61},   {imgEfect62, 2, 62},   {imgEfect63, 10, 63},  {imgEfect64, 2, 64},
        {imgEfect65, 2, 65},   {imgEfect66, 2, 66},   {imgEfect67, 2, 67},   {imgEfect68, 2, 68},
        {imgEfect69, 2, 69},   {imgEfect70, 2, 70},   {imgEfect71, 2, 71},   {imgEfect72, 2, 72},
        {imgEfect73, 2, 73},   {&imgEfect74, 1, 74},  {imgEfect75, 3, 75},   {imgEfect76, 6, 76},
        {imgEfect77, 16, 77},  {&imgEfect78, 1, 78},  {&imgEfect79, 1, 79},  {imgEfect80, 5, 80},
        {imgEfect81, 8, 81},   {&imgEfect82, 1, 82},  {&imgEfect83, 1, 83},  {imgEfect84, 15, 84},
        {imgEfect85, 3, 85},   {imgEfect86, 2, 86},   {&imgEfect87, 1, 87},  {imgTarget, 2, 90},
        {imgHit02, 4, 91},     {imgBan, 6, 92},
    };
    return all;
}

// Every sound the kinds play.
inline const std::vector<int*>& sounds() {
    // SetUp names the files sound0 to sound9 in this order and TearDown puts handles back by the
    // same index, so both depend on this order.
    static const std::vector<int*> all = {&sndESwing, &sndETarget, &sndEPazuso, &sndEFwave, &sndEArrow,
                                          &sndEWind,  &sndESoad,   &sndShika07, &sndEStar,  &sndEShot};
    return all;
}

class ShotKinds : public HeadlessScreen {
protected:
    // Every slot of every sheet is saved and then overwritten with frameId(id, f), so a test can
    // compare a shot's image with frameId(sheet, frame) instead of with loaded art.
    void SetUp() override {
        HeadlessScreen::SetUp();
        for (const Sheet& sheet : sheets()) {
            // The copy has to be taken before the loop below overwrites the slots.
            saved.emplace_back(sheet.frames, std::vector<int>(sheet.frames, sheet.frames + sheet.count));
            for (int f = 0; f < sheet.count; ++f) sheet.frames[f] = frameId(sheet.id, f);
        }
        savedBlank = imgBlank;
        imgBlank = 1;
        // A directory per process id keeps test processes that run at once from writing the same
        // files.
        dir = std::filesystem::temp_directory_path() / ("morvela-kinds56-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        int index = 0;
        for (int* handle : sounds()) {
            savedSounds.push_back(*handle);
            std::string path = (dir / ("sound" + std::to_string(index++) + ".mp3")).string();
            std::FILE* f = std::fopen(path.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            // The file only has to exist for sndLoad; a handle of 0 or less fails the set-up at
            // the ASSERT below.
            std::fputs("ID3 stand-in", f);
            std::fclose(f);
            *handle = sndLoad(path.c_str(), 3, -1);
            ASSERT_GT(*handle, 0);
        }
        // Cleared after the loads, so calls logged while loading the sounds do not reach the test
        // body.
        headless::clearLogs();
    }
    void TearDown() override {
        for (auto& [frames, values] : saved) std::copy(values.begin(), values.end(), frames);
        imgBlank = savedBlank;
        // Bounded by savedSounds, so if SetUp stopped at one of its ASSERTs, only the handles that
        // were saved are restored.
        for (size_t i = 0; i < savedSounds.size(); ++i) *sounds()[i] = savedSounds[i];
        // The error_code overload keeps a failed removal from throwing during tear-down.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        HeadlessScreen::TearDown();
    }

    // Each sheet's slots paired with the values they held before SetUp, copied back in TearDown.
    std::vector<std::pair<int*, std::vector<int>>> saved;
    std::vector<int> savedSounds;
    int savedBlank = 0;
    std::filesystem::path dir;
};

}  // namespace kinds56test
