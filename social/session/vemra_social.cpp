/*
 * Holds one player's social session and starts the backend work done in its name. Awake fills what
 * needs no login: the default scoreboard, flag, picture, cached friends and country names. After
 * that, most public calls build a routine from an operation and hand it to Run, passing this
 * object along. Request sends a call and, when the reply says the session is over, waits on
 * RenewSession, whose single login is shared by the calls refused meanwhile. Screens() is where
 * the results become visible. Replies can come back after this component is gone, so the longer
 * reply chains hold an Engine::Ref and test it before they touch a field.
 */
#include "social/session/vemra_social.h"

#include <cmath>

#include "engine/assets/resources.h"
#include "engine/core/application.h"
#include "engine/core/logger.h"
#include "engine/core/scene_manager.h"
#include "engine/localization/localization.h"
#include "social/api/json_helper.h"
#include "social/session/social_store.h"

namespace Vemra::SocialApi {

namespace {

// A reply that says the session behind the sent token is over (expired, revoked or unknown).
bool SessionEnded(const StatusResponse& status) {
    // These two codes lead to a fresh login; another failure, such as a refused value, goes back
    // to the caller as it is.
    return !status.isSuccess &&
           (status.statusCode == "token_expired" || status.statusCode == "auth_required");
}

}  // namespace

// lifecycle

void VemraSocial::Awake() {
    // The session has to outlive scene changes, since its fields are kept in this object.
    Engine::SceneManager::DontDestroyOnLoad(Owner());
    if (const auto settings = GetSettings()) {
        defaultScoreBoard = settings->ScoreBoard();
    }
    // Before a login the country code is the device's region, so flag and bots start from that.
    SetUserCountrySprite();
    GetUserAvatar(0);
    MyFriendsCacheControl();
    ReadCountryNames();
}

void VemraSocial::OnDestroy() {
    // Completing with false lets the waiting requests finish with their first reply; otherwise
    // their completions would stay open.
    if (renewal) {
        renewal->Complete(false);
        renewal.reset();
    }
}

void VemraSocial::Deserialize(const nlohmann::json& fields) {
    // A missing field keeps the default resource name, and a value of the wrong type is logged and
    // leaves the name as it was.
    if (const auto it = fields.find("textCountryNames"); it != fields.end()) {
        if (it->is_string()) {
            textCountryNames = it->get<std::string>();
        } else {
            Engine::Logger::Error("VemraSocial: textCountryNames must be a resource path");
        }
    }
}

SocialScreens& VemraSocial::Screens() const {
    static LoggedSocialScreens logged;
    return screens ? *screens : logged;
}

void VemraSocial::SetScreens(std::shared_ptr<SocialScreens> value) {
    screens = std::move(value);
}

void VemraSocial::Run(Engine::Routine routine) {
    StartCoroutine(std::move(routine));
}

DateTime VemraSocial::Now() {
    return clock ? clock() : std::chrono::system_clock::now();
}

std::optional<Settings> VemraSocial::GetSettings() {
    return Settings::Load();
}

// requests

Engine::Completion<bool> VemraSocial::RenewSession() {
    // A login is already under way. If three calls are refused together, the first starts the
    // login and the other two get this same completion.
    if (renewal) {
        return *renewal;
    }
    Engine::Completion<bool> done;
    // Set before the login starts. Were it set afterwards, a login that finished inside Run would
    // have its reset undone, and later calls would be handed a completion that is already over.
    renewal = done;
    const std::string mail = SocialStore::Get(SocialStore::kMail);
    const std::string pass = SocialStore::Get(SocialStore::kPass);
    // Half a pair is useless: with a mail but no password, both are passed empty, which means a
    // login without e-mail.
    const bool withMail = !mail.empty() && !pass.empty();
    Engine::Logger::Info("Social: the session has ended; logging in again");
    Run(Auth::Login(
        *this, withMail ? mail : std::string(), withMail ? pass : std::string(),
        [this, done](const AuthResponse& response) {
            // Cleared before the waiting calls are told, so that a renewal asked for from one of
            // their callbacks starts a new login and does not get the finished one.
            renewal.reset();
            done.Complete(response.status.isSuccess);
        },
        false));
    return done;
}

Engine::Completion<StatusResponse> VemraSocial::Request(SocialCall call) {
    Engine::Completion<StatusResponse> reply;
    // Noted before sending, because the stored token may have changed by the time the reply
    // arrives. A call that carried no token is not repeated.
    const bool tokenSent = call.addAccessToken && !SocialStore::Get(SocialStore::kAccessToken).empty();
    Engine::Ref<VemraSocial> self(this);
    SocialBase::Send(call, [self, reply, call, tokenSent](const StatusResponse& first) {
        // The reply is final if the component is gone, no token was sent, the player has logged
        // out meanwhile, or the reply is anything but an ended session.
        if (!self || !tokenSent || !self->isAuthenticated || !SessionEnded(first)) {
            reply.Complete(first);
            return;
        }
        // Once only: whatever the repeated call answers is the result.
        self->RenewSession().OnComplete([reply, call, first](const bool& renewed) {
            // The caller sees the refusal of its own call, not the error of the login it never
            // asked for.
            if (!renewed) {
                reply.Complete(first);
                return;
            }
            // The token is read again at each request, so the same call now goes out with the one
            // the login stored.
            SocialBase::Send(call, [reply](const StatusResponse& second) { reply.Complete(second); });
        });
    });
    return reply;
}

// session and account

void VemraSocial::Login(Auth::Callback callback) {
    // With a session open no request is made: the callback runs before Login returns and gets the
    // user already held.
    if (isAuthenticated) {
        if (callback) {
            AuthResponse response;
            response.status.isSuccess = true;
            response.user = user;
            callback(response);
        }
        return;
    }
    std::string mail = SocialStore::Get(SocialStore::kMail);
    std::string pass = SocialStore::Get(SocialStore::kPass);
    // The stored mail and password count only as a pair. If one is missing, the login goes out
    // with both empty, as a device account.
    if (mail.empty() || pass.empty()) {
        mail.clear();
        pass.clear();
    }
    Run(Auth::Login(*this, std::move(mail), std::move(pass), std::move(callback)));
}

void VemraSocial::Login(const std::string& email, const std::string& password, Auth::Callback callback) {
    // A guest session has no e-mail and so passes this check, which lets a guest move to a mail
    // account. With a full account the call does nothing and the callback is not run.
    if (isAuthenticated && !user.email.empty()) {
        return;
    }
    Run(Auth::Login(*this, email, password, std::move(callback)));
}

void VemraSocial::LogOut(Auth::Callback2 callback) {
    if (!isAuthenticated) {
        return;
    }
    Run(Auth::LogOut(*this, std::move(callback)));
    // The flags drop without waiting for the backend's answer. From here on game saves are
    // skipped, the friends screen leads to the login, and a late reply about an expired token no
    // longer triggers a renewal.
    isAuthenticated = false;
    isGuest = false;
}

void VemraSocial::Register(const Items::User& newUser, Auth::Callback callback) {
    Run(Auth::Register(*this, newUser, std::move(callback)));
}

void VemraSocial::Edit(const Items::User& changes, Auth::Callback callback) {
    Run(Auth::Edit(*this, changes, std::move(callback)));
}

void VemraSocial::CheckRegister(const std::string& value, bool isUserName, Auth::Callback2 callback) {
    Run(Auth::CheckRegister(*this, value, isUserName, std::move(callback)));
}

void VemraSocial::VerifyEmail(const std::string& code, Auth::Callback2 callback) {
    Run(Auth::VerifyEmail(*this, code, std::move(callback)));
}

void VemraSocial::SendVerifyMail(Auth::Callback2 callback) {
    Run(Auth::SendVerifyMail(*this, std::move(callback)));
}

void VemraSocial::UserInfo(Auth::Callback callback) {
    Run(Auth::GetUserInfo(*this, std::move(callback)));
}

void VemraSocial::ResetPassword1(const std::string& email, Auth::Callback2 callback) {
    Run(Auth::ResetPassword1(*this, email, std::move(callback)));
}

void VemraSocial::ResetPassword2(const std::string& email, const std::string& code, const std::string& pass1,
                                 const std::string& pass2, Auth::Callback callback) {
    Run(Auth::ResetPassword2(*this, email, code, pass1, pass2, std::move(callback)));
}

bool VemraSocial::IsRegisterCompleted() const {
    // A device account is authenticated but has no e-mail, so it does not count as registered.
    return isAuthenticated && !user.email.empty();
}

void VemraSocial::OnLoginSuccess(std::function<void()> action) {
    // Actions are added to a shared list, so registering the same one twice lists it twice.
    Auth::onLoginSuccess.push_back(std::move(action));
}

void VemraSocial::BanControl(int money) {
    if (isIosDevice || !isAuthenticated) {
        return;
    }
    // Without this, a save made less than saveTime seconds ago would make the throttle drop the
    // upload, and the user would not be read. The upload then opens a new throttle window.
    lastSave.reset();
    Engine::Ref<VemraSocial> self(this);
    SaveGameStatus(0, money, {}, [self](const GameStatusResponse& saved) {
        // The user is read only after the balance has been saved. If either step fails, the banned
        // screen stays as it is.
        if (!self || !saved.status.isSuccess) {
            return;
        }
        self->UserInfo([self](const AuthResponse& info) {
            if (!self || !info.status.isSuccess || !info.user) {
                return;
            }
            self->bannedShown = info.user->is_suspended;
            self->Screens().SetBanned(self->bannedShown);
        });
    });
}

void VemraSocial::OnBannedOk() {
    Engine::Logger::Info("-----> Application Quit");
    Engine::Application::Quit();
}

// True when more whole days remain than at the previous check, which means a new countdown has
// begun. With 0 stored and 6.5 days left, 6 is stored and 0 < 6 gives true; the next check
// compares 6 with 6 and gives false. As each call overwrites the stored value, a rise is reported
// once.
bool VemraSocial::IsWeekEndCheck(std::string_view key, TimeSpan remainingDay) {
    // The default of 999 makes the very first check false for ordinary countdowns.
    const int previous = SocialStore::GetInt(key, 999);
    // Floor rounds downwards below zero too: half a day past the end gives -1, not 0.
    const auto days = std::chrono::floor<std::chrono::days>(remainingDay).count();
    // The limits keep the cast within the range of int.
    const int now = static_cast<int>(std::clamp<long long>(days, -999999, 999999));
    SocialStore::SetInt(key, now);
    return previous < now;
}

// Menu and game use separate keys, so a rise seen by one is still reported to the other.
bool VemraSocial::IsWeekEndMenuCheck(TimeSpan remainingDay) {
    return IsWeekEndCheck(SocialStore::kRemainingDay, remainingDay);
}

bool VemraSocial::IsWeekEndGameCheck(TimeSpan remainingDay) {
    return IsWeekEndCheck(SocialStore::kRemainingDayGame, remainingDay);
}

// country, picture and screens

void VemraSocial::ReadCountryNames() {
    const auto text = Engine::Resources::LoadText(textCountryNames);
    if (!text) {
        Engine::Logger::Error("VemraSocial: no country names at \"" + textCountryNames + "\"");
        return;
    }
    ReadCountryNames(*text);
}

// For "DE<tab>Germany<tab>Almanya" the code is DE, the English name Germany and the Turkish one
// Almanya. Lines without a tab are skipped, and text after a third tab is ignored.
void VemraSocial::ReadCountryNames(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The last line may lack a line break; start then ends up past the text and the loop
        // stops.
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Files with Windows line ends would otherwise leave a carriage return at the end of the
        // last name.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            continue;
        }
        const std::string_view code = line.substr(0, tab);
        const std::string_view rest = line.substr(tab + 1);
        const std::size_t secondTab = rest.find('\t');
        // Without a second tab the count is npos, and substr then takes the whole rest as the
        // name.
        const std::string_view name = rest.substr(0, secondTab);
        // The first line of a code counts.
        countryNames.emplace(std::string(code), std::string(name));
        if (secondTab != std::string_view::npos) {
            const std::string_view turkish = rest.substr(secondTab + 1);
            countryNamesTurkish.emplace(std::string(code),
                                        std::string(turkish.substr(0, turkish.find('\t'))));
        }
    }
}

