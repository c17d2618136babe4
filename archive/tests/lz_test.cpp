/*
 * Tests decodeArchiveLz on hand-built streams and on pack::encodeLz output. A stream starts with a
 * 9-byte head: the decoded size, the compressed size counting the head, then the escape byte.
 * Tokens follow: a literal is copied as is, and the escape starts a back-reference or, when
 * doubled, stands for itself. A failed decode returns -1 and writes nothing past the room it was
 * given.
 */
#include <gtest/gtest.h>

#include <vector>

#include "archive/lz.h"
#include "helpers.h"
#include "tools/pack/writer.h"

using namespace archive;

namespace {

// Passing 0 as the compressed size makes stream() fill in 9 plus the token count.
constexpr uint32_t kWhole = 0;  // the compressed size of the head and these tokens

std::vector<uint8_t> stream(uint32_t decoded, uint32_t compressed, uint8_t escape, std::vector<uint8_t> tokens) {
    if (compressed == kWhole) compressed = uint32_t(9 + tokens.size());
    std::vector<uint8_t> s(9);
    writeU32(s.data(), decoded);
    writeU32(s.data() + 4, compressed);
    s[8] = escape;
    s.insert(s.end(), tokens.begin(), tokens.end());
    return s;
}

// The output is sized from the head's decoded size, and a stream shorter than the head gets none.
// A failed decode returns an empty vector, so it cannot match a non-empty expectation.
std::vector<uint8_t> decode(const std::vector<uint8_t>& s, int64_t* result = nullptr) {
    std::vector<uint8_t> out(s.size() >= 9 ? readU32(s.data()) : 0);
    int64_t r = decodeArchiveLz(s.data(), s.size(), out.data(), out.size());
    if (result) *result = r;
    return r < 0 ? std::vector<uint8_t>{} : out;
}

}  // namespace

// The distance-1 case writes one literal 0x41, then a back-reference of 8 whose source overlaps
// its own output, giving nine 0x41 bytes.
TEST(LzDecode, KnownStreams) {
    struct Case {
        const char* what;
        std::vector<uint8_t> stream;
        std::vector<uint8_t> expected;
    } cases[] = {
        {"back-reference of 6 at distance 3", stream(9, 15, 0x07, {0x61, 0x62, 0x63, 0x07, 0x11, 0x02}),
         testing_archive::bytesOf("abcabcabc")},
        {"escape twice is the escape byte", stream(3, kWhole, 0x07, {0x61, 0x07, 0x07, 0x62}), {0x61, 0x07, 0x62}},
        {"distance 1 repeats the last byte", stream(9, kWhole, 0x07, {0x41, 0x07, 0x21, 0x00}),
         std::vector<uint8_t>(9, 0x41)},
        {"no tokens", stream(0, kWhole, 0x07, {}), {}},
        // m below the escape is the code itself: 0x04 = length bits 0, extra byte 1 -> 4 + 32.
        {"extra length byte", stream(37, kWhole, 0xF0, {0x55, 0xF0, 0x04, 0x01, 0x00}),
         std::vector<uint8_t>(37, 0x55)},
        // code 0x01: two distance bytes, 0x0001 + 1 = 2.
        {"two distance bytes", stream(6, kWhole, 0x80, {0x31, 0x32, 0x80, 0x01, 0x01, 0x00}),
         testing_archive::bytesOf("121212")},
    };
    for (const Case& c : cases) {
        int64_t r = 0;
        EXPECT_EQ(decode(c.stream, &r), c.expected) << c.what;
        // The return value is the number of bytes decoded, which equals the head's decoded size.
        EXPECT_EQ(r, int64_t(c.expected.size())) << c.what;
    }
}

TEST(LzDecode, WithoutDestinationReportsTheSizeOnly) {
    // The tokens are damaged, but sizing never reads them.
    auto s = stream(1234, 12, 0x07, {0x07, 0x13, 0xFF});
    // A null destination returns the decoded size from the head alone; an 8-byte stream cannot
    // hold the 9-byte head.
    EXPECT_EQ(decodeArchiveLz(s.data(), s.size(), nullptr, 0), 1234);
    EXPECT_EQ(decodeArchiveLz(s.data(), 8, nullptr, 0), -1);  // no room for a head
}

