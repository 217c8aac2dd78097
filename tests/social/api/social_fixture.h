/*
 * Gives the social tests a configured client without network, real user file or real environment,
 * and a separate way to verify what that client builds. SocialFixture plugs its own sources,
 * providers, transport and log sink into the static Settings, SocialBase and Logger, and takes
 * them out again after each test. RecordingTransport holds requests until a test answers them.
 * ServerAcceptsSignature takes a finished request apart with Split and computes the signature
 * again using the Protocol functions. A derived fixture that overrides SetUp or TearDown has to
 * call the base versions.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/logger.h"
#include "engine/platform/http_form.h"
#include "engine/platform/http_transport.h"
#include "social/api/settings.h"
#include "social/api/social_base.h"
#include "social/protocol/parameters.h"
#include "social/protocol/percent_encoding.h"
#include "social/protocol/signature.h"

namespace Vemra::SocialApi::Testing {

// Keeps every request and lets the test answer it.
class RecordingTransport : public Engine::HttpTransport {
public:
    // Request and callback are appended together, so one index names both parts of the same send.
    // Nothing is called here; the test chooses when the reply arrives.
    void Send(Engine::HttpRequest request, Callback callback) override {
        requests.push_back(std::move(request));
        callbacks.push_back(std::move(callback));
    }
    // An index without a request makes at() throw std::out_of_range instead of calling something
    // undefined.
    void Answer(std::size_t index, const Engine::HttpResponse& response) { callbacks.at(index)(response); }

    std::vector<Engine::HttpRequest> requests;
    std::vector<Callback> callbacks;
};

// The pieces of a request address: its path and its query, in order.
struct SplitUrl {
    std::string scheme;
    std::string host;
    std::string path;
    Protocol::Parameters query;
};

inline SplitUrl Split(const std::string& url) {
    SplitUrl split;
    const auto schemeEnd = url.find("://");
    split.scheme = url.substr(0, schemeEnd);
    const auto hostStart = schemeEnd + 3;
    const auto pathStart = url.find('/', hostStart);
    split.host = url.substr(hostStart, pathStart - hostStart);
    const auto queryStart = url.find('?', pathStart);
    // Without a question mark queryStart is npos, and the resulting huge length makes substr take
    // everything up to the end.
    split.path = url.substr(pathStart, queryStart - pathStart);
    if (queryStart != std::string::npos) {
        // A query that cannot be parsed becomes an empty list, so a later search for the signature
        // finds nothing and the request is refused.
        split.query = Protocol::ParseQuery(url.substr(queryStart + 1)).value_or(Protocol::Parameters{});
    }
    return split;
}

// What the backend does with a request: decode address and form, fold the repeats and check the
// signature against `secret`.
inline bool ServerAcceptsSignature(const Engine::HttpRequest& request, const std::string& secret) {
    const SplitUrl url = Split(request.url);
    const auto signature = Protocol::FindParameter(url.query, "client_signature");
    if (!signature) {
        return false;
    }
    std::string body;
    for (const auto& [k, v] : request.form) {
        // Only the second and later fields get a leading &, so the pairs a, 1 and b, 2 become
        // a=1&b=2.
        body += (body.empty() ? "" : "&") + Protocol::PercentEncode(k) + "=" + Protocol::PercentEncode(v);
    }
    const auto form = Protocol::ParseForm(body);
    const auto all = Protocol::CollectSignedParameters(url.query, form.value_or(Protocol::Parameters{}));
    if (!all) {
        return false;
    }
    const std::string prefix = "/api/social-api/v1/json/tur/";
    // The path must start with the fixed prefix; what remains, such as "scores", is the part
    // passed to the signature base beside version, format and language.
    if (url.path.rfind(prefix, 0) != 0) {
        return false;
    }
    const std::string method = request.method == Engine::HttpMethod::Post ? "POST" : "GET";
    const std::string base = Protocol::BuildSignatureBase(method, "v1", "json", "tur",
                                                          url.path.substr(prefix.size()), url.host, *all);
    return Protocol::SignaturesEqual(Protocol::Sign(base, secret), *signature);
}

// A configured client: resource text, an empty environment, fixed token, device and language; logs kept.
class SocialFixture : public ::testing::Test {
protected:
    static constexpr const char* kHost = "social.example.test:8443";
    static constexpr const char* kSecret = "s3cr3t-Value";
    // The slash, plus and ampersand need escaping in a query, so a token sent raw shows up as a
    // failed comparison.
    static constexpr const char* kToken = "tok/en+1&x";

    void SetUp() override {
        SocialBase::Reset();
        SetResource(R"({"useHttps":true,"serverURL":"social.example.test:8443","clientAndroidID":"client-7",
                        "gameCode":"wordrace","scoreBoard":"main","testMode":false,
                        "testDeviceID":"test-device","testClientID":"test-client"})");
        // The empty path and the map below stand in for a user file and the process environment,
        // so results do not depend on the machine.
        Settings::SetUserFile({});
        Settings::SetEnvironment([this](const char* name) -> const char* {
            const auto it = environment.find(name);
            // The pointer refers to text inside the map and stays valid until that entry is
            // changed or erased; adding other names does not move it.
            return it == environment.end() ? nullptr : it->second.c_str();
        });
        SetEnv("WORDRACE_SOCIAL_SECRET", kSecret);
        SocialBase::SetAccessTokenProvider([] { return std::string(kToken); });
        SocialBase::SetDeviceIdProvider([] { return std::string("device-1"); });
        SocialBase::SetUiLanguageProvider([] { return std::string("EN"); });
        SocialBase::SetTransport(&transport);
        Engine::Logger::SetEchoToStderr(false);
        // The lock lets log lines arrive from other threads while a test reads them. The level
        // name in front gives lines such as "error: ...", which tests search for.
        Engine::Logger::SetSink([this](Engine::LogLevel level, std::string_view line) {
            std::lock_guard lock(logMutex);
            logs.push_back(std::string(Engine::Logger::LevelName(level)) + ": " + std::string(line));
        });
    }

    void TearDown() override {
        // The sink captures this fixture, so it has to go before the object is destroyed.
        Engine::Logger::SetSink({});
        Engine::Logger::SetEchoToStderr(true);
        SocialBase::Reset();
        Settings::ResetSources();
    }

    // Answers only for the path that Settings uses; nullopt plays a missing resource. The text is
    // captured by value, so the loader does not depend on the argument's lifetime.
    void SetResource(std::optional<std::string> text) {
        Settings::SetResourceLoader([text](std::string_view path) -> std::optional<std::string> {
            return path == Settings::kResourcePath ? text : std::nullopt;
        });
    }
    void SetEnv(const std::string& name, const std::string& value) {
        environment[name] = value;
        // Settings cannot notice a change in this map, so it has to be told to read its sources
        // again.
        Settings::Invalidate();
    }
    void ClearEnv(const std::string& name) {
        environment.erase(name);
        Settings::Invalidate();
    }

    std::string AllLogs() {
        std::lock_guard lock(logMutex);
        std::string all;
        for (const auto& line : logs) {
            all += line + "\n";
        }
        return all;
    }

    RecordingTransport transport;
    std::map<std::string, std::string> environment;
    std::mutex logMutex;
    std::vector<std::string> logs;
};

}  // namespace Vemra::SocialApi::Testing
