// Reading assets from data archives: once archive lookup is switched on (the
// game's start-up sets the extension and the key string), an image, sound or
// music path whose folder has an archive beside it ("Image.hal" for the folder
// Image) is read from that archive, and from the plain file otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace archive {

// Installs the archive-aware reader under platform::readAssetFile and starts
// the archive layer; the working folder at this call bounds where archives are
// looked for. Call once before the game's entry runs.
void install();
// Restores the plain reader and ends the layer.
void uninstall();

// The installed reader: the plain file while lookup is off, else through the
// archive layer with the platform's current extension and key string.
bool readAsset(const std::string& normalizedPath, std::vector<uint8_t>& out);

}  // namespace archive
