/*
 * Converts the player record to and from the fixed save image laid out in savefile.h, and reads
 * and writes that image on save and at start-up. forEachField is the one table of every saved
 * number with its offset and accepted range. Encoding, raw decoding and the range check all walk
 * that table, so the layout's offsets live in one place. saveFileFrom and applySaveFile copy
 * between the record and SaveFile, and two weighted sums, stored complemented, cover the fields.
 * checkSaveFile tests size, signature, check words and ranges in that order, and loadSaveFile
 * builds on it, keeping an unloadable file aside before starting a new game.
 */
#include "player/savefile.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/report.h"
#include "player/deer.h"
#include "stage/stage.h"

// Compared byte for byte, the terminating NUL included, with the image's first SIGNATURE_SIZE
// bytes; any difference fails with SaveProblem::Signature.
const char SAVE_SIGNATURE[SaveFile::SIGNATURE_SIZE] = {'m', 'o', 'r', 'v', 'e', 'l', 'a', 'n', 't', '2', '\0'};

namespace {

// Both deer::save and loadSaveFile use this path, so a save is read back from where it was
// written, and keepAside gets the same path.
constexpr const char* SAVE_PATH = "save.dat";

// The first progress flags enter the first check word as well.
constexpr int CHECK1_PROGRESS_FLAGS = 5;

// Element count of a built-in array as an int, for loop bounds and SaveNumber::count; only real
// arrays bind here, not pointers.
template <class T, size_t N>
constexpr int count(const T (&)[N]) {
    return static_cast<int>(N);
}

// Calls f(number, value) for every number of the file, in the order of the
// file, with where it lies and the values the loader takes. File and value
// are const or not together.
template <class File, class F>
void forEachField(File& file, F&& f) {
    // For an array field, element i lies 4 * i bytes after the field's offset; for example
    // skills[2] is at 91 + 8 = 99.
    auto run = [&](const char* name, int offset, auto& array, int32_t low, int32_t high) {
        const int n = count(array);
        for (int i = 0; i < n; ++i) f(SaveNumber{name, i, n, offset + 4 * i, low, high}, array[i]);
    };
    // A single value gets index 0 and count 1, so SaveCheck::text prints it without a subscript.
    auto one = [&](const char* name, int offset, auto& value, int32_t low, int32_t high) {
        f(SaveNumber{name, 0, 1, offset, low, high}, value);
    };
    // The call order is the file order, and firstOutOfRange reports the first failing number in
    // exactly this order.
    run("progressFlags", SaveFile::OFFSET_PROGRESS, file.progressFlags, 0, 1);
    run("skills", SaveFile::OFFSET_SKILLS, file.skills, 0, 2);
    run("deerWeaponsOwned", SaveFile::OFFSET_DEER_OWNED, file.deerWeaponsOwned, 0, 1);
    run("mariWeaponsOwned", SaveFile::OFFSET_MARI_OWNED, file.mariWeaponsOwned, 0, 1);
    run("senseiWeaponsOwned", SaveFile::OFFSET_SENSEI_OWNED, file.senseiWeaponsOwned, 0, 1);
    // Column c: its ten cell states, then the ten clear and ten great times.
    for (int c = 0; c < 10; ++c) {
        // Each column starts 120 bytes after the previous one. Column 3 starts at 411 + 360 = 771,
        // its clear times at 811 and its great times at 851.
        const int block = SaveFile::OFFSET_COLUMNS + SaveFile::COLUMN_BLOCK * c;
        // Row r of column c is record index 10 * c + r, so index 37 is column 3, row 7. count is
        // the whole array's length (100), so text always prints the index.
        auto cells = [&](const char* name, int offset, auto& array, int32_t low, int32_t high) {
            for (int r = 0; r < 10; ++r)
                f(SaveNumber{name, 10 * c + r, count(array), offset + 4 * r, low, high}, array[10 * c + r]);
        };
        cells("cellState", block, file.cellState, CELL_HIDDEN, CELL_GREAT);
        cells("clearTime", block + 40, file.clearTime, 0, TIME_LIMIT_FRAMES);
        cells("greatTime", block + 80, file.greatTime, 0, TIME_LIMIT_FRAMES);
    }
    // The set ranges take -1 as well as every index below the character's weapon count.
    run("deerSet", SaveFile::OFFSET_DEER_SET, file.deerSet, -1, deer::DEER_WEAPONS - 1);
    run("mariSet", SaveFile::OFFSET_MARI_SET, file.mariSet, -1, deer::MARI_WEAPONS - 1);
    run("senseiSet", SaveFile::OFFSET_SENSEI_SET, file.senseiSet, -1, deer::SENSEI_WEAPONS - 1);
    one("stars", SaveFile::OFFSET_STARS, file.stars, 0, deer::STARS_MAX);
    one("mapColumn", SaveFile::OFFSET_MAP_COLUMN, file.mapColumn, 0, 8);
    one("mapRow", SaveFile::OFFSET_MAP_ROW, file.mapRow, 0, 8);
}

// Writes the low byte first. Going through uint32_t keeps the shifts defined for negative values:
// -1 becomes FF FF FF FF.
void putInt(uint8_t* at, int32_t value) {
    uint32_t u = static_cast<uint32_t>(value);
    for (int b = 0; b < 4; ++b) at[b] = static_cast<uint8_t>(u >> (8 * b));
}

// Inverse of putInt: the four bytes are assembled low byte first and give back the value putInt
// wrote.
int32_t getInt(const uint8_t* at) {
    uint32_t u = 0;
    for (int b = 0; b < 4; ++b) u |= static_cast<uint32_t>(at[b]) << (8 * b);
    return static_cast<int32_t>(u);
}

// A sum of products with odd weights 2k + 1 over the values in turn: any
// change of a single byte of one value changes the sum (mod 2^32), since the
// change is an odd number times d * 256^b with 0 < |d| < 256, b < 4.
class WeightedSum {
public:
    // The sum starts from the seed, so the two check words differ even over equal values.
    explicit WeightedSum(uint32_t seed) : sum_(seed) {}
    void add(int32_t value) {
        // The k-th value added, counted from 0, has weight 2k + 1: the weights run 1, 3, 5 and so
        // on. uint32_t arithmetic wraps mod 2^32.
        sum_ += (2u * index_ + 1u) * static_cast<uint32_t>(value);
        index_ += 1;
    }
    template <class T, size_t N>
    void addAll(const T (&values)[N], int limit = static_cast<int>(N)) {
        for (int i = 0; i < limit; ++i) add(values[i]);
    }
    uint32_t value() const { return sum_; }

private:
    uint32_t sum_;
    uint32_t index_ = 0;
};

// Both arrays must have the same length N, so a length mismatch between the player record and
// SaveFile fails to compile rather than truncating.
template <class T, size_t N, class U>
void copyArray(T (&to)[N], const U (&from)[N]) {
    for (size_t i = 0; i < N; ++i) to[i] = static_cast<T>(from[i]);
}

}  // namespace

