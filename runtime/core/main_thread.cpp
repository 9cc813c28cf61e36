/*
 * Keeps work for the frame loop to run later. Posting adds to a list under a mutex;
 * RunMainThreadQueue takes out what is due and calls it with the lock released.
 */
#include "platform/main_thread.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "runtime/core/engine_loop.h"
#include "runtime/core/main_thread_queue.h"
#include "runtime/core/time_state.h"

namespace crumple {
namespace {

struct Delayed {
    double due;
    std::function<void()> work;
};

struct Queue {
    std::mutex mutex;
    std::vector<Delayed> items;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> work) { PostDelayed(0, std::move(work)); }

void MainThread::PostDelayed(double seconds, std::function<void()> work) {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.items.push_back({TheTime().realtime + seconds, std::move(work)});
}

void RunMainThreadQueue() {
    Queue& q = TheQueue();
    std::vector<Delayed> due;
    {
        std::lock_guard lock(q.mutex);
        double now = TheTime().realtime;
        // The stable partition keeps posting order, not due order: delays of 2 s then 1 s, both
        // over, run the 2 s one first.
        auto split = std::stable_partition(q.items.begin(), q.items.end(),
                                           [&](const Delayed& d) { return d.due <= now; });
        due.assign(std::make_move_iterator(q.items.begin()), std::make_move_iterator(split));
        q.items.erase(q.items.begin(), split);
    }
    // Runs unlocked so that work may post again without deadlock; such a post waits for the next
    // run.
    for (auto& d : due) d.work();
}

void ClearMainThreadQueue() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.items.clear();
}

}  // namespace crumple