std::string VemraSocial::GetCountryCode() const {
    return isAuthenticated ? user.country_code : Engine::Localization::DeviceRegionCode();
}

std::string VemraSocial::GetLocalizedCountryName() const {
    // Unlike GetCountryCode, this goes by whether the user has a country, not by the login, so a
    // logged-in user without one gets the device's region.
    const std::string code =
        user.country_code.empty() ? Engine::Localization::DeviceRegionCode() : user.country_code;
    if (Engine::Localization::Main().GetLanguage() == "tr") {
        if (const auto it = countryNamesTurkish.find(code); it != countryNamesTurkish.end()) {
            return it->second;
        }
    }
    // Also reached in Turkish when the code has no Turkish name. An unknown code gives empty text.
    const auto it = countryNames.find(code);
    return it == countryNames.end() ? std::string() : it->second;
}

void VemraSocial::SetUserCountrySprite() {
    const std::string code = GetCountryCode();
    Engine::Ref<VemraSocial> self(this);
    Screens().LoadFlag(code, [self](const std::string& sprite) {
        // The sprite may be delivered after this component is gone.
        if (self) {
            self->userCountrySprite = sprite;
        }
    });
    if (loadBots) {
        loadBots(code);
    }
}

void VemraSocial::GetUserAvatar(int index) {
    userAvatarIndex = index;
    userPhoto = Screens().UserAvatar(index);
}

