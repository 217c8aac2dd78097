/*
 * Serves HTTP or HTTPS on Boost.Asio and Beast: network threads do the socket work, and a separate
 * pool runs the calls into the service. Bind prepares the acceptor, Listen starts the accept loop
 * and lends its own thread to the I/O context, and Stop ends that context. An accepted socket
 * becomes a session that goes from waiting to header, body, Dispatch and Send, then back to
 * waiting or on to Linger and Close. The shared pointer in the pending handler keeps a session
 * alive, so it is destroyed once no step is outstanding.
 */
#include "server/http_server.h"

// Beast speaks std::string_view, as the rest of the server does.
#define BOOST_BEAST_USE_STD_STRING_VIEW
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <optional>
#include <thread>

#include "server/log_text.h"
#include "server/transport_refusal.h"
#include "social/protocol/percent_encoding.h"

namespace WordRaceServer {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

namespace {

// The path and query of a request line, beyond which the address is refused as too long.
constexpr std::size_t kMaxTargetBytes = kMaxQueryBytes + 1024;
// After a refusal the rest of the request is read and dropped for this long (and up to this much), so
// closing does not reset the connection before the client has read the refusal.
constexpr auto kLingerTime = std::chrono::seconds(2);
// This is 1,048,576 bytes. DrainSome compares after adding a read, so the total may pass it by up
// to one read of 16,384 bytes.
constexpr std::size_t kLingerBytes = 1 << 20;

}  // namespace

// The state shared by the public methods and the sessions. Sessions hold a plain reference to it,
// so it must outlive them; the destructor and the member order below see to that.
class HttpServer::Core {
public:
    Core(Service& svc, HttpServerOptions opts)
        : service(svc), options(std::move(opts)), acceptRetry(ioc), workers(Threads(options.threads)) {
        // One path being set is enough to choose TLS, so a half-filled pair does not fall back to
        // plain HTTP.
        if (!options.tlsCert.empty() || !options.tlsKey.empty()) {
            tlsContext = std::make_unique<ssl::context>(ssl::context::tls_server);
            tlsContext->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 |
                                    ssl::context::no_sslv3 | ssl::context::no_tlsv1 |
                                    ssl::context::no_tlsv1_1 | ssl::context::single_dh_use);
            // The error-code overloads keep an unreadable file from throwing out of the
            // constructor. The key is tried only after the certificate has loaded, and either
            // failure leaves valid false, which makes Bind return -1.
            beast::error_code ec;
            tlsContext->use_certificate_chain_file(options.tlsCert, ec);
            if (!ec) {
                tlsContext->use_private_key_file(options.tlsKey, ssl::context::pem, ec);
            }
            valid = !ec;
        }
    }

    ~Core() {
        // Stopping the I/O context first means replies still posted by workers are never sent. The
        // join then waits for service calls already running, because they use the service and this
        // object; calls still queued do not start.
        ioc.stop();
        workers.stop();
        workers.join();
    }

    // Zero or a negative number falls back to 8, so the pool always has a thread: 3 gives 3, 0
    // gives 8. It is static because the constructor calls it while members are still being
    // initialized.
    static std::size_t Threads(int wanted) { return static_cast<std::size_t>(wanted > 0 ? wanted : 8); }

    void Accept();
    void StartSession(tcp::socket socket);
    // Sessions call this from whichever network thread runs them, so the log callback can be
    // entered by several threads at once.
    void WriteLog(std::string_view line) const {
        if (options.log) {
            options.log(line);
        } else {
            // A string_view need not end in a null byte, so its length is passed as the precision.
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        }
    }

    Service& service;
    // Const after construction, so network and worker threads read it without a lock.
    const HttpServerOptions options;
    std::unique_ptr<ssl::context> tlsContext;
    bool valid = true;
    // Counts live sessions. It is atomic because sessions end on different threads, and it is
    // declared before ioc because sessions dropped with the context still decrement it.
    std::atomic<std::size_t> connections{0};
    std::atomic<bool> stopRequested{false};
    // Destroyed in reverse: handlers still queued on the workers drop their connections while the I/O
    // context that owns the sockets is alive.
    net::io_context ioc;
    // Empty until Bind succeeds; Listen uses that to tell whether there is anything to serve.
    std::optional<tcp::acceptor> acceptor;
    net::steady_timer acceptRetry;
    net::thread_pool workers;
};

