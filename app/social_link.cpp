/*
 * Plugs the social session into the game through hooks, so the score upload, the bots and the
 * player's avatar reach it without calling it directly. Install sets the hooks and a scene
 * listener that starts the login when the menu first becomes active. An upload is a chain of two
 * requests, score and then game status, and the counters here follow it across their callbacks.
 */
#include "app/social_link.h"

#include <string>

#include "engine/assets/component_registry.h"
#include "engine/core/logger.h"
#include "engine/core/object.h"
#include "engine/core/scene_manager.h"
#include "gameplay/data/bot_data.h"
#include "gameplay/level/race_tables.h"
#include "gameplay/screens/score_upload.h"
#include "progress/profile/player.h"
#include "social/session/social_store.h"
#include "social/session/vemra_social.h"

namespace {

using Vemra::SocialApi::AuthResponse;
using Vemra::SocialApi::GameStatusResponse;
using Vemra::SocialApi::SocialStore;
using Vemra::SocialApi::StatusResponse;
using Vemra::SocialApi::VemraSocial;

int uploadsStarted = 0;
int uploadsPending = 0;
// Says that the menu's login was started, not that it succeeded.
bool loggedIn = false;

// "<what>True" as information, "<what>False" as an error (which a release build still logs).
void LogStatus(const char* what, const StatusResponse& status) {
    Engine::Logger::Write(status.isSuccess ? Engine::LogLevel::Info : Engine::LogLevel::Error,
                          std::string(what) + (status.isSuccess ? "True" : "False"));
}

// The remembered login: the profile's e-mail and password become the stored credentials, then the
// session logs in with whatever is stored (a guest login when nothing is).
void LoginVemraSocial() {
    VemraSocial* social = VemraSocial::ins();
    if (!social) {
        return;
    }
    Player& player = Player::ins();
    const std::string profileMail = player.SocialMail.value_or(std::string());
    const std::string profilePass = player.SocialPass().value_or(std::string());
    // Both values are needed: a profile with only one of them leaves the stored pair as it was.
    if (!profileMail.empty() && !profilePass.empty()) {
        SocialStore::Set(SocialStore::kMail, profileMail);
        SocialStore::Set(SocialStore::kPass, profilePass);
    }
    const std::string mail = SocialStore::Get(SocialStore::kMail);
    const std::string pass = SocialStore::Get(SocialStore::kPass);
    // The plain login has no callback, so the profile is written back only after a login that had
    // a stored pair to confirm.
    if (social->isAuthenticated || mail.empty() || pass.empty()) {
        social->Login();
        return;
    }
    // Mail and password are captured by value because the reply arrives after this function has
    // returned. A failed login leaves the profile unchanged.
    social->Login([mail, pass](const AuthResponse& response) {
        if (!response.status.isSuccess) {
            return;
        }
        Player& profile = Player::ins();
        profile.SocialMail = mail;
        profile.SetSocialPass(pass);
        Player::Save(false, false);
    });
}

// Without an authenticated session nothing is sent or counted. Otherwise pending rises by one for
// the whole chain, not per request, and each way through the callbacks must lower it exactly once.
void Upload(int score, int level, int streakWinCount) {
    VemraSocial* social = VemraSocial::ins();
    if (!social || !social->isAuthenticated) {
        return;
    }
    ++uploadsStarted;
    ++uploadsPending;
    social->SendScore(
        score, social->defaultScoreBoard, [level, streakWinCount](const StatusResponse& status) {
            // A failed score is only logged; the game status is still sent after it.
            LogStatus("Score Status: ", status);
            // Looked up again rather than captured, since the session may have gone or logged out
            // while the score was on its way.
            VemraSocial* session = VemraSocial::ins();
            // Without an authenticated session the upload is not sent and its callback never comes.
            if (!session || !session->isAuthenticated) {
                --uploadsPending;
                return;
            }
            session->SaveGameStatusFast(level, streakWinCount, {}, [](const GameStatusResponse& saved) {
                LogStatus("Game Status: ", saved.status);
                --uploadsPending;
            });
        });
}

void LoadBots(const std::string& countryCode) {
    // A guest has no country yet: the bots stay as they are.
    if (countryCode.empty()) {
        return;
    }
    // The first country code creates the holder when no bot table exists. It is kept across scene
    // loads, so the bots loaded in the menu are still there in the race.
    BotData* bots = RaceTables::Bots();
    if (!bots) {
        Engine::Object& holder = Engine::Object::Create("BotData");
        Engine::SceneManager::DontDestroyOnLoad(holder);
        bots = &holder.AddComponent<BotData>();
    }
    bots->LoadBotData(countryCode);
}

}  // namespace

void SocialLink::Register() {
    Engine::ComponentRegistry::Register<VemraSocial>("VemraSocial");
}

void SocialLink::Install() {
    ScoreUpload::uploader = Upload;
    VemraSocial::loadBots = LoadBots;
    Player::SetSocialAvatarLoader([](int index) {
        if (VemraSocial* social = VemraSocial::ins()) {
            social->GetUserAvatar(index);
        }
    });
    // The menu becomes active again after each return to it; the flag, set before the login
    // starts, limits this to one attempt per run.
    Engine::SceneManager::AddActivatedListener([](const std::string& name) {
        if (name == "Menu" && !loggedIn) {
            loggedIn = true;
            LoginVemraSocial();
        }
    });
}

int SocialLink::UploadsStarted() {
    return uploadsStarted;
}

// Counts uploads still under way: with 3 started and 1 pending, 2 have ended, whether their
// requests succeeded or not.
int SocialLink::UploadsPending() {
    return uploadsPending;
}
