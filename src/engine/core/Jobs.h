#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

// Slow work, such as reading and decoding files, kept off the main thread.
namespace engine::Jobs {

// Runs `work` in the background, then `done` on the main thread at the start of a later frame. `work` must
// not throw, nor touch the scene or the registry. A headless run does both at the start of the next frame.
void Post(Action work, Action done);

// Makes the worker at once rather than at the first job: a thread that is made while a library is being
// loaded waits for the loading to end.
void Start();

// Calls `work` with each index below `count`, on several threads at once, and returns when all are done.
void SideBySide(size_t count, const std::function<void(size_t)>& work);

template <class Work>
auto Run(Work work) {
    using Result = decltype(work());
    Future<Result> future;
    auto result = std::make_shared<std::optional<Result>>();
    Post([work = std::move(work), result] { *result = work(); },
         [future, result] { future.Set(std::move(result->value())); });
    return future;
}

}  // namespace engine::Jobs
