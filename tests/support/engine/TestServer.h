#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

#include "support/engine/TestRun.h"

// A real web server on loopback. Give it its routes, then Start it.
class TestServer : public httplib::Server {
public:
    ~TestServer() override {
        stop();
        if (thread.joinable()) thread.join();
    }

    // Returns the address of its root, which ends in a slash.
    std::string Start() {
        set_keep_alive_max_count(1);
        const int port = bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { listen_after_bind(); });
        while (!is_running()) std::this_thread::yield();
        return "http://127.0.0.1:" + std::to_string(port) + "/";
    }

private:
    std::thread thread;
};

// The network runs on real time: steps frames that take no game time until `done`. False after ten seconds.
inline bool AwaitNetwork(TestRun& run, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        run.Step(0);
    }
    return done();
}
