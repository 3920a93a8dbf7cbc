#include "engine/net/WebWorker.h"

#include <curl/curl.h>

#include <csignal>
#include <map>
#include <utility>

#include "engine/net/Url.h"

namespace engine {

// One request and what has come back so far.
class WebWorker::Transfer {
public:
    Transfer(const std::string& url, const std::optional<std::string>& form, const HttpLimits& limits)
        : maxBodyBytes(limits.maxBodyBytes) {
        curl_easy_setopt(easy, CURLOPT_URL, Url::EscapeIllegal(url).c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, quitting waits for a name server that does not answer.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (form) {
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(form->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, form->data());
        }
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() { curl_easy_cleanup(easy); }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (result == CURLE_WRITE_ERROR) {
            response.error = "the reply is too large";
        } else if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else if (status >= 400) {
            response.error = "HTTP " + std::to_string(status);
        }
        if (result != CURLE_OK) response.body.clear();
        answer.set_value(std::move(response));
    }

    CURL* const easy = curl_easy_init();
    std::promise<HttpResponse> answer;

private:
    static constexpr long kMaxRedirects = 5;

    static size_t Receive(char* data, size_t, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.response.body.size() + count > transfer.maxBodyBytes) return 0;
        transfer.response.body.append(data, count);
        return count;
    }

    size_t maxBodyBytes;
    HttpResponse response;
};

WebWorker::WebWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

WebWorker::~WebWorker() {
    thread.request_stop();
    curl_multi_wakeup(multi);
    thread.join();
    arrivals.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

std::future<HttpResponse> WebWorker::Send(const std::string& url, const std::optional<std::string>& form,
                                          const HttpLimits& limits) {
    auto transfer = std::make_unique<Transfer>(url, form, limits);
    auto answer = transfer->answer.get_future();
    std::scoped_lock lock(mutex);
    arrivals.push_back(std::move(transfer));
    curl_multi_wakeup(multi);
    return answer;
}

void WebWorker::Run(std::stop_token stop) {
    // A server that hangs up in the middle of a TLS write would otherwise end the program.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    constexpr int kLongestSleepMs = 60'000;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    while (!stop.stop_requested()) {
        {
            std::scoped_lock lock(mutex);
            for (auto& transfer : std::exchange(arrivals, {})) {
                CURL* easy = transfer->easy;
                curl_multi_add_handle(multi, easy);
                running[easy] = std::move(transfer);
            }
        }
        int count = 0;
        curl_multi_perform(multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
            auto finished = running.extract(message->easy_handle);
            finished.mapped()->Finish(message->data.result);
            curl_multi_remove_handle(multi, finished.key());
        }
        curl_multi_poll(multi, nullptr, 0, kLongestSleepMs, nullptr);
    }
    for (const auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
}

}  // namespace engine
