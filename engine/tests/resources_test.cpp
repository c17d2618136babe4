// The resource tables against the stand-in pack and against an empty folder,
// the reload after a window-mode change, sound volumes and the music.
#include "engine/resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "engine/tests/scoped_workdir.h"
#include "engine/asset_list.h"
#include "engine/settings.h"

namespace fs = std::filesystem;

namespace {

const fs::path kGameDir = MORVELA_GAME_DIR;

std::vector<uint8_t> readBytes(const fs::path& path, size_t limit) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> out(limit);
    in.read(reinterpret_cast<char*>(out.data()), std::streamsize(limit));
    out.resize(size_t(in.gcount()));
    return out;
}

// Width and height from a PNG's header; false when it is no PNG.
bool pngSize(const fs::path& path, int& w, int& h) {
    const std::vector<uint8_t> b = readBytes(path, 24);
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 24 || !std::equal(sig, sig + 8, b.begin())) return false;
    auto be32 = [&](int at) { return int(b[at] << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]); };
    w = be32(16);
    h = be32(20);
    return true;
}

bool isWav(const fs::path& path) {
    const std::vector<uint8_t> b = readBytes(path, 12);
    return b.size() == 12 && std::string(b.begin(), b.begin() + 4) == "RIFF" &&
           std::string(b.begin() + 8, b.end()) == "WAVE";
}

// Every image handle of the tables, with where it came from for messages.
struct Entry {
    std::string name;
    int handle;
};

std::vector<Entry> allImageEntries() {
    std::vector<Entry> out;
    auto add = [&](const std::string& name, int h) { out.push_back({name, h}); };
    for (int i = 0; i < 21; ++i) add("imgMari01[" + std::to_string(i) + "]", imgMari01[i]);
    for (int i = 0; i < 4; ++i) add("imgEfect32b[" + std::to_string(i) + "]", imgEfect32b[i]);
    for (int i = 0; i < 8; ++i) add("imgBackf[" + std::to_string(i) + "]", imgBackf[i]);
    for (int i = 0; i < 10; ++i) add("imgNum3[" + std::to_string(i) + "]", imgNum3[i]);
    for (int i = 0; i < 3; ++i) add("imgEfect59[" + std::to_string(i) + "]", imgEfect59[i]);
    add("imgEfect22", imgEfect22);
    add("imgWing", imgWing);
    add("imgDoor", imgDoor);
    add("imgBack1B", imgBack1B);
    add("imgUnifyShika", imgUnifyShika);
    add("imgStetus", imgStetus);
    add("imgTitle1", imgTitle1);
    add("imgFieldmap", imgFieldmap);
    for (int i = 0; i < 28; ++i) add("imgCutin[" + std::to_string(i) + "]", imgCutin[i]);
    static const int tileFrames[8] = {1, 16, 16, 1, 2, 16, 1, 16};
    for (int k = 0; k < 8; ++k)
        for (int i = 0; i < tileFrames[k]; ++i)
            add("imgMapTiles[" + std::to_string(k) + "][" + std::to_string(i) + "]", imgMapTiles[k][i]);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 6; ++c)
            add("imgEnding[" + std::to_string(r) + "][" + std::to_string(c) + "]", imgEnding[r][c]);
    add("imgStetusPanelLeft", imgStetusPanelLeft);
    add("imgStetusPanelRight", imgStetusPanelRight);
    add("imgStetusHpLabel", imgStetusHpLabel);
    add("imgStetusMpLabel", imgStetusMpLabel);
    add("imgStetusCellBack", imgStetusCellBack);
    add("imgStetusCellFrame", imgStetusCellFrame);
    add("imgStetusBarFrame", imgStetusBarFrame);
    add("imgStetusCursor", imgStetusCursor);
    add("imgStetusBarBack", imgStetusBarBack);
    add("imgBlank", imgBlank);
    return out;
}

const int* const kAllSounds[] = {&sndMenuopen, &sndCursor, &sndEnter, &sndECutin, &sndShika02B, &sndShika02C,
                                 &sndHitZangeki, &sndFanfa, &sndDeath, &sndDeath2, &sndDeath3, &sndEFinalbom};

