// Friendship requests, their rules, the friends list and notifications.
#include <atomic>
#include <thread>

#include "server_fixture.h"

namespace WordRaceServerTest {
namespace {

// Three guests on three devices, each with a token to act with and an id to be named by.
class Friendships : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        if (!store) {
            return;
        }
        ann = Guest("device-ann");
        bob = Guest("device-bob");
        cem = Guest("device-cem");
        annId = UserId(ann);
        bobId = UserId(bob);
        cemId = UserId(cem);
    }
    // `other` is the second person in whatever role the action gives them: the addressee when
    // sending or cancelling, the sender when accepting or ignoring.
    std::string Act(const std::string& who, const std::string& action, std::int64_t other) {
        return Code(Call("POST", action, {{"user_id", std::to_string(other)}}, As(who)));
    }
    // `type` is "to_me" or "from_me", seen from `who`. Ignored requests are a separate list, asked
    // for with "1".
    Json Requests(const std::string& who, const std::string& type, const std::string& ignored = "0") {
        return Call("GET", "friendship-requests",
                    {{"type", type}, {"is_ignored", ignored}, {"order_by", "create_date"}},
                    As(who))["data"]["items"];
    }
    Json Friends(const std::string& who) {
        return Call("GET", "my-friends", {{"order_by", "full_name"}}, As(who))["data"];
    }
    std::string ann, bob, cem;
    std::int64_t annId = 0, bobId = 0, cemId = 0;
};

TEST_F(Friendships, RulesOfRequests) {
    const char* ok = "(success)";
    EXPECT_EQ(Act(ann, "send-friendship-request", annId), "invalid_value") << "not to oneself";
    EXPECT_EQ(Act(ann, "send-friendship-request", 999999), "not_found");
    EXPECT_EQ(Act(ann, "send-friendship-request", bobId), ok);
    EXPECT_EQ(Act(ann, "send-friendship-request", bobId), "invalid_value") << "no duplicate";
    // There is a request between the two, but Ann sent it, hence access_denied. Cem, who has none
    // with Ann, gets not_found further down.
    EXPECT_EQ(Act(ann, "accept-friendship-request", bobId), "access_denied") << "only the addressee accepts";
    EXPECT_EQ(Act(ann, "ignore-friendship-request", bobId), "access_denied") << "only the addressee ignores";
    EXPECT_EQ(Act(bob, "cancel-friendship-request", annId), "access_denied") << "only the sender cancels";
    EXPECT_EQ(Act(cem, "accept-friendship-request", annId), "not_found");
    EXPECT_EQ(Act(bob, "remove-friendship", annId), "not_found") << "not friends yet";

    EXPECT_EQ(Act(bob, "accept-friendship-request", annId), ok);
    // Accepting uses the request up; what is left is the friendship.
    EXPECT_EQ(Act(bob, "accept-friendship-request", annId), "not_found") << "a request is answered once";
    EXPECT_EQ(Act(ann, "send-friendship-request", bobId), "invalid_value") << "already friends";
    EXPECT_EQ(Friends(ann)["total_count"], 1);
    // The friendship shows from both sides, although one of them asked and the other accepted.
    EXPECT_EQ(Friends(bob)["items"][0]["user_id"], annId);

    EXPECT_EQ(Act(bob, "remove-friendship", annId), ok);
    EXPECT_EQ(Friends(ann)["total_count"], 0);
    EXPECT_EQ(Act(ann, "send-friendship-request", bobId), ok) << "friends again after removal";

    // Asking back answers the pending request: one friendship, no request left either way.
    EXPECT_EQ(Act(bob, "send-friendship-request", annId), ok);
    EXPECT_EQ(Friends(ann)["total_count"], 1);
    EXPECT_EQ(Friends(bob)["total_count"], 1);
    EXPECT_EQ(Requests(bob, "to_me").size(), 0u);
    EXPECT_EQ(Requests(ann, "to_me").size(), 0u);
    const Json forAnn =
        Call("GET", "notifications", {{"is_seen", "0"}, {"order_by", "create_date"}}, As(ann));
    // Bob's asking back reaches Ann as an acceptance and not as a new request.
    EXPECT_EQ(forAnn["data"]["items"][0]["type"], "friendship_accepted");
}

