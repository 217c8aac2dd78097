#include "server/http_server.h"

#include <httplib.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace WordRaceServer {

HttpServer::HttpServer(Service& svc, HttpServerOptions opts) : service(svc), options(std::move(opts)) {
    if (!options.tlsCert.empty() || !options.tlsKey.empty()) {
        server = std::make_unique<httplib::SSLServer>(options.tlsCert.c_str(), options.tlsKey.c_str());
    } else {
        server = std::make_unique<httplib::Server>();
    }
    const int threads = options.threads > 0 ? options.threads : 8;
    server->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    server->set_payload_max_length(kMaxBodyBytes + kMaxQueryBytes);
    // Replies go out as a header write and a body write; without this, Nagle and delayed ACKs add 40 ms.
    server->set_tcp_nodelay(true);
    // A worker serves one connection at a time: keep idle keep-alive connections short so waiting ones
    // get a worker soon, but long enough that a busy client reuses its connection.
    server->set_keep_alive_max_count(100);
    server->set_keep_alive_timeout(2);
    server->set_read_timeout(10, 0);
    server->set_write_timeout(10, 0);

    const bool log = options.accessLog;
    auto handle = [this, log](const httplib::Request& req, httplib::Response& res) {
        const auto started = std::chrono::steady_clock::now();
        HttpRequestData data;
        data.method = req.method;
        data.path = req.path;
        data.host = req.get_header_value("Host");
        const auto mark = req.target.find('?');
        if (mark != std::string::npos) {
            data.query = req.target.substr(mark + 1);
        }
        data.body = req.body;
        data.contentType = req.get_header_value("Content-Type");
        const Reply reply = service.Handle(data);
        res.status = reply.httpStatus;
        res.set_content(reply.body, "application/json; charset=utf-8");
        if (log) {
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - started)
                                    .count();
            // The query and the body carry tokens and passwords: only the path is written.
            std::fprintf(stderr, "%s %.120s %d %lldus\n", req.method.c_str(), req.path.c_str(),
                         reply.httpStatus, static_cast<long long>(micros));
        }
    };
    const char* any = "/.*";
    server->Get(any, handle);
    server->Post(any, handle);
    server->Put(any, handle);
    server->Patch(any, handle);
    server->Delete(any, handle);
    server->Options(any, handle);
}

HttpServer::~HttpServer() = default;

bool HttpServer::IsValid() const {
    return server->is_valid();
}

int HttpServer::Bind(const std::string& host, int port) {
    if (!server->is_valid()) {
        return -1;
    }
    if (port == 0) {
        boundPort = server->bind_to_any_port(host.c_str());
    } else {
        boundPort = server->bind_to_port(host.c_str(), port) ? port : -1;
    }
    boundHost = host;
    return boundPort;
}

namespace {

// Opens and closes one connection, which wakes a listening loop blocked in accept().
void Poke(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string target = host == "0.0.0.0" ? "127.0.0.1" : host == "::" ? "::1" : host;
    if (getaddrinfo(target.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) {
        return;
    }
    for (addrinfo* a = found; a; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            continue;
        }
        const bool connected = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        ::close(fd);
        if (connected) {
            break;
        }
    }
    freeaddrinfo(found);
}

}  // namespace

bool HttpServer::Listen() {
    listening = true;
    if (stopRequested) {
        listening = false;
        return true;
    }
    const bool ok = server->listen_after_bind();
    listening = false;
    return ok;
}

void HttpServer::Stop() {
    stopRequested = true;
    // httplib ignores a stop before its loop runs, and a stop racing its accept() can leave it waiting;
    // repeat the stop and wake accept() until Listen has returned.
    while (listening) {
        server->stop();
        if (boundPort > 0) {
            Poke(boundHost, boundPort);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    server->stop();
}

}  // namespace WordRaceServer