namespace {

// Anything other than the plain TCP stream counts as TLS and gets a handshake in Start.
template <class Stream>
constexpr bool kIsTls = !std::is_same_v<Stream, beast::tcp_stream>;

// One connection: waits for a request, reads it within its time-outs and limits, hands it to a worker
// and writes the reply; then waits for the next one on a kept-alive connection. Everything but the
// service call runs on the connection's strand.
template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
public:
    // The timer takes the stream's executor, so its handler is serialized with the I/O handlers
    // and they share fields without a lock. This needs stream to stay declared before deadline.
    Session(HttpServer::Core& owner, Stream s, std::string peerAddress)
        : core(owner), stream(std::move(s)), deadline(stream.get_executor()), peer(std::move(peerAddress)) {}
    // Gives back the place that StartSession counted, so a session must be created only after that
    // increment.
    ~Session() { --core.connections; }

    // Separate from the constructor because shared_from_this works only once a shared_ptr owns the
    // object.
    void Start() {
        if constexpr (kIsTls<Stream>) {
            // The handshake has no limit of its own and borrows the header time-out.
            Arm(core.options.headerTimeout);
            stream.async_handshake(ssl::stream_base::server,
                                   [self = this->shared_from_this()](beast::error_code ec) {
                                       self->Disarm();
                                       if (ec) {
                                           self->Close();
                                           return;
                                       }
                                       self->WaitForRequest();
                                   });
        } else {
            WaitForRequest();
        }
    }

private:
    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(stream); }

    // The deadline of the current step. On expiry the pending operation is cancelled, not the socket
    // closed, so the step can still answer "too slow".
    void Arm(std::chrono::milliseconds limit) {
        // The generation marks which step this timer belongs to. If a step arms with 1 and
        // finishes, Disarm moves the counter to 2, and a late handler carrying 1 does nothing.
        const unsigned generation = ++armed;
        timedOut = false;
        deadline.expires_after(limit);
        // A weak pointer, so a waiting timer alone does not keep a finished session alive.
        deadline.async_wait([weak = this->weak_from_this(), generation](beast::error_code ec) {
            auto self = weak.lock();
            if (ec || !self || self->armed != generation) {
                return;
            }
            // Set before the cancel, so the aborted operation's handler can tell a time-out from a
            // client that left.
            self->timedOut = true;
            beast::error_code ignored;
            self->Tcp().socket().cancel(ignored);
        });
    }

    void Disarm() {
        // Cancelling the timer cannot recall a handler that is already queued as expired; raising
        // the counter makes that one harmless.
        ++armed;
        deadline.cancel();
    }

    // A kept-alive connection may wait long for its next request; the header time-out starts with the
    // first byte.
    void WaitForRequest() {
        // A client may send its next request before reading the last reply. Those bytes are
        // already here, and waiting on the socket for more could wait for nothing.
        if (buffer.size() > 0) {
            ReadHeader();
            return;
        }
        // A new connection has to send something within the header time-out; only one that has
        // already been answered gets the idle time.
        Arm(firstRequest ? core.options.headerTimeout : core.options.idleTimeout);
        stream.async_read_some(buffer.prepare(4096),
                               [self = this->shared_from_this()](beast::error_code ec, std::size_t bytes) {
                                   self->Disarm();
                                   self->buffer.commit(bytes);
                                   if (ec || bytes == 0) {
                                       self->Close();  // closed, or idle for too long
                                       return;
                                   }
                                   self->ReadHeader();
                               });
    }

    void ReadHeader() {
        // Set after the first bytes arrived, so logged times leave out the idle wait before the
        // request.
        started = std::chrono::steady_clock::now();
        // A parser handles a single message, so each request gets a fresh one. The buffer stays,
        // because it may hold bytes read ahead.
        parser.emplace();
        // Room for the longest address we take, so a long one is refused as such (414), not as 431.
        parser->header_limit(static_cast<std::uint32_t>(core.options.maxHeaderBytes + kMaxTargetBytes));
        parser->body_limit(kMaxBodyBytes);
        Arm(core.options.headerTimeout);
        http::async_read_header(stream, buffer, *parser,
                                [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                                    self->Disarm();
                                    self->OnHeader(ec);
                                });
    }

    void OnHeader(beast::error_code ec) {
        if (ec) {
            OnReadError(ec);
            return;
        }
        auto& req = parser->get();
        if (req.target().size() > kMaxTargetBytes) {
            Refuse(Refusal::TargetTooLong);
            return;
        }
        // Counts a field as name, value and 4 bytes for the colon, space and line end, so "Host:
        // abc" is 4 + 3 + 4 = 11. The request line is not in this sum; the target had its own
        // check above.
        std::size_t fields = 0;
        std::size_t fieldBytes = 0;
        for (const auto& field : req) {
            ++fields;
            fieldBytes += field.name_string().size() + field.value().size() + 4;
        }
        if (fields > core.options.maxHeaderFields || fieldBytes > core.options.maxHeaderBytes) {
            Refuse(Refusal::HeaderTooLarge);
            return;
        }
        // True when the header announces no body, as with an ordinary GET, so there is nothing
        // left to read.
        if (parser->is_done()) {
            Dispatch();
            return;
        }
        // libcurl asks before sending a larger body and would otherwise wait a second for the go-ahead.
        if (beast::iequals(req[http::field::expect], "100-continue")) {
            // The write needs the message to stay alive until it completes, so the handler shares
            // ownership of it. The body is read only after this write, because the client may be
            // holding it back.
            auto interim = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
            Arm(core.options.writeTimeout);
            http::async_write(stream, *interim,
                              [self = this->shared_from_this(), interim](beast::error_code wec, std::size_t) {
                                  self->Disarm();
                                  if (wec) {
                                      self->Close();
                                      return;
                                  }
                                  self->ReadBody();
                              });
            return;
        }
        ReadBody();
    }

    // Continues with the same parser and buffer, so body bytes that arrived together with the
    // header are used first.
    void ReadBody() {
        Arm(core.options.bodyTimeout);
        http::async_read(stream, buffer, *parser,
                         [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                             self->Disarm();
                             if (ec) {
                                 self->OnReadError(ec);
                                 return;
                             }
                             self->Dispatch();
                         });
    }

    void OnReadError(beast::error_code ec) {
        // Must be tested first: a time-out cancels the read, which surfaces as operation_aborted,
        // and the next branch would close without an answer.
        if (timedOut) {
            Refuse(Refusal::TooSlow);
        } else if (ec == http::error::end_of_stream || ec == net::error::eof ||
                   ec == net::error::connection_reset || ec == net::error::operation_aborted ||
                   ec == http::error::partial_message) {
            Close();  // the client went away; nobody reads an answer
        } else if (ec == http::error::header_limit) {
            Refuse(Refusal::HeaderTooLarge);
        } else if (ec == http::error::body_limit) {
            Refuse(Refusal::BodyTooLarge);
        } else {
            Refuse(Refusal::Malformed);
        }
    }

    // The client address the abuse limits count: the peer, or what a trusted proxy says it saw.
    std::string ClientAddress() const {
        const auto& proxies = core.options.trustedProxies;
        // The header is believed only when the direct peer is on the list; otherwise a client
        // could choose the address it is counted under.
        if (std::find(proxies.begin(), proxies.end(), peer) == proxies.end()) {
            return peer;
        }
        const std::string_view forwarded = parser->get()["X-Forwarded-For"];
        // Takes the text after the last comma, the entry added by the nearest proxy: "a, b" gives
        // " b", trimmed below to "b". Without a comma the whole value is used.
        std::string_view last =
            forwarded.substr(forwarded.rfind(',') == std::string_view::npos ? 0 : forwarded.rfind(',') + 1);
        while (!last.empty() && last.front() == ' ') {
            last.remove_prefix(1);
        }
        while (!last.empty() && last.back() == ' ') {
            last.remove_suffix(1);
        }
        // An absent, blank or overlong value falls back to the peer, so the result is at most 64
        // characters whenever it comes from the header.
        return last.empty() || last.size() > 64 ? peer : std::string(last);
    }

    // Copies the request out of the parser, runs the service on a worker and sends the reply. No
    // deadline is armed meanwhile, so the time-outs do not cover the service call.
    void Dispatch() {
        auto& req = parser->get();
        const std::string_view target = req.target();
        const auto mark = target.find('?');
        // The target is split before decoding, so an encoded question mark in the path does not
        // start the query. The query is handed on undecoded.
        auto path = Vemra::SocialApi::Protocol::PercentDecode(target.substr(0, mark));
        HttpRequestData data;
        data.method = std::string(req.method_string());
        if (mark != std::string_view::npos) {
            data.query = std::string(target.substr(mark + 1));
        }
        // Filled before the path is checked, so a refusal just below is still logged with its
        // method and path.
        logMethod = EscapeForLog(data.method, 16);
        logPath = EscapeForLog(path ? *path : std::string(target.substr(0, mark)), 120);
        if (!path) {
            Refuse(Refusal::Malformed);
            return;
        }
        data.path = std::move(*path);
        data.host = std::string(req[http::field::host]);
        data.contentType = std::string(req[http::field::content_type]);
        // The body is moved to avoid copying what may be large; ClientAddress below still needs
        // the parser's header fields, which stay in place.
        data.body = std::move(req.body());
        data.peer = ClientAddress();
        keepAlive = req.keep_alive();
        // The captured pointer keeps the session alive during the call. No read or write is
        // pending then, so the worker does not compete with an I/O handler.
        net::post(core.workers, [self = this->shared_from_this(), data = std::move(data)]() {
            Reply reply;
            try {
                reply = self->core.service.Handle(data);
            } catch (...) {
                // An exception that escaped a pool thread would end the process, so whatever the
                // service throws becomes an "overloaded" reply.
                reply = RefusalReply(Refusal::Overloaded, GuessUiLang(data));
            }
            // Back to the connection's executor, since Send touches the stream, the timer and the
            // log fields.
            net::post(self->stream.get_executor(), [self, reply = std::move(reply)]() mutable {
                self->Send(std::move(reply), self->keepAlive);
            });
        });
    }

    // Answers a request that does not reach the service and gives up the connection, because the
    // unread rest of the request could not be told from a new one.
    void Refuse(Refusal why) {
        HttpRequestData guess;
        // The request line is kept even when a later header field was refused.
        if (parser && !parser->get().target().empty()) {
            const std::string_view target = parser->get().target();
            const auto mark = target.find('?');
            if (mark != std::string_view::npos) {
                // Only the query is needed to guess the reply's language, and it is cut to the
                // longest one accepted.
                guess.query = std::string(target.substr(mark + 1, kMaxQueryBytes));
            }
            // Dispatch may have filled these already with the decoded path; here the raw one is
            // used.
            if (logPath.empty()) {
                logMethod = EscapeForLog(parser->get().method_string(), 16);
                logPath = EscapeForLog(target.substr(0, mark), 120);
            }
        }
        if (logMethod.empty()) {
            logMethod = "-";
        }
        Send(RefusalReply(why, GuessUiLang(guess)), false);
    }

    // The single way out for service replies and refusals alike. A member holds the response
    // because the write uses it after this method returns.
    void Send(Reply reply, bool keep) {
        response.emplace(static_cast<http::status>(reply.httpStatus), 11);
        response->set(http::field::content_type, "application/json; charset=utf-8");
        response->keep_alive(keep);
        response->body() = std::move(reply.body);
        // Sets Content-Length from the body, so the body has to be in place first.
        response->prepare_payload();
        Arm(core.options.writeTimeout);
        http::async_write(stream, *response,
                          [self = this->shared_from_this(), keep](beast::error_code ec, std::size_t) {
                              self->Disarm();
                              self->LogReply();
                              if (ec) {
                                  self->Close();
                              } else if (!keep) {
                                  // Applies to any reply that ends the connection, including a
                                  // normal one to a client that did not ask for keep-alive.
                                  self->Linger();
                              } else {
                                  self->firstRequest = false;
                                  // Drops the finished request before the wait, so its memory is
                                  // not held while the connection idles.
                                  self->parser.reset();
                                  self->WaitForRequest();
                              }
                          });
    }

    // Runs once the write has ended, also when it failed, so the time covers reading, service and
    // sending.
    void LogReply() {
        if (core.options.accessLog) {
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - started)
                                    .count();
            // The query and the body carry tokens and passwords: only the path is written.
            core.WriteLog(logMethod + " " + (logPath.empty() ? "-" : logPath) + " " +
                          std::to_string(response->result_int()) + " " + std::to_string(micros) + "us");
        }
        // Cleared even with logging off: Refuse fills these only when empty, so old values would
        // be logged for the next request.
        logMethod.clear();
        logPath.clear();
    }

    // Sends FIN, then reads and drops what the client still sends for a short while, so the refusal is
    // read before the connection goes.
    void Linger() {
        beast::error_code ignored;
        Tcp().socket().shutdown(tcp::socket::shutdown_send, ignored);
        // Armed once for the whole drain and not per read, so a client that keeps sending cannot
        // extend it.
        Arm(std::chrono::duration_cast<std::chrono::milliseconds>(kLingerTime));
        DrainSome();
    }

    void DrainSome() {
        // Bytes are prepared but never committed, so the buffer does not grow while draining.
        buffer.clear();
        Tcp().async_read_some(buffer.prepare(16384),
                              [self = this->shared_from_this()](beast::error_code ec, std::size_t bytes) {
                                  self->drained += bytes;
                                  if (ec || self->drained > kLingerBytes) {
                                      self->Disarm();
                                      self->Close();
                                      return;
                                  }
                                  self->DrainSome();
                              });
    }

    // Starts no new operation, so the session is released when the last handler holding it
    // returns. Errors are ignored because the client may already have disconnected.
    void Close() {
        Disarm();
        beast::error_code ignored;
        Tcp().socket().shutdown(tcp::socket::shutdown_both, ignored);
        Tcp().socket().close(ignored);
    }

    HttpServer::Core& core;
    Stream stream;
    net::steady_timer deadline;
    std::string peer;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
    std::optional<http::response<http::string_body>> response;
    std::chrono::steady_clock::time_point started;
    std::string logMethod;
    std::string logPath;
    unsigned armed = 0;
    bool timedOut = false;
    bool firstRequest = true;
    bool keepAlive = false;
    std::size_t drained = 0;
};

}  // namespace

