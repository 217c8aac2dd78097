#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/logger.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/http_client.h"
#include "engine/platform/stored_settings.h"
#include "social/api/settings.h"
#include "social/api/social_base.h"
#include "social/session/social_store.h"
#include "social/session/vemra_social.h"

namespace Vemra::SocialApi::Testing {

// A client as the game has it: stored settings and the credential store in a fresh folder, the request
// layer reading its token from the credential store, the shared HTTP client, the log collected, and a
// VemraSocial in the scene. PointAt() directs it at a server; Restart() is a new run on the same folder.
class SessionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir =
            std::filesystem::temp_directory_path() / ("wr-session-" + std::string(info->test_suite_name()) +
                                                      "-" + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "client");
        Engine::Logger::SetEchoToStderr(false);
        Engine::Logger::SetSink([this](Engine::LogLevel level, std::string_view line) {
            std::lock_guard lock(logMutex);
            logs.push_back(std::string(Engine::Logger::LevelName(level)) + ": " + std::string(line));
        });
        OpenStores();
        Settings::SetUserFile({});
        Settings::SetEnvironment([this](const char* name) -> const char* {
            const auto it = environment.find(name);
            return it == environment.end() ? nullptr : it->second.c_str();
        });
        Wire();
        social = &NewSession();
    }

    void TearDown() override {
        client.reset();
        Engine::MainThreadQueue::Main().Drain();
        Engine::Runtime::Reset();
        VemraSocial::clock = {};
        VemraSocial::loadBots = {};
        Auth::onLoginSuccess.clear();
        Scores::timeOut = 5;
        SocialBase::Reset();
        Settings::ResetSources();
        Engine::StoredSettings::Default().Close();
        Engine::CredentialStore::Default().Close();
        Engine::Logger::SetSink({});
        Engine::Logger::SetEchoToStderr(true);
        std::filesystem::remove_all(dir);
    }

    void OpenStores() {
        ASSERT_TRUE(Engine::StoredSettings::Default().Open(dir / "client" / "settings.db").ok);
        ASSERT_TRUE(Engine::CredentialStore::Default()
                        .Open(dir / "client", Engine::CredentialStore::Backend::EncryptedFile)
                        .ok);
    }

    void Wire() {
        SocialBase::Reset();
        SocialBase::SetAccessTokenProvider([] { return SocialStore::Get(SocialStore::kAccessToken); });
        SocialBase::SetDeviceIdProvider([this] { return device; });
        SocialBase::SetUiLanguageProvider([] { return std::string("en"); });
        client = std::make_unique<Engine::HttpClient>();
        SocialBase::SetTransport(client.get());
    }

    VemraSocial& NewSession() {
        Engine::Object& object = Engine::Object::Create("VemraSocial");
        return object.AddComponent<VemraSocial>();
    }

    // The client's settings: this host, plain HTTP, the client id and game code, the secret by environment.
    void PointAt(const std::string& host, const std::string& secret,
                 const std::string& clientId = "wordrace-test") {
        resource = R"({"useHttps":false,"serverURL":")" + host + R"(","clientAndroidID":")" + clientId +
                   R"(","gameCode":"wordrace","scoreBoard":"main"})";
        Settings::SetResourceLoader([this](std::string_view path) -> std::optional<std::string> {
            return path == Settings::kResourcePath ? std::optional<std::string>(resource) : std::nullopt;
        });
        environment["WORDRACE_SOCIAL_SECRET"] = secret;
        Settings::Invalidate();
        social->defaultScoreBoard = "main";
    }

    // A new run of the game on the same folder: the session object, the stores and the layer anew.
    void Restart() {
        Engine::Destroy(&social->Owner(), 0.0f);
        Step(0.0f);
        client.reset();
        Engine::MainThreadQueue::Main().Drain();
        Engine::Runtime::Reset();
        Engine::StoredSettings::Default().Close();
        Engine::CredentialStore::Default().Close();
        OpenStores();
        Wire();
        social = &NewSession();
        social->defaultScoreBoard = "main";
    }

    static void Step(float dt = 0.1f) { Engine::Runtime::Step(dt); }

    // Starts an operation and runs frames until its callback comes (or 15 s of wall time pass).
    template <class R>
    std::optional<R> Await(const std::function<void(std::function<void(const R&)>)>& start) {
        auto reply = std::make_shared<std::optional<R>>();
        start([reply](const R& r) { *reply = r; });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!*reply && std::chrono::steady_clock::now() < deadline) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *reply;
    }

    // Frames for `seconds` of game time (the real-time waits of the routines follow it).
    static void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) {
            Step();
        }
    }

    std::string AllLogs() {
        std::lock_guard lock(logMutex);
        std::string all;
        for (const auto& line : logs) {
            all += line + "\n";
        }
        return all;
    }

    std::filesystem::path dir;
    std::string device = "device-a";
    std::string resource;
    std::map<std::string, std::string> environment;
    std::unique_ptr<Engine::HttpClient> client;
    VemraSocial* social = nullptr;
    std::mutex logMutex;
    std::vector<std::string> logs;
};

}  // namespace Vemra::SocialApi::Testing
