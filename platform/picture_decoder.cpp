/*
 * Decodes picture files to SDL surfaces on worker threads, which the first submit starts, while
 * the main thread collects the results. Every DecodeJob's state changes under one lock. hurried_
 * is served first, and queue_ only once release clears held_. The lock is let go around each
 * decode and each surface free, so take and drop may change a job meanwhile, and its state is
 * checked again afterwards.
 */
#include "platform/picture_decoder.h"

#include <pthread.h>

#include <algorithm>
#include <system_error>
#include <utility>

namespace platform {

namespace {

// Leaves a core to the main thread, and some to the rest of the machine: the
// title's pictures come first, decoded by the main thread itself.
int workerCount() {
    // Example: 8 cores give 4 workers and 2 give 1; an unknown count of 0 still gives 1.
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(int(cores) - 1, 1, 4);
}

}  // namespace

std::shared_ptr<DecodeJob> PictureDecoder::submit(std::shared_ptr<const std::vector<uint8_t>> bytes, void* owner,
                                                  std::string path, bool onDemand) {
    auto job = std::make_shared<DecodeJob>();
    job->bytes = std::move(bytes);
    job->owner = owner;
    job->path = std::move(path);
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (threads_.empty()) {
            // stop leaves stopping_ set, so a restart clears it before any new worker tests it.
            stopping_ = false;
            // Room first: a thread started and then not kept would end the game.
            threads_.reserve(size_t(workerCount()));
            for (int i = workerCount(); i > 0; --i) {
                try {
                    threads_.push_back(startWorker_([this] {
                        work();
                        // SDL keeps a thread's error text for it; its own
                        // threads let it go when they end, other threads
                        // must say so.
                        SDL_TLSCleanup();
                    }));
                } catch (const std::system_error&) {
                    break;  // the next would fail as well
                }
                pthread_setname_np(threads_.back().native_handle(), kWorkerName);
            }
        }
        // An on-demand job is never queued; only hurry or take begins it.
        if (onDemand) return job;
        queue_.push_back(job);
    }
    queued_.notify_one();
    return job;
}

void PictureDecoder::work() {
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        queued_.wait(hold, [this] { return stopping_ || !hurried_.empty() || (!held_ && !queue_.empty()); });
        if (stopping_) return;
        std::shared_ptr<DecodeJob> job = nextQueued();
        // Every entry taken out was stale, so the wait begins again.
        if (!job) continue;
        if (decode(hold, *job)) {
            finishedJobs_.push_back(std::move(job));
        } else {
            // This may be the job's last reference; its destructor then runs with the lock let go.
            hold.unlock();
            job.reset();
            hold.lock();
        }
    }
}

std::shared_ptr<DecodeJob> PictureDecoder::nextQueued() {
    while (!hurried_.empty() || (!held_ && !queue_.empty())) {
        auto& from = hurried_.empty() ? queue_ : hurried_;
        std::shared_ptr<DecodeJob> job = std::move(from.front());
        from.pop_front();
        // A hurried job sits in both deques. Whichever copy comes first turns it Decoding, and the
        // other is skipped here.
        if (job->state != DecodeJob::State::Queued) continue;  // taken by the main thread, or dropped
        job->state = DecodeJob::State::Decoding;
        ++decoding_;
        return job;
    }
    return nullptr;
}

bool PictureDecoder::decode(std::unique_lock<std::mutex>& hold, DecodeJob& job) {
    auto bytes = std::move(job.bytes);
    hold.unlock();
    SDL_Surface* surface = decode_(*bytes);
    bytes.reset();
    hold.lock();
    --decoding_;
    // drop ran during the decode, so nobody will take these pixels and they are freed here,
    // outside the lock.
    if (job.state == DecodeJob::State::Dropped) {
        hold.unlock();
        if (surface) SDL_FreeSurface(surface);
        hold.lock();
        return false;
    }
    job.surface = surface;
    job.state = DecodeJob::State::Done;
    // Wakes take, which may be waiting on this very job.
    finished_.notify_all();
    return true;
}

bool PictureDecoder::idle() {
    std::lock_guard<std::mutex> hold(lock_);
    return queue_.empty() && hurried_.empty() && decoding_ == 0 && finishedJobs_.empty();
}

void PictureDecoder::release() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (!held_) return;
        held_ = false;
    }
    queued_.notify_all();
}

void PictureDecoder::hurry(const std::shared_ptr<DecodeJob>& job) {
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (job->state != DecodeJob::State::Queued) return;
        hurried_.push_back(job);
    }
    queued_.notify_one();
}

SDL_Surface* PictureDecoder::take(DecodeJob& job) {
    std::unique_lock<std::mutex> hold(lock_);
    // Not begun by anyone: decoded here and moved straight to Taken, so any queue entries left for
    // it are skipped.
    if (job.state == DecodeJob::State::Queued) {
        job.state = DecodeJob::State::Decoding;
        auto bytes = std::move(job.bytes);
        hold.unlock();
        SDL_Surface* surface = decode_(*bytes);
        hold.lock();
        job.state = DecodeJob::State::Taken;
        return surface;
    }
    finished_.wait(hold, [&] { return job.state != DecodeJob::State::Decoding; });
    // A job taken or dropped meanwhile gives null.
    if (job.state != DecodeJob::State::Done) return nullptr;
    job.state = DecodeJob::State::Taken;
    return std::exchange(job.surface, nullptr);
}

void PictureDecoder::drop(DecodeJob& job) {
    SDL_Surface* surface = nullptr;
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (job.state == DecodeJob::State::Done) surface = std::exchange(job.surface, nullptr);
        // A job still Decoding is marked as well; decode notices afterwards and frees its pixels.
        job.state = DecodeJob::State::Dropped;
        job.owner = nullptr;
        job.bytes.reset();
    }
    if (surface) SDL_FreeSurface(surface);
}

std::shared_ptr<DecodeJob> PictureDecoder::nextFinished() {
    std::unique_lock<std::mutex> hold(lock_);
    while (!finishedJobs_.empty()) {
        std::shared_ptr<DecodeJob> job = std::move(finishedJobs_.front());
        finishedJobs_.pop_front();
        if (job->state == DecodeJob::State::Done) return job;
    }
    if (!threads_.empty()) return nullptr;
    // No worker could be started: this thread decodes in their place.
    while (std::shared_ptr<DecodeJob> job = nextQueued())
        if (decode(hold, *job)) return job;
    return nullptr;
}

void PictureDecoder::stop() {
    std::vector<std::thread> threads;
    std::deque<std::shared_ptr<DecodeJob>> queue, hurried, finished;
    {
        std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
        // Set again, so that after a restart only hurried jobs are decoded until the next release.
        held_ = true;
        threads = std::move(threads_);
        threads_.clear();
    }
    queued_.notify_all();
    // Joined with the lock let go, since each worker needs it to see stopping_ and leave its wait.
    for (std::thread& t : threads) t.join();
    {
        std::lock_guard<std::mutex> hold(lock_);
        // The jobs are moved into locals and let go when stop returns, so any surfaces freed by
        // their last references are freed outside the lock.
        queue = std::move(queue_);
        hurried = std::move(hurried_);
        finished = std::move(finishedJobs_);
        queue_.clear();
        hurried_.clear();
        finishedJobs_.clear();
    }
}

}  // namespace platform
