// The picture decoder when its worker threads cannot all be started (the
// system's limit on threads): the workers that started decode every job;
// with none, the thread that asks for finished jobs decodes them itself, in
// the order the workers would have, and the decoder still becomes idle.
// Starts fail through the decoder's own seam; the "pictures" are one pixel
// each, the file's four bytes.
#include "platform/picture_decoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

using platform::DecodeJob;
using platform::PictureDecoder;

// Job n's file holds this pixel; job 4's file is empty and cannot be decoded.
constexpr int kJobs = 5;
constexpr int kUndecodable = 4;
uint32_t jobPixel(int n) { return 0xff102030u + uint32_t(n) * 0x00010203u; }

std::shared_ptr<const std::vector<uint8_t>> jobFile(int n) {
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    if (n != kUndecodable) {
        const uint32_t pixel = jobPixel(n);
        bytes->resize(sizeof pixel);
        std::memcpy(bytes->data(), &pixel, sizeof pixel);
    }
    return bytes;
}

// Every decode, as (the pixel decoded, the thread that decoded it).
std::mutex decodesLock;
std::vector<std::pair<uint32_t, std::thread::id>> decodes;

SDL_Surface* decodePixel(const std::vector<uint8_t>& bytes) {
    uint32_t pixel = 0;
    if (bytes.size() == sizeof pixel) std::memcpy(&pixel, bytes.data(), sizeof pixel);
    {
        std::lock_guard<std::mutex> hold(decodesLock);
        decodes.emplace_back(pixel, std::this_thread::get_id());
    }
    if (bytes.size() != sizeof pixel) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    *static_cast<uint32_t*>(s->pixels) = pixel;
    return s;
}

class DecoderWithoutThreads : public ::testing::Test {
protected:
    void SetUp() override {
        std::lock_guard<std::mutex> hold(decodesLock);
        decodes.clear();
    }

    // A decoder whose first `succeeding` starts make a thread; the rest
    // fail as at the system's limit.
    void makeDecoder(int succeeding) {
        succeeding_ = succeeding;
        decoder_.emplace(decodePixel, [this](std::function<void()> body) {
            if (tries_++ >= succeeding_)
                throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
            return std::thread(std::move(body));
        });
    }

    // Jobs 0 .. kJobs-1 submitted in order.
    std::vector<std::shared_ptr<DecodeJob>> submitAll() {
        std::vector<std::shared_ptr<DecodeJob>> jobs;
        for (int n = 0; n < kJobs; ++n) jobs.push_back(decoder_->submit(jobFile(n), nullptr, "p" + std::to_string(n)));
        return jobs;
    }

    // The pixels take gives for job n, as the game asks for them: its own,
    // or none for the file that cannot be decoded.
    void expectTaken(int n, DecodeJob& job) {
        SCOPED_TRACE("job " + std::to_string(n));
        SDL_Surface* s = decoder_->take(job);
        if (n == kUndecodable) {
            EXPECT_EQ(s, nullptr);
            return;
        }
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(*static_cast<const uint32_t*>(s->pixels), jobPixel(n));
        SDL_FreeSurface(s);
    }

    // The pixels decoded so far, in order, when all were decoded on `thread`.
    static std::vector<uint32_t> decodedOn(std::thread::id thread) {
        std::lock_guard<std::mutex> hold(decodesLock);
        std::vector<uint32_t> pixels;
        for (auto [pixel, by] : decodes) {
            EXPECT_EQ(by, thread) << std::hex << pixel;
            pixels.push_back(pixel);
        }
        return pixels;
    }

    int succeeding_ = 0;
    int tries_ = 0;  // starts tried
    std::optional<PictureDecoder> decoder_;
};

// Every job decoded on the thread that asks, one a call: first those
// hurried while the rest are held, then, once released, the rest in the
// order submitted; a held job drawn at once is decoded by take; the file
// that cannot be decoded is handed over without pixels.
TEST_F(DecoderWithoutThreads, WithNoWorkerTheCallerDecodesEveryJobInTheWorkersOrder) {
    makeDecoder(0);
    std::vector<std::shared_ptr<DecodeJob>> jobs = submitAll();
    EXPECT_EQ(decoder_->workers(), 0);
    EXPECT_EQ(decodedOn(std::this_thread::get_id()), std::vector<uint32_t>{});  // nothing decoded at a submit

    decoder_->hurry(jobs[3]);
    decoder_->hurry(jobs[kUndecodable]);
    for (int n : {3, kUndecodable}) {
        std::shared_ptr<DecodeJob> job = decoder_->nextFinished();
        ASSERT_EQ(job, jobs[size_t(n)]);
        expectTaken(n, *job);
    }
    EXPECT_EQ(decoder_->nextFinished(), nullptr);  // the rest are held
    EXPECT_FALSE(decoder_->idle());
    expectTaken(1, *jobs[1]);

    decoder_->release();
    ASSERT_EQ(decoder_->nextFinished(), jobs[0]);
    EXPECT_FALSE(decoder_->idle());  // job 2 is left
    ASSERT_EQ(decoder_->nextFinished(), jobs[2]);
    for (int n : {0, 2}) expectTaken(n, *jobs[size_t(n)]);
    EXPECT_EQ(decoder_->nextFinished(), nullptr);
    EXPECT_TRUE(decoder_->idle());
    EXPECT_EQ(decodedOn(std::this_thread::get_id()), (std::vector<uint32_t>{jobPixel(3), 0, jobPixel(1), jobPixel(0),
                                                                             jobPixel(2)}));
}

