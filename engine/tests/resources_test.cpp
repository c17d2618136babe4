// The resource tables against the stand-in pack and against an empty folder,
// the reload after a window-mode change, sound volumes and the music.
#include "engine/resources.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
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

// Reads at most limit bytes from the start of the file. The vector is sized to limit, then shrunk
// to gcount, so a short file gives fewer bytes and a file that cannot be opened gives an empty
// vector instead of an error.
std::vector<uint8_t> readBytes(const fs::path& path, size_t limit) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> out(limit);
    in.read(reinterpret_cast<char*>(out.data()), std::streamsize(limit));
    out.resize(size_t(in.gcount()));
    return out;
}

// Width and height from a PNG's header; false when it is no PNG.
bool pngSize(const fs::path& path, int& w, int& h) {
    // 24 bytes cover the 8-byte signature, the first chunk's length and type, and the width and
    // height words at offsets 16 and 20.
    const std::vector<uint8_t> b = readBytes(path, 24);
    static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Short or foreign files are rejected before any indexing, so be32 never reads past the 24
    // bytes.
    if (b.size() < 24 || !std::equal(sig, sig + 8, b.begin())) return false;
    // Assembles a big-endian 32-bit value: bytes 00 00 02 80 give 640.
    auto be32 = [&](int at) { return int(b[at] << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]); };
    w = be32(16);
    h = be32(20);
    return true;
}

bool isWav(const fs::path& path) {
    // Only the RIFF tag in bytes 0 to 3 and the WAVE tag in bytes 8 to 11 are checked; the size
    // field between them is skipped, and a file under 12 bytes fails.
    const std::vector<uint8_t> b = readBytes(path, 12);
    return b.size() == 12 && std::string(b.begin(), b.begin() + 4) == "RIFF" &&
           std::string(b.begin() + 8, b.end()) == "WAVE";
}

// Every image handle of the tables, with where it came from for messages.
struct Entry {
    std::string name;
    int handle;
};

// Copies the current values of the global image tables, so a call before and one after a reload
// give two lists in the same order that can be compared entry by entry.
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
    // Frames per map tile row, matching the map sheets: map00, map03 and map06 have one frame,
    // map04 two, the rest 16. Only filled slots are listed; the empty slots after them are checked
    // separately.
    static const int tileFrames[8] = {1, 16, 16, 1, 2, 16, 1, 16};
    for (int k = 0; k < 8; ++k)
        for (int i = 0; i < tileFrames[k]; ++i)
            add("imgMapTiles[" + std::to_string(k) + "][" + std::to_string(i) + "]", imgMapTiles[k][i]);
    // The ending table is 3 rows of 6 columns, 18 handles.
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