// Keeps one accept outstanding and starts the next from its handler. Each socket gets its own
// strand, so one connection's handlers never overlap while different connections run in parallel.
void HttpServer::Core::Accept() {
    acceptor->async_accept(net::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
        if (ec == net::error::operation_aborted || !acceptor->is_open()) {
            return;
        }
        if (ec) {
            // Out of descriptors or memory: pause instead of spinning, and keep serving the open ones.
            acceptRetry.expires_after(std::chrono::milliseconds(50));
            acceptRetry.async_wait([this](beast::error_code wec) {
                if (!wec) {
                    Accept();
                }
            });
            return;
        }
        StartSession(std::move(socket));
        Accept();
    });
}

void HttpServer::Core::StartSession(tcp::socket socket) {
    beast::error_code ec;
    // Replies go out as a header and a body write; without this, Nagle and delayed ACKs add 40 ms.
    socket.set_option(tcp::no_delay(true), ec);
    // This fails when the client has already gone. Returning then closes the socket, before it was
    // counted.
    const auto remote = socket.remote_endpoint(ec);
    if (ec) {
        return;
    }
    std::string peer = remote.address().to_string();
    // Counts first and compares after, so the check and the claim are one atomic step. With a
    // limit of 20000, the 20000th connection passes; the next reads 20001, is taken back and is
    // refused.
    if (++connections > options.maxConnections) {
        --connections;
        // A TLS client could not read plain text before a handshake, so it is closed without an
        // answer.
        if (!tlsContext) {
            // A best-effort answer on a fresh socket, whose send buffer takes it at once.
            const Reply busy = RefusalReply(Refusal::Overloaded, "en");
            const std::string text =
                "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json; "
                "charset=utf-8\r\nConnection: close\r\nContent-Length: " +
                std::to_string(busy.body.size()) + "\r\n\r\n" + busy.body;
            // The write runs inside the accept handler, so it must not block; whatever the send
            // buffer does not take is dropped.
            socket.non_blocking(true, ec);
            socket.write_some(net::buffer(text), ec);
            socket.shutdown(tcp::socket::shutdown_send, ec);
        }
        socket.close(ec);
        return;
    }
    if (tlsContext) {
        using TlsStream = beast::ssl_stream<beast::tcp_stream>;
        // No list of sessions is kept: after Start, the pending handler owns the session.
        std::make_shared<Session<TlsStream>>(
            *this, TlsStream(beast::tcp_stream(std::move(socket)), *tlsContext), std::move(peer))
            ->Start();
    } else {
        std::make_shared<Session<beast::tcp_stream>>(*this, beast::tcp_stream(std::move(socket)),
                                                     std::move(peer))
            ->Start();
    }
}

