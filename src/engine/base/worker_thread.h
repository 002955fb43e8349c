#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// The lock, the wake-up and the thread of a worker that serves a queue its owner keeps. The owner starts `thread`
// when it first has work, and calls Stop as it goes, which tells the worker to stop, wakes it and waits for it.
class WorkerThread {
protected:
    WorkerThread() = default;
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    ~WorkerThread() = default;

    void Stop() {
        {
            const std::scoped_lock lock(mutex);
            stopping = true;
        }
        work.notify_one();
        if (thread.joinable()) thread.join();
    }

    std::mutex mutex;
    std::condition_variable work;
    bool stopping = false;  // under the lock
    std::thread thread;
};
