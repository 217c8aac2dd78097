/*
 * Declares the server's whole interface as constant tables: one row for each operation, with its
 * path, method, token need, game code rule and parameter specs. The rows hold spans into the spec
 * arrays, and Choice specs hold spans into the word lists, so nothing is copied and the arrays
 * must live as long as the program. Endpoints hands out the finished table. A new operation needs
 * its EndpointId, its specs declared above the table, and a row.
 */
#include "server/endpoints.h"

#include <array>
#include <limits>

namespace WordRaceServer {

namespace {

// These bounds keep numbers sent by clients within a signed 32-bit integer, although ParamSpec
// itself holds 64-bit limits.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIdMax = std::numeric_limits<std::int64_t>::max();

// The word lists are named arrays because ParamSpec keeps only a span of them; a temporary list
// would leave that span dangling.
const std::string_view kFriendshipTypes[] = {"from_me", "to_me"};
const std::string_view kZeroOne[] = {"0", "1"};
const std::string_view kRequestOrders[] = {"create_date", "full_name"};
const std::string_view kFriendOrders[] = {"full_name", "create_date"};
const std::string_view kSeen[] = {"all", "0", "1"};
const std::string_view kCreateDate[] = {"create_date"};
const std::string_view kBoardOrders[] = {"name", "create_date"};
const std::string_view kPeriods[] = {"today",     "this_week",  "this_month", "yesterday",
                                     "last_week", "last_month", "all_time"};
const std::string_view kSources[] = {"all", "my_friends"};

const ParamSpec kNone[] = {{"", ParamType::Text, false}};  // placeholder for an empty span below

// Neither field is required here, so a request without one of them passes these specs.
const ParamSpec kAuth[] = {{"email", ParamType::Email, false}, {"password", ParamType::Password, false}};

// country_code is ours: it lets a player pick the country the country lists rank them in.
const ParamSpec kRegister[] = {
    {"email", ParamType::Email, true},
    {"user_name", ParamType::UserName, true},
    {"password", ParamType::Password, true},
    {"first_name", ParamType::Text, false, 0, 64},
    {"last_name", ParamType::Text, false, 0, 64},
    {"birthday", ParamType::Text, false, 0, 32},
    {"gender", ParamType::Text, false, 0, 16},
    {"country_code", ParamType::Country, false},
};

// The same fields and limits as for registering, but all optional, so a request can carry just the
// values that change. For Text the last number is a byte limit: a first name may take 64 bytes,
// which is fewer than 64 letters once some need two bytes in UTF-8.
const ParamSpec kUpdateProfile[] = {
    {"email", ParamType::Email, false},           {"user_name", ParamType::UserName, false},
    {"password", ParamType::Password, false},     {"first_name", ParamType::Text, false, 0, 64},
    {"last_name", ParamType::Text, false, 0, 64}, {"birthday", ParamType::Text, false, 0, 32},
    {"gender", ParamType::Text, false, 0, 16},    {"country_code", ParamType::Country, false},
};

// A name that could never be registered is reported as such rather than as free.
const ParamSpec kCheckUserName[] = {{"user_name", ParamType::UserName, true}};
// Text rather than Email: an address of the wrong shape gets past the parameter check, with the
// same 254-byte limit that Email has.
const ParamSpec kCheckEmail[] = {{"email", ParamType::Text, true, 0, 254}};
const ParamSpec kVerifyEmail[] = {{"code", ParamType::Code, true}};
const ParamSpec kReset1[] = {{"email", ParamType::Text, true, 0, 254}};
// Only password_1 must meet the password rule. password_2 is plain text up to the same 128 bytes,
// so a short second entry such as "abc" is not turned down for its length. A spec looks at one
// value alone and cannot say that the two must match.
const ParamSpec kReset2[] = {{"email", ParamType::Text, true, 0, 254},
                             {"code", ParamType::Code, true},
                             {"password_1", ParamType::Password, true},
                             {"password_2", ParamType::Text, true, 0, 128}};
// Shared by the five friendship operations that name another player; 0 and negative ids fall
// outside the range.
const ParamSpec kUserId[] = {{"user_id", ParamType::Int, true, 1, kIdMax}};
// The two zeros in a Choice row are unused bounds; they are written out because the initialiser
// goes by position and choices comes after min and max.
const ParamSpec kFriendshipRequests[] = {
    {"type", ParamType::Choice, true, 0, 0, kFriendshipTypes},
    {"is_ignored", ParamType::Choice, true, 0, 0, kZeroOne},
    {"order_by", ParamType::Choice, true, 0, 0, kRequestOrders},
};
const ParamSpec kMyFriends[] = {{"order_by", ParamType::Choice, true, 0, 0, kFriendOrders}};
const ParamSpec kNotifications[] = {
    {"is_seen", ParamType::Choice, true, 0, 0, kSeen},
    {"order_by", ParamType::Choice, true, 0, 0, kCreateDate},
};
const ParamSpec kScoreboards[] = {{"order_by", ParamType::Choice, true, 0, 0, kBoardOrders}};
// limit must be sent and lie from 1 to 100, so 0 or 101 is out of range and a client cannot ask
// for a whole board at once.
const ParamSpec kScoresList[] = {
    {"scoreboard_code", ParamType::BoardCode, true},     {"period", ParamType::Choice, true, 0, 0, kPeriods},
    {"source", ParamType::Choice, true, 0, 0, kSources}, {"limit", ParamType::Int, true, 1, 100},
    {"country_code", ParamType::Country, false},
};
const ParamSpec kPosition[] = {
    {"scoreboard_code", ParamType::BoardCode, true},
    {"source", ParamType::Choice, true, 0, 0, kSources},
    {"country_code", ParamType::Country, false},
};
const ParamSpec kScoresPost[] = {{"scoreboard_code", ParamType::BoardCode, true},
                                 {"score", ParamType::Int, true, 0, kInt32Max}};
const ParamSpec kCountries[] = {{"limit", ParamType::Int, true, 1, 1000}};
// Each field may be left out. balance is the one number here that may be negative, and data is
// limited to 65536 bytes (64 KiB).
const ParamSpec kGameStatusNew[] = {{"level", ParamType::Int, false, 0, kInt32Max},
                                    {"balance", ParamType::Int, false, kInt32Min, kInt32Max},
                                    {"data", ParamType::JsonObject, false, 0, 65536}};

// C++ has no arrays of length zero, so this is a span of length 0 over kNone, whose one entry is
// never reached through it.
std::span<const ParamSpec> None() {
    return std::span<const ParamSpec>(kNone, 0);
}

using G = GameCodeRule;

// The path alone does not identify a row: "scores" is listed once for GET and once for POST, so a
// lookup must compare the method too. The size is written by hand and has to change with the rows.
// One row too many does not compile, but one too few does, and leaves a last entry with an empty
// path and the id Auth, the enum's zero value.
const std::array<Endpoint, 28> kEndpoints = {{
    {EndpointId::Auth, "auth", "POST", false, G::NotSent, kAuth},
    {EndpointId::Register, "register", "POST", false, G::NotSent, kRegister},
    {EndpointId::UpdateProfile, "update-profile", "POST", true, G::NotSent, kUpdateProfile},
    {EndpointId::CheckUserName, "check-user-name", "GET", false, G::NotSent, kCheckUserName},
    {EndpointId::CheckEmail, "check-email", "GET", false, G::NotSent, kCheckEmail},
    {EndpointId::VerifyEmail, "verify-email", "POST", true, G::NotSent, kVerifyEmail},
    {EndpointId::SendVerificationEmail, "send-verification-email", "POST", true, G::NotSent, None()},
    {EndpointId::UserInfo, "user-info", "GET", true, G::NotSent, None()},
    {EndpointId::Logout, "logout", "POST", true, G::NotSent, None()},
    {EndpointId::ResetPassword1, "reset-password/step-1", "POST", false, G::NotSent, kReset1},
    {EndpointId::ResetPassword2, "reset-password/step-2", "POST", false, G::NotSent, kReset2},
    {EndpointId::SendFriendshipRequest, "send-friendship-request", "POST", true, G::NotSent, kUserId},
    {EndpointId::AcceptFriendshipRequest, "accept-friendship-request", "POST", true, G::NotSent, kUserId},
    {EndpointId::IgnoreFriendshipRequest, "ignore-friendship-request", "POST", true, G::NotSent, kUserId},
    {EndpointId::CancelFriendshipRequest, "cancel-friendship-request", "POST", true, G::NotSent, kUserId},
    {EndpointId::RemoveFriendship, "remove-friendship", "POST", true, G::NotSent, kUserId},
    {EndpointId::FriendshipRequests, "friendship-requests", "GET", true, G::NotSent, kFriendshipRequests},
    {EndpointId::MyFriends, "my-friends", "GET", true, G::NotSent, kMyFriends},
    {EndpointId::Notifications, "notifications", "GET", true, G::NotSent, kNotifications},
    {EndpointId::MarkNotifications, "mark-notifications", "POST", true, G::NotSent, None()},
    {EndpointId::Scoreboards, "scoreboards", "GET", true, G::Required, kScoreboards},
    {EndpointId::ScoresList, "scores", "GET", true, G::Optional, kScoresList},
    {EndpointId::ScoreboardPosition, "scoreboard-position", "GET", true, G::NotSent, kPosition},
    {EndpointId::ScoresPost, "scores", "POST", true, G::NotSent, kScoresPost},
    {EndpointId::Countries, "countries", "GET", true, G::NotSent, kCountries},
    {EndpointId::Date, "date", "GET", true, G::NotSent, None()},
    {EndpointId::GameStatus, "game-status", "GET", true, G::Required, None()},
    {EndpointId::GameStatusNew, "game-status-new", "POST", true, G::Required, kGameStatusNew},
}};

}  // namespace

// The span points at the static table, so callers may keep it for as long as the program runs.
std::span<const Endpoint> Endpoints() {
    return kEndpoints;
}

}  // namespace WordRaceServer