SaveFile saveFileFrom(const deer& player) {
    SaveFile file;
    copyArray(file.progressFlags, player.progressFlags);
    copyArray(file.skills, player.skills);
    copyArray(file.deerWeaponsOwned, player.deerWeaponsOwned);
    copyArray(file.mariWeaponsOwned, player.mariWeaponsOwned);
    copyArray(file.senseiWeaponsOwned, player.senseiWeaponsOwned);
    copyArray(file.cellState, player.cellState);
    // The reveal animation does not survive a restart; the cell is open.
    for (int32_t& state : file.cellState) {
        if (state == CELL_REVEALING) state = CELL_OPEN;
    }
    copyArray(file.clearTime, player.clearTime);
    copyArray(file.greatTime, player.greatTime);
    copyArray(file.deerSet, player.deerSet);
    copyArray(file.mariSet, player.mariSet);
    copyArray(file.senseiSet, player.senseiSet);
    file.stars = player.stars;
    file.mapColumn = player.mapColumn;
    file.mapRow = player.mapRow;
    return file;
}

// No range check happens here; in this file it is only called with a file that passed
// checkSaveFile.
void applySaveFile(const SaveFile& file, deer& player) {
    copyArray(player.progressFlags, file.progressFlags);
    copyArray(player.skills, file.skills);
    copyArray(player.deerWeaponsOwned, file.deerWeaponsOwned);
    copyArray(player.mariWeaponsOwned, file.mariWeaponsOwned);
    copyArray(player.senseiWeaponsOwned, file.senseiWeaponsOwned);
    copyArray(player.cellState, file.cellState);
    copyArray(player.clearTime, file.clearTime);
    copyArray(player.greatTime, file.greatTime);
    copyArray(player.deerSet, file.deerSet);
    copyArray(player.mariSet, file.mariSet);
    copyArray(player.senseiSet, file.senseiSet);
    player.stars = file.stars;
    player.mapColumn = file.mapColumn;
    player.mapRow = file.mapRow;
}

