// What the windowed platform loads at the game's start, and leaves for later
// so that the title shows at once. Pictures: a load leaves the decoding to
// worker threads; whatever the workers have done when a picture is first
// drawn, it draws exactly its pixels; a file that cannot be decoded is named
// once and draws nothing; pictures let go while they decode, a switch of
// window mode with its reload, and the platform's end leave nothing behind.
// Sound effects: a load only checks the file, and the first play plays it.
// Run on SDL's dummy drivers with the software renderer.
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/picture_decoder.h"
#include "platform/platform.h"
#include "test_files.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kPictures = 6;

// Picture 0 is large enough that a worker is still decoding it when the
// main thread has decoded one of the others itself.
int side(int n) { return n == 0 ? 1024 : 320; }

// Picture `n`'s pixel at (x, y): opaque, its colours different for each
// picture and place; the first 16 columns fully transparent.
uint32_t picturePixel(int n, int x, int y) {
    if (x < 16) return 0x00ffffffu;
    return 0xff000000u | uint32_t((x * 7 + n * 40) & 0xff) << 16 | uint32_t((y * 3 + n) & 0xff) << 8 |
           uint32_t((x ^ y) & 0xff);
}

std::string picturePath(int n) { return "Image\\p" + std::to_string(n) + ".png"; }

// A scratch working folder with Image/p0.png .. p5.png, Image/bad.png (a
// whole PNG whose pixel data was damaged after it was written),
// Image/cut.png (a PNG cut short), Sound/blip.wav and Sound/bad.wav (a RIFF
// file that holds no sound).
class PictureFolder {
public:
    PictureFolder() {
        for (int n = 0; n < kPictures; ++n)
            testfiles::writePng(dir_ / ("Image/p" + std::to_string(n) + ".png"), side(n), side(n),
                                [n](int x, int y) { return picturePixel(n, x, y); });
        std::vector<char> png = read(dir_ / "Image/p0.png");
        std::vector<char> damaged = png;
        const auto data = std::search(damaged.begin(), damaged.end(), std::begin("IDAT"), std::end("IDAT") - 1);
        damaged[size_t(data - damaged.begin()) + 4] ^= 0x5a;  // the compressed stream's header
        write(dir_ / "Image/bad.png", damaged);
        png.resize(png.size() / 2);
        write(dir_ / "Image/cut.png", png);
        testfiles::writeWav(dir_ / "Sound/blip.wav", 16000);  // two seconds: playing long after the play
        write(dir_ / "Sound/bad.wav", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E', 'd', 'a', 't', 'a'});
        fs::current_path(dir_);
    }
    ~PictureFolder() {
        fs::current_path(old_);
        fs::remove_all(dir_);
    }

private:
    static std::vector<char> read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const fs::path& path, const std::vector<char>& bytes) {
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    }
    fs::path dir_ = fs::temp_directory_path() / ("morvela-pictures-" + std::to_string(::getpid()));
    fs::path old_ = fs::current_path();
};

// The picture workers of this process, as the system lists its threads.
int workerThreads() {
    int workers = 0;
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        workers += name == platform::PictureDecoder::kWorkerName;
    }
    return workers;
}

class SdlLoading : public ::testing::Test {
protected:
    void SetUp() override {
        headless::release();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("MORVELA_SOFTWARE_RENDERER", "1", 1);
        sysSetWindowMode(1);
        ASSERT_EQ(sysInit(), 0);
    }
    void TearDown() override {
        sysEnd();
        // The workers have ended with the platform.
        EXPECT_EQ(workerThreads(), 0);
        unsetenv("MORVELA_SOFTWARE_RENDERER");
        headless::use();  // later tests of this program run headless
        sysEnd();
    }

    // Every picture loaded, in order.
    static std::vector<int> loadAll() {
        std::vector<int> images;
        for (int n = 0; n < kPictures; ++n) images.push_back(gfxLoadImage(picturePath(n).c_str()));
        return images;
    }

    // Picture n drawn at (0, 0) over black: the back screen holds exactly
    // its pixels.
    static void expectDrawnExactly(int n, int image) {
        SCOPED_TRACE("picture " + std::to_string(n));
        gfxClear();
        EXPECT_EQ(gfxDrawImage(0, 0, image, 1), 0);
        const std::vector<uint32_t> shown = headless::backPixels();
        ASSERT_EQ(shown.size(), size_t(640 * 480));
        int wrong = 0, firstX = -1, firstY = -1;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const uint32_t p = picturePixel(n, x, y);
                const uint32_t expected = x >= side(n) || y >= side(n) || (p >> 24) == 0 ? 0 : p & 0xffffff;
                if (shown[size_t(y) * 640 + size_t(x)] != expected && wrong++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        EXPECT_EQ(wrong, 0) << "first at " << firstX << ", " << firstY;
    }

    // The lines the platform printed, without the picture library's own.
    static std::string ownLines(const std::string& printed) {
        std::string own;
        for (size_t at = 0, end; at < printed.size(); at = end + 1) {
            end = printed.find('\n', at);
            if (end == std::string::npos) end = printed.size();
            if (printed.compare(at, 9, "morvela: ") == 0) own += printed.substr(at, end - at) + "\n";
        }
        return own;
    }

    static void SetUpTestSuite() { folder = new PictureFolder; }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }

