#include "engine/render/raster_jobs.h"

#include <SDL.h>

#include <pthread.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

#if defined(__GLIBC__)
// Rasterising frees buffers of megabytes. The allocator keeps what is freed in an arena for that arena's use, and
// each thread would have one: some 60 MB more in a late stage. One arena for all, set before any thread starts.
const int oneArena = mallopt(M_ARENA_MAX, 1);

// Once a burst of work is over, by the last worker to finish it, at most every few seconds.
void GiveBackFreedMemory() { malloc_trim(0); }
#else
void GiveBackFreedMemory() {}
#endif

using Clock = std::chrono::steady_clock;

// Trimming makes the game's next allocations fault their pages in again, so not after every burst.
constexpr auto kBetweenTrims = std::chrono::seconds(10);

// A phone has four fast cores or more; the game's own thread is one of them.
constexpr unsigned kMostWorkers = 4;

enum class State { Queued, Running, Done };

}  // namespace

struct RasterJobs::Job {
    std::function<void()> work;
    std::exception_ptr failure;
    State state = State::Queued;  // under the pool's lock
};

namespace {

class Pool {
public:
    Pool() : count(static_cast<int>(std::min(std::max(std::thread::hardware_concurrency(), 2u) - 1, kMostWorkers))) {
        // Surfaces share one description of each pixel format, made with the first and freed with the last. Holding
        // those that rasterising uses keeps the workers from making and freeing them at once.
        for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888}) SDL_AllocFormat(format);

        for (int i = 0; i < count; ++i) threads.emplace_back([this] { Serve(); });
    }

    ~Pool() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    std::shared_ptr<RasterJobs::Job> Start(std::function<void()> work, bool soon) {
        auto job = std::make_shared<RasterJobs::Job>();
        job->work = std::move(work);
        {
            const std::scoped_lock lock(mutex);
            (soon ? urgent : later).push_back(job);
        }
        wake.notify_one();
        return job;
    }

    void Finish(RasterJobs::Job& job) {
        std::unique_lock lock(mutex);
        while (job.state != State::Done) {
            if (job.state == State::Queued) {
                Run(job, lock);
            } else if (const auto next = Next(urgent)) {
                Run(*next, lock);
            } else {
                finished.wait(lock);
            }
        }
        if (job.failure) std::rethrow_exception(job.failure);
    }

    void Hurry(const std::shared_ptr<RasterJobs::Job>& job) {
        {
            const std::scoped_lock lock(mutex);
            if (job->state != State::Queued) return;
            urgent.push_back(job);  // and whichever of its two places is reached first runs it
        }
        wake.notify_one();
    }

    bool IsDone(const RasterJobs::Job& job) {
        const std::scoped_lock lock(mutex);
        return job.state == State::Done;
    }

    int Workers() const { return count; }

private:
    // A job that the game's thread took over stays in its queue, and is passed over here.
    static std::shared_ptr<RasterJobs::Job> Next(std::deque<std::shared_ptr<RasterJobs::Job>>& queue) {
        while (!queue.empty()) {
            auto job = std::move(queue.front());
            queue.pop_front();
            if (job->state == State::Queued) return job;
        }
        return nullptr;
    }

    void Serve() {
        pthread_setname_np(pthread_self(), "rasteriser");  // as a profile shows it
        std::unique_lock lock(mutex);
        while (!stopping) {
            auto job = Next(urgent);
            const bool forLater = !job && workingForLater + 1 < std::max(count, 2);
            if (forLater) job = Next(later);
            if (job) {
                ++working;
                workingForLater += forLater;
                Run(*job, lock);
                workingForLater -= forLater;
                --working;
                freedSinceTrim = true;
            } else if (freedSinceTrim && working == 0 && Clock::now() >= nextTrim) {
                freedSinceTrim = false;
                nextTrim = Clock::now() + kBetweenTrims;
                lock.unlock();
                GiveBackFreedMemory();
                lock.lock();
            } else if (freedSinceTrim && working == 0) {
                wake.wait_until(lock, nextTrim);
            } else {
                wake.wait(lock);
            }
        }
    }

    void Run(RasterJobs::Job& job, std::unique_lock<std::mutex>& lock) {
        job.state = State::Running;
        std::function<void()> work = std::move(job.work);
        lock.unlock();
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        work = nullptr;  // what it captured goes here, off the lock
        lock.lock();
        job.failure = failure;
        job.state = State::Done;
        finished.notify_all();
    }

    const int count;
    std::mutex mutex;
    std::condition_variable wake, finished;
    std::deque<std::shared_ptr<RasterJobs::Job>> urgent, later;
    bool stopping = false;
    int working = 0, workingForLater = 0;
    bool freedSinceTrim = false;
    Clock::time_point nextTrim;
    std::vector<std::thread> threads;  // last, so that they start once the rest is ready
};

// Its threads are stopped and joined as the program ends; what they read, the pictures and the typeface, never is.
Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

std::shared_ptr<RasterJobs::Job> RasterJobs::Start(std::function<void()> work, bool soon) {
    return ThePool().Start(std::move(work), soon);
}

void RasterJobs::Hurry(const std::shared_ptr<Job>& job) { ThePool().Hurry(job); }

void RasterJobs::Finish(Job& job) { ThePool().Finish(job); }

bool RasterJobs::IsDone(const Job& job) { return ThePool().IsDone(job); }

int RasterJobs::Workers() { return ThePool().Workers(); }