// The divided sheets as the game loads them: name, frames of width x height
// (across x down), or name and width x height for a single frame.
const char* const kSheetGrids = R"(
senseimapchara.png 4 of 30x30 (3x3); marimapchara.png 4 of 30x30 (3x3); mapchara.png 4 of 30x30 (3x3);
messe.png 18 of 50x50 (18x1); nextmenu.png 5 of 15x15 (5x1); object.png 2 of 20x20 (2x1);
weakpoint.png 3 of 100x20 (1x3); face.png 30 of 90x90 (30x1); step.png 2 of 50x6 (2x1);
stageclear.png 4 of 300x60 (1x4); charge.png 2 of 96x96 (2x1); tyougauge.png 2 of 11x52 (2x1);
mskill.png 20 of 50x50 (20x1); mariskill.png 10 of 50x50 (10x1); senseiskill.png 5 of 50x50 (5x1);
fieldback.png 4 of 50x50 (2x2); efect01.png 3 of 60x30 (1x3); efect02.png 2 of 30x30 (2x1);
efect03.png 3 of 130x80 (3x1); efect04.png 2 of 96x96 (2x1); efect05.png 2 of 25x25 (2x1);
efect06.png 2 of 178x123 (2x1); efect07.png 4 of 30x30 (4x1); efect08.png 2 of 30x30 (2x1);
efect09.png 2 of 30x30 (2x1); efect10.png 2 of 80x80 (2x1); efect11.png 4 of 50x95 (4x1);
efect12.png 3 of 60x60 (1x3); efect13.png 3 of 50x50 (3x1); efect14.png 3 of 60x120 (3x1);
efect15.png 2 of 30x30 (2x1); efect16.png 3 of 40x50 (3x1); efect17.png 3 of 100x100 (3x1);
efect18.png 2 of 100x100 (2x1); efect19.png 2 of 20x20 (2x1); efect20.png 8 of 100x100 (8x1);
efect21.png 2 of 30x30 (2x1); efect22.png 300x100; efect23.png 40x40; efect24.png 3 of 100x200 (3x1);
efect25.png 2 of 30x30 (2x1); efect26.png 4 of 60x120 (4x1); efect27.png 3 of 30x30 (3x1);
efect28.png 2 of 40x40 (2x1); efect29.png 2 of 200x100 (1x2); efect30.png 3 of 30x30 (3x1);
efect31.png 4 of 50x200 (4x1); efect32.png 150x30; efect32b.png 4 of 50x30 (4x1); efect33.png 30x30;
efect34.png 40x40; efect35.png 5 of 112x112 (5x1); efect36.png 6 of 150x150 (2x3);
efect37.png 8 of 200x300 (4x2); efect38.png 30x30; efect39.png 2 of 100x100 (2x1);
efect40.png 3 of 50x50 (3x1); efect41.png 3 of 30x30 (3x1); efect42.png 2 of 30x30 (2x1);
efect43.png 3 of 50x50 (3x1); efect44.png 2 of 50x50 (2x1); efect45.png 2 of 50x100 (2x1);
efect46.png 2 of 150x150 (2x1); efect47.png 200x200; efect48.png 40x40; efect49.png 30x30;
efect50.png 2 of 100x100 (2x1); efect52.png 3 of 10x20 (3x1); efect53.png 2 of 50x50 (2x1);
efect54.png 200x200; efect55.png 2 of 20x20 (2x1); efect56.png 2 of 60x60 (2x1);
efect57.png 3 of 100x100 (3x1); efect58.png 2 of 60x120 (2x1); efect59.png 7 of 54x54 (5x2);
efect60.png 30x30; efect61.png 2 of 30x30 (2x1); efect62.png 2 of 45x45 (2x1);
efect63.png 10 of 100x100 (10x1); efect64.png 2 of 96x96 (2x1); efect65.png 2 of 60x120 (2x1);
efect66.png 2 of 10x10 (2x1); efect67.png 2 of 20x20 (2x1); efect68.png 2 of 20x20 (2x1);
efect69.png 2 of 30x30 (2x1); efect70.png 2 of 60x60 (2x1); efect71.png 2 of 30x60 (2x1);
efect72.png 2 of 50x50 (2x1); efect73.png 2 of 10x10 (2x1); efect74.png 150x400;
efect75.png 3 of 60x120 (1x3); efect76.png 6 of 96x11 (6x1); efect77.png 16 of 96x96 (5x4);
efect78.png 40x40; efect79.png 70x25; efect80.png 5 of 120x30 (5x1); efect81.png 8 of 20x20 (2x4);
efect82.png 50x50; efect83.png 300x300; efect84.png 15 of 96x96 (5x3); efect85.png 3 of 70x200 (3x1);
efect86.png 2 of 20x20 (2x1); efect87.png 50x50; wing.png 100x70; alt.png 3 of 100x100 (3x1);
alt2.png 3 of 200x200 (3x1); target.png 2 of 30x30 (2x1); gorozo01.png 3 of 100x100 (3x1);
gorozo02.png 3 of 100x100 (3x1); gorozo03.png 2 of 600x600 (2x1); change.png 8 of 80x80 (8x1);
kibaku.png 3 of 50x50 (3x1); nukenuke.png 3 of 50x150 (3x1); nukenuke2.png 3 of 50x150 (3x1);
nukezonbi.png 4 of 50x150 (4x1); father.png 6 of 100x100 (3x2); banuan.png 2 of 50x50 (2x1);
banuan2.png 2 of 50x50 (2x1); monban.png 2 of 150x150 (2x1); pei.png 2 of 50x100 (2x1);
seikisi.png 5 of 50x50 (5x1); barumu.png 2 of 250x250 (2x1); hit01.png 8 of 96x96 (8x1);
hit02.png 4 of 60x60 (4x1); hit03.png 2 of 60x70 (2x1); hit04.png 2 of 60x60 (2x1);
hit05.png 2 of 60x60 (2x1); hit06.png 5 of 96x96 (5x1); hit07.png 5 of 96x96 (5x1);
hit08.png 2 of 60x60 (2x1); hit09.png 8 of 96x96 (8x1); hit10.png 5 of 112x112 (5x1);
bnum.png 10 of 26x30 (10x1); gnum.png 10 of 26x30 (10x1); rnum.png 10 of 26x30 (10x1);
num.png 10 of 26x30 (10x1); num2.png 10 of 20x34 (10x1); num3.png 10 of 10x17 (10x1);
laly.png 2 of 50x50 (2x1); laly2.png 2 of 50x50 (2x1); laly3.png 2 of 50x50 (2x1);
laly4.png 2 of 50x50 (2x1); akusan.png 3 of 50x50 (3x1); akusan2.png 3 of 50x50 (3x1);
akusan3.png 3 of 50x50 (3x1); akusan4.png 3 of 50x50 (3x1); sensei.png 4 of 200x200 (4x1);
nochi01.png 5 of 50x50 (3x3); nochi02.png 5 of 50x50 (3x3); nochi00.png 4 of 50x150 (4x1);
nochi03.png 4 of 200x200 (4x1); nochi07.png 4 of 200x200 (4x1); nochi08.png 5 of 50x50 (3x3);
nochi09.png 5 of 50x50 (3x3); tintara01.png 3 of 50x100 (3x1); purutin.png 4 of 50x50 (4x1);
purutin2.png 4 of 50x100 (4x1); purutin3.png 3 of 200x200 (3x1); purutin4.png 2 of 150x150 (2x1);
hetoro.png 4 of 50x50 (4x1); hetoro2.png 4 of 50x50 (4x1); mimizu01.png 8 of 100x50 (2x4);
mimizu02.png 8 of 100x50 (2x4); mimizu03.png 8 of 100x50 (2x4); goal.png 3 of 50x50 (3x1);
mari01.png 21 of 30x30 (3x7); gaburahamu.png 2 of 100x50 (1x2); gaburahamu2.png 2 of 100x50 (1x2);
upeperobo.png 2 of 225x300 (2x1); mother.png 4 of 100x100 (4x1); ban.png 6 of 100x50 (2x3);
gan.png 2 of 50x100 (2x1); ganura.png 2 of 50x100 (2x1); paper.png 2 of 50x100 (2x1);
paper2.png 2 of 50x100 (2x1); sanme.png 2 of 50x50 (2x1); sanmeura.png 2 of 50x50 (2x1);
himoq.png 2 of 100x100 (2x1); torisu01.png 3 of 50x50 (3x1); torisu02.png 3 of 50x50 (3x1);
torisu03.png 3 of 50x50 (3x1); mentai01.png 2 of 100x100 (2x1); master.png 4 of 200x200 (4x1);
tower.png 2 of 200x100 (2x1); mekani01.png 3 of 50x50 (3x1); mekani02.png 3 of 50x50 (3x1);
daban.png 4 of 100x100 (4x1); matosu.png 3 of 200x400 (3x1); zanasaru.png 5 of 100x100 (5x1);
siramu.png 9 of 50x100 (9x1); ningenking.png 5 of 100x150 (5x1); ningenking2.png 2 of 200x400 (2x1);
tantan.png 3 of 100x100 (3x1); senseihit.png 3 of 8x8 (3x1); linekun1.png 3 of 50x50 (3x1);
ai1.png 4 of 200x200 (4x1); hono01.png 2 of 100x100 (2x1); wota01.png 2 of 100x100 (2x1);
wind01.png 3 of 100x100 (3x1); earth01.png 2 of 100x100 (2x1); meka1.png 3 of 50x100 (3x1);
majin2.png 3 of 150x150 (3x1); majin3.png 3 of 100x100 (3x1); death.png 4 of 200x200 (4x1);
dshika_r.png 2 of 100x100 (2x1); dshika_l.png 2 of 100x100 (2x1); dshika.png 2 of 200x200 (2x1);
horigod3.png 7 of 200x200 (5x2); noroi.png 2 of 250x200 (2x1); shikasensei.png 6 of 30x30 (3x2);
shika01.png 4 of 30x30 (3x3); shika02.png 4 of 42x30 (1x4); shika03.png 9 of 30x30 (3x3);
backf.png 8 of 600x300 (3x3); cutin.png 14 of 450x150 (1x14); map00.png 50x50;
map01.png 16 of 25x25 (4x4); map02.png 16 of 25x25 (4x4); map03.png 50x50; map04.png 2 of 50x50 (2x1);
map05.png 16 of 25x25 (4x4); map06.png 50x50; map07.png 16 of 25x25 (4x4); great.png 3 of 10x11 (2x2);
maristatus.png 2 of 80x80 (2x1); senseistatus.png 2 of 80x80 (2x1)
)";


