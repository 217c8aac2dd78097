#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/completion.h"
#include "framework/core/singleton.h"
#include "social/api/settings.h"
#include "social/api/social_base.h"
#include "social/operations/auth.h"
#include "social/operations/friendship.h"
#include "social/operations/game_status.h"
#include "social/operations/notifications.h"
#include "social/operations/others.h"
#include "social/operations/scores.h"
#include "social/session/social_screens.h"

namespace Vemra::SocialApi {

// The root of the social client: the session (authenticated, guest, the user, picture and flag, the
// cached friends) and the one entry point through which the game and the screens start backend
// operations; each operation runs as a routine on this component. It lives for the whole run.
class VemraSocial : public Utilities::Singleton<VemraSocial> {
public:
    static constexpr std::string_view kDefaultCountryNames = "CountryNames";

    // country names
    // Text resource of the country names: code, a tab, the English name[, a tab, the Turkish name].
    std::string textCountryNames{kDefaultCountryNames};
    std::map<std::string, std::string, std::less<>> countryNames;
    std::map<std::string, std::string, std::less<>> countryNamesTurkish;

    // session
    // A login, registration, profile update or password reset has succeeded in this run.
    bool isAuthenticated = false;
    // The last login was made without e-mail (a device account).
    bool isGuest = false;
    AuthResponse::User user;
    // Sprite names of the player's picture and of the flag of the player's country.
    std::string userPhoto;
    std::string userCountrySprite;
    int userAvatarIndex = 0;
    // The scoreboard code used when none is given (the ScoreBoard setting).
    std::string defaultScoreBoard;
    // Tab the friends screen opens on (0 friends, 1 requests, 2 add).
    int selectedTab = 0;
    // Whether the banned screen is up.
    bool bannedShown = false;

    // friends cache
    std::vector<AuthResponse::User> myFriends;
    std::function<void()> onFriendsCache;

    // game-status throttle
    int saveTime = 900;
    std::optional<DateTime> lastSave;

    // wiring (the game connects these at start)
    // The bot table loads the bots of a country.
    static inline std::function<void(const std::string& countryCode)> loadBots;
    // The current time; the system clock when empty (tests move it).
    static inline std::function<DateTime()> clock;
    // Whether the device is an iOS one (never on this platform; the check stays for its rule).
    static inline bool isIosDevice = false;

    // lifecycle
    void Awake() override;
    void OnDestroy() override;
    void Deserialize(const nlohmann::json& fields) override;

    // The social screens; the logged stand-in until screens are installed. Never null.
    SocialScreens& Screens() const;
    void SetScreens(std::shared_ptr<SocialScreens> screens);

    // session and account
    void Login(Auth::Callback callback = {});
    void Login(const std::string& email, const std::string& password, Auth::Callback callback = {});
    void LogOut(Auth::Callback2 callback = {});
    void Register(const Items::User& newUser, Auth::Callback callback = {});
    void Edit(const Items::User& changes, Auth::Callback callback = {});
    void CheckRegister(const std::string& value, bool isUserName, Auth::Callback2 callback);
    void VerifyEmail(const std::string& code, Auth::Callback2 callback);
    void SendVerifyMail(Auth::Callback2 callback);
    void UserInfo(Auth::Callback callback);
    void ResetPassword1(const std::string& email, Auth::Callback2 callback);
    void ResetPassword2(const std::string& email, const std::string& code, const std::string& pass1,
                        const std::string& pass2, Auth::Callback callback);
    bool IsRegisterCompleted() const;
    static void OnLoginSuccess(std::function<void()> action);
    // Suspension check: uploads the balance unthrottled, then reads the user and shows or hides the
    // banned screen by is_suspended.
    void BanControl(int money);
    // The banned screen's button: logs and quits the application.
    void OnBannedOk();
    bool IsWeekEndMenuCheck(TimeSpan remainingDay);
    bool IsWeekEndGameCheck(TimeSpan remainingDay);
    static std::optional<Settings> GetSettings();

    // country, picture and screens
    void ReadCountryNames();
    // Fills the two maps from the text of a country names resource.
    void ReadCountryNames(std::string_view text);
    std::string GetCountryCode() const;
    std::string GetLocalizedCountryName() const;
    void SetUserCountrySprite();
    void GetUserAvatar(int index);
    void ShowMessage(const std::string& message);
    void ShowMessageInfo(const std::string& title, const std::string& message, std::function<void()> onClick);
    void ShowLogin();
    void ShowRegister();
    void ShowRegisterLogin();
    void ShowFriends(int tab);
    void ShowNotifications();
    void ShowScoreBoard(const std::string& scoreBoard);

    // friendship and notifications
    void SendFriendshipRequest(Friendship::RequestType requestType, int userId,
                               Friendship::Callback callback);
    void GetFriendshipRequests(Friendship::FriendshipType friendshipType, bool ignoredRequests,
                               Friendship::Callback2 callback);
    void GetMyFriends(Friendship::Callback3 callback);
    void MyFriendsCacheControl();
    void MyFriendsSetCache(const MyFriendsResponse& response);
    void GetNotifications(bool allNotifications, Notifications::Callback callback);
    void MarkNotifications(Notifications::Callback2 callback = {});

    // scores, countries, time
    void GetScoreBoards(Scores::Callback callback, ScoreBoardOrder order);
    void GetScores(const std::string& scoreboard, Scores::Callback2 callback, ScorePeriod period,
                   ScoreSource source, const std::string& countryCode, bool byGame);
    void GetScorePosition(const std::string& scoreboard, Scores::Callback4 callback, ScoreSource source,
                          const std::string& countryCode);
    void SendScore(int score, const std::string& scoreBoard, Scores::Callback3 callback = {});
    void GetCountries(Others::Callback callback);
    void GetTime(Others::Callback2 callback);

    // game status
    void GetGameStatus(GameStatus::Callback callback);
    void SaveGameStatus(int level, int balance, const std::string& saveJsonData,
                        GameStatus::Callback callback = {});
    void SaveGameStatusFast(int level, int balance, const std::string& saveJsonData,
                            GameStatus::Callback callback = {});

    // requests
    // Sends one call for an operation. When a call that carries the token is refused because the
    // session has ended (expired or revoked token) while this client is authenticated, the session is
    // renewed once with the stored credentials and the call is sent once more with the new token;
    // whatever that answers is the result.
    Engine::Completion<StatusResponse> Request(SocialCall call);
    // The current time by `clock`.
    static DateTime Now();

private:
    bool IsWeekEndCheck(std::string_view key, TimeSpan remainingDay);
    void Run(Engine::Routine routine);
    // One fresh login with the stored credentials, shared by every call waiting on it.
    Engine::Completion<bool> RenewSession();

    std::shared_ptr<SocialScreens> screens;
    std::optional<Engine::Completion<bool>> renewal;
};

}  // namespace Vemra::SocialApi
