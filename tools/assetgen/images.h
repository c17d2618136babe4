#pragma once

#include <functional>
#include <string>

namespace assetgen {

// Writes every picture the game loads into folder; returns how many were
// written and reports each file that could not be.
int writeImages(const std::string& folder, const std::function<void(const std::string&)>& onError);

}  // namespace assetgen
