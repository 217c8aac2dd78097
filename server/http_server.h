#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/service.h"

namespace WordRaceServer {

struct HttpServerOptions {
    std::string tlsCert;  // PEM files; both set: HTTPS, both empty: plain HTTP
    std::string tlsKey;
    int threads = 8;        // handler threads: they run the service (store calls, password hashing)
    int ioThreads = 2;      // network threads: they hold every connection, however slow
    bool accessLog = true;  // one line per request: method, path, status, time (never the query or body)
    int backlog = 4096;     // pending connections the kernel queues (it may cap this lower)
    std::size_t maxConnections = 20000;  // more are answered "busy" and closed
    // Time-outs. The header one runs from a request's first byte to the end of its header, so a client
    // that trickles bytes cannot stretch it; idle is the wait of a kept-alive connection for its next
    // request, which costs only memory.
    std::chrono::milliseconds headerTimeout{10000};
    std::chrono::milliseconds bodyTimeout{20000};
    std::chrono::milliseconds idleTimeout{60000};
    std::chrono::milliseconds writeTimeout{20000};
    std::size_t maxHeaderBytes = 16 * 1024;  // request line and header fields together
    std::size_t maxHeaderFields = 64;
    // Peers (a reverse proxy on this machine) whose X-Forwarded-For names the client address that abuse
    // limits count by; anyone else's is ignored.
    std::vector<std::string> trustedProxies;
    // Where access lines go; stderr when empty.
    std::function<void(std::string_view)> log;
};

// The HTTP front of the service on Boost.Beast: a few network threads hold every connection and hand
// complete requests to a pool of handler threads. Every path reaches the service, which answers unknown
// ones with the envelope; what never reaches it (too large, too slow, malformed) is answered with the
// envelope here.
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
    // From any thread, also before Listen; Listen returns soon after.
    void Stop();

    class Core;

private:
    std::unique_ptr<Core> core;
};

}  // namespace WordRaceServer
