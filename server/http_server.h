#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "server/service.h"

namespace httplib {
class Server;
}

namespace WordRaceServer {

struct HttpServerOptions {
    std::string tlsCert;  // PEM files; both set: HTTPS, both empty: plain HTTP
    std::string tlsKey;
    int threads = 32;       // worker threads; each serves one connection at a time
    bool accessLog = true;  // one line per request: method, path, status, time (never the query or body)
};

// The HTTP front of the service on cpp-httplib. Every path reaches the service, which answers unknown
// ones with the envelope too.
class HttpServer {
public:
    HttpServer(Service& service, HttpServerOptions options);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // False when the TLS certificate or key could not be loaded.
    bool IsValid() const;
    // Binds host:port (port 0: any free port); returns the bound port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop; returns false when serving could not start.
    bool Listen();
    // From any thread; Listen returns soon after.
    void Stop();

private:
    Service& service;
    HttpServerOptions options;
    std::unique_ptr<httplib::Server> server;
    // A stop that comes before the listening loop runs must not be lost.
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> listening{false};
    std::string boundHost;
    int boundPort = -1;
};

}  // namespace WordRaceServer