TEST_F(Friendships, CrossingRequestsAtTheSameMomentMakeOneFriendship) {
    // One round may happen to run one request after the other, so the crossing is tried 25 times.
    for (int round = 0; round < 25; ++round) {
        std::atomic<int> ready{0};
        std::string codes[2];
        auto send = [&](int i, const std::string& who, std::int64_t to) {
            ++ready;
            // Each thread reports itself and spins until both have, so that the two requests start
            // as close together as possible.
            while (ready < 2) {
            }
            // Each thread writes its own element, and the main thread reads them after both joins,
            // so the array needs no lock.
            codes[i] = Act(who, "send-friendship-request", to);
        };
        std::thread a(send, 0, ann, bobId);
        std::thread b(send, 1, bob, annId);
        a.join();
        b.join();
        // Neither player may see an error: whichever request comes second has to be taken as the
        // answer to the first.
        EXPECT_EQ(codes[0], "(success)") << round;
        EXPECT_EQ(codes[1], "(success)") << round;
        ASSERT_EQ(Friends(ann)["total_count"], 1) << round;
        ASSERT_EQ(Friends(bob)["total_count"], 1) << round;
        ASSERT_EQ(Requests(ann, "to_me").size() + Requests(bob, "to_me").size(), 0u) << round;
        // Back to strangers, or the next round would be refused as already friends.
        ASSERT_EQ(Act(ann, "remove-friendship", bobId), "(success)");
    }
}

TEST_F(Friendships, TheFriendsListNeverShowsAFriendsAddress) {
    auto registered = [&](const std::string& email, const std::string& name) {
        CallOptions o;
        o.deviceId = "device-" + name;
        const Json reply =
            Call("POST", "register", {{"email", email}, {"user_name", name}, {"password", "secret 1"}}, o);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda gives back
        // a token.
        EXPECT_TRUE(reply["status"].get<bool>()) << reply.dump();
        return reply["data"]["access_token"].get<std::string>();
    };
    const std::string dia = registered("dia@example.com", "dia");
    const std::string eda = registered("eda@example.com", "eda");
    ASSERT_EQ(Act(dia, "send-friendship-request", UserId(eda)), "(success)");
    ASSERT_EQ(Act(eda, "accept-friendship-request", UserId(dia)), "(success)");
    const Json friends = Friends(dia);
    ASSERT_EQ(friends["items"].size(), 1u);
    // The key must be there with an empty value, so a client reading the record still finds its
    // field.
    ASSERT_TRUE(friends["items"][0].contains("email"));
    EXPECT_EQ(friends["items"][0]["email"], "");
    EXPECT_EQ(Call("GET", "user-info", {}, As(dia))["data"]["email"], "dia@example.com") << "one's own stays";
}

TEST_F(Friendships, CancelIgnoreAndTheRequestLists) {
    ASSERT_EQ(Act(ann, "send-friendship-request", bobId), "(success)");
    ASSERT_EQ(Act(cem, "send-friendship-request", bobId), "(success)");
    const Json toBob = Requests(bob, "to_me");
    ASSERT_EQ(toBob.size(), 2u);
    EXPECT_EQ(toBob[0]["user_to"]["user_id"], bobId);
    // Not ignored yet; both requests sit in the normal list.
    EXPECT_FALSE(toBob[0]["is_ignored"].get<bool>());
    EXPECT_EQ(Requests(ann, "from_me").size(), 1u);

    EXPECT_EQ(Act(bob, "ignore-friendship-request", cemId), "(success)");
    // Ignoring moves Cem's request out of the default list into the ignored one; it is not
    // deleted.
    const Json pending = Requests(bob, "to_me");
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]["user_from"]["user_id"], annId);
    const Json ignored = Requests(bob, "to_me", "1");
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_TRUE(ignored[0]["is_ignored"].get<bool>());

    EXPECT_EQ(Act(ann, "cancel-friendship-request", bobId), "(success)");
    EXPECT_EQ(Requests(bob, "to_me").size(), 0u);
    // Cancelling removes the request, so a second cancel finds nothing, whereas the wrong person
    // cancelling is denied.
    EXPECT_EQ(Act(ann, "cancel-friendship-request", bobId), "not_found");
}