// Runs the headless platform inside a folder: the stand-in pack or an empty one.
class PlatformIn {
public:
    explicit PlatformIn(const fs::path& dir) : previous_(fs::current_path()) {
        fs::current_path(dir);
        headless::use();
        ok_ = sysInit() == 0;
        gfxSetDrawTarget(GFX_SCREEN_BACK);
    }
    ~PlatformIn() {
        sysEnd();
        fs::current_path(previous_);
    }
    bool ok() const { return ok_; }

private:
    fs::path previous_;
    bool ok_ = false;
};

}  // namespace

// ---- The pack on disk --------------------------------------------------------

TEST(AssetPack, EveryListedFileExistsWithItsGrid) {
    const fs::path image = kGameDir / "Image", sound = kGameDir / "Sound";
    for (const assets::SheetFile& s : assets::kSheetFiles) {
        int w = 0, h = 0;
        ASSERT_TRUE(pngSize(image / s.file, w, h)) << s.file;
        EXPECT_EQ(w, s.across * s.w) << s.file;
        EXPECT_EQ(h, s.down * s.h) << s.file;
        EXPECT_LE(s.count, s.across * s.down) << s.file;
    }
    for (const char* p : assets::kPictureFiles) {
        int w = 0, h = 0;
        EXPECT_TRUE(pngSize(image / p, w, h)) << p;
    }
    for (int r = 0; r < assets::kEndingRows; ++r)
        for (int c = 0; c < assets::kEndingColumns; ++c) {
            int w = 0, h = 0;
            EXPECT_TRUE(pngSize(image / assets::endingFile(r, c), w, h)) << assets::endingFile(r, c);
            EXPECT_EQ(w, 640);
            EXPECT_EQ(h, 480);
        }
    for (const char* s : assets::kSoundFiles) EXPECT_TRUE(isWav(sound / s)) << s;
    for (int n = 0; n < 24; ++n)
        EXPECT_EQ(fs::exists(sound / assets::musicFile(n)), n != 16) << assets::musicFile(n);
}

TEST(AssetPack, FileNamesKeepTheirCase) {
    for (const char* name : {"Image/back1B.png", "Image/efect32b.png", "Image/unify_shika.png", "Sound/shika02B.wav",
                             "Sound/e_cutin.wav", "Sound/fanfa.mp3", "Image/ending26.png"})
        EXPECT_TRUE(fs::exists(kGameDir / name)) << name;
    EXPECT_FALSE(fs::exists(kGameDir / "Image/back1b.png"));
}

TEST(AssetPack, StatusSheetHoldsEveryPiece) {
    int w = 0, h = 0;
    ASSERT_TRUE(pngSize(kGameDir / "Image/stetus.png", w, h));
    EXPECT_GE(w, 385);  // the cell pieces end at x 360 + 25
    EXPECT_GE(h, 54);   // the panels are 54 high
}

TEST(AssetList, CountsMatchTheGame) {
    EXPECT_EQ(std::size(assets::kSheetFiles), 226u);
    EXPECT_EQ(std::size(assets::kPictureFiles), 49u);
    EXPECT_EQ(std::size(assets::kSoundFiles), 114u);
    std::set<std::string> names;
    for (const auto& s : assets::kSheetFiles) names.insert(s.file);
    for (const char* p : assets::kPictureFiles) names.insert(p);
    EXPECT_EQ(names.size(), 226u + 49u) << "a file is listed twice";
}

// ---- Loading -------------------------------------------------------------------

