#include "archive/archive.h"

#include "archive/streams.h"
#include "platform/files.h"

namespace archive {

bool readAsset(const std::string& normalizedPath, std::vector<uint8_t>& out) {
    const platform::ArchiveSettings& settings = platform::archiveSettings();
    if (!settings.enabled) return platform::readPlainFile(normalizedPath, out);
    configureArchiveLookup(settings.extension.c_str(), settings.keyString.c_str());
    return readWholeFile(normalizedPath.c_str(), out);
}

void install() {
    initArchiveLayer();
    platform::setAssetReader(readAsset);
}

void uninstall() {
    platform::setAssetReader(nullptr);
    endArchiveLayer();
}

}  // namespace archive