// One divided sheet: its frames and how they lie in the picture.
struct Grid {
    // The sheet's file name inside the Image folder.
    std::string file;
    // count is the number of frames the loader cuts, w and h one frame's size. across times down
    // is the number of grid cells, which can exceed count: senseimapchara.png has 4 frames in a
    // 3x3 grid.
    int count, w, h, across, down;
};

std::vector<Grid> sheetGrids() {
    // The first alternative matches "name N of WxH (AxD)" into groups 2 to 6, the second "name
    // WxH" into groups 7 and 8. Separators such as semicolons and newlines fall between matches
    // and are skipped.
    static const std::regex entry(R"(([\w.]+) (?:(\d+) of (\d+)x(\d+) \((\d+)x(\d+)\)|(\d+)x(\d+)))");
    const std::string text = kSheetGrids;
    std::vector<Grid> out;
    for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it) {
        const std::smatch& m = *it;
        auto number = [&m](int i) { return std::stoi(m[i].str()); };
        // Group 2 matched only for the first form. "weakpoint.png 3 of 100x20 (1x3)" becomes
        // {weakpoint.png, 3, 100, 20, 1, 3}; "wing.png 100x70" becomes {wing.png, 1, 100, 70, 1,
        // 1}.
        if (m[2].matched) {
            out.push_back({m[1].str(), number(2), number(3), number(4), number(5), number(6)});
        } else {
            out.push_back({m[1].str(), 1, number(7), number(8), 1, 1});
        }
    }
    return out;
}

