#include "engine/core/Jobs.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Run.h"

namespace engine::Jobs {
namespace {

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
        int due = std::exchange(finished, 0);
        held.unlock();

        for (; due > 0; --due) {
            const Action done = std::move(completions.front());
            completions.pop_front();
            Log::Guard(done);
        }
    }

    void Quit() override { thread = {}; }

private:
    void Work(std::stop_token stop) {
        std::unique_lock held(lock);
        while (wake.wait(held, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested())
            DoNext(held);
    }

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
    std::jthread thread;
};

}  // namespace

void Post(Action work, Action done) { Registry::Get<Worker>().Post(std::move(work), std::move(done)); }

}  // namespace engine::Jobs
