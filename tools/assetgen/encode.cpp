/*
 * Turns a Canvas into PNG bytes and a float sample vector into mono 16-bit WAV bytes, and writes
 * either kind of byte vector to a file. The PNG path subtracts from each row the row above,
 * deflates the whole stream with zlib, and wraps it in the signature and three chunks. The WAV
 * path builds its header with the little-endian helpers and then appends the samples.
 */
#include "tools/assetgen/encode.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

namespace {

void put32be(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

void put16le(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void put32le(std::vector<uint8_t>& out, uint32_t v) {
    put16le(out, v & 0xFFFF);
    put16le(out, v >> 16);
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    put32be(out, uint32_t(data.size()));
    // The start is recorded after the length field, because the CRC covers only the type and the
    // data.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32be(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

}  // namespace

std::vector<uint8_t> encodePng(const Canvas& canvas) {
    const int w = canvas.width(), h = canvas.height();
    // Filter "up" on every row: flat pictures compress to almost nothing.
    std::vector<uint8_t> raw;
    raw.reserve(size_t(h) * (size_t(w) * 4 + 1));
    const auto& px = canvas.pixels();
    const size_t stride = size_t(w) * 4;
    for (int y = 0; y < h; ++y) {
        // Filter byte 2 opens each row; the first row is diffed against zeros.
        raw.push_back(2);
        const uint8_t* row = &px[y * stride];
        // Differences wrap modulo 256: a byte of 10 under one of 250 stores 16, which a decoder
        // adds back.
        for (size_t i = 0; i < stride; ++i) raw.push_back(uint8_t(row[i] - (y ? row[i - stride] : 0)));
    }
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(size);
    compress2(packed.data(), &size, raw.data(), uLong(raw.size()), 6);
    packed.resize(size);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32be(ihdr, uint32_t(w));
    put32be(ihdr, uint32_t(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
    chunk(out, "IHDR", ihdr);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", {});
    return out;
}

std::vector<uint8_t> encodeWav(const std::vector<float>& samples) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    // The 36 counts "WAVE", the 24-byte fmt chunk and the 8-byte data tag and size.
    put32le(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32le(out, 16);
    put16le(out, 1);  // PCM
    put16le(out, 1);  // mono
    put32le(out, kSampleRate);
    // This is the byte rate, and the block align follows it: two bytes per mono sample.
    put32le(out, kSampleRate * 2);
    put16le(out, 2);
    put16le(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32le(out, dataBytes);
    // Each sample is clamped and then scaled by 32000, so 0.5 becomes 16000 and the output stays
    // within -32000..32000.
    for (float s : samples) put16le(out, uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32000.0f))));
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, and the result is false if either step failed.
    return std::fclose(f) == 0 && ok;
}

}  // namespace assetgen
