// A few threads that turn drawings into pixels while the game's thread builds the frame. Work given to them reads
// only what no one changes meanwhile, and owns what it captures.
#pragma once

#include <functional>
#include <memory>

class RasterJobs {
public:
    struct Job;

    // `soon` is for the frame being drawn; the rest waits until none of that is left.
    static std::shared_ptr<Job> Start(std::function<void()> work, bool soon);
    // Moves a job that waits for later among those due soon.
    static void Hurry(const std::shared_ptr<Job>& job);
    // Runs it here when no worker has begun it, and otherwise helps with what is due soon until it is done.
    // Throws what the work threw.
    static void Finish(Job& job);
    static bool IsDone(const Job& job);

    // How many threads work besides the game's own. One of them is kept from work for later, so that a frame never
    // waits for all of it.
    static int Workers();
};
