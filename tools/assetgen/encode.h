// File encoders of the stand-in pack: PNG (RGBA, 8 bits) and WAV (16-bit mono PCM).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/canvas.h"

namespace assetgen {

inline constexpr int kSampleRate = 22050;

std::vector<uint8_t> encodePng(const Canvas& canvas);
std::vector<uint8_t> encodeWav(const std::vector<float>& samples);  // samples in -1..1

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace assetgen
