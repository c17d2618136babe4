#include "engine/resources.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/report.h"
#include "engine/asset_list.h"
#include "engine/settings.h"

#define MORVELA_DEFINE_SHEET(handle, file, count, ...) assets::SheetHandle<count> handle;
#define MORVELA_DEFINE_NOTHING(...)
#define MORVELA_DEFINE_HANDLE(handle, file) int handle;
MORVELA_SHEETS(MORVELA_DEFINE_SHEET, MORVELA_DEFINE_NOTHING)
MORVELA_PICTURES(MORVELA_DEFINE_HANDLE)
MORVELA_SOUNDS(MORVELA_DEFINE_HANDLE)
#undef MORVELA_DEFINE_SHEET
#undef MORVELA_DEFINE_NOTHING
#undef MORVELA_DEFINE_HANDLE

int imgCutin[28];
int imgMapTiles[8][16];
int imgEnding[assets::kEndingRows][assets::kEndingColumns];
int imgStetusPanelLeft, imgStetusPanelRight, imgStetusHpLabel, imgStetusMpLabel, imgStetusCellBack,
    imgStetusCellFrame, imgStetusBarFrame, imgStetusCursor, imgStetusBarBack;
int imgBlank;
int fontHandle29 = -1, fontHandle20 = -1, fontHandle13 = -1, fontHandle10 = -1;

namespace {

// Where the frames of each sheet go.
struct SheetSlot {
    assets::SheetFile sheet;
    int* handles;
    int capacity;
};
template <std::size_t N>
constexpr SheetSlot slot(assets::SheetFile sheet, int (&table)[N]) {
    return {sheet, table, int(N)};
}
constexpr SheetSlot slot(assets::SheetFile sheet, int& handle) { return {sheet, &handle, 1}; }

struct HandleSlot {
    const char* file;
    int* handle;
};

#define MORVELA_SHEET_SLOT(handle, file, count, across, down, w, h) slot({file, count, across, down, w, h}, handle),
#define MORVELA_HANDLE_SLOT(handle, file) HandleSlot{file, &handle},
constexpr SheetSlot kSheetSlots[] = {MORVELA_SHEETS(MORVELA_SHEET_SLOT, MORVELA_SHEET_SLOT)};
constexpr HandleSlot kPictureSlots[] = {MORVELA_PICTURES(MORVELA_HANDLE_SLOT)};
constexpr HandleSlot kSoundSlots[] = {MORVELA_SOUNDS(MORVELA_HANDLE_SLOT)};
#undef MORVELA_SHEET_SLOT
#undef MORVELA_HANDLE_SLOT

// A table laid out by hand must hold every frame its row lists.
constexpr bool slotsHoldTheirFrames() {
    for (const SheetSlot& s : kSheetSlots)
        if (s.capacity < s.sheet.count) return false;
    return true;
}
static_assert(slotsHoldTheirFrames(), "a sheet lists more frames than its table holds");

// Cut-in number -> frame of cutin.png (frame 7 is not used).
constexpr int kCutinFrame[28] = {8, 1, 2, 3, 4, 5, 5, 5, 6, 8, 8, 13, 13, 5,
                                 6, 0, 9, 9, 9, 9, 9, 11, 10, 6, 4, 12, 8, 13};

struct StetusPiece {
    int* handle;
    int x, y, w, h;
};
constexpr StetusPiece kStetusPieces[] = {
    {&imgStetusPanelLeft, 0, 0, 80, 54},   {&imgStetusPanelRight, 80, 0, 80, 54},
    {&imgStetusHpLabel, 203, 0, 26, 16},   {&imgStetusMpLabel, 203, 19, 26, 15},
    {&imgStetusCellBack, 360, 0, 25, 15},  {&imgStetusCellFrame, 360, 15, 25, 15},
    {&imgStetusBarFrame, 330, 0, 15, 51},  {&imgStetusCursor, 273, 34, 28, 19},
    {&imgStetusBarBack, 345, 0, 15, 51},
};

// Every image handle the last loadImages created, each once: the copies in
// imgCutin share their frames and are not listed twice.
std::vector<int> liveImages;

std::string imagePath(const char* file) { return std::string(assets::kImageFolder) + "\\" + file; }
std::string soundPath(const char* file) { return std::string(assets::kSoundFolder) + "\\" + file; }

// Named once a run: pictures are loaded again after a change of window mode,
// a piece of music at every start of its stage. A pack that is missing
// altogether is told once at start-up, not file by file.
void reportUnloaded(const std::string& path, bool packPresent) {
    static std::set<std::string> reported;
    if (!packPresent || !reported.insert(path).second) return;
    platform::reportProblem("cannot load " + platform::normalizePath(path.c_str()));
}

int keep(int image) {
    if (image != -1) liveImages.push_back(image);
    return image;
}

void clearImageTables() {
    for (const SheetSlot& s : kSheetSlots) std::fill_n(s.handles, s.capacity, -1);
    for (const HandleSlot& p : kPictureSlots) *p.handle = -1;
    for (const StetusPiece& p : kStetusPieces) *p.handle = -1;
    std::fill_n(&imgEnding[0][0], assets::kEndingRows * assets::kEndingColumns, -1);
    imgBlank = -1;
}

void clearSoundTable() {
    for (const HandleSlot& s : kSoundSlots) *s.handle = -1;
}

// Tables read -1 until their loader has run.
const bool tablesCleared = (clearImageTables(), clearSoundTable(), true);

void freeImages() {
    // Derived pieces and frames go before whatever they were cut from.
    for (auto it = liveImages.rbegin(); it != liveImages.rend(); ++it) gfxDeleteImage(*it);
    liveImages.clear();
    clearImageTables();
}

void loadSheet(const assets::SheetFile& sheet, int* handles, bool packPresent) {
    std::fill_n(handles, sheet.count, -1);
    const std::string path = imagePath(sheet.file);
    if (gfxLoadImageDivided(path.c_str(), sheet.count, sheet.across, sheet.down, sheet.w, sheet.h, handles) != 0)
        reportUnloaded(path, packPresent);
    for (int i = 0; i < sheet.count; ++i) keep(handles[i]);
}

int loadPicture(const std::string& path, bool packPresent, bool onDemand = false) {
    const int image = onDemand ? gfxLoadImageOnDemand(path.c_str()) : gfxLoadImage(path.c_str());
    if (image == -1) reportUnloaded(path, packPresent);
    return keep(image);
}

// The sheet holds frames 0-13 in entries 0-13; lay them out by cut-in number
// from a saved copy, since entries 0-13 are themselves overwritten.
void spreadCutinFrames() {
    int frames[14];
    std::copy_n(imgCutin, 14, frames);
    for (int i = 0; i < 28; ++i) imgCutin[i] = frames[kCutinFrame[i]];
}

void cutStetusPieces() {
    for (const StetusPiece& p : kStetusPieces) *p.handle = keep(gfxDeriveImage(p.x, p.y, p.w, p.h, imgStetus));
}

void deleteFont(int& font) {
    if (font != -1) fntDelete(font);
    font = -1;
}

}  // namespace

