// The game started from archives alone: the stand-in Image and Sound folders
// packed into Image.hal and Sound.hal load exactly as the folders do.
#include <gtest/gtest.h>

#include <filesystem>

#include "archive/archive.h"
#include "helpers.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "engine/asset_list.h"
#include "game/game.h"

using namespace testing_archive;

namespace {

const std::filesystem::path kGameDir = MORVELA_GAME_DIR;

// What one call of play() records; the test compares a run from the folders with a run from the
// archives field by field.
struct Outcome {
    std::vector<std::string> unreadable;   // listed files that did not load
    std::vector<uint64_t> frames;          // a hash of every shown frame
    std::vector<std::string> music;
    // Holds what gameEntry returned in the second pass of play().
    int result = -2;
};

// Turns archive lookup on for names ending in "hal", unscrambled with the configured key; each
// call here comes after sysInit.
void startWithArchives() {
    arcSetEnabled(1);
    arcSetExtension("hal");
    arcSetKeyString(arcConfiguredKeyString());
}

// Loads every listed file, then runs the game through the title and the iris
// onto the map and quits.
Outcome play() {
    Outcome out;
    headless::use();
    EXPECT_EQ(sysInit(), 0);
    // Every listed picture, sheet, ending tile, sound and music file is asked for by its backslash
    // path, and a -1 handle (or a nonzero music result) adds the file's name to unreadable.
    startWithArchives();
    auto image = [&](const std::string& file) {
        int h = gfxLoadImage(("Image\\" + file).c_str());
        if (h == -1) out.unreadable.push_back(file);
    };
    for (const auto& sheet : assets::kSheetFiles) image(sheet.file);
    for (const char* picture : assets::kPictureFiles) image(picture);
    for (int r = 0; r < assets::kEndingRows; ++r)
        for (int c = 0; c < assets::kEndingColumns; ++c) image(assets::endingFile(r, c));
    for (const char* sound : assets::kSoundFiles)
        if (sndLoad((std::string("Sound\\") + sound).c_str()) == -1) out.unreadable.push_back(sound);
    // Only the numbers that isMusicNumber accepts are tried.
    for (int n = 0; n < assets::kMusicCount; ++n)
        if (assets::isMusicNumber(n) && sndPlayMusic(("Sound\\" + assets::musicFile(n)).c_str()) != 0)
            out.unreadable.push_back(assets::musicFile(n));
    sysEnd();

    // The second pass plays the game itself under a config whose flipLimit of 400 bounds the run.
    headless::Config config;
    config.flipLimit = 400;
    headless::use(config);
    // Pad button 0 is pressed at step 10 and released at step 11.
    headless::setInputScript({{10, padButton(0)}, {11, 0}, {90, 0, true}});
    // The front buffer's hash is taken at every flip, so equal frame lists mean the two runs
    // showed the same pictures in the same order.
    headless::setFlipHook([&](int) { out.frames.push_back(headless::frontHash()); });
    out.result = gameEntry();
    // The hook captures out by reference, so it is cleared before out is returned.
    headless::setFlipHook(nullptr);
    out.music = headless::musicLog();
    return out;
}

void packInto(const std::string& folder, const std::string& archivePath) {
    pack::PackOptions options;
    options.keyString = arcConfiguredKeyString();
    std::string error;
    // An ASSERT in a helper returns only from the helper, so a failed pack still lets the test go
    // on, with the failure recorded.
    ASSERT_TRUE(pack::packFolder(folder, archivePath, options, true, error)) << error;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(kGameDir / "Image")) << "the stand-in pack is missing";
        // Uninstalling first means install starts from no layer, whatever an earlier test left
        // installed.
        archive::uninstall();
        archive::install();
    }
    void TearDown() override { archive::uninstall(); }
    ScratchFolder scratch;
};

}  // namespace