HttpServer::HttpServer(Service& service, HttpServerOptions options)
    : core(std::make_unique<Core>(service, std::move(options))) {}

// Defined here, where Core is a complete type, as unique_ptr needs to delete it.
HttpServer::~HttpServer() = default;

bool HttpServer::IsValid() const {
    return core->valid;
}

// Works on a local acceptor and hands it to Core only when each step has succeeded, so a failure
// leaves the server unbound.
int HttpServer::Bind(const std::string& host, int port) {
    if (!core->valid) {
        return -1;
    }
    try {
        tcp::resolver resolver(core->ioc);
        const auto endpoints = resolver.resolve(host, std::to_string(port), tcp::resolver::passive);
        if (endpoints.empty()) {
            return -1;
        }
        // Only the first resolved address is used, even when the name has several.
        const tcp::endpoint endpoint = *endpoints.begin();
        tcp::acceptor acceptor(core->ioc);
        acceptor.open(endpoint.protocol());
        // Lets a restarted server bind while connections of the previous run are still in
        // TIME_WAIT.
        acceptor.set_option(net::socket_base::reuse_address(true));
        acceptor.bind(endpoint);
        acceptor.listen(core->options.backlog);
        // Asked from the socket, because with port 0 the system picks the number.
        const int bound = acceptor.local_endpoint().port();
        core->acceptor.emplace(std::move(acceptor));
        return bound;
    } catch (const boost::system::system_error&) {
        return -1;
    }
}

bool HttpServer::Listen() {
    if (!core->acceptor) {
        return false;
    }
    if (core->stopRequested) {
        return true;
    }
    // The accept has to be pending before run(), which returns at once when the context has no
    // work.
    core->Accept();
    // The calling thread serves too, so ioThreads of 2 starts one more; zero or less still leaves
    // the caller.
    const int extra = std::max(core->options.ioThreads, 1) - 1;
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(extra));
    for (int i = 0; i < extra; ++i) {
        threads.emplace_back([this] { core->ioc.run(); });
    }
    core->ioc.run();
    // No network thread is still inside the context when Listen returns, so the server may be
    // destroyed after that.
    for (auto& thread : threads) {
        thread.join();
    }
    return true;
}

void HttpServer::Stop() {
    // A stopped context stays stopped, so a stop before Listen makes its run() return at once.
    core->stopRequested = true;
    // Does not wait for running handlers or connections; those are dealt with when Listen returns
    // and Core is destroyed.
    core->ioc.stop();
}

}  // namespace WordRaceServer