TEST(Resources, WithThePackEveryHandleIsValid) {
    PlatformIn platform(kGameDir);
    ASSERT_TRUE(platform.ok());
    loadImages();
    loadSounds();
    createFonts();
    for (const Entry& e : allImageEntries()) EXPECT_EQ(gfxImageIsValid(e.handle), 1) << e.name;
    for (int k : {0, 3, 6}) EXPECT_EQ(imgMapTiles[k][1], -1) << "one-frame tile row " << k;
    EXPECT_EQ(imgMapTiles[4][2], -1);
    for (const int* s : kAllSounds) EXPECT_NE(*s, -1);
    for (int f : {fontHandle29, fontHandle20, fontHandle13, fontHandle10}) EXPECT_NE(f, -1);

    int w = 0, h = 0;
    gfxGetImageSize(imgBlank, &w, &h);
    EXPECT_EQ(w, 1);
    EXPECT_EQ(h, 1);
    gfxGetImageSize(imgStetusCursor, &w, &h);
    EXPECT_EQ(w, 28);
    EXPECT_EQ(h, 19);
    gfxGetImageSize(imgStetusPanelRight, &w, &h);
    EXPECT_EQ(w, 80);
    EXPECT_EQ(h, 54);
    gfxGetImageSize(imgMari01[20], &w, &h);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 30);
}

TEST(Resources, CutinEntriesShowTheirFrames) {
    PlatformIn platform(kGameDir);
    ASSERT_TRUE(platform.ok());
    loadImages();
    int frames[14];
    ASSERT_EQ(gfxLoadImageDivided("Image\\cutin.png", 14, 1, 14, 450, 150, frames), 0);
    static const int kFrame[28] = {8, 1, 2, 3, 4, 5, 5, 5, 6, 8, 8, 13, 13, 5,
                                   6, 0, 9, 9, 9, 9, 9, 11, 10, 6, 4, 12, 8, 13};
    auto picture = [](int image) {
        gfxClear();
        gfxDrawImage(0, 0, image, 0);
        return headless::backPixels();
    };
    for (int i = 0; i < 28; ++i) EXPECT_EQ(picture(imgCutin[i]), picture(frames[kFrame[i]])) << "cut-in " << i;
    // Shared entries are one image, not copies.
    EXPECT_EQ(imgCutin[0], imgCutin[9]);
    EXPECT_EQ(imgCutin[5], imgCutin[13]);
    std::set<int> distinct(std::begin(imgCutin), std::end(imgCutin));
    EXPECT_EQ(distinct.size(), 13u);  // frame 7 is never used
}

// The menu arrows of the stand-in pack: frames 0 and 1 mark the next page
// (down), 2 left, 3 up and 4 right, as the menus place them. An arrow's base
// is its widest part, so the half it points into holds fewer drawn pixels.
TEST(StandInPack, MenuArrowsPointTheWayTheirFramesMean) {
    PlatformIn platform(kGameDir);
    ASSERT_TRUE(platform.ok());
    loadImages();
    struct Case {
        int frame, dx, dy;
        const char* way;
    };
    const Case cases[] = {
        {0, 0, 1, "down"}, {1, 0, 1, "down"}, {2, -1, 0, "left"}, {3, 0, -1, "up"}, {4, 1, 0, "right"},
    };
    for (const Case& c : cases) {
        gfxClear();
        gfxDrawImage(0, 0, imgNextmenu[c.frame], 1);
        const std::vector<uint32_t> px = headless::backPixels();
        int ahead = 0, behind = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x) {
                if (px[size_t(y) * 640 + size_t(x)] == 0) continue;
                const int along = (x - 7) * c.dx + (y - 7) * c.dy;
                if (along > 0) ++ahead;
                if (along < 0) ++behind;
            }
        EXPECT_GT(behind, 0) << "frame " << c.frame << " draws nothing";
        EXPECT_LT(ahead, behind) << "frame " << c.frame << " should point " << c.way;
    }
}

// The status bar writes the stage name at (55, 415) and then lays the
// playing character's left panel over (0, 400): each stand-in panel keeps
// the name's rows clear from x 55 on, and still fills its left column.
TEST(StandInPack, LeftPanelsLeaveTheStageNameClear) {
    PlatformIn platform(kGameDir);
    ASSERT_TRUE(platform.ok());
    loadImages();
    const std::pair<const char*, int> panels[] = {
        {"deer", imgStetusPanelLeft}, {"Mari", imgMaristatus[0]}, {"teacher", imgSenseistatus[0]}};
    for (const auto& [who, image] : panels) {
        gfxClear();
        gfxDrawImage(0, 400, image, 1);
        const std::vector<uint32_t> px = headless::backPixels();
        EXPECT_NE(px[size_t(410) * 640 + 10], 0u) << who << ": the panel draws nothing";
        int covered = 0;
        for (int y = 413; y < 433; ++y)
            for (int x = 55; x < 80; ++x) covered += px[size_t(y) * 640 + size_t(x)] != 0;
        EXPECT_EQ(covered, 0) << who << "'s panel covers the stage name";
    }
}