TEST_F(Friendships, NotificationsForRequestsAndAcceptancesInTheAskedLanguage) {
    ASSERT_EQ(Act(ann, "send-friendship-request", bobId), "(success)");
    ASSERT_EQ(Act(bob, "accept-friendship-request", annId), "(success)");

    const Json forBob =
        Call("GET", "notifications", {{"is_seen", "0"}, {"order_by", "create_date"}}, As(bob));
    ASSERT_EQ(forBob["data"]["items"].size(), 1u);
    const Json& received = forBob["data"]["items"][0];
    EXPECT_EQ(received["type"], "friendship_request");
    EXPECT_EQ(received["user_from"]["user_id"], annId);
    EXPECT_FALSE(received["is_seen"].get<bool>());
    // Guests get their names from the server, so the expected sentence is built from the name in
    // the reply.
    const std::string annName = received["user_from"]["user_name"];
    EXPECT_EQ(received["message"], annName + " sent you a friendship request.");

    CallOptions tr = As(ann);
    tr.uiLang = "tr";
    // Bob accepted without asking for a language, yet Ann reads Turkish: the sentence is chosen by
    // the language of the reader's call.
    const Json forAnn = Call("GET", "notifications", {{"is_seen", "all"}, {"order_by", "create_date"}}, tr);
    ASSERT_EQ(forAnn["data"]["items"].size(), 1u);
    EXPECT_EQ(forAnn["data"]["items"][0]["type"], "friendship_accepted");
    const std::string bobName = forAnn["data"]["items"][0]["user_from"]["user_name"];
    EXPECT_EQ(forAnn["data"]["items"][0]["message"], bobName + " arkadaşlık isteğinizi kabul etti.");

    // Sent without naming any notification; afterwards the unseen list is empty, while "all" still
    // holds the item, now marked as seen.
    ASSERT_TRUE(Call("POST", "mark-notifications", {}, As(bob))["status"].get<bool>());
    EXPECT_EQ(Call("GET", "notifications", {{"is_seen", "0"}, {"order_by", "create_date"}},
                   As(bob))["data"]["items"]
                  .size(),
              0u);
    const Json all = Call("GET", "notifications", {{"is_seen", "all"}, {"order_by", "create_date"}}, As(bob));
    ASSERT_EQ(all["data"]["items"].size(), 1u);
    EXPECT_TRUE(all["data"]["items"][0]["is_seen"].get<bool>());
}

TEST_F(Friendships, ShortRecordsCarryTheUploadedLevelAndBalance) {
    // The numbers go out as text and come back as numbers. The upload is done before the request,
    // so Bob's list can show them with the sender.
    ASSERT_TRUE(Call("POST", "game-status-new", {{"level", "12"}, {"balance", "3"}}, As(ann, true))["status"]
                    .get<bool>());
    ASSERT_EQ(Act(ann, "send-friendship-request", bobId), "(success)");
    const Json toBob = Requests(bob, "to_me");
    ASSERT_EQ(toBob.size(), 1u);
    EXPECT_EQ(toBob[0]["user_from"]["level"], 12);
    EXPECT_EQ(toBob[0]["user_from"]["balance"], 3);
}

}  // namespace
}  // namespace WordRaceServerTest
