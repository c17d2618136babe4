// The game started by the runner, as a user would, from folders that lack
// some of its files: whatever is missing is named on standard error. Without
// its pictures or its sounds the game stops with status 1; a missing file of
// a pack that is there, or a type face that cannot be opened, is named and
// the game plays on. With everything there nothing is printed. The windowed
// game without a display says so and stops with status 1 too.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/tests/scoped_workdir.h"

namespace {

namespace fs = std::filesystem;

const fs::path PACK = MORVELA_GAME_DIR;
const std::string RUNNER = std::string(MORVELA_BINARY_DIR) + "/morvela-headless";

// The pack's folder linked in whole, or as a folder of links to its files
// without those left out.
void linkFolder(const char* folder, const std::vector<std::string>& leftOut = {})
{
    if (leftOut.empty()) {
        fs::create_directory_symlink(PACK / folder, folder);
        return;
    }
    fs::create_directory(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(PACK / folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(leftOut.begin(), leftOut.end(), name) == leftOut.end())
            fs::create_symlink(entry.path(), fs::path(folder) / name);
    }
}

struct Case {
    const char* name;
    void (*prepare)();
    const char* environment;  // set for the run, MORVELA_FONT unset otherwise
    int status;
    // The lines of standard error in order; "{cwd}" stands for the working
    // folder, and a line ending in "..." is matched up to there.
    std::vector<std::string> lines;
};

void wholePack()
{
    linkFolder("Image");
    linkFolder("Sound");
}

const Case CASES[] = {
    {"everything_there", wholePack, "", 0, {}},
    {"empty_folder", [] {}, "", 1,
     {"morvela: cannot find the pictures and the sounds: looked in {cwd} for Image/ or Image.hal and for Sound/ or "
      "Sound.hal; start the game with ./run.sh, or start it in the folder that holds Image/ and Sound/ or their "
      ".hal archives"}},
    {"no_sounds", [] { linkFolder("Image"); }, "", 1,
     {"morvela: cannot find the sounds: looked in {cwd} for Sound/ or Sound.hal; start the game with ./run.sh, or "
      "start it in the folder that holds Image/ and Sound/ or their .hal archives"}},
    {"two_files_missing_from_the_packs",
     [] {
         linkFolder("Image", {"door.png"});
         linkFolder("Sound", {"enter.wav"});
     },
     "", 0, {"morvela: cannot load Image/door.png", "morvela: cannot load Sound/enter.wav"}},
    {"type_face_that_does_not_exist", wholePack, "MORVELA_FONT=/nonexistent/face.ttf", 0,
     {"morvela: cannot open the type face /nonexistent/face.ttf named by MORVELA_FONT (No such file or directory); "
      "using ..."}},
};

class MissingFiles : public ::testing::TestWithParam<Case> {};

TEST_P(MissingFiles, AreNamedOnStandardError)
{
    const Case& c = GetParam();
    ScopedWorkdir workdir;
    c.prepare();
    const std::string command = "env -u MORVELA_FONT " + std::string(c.environment) + " \"" + RUNNER +
                                "\" --workdir . --frames 3 > out.txt 2> err.txt";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw)) << command;
    EXPECT_EQ(WEXITSTATUS(raw), c.status);
    const std::string summary = ScopedWorkdir::read("out.txt");
    EXPECT_NE(summary.find(c.status == 0 ? "flips=3 exit=0 " : "flips=0 exit=1 "), std::string::npos) << summary;

    std::vector<std::string> printed;
    std::istringstream err(ScopedWorkdir::read("err.txt"));
    for (std::string line; std::getline(err, line);) printed.push_back(line);
    ASSERT_EQ(printed.size(), c.lines.size()) << ScopedWorkdir::read("err.txt");
    const std::string cwd = fs::current_path().string();
    for (size_t i = 0; i < printed.size(); ++i) {
        std::string expected = c.lines[i];
        if (const size_t at = expected.find("{cwd}"); at != std::string::npos) expected.replace(at, 5, cwd);
        if (expected.ends_with("...")) {
            expected.resize(expected.size() - 3);
            EXPECT_TRUE(printed[i].starts_with(expected)) << printed[i];
        } else {
            EXPECT_EQ(printed[i], expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runner, MissingFiles, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The windowed game where no window can open: one line says why and the
// program ends with status 1 at once, instead of running unseen on a driver
// that shows nothing (the run is cut off after 20 s, status 124, if it does).
TEST(WindowedGame, WithoutADisplaySaysSoAndEnds)
{
    struct Run {
        const char* name;
        const char* environment;
        std::string line;  // a line ending in "..." is matched up to there
    };
    const Run runs[] = {
        {"no display", "",
         "morvela: no display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set); start the game "
         "from a desktop session"},
        {"a driver asked for that cannot start", "SDL_VIDEODRIVER=x11", "morvela: cannot open the game's window (..."},
    };
    const std::string game = std::string(MORVELA_BINARY_DIR) + "/morvela";
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        ScopedWorkdir workdir;
        wholePack();
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                    std::string(run.environment) + " timeout 20 \"" + game + "\" > out.txt 2> err.txt";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw)) << command;
        EXPECT_EQ(WEXITSTATUS(raw), 1);
        const std::string err = ScopedWorkdir::read("err.txt");
        std::string expected = run.line;
        if (expected.ends_with("...")) {
            expected.resize(expected.size() - 3);
            EXPECT_TRUE(err.starts_with(expected)) << err;
        } else {
            EXPECT_EQ(err, expected + "\n");
        }
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(ScopedWorkdir::read("out.txt"), "");
    }
}

}  // namespace
