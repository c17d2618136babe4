#include "player/savefile.h"

#include <cstdio>
#include <cstring>

#include "platform/files.h"
#include "player/deer.h"
#include "stage/stage.h"

const char SAVE_SIGNATURE[SaveFile::SIGNATURE_SIZE] = {'m', 'o', 'r', 'v', 'e', 'l', 'a', 'n', 't', '2', '\0'};

namespace {

constexpr const char* SAVE_PATH = "save.dat";

// The first progress flags enter the first check word as well.
constexpr int CHECK1_PROGRESS_FLAGS = 5;

template <class T, size_t N>
constexpr int count(const T (&)[N]) {
    return static_cast<int>(N);
}

// Calls f(number, value) for every number of the file, in the order of the
// file, with where it lies and the values the loader takes. File and value
// are const or not together.
template <class File, class F>
void forEachField(File& file, F&& f) {
    auto run = [&](const char* name, int offset, auto& array, int32_t low, int32_t high) {
        const int n = count(array);
        for (int i = 0; i < n; ++i) f(SaveNumber{name, i, n, offset + 4 * i, low, high}, array[i]);
    };
    auto one = [&](const char* name, int offset, auto& value, int32_t low, int32_t high) {
        f(SaveNumber{name, 0, 1, offset, low, high}, value);
    };
    run("progressFlags", SaveFile::OFFSET_PROGRESS, file.progressFlags, 0, 1);
    run("skills", SaveFile::OFFSET_SKILLS, file.skills, 0, 2);
    run("deerWeaponsOwned", SaveFile::OFFSET_DEER_OWNED, file.deerWeaponsOwned, 0, 1);
    run("mariWeaponsOwned", SaveFile::OFFSET_MARI_OWNED, file.mariWeaponsOwned, 0, 1);
    run("senseiWeaponsOwned", SaveFile::OFFSET_SENSEI_OWNED, file.senseiWeaponsOwned, 0, 1);
    // Column c: its ten cell states, then the ten clear and ten great times.
    for (int c = 0; c < 10; ++c) {
        const int block = SaveFile::OFFSET_COLUMNS + SaveFile::COLUMN_BLOCK * c;
        auto cells = [&](const char* name, int offset, auto& array, int32_t low, int32_t high) {
            for (int r = 0; r < 10; ++r)
                f(SaveNumber{name, 10 * c + r, count(array), offset + 4 * r, low, high}, array[10 * c + r]);
        };
        cells("cellState", block, file.cellState, CELL_HIDDEN, CELL_GREAT);
        cells("clearTime", block + 40, file.clearTime, 0, TIME_LIMIT_FRAMES);
        cells("greatTime", block + 80, file.greatTime, 0, TIME_LIMIT_FRAMES);
    }
    run("deerSet", SaveFile::OFFSET_DEER_SET, file.deerSet, -1, deer::DEER_WEAPONS - 1);
    run("mariSet", SaveFile::OFFSET_MARI_SET, file.mariSet, -1, deer::MARI_WEAPONS - 1);
    run("senseiSet", SaveFile::OFFSET_SENSEI_SET, file.senseiSet, -1, deer::SENSEI_WEAPONS - 1);
    one("stars", SaveFile::OFFSET_STARS, file.stars, 0, deer::STARS_MAX);
    one("mapColumn", SaveFile::OFFSET_MAP_COLUMN, file.mapColumn, 0, 8);
    one("mapRow", SaveFile::OFFSET_MAP_ROW, file.mapRow, 0, 8);
}

void putInt(uint8_t* at, int32_t value) {
    uint32_t u = static_cast<uint32_t>(value);
    for (int b = 0; b < 4; ++b) at[b] = static_cast<uint8_t>(u >> (8 * b));
}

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
    explicit WeightedSum(uint32_t seed) : sum_(seed) {}
    void add(int32_t value) {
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
    sum.addAll(file.progressFlags, CHECK1_PROGRESS_FLAGS);
    return sum.value();
}

uint32_t saveCheckValue2(const SaveFile& file) {
    WeightedSum sum(0x5A17C3E9u);
    sum.addAll(file.cellState);
    sum.addAll(file.clearTime);
    sum.addAll(file.greatTime);
    sum.addAll(file.progressFlags);
    return sum.value();
}

bool saveFileInRange(const SaveFile& file) {
    bool within = true;
    forEachField(file, [&](const SaveNumber& n, int32_t value) { within = within && value >= n.low && value <= n.high; });
    return within;
}

void forEachSaveNumber(SaveFile& file, const std::function<void(const SaveNumber&, int32_t&)>& f) {
    forEachField(file, f);
}

SaveBytes encodeSaveFile(const SaveFile& file) {
    SaveBytes bytes{};
    std::memcpy(bytes.data(), SAVE_SIGNATURE, SaveFile::SIGNATURE_SIZE);
    forEachField(file, [&](const SaveNumber& n, int32_t value) { putInt(bytes.data() + n.offset, value); });
    putInt(bytes.data() + SaveFile::OFFSET_CHECK1, static_cast<int32_t>(~saveCheckValue1(file)));
    putInt(bytes.data() + SaveFile::OFFSET_CHECK2, static_cast<int32_t>(~saveCheckValue2(file)));
    return bytes;
}

SaveFile saveFileFields(const uint8_t* bytes) {
    SaveFile file;
    forEachField(file, [&](const SaveNumber& n, int32_t& value) { value = getInt(bytes + n.offset); });
    return file;
}

bool decodeSaveFile(const uint8_t* bytes, size_t size, SaveFile& out) {
    if (bytes == nullptr || size < static_cast<size_t>(SaveFile::SIZE)) return false;
    if (std::memcmp(bytes, SAVE_SIGNATURE, SaveFile::SIGNATURE_SIZE) != 0) return false;
    const SaveFile file = saveFileFields(bytes);
    uint32_t check1 = static_cast<uint32_t>(getInt(bytes + SaveFile::OFFSET_CHECK1));
    uint32_t check2 = static_cast<uint32_t>(getInt(bytes + SaveFile::OFFSET_CHECK2));
    if (check1 != ~saveCheckValue1(file) || check2 != ~saveCheckValue2(file)) return false;
    if (!saveFileInRange(file)) return false;
    out = file;
    return true;
}

bool writeSaveBytes(const char* path, const SaveBytes& bytes) {
    return platform::writeFileReplacing(path, bytes.data(), bytes.size());
}

int deer::save() const { return writeSaveBytes(SAVE_PATH, encodeSaveFile(saveFileFrom(*this))) ? 0 : 1; }

int deer::load() {
    // Read into a buffer first: nothing of a damaged file reaches the record.
    uint8_t bytes[SaveFile::SIZE];
    size_t size = 0;
    if (std::FILE* file = std::fopen(SAVE_PATH, "rb")) {
        size = std::fread(bytes, 1, sizeof bytes, file);
        std::fclose(file);
    }
    SaveFile saved;
    int result = 0;
    if (decodeSaveFile(bytes, size, saved)) {
        applySaveFile(saved, *this);
    } else {
        reset();
        result = 1;
    }
    // The great goal of stage 57 pays skill 23; saves made before it did get it.
    if (cellState[57] == CELL_GREAT && skills[23] == 0) skills[23] = 1;
    return result;
}
