#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

// Work that spans frames, written as a coroutine and run by Component::StartTask:
//
//     Task UIStoryPlay::Load(std::string path) {
//         const HttpResponse reply = co_await Http::Get(path);
//         co_await NextFrame();
//         co_await AnotherTask();
//     }
//
// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle.
class [[nodiscard]] Task {
public:
    // Where a started task, with all the tasks nested in it, stands waiting.
    struct Pause {
        std::coroutine_handle<> at;
        std::function<bool()> until;
        bool endOfFrame = false;
    };

    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Pause* pause = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Task() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle.promise().caller = caller;
        handle.promise().pause = caller.promise().pause;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().error) std::rethrow_exception(handle.promise().error);
    }

private:
    friend class TaskRunner;
    explicit Task(Handle started) : handle(started) {}

    Handle handle;
};

// Pauses a task until a condition holds; it is asked once a frame.
struct Wait {
    std::function<bool()> until;
    bool endOfFrame = false;

    bool await_ready() const { return !endOfFrame && until(); }
    void await_suspend(Task::Handle task) { *task.promise().pause = {task, std::move(until), endOfFrame}; }
    void await_resume() const {}
};

Wait NextFrame();
// After this frame's updates, motion and layout, and before it is drawn.
Wait EndOfFrame();
Wait Seconds(float seconds);
inline Wait Until(std::function<bool()> condition) { return {std::move(condition)}; }

// A value that arrives in a later frame. Copies share it: its maker keeps one to call Set on, on the main
// thread, and a task awaits another.
template <class T>
class Future {
public:
    void Set(T value) const { *state = std::move(value); }
    bool IsReady() const { return state->has_value(); }
    T& Value() const { return state->value(); }
    // Nobody is waiting for it any more.
    bool IsAbandoned() const { return state.use_count() == 1; }

    bool await_ready() const { return IsReady(); }
    void await_suspend(Task::Handle task) const {
        *task.promise().pause = {task, [state = state] { return state->has_value(); }};
    }
    T await_resume() const { return Value(); }

private:
    std::shared_ptr<std::optional<T>> state = std::make_shared<std::optional<T>>();
};

}  // namespace engine
