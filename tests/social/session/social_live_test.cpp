// Friends, notifications, scoreboards, countries, the server date and the game status against the real
// wordrace-social program.
#include <gtest/gtest.h>

#include "social/api/json_helper.h"
#include "social/session/live_session_fixture.h"

namespace Vemra::SocialApi::Testing {
namespace {

using SocialLive = LiveSessionFixture;
using FriendshipType = Friendship::FriendshipType;
using RequestType = Friendship::RequestType;

// One account with the device it belongs to. `id` is the server's user id and is known only after
// registration.
struct Player {
    std::string device, email, name, password, country;
    int id = 0;
};

// One client plays all three users by signing out and in again, so each block below is seen
// through the account that SwitchTo() last chose.
TEST_F(SocialLive, TwoUsersBefriendEachOtherAndReadTheirNotifications) {
    Player a{"friend-a", "gul@example.test", "gul", "Gul-pass-1", ""};
    Player b{"friend-b", "halil@example.test", "halil", "Halil-pass-1", ""};
    Player c{"friend-c", "ilke@example.test", "ilke", "Ilke-pass-1", ""};
    // Registered in the order c, b, a, because Register() leaves the newest user signed in and the
    // next steps are a's. The first round has nobody to sign out.
    for (Player* p : {&c, &b, &a}) {
        if (social->isAuthenticated) {
            Await<StatusResponse>([&](auto done) { social->LogOut(done); });
        }
        // Has to be set before Register(), since the request layer asks for the device id through
        // a provider that reads this member. SwitchTo() later returns to the same device for the
        // same user.
        device = p->device;
        p->id = Register(p->email, p->name, p->password).user.value_or(AuthUser{}).user_id;
    }
    // a is signed in: a asks b and c; a withdraws the one to c.
    for (int to : {b.id, c.id}) {
        const auto sent = Await<StatusResponse>(
            [&](auto done) { social->SendFriendshipRequest(RequestType::Send, to, done); });
        ASSERT_TRUE(sent && sent->isSuccess) << sent->messageUI;
    }
    // Taken before the cancellation, so both requests are still open: one to b and one to c.
    const auto mine = Await<FriendshipResponse>(
        [&](auto done) { social->GetFriendshipRequests(FriendshipType::from_me, false, done); });
    ASSERT_TRUE(mine && mine->friendshipRequests);
    EXPECT_EQ(mine->friendshipRequests->size(), 2u);
    const auto cancelled = Await<StatusResponse>(
        [&](auto done) { social->SendFriendshipRequest(RequestType::Cancel, c.id, done); });
    EXPECT_TRUE(cancelled && cancelled->isSuccess) << cancelled->messageUI;

    // c has nothing left to answer, and asks a instead; a ignores it below.
    SwitchTo(c.device, c.email, c.password);
    const auto forC = Await<FriendshipResponse>(
        [&](auto done) { social->GetFriendshipRequests(FriendshipType::to_me, false, done); });
    ASSERT_TRUE(forC && forC->friendshipRequests);
    EXPECT_TRUE(forC->friendshipRequests->empty()) << "the withdrawn request is gone";
    // The reply is not checked here. The request shows up later, when a ignores it and finds
    // exactly one entry in the ignored list.
    Await<StatusResponse>([&](auto done) { social->SendFriendshipRequest(RequestType::Send, a.id, done); });

    // b sees a's request and its notification, accepts, and marks the notifications seen.
    SwitchTo(b.device, b.email, b.password);
    const auto forB = Await<FriendshipResponse>(
        [&](auto done) { social->GetFriendshipRequests(FriendshipType::to_me, false, done); });
    ASSERT_TRUE(forB && forB->friendshipRequests);
    // Only a's request can be here, since c wrote to a and not to b.
    ASSERT_EQ(forB->friendshipRequests->size(), 1u);
    EXPECT_EQ(forB->friendshipRequests->front().user_from.user_id, a.id);
    EXPECT_EQ(forB->friendshipRequests->front().user_from.user_name, "gul");
    EXPECT_FALSE(forB->friendshipRequests->front().is_ignored);

    const auto unseen =
        Await<NotificationResponse>([&](auto done) { social->GetNotifications(false, done); });
    ASSERT_TRUE(unseen && unseen->notifications);
    ASSERT_EQ(unseen->notifications->size(), 1u);
    EXPECT_EQ(unseen->notifications->front().user_from.user_id, a.id);
    EXPECT_FALSE(unseen->notifications->front().message.empty());
    EXPECT_FALSE(unseen->notifications->front().is_seen);
    // Marking changes the state of a notification and does not delete it: afterwards the unseen
    // list is empty, while the full list still holds the one entry, now seen.
    const auto marked = Await<StatusResponse>([&](auto done) { social->MarkNotifications(done); });
    EXPECT_TRUE(marked && marked->isSuccess);
    const auto none = Await<NotificationResponse>([&](auto done) { social->GetNotifications(false, done); });
    ASSERT_TRUE(none && none->notifications);
    EXPECT_TRUE(none->notifications->empty());
    const auto all = Await<NotificationResponse>([&](auto done) { social->GetNotifications(true, done); });
    ASSERT_TRUE(all && all->notifications);
    ASSERT_EQ(all->notifications->size(), 1u);
    EXPECT_TRUE(all->notifications->front().is_seen);

    // Answers name the other user, not the request, so a's user id goes with Accept just as it
    // does with Cancel, Ignore and Remove.
    const auto accepted = Await<StatusResponse>(
        [&](auto done) { social->SendFriendshipRequest(RequestType::Accept, a.id, done); });
    EXPECT_TRUE(accepted && accepted->isSuccess) << accepted->messageUI;

    // a lists the friend, and the cache holds it across a restart; a ignores c's request.
    SwitchTo(a.device, a.email, a.password);
    int cacheCalls = 0;
    // Attached after the sign-in, so the count of one belongs to GetMyFriends() alone. The hook
    // sits on this session object and is gone after Restart().
    social->onFriendsCache = [&] { ++cacheCalls; };
    const auto friends = Await<MyFriendsResponse>([&](auto done) { social->GetMyFriends(done); });
    ASSERT_TRUE(friends && friends->friends);
    EXPECT_EQ(friends->total_count, 1);
    ASSERT_EQ(friends->friends->size(), 1u);
    EXPECT_EQ(friends->friends->front().user_name, "halil");
    EXPECT_EQ(cacheCalls, 1);
    // Reads the stored JSON directly instead of through the session, which shows that the friend
    // really reached the store the restart depends on.
    const auto cached = JsonHelper::FromJson<AuthUser>(SocialStore::Get(SocialStore::kFriends));
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_EQ(cached.front().user_id, b.id);

    // Ignoring moves a request instead of deleting it: it leaves the list asked for with false and
    // appears in the one asked for with true.
    const auto ignored = Await<StatusResponse>(
        [&](auto done) { social->SendFriendshipRequest(RequestType::Ignore, c.id, done); });
    EXPECT_TRUE(ignored && ignored->isSuccess) << ignored->messageUI;
    const auto open = Await<FriendshipResponse>(
        [&](auto done) { social->GetFriendshipRequests(FriendshipType::to_me, false, done); });
    EXPECT_TRUE(open && open->friendshipRequests && open->friendshipRequests->empty());
    const auto ignoredList = Await<FriendshipResponse>(
        [&](auto done) { social->GetFriendshipRequests(FriendshipType::to_me, true, done); });
    ASSERT_TRUE(ignoredList && ignoredList->friendshipRequests);
    ASSERT_EQ(ignoredList->friendshipRequests->size(), 1u);
    EXPECT_TRUE(ignoredList->friendshipRequests->front().is_ignored);

    // Closes and reopens the stores on the same folder and builds a new session object. `device`
    // is a member of the fixture and keeps a's device.
    Restart();
    ASSERT_EQ(social->myFriends.size(), 1u) << "the cache is there before any request";
    EXPECT_EQ(social->myFriends.front().user_name, "halil");

    // Called without credentials, so the session depends on what the store kept. The removal below
    // has to run as a, whose friend b is.
    Await<AuthResponse>([&](auto done) { social->Login(done); });
    const auto removed = Await<StatusResponse>(
        [&](auto done) { social->SendFriendshipRequest(RequestType::Remove, b.id, done); });
    EXPECT_TRUE(removed && removed->isSuccess) << removed->messageUI;
    const auto after = Await<MyFriendsResponse>([&](auto done) { social->GetMyFriends(done); });
    ASSERT_TRUE(after && after->friends);
    EXPECT_TRUE(after->friends->empty());
    // The session's own list must follow the reply, or the removed friend would come back from the
    // cache.
    EXPECT_TRUE(social->myFriends.empty());
}

// The server and its database are shared by the whole suite, so users of the other tests may
// already exist. That is why emails and devices differ from test to test, and why the exact lists
// below hold only as long as no other test in the suite posts scores to "main".
TEST_F(SocialLive, ScoresByPeriodSourceAndCountryWithPositionsAndGameStatus) {
    Player players[] = {{"score-a", "jale@example.test", "jale", "Jale-pass-1", "TR"},
                        {"score-b", "kaan@example.test", "kaan", "Kaan-pass-1", "TR"},
                        {"score-c", "lena@example.test", "lena", "Lena-pass-1", "DE"}};
    // Chosen so that the ranking, kaan 500, lena 400, jale 300, differs from the order of
    // registration. The country filter then drops the middle entry and the friends filter drops
    // the top one.
    const int scores[] = {300, 500, 400};
    for (int i = 0; i < 3; ++i) {
        Player& p = players[i];
        if (social->isAuthenticated) {
            Await<StatusResponse>([&](auto done) { social->LogOut(done); });
        }
        device = p.device;
        p.id = Register(p.email, p.name, p.password, p.country).user.value_or(AuthUser{}).user_id;
        const auto posted = Await<StatusResponse>([&](auto done) { social->SendScore(scores[i], "", done); });
        ASSERT_TRUE(posted && posted->isSuccess) << posted->messageUI;
        const auto saved = Await<GameStatusResponse>([&](auto done) {
            // The fast variant is needed because these uploads follow within seconds on one
            // session object, where SaveGameStatus() would drop those after the first. The values
            // are level 10 and balance 0 for jale, 11 and 1 for kaan, 12 and 2 for lena. Only jale
            // stores a custom document.
            social->SaveGameStatusFast(10 + i, i, i == 0 ? R"({"skin":"red","n":2})" : "", done);
        });
        ASSERT_TRUE(saved && saved->status.isSuccess) << saved->status.messageUI;
    }
    // lena (DE) befriends jale.
    Await<StatusResponse>(
        [&](auto done) { social->SendFriendshipRequest(RequestType::Send, players[0].id, done); });
    // Lena registered last and sent the request above, so jale has to sign in to accept it. From
    // here on all reads are made as jale, which decides what "my friends" means.
    SwitchTo(players[0].device, players[0].email, players[0].password);
    Await<StatusResponse>(
        [&](auto done) { social->SendFriendshipRequest(RequestType::Accept, players[2].id, done); });

    // Turns a reply into short strings such as "kaan:500", so that order, names and scores are
    // compared at once. A reply without a score list counts as an empty one.
    const auto names = [](const ScoreResponse& r) {
        std::vector<std::string> out;
        for (const auto& s : r.scores.value_or(std::vector<ScoreResponse::Score>{})) {
            out.push_back(s.user.user_name + ":" + std::to_string(s.score));
        }
        return out;
    };
    // All scores were posted moments ago, so today, this week and all time agree and yesterday is
    // empty. With TR lena drops out. With friends kaan drops out, while jale herself stays in the
    // list. Asking without the game gives the same result, as there is only this one game.
    struct Case {
        ScorePeriod period;
        ScoreSource source;
        std::string country;
        bool byGame;
        std::vector<std::string> expected;
    } cases[] = {
        {ScorePeriod::all_time, ScoreSource::all, "", true, {"kaan:500", "lena:400", "jale:300"}},
        {ScorePeriod::today, ScoreSource::all, "", false, {"kaan:500", "lena:400", "jale:300"}},
        {ScorePeriod::this_week, ScoreSource::all, "TR", true, {"kaan:500", "jale:300"}},
        {ScorePeriod::all_time, ScoreSource::my_friends, "", true, {"lena:400", "jale:300"}},
        {ScorePeriod::yesterday, ScoreSource::all, "", true, {}},
    };
    for (const auto& c : cases) {
        const auto list = Await<ScoreResponse>(
            [&](auto done) { social->GetScores("main", done, c.period, c.source, c.country, c.byGame); });
        ASSERT_TRUE(list && list->status.isSuccess) << list->status.messageUI;
        EXPECT_EQ(names(*list), c.expected) << Name(c.period) << " " << Name(c.source) << " " << c.country;
    }
    const auto world = Await<ScoreResponse>([&](auto done) {
        social->GetScores("main", done, ScorePeriod::all_time, ScoreSource::all, "", true);
    });
    ASSERT_TRUE(world && world->scores && world->scores->size() == 3u);
    // Kaan leads the list, and 11 is the level uploaded in the second round of the loop.
    EXPECT_EQ(world->scores->at(0).user.level, 11) << "the uploaded level rides along";
    EXPECT_EQ(world->scores->at(0).country_code, "TR");
    EXPECT_EQ(world->scores->at(0).os, "linux");

    const auto worldPosition = Await<ScorePositionResponse>(
        [&](auto done) { social->GetScorePosition("main", done, ScoreSource::all, ""); });
    ASSERT_TRUE(worldPosition && worldPosition->status.isSuccess);
    // Jale's 300 is behind 500 and 400, so she is third in the world. Among friends only lena is
    // ahead, and within TR only kaan, which makes her second both times. Position 0 stands for a
    // period without a score.
    EXPECT_EQ(worldPosition->all_time.position, 3);
    EXPECT_EQ(worldPosition->all_time.score, 300);
    EXPECT_EQ(worldPosition->today.position, 3);
    EXPECT_EQ(worldPosition->yesterday.position, 0);
    const auto friendsPosition = Await<ScorePositionResponse>(
        [&](auto done) { social->GetScorePosition("main", done, ScoreSource::my_friends, ""); });
    EXPECT_EQ(friendsPosition->all_time.position, 2);
    const auto countryPosition = Await<ScorePositionResponse>(
        [&](auto done) { social->GetScorePosition("main", done, ScoreSource::all, "TR"); });
    EXPECT_EQ(countryPosition->all_time.position, 2);

    const auto boards =
        Await<ScoreBoardResponse>([&](auto done) { social->GetScoreBoards(done, ScoreBoardOrder::name); });
    ASSERT_TRUE(boards && boards->scoreBoards);
    // The single board is the one LiveSocialServer adds before the server starts.
    ASSERT_EQ(boards->scoreBoards->size(), 1u);
    EXPECT_EQ(boards->scoreBoards->front().code, "main");
    EXPECT_EQ(boards->scoreBoards->front().name, "Word Race");

    // jale's game status, with its custom document.
    const auto status = Await<GameStatusResponse>([&](auto done) { social->GetGameStatus(done); });
    ASSERT_TRUE(status && status->userData) << status->status.messageUI;
    EXPECT_EQ(status->userData->level, 10);
    // Jale uploaded balance 0 in the first round, so nothing is stored yet that the later upload
    // of 7 could be confused with.
    EXPECT_EQ(status->userData->balance, 0);
    EXPECT_FALSE(status->userData->updated_at.empty());
    const auto document = status->GetCustomData<nlohmann::json>();
    ASSERT_TRUE(document);
    EXPECT_EQ((*document)["skin"], "red");
    EXPECT_EQ((*document)["n"], 2);
    // Zeros are not sent, so they keep the stored values.
    Await<GameStatusResponse>([&](auto done) { social->SaveGameStatusFast(0, 7, "", done); });
    const auto again = Await<GameStatusResponse>([&](auto done) { social->GetGameStatus(done); });
    // The second upload had level 0 and balance 7, so only the balance changes and the level stays
    // at 10.
    EXPECT_EQ(again->userData->level, 10);
    EXPECT_EQ(again->userData->balance, 7);
}

TEST_F(SocialLive, CountriesAndServerDate) {
    // The credential store is new for each test, so the login below finds no mail or password and
    // is a guest login. That is enough for both reads.
    device = "reference-device";
    Await<AuthResponse>([&](auto done) { social->Login(done); });
    const auto countries = Await<CountryResponse>([&](auto done) { social->GetCountries(done); });
    ASSERT_TRUE(countries && countries->countries) << countries->status.messageUI;
    EXPECT_GT(countries->countries->size(), 200u);
    bool turkey = false;
    for (const auto& country : *countries->countries) {
        // One known row is compared in all three fields together, so a list with shifted or mixed
        // columns does not pass.
        turkey = turkey || (country.iso2 == "TR" && country.iso3 == "TUR" && country.id == 792);
    }
    EXPECT_TRUE(turkey);

    const auto time = Await<TimeResponse>([&](auto done) { social->GetTime(done); });
    ASSERT_TRUE(time && time->status.isSuccess) << time->status.messageUI;
    using std::chrono::hours;
    const auto now = std::chrono::system_clock::now();
    // The server runs on this machine and shares its clock. The minute only leaves room for the
    // request and for rounding.
    EXPECT_LT(std::chrono::abs(time->now - now), std::chrono::minutes(1));
    EXPECT_GT(time->end_of_today, time->now);
    EXPECT_LE(time->end_of_today - time->now, hours(24));
    // Equality has to be allowed here and for the month: on the last day of a week or month both
    // end at the same midnight as the day.
    EXPECT_GE(time->end_of_this_week, time->end_of_today);
    EXPECT_LE(time->end_of_this_week - time->now, hours(24 * 7));
    EXPECT_GE(time->end_of_this_month, time->end_of_today);
    // The remaining time runs to the end of the week, not of the day. Both sides come from the
    // same reply, so exact equality holds.
    EXPECT_EQ(time->remainingTime, time->end_of_this_week - time->now);
    // Days, weeks and months end at midnight UTC.
    EXPECT_EQ(std::chrono::floor<std::chrono::days>(time->end_of_today), time->end_of_today);
    // Flooring to days leaves only a midnight unchanged. An end given as 23:59:59 would become
    // 00:00 of that same day and fail.
    EXPECT_EQ(std::chrono::floor<std::chrono::days>(time->end_of_this_week), time->end_of_this_week);
}

}  // namespace
}  // namespace Vemra::SocialApi::Testing