void VemraSocial::ShowMessage(const std::string& message) {
    Screens().ShowMessage(message);
}

void VemraSocial::ShowMessageInfo(const std::string& title, const std::string& message,
                                  std::function<void()> onClick) {
    Screens().ShowMessageInfo(title, message, std::move(onClick));
}

void VemraSocial::ShowLogin() {
    Screens().ShowLogin();
}

void VemraSocial::ShowRegister() {
    Screens().ShowRegister();
}

void VemraSocial::ShowRegisterLogin() {
    Screens().ShowRegisterLogin(IsRegisterCompleted());
}

void VemraSocial::ShowFriends(int tab) {
    // Kept even when the login screen comes up instead, so the chosen tab is not lost.
    selectedTab = tab;
    if (isAuthenticated) {
        Screens().ShowFriends(tab);
    } else {
        Screens().ShowLogin();
    }
}

void VemraSocial::ShowNotifications() {
    if (isAuthenticated) {
        Screens().ShowNotifications();
    } else {
        Screens().ShowLogin();
    }
}

void VemraSocial::ShowScoreBoard(const std::string& scoreBoard) {
    if (!isAuthenticated) {
        Screens().ShowLogin();
        return;
    }
    Screens().ShowScoreBoard(scoreBoard.empty() ? defaultScoreBoard : scoreBoard);
}

