// The folder ./run.sh plays in, set up in a scratch home with a pack of empty
// folders: where it is, the links to the pack made afresh, and the player's
// files of the build's game folder moved in without ever replacing one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "engine/tests/scoped_workdir.h"

namespace {

namespace fs = std::filesystem;

const std::string SCRIPT = std::string(MORVELA_SOURCE_DIR) + "/tools/playerfolder/playerfolder.sh";

using Write = ScopedWorkdir;

struct Case {
    const char* name;
    const char* environment;  // besides HOME=home, XDG_DATA_HOME unset
    const char* folder;       // expected, below the scratch folder
    std::function<void()> prepare;
    // Standard error; {old} stands for the build's game folder, {folder} for
    // the player's.
    const char* printed;
    std::function<void(const fs::path& folder)> check;
};

// The link `name` in the folder leads to the pack's `name`.
void expectLinkToPack(const fs::path& folder, const char* name)
{
    ASSERT_TRUE(fs::is_symlink(folder / name)) << name;
    EXPECT_EQ(fs::read_symlink(folder / name), fs::current_path() / "pack" / name) << name;
}

const fs::path DEFAULT = "home/.local/share/morvela";

const Case CASES[] = {
    {"first_start_moves_the_old_files", "", "home/.local/share/morvela",
     [] {
         Write::write("pack/save.dat", "progress");
         Write::write("pack/setting.dat", "Screen:1\n");
         Write::write("pack/KeyConfig.ini", "Attack:7\n");
     },
     "run.sh: moved {old}/save.dat to {folder}/save.dat\n"
     "run.sh: moved {old}/setting.dat to {folder}/setting.dat\n"
     "run.sh: moved {old}/KeyConfig.ini to {folder}/KeyConfig.ini\n",
     [](const fs::path& folder) {
         EXPECT_EQ(Write::read((folder / "save.dat").string()), "progress");
         EXPECT_EQ(Write::read((folder / "setting.dat").string()), "Screen:1\n");
         EXPECT_EQ(Write::read((folder / "KeyConfig.ini").string()), "Attack:7\n");
         EXPECT_FALSE(fs::exists("pack/save.dat"));
         EXPECT_FALSE(fs::exists("pack/setting.dat"));
         expectLinkToPack(folder, "Image");
         expectLinkToPack(folder, "Sound");
         EXPECT_FALSE(fs::exists(folder / "Image.hal"));
     }},
    {"a_save_in_both_places_keeps_both", "", "home/.local/share/morvela",
     [] {
         fs::create_directories(DEFAULT);
         Write::write((DEFAULT / "save.dat").string(), "the one played");
         Write::write("pack/save.dat", "an older one");
         Write::write("pack/setting.dat", "Screen:1\n");
     },
     "run.sh: {old}/save.dat left where it is: {folder}/save.dat is the one played\n"
     "run.sh: moved {old}/setting.dat to {folder}/setting.dat\n",
     [](const fs::path& folder) {
         EXPECT_EQ(Write::read((folder / "save.dat").string()), "the one played");
         EXPECT_EQ(Write::read("pack/save.dat"), "an older one");
         EXPECT_EQ(Write::read((folder / "setting.dat").string()), "Screen:1\n");
     }},
    {"a_later_start_is_silent_and_changes_no_file", "", "home/.local/share/morvela",
     [] {
         fs::create_directories(DEFAULT);
         Write::write((DEFAULT / "save.dat").string(), "progress");
         Write::write((DEFAULT / "save.dat.bad").string(), "kept by the game");
     },
     "",
     [](const fs::path& folder) {
         EXPECT_EQ(Write::read((folder / "save.dat").string()), "progress");
         EXPECT_EQ(Write::read((folder / "save.dat.bad").string()), "kept by the game");
         expectLinkToPack(folder, "Image");
     }},
    {"xdg_data_home_chooses_the_place", "XDG_DATA_HOME=\"$PWD/data\"", "data/morvela",
     [] { Write::write("pack/save.dat", "progress"); }, "run.sh: moved {old}/save.dat to {folder}/save.dat\n",
     [](const fs::path& folder) {
         EXPECT_EQ(Write::read((folder / "save.dat").string()), "progress");
         EXPECT_FALSE(fs::exists(DEFAULT));
     }},
    {"a_relative_xdg_data_home_is_ignored", "XDG_DATA_HOME=data", "home/.local/share/morvela", [] {}, "",
     [](const fs::path&) { EXPECT_FALSE(fs::exists("data")); }},
    {"links_follow_the_pack_and_real_folders_stay", "", "home/.local/share/morvela",
     [] {
         // Earlier starts linked a folder pack elsewhere; the pack is now
         // archives, and the player put real sounds in his folder.
         fs::create_directories(DEFAULT / "Sound");
         fs::create_directory_symlink("/nonexistent/Image", DEFAULT / "Image");
         fs::create_symlink("/nonexistent/Sound.hal", DEFAULT / "Sound.hal");
         fs::remove("pack/Image");
         fs::remove("pack/Sound");
         Write::write("pack/Image.hal", "archive");
         Write::write("pack/Sound.hal", "archive");
     },
     "",
     [](const fs::path& folder) {
         EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "Image")));
         expectLinkToPack(folder, "Image.hal");
         expectLinkToPack(folder, "Sound.hal");
         EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder / "Sound")));
     }},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class PlayerFolder : public ::testing::TestWithParam<Case> {};

