#pragma once

#include <functional>
#include <string>

namespace assetgen {

// Writes every sound effect, the fanfare and the music into folder; returns
// how many files were written and reports each file that could not be.
int writeSounds(const std::string& folder, const std::function<void(const std::string&)>& onError);

}  // namespace assetgen