// Holds the addresses of the sound globals, not their values, so dereferencing after loadSounds
// reads the handles as they are now.
const int* const kAllSounds[] = {&sndMenuopen, &sndCursor, &sndEnter, &sndECutin, &sndShika02B, &sndShika02C,
                                 &sndHitZangeki, &sndFanfa, &sndDeath, &sndDeath2, &sndDeath3, &sndEFinalbom};

// Runs the headless platform inside a folder: the stand-in pack or an empty one.
class PlatformIn {
public:
    // previous_ is initialised before the folder changes, so the destructor can return there. The
    // folder is switched before sysInit so relative asset paths resolve inside dir. Drawing then
    // goes to the back screen that the pixel checks read.
    explicit PlatformIn(const fs::path& dir) : previous_(fs::current_path()) {
        fs::current_path(dir);
        headless::use();
        ok_ = sysInit() == 0;
        gfxSetDrawTarget(GFX_SCREEN_BACK);
    }
    // Shuts the platform down before restoring the folder, the reverse of construction.
    ~PlatformIn() {
        sysEnd();
        fs::current_path(previous_);
    }
    bool ok() const { return ok_; }

private:
    fs::path previous_;
    // Tests assert this before loading anything.
    bool ok_ = false;
};

}  // namespace

// ---- The pack on disk --------------------------------------------------------

