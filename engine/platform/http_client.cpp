#include "engine/platform/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/app_identity.h"
#include "engine/core/logger.h"
#include "engine/platform/http_form.h"

namespace Engine {

namespace {

constexpr const char* kShutDownError = "The HTTP client was shut down before the request finished";

void EnsureCurlInitialised() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// One request from configuration to outcome; owns its curl handle and everything curl points into.
struct Transfer {
    HttpRequest request;
    HttpTransport::Callback callback;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string body;
    // Taken on the main thread when the transfer is made; curl keeps a pointer to it.
    std::string userAgent = AppIdentity::Get().UserAgent();
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headerList);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        self->response.body.append(data, size * count);
        return size * count;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto* self = static_cast<Transfer*>(user);
        const std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            // A new status line: an interim 100 reply or a proxy's answer came before; keep only the last.
            self->response.headers.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            self->response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
        }
        return size * count;
    }

    void Fail(std::string error) {
        response.transportOk = false;
        response.statusCode = 0;
        response.error = error;
        response.errorDetail = std::move(error);
    }

    // Sets the handle up; false (with the failure recorded) when curl refuses an option.
    bool Configure(const std::filesystem::path& defaultCaFile) {
        easy = curl_easy_init();
        if (easy == nullptr) {
            Fail("Could not create a curl handle");
            return false;
        }
        CURLcode rc = CURLE_OK;
        auto set = [&](CURLoption option, auto value) {
            if (rc == CURLE_OK) {
                rc = curl_easy_setopt(easy, option, value);
            }
        };
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ERRORBUFFER, errorBuffer);
        set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_USERAGENT, userAgent.c_str());
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        const std::filesystem::path& caFile = request.caFile.empty() ? defaultCaFile : request.caFile;
        if (!caFile.empty()) {
            set(CURLOPT_CAINFO, caFile.c_str());
        }
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(0, request.timeout.count())));
        switch (request.method) {
            case HttpMethod::Get:
                set(CURLOPT_HTTPGET, 1L);
                break;
            case HttpMethod::Head:
                set(CURLOPT_NOBODY, 1L);
                break;
            case HttpMethod::Post:
                body = HttpForm::EncodeFields(request.form);
                set(CURLOPT_POST, 1L);
                set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
                set(CURLOPT_POSTFIELDS, body.c_str());
                headerList = curl_slist_append(
                    headerList, "Content-Type: application/x-www-form-urlencoded; charset=UTF-8");
                // Small forms need no 100-continue round trip.
                headerList = curl_slist_append(headerList, "Expect:");
                break;
        }
        for (const auto& [name, value] : request.headers) {
            headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
        }
        if (headerList != nullptr) {
            set(CURLOPT_HTTPHEADER, headerList);
        }
        if (rc != CURLE_OK) {
            Fail(curl_easy_strerror(rc));
            return false;
        }
        return true;
    }

    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            response.transportOk = false;
            response.statusCode = 0;
            response.error = curl_easy_strerror(result);
            response.errorDetail = errorBuffer[0] != '\0' ? std::string(errorBuffer) : response.error;
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.transportOk = true;
        response.statusCode = status;
    }
};

}  // namespace

struct HttpClient::Impl {
    MainThreadQueue& completions;
    CURLM* multi = nullptr;
    std::thread worker;

    mutable std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> incoming;
    std::filesystem::path caFile;
    bool stopping = false;
    bool stopped = false;
    std::atomic<std::size_t> pending{0};

    explicit Impl(MainThreadQueue& queue) : completions(queue) {}

    std::filesystem::path CurrentCaFile() const {
        std::lock_guard lock(mutex);
        return caFile;
    }

    void Deliver(std::unique_ptr<Transfer> transfer) {
        // Counted down first, so a callback never sees its own request as pending.
        pending.fetch_sub(1);
        completions.Post(
            [callback = std::move(transfer->callback), response = std::move(transfer->response)] {
                if (callback) {
                    callback(response);
                }
            });
    }

