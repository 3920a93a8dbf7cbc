/*
 * Runs libcurl's multi interface on one thread. Send queues a request under the mutex and wakes
 * the worker, which makes a Transfer of it, drives all transfers together and answers each promise
 * as its transfer ends. If the library cannot be loaded, the same thread answers every request
 * with the reason instead. The mutex guards `arrivals` and `multi`; the running transfers belong
 * to the worker alone.
 */
#include "engine/net/WebWorker.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <csignal>
#include <map>
#include <utility>

#include "engine/net/Url.h"

namespace engine {

// The web library and the two dozen that it brings are opened by the worker at its first request, rather
// than by every start of the game: most runs make none, and loading them all took a good part of the time
// to the first picture.
struct WebWorker::Library {
    // Empty once everything is there; otherwise why it is not.
    std::string missing;
    void* handle = nullptr;
    CURLcode (*global_init)(long) = nullptr;
    void (*global_cleanup)() = nullptr;
    CURL* (*easy_init)() = nullptr;
    // A variadic call does not convert a number to the type that the option reads, so numeric
    // options must be passed as long, as in 1L.
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    CURLM* (*multi_init)() = nullptr;
    CURLMcode (*multi_add_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_perform)(CURLM*, int*) = nullptr;
    CURLMsg* (*multi_info_read)(CURLM*, int*) = nullptr;
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned, int, int*) = nullptr;
    CURLMcode (*multi_wakeup)(CURLM*) = nullptr;
    CURLMcode (*multi_cleanup)(CURLM*) = nullptr;

    // RTLD_NOW resolves everything here, so a broken installation shows up as a null handle and
    // not in the middle of a request.
    Library() : handle(dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL)) {
        if (!handle) {
            missing = dlerror();
            return;
        }
        const auto find = [this](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            // Only the first absent function is named; later ones do not overwrite it.
            if (!function && missing.empty()) missing = std::string("the web library lacks ") + name;
        };
        find(global_init, "curl_global_init");
        find(global_cleanup, "curl_global_cleanup");
        find(easy_init, "curl_easy_init");
        find(easy_setopt, "curl_easy_setopt");
        find(easy_getinfo, "curl_easy_getinfo");
        find(easy_strerror, "curl_easy_strerror");
        find(easy_cleanup, "curl_easy_cleanup");
        find(multi_init, "curl_multi_init");
        find(multi_add_handle, "curl_multi_add_handle");
        find(multi_remove_handle, "curl_multi_remove_handle");
        find(multi_perform, "curl_multi_perform");
        find(multi_info_read, "curl_multi_info_read");
        find(multi_poll, "curl_multi_poll");
        find(multi_wakeup, "curl_multi_wakeup");
        find(multi_cleanup, "curl_multi_cleanup");
        // Nothing may be called through these pointers until all are found. A failed start also
        // fills `missing`, which keeps the destructor from cleaning up what never began.
        if (missing.empty() && global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            missing = "the web library failed";
    }
    Library(const Library&) = delete;
    // It stays loaded: what it brings registers handlers for the end of the process.
    ~Library() {
        if (missing.empty()) global_cleanup();
    }
};

// One request and what has come back so far.
class WebWorker::Transfer {
public:
    // curl keeps a pointer to this object for Receive, so it must stay at one address while the
    // transfer runs. The worker therefore holds it by unique_ptr and moves only the pointer.
    Transfer(const Library& library, const Request& request)
        : curl(library), easy(curl.easy_init()), maxBodyBytes(request.limits.maxBodyBytes) {
        curl.easy_setopt(easy, CURLOPT_URL, Url::EscapeIllegal(request.url).c_str());
        curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl.easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // This covers the whole transfer, with name look-up and redirects; curl takes zero as no
        // limit.
        curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.limits.timeout.count()));
        curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, quitting waits for a name server that does not answer.
        curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl.easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (request.form) {
            // The size goes first, because the next call copies that many bytes at once. The copy
            // is needed since the request is gone before the transfer runs. An empty form still
            // makes a POST.
            curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.form->size()));
            curl.easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->data());
        }
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() { curl.easy_cleanup(easy); }

    // Call it once per transfer: it moves the response out, and a promise takes only one value.
    void Finish(CURLcode result, std::promise<HttpResponse>& answer) {
        long status = 0;
        curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // Receive causes this result by taking fewer bytes than it was offered.
        if (result == CURLE_WRITE_ERROR) {
            response.error = "the reply is too large";
        } else if (result != CURLE_OK) {
            response.error = curl.easy_strerror(result);
        } else if (status >= 400) {
            // The body is kept here, so the caller can still read what the server said about the
            // error; only a transfer that broke off loses its partial body.
            response.error = "HTTP " + std::to_string(status);
        }
        if (result != CURLE_OK) response.body.clear();
        answer.set_value(std::move(response));
    }

    // Declared before `easy`, whose initialiser already calls through it.
    const Library& curl;
    CURL* const easy;