// friendship and notifications

void VemraSocial::SendFriendshipRequest(Friendship::RequestType requestType, int userId,
                                        Friendship::Callback callback) {
    Run(Friendship::FriendshipRequest(*this, requestType, userId, std::move(callback)));
}

void VemraSocial::GetFriendshipRequests(Friendship::FriendshipType friendshipType, bool ignoredRequests,
                                        Friendship::Callback2 callback) {
    Run(Friendship::FriendshipRequests(*this, friendshipType, ignoredRequests, std::move(callback)));
}

void VemraSocial::GetMyFriends(Friendship::Callback3 callback) {
    Run(Friendship::MyFriends(*this, std::move(callback)));
}

void VemraSocial::MyFriendsCacheControl() {
    const std::string stored = SocialStore::Get(SocialStore::kFriends);
    if (stored.empty()) {
        return;
    }
    std::string error;
    auto friends = JsonHelper::FromJson<AuthResponse::User>(stored, &error);
    // The list is taken over only when the whole text reads, so damaged text cannot leave a
    // half-filled cache.
    if (!error.empty()) {
        Engine::Logger::Warning("VemraSocial: the stored friends do not read (" + error +
                                "); the cache stays empty");
        return;
    }
    myFriends = std::move(friends);
}

void VemraSocial::MyFriendsSetCache(const MyFriendsResponse& response) {
    // A response without a friends list empties both the cache and the stored copy. The listener
    // runs last and sees the new list.
    myFriends = response.friends.value_or(std::vector<AuthResponse::User>{});
    SocialStore::Set(SocialStore::kFriends, JsonHelper::ToJson(myFriends));
    if (onFriendsCache) {
        onFriendsCache();
    }
}