TEST_F(EndToEnd, TheGameRunsFromArchivesAloneAsFromTheFolders) {
    std::filesystem::create_directory_symlink(kGameDir / "Image", "Image");
    std::filesystem::create_directory_symlink(kGameDir / "Sound", "Sound");
    const Outcome fromFolders = play();
    EXPECT_TRUE(fromFolders.unreadable.empty());

    packInto((kGameDir / "Image").string(), "Image.hal");
    packInto((kGameDir / "Sound").string(), "Sound.hal");
    std::filesystem::remove("Image");
    std::filesystem::remove("Sound");
    const Outcome fromArchives = play();

    // gtest streams the message only when the check fails, so front() is reached only when the
    // list is not empty.
    EXPECT_TRUE(fromArchives.unreadable.empty()) << fromArchives.unreadable.size() << " files, the first "
                                                 << fromArchives.unreadable.front();
    EXPECT_EQ(fromArchives.result, 0);
    // Requiring more than 40 frames keeps two near-empty runs from passing the equality below.
    ASSERT_GT(fromArchives.frames.size(), 40u);
    EXPECT_EQ(fromArchives.frames, fromFolders.frames);
    EXPECT_EQ(fromArchives.music, fromFolders.music);
    EXPECT_NE(std::find(fromArchives.music.begin(), fromArchives.music.end(), "play Sound/bgm6.mp3"),
              fromArchives.music.end());

    // With lookup switched off, the folders are needed again.
    headless::use();
    // The Image link was removed above, so with lookup off door.png has nowhere to come from;
    // switched back on, Image.hal serves it.
    ASSERT_EQ(sysInit(), 0);
    arcSetEnabled(0);
    EXPECT_EQ(gfxLoadImage("Image\\door.png"), -1);
    startWithArchives();
    EXPECT_NE(gfxLoadImage("Image\\door.png"), -1);
    sysEnd();
}

TEST_F(EndToEnd, AMemberMissingFromTheArchiveIsNotTakenFromTheFolder) {
    const std::string present = assets::kPictureFiles[0];
    std::filesystem::create_directory("packed");
    std::filesystem::copy_file(kGameDir / "Image" / present, std::filesystem::path("packed") / present);
    // Image.hal holds only the first picture, while the full Image folder is linked beside it.
    packInto("packed", "Image.hal");
    std::filesystem::create_directory_symlink(kGameDir / "Image", "Image");
    std::filesystem::create_directory_symlink(kGameDir / "Sound", "Sound");

    headless::use();
    ASSERT_EQ(sysInit(), 0);
    startWithArchives();
    EXPECT_NE(gfxLoadImage(("Image\\" + present).c_str()), -1);
    // door.png is on disk, so the -1 below shows that once Image.hal exists, Image paths are
    // answered by it alone.
    EXPECT_TRUE(std::filesystem::exists("Image/door.png"));
    EXPECT_EQ(gfxLoadImage("Image\\door.png"), -1);
    EXPECT_NE(sndLoad("Sound\\enter.wav"), -1);  // no Sound.hal: the folder serves
    sysEnd();
}

TEST_F(EndToEnd, ADamagedArchiveIsNamedOnceInsteadOfEveryFileItHolds) {
    const std::string damaged =
        "morvela: Image.hal is damaged (not an archive, or packed with another key) and is not used";
    struct Case {
        const char* what;
        bool imageFolder;
        int status;
        std::vector<std::string> lines;  // "{cwd}" stands for the game's folder
    } cases[] = {
        // The pictures cannot be read at all: the game says why and stops.
        {"archive alone", false, CANNOT_START_STATUS,
         {damaged, "morvela: cannot find the pictures: looked in {cwd} for Image/ or Image.hal; start the game with "
                   "./run.sh, or start it in the folder that holds Image/ and Sound/ or their .hal archives"}},
        // The folder beside it serves, and the game plays.
        {"archive and folder", true, 0, {damaged}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A game folder of its own, so that the archive is new to the layer.
        std::filesystem::create_directory(c.what);
        // Relative paths below land in this case's own folder; the move back to ".." at the end
        // lets the next case make its folder beside this one.
        std::filesystem::current_path(c.what);
        archive::uninstall();
        archive::install();
        writeFile("Image.hal", bytesOf("Image.hal, but written by nothing that writes archives"));
        std::filesystem::create_directory_symlink(kGameDir / "Sound", "Sound");
        if (c.imageFolder) std::filesystem::create_directory_symlink(kGameDir / "Image", "Image");

        // Collects standard error while the game runs; the comparison below is exact, so the
        // damaged archive must be reported in exactly one line.
        CapturedStandardError err;
        headless::Config config;
        // Three flips are enough for the case that plays.
        config.flipLimit = 3;
        headless::use(config);
        EXPECT_EQ(gameEntry(), c.status);
        std::vector<std::string> expected = c.lines;
        // "{cwd}" is five characters, so replace(at, 5, ...) swaps exactly the placeholder for the
        // case folder's path.
        for (std::string& line : expected)
            if (const size_t at = line.find("{cwd}"); at != std::string::npos)
                line.replace(at, 5, std::filesystem::current_path().string());
        EXPECT_EQ(err.lines(), expected);
        std::filesystem::current_path("..");
    }
}