TEST(AssetPack, EveryListedFileExistsWithItsGrid) {
    const fs::path image = kGameDir / "Image", sound = kGameDir / "Sound";
    const std::vector<Grid> grids = sheetGrids();
    // A typo that keeps an entry from matching drops it from the list, and this count catches that
    // instead of silently skipping a sheet.
    ASSERT_EQ(grids.size(), 226u);
    for (const Grid& g : grids) {
        SCOPED_TRACE(g.file);
        int w = 0, h = 0;
        ASSERT_TRUE(pngSize(image / g.file, w, h));
        // The picture must be exactly the grid: mari01.png, with 30x30 frames in 3 columns and 7
        // rows, must be 90x210.
        EXPECT_EQ(w, g.across * g.w);
        EXPECT_EQ(h, g.down * g.h);
        // The loader cuts it by the same grid.
        const assets::SheetFile* listed = assets::findSheetFile(g.file);
        ASSERT_NE(listed, nullptr);
        EXPECT_EQ(listed->count, g.count);
        EXPECT_EQ(listed->across, g.across);
        EXPECT_EQ(listed->down, g.down);
        EXPECT_EQ(listed->w, g.w);
        EXPECT_EQ(listed->h, g.h);
    }
    // Single pictures only need a readable PNG header; their sizes are not checked.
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
    // Music numbers 0 to 23 must exist, except 16, which must be absent; the playBgm test relies
    // on exactly this gap.
    for (int n = 0; n < 24; ++n)
        EXPECT_EQ(fs::exists(sound / assets::musicFile(n)), n != 16) << assets::musicFile(n);
}

TEST(AssetPack, FileNamesKeepTheirCase) {
    // The exact case matters wherever the file system tells case apart.
    for (const char* name : {"Image/back1B.png", "Image/efect32b.png", "Image/unify_shika.png", "Sound/shika02B.wav",
                             "Sound/e_cutin.wav", "Sound/fanfa.mp3", "Image/ending26.png"})
        EXPECT_TRUE(fs::exists(kGameDir / name)) << name;
    // On a case-insensitive file system this lookup finds back1B.png, so the check holds only
    // where case matters and no lower-case copy sits beside the file.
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
    // The set merges both lists, so a name listed twice, in one list or across both, brings the
    // size below 275.
    EXPECT_EQ(names.size(), 226u + 49u) << "a file is listed twice";
}

// A row's handle is named after its file: img or snd plus the base name in
// upper-camel parts split at every non-alphanumeric character, the rest of
// each part unchanged. A row that names the wrong handle loads one file into
// another's table.
std::string handleNameFor(const std::string& prefix, const std::string& file) {
    // The extension after the last dot is dropped; with no dot, rfind gives npos and the whole
    // name is kept. Each run of non-alphanumeric characters is dropped and starts a new part:
    // "dshika_r" gives D, "shika", then R for "imgDshikaR".
    std::string name = prefix;
    bool startOfPart = true;
    for (char ch : file.substr(0, file.rfind('.'))) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            startOfPart = true;
            continue;
        }
        name += startOfPart ? char(std::toupper(static_cast<unsigned char>(ch))) : ch;
        startOfPart = false;
    }
    return name;
}

