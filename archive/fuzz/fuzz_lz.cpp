// libFuzzer target: the LZ decoder alone. The input is decoded as a stream
// (a damaged stream is refused, never read or written out of bounds, and a
// decoded one fills exactly the size its head gives), and it is encoded and
// decoded back, with the least frequent byte as escape and with its own first
// byte, which must give the input again.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "archive/lz.h"
#include "tools/pack/writer.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

void decodeAsStream(const uint8_t* data, size_t size) {
    if (size < archive::kLzHeadSize) {
        check(archive::decodeArchiveLz(data, size, nullptr, 0) == -1);
        return;
    }
    const archive::LzHead head = archive::readLzHead(data);
    check(archive::decodeArchiveLz(data, size, nullptr, 0) == int64_t(head.decodedSize));

    // A copy exactly the stream's length, so a read past it is caught.
    const std::vector<uint8_t> stream(data, data + size);
    std::vector<uint8_t> out(1 << 16);
    const int64_t n = archive::decodeArchiveLz(stream.data(), stream.size(), out.data(), out.size());
    if (n < 0) return;
    check(n == int64_t(head.decodedSize) && head.compressedSize <= size &&
          uint64_t(n) <= uint64_t(head.compressedSize) * archive::kLzMaxExpansion);

    // Into a destination of exactly the decoded size: the same bytes; one
    // byte less is refused.
    std::vector<uint8_t> exact(static_cast<size_t>(n));
    check(archive::decodeArchiveLz(stream.data(), stream.size(), exact.data(), exact.size()) == n);
    check(n == 0 || std::memcmp(exact.data(), out.data(), size_t(n)) == 0);
    if (n > 0) check(archive::decodeArchiveLz(stream.data(), stream.size(), exact.data(), exact.size() - 1) == -1);
}

void roundTrip(const uint8_t* data, size_t size, std::optional<uint8_t> escape) {
    const std::vector<uint8_t> encoded = pack::encodeLz(data, size, escape);
    check(encoded.size() >= archive::kLzHeadSize);
    const archive::LzHead head = archive::readLzHead(encoded.data());
    check(head.decodedSize == size && head.compressedSize == encoded.size());
    std::vector<uint8_t> decoded(size);
    check(archive::decodeArchiveLz(encoded.data(), encoded.size(), decoded.data(), decoded.size()) == int64_t(size));
    check(size == 0 || std::memcmp(decoded.data(), data, size) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    decodeAsStream(data, size);
    roundTrip(data, size, std::nullopt);
    if (size > 0) roundTrip(data, size, data[0]);
    return 0;
}