    static PictureFolder* folder;
};

PictureFolder* SdlLoading::folder = nullptr;

// Drawn in the frame after their load, while the workers are still busy
// with them: the last one loaded not yet begun (the main thread decodes it),
// the first one, large, still being decoded (the main thread waits for it),
// and the rest at whatever stage they are by then.
TEST_F(SdlLoading, DrawnAtOnceAfterTheirLoadTheyShowExactlyTheirPixels) {
    gfxFlip();  // a frame shown: the workers take every picture loaded
    const std::vector<int> images = loadAll();
    for (int image : images) ASSERT_GT(image, 0);
    int w = 0, h = 0;
    EXPECT_EQ(gfxGetImageSize(images[3], &w, &h), 0);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 320);
    for (int n : {kPictures - 1, 0, 1, 2, 3, 4}) expectDrawnExactly(n, images[size_t(n)]);
}

// A whole PNG whose pixels cannot be decoded loads, draws nothing, and is
// named once, loaded and drawn twice; a file cut short is refused at its
// load, as before, and left to the loader's caller to name.
TEST_F(SdlLoading, ADamagedPictureIsNamedOnceAndDrawsNothing) {
    // A name of its own for each run of the case (a file is named once a
    // run of the program).
    static int runs = 0;
    const std::string name = "bad" + std::to_string(runs++) + ".png";
    fs::copy_file("Image/bad.png", "Image/" + name, fs::copy_options::overwrite_existing);
    ::testing::internal::CaptureStderr();
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE("load " + std::to_string(load));
        const int bad = gfxLoadImage(("Image\\" + name).c_str());
        EXPECT_GT(bad, 0);
        EXPECT_EQ(gfxLoadImage("Image\\cut.png"), -1);
        gfxClear();
        gfxDrawBox(0, 0, 640, 480, gfxGetColor(0, 0, 255), 1);
        EXPECT_EQ(gfxDrawImage(0, 0, bad, 0), 0);
        EXPECT_EQ(headless::backPixel(100, 100), 0x0000ffu);
        EXPECT_EQ(headless::backPixel(639, 479), 0x0000ffu);
        gfxDeleteImage(bad);
    }
    EXPECT_EQ(ownLines(::testing::internal::GetCapturedStderr()), "morvela: cannot load Image/" + name + "\n");
}

// The options' switch of window mode lets every picture go and loads them
// again: pictures let go while the workers decode them, and the next frames
// that make textures of finished ones, are safe, and the new loads draw.
TEST_F(SdlLoading, PicturesLoadedAgainAfterASwitchOfModeDraw) {
    gfxFlip();
    std::vector<int> images = loadAll();
    expectDrawnExactly(2, images[2]);
    for (int image : images) gfxDeleteImage(image);
    sysSetWindowMode(0);
    for (int frame = 0; frame < 2; ++frame) gfxFlip();
    images = loadAll();
    for (int n : {kPictures - 1, 0}) expectDrawnExactly(n, images[size_t(n)]);
}

// The platform ended while its workers decode (TearDown looks for them
// too), then started again: a new load draws.
TEST_F(SdlLoading, ThePlatformEndsWhileItsWorkersDecodeAndStartsAgain) {
    gfxFlip();
    loadAll();
    EXPECT_GT(workerThreads(), 0);
    sysEnd();
    EXPECT_EQ(workerThreads(), 0);
    ASSERT_EQ(sysInit(), 0);
    const std::vector<int> images = loadAll();
    expectDrawnExactly(4, images[4]);
}

// A sound effect played in the frame of its load plays at once; a file that
// holds no sound is refused at its load, as before.
TEST_F(SdlLoading, ASoundPlayedAtOnceAfterItsLoadPlays) {
    platform::releaseSoundOpen();  // the mixer is open: the test asks it itself
    const int sound = sndLoad("Sound\\blip.wav", 3, -1);
    ASSERT_GT(sound, 0);
    EXPECT_EQ(sndLoad("Sound\\bad.wav", 3, -1), -1);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(sndPlay(sound, 1, 1), 0);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

}  // namespace