private:
    static constexpr long kMaxRedirects = 5;

    static size_t Receive(char* data, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // A body of exactly the limit passes. With 8388608 bytes allowed and 8388600 held, 8 more
        // are taken, while 9 are refused and end the transfer.
        if (transfer.response.body.size() + count > transfer.maxBodyBytes) return 0;
        transfer.response.body.append(data, count);
        return count;
    }

    size_t maxBodyBytes;
    HttpResponse response;
};

WebWorker::WebWorker() : thread([this](std::stop_token stop) { Run(stop); }) {}

WebWorker::~WebWorker() {
    // The stop is requested before the wake-up, so that the worker sees it when its poll returns.
    // In Refuse the stop token itself ends the wait.
    thread.request_stop();
    {
        std::scoped_lock lock(mutex);
        if (multi) library->multi_wakeup(multi);
    }
    thread.join();
}

std::future<HttpResponse> WebWorker::Send(const std::string& url, const std::optional<std::string>& form,
                                          const HttpLimits& limits) {
    std::scoped_lock lock(mutex);
    // The future is taken under the lock, before the worker can move the promise away.
    std::future<HttpResponse> answer =
        arrivals.emplace_back(Request{url, form, limits, {}}).answer.get_future();
    // Until the library is loaded the worker is not waiting in it, and it takes the request when it is.
    if (multi) library->multi_wakeup(multi);
    // This reaches a worker in Refuse, as the wake-up above reaches one in the poll.
    arrived.notify_one();
    return answer;
}

void WebWorker::Run(std::stop_token stop) {
    // A server that hangs up in the middle of a TLS write would otherwise end the program.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    library = std::make_unique<Library>();
    if (!library->missing.empty()) return Refuse(stop);
    {
        // Send and the destructor use `library` only after seeing `multi` set under this mutex, so
        // they never meet a half-loaded one.
        std::scoped_lock lock(mutex);
        multi = library->multi_init();
    }

    constexpr int kLongestSleepMs = 60'000;
    // Keyed by the easy handle, since that is how curl's messages name a transfer.
    std::map<CURL*, std::pair<std::unique_ptr<Transfer>, std::promise<HttpResponse>>> running;
    while (!stop.stop_requested()) {
        {
            std::scoped_lock lock(mutex);
            for (Request& request : std::exchange(arrivals, {})) {
                auto transfer = std::make_unique<Transfer>(*library, request);
                CURL* easy = transfer->easy;
                library->multi_add_handle(multi, easy);
                running[easy] = {std::move(transfer), std::move(request.answer)};
            }
        }
        int count = 0;
        library->multi_perform(multi, &count);
        while (const CURLMsg* message = library->multi_info_read(multi, &count)) {
            auto finished = running.extract(message->easy_handle);
            // The message belongs to curl and is no longer valid once its handle is removed, so
            // the result is read first. The extracted node then frees the transfer at the end of
            // the turn, after the removal.
            finished.mapped().first->Finish(message->data.result, finished.mapped().second);
            library->multi_remove_handle(multi, finished.key());
        }
        // Sleeps until a socket, one of curl's timers or a wake-up needs attention. A wake-up sent
        // since `arrivals` was emptied is not lost: it makes this call return at once.
        library->multi_poll(multi, nullptr, 0, kLongestSleepMs, nullptr);
    }
    // Handles leave `multi` before they are freed. The promises go unanswered, so a future still
    // held reports a broken promise.
    for (const auto& [easy, transfer] : running) library->multi_remove_handle(multi, easy);
    running.clear();
    std::scoped_lock lock(mutex);
    // Cleared under the lock, so that Send cannot wake a handle that is already gone.
    library->multi_cleanup(std::exchange(multi, nullptr));
}

// Without the library every request fails at once, saying why.
void WebWorker::Refuse(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // The lock is released while waiting. After a stop this is false once nothing is queued, so
    // requests that are already in still get their answer.
    while (arrived.wait(lock, stop, [this] { return !arrivals.empty(); })) {
        for (Request& request : std::exchange(arrivals, {}))
            request.answer.set_value({0, "", "the web cannot be reached: " + library->missing});
    }
}

}  // namespace engine