TEST_P(PlayerFolder, IsSetUp)
{
    const Case& c = GetParam();
    ScopedWorkdir workdir;
    fs::create_directories("home");
    fs::create_directories("pack/Image");
    fs::create_directories("pack/Sound");
    c.prepare();

    const std::string command = "env -u XDG_DATA_HOME HOME=\"$PWD/home\" " + std::string(c.environment) + " \"" +
                                SCRIPT + "\" pack pack > out.txt 2> err.txt";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << ScopedWorkdir::read("err.txt");

    const fs::path folder = fs::current_path() / c.folder;
    EXPECT_EQ(ScopedWorkdir::read("out.txt"), folder.string() + "\n");
    std::string printed = c.printed;
    for (const auto& [mark, path] : {std::pair<std::string, std::string>{"{old}", (fs::current_path() / "pack").string()},
                                     {"{folder}", folder.string()}})
        for (size_t at; (at = printed.find(mark)) != std::string::npos;) printed.replace(at, mark.size(), path);
    EXPECT_EQ(ScopedWorkdir::read("err.txt"), printed);
    EXPECT_TRUE(fs::is_directory(folder));
    c.check(folder);

    // The next start finds everything in place and says nothing: an old
    // file left where it is was told of once.
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(ScopedWorkdir::read("err.txt"), "");
}

// An old save left where it is is told of once; another one put there later
// (an older build's game run again) is told of again, once.
TEST(PlayerFolderOldFile, IsToldOfOncePerFile)
{
    ScopedWorkdir workdir;
    fs::create_directories("home/.local/share/morvela");
    fs::create_directories("pack/Image");
    Write::write("home/.local/share/morvela/save.dat", "the one played");
    Write::write("pack/save.dat", "an older one");
    const std::string command =
        "env -u XDG_DATA_HOME HOME=\"$PWD/home\" \"" + SCRIPT + "\" pack pack > out.txt 2> err.txt";
    const std::string told = "run.sh: " + (fs::current_path() / "pack/save.dat").string() + " left where it is: " +
                             (fs::current_path() / DEFAULT / "save.dat").string() + " is the one played\n";
    const struct {
        const char* name;
        const char* oldSave;  // written before the start, when not null
        std::string printed;
    } starts[] = {
        {"first start", nullptr, told},
        {"second start", nullptr, ""},
        {"another old save", "a save of another run, longer", told},
        {"and again", nullptr, ""},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        if (start.oldSave) {
            fs::remove("pack/save.dat");
            Write::write("pack/save.dat", start.oldSave);
        }
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(ScopedWorkdir::read("err.txt"), start.printed);
    }
    EXPECT_EQ(Write::read("home/.local/share/morvela/save.dat"), "the one played");
}

INSTANTIATE_TEST_SUITE_P(RunSh, PlayerFolder, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