TEST(Resources, ReloadFreesTheOldImagesAndFonts) {
    PlatformIn platform(kGameDir);
    ASSERT_TRUE(platform.ok());
    loadImages();
    createFonts();
    const std::vector<Entry> before = allImageEntries();
    const int oldFonts[] = {fontHandle29, fontHandle20, fontHandle13, fontHandle10};

    loadImages();
    createFonts();
    const std::vector<Entry> after = allImageEntries();
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(gfxImageIsValid(after[i].handle), 1) << after[i].name;
        EXPECT_NE(after[i].handle, before[i].handle) << after[i].name;
        EXPECT_EQ(gfxImageIsValid(before[i].handle), 0) << before[i].name << " was not freed";
    }
    EXPECT_EQ(imgCutin[0], imgCutin[26]);
    for (int f : oldFonts) EXPECT_EQ(fntDelete(f), -1) << "font " << f << " was not freed";
    for (int f : {fontHandle29, fontHandle20, fontHandle13, fontHandle10})
        EXPECT_GT(fntTextWidth("A", 1, f), 0);
}

TEST(Resources, WithoutAssetsEveryHandleIsMinusOne) {
    ScopedWorkdir empty;
    PlatformIn platform(empty.path());
    ASSERT_TRUE(platform.ok());
    for (int pass = 0; pass < 2; ++pass) {
        loadImages();
        loadSounds();
        for (const Entry& e : allImageEntries())
            if (e.name != "imgBlank") {
                EXPECT_EQ(e.handle, -1) << e.name;
            }
        EXPECT_EQ(gfxImageIsValid(imgBlank), 1);
        for (const int* s : kAllSounds) EXPECT_EQ(*s, -1);
    }
    // Playing and drawing the missing handles does nothing.
    setSoundVolume(100);
    sndPlay(sndEnter, 1, 1);
    gfxDrawImage(0, 0, imgDoor, 1);
    playBgm(6);
    EXPECT_EQ(headless::lastMusicNumber(), -1);
}

// ---- Volumes and music ------------------------------------------------------------

TEST(Resources, FanfareAndDeathSoundsTakeTheMusicVolume) {
    PlatformIn platform(kGameDir);
    ASSERT_TRUE(platform.ok());
    loadSounds();
    const Settings saved = settings;
    settings.bgmVol = 40;
    setSoundVolume(200);
    for (const int* s : {&sndFanfa, &sndDeath, &sndDeath2, &sndDeath3})
        EXPECT_EQ(headless::soundVolume(*s), 40);
    for (const int* s : {&sndMenuopen, &sndCursor, &sndEnter, &sndECutin, &sndShika02B, &sndEFinalbom})
        EXPECT_EQ(headless::soundVolume(*s), 200);
    settings = saved;
}

TEST(Resources, PlayBgmStartsOnlyExistingNumbersAndAlwaysSetsTheVolume) {
    PlatformIn platform(kGameDir);
    ASSERT_TRUE(platform.ok());
    const Settings saved = settings;
    settings.bgmVol = 77;
    struct Case {
        int number;
        bool plays;
    };
    for (const Case c : {Case{6, true}, Case{16, false}, Case{0, true}, Case{-1, false}, Case{15, true},
                         Case{17, true}, Case{23, true}, Case{24, false}}) {
        playBgm(3);
        headless::clearLogs();
        playBgm(c.number);
        std::vector<std::string> expected = {"stop"};
        if (c.plays) expected.push_back("play Sound/bgm" + std::to_string(c.number) + ".mp3");
        expected.push_back("volume 77");
        EXPECT_EQ(headless::musicLog(), expected) << "number " << c.number;
        if (c.plays) {
            EXPECT_EQ(headless::lastMusicNumber(), c.number);
        }
    }
    settings = saved;
}
