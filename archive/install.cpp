/*
 * Connects the archive layer to the platform's file hooks. install starts the layer before it
 * registers the asset reader and the archive check, and uninstall takes both hooks away before it
 * ends the layer. Each hook first copies the platform's extension and key string into the lookup,
 * so that any change to the settings between calls takes effect.
 */
#include "archive/archive.h"

#include "archive/streams.h"
#include "platform/files.h"

namespace archive {

namespace {

void configureFromPlatform() {
    const platform::ArchiveSettings& settings = platform::archiveSettings();
    configureArchiveLookup(settings.extension.c_str(), settings.keyString.c_str());
}

bool archiveUsable(const std::string& archivePath) {
    configureFromPlatform();
    return checkArchiveFile(archivePath);
}

}  // namespace

bool readAsset(const std::string& normalizedPath, std::vector<uint8_t>& out) {
    // With archives turned off in the settings, the lookup is neither configured nor consulted.
    if (!platform::archiveSettings().enabled) return platform::readPlainFile(normalizedPath, out);
    configureFromPlatform();
    return readWholeFile(normalizedPath.c_str(), out);
}

void install() {
    initArchiveLayer();
    platform::setAssetReader(readAsset);
    platform::setArchiveCheck(archiveUsable);
}

void uninstall() {
    platform::setArchiveCheck(nullptr);
    platform::setAssetReader(nullptr);
    endArchiveLayer();
}

}  // namespace archive