// The weight index runs on across fields. The 35 skills take weights 1 to 69, and deerWeaponsOwned
// starts at weight 71.
uint32_t saveCheckValue1(const SaveFile& file) {
    WeightedSum sum(0x2F6D1A35u);
    sum.addAll(file.skills);
    sum.addAll(file.deerWeaponsOwned);
    sum.addAll(file.mariWeaponsOwned);
    sum.addAll(file.senseiWeaponsOwned);
    sum.addAll(file.deerSet);
    sum.addAll(file.mariSet);
    sum.addAll(file.senseiSet);
    sum.add(file.stars);
    sum.add(file.mapColumn);
    sum.add(file.mapRow);
    // Only progressFlags[0..4] go into this word, at the end; all twenty go into the second word.
    sum.addAll(file.progressFlags, CHECK1_PROGRESS_FLAGS);
    return sum.value();
}

// cellState takes weights 1 to 199, and clearTime starts at weight 201.
uint32_t saveCheckValue2(const SaveFile& file) {
    WeightedSum sum(0x5A17C3E9u);
    sum.addAll(file.cellState);
    sum.addAll(file.clearTime);
    sum.addAll(file.greatTime);
    sum.addAll(file.progressFlags);
    return sum.value();
}

namespace {

// The first number outside the loader's range, if any.
bool firstOutOfRange(const SaveFile& file, SaveNumber& number, int32_t& value) {
    // Once found is set, later numbers are skipped, so number and value hold the first failure in
    // file order. Both are left untouched when every number is in range.
    bool found = false;
    forEachField(file, [&](const SaveNumber& n, int32_t v) {
        if (found || (v >= n.low && v <= n.high)) return;
        found = true;
        number = n;
        value = v;
    });
    return found;
}

}  // namespace

bool saveFileInRange(const SaveFile& file) {
    SaveNumber number;
    int32_t value = 0;
    return !firstOutOfRange(file, number, value);
}

// Passes the std::function to the template. With a non-const file each value arrives by reference,
// so f can change the record in place.
void forEachSaveNumber(SaveFile& file, const std::function<void(const SaveNumber&, int32_t&)>& f) {
    forEachField(file, f);
}

SaveBytes encodeSaveFile(const SaveFile& file) {
    SaveBytes bytes{};
    // SaveBytes{} zeroes the whole image first. Then come the signature, every field at its
    // offset, and last the two check words.
    std::memcpy(bytes.data(), SAVE_SIGNATURE, SaveFile::SIGNATURE_SIZE);
    forEachField(file, [&](const SaveNumber& n, int32_t value) { putInt(bytes.data() + n.offset, value); });
    // The check words are computed from the SaveFile, not from the bytes, and stored complemented;
    // checkSaveFile complements them again to compare.
    putInt(bytes.data() + SaveFile::OFFSET_CHECK1, static_cast<int32_t>(~saveCheckValue1(file)));
    putInt(bytes.data() + SaveFile::OFFSET_CHECK2, static_cast<int32_t>(~saveCheckValue2(file)));
    return bytes;
}

// Reads up to offset 1659 with no bounds check, so the caller must already know the image is long
// enough, as checkSaveFile does before it calls this.
SaveFile saveFileFields(const uint8_t* bytes) {
    SaveFile file;
    forEachField(file, [&](const SaveNumber& n, int32_t& value) { value = getInt(bytes + n.offset); });
    return file;
}

std::string SaveCheck::text() const {
    switch (problem) {
    case SaveProblem::None:
        return "loads";
    case SaveProblem::Size:
        return "size: " + std::to_string(size) + " bytes of " + std::to_string(SaveFile::SIZE);
    case SaveProblem::Signature:
        return "signature";
    case SaveProblem::CheckWord:
        return "check word";
    // An out-of-range skills[3] of 5 gives "a value out of range: skills[3] is 5, not 0 to 2";
    // stars, with count 1, gets no subscript.
    case SaveProblem::OutOfRange: {
        std::string text = "a value out of range: ";
        text += number.field;
        if (number.count > 1) {
            text += '[';
            text += std::to_string(number.index);
            text += ']';
        }
        text += " is ";
        text += std::to_string(value);
        text += ", not ";
        text += std::to_string(number.low);
        text += " to ";
        text += std::to_string(number.high);
        return text;
    }
    }
    // Reached only for a problem value outside the enumerators.
    return "";
}

