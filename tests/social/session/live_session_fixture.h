#pragma once

#include <fstream>
#include <iterator>
#include <memory>

#include "social/session/live_social_server.h"
#include "social/session/session_fixture.h"

namespace Vemra::SocialApi::Testing {

// A session against one real server per test suite (a fresh database for each suite).
class LiveSessionFixture : public SessionFixture {
protected:
    static void SetUpTestSuite() {
        server = std::make_unique<LiveSocialServer>(std::filesystem::temp_directory_path() /
                                                    ("wr-live-" + std::to_string(::getpid())));
    }
    static void TearDownTestSuite() {
        const auto folder = server->dir;
        server.reset();
        std::filesystem::remove_all(folder);
    }
    void SetUp() override {
        SessionFixture::SetUp();
        ASSERT_TRUE(server->ok) << "the server did not start";
        PointAt(server->Host(), server->secret);
    }

    // Registers on the current device and leaves the client signed in as that user.
    AuthResponse Register(const std::string& email, const std::string& name, const std::string& password,
                          const std::string& country = "") {
        Items::User user;
        user.email = email;
        user.username = name;
        user.password = password;
        user.countryCode = country;
        const auto reply = Await<AuthResponse>([&](auto done) { social->Register(user, done); });
        EXPECT_TRUE(reply && reply->status.isSuccess) << (reply ? reply->status.messageUI : "no reply");
        return reply.value_or(AuthResponse{});
    }

    // Signs out and in again as another registered user, on that user's device.
    void SwitchTo(const std::string& userDevice, const std::string& email, const std::string& password) {
        if (social->isAuthenticated) {
            Await<StatusResponse>([&](auto done) { social->LogOut(done); });
        }
        device = userDevice;
        const auto reply = Await<AuthResponse>([&](auto done) { social->Login(email, password, done); });
        ASSERT_TRUE(reply && reply->status.isSuccess) << (reply ? reply->status.messageUI : "no reply");
    }

    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    static inline std::unique_ptr<LiveSocialServer> server;
};

}  // namespace Vemra::SocialApi::Testing