std::string missingAssetFolders() {
    std::string what, names;
    for (const auto& [folder, kind] : {std::pair{assets::kImageFolder, "pictures"}, {assets::kSoundFolder, "sounds"}}) {
        if (platform::assetFolderPresent(folder)) continue;
        const platform::ArchiveSettings& archive = platform::archiveSettings();
        what += std::string(what.empty() ? "" : " and the ") + kind;
        names += std::string(names.empty() ? "" : " and for ") + folder + "/" +
                 (archive.enabled ? " or " + std::string(folder) + "." + archive.extension : "");
    }
    if (what.empty()) return {};
    std::error_code error;
    return "cannot find the " + what + ": looked in " + std::filesystem::current_path(error).string() + " for " +
           names;
}

void loadImages() {
    (void)tablesCleared;
    freeImages();
    const bool packPresent = platform::assetFolderPresent(assets::kImageFolder);
    for (const SheetSlot& s : kSheetSlots) {
        loadSheet(s.sheet, s.handles, packPresent);
        if (s.handles == imgCutin) spreadCutinFrames();
    }
    for (const HandleSlot& p : kPictureSlots) {
        *p.handle = loadPicture(imagePath(p.file), packPresent);
        if (p.handle == &imgStetus) cutStetusPieces();
    }
    imgBlank = keep(gfxMakeImage(1, 1));
    for (int r = 0; r < assets::kEndingRows; ++r)
        for (int c = 0; c < assets::kEndingColumns; ++c)
            // 21 MB of pixels that only a road's last stage shows: decoded
            // when its ending prepares them.
            imgEnding[r][c] = loadPicture(imagePath(assets::endingFile(r, c).c_str()), packPresent, true);
}

void createFonts() {
    for (int* font : {&fontHandle29, &fontHandle20, &fontHandle13, &fontHandle10}) deleteFont(*font);
    fntSetDefaultSize(16);
    fontHandle29 = fntCreate(nullptr, 29);
    fontHandle20 = fntCreate(nullptr, 20);
    fontHandle13 = fntCreate(nullptr, 13);
    fontHandle10 = fntCreate(nullptr, 10);
}

void loadSounds() {
    const bool packPresent = platform::assetFolderPresent(assets::kSoundFolder);
    for (const HandleSlot& s : kSoundSlots) {
        if (*s.handle != -1) sndDelete(*s.handle);
        const std::string path = soundPath(s.file);
        *s.handle = sndLoad(path.c_str(), 3, -1);
        if (*s.handle == -1) reportUnloaded(path, packPresent);
    }
}

void setSoundVolume(int volume) {
    for (const HandleSlot& s : kSoundSlots) {
        const bool withMusic =
            s.handle == &sndFanfa || s.handle == &sndDeath || s.handle == &sndDeath2 || s.handle == &sndDeath3;
        sndSetVolume(withMusic ? settings.bgmVol : volume, *s.handle);
    }
}

void playBgm(int number) {
    // Only a running platform can tell a missing file from a platform that
    // plays nothing at all.
    const bool live = sndStopMusic() == 0;
    if (assets::isMusicNumber(number)) {
        const std::string path = soundPath(assets::musicFile(number).c_str());
        if (sndPlayMusic(path.c_str(), 3) != 0 && live)
            reportUnloaded(path, platform::assetFolderPresent(assets::kSoundFolder));
    }
    sndSetMusicVolume(settings.bgmVol);
}
