// Pictures decoded on worker threads. The windowed game loads every picture
// at its start: a load only reads the file and takes its size from the
// header, and the decoding to pixels runs here while the title is shown.
// Textures are made from the pixels on the main thread, where the renderer
// lives: a picture drawn before its pixels came is finished at once (decoded
// on the main thread, or waited for), and the main loop takes what the
// workers have finished a little at a time between frames.
//
// A worker that cannot be started (the system's limit on threads) is done
// without: the workers that did start decode every picture, and when none
// did, the main thread decodes them itself, one a call of nextFinished, so
// still a few a frame. Either way every picture gets its pixels; only the
// time they come at differs, so the player is not told.
#pragma once

#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

struct DecodeJob {
    enum class State { Queued, Decoding, Done, Taken, Dropped };
    // The file, let go once decoded. Read by whoever decodes it.
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    // Main thread only: the picture these pixels are for, and its file's name.
    void* owner = nullptr;
    std::string path;
    // Guarded by the decoder's lock.
    State state = State::Queued;  // Decoding: by a worker, or by the main thread
    SDL_Surface* surface = nullptr;  // when Done: the pixels, or null when the file could not be decoded
    DecodeJob() = default;
    DecodeJob(const DecodeJob&) = delete;
    DecodeJob& operator=(const DecodeJob&) = delete;
    ~DecodeJob() {
        if (surface) SDL_FreeSurface(surface);
    }
};

class PictureDecoder {
public:
    // The name of the worker threads (as the system lists a process's threads).
    static constexpr const char* kWorkerName = "morvela-picture";

    // `decode` turns a file into pixels (null when it cannot); it is called on
    // the workers and on the main thread at once.
    using Decode = SDL_Surface* (*)(const std::vector<uint8_t>&);
    // Starts a thread running `body`; throws std::system_error when the
    // system cannot make one. The game's is std::thread's own; tests make
    // starts fail.
    using StartWorker = std::function<std::thread(std::function<void()> body)>;
    explicit PictureDecoder(Decode decode, StartWorker startWorker = startThread)
        : decode_(decode), startWorker_(std::move(startWorker)) {}
    ~PictureDecoder() { stop(); }
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues a file for the workers. They are started with the first job,
    // and with each later one while none could be: a thread limit may be
    // the system's passing state (other programs' threads), and a failed
    // start costs far less than a picture decoded on the main thread.
    // A job `onDemand` is decoded only once it is hurried or taken: the
    // workers leave it alone, and it holds no pixels until then.
    std::shared_ptr<DecodeJob> submit(std::shared_ptr<const std::vector<uint8_t>> bytes, void* owner,
                                      std::string path, bool onDemand = false);
    // The job goes before every job queued without hurry, and is decoded
    // even while the rest are held back.
    void hurry(const std::shared_ptr<DecodeJob>& job);
    // Until this is called (at the first frame shown, and again after each
    // stop), the workers decode only the jobs hurried: the start's own work
    // on the main thread does not share the cores with the rest.
    void release();
    // The job's pixels, the caller's to free: decoded on this thread when no
    // worker has begun them, else waited for. Null when the file cannot be
    // decoded, or when they were taken already.
    SDL_Surface* take(DecodeJob& job);
    // The picture is gone: its file is not decoded if no worker has begun it,
    // and its pixels are let go.
    void drop(DecodeJob& job);
    // A job the workers have finished that is neither taken nor dropped, in
    // the order they finished them; null when there is none. Without
    // workers, the job they would have begun next, decoded on this thread
    // (null when none may be begun yet).
    std::shared_ptr<DecodeJob> nextFinished();
    // Whether nothing is left to decode or hand over.
    bool idle();
    // Ends the workers (each finishes the file it is decoding) and forgets
    // every job; a later submit starts them again.
    void stop();

    int workers() const { return int(threads_.size()); }

private:
    static std::thread startThread(std::function<void()> body) { return std::thread(std::move(body)); }
    void work();
    // With the lock held: the job to decode next, now Decoding; null when
    // none may be begun (the rest are held back, or there are none).
    std::shared_ptr<DecodeJob> nextQueued();
    // Decodes a job nextQueued gave, the lock let go meanwhile. False when
    // the job was dropped meanwhile (its pixels are let go), else it is Done.
    bool decode(std::unique_lock<std::mutex>& hold, DecodeJob& job);

    Decode decode_;
    StartWorker startWorker_;
    std::mutex lock_;
    std::condition_variable queued_;    // a job was queued, or the workers must stop
    std::condition_variable finished_;  // a job was decoded
    std::deque<std::shared_ptr<DecodeJob>> queue_;
    std::deque<std::shared_ptr<DecodeJob>> hurried_;  // served first (the same jobs stay in queue_)
    std::deque<std::shared_ptr<DecodeJob>> finishedJobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
    bool held_ = true;
    int decoding_ = 0;  // jobs begun by nextQueued and not yet decoded
};

}  // namespace platform