    void Run() {
        std::unordered_map<CURL*, std::unique_ptr<Transfer>> active;
        while (true) {
            std::vector<std::unique_ptr<Transfer>> fresh;
            bool stop = false;
            {
                std::lock_guard lock(mutex);
                fresh.swap(incoming);
                stop = stopping;
            }
            const std::filesystem::path defaultCa = CurrentCaFile();
            for (auto& transfer : fresh) {
                if (stop || !transfer->Configure(defaultCa)) {
                    if (stop) {
                        transfer->Fail(kShutDownError);
                    }
                    Deliver(std::move(transfer));
                    continue;
                }
                CURL* easy = transfer->easy;
                if (const CURLMcode rc = curl_multi_add_handle(multi, easy); rc != CURLM_OK) {
                    transfer->Fail(curl_multi_strerror(rc));
                    Deliver(std::move(transfer));
                    continue;
                }
                active.emplace(easy, std::move(transfer));
            }
            if (stop) {
                break;
            }

            int running = 0;
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                if (message->msg != CURLMSG_DONE) {
                    continue;
                }
                const auto it = active.find(message->easy_handle);
                if (it == active.end()) {
                    continue;
                }
                const CURLcode result = message->data.result;
                curl_multi_remove_handle(multi, it->first);
                std::unique_ptr<Transfer> transfer = std::move(it->second);
                active.erase(it);
                transfer->Finish(result);
                Deliver(std::move(transfer));
            }
            // Send and Shutdown wake this with curl_multi_wakeup; the timeout is only a safety net.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& [easy, transfer] : active) {
            curl_multi_remove_handle(multi, easy);
            transfer->Fail(kShutDownError);
            Deliver(std::move(transfer));
        }
        if (!active.empty()) {
            Logger::Info("HTTP client stopped with " + std::to_string(active.size()) +
                         " unfinished request(s)");
        }
    }
};

HttpClient& HttpClient::Main() {
    // The queue is made first so that it outlives this client at exit, when Shutdown still posts.
    MainThreadQueue::Main();
    static HttpClient client(MainThreadQueue::Main());
    return client;
}

HttpClient::HttpClient(MainThreadQueue& completions) : impl(std::make_unique<Impl>(completions)) {
    EnsureCurlInitialised();
    impl->multi = curl_multi_init();
    if (impl->multi == nullptr) {
        Logger::Error("HTTP client: curl could not create its transfer set; requests will fail");
        impl->stopped = true;
        impl->stopping = true;
        return;
    }
    impl->worker = std::thread([this] { impl->Run(); });
}

HttpClient::~HttpClient() {
    Shutdown();
}

void HttpClient::SetCaFile(std::filesystem::path caFile) {
    std::lock_guard lock(impl->mutex);
    impl->caFile = std::move(caFile);
}

std::filesystem::path HttpClient::CaFile() const {
    return impl->CurrentCaFile();
}

void HttpClient::Send(HttpRequest request, Callback callback) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->callback = std::move(callback);
    impl->pending.fetch_add(1);
    {
        std::lock_guard lock(impl->mutex);
        if (!impl->stopping) {
            impl->incoming.push_back(std::move(transfer));
            // Under the lock, so Shutdown cannot free the transfer set in between.
            curl_multi_wakeup(impl->multi);
            return;
        }
    }
    transfer->Fail(kShutDownError);
    impl->Deliver(std::move(transfer));
}

HttpResponse HttpClient::SendBlocking(const HttpRequest& request) const {
    Transfer transfer;
    transfer.request = request;
    if (transfer.Configure(impl->CurrentCaFile())) {
        transfer.Finish(curl_easy_perform(transfer.easy));
    }
    return std::move(transfer.response);
}

std::size_t HttpClient::Pending() const {
    return impl->pending.load();
}

void HttpClient::Shutdown() {
    {
        std::lock_guard lock(impl->mutex);
        if (impl->stopped) {
            return;
        }
        impl->stopping = true;
        impl->stopped = true;
    }
    curl_multi_wakeup(impl->multi);
    if (impl->worker.joinable()) {
        impl->worker.join();
    }
    curl_multi_cleanup(impl->multi);
    impl->multi = nullptr;
}

}  // namespace Engine