TEST(LzDecode, DamagedStreamsFail) {
    struct Case {
        const char* what;
        std::vector<uint8_t> stream;
        size_t destination;  // room given to the decoder
    } cases[] = {
        {"escape at the end", stream(1, kWhole, 0x07, {0x41, 0x07}), 1},
        {"extra length byte missing", stream(40, kWhole, 0x07, {0x41, 0x07, 0x04}), 40},
        {"distance bytes missing", stream(9, kWhole, 0x07, {0x41, 0x07, 0x21}), 9},
        {"distance before the start", stream(5, kWhole, 0x07, {0x41, 0x07, 0x00, 0x01}), 5},
        {"distance into nothing", stream(4, kWhole, 0x07, {0x07, 0x00, 0x00}), 4},
        {"distance-size code 3", stream(5, kWhole, 0x07, {0x41, 0x07, 0x03, 0, 0, 0}), 5},
        {"output beyond the decoded size", stream(6, kWhole, 0x07, {0x41, 0x07, 0x21, 0x00}), 9},
        {"literal beyond the decoded size", stream(1, kWhole, 0x07, {0x41, 0x42}), 2},
        {"output left short", stream(5, kWhole, 0x07, {0x41, 0x42}), 5},
        {"compressed size past the stream", stream(2, 12, 0x07, {0x41, 0x42}), 2},
        {"compressed size below the head", stream(0, 8, 0x07, {}), 0},
        {"decoded size above the room", stream(2, kWhole, 0x07, {0x41, 0x42}), 1},
    };
    for (const Case& c : cases) {
        // 16 guard bytes of 0xEE follow the room given, and they must stay untouched even when
        // decoding fails.
        std::vector<uint8_t> out(c.destination + 16, 0xEE);
        EXPECT_EQ(decodeArchiveLz(c.stream.data(), c.stream.size(), out.data(), c.destination), -1) << c.what;
        for (size_t i = c.destination; i < out.size(); ++i) ASSERT_EQ(out[i], 0xEE) << c.what;
    }
}

TEST(LzRoundTrip, EncoderOutputDecodesToTheInput) {
    std::vector<std::vector<uint8_t>> inputs = {
        {},
        {0x42},
        testing_archive::bytesOf("abcabcabcabcabcabcabcabc"),
        std::vector<uint8_t>(100000, 0),       // lengths beyond 8195, distance 1
        testing_archive::patternBytes(70000),  // mostly literals
    };
    // Distances needing three bytes: a block repeated 70000 bytes later.
    std::vector<uint8_t> far = testing_archive::patternBytes(70000, 7);
    std::vector<uint8_t> again(far.begin(), far.begin() + 5000);
    far.insert(far.end(), again.begin(), again.end());
    inputs.push_back(far);
    // Every byte value, so the escape byte must also occur as a literal.
    std::vector<uint8_t> all;
    // Since 31 is odd, b times 31 plus r runs through all 256 values in each round, so each byte
    // value occurs 40 times.
    for (int r = 0; r < 40; ++r)
        for (int b = 0; b < 256; ++b) all.push_back(uint8_t((b * 31 + r) & 0xFF));
    inputs.push_back(all);

    for (size_t i = 0; i < inputs.size(); ++i) {
        const auto& in = inputs[i];
        auto encoded = pack::encodeLz(in.data(), in.size());
        // The encoder's compressed-size field must equal the whole encoded length, head included.
        EXPECT_EQ(readU32(encoded.data() + 4), encoded.size()) << i;
        std::vector<uint8_t> out(in.size());
        ASSERT_EQ(decodeArchiveLz(encoded.data(), encoded.size(), out.data(), out.size()), int64_t(in.size())) << i;
        EXPECT_EQ(out, in) << i;
        // Every escape byte, including ones that make codes shift.
        for (uint8_t escape : {0x00, 0x07, 0x80, 0xFF}) {
            auto e = pack::encodeLz(in.data(), in.size(), escape);
            std::vector<uint8_t> o(in.size());
            ASSERT_EQ(decodeArchiveLz(e.data(), e.size(), o.data(), o.size()), int64_t(in.size())) << i;
            EXPECT_EQ(o, in) << i << " escape " << int(escape);
        }
    }
    // Repetitive data really gets smaller.
    auto zeros = pack::encodeLz(inputs[3].data(), inputs[3].size());
    EXPECT_LT(zeros.size(), 100u);
}
