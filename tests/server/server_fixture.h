#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/postgres_store.h"
#include "server/service.h"
#include "server/sqlite_store.h"
#include "social/protocol/parameters.h"
#include "social/protocol/percent_encoding.h"
#include "social/protocol/signature.h"
#include "test_postgres.h"

namespace WordRaceServerTest {

using Params = Vemra::SocialApi::Protocol::Parameters;
using Json = nlohmann::json;

inline constexpr const char* kClientId = "client-a";
inline constexpr const char* kSecret = "secret-of-client-a-1234";
inline constexpr const char* kGameCode = "wordrace";
inline constexpr const char* kHost = "social.test:8443";
// 2026-12-30 12:00:00 UTC, a Wednesday.
inline constexpr std::int64_t kStartTime = 1798632000;
inline constexpr std::int64_t kTokenLifetime = 30 * 86400;

// Codes the server "mailed", for the tests to type back.
class RecordingMailSink final : public WordRaceServer::MailSink {
public:
    bool Deliver(const std::string& to, const std::string& subject, const std::string& code) override {
        sent.push_back({to, subject, code});
        return true;
    }
    struct Mail {
        std::string to, subject, code;
    };
    std::vector<Mail> sent;
};

// How a request is signed and sent; the defaults are a well-behaved client.
struct CallOptions {
    std::string token;  // sent when non-empty
    bool gameCode = false;
    std::string game = kGameCode;  // the game code sent when gameCode is set
    std::string clientId = kClientId;
    std::string secret = kSecret;
    std::string deviceId = "device-1";
    std::string uiLang = "en";
    std::string host = kHost;
    std::string peer = "198.51.100.7";  // the client address the HTTP layer saw
};

// A service on a temporary database with a clock the test moves, and a client that builds requests the
// way the game does: common parameters in the address, the signed set sorted, own parameters after the
// signature on GET (with the common ones repeated) or in the form on POST.
class ServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir =
            std::filesystem::temp_directory_path() / ("wr-server-" + std::string(info->test_suite_name()) +
                                                      "-" + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        if (UsesPostgres() && TestPostgres::Get().Missing()) {
            GTEST_SKIP() << TestPostgres::Get().Problem();
        }
        store = OpenStore(dir);
        if (!store) {
            return;
        }
        store->AddClient({kClientId, kSecret, kGameCode, "android"});
        store->AddClient({"client-b", "secret-of-client-b-5678", "othergame", "ios"});
        store->AddScoreboard({0, "main", "Main", "", "", "", "", 1});
        WordRaceServer::ServiceOptions options;
        options.passwordIterations = 1000;  // the cost is not what these tests check
        options.tokenLifetime = kTokenLifetime;
        options.clock = [this] { return now.load(); };
        options.log = [this](std::string_view line) { logged.emplace_back(line); };
        service = std::make_unique<WordRaceServer::Service>(*store, &mail, options);
    }

    void TearDown() override {
        service.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }

    // The store the tests run on: SQLite in `folder`, or with WR_TEST_STORE=postgresql a fresh database
    // on the test PostgreSQL server. Null (the test skipped or failed) when that server is not there.
    static bool UsesPostgres() {
        const char* kind = std::getenv("WR_TEST_STORE");
        return kind && std::string(kind) == "postgresql";
    }

    static std::unique_ptr<WordRaceServer::Store> OpenStore(const std::filesystem::path& folder) {
        if (!UsesPostgres()) {
            return std::make_unique<WordRaceServer::SqliteStore>((folder / "social.db").string());
        }
        auto& server = TestPostgres::Get();
        if (server.Missing()) {
            return nullptr;
        }
        if (!server.Running()) {
            ADD_FAILURE() << server.Problem();
            return nullptr;
        }
        return std::make_unique<WordRaceServer::PostgresStore>(server.NewDatabase());
    }

    static WordRaceServer::HttpRequestData BuildRequest(const std::string& method, const std::string& path,
                                                        const Params& own, const CallOptions& o) {
        namespace P = Vemra::SocialApi::Protocol;
        std::string query = "client_id=" + P::PercentEncode(o.clientId) +
                            "&device_id=" + P::PercentEncode(o.deviceId) +
                            "&ui_lang=" + P::PercentEncode(o.uiLang);
        Params common;
        if (!o.token.empty()) {
            query += "&access_token=" + P::PercentEncode(o.token);
            common.emplace_back("access_token", o.token);
        }
        if (o.gameCode) {
            query += "&game_code=" + P::PercentEncode(o.game);
            common.emplace_back("game_code", o.game);
        }
        common.emplace_back("client_id", o.clientId);
        common.emplace_back("device_id", o.deviceId);
        common.emplace_back("ui_lang", o.uiLang);
        Params all = own;
        all.insert(all.end(), common.begin(), common.end());
        const std::string base = P::BuildSignatureBase(method, "v1", "json", "tur", path, o.host, all);
        query += "&client_signature=" + P::Sign(base, o.secret);

        WordRaceServer::HttpRequestData request;
        request.method = method;
        request.path = "/api/social-api/v1/json/tur/" + path;
        request.host = o.host;
        request.peer = o.peer;
        if (method == "GET") {
            if (!own.empty()) {
                query += "&" + P::EncodeForm(all);
            }
        } else {
            request.body = P::EncodeForm(all);
            request.contentType = "application/x-www-form-urlencoded";
        }
        request.query = query;
        return request;
    }

    Json Send(const WordRaceServer::HttpRequestData& request) {
        const WordRaceServer::Reply reply = service->Handle(request);
        lastHttpStatus = reply.httpStatus;
        return Json::parse(reply.body);
    }

    Json Call(const std::string& method, const std::string& path, const Params& own = {},
              const CallOptions& options = {}) {
        return Send(BuildRequest(method, path, own, options));
    }

    // A guest login on its own device; returns the access token.
    std::string Guest(const std::string& device) {
        CallOptions o;
        o.deviceId = device;
        const Json reply = Call("POST", "auth", {}, o);
        EXPECT_TRUE(reply["status"].get<bool>()) << reply.dump();
        return reply["data"]["access_token"].get<std::string>();
    }

    std::int64_t UserId(const std::string& token) {
        CallOptions o;
        o.token = token;
        return Call("GET", "user-info", {}, o)["data"]["user_id"].get<std::int64_t>();
    }

    static CallOptions As(const std::string& token, bool gameCode = false) {
        CallOptions o;
        o.token = token;
        o.gameCode = gameCode;
        return o;
    }

    static std::string Code(const Json& reply) {
        return reply.value("status_code", std::string("(success)"));
    }

    std::filesystem::path dir;
    std::atomic<std::int64_t> now{kStartTime};
    RecordingMailSink mail;
    std::vector<std::string> logged;
    std::unique_ptr<WordRaceServer::Store> store;
    std::unique_ptr<WordRaceServer::Service> service;
    int lastHttpStatus = 0;
};

}  // namespace WordRaceServerTest