// Jobs dropped before their turn, held, hurried or queued, are passed over
// undecoded; a finished job dropped lets its pixels go (the leak checker
// watches); with only dropped jobs left, the decoder becomes idle.
TEST_F(DecoderWithoutThreads, WithNoWorkerADroppedJobIsNotDecoded) {
    makeDecoder(0);
    std::vector<std::shared_ptr<DecodeJob>> jobs = submitAll();
    decoder_->hurry(jobs[1]);
    decoder_->drop(*jobs[1]);
    decoder_->drop(*jobs[2]);
    EXPECT_EQ(decoder_->nextFinished(), nullptr);
    decoder_->release();
    ASSERT_EQ(decoder_->nextFinished(), jobs[0]);
    decoder_->drop(*jobs[0]);
    ASSERT_EQ(decoder_->nextFinished(), jobs[3]);
    expectTaken(3, *jobs[3]);
    decoder_->drop(*jobs[kUndecodable]);
    EXPECT_EQ(decoder_->nextFinished(), nullptr);
    EXPECT_TRUE(decoder_->idle());
    EXPECT_EQ(decodedOn(std::this_thread::get_id()), (std::vector<uint32_t>{jobPixel(0), jobPixel(3)}));
}

// The one worker that started decodes every job, none of them on the
// caller's thread, and no later submit tries for more.
TEST_F(DecoderWithoutThreads, TheWorkersThatStartedDecodeEveryJob) {
    makeDecoder(1);
    std::vector<std::shared_ptr<DecodeJob>> jobs = submitAll();
    EXPECT_EQ(decoder_->workers(), 1);
    const int tries = tries_;
    decoder_->release();
    std::vector<std::shared_ptr<DecodeJob>> finished;
    while (!decoder_->idle() || finished.size() < jobs.size()) {
        if (std::shared_ptr<DecodeJob> job = decoder_->nextFinished())
            finished.push_back(std::move(job));
        else
            std::this_thread::yield();
    }
    EXPECT_EQ(finished, jobs);  // one worker: in the order submitted
    for (int n = 0; n < kJobs; ++n) expectTaken(n, *jobs[size_t(n)]);
    std::thread::id worker;
    {
        std::lock_guard<std::mutex> hold(decodesLock);
        ASSERT_FALSE(decodes.empty());
        worker = decodes.front().second;
    }
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(decodedOn(worker), (std::vector<uint32_t>{jobPixel(0), jobPixel(1), jobPixel(2), jobPixel(3), 0}));
    decoder_->submit(jobFile(0), nullptr, "p0");
    EXPECT_EQ(tries_, tries);
}

// While no worker runs, each submit tries to start them again; once they
// start they take over the jobs queued before, and the caller decodes none.
TEST_F(DecoderWithoutThreads, ASubmitTriesAgainWhileNoWorkerRuns) {
    makeDecoder(0);
    std::vector<std::shared_ptr<DecodeJob>> jobs;
    for (int n = 0; n < 2; ++n) {
        const int tries = tries_;
        jobs.push_back(decoder_->submit(jobFile(n), nullptr, "p" + std::to_string(n)));
        EXPECT_GT(tries_, tries);
        EXPECT_EQ(decoder_->workers(), 0);
    }
    succeeding_ = tries_ + 1;
    jobs.push_back(decoder_->submit(jobFile(2), nullptr, "p2"));
    EXPECT_EQ(decoder_->workers(), 1);
    decoder_->release();
    for (int n = 0; n < 3; ++n) {
        std::shared_ptr<DecodeJob> job;
        while (!(job = decoder_->nextFinished())) std::this_thread::yield();
        EXPECT_EQ(job, jobs[size_t(n)]);
        expectTaken(n, *job);
    }
    EXPECT_TRUE(decoder_->idle());
    std::lock_guard<std::mutex> hold(decodesLock);
    ASSERT_EQ(decodes.size(), 3u);
    for (auto [pixel, by] : decodes) EXPECT_NE(by, std::this_thread::get_id()) << std::hex << pixel;
}

// A job on demand is left alone by the workers, or by the caller that does
// their work, until it is hurried (then decoded as any hurried job) or taken
// (then decoded at once, by the caller); the decoder is idle meanwhile.
TEST_F(DecoderWithoutThreads, AJobOnDemandIsDecodedOnlyOnceHurriedOrTaken) {
    for (int workers : {0, 1}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        SetUp();
        tries_ = 0;
        makeDecoder(workers);
        const auto hurried = decoder_->submit(jobFile(0), nullptr, "p0", true);
        const auto taken = decoder_->submit(jobFile(1), nullptr, "p1", true);
        const auto plain = decoder_->submit(jobFile(2), nullptr, "p2");
        decoder_->release();
        std::shared_ptr<DecodeJob> job;
        while (!(job = decoder_->nextFinished())) std::this_thread::yield();
        EXPECT_EQ(job, plain);
        expectTaken(2, *plain);
        EXPECT_EQ(decoder_->nextFinished(), nullptr);
        EXPECT_TRUE(decoder_->idle());
        {
            std::lock_guard<std::mutex> hold(decodesLock);
            ASSERT_EQ(decodes.size(), 1u);
            EXPECT_EQ(decodes[0].first, jobPixel(2));
        }
        decoder_->hurry(hurried);
        while (!(job = decoder_->nextFinished())) std::this_thread::yield();
        EXPECT_EQ(job, hurried);
        expectTaken(0, *hurried);
        EXPECT_TRUE(decoder_->idle());
        expectTaken(1, *taken);  // decoded here and now
        std::lock_guard<std::mutex> hold(decodesLock);
        ASSERT_EQ(decodes.size(), 3u);
        EXPECT_EQ(decodes[2], std::make_pair(jobPixel(1), std::this_thread::get_id()));
    }
}

}  // namespace
