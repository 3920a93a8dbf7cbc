#pragma once

#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpResponse.h"

namespace engine {

// Runs web requests side by side on a thread of its own, so that neither a name look-up nor a TLS handshake
// holds up a frame. Requests still under way when it is destroyed are abandoned.
class WebWorker {
public:
    WebWorker();
    ~WebWorker();

    // A request with a form is a POST.
    std::future<HttpResponse> Send(const std::string& url, const std::optional<std::string>& form,
                                   const HttpLimits& limits);

private:
    struct Library;
    class Transfer;
    struct Request {
        std::string url;
        std::optional<std::string> form;
        HttpLimits limits;
        std::promise<HttpResponse> answer;
    };

    void Run(std::stop_token stop);
    void Refuse(std::stop_token stop);

    std::unique_ptr<Library> library;
    // Set while the worker waits in the library.
    void* multi = nullptr;
    std::mutex mutex;
    std::condition_variable_any arrived;
    std::vector<Request> arrivals;
    std::jthread thread;
};

}  // namespace engine