TEST(AssetList, EveryHandleIsNamedAfterItsFile) {
    EXPECT_EQ(handleNameFor("img", "dshika_r.png"), "imgDshikaR");
    EXPECT_EQ(handleNameFor("img", "back1B.png"), "imgBack1B");
    EXPECT_EQ(handleNameFor("snd", "e_cutin.wav"), "sndECutin");

    struct Row {
        std::string handle, file;
    };
    std::vector<Row> images, sounds;
// Each row's handle identifier is turned into a string. Extra sheet arguments are absorbed by the
// dots, and HAND_LAID rows expand to nothing, so those sheets are left out.
#define ROW(handle, file, ...) images.push_back({#handle, file});
#define HAND_LAID(...)
    MORVELA_SHEETS(ROW, HAND_LAID)
    MORVELA_PICTURES(ROW)
#undef ROW
#define ROW(handle, file) sounds.push_back({#handle, file});
    MORVELA_SOUNDS(ROW)
#undef ROW
#undef HAND_LAID
    EXPECT_EQ(images.size(), 226u - 9u + 49u);  // all but the cut-in and tile sheets
    // Every sound file has a row of its own.
    EXPECT_EQ(sounds.size(), 114u);
    // A row whose handle differs from the name derived from its file fails here.
    for (const Row& r : images) EXPECT_EQ(r.handle, handleNameFor("img", r.file));
    for (const Row& r : sounds) EXPECT_EQ(r.handle, handleNameFor("snd", r.file));
}

// ---- Loading -------------------------------------------------------------------

