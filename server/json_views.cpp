/*
 * Turns stored user records into the ordered JSON objects sent to clients, both views taking the
 * display name from FullName.
 */
#include "server/json_views.h"

namespace WordRaceServer {

namespace {
// Seen within the last five minutes counts as online.
constexpr std::int64_t kOnlineWindow = 300;
}  // namespace

std::string FullName(const UserRecord& user) {
    std::string name = user.firstName;
    if (!user.lastName.empty()) {
        // The space is added only after a first name, so a last name alone has no leading blank.
        name += (name.empty() ? "" : " ") + user.lastName;
    }
    return name.empty() ? user.userName : name;
}

nlohmann::ordered_json UserJson(const UserRecord& user, std::int64_t now) {
    nlohmann::ordered_json j;
    j["user_id"] = user.id;
    j["user_name"] = user.userName;
    j["full_name"] = FullName(user);
    j["gender"] = user.gender;
    j["email"] = user.email;
    j["email_is_verified"] = user.emailIsVerified;
    j["first_name"] = user.firstName;
    j["last_name"] = user.lastName;
    j["birthday"] = user.birthday;
    j["num_of_profile_likes"] = user.profileLikes;
    j["num_of_feed_likes"] = user.feedLikes;
    j["is_suspended"] = user.isSuspended;
    // A lastSeen of zero never counts as online. The limit is inclusive: 300 seconds ago is
    // online, 301 is not.
    j["is_online"] = user.lastSeen > 0 && now - user.lastSeen <= kOnlineWindow;
    j["country_code"] = user.countryCode;
    return j;
}

// Needs no clock, since it leaves out the online state, and it adds level and balance.
nlohmann::ordered_json UserShortJson(const UserRecord& user) {
    nlohmann::ordered_json j;
    j["user_id"] = user.id;
    j["user_name"] = user.userName;
    j["full_name"] = FullName(user);
    j["gender"] = user.gender;
    j["level"] = user.level;
    j["balance"] = user.balance;
    return j;
}

}  // namespace WordRaceServer
