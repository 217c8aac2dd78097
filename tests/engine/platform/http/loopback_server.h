#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace TestSupport {

// An httplib server on 127.0.0.1 and a free port, listening on its own thread until destroyed.
class LoopbackServer {
public:
    // Plain HTTP.
    LoopbackServer();
    // HTTPS with the given PEM files.
    LoopbackServer(const std::string& certificateFile, const std::string& keyFile);
    ~LoopbackServer();

    httplib::Server& Routes() { return *server; }
    // Binds and starts listening; false when no port could be bound.
    bool Start();
    int Port() const { return port; }
    // "http://127.0.0.1:<port>" (or https).
    std::string BaseUrl() const;
    void Stop();

private:
    std::unique_ptr<httplib::Server> server;
    bool tls = false;
    int port = -1;
    std::thread thread;
};

}  // namespace TestSupport
