/*
 * Opens a loopback TCP connection, writes hand-built bytes to it and gathers the answer as one
 * string. A test checks `connected` first, then calls Write with text that may come from ToHttp,
 * and hands the result of ReadReply to StatusOf or EnvelopeOf. ReadReply stops as soon as the text
 * forms a whole reply, which lets a kept-alive connection carry another request.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "server/request_parser.h"

namespace WordRaceServerTest {

using namespace std::chrono_literals;

// A connected loopback socket that writes raw bytes and reads whatever comes back.
class RawClient {
public:
    explicit RawClient(int port) {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A failed connect does not throw; it only leaves this flag false.
        connected = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawClient() { ::close(fd); }
    // The destructor closes the descriptor, so a copy would close the same number twice.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Write(std::string_view bytes) {
        while (!bytes.empty()) {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to
            // a closed connection into an error return; without it SIGPIPE would end the test
            // process.
            const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) {
                return false;
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    // Reads until the peer closes, a whole reply with its Content-Length has come, or `limit` passes.
    std::string ReadReply(std::chrono::milliseconds limit = 5000ms) {
        std::string got;
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (Complete(got)) {
                break;
            }
            pollfd p{fd, POLLIN, 0};
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            // The wait is kept at 1 ms or more, because the deadline can pass after the loop test
            // and poll treats a negative timeout as no limit.
            if (::poll(&p, 1, static_cast<int>(std::max<long>(left.count(), 1))) <= 0) {
                break;
            }
            char chunk[8192];
            const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
            if (n <= 0) {
                closedByPeer = true;
                break;
            }
            got.append(chunk, static_cast<std::size_t>(n));
        }
        return got;
    }

    // Whether the server closed the connection within `limit`.
    bool ClosedWithin(std::chrono::milliseconds limit) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(limit.count())) <= 0) {
            return false;
        }
        char c;
        // Data that arrives also wakes poll, and then this returns false and consumes one byte, so
        // read pending replies first.
        return ::recv(fd, &c, 1, 0) <= 0;
    }

    bool connected = false;
    bool closedByPeer = false;

private:
    static bool Complete(const std::string& got) {
        const auto headerEnd = got.find("\r\n\r\n");
        if (headerEnd == std::string::npos) {
            return false;
        }
        const auto at = got.find("Content-Length: ");
        if (at == std::string::npos || at > headerEnd) {
            return false;
        }
        // The name with its colon and space is 16 characters, and stoul stops at the line end.
        // With headerEnd at 40 and a length of 5, the reply is whole at 49 bytes.
        const std::size_t length = std::stoul(got.substr(at + 16));
        return got.size() >= headerEnd + 4 + length;
    }

    int fd = -1;
};

inline int StatusOf(const std::string& reply) {
    // The status digits sit at offsets 9 to 11; text that is no HTTP/1.1 reply gives 0.
    return reply.size() > 12 && reply.rfind("HTTP/1.1 ", 0) == 0 ? std::stoi(reply.substr(9, 3)) : 0;
}

inline nlohmann::json EnvelopeOf(const std::string& reply) {
    const auto at = reply.find("\r\n\r\n");
    // Without a blank line the result is a null value; a body that is not JSON gives a discarded
    // value instead of an exception.
    return at == std::string::npos ? nlohmann::json()
                                   : nlohmann::json::parse(reply.substr(at + 4), nullptr, false);
}

// The request as it goes on the wire, kept alive.
inline std::string ToHttp(const WordRaceServer::HttpRequestData& r) {
    std::string text = r.method + " " + r.path + (r.query.empty() ? "" : "?" + r.query) +
                       " HTTP/1.1\r\nHost: " + r.host + "\r\n";
    if (!r.contentType.empty()) {
        text += "Content-Type: " + r.contentType + "\r\n";
    }
    if (r.method == "POST") {
        text += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
    }
    return text + "\r\n" + r.body;
}

}  // namespace WordRaceServerTest