SaveCheck checkSaveFile(const uint8_t* bytes, size_t size, SaveFile& out) {
    SaveCheck check;
    // A null pointer counts as size 0, so it fails the size check before any byte is read.
    check.size = bytes == nullptr ? 0 : size;
    // Only images shorter than SIZE fail here; bytes past SIZE are ignored.
    if (check.size < static_cast<size_t>(SaveFile::SIZE)) {
        check.problem = SaveProblem::Size;
    } else if (std::memcmp(bytes, SAVE_SIGNATURE, SaveFile::SIGNATURE_SIZE) != 0) {
        check.problem = SaveProblem::Signature;
    } else {
        const SaveFile file = saveFileFields(bytes);
        const uint32_t check1 = static_cast<uint32_t>(getInt(bytes + SaveFile::OFFSET_CHECK1));
        const uint32_t check2 = static_cast<uint32_t>(getInt(bytes + SaveFile::OFFSET_CHECK2));
        // The check words are tested before the ranges, so an image with both faults reports
        // CheckWord.
        if (check1 != ~saveCheckValue1(file) || check2 != ~saveCheckValue2(file))
            check.problem = SaveProblem::CheckWord;
        else if (firstOutOfRange(file, check.number, check.value))
            check.problem = SaveProblem::OutOfRange;
        else
            out = file;
    }
    return check;
}

bool decodeSaveFile(const uint8_t* bytes, size_t size, SaveFile& out) {
    return checkSaveFile(bytes, size, out).problem == SaveProblem::None;
}

bool writeSaveBytes(const char* path, const SaveBytes& bytes) {
    return platform::writeFileReplacing(path, bytes.data(), bytes.size());
}

// Returns 0 when the image was written, 1 when writing failed.
int deer::save() const { return writeSaveBytes(SAVE_PATH, encodeSaveFile(saveFileFrom(*this))) ? 0 : 1; }

SaveLoad loadSaveFile(deer& player) {
    // Read into a buffer first: nothing of a damaged file reaches the record.
    std::vector<uint8_t> bytes;
    std::string reason;
    // reason carries the platform's text for a failed read; in the Read case it is replaced by the
    // check's text when the check fails.
    const platform::PlainRead read = platform::readPlainFile(SAVE_PATH, bytes, reason);
    SaveFile saved;
    SaveLoad result = SaveLoad::Loaded;
    if (read == platform::PlainRead::Read) {
        const SaveCheck check = checkSaveFile(bytes.data(), bytes.size(), saved);
        if (check.problem != SaveProblem::None) {
            reason = check.text();
            result = SaveLoad::Damaged;
        }
    } else {
        // Any read result other than Read and Missing counts as a damaged file.
        result = read == platform::PlainRead::Missing ? SaveLoad::NewGame : SaveLoad::Damaged;
        if (result == SaveLoad::Damaged) reason = "read error: " + reason;
    }
    if (result == SaveLoad::Loaded) {
        applySaveFile(saved, player);
    } else {
        // The game goes on with a new game, but the next save would replace
        // the player's file: its bytes are kept beside it first.
        if (result == SaveLoad::Damaged)
            platform::reportProblem(std::string(SAVE_PATH) + " could not be loaded (" + reason + "): " +
                                    platform::keepAside(SAVE_PATH, read == platform::PlainRead::Read ? &bytes : nullptr) +
                                    "; starting a new game");
        // Both NewGame and Damaged end here, so neither outcome keeps the record's earlier
        // contents.
        player.reset();
    }
    // The great goal of stage 57 pays skill 23; saves made before it did get it.
    if (player.cellState[57] == CELL_GREAT && player.skills[23] == 0) player.skills[23] = 1;
    return result;
}

// Returns 0 only when the file loaded; a first start and a damaged file both give 1.
int deer::load() { return loadSaveFile(*this) == SaveLoad::Loaded ? 0 : 1; }
