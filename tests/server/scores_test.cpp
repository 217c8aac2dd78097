// Scoreboards, periods, positions, reference data and game status.
#include <atomic>
#include <thread>

#include "server/periods.h"
#include "server_fixture.h"

namespace WordRaceServerTest {
namespace {

// Seconds in a day. UTC days all have this length in Unix time, and the fixture clock starts at
// noon, so adding it lands at noon on the next date.
constexpr std::int64_t kDay = 86400;

class Scores : public ServerFixture {
protected:
    // Returns whether the server accepted the post, not whether the score became the best: a lower
    // score is accepted too.
    bool Post(const std::string& token, int score) {
        return Call("POST", "scores", {{"scoreboard_code", "main"}, {"score", std::to_string(score)}},
                    As(token))["status"]
            .get<bool>();
    }
    // Sends the game code, which Post leaves out. The status is checked with EXPECT because
    // gtest's ASSERT macros work only in functions that return void.
    Json List(const std::string& token, const std::string& period, const std::string& source = "all",
              const std::string& country = "", int limit = 20) {
        Params own = {{"scoreboard_code", "main"},
                      {"period", period},
                      {"source", source},
                      {"limit", std::to_string(limit)}};
        // The country is left out when empty, so that the request carries no filter at all.
        if (!country.empty()) {
            own.emplace_back("country_code", country);
        }
        const Json reply = Call("GET", "scores", own, As(token, true));
        EXPECT_TRUE(reply["status"].get<bool>()) << reply.dump();
        return reply["data"]["items"];
    }
    Json Positions(const std::string& token, const std::string& source = "all") {
        return Call("GET", "scoreboard-position", {{"scoreboard_code", "main"}, {"source", source}},
                    As(token))["data"];
    }
    // Keeps the order of the items, so comparing the result checks the ranking as well as the
    // scores.
    std::vector<std::int64_t> Values(const Json& items) {
        std::vector<std::int64_t> result;
        for (const auto& item : items) {
            result.push_back(item["score"].get<std::int64_t>());
        }
        return result;
    }
};

// Moves the clock through a day, a month and year, and a week boundary in turn. No score is posted
// after the second day, so later changes in the lists come from the moving windows alone.
TEST_F(Scores, BestScorePerPeriodAcrossDaysWeeksAndMonths) {
    const std::string ann = Guest("device-ann");
    // Wednesday 30 December 2026: 50 then a lower 20 (the best stays 50).
    ASSERT_TRUE(Post(ann, 50));
    ASSERT_TRUE(Post(ann, 20));
    EXPECT_EQ(Values(List(ann, "today")), std::vector<std::int64_t>{50});

    // Thursday 31 December: same week and month, a new day.
    now += kDay;
    ASSERT_TRUE(Post(ann, 30));
    EXPECT_EQ(Values(List(ann, "today")), std::vector<std::int64_t>{30});
    EXPECT_EQ(Values(List(ann, "yesterday")), std::vector<std::int64_t>{50});
    // The week holds 50, 20 and 30 by now, and only the best of them is listed for the player.
    EXPECT_EQ(Values(List(ann, "this_week")), std::vector<std::int64_t>{50});
    EXPECT_EQ(Values(List(ann, "this_month")), std::vector<std::int64_t>{50});

    // Friday 1 January 2027: a new month and year, still the same ISO week.
    now += kDay;
    EXPECT_TRUE(List(ann, "today").empty());
    EXPECT_TRUE(List(ann, "this_month").empty());
    EXPECT_EQ(Values(List(ann, "last_month")), std::vector<std::int64_t>{50});
    // This ISO week runs from Monday 28 December to Sunday 3 January, so the scores have left the
    // month but not the week.
    EXPECT_EQ(Values(List(ann, "this_week")), std::vector<std::int64_t>{50});

    // Monday 4 January: a new week.
    now += 3 * kDay;
    EXPECT_TRUE(List(ann, "this_week").empty());
    EXPECT_EQ(Values(List(ann, "last_week")), std::vector<std::int64_t>{50});
    EXPECT_EQ(Values(List(ann, "all_time")), std::vector<std::int64_t>{50});
    // The count is 3 although only one score is listed: posts that did not beat the best are
    // stored as well.
    EXPECT_EQ(store->CountScorePosts(store->FindScoreboard("main")->id), 3);
}

TEST_F(Scores, ListsAreRankedLimitedAndFilteredByFriendsAndCountry) {
    std::vector<std::string> players;
    // Player i scores 100 + 10 * i, so a score names its player: 140 is player 4 and 110 is player
    // 1.
    for (int i = 0; i < 5; ++i) {
        players.push_back(Guest("device-" + std::to_string(i)));
        ASSERT_TRUE(Post(players.back(), 100 + 10 * i));
    }
    EXPECT_EQ(Values(List(players[0], "all_time")), (std::vector<std::int64_t>{140, 130, 120, 110, 100}));
    // The limit cuts the list after ranking, which leaves the two highest scores.
    EXPECT_EQ(Values(List(players[0], "all_time", "all", "", 2)), (std::vector<std::int64_t>{140, 130}));

    const Json first = List(players[0], "all_time")[0];
    // This matches the platform given for client-a when the fixture registered it.
    EXPECT_EQ(first["os"], "android");
    EXPECT_EQ(first["user"]["user_id"], UserId(players[4]));

    // Friends: the player and their accepted friends only.
    const std::int64_t p0 = UserId(players[0]);
    Call("POST", "send-friendship-request", {{"user_id", std::to_string(UserId(players[2]))}},
         As(players[0]));
    // Player 2 accepts by naming the sender. The request to player 3 below stays unanswered, so
    // that player's 130 must not appear among the friends' scores.
    Call("POST", "accept-friendship-request", {{"user_id", std::to_string(p0)}}, As(players[2]));
    Call("POST", "send-friendship-request", {{"user_id", std::to_string(UserId(players[3]))}},
         As(players[0]));
    EXPECT_EQ(Values(List(players[0], "all_time", "my_friends")), (std::vector<std::int64_t>{120, 100}));

    // Country: players who set it.
    Call("POST", "update-profile",
         {{"country_code", "TR"}, {"email", "p1@example.com"}, {"password", "secret12"}}, As(players[1]));
    EXPECT_EQ(Values(List(players[0], "all_time", "all", "TR")), (std::vector<std::int64_t>{110}));
    // The country code matches in lower case too.
    EXPECT_EQ(Values(List(players[0], "all_time", "all", "tr")), (std::vector<std::int64_t>{110}));
    // List also expects a successful reply, so a country without players gives an empty list and
    // not an error.
    EXPECT_EQ(List(players[0], "all_time", "all", "DE").size(), 0u);
}

TEST_F(Scores, PositionsForAllSevenPeriods) {
    const std::string ann = Guest("device-ann");
    const std::string bob = Guest("device-bob");
    ASSERT_TRUE(Post(ann, 70));
    ASSERT_TRUE(Post(bob, 90));
    now += kDay;
    // Ann now has 70 yesterday and 60 today, against Bob's 90 yesterday. That makes Ann first
    // today, where Bob has no score, but second yesterday and for all time.
    ASSERT_TRUE(Post(ann, 60));

    const Json positions = Positions(ann);
    std::vector<std::string> keys;
    for (const auto& [key, value] : positions.items()) {
        keys.push_back(key);
    }
    // Periods without a score are still present in the reply, so the number of keys does not
    // depend on what was posted.
    EXPECT_EQ(keys.size(), 7u);
    EXPECT_EQ(positions["today"]["score"], 60);
    EXPECT_EQ(positions["today"]["position"], 1);
    EXPECT_EQ(positions["yesterday"]["score"], 70);
    EXPECT_EQ(positions["yesterday"]["position"], 2);
    EXPECT_EQ(positions["all_time"]["position"], 2);
    EXPECT_EQ(positions["last_week"]["position"], 0) << "no score, no rank";
    EXPECT_EQ(positions["last_week"]["score"], 0);

    // Equal scores: who reached it first ranks first, and the list agrees with the positions.
    const std::string cem = Guest("device-cem");
    // Puts Cem's 90 later than Bob's, which was posted on the day before.
    now += 10;
    ASSERT_TRUE(Post(cem, 90));
    EXPECT_EQ(Positions(cem)["all_time"]["position"], 2);
    // List indexes start at 0 and positions at 1, so index 1 is position 2.
    EXPECT_EQ(List(cem, "all_time")[1]["user"]["user_id"], UserId(cem));
    // Cem has no friends here, so the ranking holds one player.
    EXPECT_EQ(Positions(cem, "my_friends")["all_time"]["position"], 1);
}

// Posts from many handler threads at once share commits: none may be lost, and each player's best is
// the highest of their own posts, whichever batch carried it.
TEST_F(Scores, PostsArrivingTogetherAreAllStoredWithEachPlayersBest) {
    constexpr int kPlayers = 8;
    constexpr int kPosts = 25;
    std::vector<std::string> tokens;
    for (int p = 0; p < kPlayers; ++p) {
        tokens.push_back(Guest("device-" + std::to_string(p)));
    }
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int p = 0; p < kPlayers; ++p) {
        // p is captured by value because the loop changes it while the threads run. The rest is
        // captured by reference and outlives them, since they are joined below.
        threads.emplace_back([&, p] {
            for (int i = 0; i < kPosts; ++i) {
                // 7 and 25 have no common factor, so i * 7 % 25 takes each value from 0 to 24
                // once: 0, 7, 14, 21, 3 and so on, with 24 at i = 7. The best is therefore neither
                // the first nor the last post of its player.
                const int score = p * 1000 + (i * 7) % kPosts;  // the best, p * 1000 + 24, comes midway
                const auto request = BuildRequest(
                    "POST", "scores", {{"scoreboard_code", "main"}, {"score", std::to_string(score)}},
                    As(tokens[p]));
                // Handle is called directly because Send writes lastHttpStatus, which is a plain
                // int and must not be written from several threads at once.
                const Json reply = Json::parse(service->Handle(request).body);
                // Threads only add to this atomic counter; the check waits until all have been
                // joined.
                failures += reply.value("status", false) ? 0 : 1;
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(failures, 0);
    // 8 players with 25 posts each must leave 200 stored posts.
    EXPECT_EQ(store->CountScorePosts(store->FindScoreboard("main")->id), kPlayers * kPosts);
    const Json top = List(tokens[0], "all_time");
    ASSERT_EQ(top.size(), static_cast<std::size_t>(kPlayers));
    for (int p = 0; p < kPlayers; ++p) {
        // The highest player number ranks first: row 0 is 7 * 1000 + 24 = 7024 and row 7 is 24.
        // All eight rows fit in List's default limit of 20.
        EXPECT_EQ(top[p]["score"], (kPlayers - 1 - p) * 1000 + kPosts - 1);
    }
}

TEST_F(Scores, ScoreboardsOfTheGameAndBoardsOfOtherGamesStayHidden) {
    // This board belongs to the game of client-b, while the requests below come from client-a.
    store->AddScoreboard({0, "other", "Other game", "othergame", "", "", "", 2});
    store->AddScoreboard({0, "alpha", "Alpha", "wordrace", "", "", "", 3});
    const std::string ann = Guest("device-ann");
    const Json boards = Call("GET", "scoreboards", {{"order_by", "name"}}, As(ann, true));
    ASSERT_TRUE(boards["status"].get<bool>()) << boards.dump();
    // The size is asserted before the items are indexed. Ordered by name, Alpha comes before Main
    // although it was added later.
    ASSERT_EQ(boards["data"]["items"].size(), 2u);
    EXPECT_EQ(boards["data"]["items"][0]["code"], "alpha");
    EXPECT_EQ(boards["data"]["items"][1]["code"], "main");
    // The answer is the same as for a board code that does not exist, so it does not reveal that
    // another game has this board.
    EXPECT_EQ(Code(Call("POST", "scores", {{"scoreboard_code", "other"}, {"score", "1"}}, As(ann))),
              "not_found");
}

TEST_F(Scores, DateGivesTheEndsOfDayWeekAndMonthInUtc) {
    const Json date = Call("GET", "date", {}, As(Guest("device-ann")))["data"];
    // The clock has not moved since SetUp, so the value is exact.
    EXPECT_EQ(date["now"], kStartTime);
    // Each end is the first second of the next period. From noon this one is 43200 seconds away,
    // and here the month ends before the week does.
    EXPECT_EQ(date["end_of_today"], 1798675200);       // 2026-12-31 00:00
    EXPECT_EQ(date["end_of_this_week"], 1799020800);   // Monday 2027-01-04 00:00
    EXPECT_EQ(date["end_of_this_month"], 1798761600);  // 2027-01-01 00:00
}

// Uses TEST and not the fixture, because these functions are given the time as an argument and
// need neither store nor service.
TEST(Periods, WindowsAtCalendarEdges) {
    using WordRaceServer::MarksAt;
    struct Case {
        // All values are Unix seconds, and monthEnd is the first second of the next month:
        // 1835481600 ends February in the third case and is the month start in the fourth.
        std::int64_t at, weekStart, monthStart, monthEnd, lastMonth;
    };
    const std::vector<Case> cases = {
        // Monday 00:00 starts its own week.
        {1799020800, 1799020800, 1798761600, 1801440000, 1796083200},
        // Sunday 23:59:59 belongs to the week before.
        {1799020799, 1798416000, 1798761600, 1801440000, 1796083200},
        // 29 February 2028, a leap day.
        {1835395200, 1835308800, 1832976000, 1835481600, 1830297600},
        // 1 March 2028: last month is February.
        {1835481600, 1835308800, 1835481600, 1838160000, 1832976000},
    };
    for (const auto& c : cases) {
        const auto m = MarksAt(c.at);
        EXPECT_EQ(m.startOfWeek, c.weekStart) << c.at;
        EXPECT_EQ(m.endOfWeek - m.startOfWeek, 7 * kDay) << c.at;
        EXPECT_EQ(m.startOfMonth, c.monthStart) << c.at;
        EXPECT_EQ(m.endOfMonth, c.monthEnd) << c.at;
        EXPECT_EQ(m.startOfLastMonth, c.lastMonth) << c.at;
        EXPECT_EQ(m.endOfToday - m.startOfToday, kDay);
    }
    // 3723 seconds are 1 hour, 2 minutes and 3 seconds, which checks that each part is padded to
    // two digits.
    EXPECT_EQ(WordRaceServer::FormatUtc(1835395200 + 3723), "2028-02-29 01:02:03");
}

TEST_F(Scores, GameStatusKeepsWhatIsNotSent) {
    const std::string ann = Guest("device-ann");
    const Json empty = Call("GET", "game-status", {}, As(ann, true))["data"];
    EXPECT_EQ(empty["level"], 0);
    // Before anything is saved the level reads as 0, but the data key is absent rather than null
    // or empty.
    EXPECT_FALSE(empty.contains("data"));

    ASSERT_TRUE(Call("POST", "game-status-new", {{"level", "4"}, {"data", R"({"coins":10,"name":"x"})"}},
                     As(ann, true))["status"]
                    .get<bool>());
    // Sends the balance alone; the level and data saved by the call above must survive it.
    ASSERT_TRUE(Call("POST", "game-status-new", {{"balance", "7"}}, As(ann, true))["status"].get<bool>());
    const Json status = Call("GET", "game-status", {}, As(ann, true))["data"];
    EXPECT_EQ(status["level"], 4);
    EXPECT_EQ(status["balance"], 7);
    // Both sides are parsed JSON, so spacing and key order do not matter.
    EXPECT_EQ(status["data"], Json::parse(R"({"coins":10,"name":"x"})"));
    EXPECT_EQ(status["updated_at"], "2026-12-30 12:00:00");

    // Game status is kept per game: the same device through another game's client starts from nothing.
    CallOptions other;
    other.deviceId = "device-ann";
    other.clientId = "client-b";
    other.secret = "secret-of-client-b-5678";
    // The login has to come before the game code is set and runs with an empty token. The token
    // must come from client-b, since the next request is made as that client.
    other.token = Call("POST", "auth", {}, other)["data"]["access_token"];
    other.gameCode = true;
    // Must be the game of client-b; a client that sends another game's code is refused with
    // access_denied.
    other.game = "othergame";
    const Json elsewhere = Call("GET", "game-status", {}, other);
    ASSERT_TRUE(elsewhere["status"].get<bool>()) << elsewhere.dump();
    EXPECT_EQ(elsewhere["data"]["level"], 0);
}

TEST_F(Scores, CountriesComeFromTheIsoList) {
    const Json items =
        Call("GET", "countries", {{"limit", "1000"}}, As(Guest("device-ann")))["data"]["items"];
    // A lower bound is enough here, so the exact length of the list is not fixed by this test.
    EXPECT_GT(items.size(), 200u);
    bool turkey = false;
    for (const auto& c : items) {
        if (c["iso2"] == "TR") {
            // The flag stays false both when the entry is absent and when its other codes are
            // wrong.
            turkey = c["iso3"] == "TUR" && c["id"] == 792;
        }
    }
    EXPECT_TRUE(turkey);
    EXPECT_EQ(Call("GET", "countries", {{"limit", "5"}}, As(Guest("device-b")))["data"]["items"].size(), 5u);
}

}  // namespace
}  // namespace WordRaceServerTest