void VemraSocial::GetNotifications(bool allNotifications, Notifications::Callback callback) {
    Run(Notifications::GetNotifications(*this, allNotifications, std::move(callback)));
}

void VemraSocial::MarkNotifications(Notifications::Callback2 callback) {
    Run(Notifications::MarkNotifications(*this, std::move(callback)));
}

// scores, countries, time

void VemraSocial::GetScoreBoards(Scores::Callback callback, ScoreBoardOrder order) {
    Run(Scores::GetScoreBoards(*this, std::move(callback), order));
}

void VemraSocial::GetScores(const std::string& scoreboard, Scores::Callback2 callback, ScorePeriod period,
                            ScoreSource source, const std::string& countryCode, bool byGame) {
    Run(Scores::GetScores(*this, scoreboard, std::move(callback), period, source, countryCode, byGame));
}

void VemraSocial::GetScorePosition(const std::string& scoreboard, Scores::Callback4 callback,
                                   ScoreSource source, const std::string& countryCode) {
    Run(Scores::GetScorePosition(*this, scoreboard, std::move(callback), source, countryCode));
}

void VemraSocial::SendScore(int score, const std::string& scoreBoard, Scores::Callback3 callback) {
    Run(Scores::SendScore(*this, scoreBoard.empty() ? defaultScoreBoard : scoreBoard, score,
                          std::move(callback)));
}

void VemraSocial::GetCountries(Others::Callback callback) {
    Run(Others::GetCountries(*this, std::move(callback)));
}

void VemraSocial::GetTime(Others::Callback2 callback) {
    Run(Others::GetTime(*this, std::move(callback)));
}

// game status

void VemraSocial::GetGameStatus(GameStatus::Callback callback) {
    Run(GameStatus::GetGameStatus(*this, std::move(callback)));
}

void VemraSocial::SaveGameStatus(int level, int balance, const std::string& saveJsonData,
                                 GameStatus::Callback callback) {
    const DateTime now = Now();
    // With saveTime at 900, a save at 12:00:00 blocks one at 12:14:59 and lets one at 12:15:00
    // through. A dropped save does not run its callback.
    if (lastSave && now < *lastSave + std::chrono::seconds(saveTime)) {
        return;  // dropped silently
    }
    lastSave = now;
    SaveGameStatusFast(level, balance, saveJsonData, std::move(callback));
}

void VemraSocial::SaveGameStatusFast(int level, int balance, const std::string& saveJsonData,
                                     GameStatus::Callback callback) {
    // Without a session nothing is sent and the callback is not run. This path leaves lastSave
    // alone, so it neither obeys nor extends the throttle.
    if (!isAuthenticated) {
        return;
    }
    Run(GameStatus::SaveGameStatus(*this, level, balance, saveJsonData, std::move(callback)));
}

}  // namespace Vemra::SocialApi
