// "save.dat": the player's progress between runs, 1667 bytes, every number a
// 32-bit little-endian signed int.
//
//   offset  size  content
//      0     11   "morvelant2" and a NUL
//     11     80   progressFlags[20]
//     91    140   skills[35]
//    231    120   deerWeaponsOwned[30]
//    351     40   mariWeaponsOwned[10]
//    391     20   senseiWeaponsOwned[5]
//    411   1200   per map column c = 0..9, 120 bytes: cellState[10c..10c+9],
//                 clearTime[10c..10c+9], greatTime[10c..10c+9]
//   1611     12   deerSet[3]
//   1623     12   mariSet[3]
//   1635     12   senseiSet[3]
//   1647      4   stars
//   1651      4   mapColumn
//   1655      4   mapRow
//   1659      4   first check word
//   1663      4   second check word
//
// Both check words are stored complemented. Everything else of the player
// record is not saved and keeps its new-game value at start-up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class deer;

struct SaveFile {
    static constexpr int SIZE = 1667;
    static constexpr int SIGNATURE_SIZE = 11;
    static constexpr int OFFSET_PROGRESS = 11;
    static constexpr int OFFSET_SKILLS = 91;
    static constexpr int OFFSET_DEER_OWNED = 231;
    static constexpr int OFFSET_MARI_OWNED = 351;
    static constexpr int OFFSET_SENSEI_OWNED = 391;
    static constexpr int OFFSET_COLUMNS = 411;
    static constexpr int COLUMN_BLOCK = 120;
    static constexpr int OFFSET_DEER_SET = 1611;
    static constexpr int OFFSET_MARI_SET = 1623;
    static constexpr int OFFSET_SENSEI_SET = 1635;
    static constexpr int OFFSET_STARS = 1647;
    static constexpr int OFFSET_MAP_COLUMN = 1651;
    static constexpr int OFFSET_MAP_ROW = 1655;
    static constexpr int OFFSET_CHECK1 = 1659;
    static constexpr int OFFSET_CHECK2 = 1663;

    int32_t progressFlags[20] = {};
    int32_t skills[35] = {};
    int32_t deerWeaponsOwned[30] = {};
    int32_t mariWeaponsOwned[10] = {};
    int32_t senseiWeaponsOwned[5] = {};
    int32_t cellState[100] = {};
    int32_t clearTime[100] = {};
    int32_t greatTime[100] = {};
    int32_t deerSet[3] = {};
    int32_t mariSet[3] = {};
    int32_t senseiSet[3] = {};
    int32_t stars = 0;
    int32_t mapColumn = 0;
    int32_t mapRow = 0;
};

using SaveBytes = std::array<uint8_t, SaveFile::SIZE>;

extern const char SAVE_SIGNATURE[SaveFile::SIGNATURE_SIZE];  // "morvelant2" and its NUL

// What the player is shown when the progress could not be written.
inline constexpr const char* SAVE_FAILED_TEXT = "セーブできませんでした";
// What the title tells the player when save.dat is there but does not load.
inline constexpr const char* SAVE_NOT_LOADED_TEXT = "セーブデータが読めなかったため、新しく始めます";

// The saved fields of the player; a cell still revealing is saved as open.
SaveFile saveFileFrom(const deer& player);
// Copies the saved fields into the player; the rest stays as it is.
void applySaveFile(const SaveFile& file, deer& player);

// The check values (before complementing) over the fields as they are
// written. The first covers the skills, weapons, sets, stars, cursor and the
// first progress flags; the second the cells, times and all progress flags.
uint32_t saveCheckValue1(const SaveFile& file);
uint32_t saveCheckValue2(const SaveFile& file);

// One number of the file: the field of the record it belongs to, its index
// there (a stage id for the per-cell fields), the field's length, its offset
// and the values the loader takes.
struct SaveNumber {
    const char* field;  // "skills", "cellState", "stars" ...
    int index;
    int count;  // 1 for a single number
    int offset;
    int32_t low, high;
};

// Calls f for every number of the file, in the order of the file.
void forEachSaveNumber(SaveFile& file, const std::function<void(const SaveNumber&, int32_t&)>& f);

// Whether every field lies in the range the game can produce, so no value of
// a crafted file reaches an array index.
bool saveFileInRange(const SaveFile& file);

// The file image, check words included.
SaveBytes encodeSaveFile(const SaveFile& file);
// The fields of an image of at least SIZE bytes as they stand, nothing checked.
SaveFile saveFileFields(const uint8_t* bytes);
// Why an image does not load, by the first check it fails.
enum class SaveProblem { None, Size, Signature, CheckWord, OutOfRange };
struct SaveCheck {
    SaveProblem problem = SaveProblem::None;
    size_t size = 0;             // the image's size
    SaveNumber number{};         // OutOfRange: the first number outside the loader's range
    int32_t value = 0;           // and its value
    // What failed, in a few words: "check word", "size: 1000 bytes of 1667" ...
    std::string text() const;
};
// Checks an image (at least SIZE bytes, the signature, both check words, every
// field in range, in this order); `file` is written only when it loads.
SaveCheck checkSaveFile(const uint8_t* bytes, size_t size, SaveFile& file);
// False for a short image, a wrong signature, a wrong check word or a field
// out of range; `file` is written only on success.
bool decodeSaveFile(const uint8_t* bytes, size_t size, SaveFile& file);

// How the start-up load of "save.dat" went.
enum class SaveLoad {
    Loaded,
    NewGame,  // no save.dat: a first start
    Damaged,  // save.dat is there but does not load: kept aside, named on standard error, a new game
};
// deer::load, telling a first start from a save that does not load. That one
// is kept beside it (save.dat.bad, or .bad.1, .bad.2 ... when taken) before
// anything can replace it, and one line on standard error says why and where.
SaveLoad loadSaveFile(deer& player);

// Writes the image to `path` through a temporary file beside it that is
// renamed over it once fully written; false (the old file untouched, one
// line on standard error) on any failure.
bool writeSaveBytes(const char* path, const SaveBytes& bytes);
