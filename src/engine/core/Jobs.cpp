/*
 * Runs posted jobs one after another, on a single background thread or, in a headless run, inside
 * BeginFrame. Post adds to two queues in the same order; the worker takes only from `waiting`, and
 * `finished` tells BeginFrame how many completions at the front of the other queue are due.
 * SideBySide stands apart from this and shares a loop among threads that live only for the call.
 */
#include "engine/core/Jobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Run.h"

namespace engine::Jobs {
namespace {

constexpr unsigned kMostSideBySide = 8;

class Worker : public Service {
public:
    Worker() {
        if (!engine::Run::IsHeadless()) thread = std::jthread([this](std::stop_token stop) { Work(stop); });
    }

    void Post(Action work, Action done) {
        completions.push_back(std::move(done));
        const std::scoped_lock held(lock);
        waiting.push_back(std::move(work));
        wake.notify_one();
    }

    void BeginFrame() override {
        if (completions.empty()) return;
        std::unique_lock held(lock);
        while (!thread.joinable() && !waiting.empty()) DoNext(held);
        // The count is taken under the lock, which is then let go because a completion may itself
        // call Post.
        int due = std::exchange(finished, 0);
        held.unlock();

        for (; due > 0; --due) {
            // Moved out and popped first, as the completion may add to this queue while it runs.
            const Action done = std::move(completions.front());
            completions.pop_front();
            Log::Guard(done);
        }
    }

    // Assigning an empty thread asks the old one to stop and joins it: a job under way is
    // finished, those still waiting are not started.
    void Quit() override { thread = {}; }

private:
    void Work(std::stop_token stop) {
        std::unique_lock held(lock);
        // After a stop request the wait still answers true while jobs are waiting, so the second
        // test is what ends the loop.
        while (wake.wait(held, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested())
            DoNext(held);
    }

    // Needs the lock held and a job waiting. The lock is open while the job runs, so that Post
    // does not block, and a job that throws a standard exception still counts as finished.
    void DoNext(std::unique_lock<std::mutex>& held) {
        const Action work = std::move(waiting.front());
        waiting.pop_front();
        held.unlock();
        Log::Guard(work);
        held.lock();
        ++finished;
    }

    // Jobs finish in the order they were posted, so their completions never leave the main thread.
    std::deque<Action> completions;
    std::mutex lock;
    std::condition_variable_any wake;
    std::deque<Action> waiting;
    int finished = 0;
    // Declared last, so that it is joined before the lock and queues it uses are destroyed.
    std::jthread thread;
};

}  // namespace

void SideBySide(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto share = [&] {
        for (size_t index = next++; index < count; index = next++) work(index);
    };
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostSideBySide);
    // The caller takes a share too, hence one helper fewer: 3 indices on 8 cores make min(8, 3) -
    // 1 = 2 helpers. They are declared after `next` and so are joined before it goes.
    std::vector<std::jthread> helpers(std::min(threads, std::max<size_t>(count, 1)) - 1);
    for (std::jthread& helper : helpers) helper = std::jthread(share);
    share();
}

void Start() { Registry::Get<Worker>(); }

void Post(Action work, Action done) { Registry::Get<Worker>().Post(std::move(work), std::move(done)); }

}  // namespace engine::Jobs
