/*
 * Sends requests to a small server on this machine and checks what comes back, including failures,
 * timeouts, redirects, certificates and local files. A test first adds its routes, then calls
 * Start, whose address ends in a slash so that a path can be joined on. Http::Get and Http::Post
 * return a future, and Await runs the test's frames until it is filled. A failed request is still
 * answered, with its error set.
 */
#include "engine/net/Http.h"

#include <gmock/gmock.h>

#include <future>

#include "engine/net/Url.h"
#include "support/engine/TestServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

struct HttpTest : testing::Test {
    HttpResponse Await(Future<HttpResponse> reply) {
        // The reply must be a new one: an answer already there on the first look fails the test.
        EXPECT_FALSE(reply.IsReady());
        EXPECT_TRUE(AwaitNetwork(run, [&] { return reply.IsReady(); }));
        return reply.Value();
    }

    // Members are destroyed in reverse, so the run and its open requests end before the server
    // does.
    TestServer server;
    TestRun run;
};

TEST_F(HttpTest, ValuesArriveAsTheyWereMeant) {
    // The value may come from the query or from a posted form, so one handler serves both routes.
    const auto echo = [](const Request& in, Response& out) { out.body = in.get_param_value("v"); };
    server.Get("/echo", echo).Post("/echo", echo);
    server.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/echo?v=there"); });
    const std::string root = server.Start();

    EXPECT_EQ(Await(Http::Get(root + "echo?v=" + Url::Escape("a b&c=海+%"))).body, "a b&c=海+%");
    // Nothing is escaped here, so quotes, braces, the space and 海 have to be made fit for an
    // address by Get itself.
    EXPECT_EQ(Await(Http::Get(root + R"(echo?v={"id": "海"})")).body, R"({"id": "海"})");
    EXPECT_EQ(Await(Http::Post(root + "echo", "v=" + Url::Escape("x y"))).body, "x y");
    EXPECT_EQ(Await(Http::Get(root + "moved")).body, "there");
}

TEST_F(HttpTest, ReportsEveryKindOfFailure) {
    const std::string secret = Paths::Data() + "/secret";
    WriteFile(secret, "secret");
    server.Get("/huge", [](const Request&, Response& out) { out.body.assign(100'000, 'x'); });
    // A file address works when it is asked for directly, but a server must not be able to lead a
    // request to one.
    server.Get("/local", [&](const Request&, Response& out) { out.set_redirect(Url::FromPath(secret)); });
    server.Get("/circle", [](const Request&, Response& out) { out.set_redirect("/circle"); });
    const std::string root = server.Start();

    EXPECT_EQ(Await(Http::Get(root + "missing")).error, "HTTP 404");
    // The first answer is twice the allowed 50,000 bytes, and the last address is expected to have
    // no listener.
    for (const std::string& url : {root + "huge", root + "local", root + "circle", {"http://127.0.0.1:1/"}}) {
        const HttpResponse reply = Await(Http::Get(url, {.maxBodyBytes = 50'000}));
        EXPECT_FALSE(reply.Ok()) << url;
        // Whatever had arrived before the failure is not handed out.
        EXPECT_EQ(reply.body, "") << url;
    }
}

TEST_F(HttpTest, ASlowServerHoldsUpNeitherOtherRequestsNorQuitting) {
    std::promise<void> release;
    // The shared future is copied into the handler, so several slow requests can wait on the one
    // promise.
    server.Get("/slow", [held = release.get_future().share()](const Request&, Response&) { held.wait(); });
    server.Get("/fast", [](const Request&, Response& out) { out.body = "fast"; });
    const std::string root = server.Start();

    const Future<HttpResponse> slow = Http::Get(root + "slow");
    // The slow request is still open at this point, so an answer here shows that requests do not
    // queue behind each other.
    EXPECT_EQ(Await(Http::Get(root + "fast")).body, "fast");
    EXPECT_THAT(Await(Http::Get(root + "slow", {.timeout = 50ms})).error, HasSubstr("Timeout"));
    // Quits with the first request still waiting; it has to return without an answer, and the old
    // future is left unfilled.
    run.Restart();
    EXPECT_FALSE(slow.IsReady());
    // Frees the handlers that still wait.
    release.set_value();
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    // Valid from a minute ago until an hour from now, so that its dates are no reason to refuse
    // it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signed with its own key, so no known authority stands behind it.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    httplib::SSLServer impostor(certificate.get(), key.get());
    // Binding before the thread starts gives the port, and the socket is there before the request
    // is sent.
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { impostor.listen_after_bind(); });

    const HttpResponse reply = Await(Http::Get("https://127.0.0.1:" + std::to_string(port)));
    EXPECT_THAT(reply.error, HasSubstr("certificate"));
    // The thread joins when it goes out of scope, so the server has to be told to stop before
    // that.
    impostor.stop();
}

TEST_F(HttpTest, ReadsFilesByPathAndByAddress) {
    // Each odd character means something in an address: as a plain path it is taken literally, and
    // FromPath has to escape it.
    const std::string path = Paths::Data() + "/what? 100% 海";
    WriteFile(path, "content");

    EXPECT_EQ(Await(Http::Get(path)).body, "content");
    // This question mark does start a query, which is left out when the file is looked for.
    EXPECT_EQ(Await(Http::Get(Url::FromPath(path) + "?time=1")).body, "content");
    EXPECT_THAT(Await(Http::Get(path + ".missing")).error, HasSubstr(".missing"));
    EXPECT_FALSE(Await(Http::Post(path, "")).Ok());
}

}  // namespace
}  // namespace engine
