/*
 * Exercises the stream layer end to end: handles from openStream over archive members and plain
 * files, element-counted reads, seeks, listings, the open-stream limit, layer start and stop, and
 * use from several threads. Each test runs in a fresh ScratchFolder, where SetUp builds Image.hal
 * beside plain Image and Sound folders. The archive then stands for the whole Image folder, so
 * plain files under Image are never served. A handle is 0xF0000000 plus a slot index, 0 means
 * failure, and TearDown checks that each test leaves no stream open.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "archive/streams.h"
#include "helpers.h"

using namespace archive;
using namespace testing_archive;

namespace {

// The same key configures lookup and the writer, so the archive built in SetUp can be read back
// through the layer.
const char* kKey = "quavermostbird";

// The sink receives only the message, so collected lines go to a global that each test clears
// before it looks at them.
std::vector<std::string> g_log;
void collectLog(const char* message) { g_log.push_back(message); }

class Streams : public ::testing::Test {
protected:
    // scratch is constructed before SetUp runs, so every file below lands in the fresh folder that
    // is the current directory.
    void SetUp() override {
        configureArchiveLookup("hal", kKey);
        pack::PackOptions options;
        options.keyString = kKey;
        pack::ArchiveWriter writer(options);
        writer.addFile("door.png", doorBytes());
        writer.addFile("ten.bin", bytesOf("0123456789"));
        writer.addFile("ten.lz", bytesOf("0123456789"), true);
        writer.addFile("sub/deep.png", bytesOf("deep"));
        writeFile("Image.hal", writer.build());
        writeFile("Image/title.png", bytesOf("plain title"));  // shadowed by the archive
        writeFile("Sound/enter.wav", bytesOf("plain sound"));
        writeFile("Sound/fanfa.mp3", bytesOf("mp3"));
    }
    // TearDown runs before scratch is destroyed, so the layer is still up when the open count is
    // read; resetting the sink keeps later tests from writing into g_log.
    void TearDown() override {
        setArchiveLogSink(nullptr);
        EXPECT_EQ(openStreamCount(), 0);
    }
    // Finds the loaded slot whose path is the absolute path of Image.hal and returns its reference
    // count; -1 means the archive is not loaded, while 0 means loaded with no holder, as after the
    // last close.
    int imageReferences() {
        for (int s = 0; s < kMaxArchives; ++s)
            if (lookupState().slots[size_t(s)] && lookupState().slots[size_t(s)]->path == scratch.path() + "/Image.hal")
                return lookupState().slots[size_t(s)]->referenceCount;
        return -1;
    }
    ScratchFolder scratch;
};

}  // namespace

TEST_F(Streams, ArchiveIsTheFolderAndPlainFilesServeTheRest) {
    // The first handle takes slot 0 and the plain file below takes slot 1; backslashes and slashes
    // both work as separators.
    StreamHandleValue member = openStream("Image\\door.png", 0, 1, 0);
    EXPECT_EQ(member, 0xF0000000u);
    EXPECT_EQ(imageReferences(), 1);
    // Not in the archive: not found, although the plain file exists.
    EXPECT_EQ(openStream("Image\\title.png", 0, 1, 0), 0u);
    EXPECT_EQ(imageReferences(), 1);
    StreamHandleValue plain = openStream("Sound\\enter.wav", 0, 1, 0);
    EXPECT_EQ(plain, 0xF0000001u);
    EXPECT_EQ(openStream("Sound\\missing.wav", 0, 1, 0), 0u);
    EXPECT_EQ(openStream("Sound", 0, 1, 0), 0u);  // a folder is no file
    EXPECT_EQ(openStream(nullptr, 0, 1, 0), 0u);

    std::vector<uint8_t> buffer(64);
    // With element size 1 the return is the byte count: door.png holds 40 bytes, so a 64-byte
    // request yields 40.
    EXPECT_EQ(readStream(buffer.data(), 1, 64, member), 40);
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + 40), doorBytes());
    EXPECT_EQ(readStream(buffer.data(), 1, 64, plain), 11);
    EXPECT_EQ(std::string(buffer.begin(), buffer.begin() + 11), "plain sound");

    EXPECT_EQ(closeStream(member), 0);
    EXPECT_EQ(imageReferences(), 0);
    EXPECT_EQ(closeStream(plain), 0);

    std::vector<uint8_t> whole;
    // readWholeFile gives back its archive reference before returning and leaves the output empty
    // when the file is not found.
    EXPECT_TRUE(readWholeFile("Image/sub/deep.png", whole));
    EXPECT_EQ(whole, bytesOf("deep"));
    EXPECT_TRUE(readWholeFile("Sound/fanfa.mp3", whole));
    EXPECT_EQ(whole, bytesOf("mp3"));
    EXPECT_FALSE(readWholeFile("Image/title.png", whole));
    EXPECT_TRUE(whole.empty());
    EXPECT_EQ(imageReferences(), 0);
}

TEST_F(Streams, ElementReadsCountWholeElements) {
    for (const char* path : {"Image/ten.bin", "Image/ten.lz"}) {
        SCOPED_TRACE(path);
        StreamHandleValue h = openStream(path, 0, 1, 0);
        ASSERT_NE(h, 0u);
        char buffer[16];
        // Three 4-byte elements ask for 12 bytes but only 10 exist: all 10 are copied, yet only 2
        // whole elements are counted.
        EXPECT_EQ(readStream(buffer, 4, 3, h), 2);  // the last 2 bytes are delivered but not counted
        EXPECT_EQ(tellStream(h), 10);
        EXPECT_EQ(std::string(buffer, 10), "0123456789");
        // Reading exactly to the end does not set end of file; only the next read that finds
        // nothing makes eofStream report -1.
        EXPECT_EQ(eofStream(h), 0);
        EXPECT_EQ(readStream(buffer, 4, 3, h), 0);
        EXPECT_EQ(eofStream(h), -1);
        // Origin 2 counts from the end, so -3 puts the position at 7, leaving "789".
        EXPECT_EQ(seekStream(h, -3, 2), 0);
        EXPECT_EQ(readStream(buffer, 0, 3, h), 0);
        // A count of SIZE_MAX with size 3 must not overflow the byte total; the 3 remaining bytes
        // form 1 element.
        EXPECT_EQ(readStream(buffer, 3, SIZE_MAX, h), 1);  // an enormous request takes what is left
        EXPECT_EQ(std::string(buffer, 3), "789");
        EXPECT_EQ(isReadFinished(h), 1);
        EXPECT_EQ(closeStream(h), 0);
    }
    StreamHandleValue h = openStream("Sound/enter.wav", 0, 1, 0);
    char buffer[16];
    EXPECT_EQ(readStream(buffer, 4, 3, h), 2);
    // For a plain file, seeking back to 0 still leaves isReadFinished at 1.
    EXPECT_EQ(seekStream(h, 0, 0), 0);
    EXPECT_EQ(tellStream(h), 0);
    EXPECT_EQ(isReadFinished(h), 1);
    closeStream(h);
}

TEST_F(Streams, HandlesAreCheckedBeforeUse) {
    StreamHandleValue h = openStream("Image/door.png", 0, 1, 0);
    ASSERT_EQ(h, 0xF0000000u);
    EXPECT_EQ(closeStream(h), 0);
    char buffer[4];
    // In order: a closed handle, zero, a value without the top tag, a wrong tag, an index past the
    // limit, all bits set, and a slot never opened; every call must answer -1 for each.
    const StreamHandleValue bad[] = {h, 0u, 5u, 0xE0000000u, 0xF0000000u | 40000u, 0xFFFFFFFFu, 0xF0000001u};
    for (StreamHandleValue b : bad) {
        EXPECT_EQ(closeStream(b), -1) << std::hex << b;
        EXPECT_EQ(tellStream(b), -1) << std::hex << b;
        EXPECT_EQ(seekStream(b, 0, 0), -1) << std::hex << b;
        EXPECT_EQ(readStream(buffer, 1, 4, b), -1) << std::hex << b;
        EXPECT_EQ(eofStream(b), -1) << std::hex << b;
        EXPECT_EQ(isReadFinished(b), -1) << std::hex << b;
    }
    // A closed slot is taken again by the next open.
    h = openStream("Image/door.png", 0, 1, 0);
    EXPECT_EQ(h, 0xF0000000u);
    closeStream(h);
}

TEST_F(Streams, OpenFilesAreLimited) {
    setArchiveLogSink(collectLog);
    g_log.clear();
    // Compressed members hold no file of their own, so the limit is reached first.
    std::vector<StreamHandleValue> handles;
    // Each open adds one reference to Image.hal, so after the loop the count equals
    // kMaxOpenStreams.
    for (int i = 0; i < kMaxOpenStreams; ++i) {
        handles.push_back(openStream("Image/ten.lz", 0, 1, 0));
        ASSERT_NE(handles.back(), 0u) << i;
    }
    EXPECT_TRUE(g_log.empty());
    // One open past the limit fails and logs exactly one message.
    EXPECT_EQ(openStream("Image/ten.lz", 0, 1, 0), 0u);
    ASSERT_EQ(g_log.size(), 1u);
    EXPECT_EQ(g_log[0], "同時に開けるファイルの数が限界を超えました\n");
    EXPECT_EQ(imageReferences(), kMaxOpenStreams);
    // Closing slot 1234 frees it, and the next open gets that same slot back, so the limit must
    // exceed 1234.
    EXPECT_EQ(closeStream(handles[1234]), 0);
    handles[1234] = openStream("Image/ten.lz", 0, 1, 0);
    EXPECT_EQ(handles[1234], 0xF0000000u | 1234u);
    for (StreamHandleValue h : handles) closeStream(h);
    EXPECT_EQ(imageReferences(), 0);
}

TEST_F(Streams, ListingsInsideArchivesAndOnDisk) {
    using Names = std::vector<std::string>;
    // Collects names from findFirstStream and findNextStream until the next call returns nonzero,
    // then closes the listing unless the caller asks for its handle.
    auto listAll = [](const char* pattern, int* handleOut = nullptr) {
        Names names;
        FileInfo info;
        int h = findFirstStream(pattern, &info);
        if (h < 0) return names;
        do names.push_back(info.name);
        while (findNextStream(h, &info) == 0);
        if (handleOut) *handleOut = h;
        else EXPECT_EQ(findCloseStream(h), 0);
        return names;
    };
    // The archive root lists "." but no "..", in the order the members were added; the sub folder
    // and the disk folders list both.
    EXPECT_EQ(listAll("Image/*"), (Names{".", "door.png", "ten.bin", "ten.lz", "sub"}));
    EXPECT_EQ(imageReferences(), 0);
    // Patterns match without regard to case.
    EXPECT_EQ(listAll("Image\\*.PNG"), (Names{"door.png"}));
    EXPECT_EQ(listAll("Image\\sub\\*"), (Names{".", "..", "deep.png"}));
    EXPECT_EQ(listAll("Sound/*"), (Names{".", "..", "enter.wav", "fanfa.mp3"}));
    EXPECT_EQ(listAll("Sound/*.WAV"), (Names{"enter.wav"}));
    EXPECT_EQ(listAll("Image/*.zip"), Names{});
    EXPECT_EQ(listAll("Image/missing/*"), Names{});
    EXPECT_EQ(listAll("Nothing/*"), Names{});
    EXPECT_EQ(imageReferences(), 0);

    // A listing holds its archive until it is closed; handles are checked.
    int h = -1;
    listAll("Image/*", &h);
    EXPECT_EQ(imageReferences(), 1);
    // A null info pointer makes findNextStream fail rather than advance.
    EXPECT_EQ(findNextStream(h, nullptr), -1);
    EXPECT_EQ(findCloseStream(h), 0);
    EXPECT_EQ(imageReferences(), 0);
    for (int bad : {h, -1, 12345}) {
        EXPECT_EQ(findCloseStream(bad), -1);
        EXPECT_EQ(findNextStream(bad, nullptr), -1);
    }
}

TEST_F(Streams, LayerStartAndCurrentFolder) {
    // ScratchFolder has already started the layer, so a second start fails; stopping twice fails
    // the second time.
    EXPECT_EQ(initArchiveLayer(), -1);
    EXPECT_EQ(endArchiveLayer(), 0);
    EXPECT_EQ(endArchiveLayer(), -1);
    // The first open starts the layer.
    StreamHandleValue h = openStream("Image/door.png", 0, 1, 0);
    EXPECT_NE(h, 0u);
    EXPECT_EQ(initArchiveLayer(), -1);
    closeStream(h);

    char buffer[256];
    EXPECT_EQ(getCurrentDir(buffer), 0);
    EXPECT_EQ(std::string(buffer), scratch.path());
    EXPECT_EQ(setCurrentDir("Sound"), 0);
    EXPECT_EQ(getCurrentDir(buffer), 0);
    EXPECT_EQ(std::string(buffer), scratch.path() + "/Sound");
    // A missing folder still returns 0; the following ".." leads back to the scratch folder, so
    // the current folder stayed in Sound.
    EXPECT_EQ(setCurrentDir("no such folder"), 0);
    EXPECT_EQ(setCurrentDir(".."), 0);
    const StreamFunctionTable& table = archiveStreamFunctions();
    EXPECT_EQ(table.open, &openStream);
    EXPECT_EQ(table.findClose, &findCloseStream);
}

// Four threads each make 200 rounds: a whole-file read rotating through four paths, then a listing
// opened and closed. Failures are counted atomically, and the references must return to zero.
TEST_F(Streams, SeveralThreadsOpenReadAndClose) {
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&failures, t] {
            const char* paths[] = {"Image/ten.bin", "Image/ten.lz", "Sound/enter.wav", "Image/sub/deep.png"};
            for (int i = 0; i < 200; ++i) {
                std::vector<uint8_t> out;
                if (!readWholeFile(paths[(i + t) % 4], out) || out.empty()) failures++;
                FileInfo info;
                int f = findFirstStream("Image/*", &info);
                if (f < 0 || findCloseStream(f) != 0) failures++;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(imageReferences(), 0);
}
