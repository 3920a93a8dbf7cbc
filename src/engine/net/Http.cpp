/*
 * Web addresses go to a WebClient, whose worker thread does the network part; anything else is
 * read from the disk in a job. The client polls the worker's std::future as a frame begins and
 * passes the answer on to the Future that the caller holds. Failures to read a file or reach a
 * server arrive in `error` of the response.
 */
#include "engine/net/Http.h"

#include <list>

#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/Registry.h"
#include "engine/net/Url.h"
#include "engine/net/WebWorker.h"

namespace engine::Http {
namespace {

// Carries the worker's answers over to the main thread. A run that stays offline never makes one.
class WebClient : public Service {
public:
    Future<HttpResponse> Send(const std::string& url, const std::optional<std::string>& form,
                              const HttpLimits& limits) {
        return requests.emplace_back(Request{worker.Send(url, form, limits), {}}).reply;
    }

    void BeginFrame() override {
        requests.remove_if([](Request& request) {
            // A wait of zero only asks, so a slow server does not hold up the frame.
            if (request.answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
            request.reply.Set(request.answer.get());
            return true;
        });
    }

private:
    struct Request {
        std::future<HttpResponse> answer;
        Future<HttpResponse> reply;
    };

    WebWorker worker;
    std::list<Request> requests;
};

}  // namespace

Future<HttpResponse> Get(const std::string& address, const HttpLimits& limits) {
    if (Url::IsWeb(address)) return Registry::Get<WebClient>().Send(address, std::nullopt, limits);
    // `limits` does not apply to files. The path is worked out before the job starts, so the job
    // keeps no reference to `address`.
    return Jobs::Run([path = Url::ToPath(address)] {
        HttpResponse response;
        if (std::optional<std::string> bytes = ReadFile(path)) {
            response.body = std::move(*bytes);
        } else {
            response.error = "cannot read " + path;
        }
        return response;
    });
}

Future<HttpResponse> Post(const std::string& address, const std::string& form, const HttpLimits& limits) {
    if (Url::IsWeb(address)) return Registry::Get<WebClient>().Send(address, form, limits);
    return Jobs::Run([address] { return HttpResponse{0, "", "cannot post to " + address}; });
}

}  // namespace engine::Http
