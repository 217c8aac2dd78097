/*
 * Runs an httplib server on a background thread so that a test can send it requests over loopback.
 * Start() binds on the calling thread, so the port is known before the accept loop moves to the
 * other thread; Stop(), also called by the destructor, ends that loop and joins.
 */
#include "engine/platform/http/loopback_server.h"

#include <chrono>

namespace TestSupport {

LoopbackServer::LoopbackServer() : server(std::make_unique<httplib::Server>()) {}

LoopbackServer::LoopbackServer(const std::string& certificateFile, const std::string& keyFile)
    : server(std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str())), tls(true) {}

LoopbackServer::~LoopbackServer() {
    Stop();
}

bool LoopbackServer::Start() {
    if (!server->is_valid()) {
        return false;
    }
    // httplib holds a worker per kept-alive connection; closing after each reply keeps many parallel
    // requests from waiting on idle connections.
    server->set_keep_alive_max_count(1);
    port = server->bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        return false;
    }
    thread = std::thread([this] { server->listen_after_bind(); });
    // Up to 500 sleeps of 2 ms give the loop about a second to come up.
    for (int i = 0; i < 500 && !server->is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return server->is_running();
}

std::string LoopbackServer::BaseUrl() const {
    return std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(port);
}

void LoopbackServer::Stop() {
    server->stop();
    // Not joinable if Start() never launched the thread or an earlier Stop() already joined it.
    if (thread.joinable()) {
        thread.join();
    }
}

}  // namespace TestSupport
