/*
 * Checks that lists survive the trip to JSON text and back, and that unusable text yields an empty
 * list with a reason.
 */
#include <gtest/gtest.h>

#include "social/api/json_helper.h"

namespace Vemra::SocialApi {
namespace {

struct Friend {
    int user_id = 0;
    std::string user_name;
    bool is_online = false;
};
// With this form of the macro a key absent from the JSON takes the member's default, here 0, an
// empty string or false; the plain form would throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Friend, user_id, user_name, is_online)

TEST(JsonHelperTest, ReadsListsByMemberNameWithDefaults) {
    const std::string items = R"([{"user_id":3,"user_name":"ayse","extra":1},{"user_name":"bob"}])";
    std::string error;
    // FixJson wraps the bare array in an object under "Items", the shape that FromJson reads.
    const auto friends = JsonHelper::FromJson<Friend>(JsonHelper::FixJson(items), &error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].user_id, 3);
    EXPECT_EQ(friends[0].user_name, "ayse");
    EXPECT_EQ(friends[1].user_id, 0);
    EXPECT_FALSE(friends[1].is_online);
}

TEST(JsonHelperTest, WritesTheWrapperWithoutSpacesAndReadsItBack) {
    const std::vector<Friend> friends = {{1, "a", true}, {2, "b", false}};
    const std::string text = JsonHelper::ToJson(friends);
    // Keys come out in alphabetical order because nlohmann's default object type is a sorted map,
    // so is_online is first although it is declared last.
    EXPECT_EQ(
        text,
        R"({"Items":[{"is_online":true,"user_id":1,"user_name":"a"},{"is_online":false,"user_id":2,"user_name":"b"}]})");
    EXPECT_EQ(JsonHelper::FromJson<Friend>(text).size(), 2u);
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Friend>{}), R"({"Items":[]})");
    EXPECT_EQ(JsonHelper::FixJson("[]"), R"({"Items":[]})");
}

TEST(JsonHelperTest, BadTextGivesAnEmptyListAndAReason) {
    // In order: no text, a list without the wrapper, Items that is no list, a member of the wrong
    // type, and text cut off midway.
    for (const char* bad :
         {"", "[1,2]", R"({"Items":5})", R"({"Items":[{"user_id":"x"}]})", "{\"Items\":["}) {
        // A new string for each case, so a reason left by the previous one cannot satisfy the
        // check.
        std::string error;
        EXPECT_TRUE(JsonHelper::FromJson<Friend>(bad, &error).empty()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace Vemra::SocialApi