TEST(Resources, WithThePackEveryHandleIsValid) {
    PlatformIn platform(kGameDir);
    ASSERT_TRUE(platform.ok());
    loadImages();
    loadSounds();
    createFonts();
    // gfxImageIsValid returns 1 for a live image.
    for (const Entry& e : allImageEntries()) EXPECT_EQ(gfxImageIsValid(e.handle), 1) << e.name;
    // Slots past a row's frame count stay -1: rows 0, 3 and 6 have one frame, so slot 1 is unused,
    // and row 4 has two, so slot 2 is.
    for (int k : {0, 3, 6}) EXPECT_EQ(imgMapTiles[k][1], -1) << "one-frame tile row " << k;
    EXPECT_EQ(imgMapTiles[4][2], -1);
    for (const int* s : kAllSounds) EXPECT_NE(*s, -1);
    for (int f : {fontHandle29, fontHandle20, fontHandle13, fontHandle10}) EXPECT_NE(f, -1);

    int w = 0, h = 0;
    // These pieces are checked at their exact cut sizes. imgMari01[20] is the last of 21 frames in
    // the 3x7 grid, so its size shows the final cell was cut too.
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
    // Loads the sheet again into 14 separate frames to serve as the reference pictures; 0 means
    // success.
    ASSERT_EQ(gfxLoadImageDivided("Image\\cutin.png", 14, 1, 14, 450, 150, frames), 0);
    // Maps each of the 28 cut-in entries to the sheet frame it must show; entries 11 and 12 both
    // show frame 13.
    static const int kFrame[28] = {8, 1, 2, 3, 4, 5, 5, 5, 6, 8, 8, 13, 13, 5,
                                   6, 0, 9, 9, 9, 9, 9, 11, 10, 6, 4, 12, 8, 13};
    // Clears the screen, draws one image at the origin and returns the whole back buffer, so equal
    // vectors mean identical drawings.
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
    // kFrame uses 13 of the 14 frames, so one handle per used frame gives 13 distinct values.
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
        // Draws the 15x15 frame at the origin.
        gfxDrawImage(0, 0, imgNextmenu[c.frame], 1);
        const std::vector<uint32_t> px = headless::backPixels();
        int ahead = 0, behind = 0;
        for (int y = 0; y < 15; ++y)
            for (int x = 0; x < 15; ++x) {
                // The back buffer is read in rows 640 pixels wide; after gfxClear an undrawn pixel
                // is 0.
                if (px[size_t(y) * 640 + size_t(x)] == 0) continue;
                // Projects the pixel's offset from the centre (7, 7) onto the direction. For left
                // (dx -1), pixel x 2 gives 5, so it counts as ahead, in the half the arrow points
                // into.
                const int along = (x - 7) * c.dx + (y - 7) * c.dy;
                if (along > 0) ++ahead;
                if (along < 0) ++behind;
            }
        // Without this, an empty frame would pass the next check with 0 less than 0.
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
    // Pairs a label for messages with the panel handle of each playing character.
    const std::pair<const char*, int> panels[] = {
        {"deer", imgStetusPanelLeft}, {"Mari", imgMaristatus[0]}, {"teacher", imgSenseistatus[0]}};
    for (const auto& [who, image] : panels) {
        gfxClear();
        // Drawn where the status bar places it.
        gfxDrawImage(0, 400, image, 1);
        const std::vector<uint32_t> px = headless::backPixels();
        // Pixel (10, 410) lies in the panel's left column and must be drawn.
        EXPECT_NE(px[size_t(410) * 640 + 10], 0u) << who << ": the panel draws nothing";
        int covered = 0;
        // The box from x 55 to 79 and y 413 to 432, 500 pixels, is where the stage name sits; any
        // nonzero pixel there counts.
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

    // Loading a second time must give each handle a fresh image and free the one before.
    loadImages();
    createFonts();
    const std::vector<Entry> after = allImageEntries();
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(gfxImageIsValid(after[i].handle), 1) << after[i].name;
        // A reused handle number would make the freed check below prove nothing.
        EXPECT_NE(after[i].handle, before[i].handle) << after[i].name;
        EXPECT_EQ(gfxImageIsValid(before[i].handle), 0) << before[i].name << " was not freed";
    }
    // Sharing survives the reload: entries 0 and 26 both map to frame 8.
    EXPECT_EQ(imgCutin[0], imgCutin[26]);
    // fntDelete returning -1 for an old handle is taken to mean it was already deleted.
    for (int f : oldFonts) EXPECT_EQ(fntDelete(f), -1) << "font " << f << " was not freed";
    for (int f : {fontHandle29, fontHandle20, fontHandle13, fontHandle10})
        EXPECT_GT(fntTextWidth("A", 1, f), 0);
}

TEST(Resources, WithoutAssetsEveryHandleIsMinusOne) {
    // Declared before the platform so it is destroyed after it: PlatformIn records the empty
    // folder as its previous folder and returns there, then ScopedWorkdir goes back and removes
    // the folder.
    ScopedWorkdir empty;
    PlatformIn platform(empty.path());
    ASSERT_TRUE(platform.ok());
    // The second pass runs the loaders over tables that already hold -1.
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
    // settings is global; the copy is put back at the end so other tests see the values they
    // expect.
    const Settings saved = settings;
    settings.bgmVol = 40;
    // Effects take 200, while the fanfare and death sounds follow settings.bgmVol instead.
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
    // Covers the missing 16 with its neighbours 15 and 17, the ends 0 and 23, and the out-of-range
    // -1 and 24.
    for (const Case c : {Case{6, true}, Case{16, false}, Case{0, true}, Case{-1, false}, Case{15, true},
                         Case{17, true}, Case{23, true}, Case{24, false}}) {
        // Starts a track first so a stop is always due, then clears the logs so only the call
        // under test is recorded.
        playBgm(3);
        headless::clearLogs();
        playBgm(c.number);
        // For every number the music stops and the volume is set last; the play line appears only
        // in between for an existing file. 16 logs {"stop", "volume 77"}.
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
