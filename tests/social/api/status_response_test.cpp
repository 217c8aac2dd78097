/*
 * Checks how SocialBase turns an HTTP reply into a StatusResponse and a status code into developer
 * text. The functions are called directly on replies built here, so no fixture, settings or
 * transport are involved. A table covers failures from the transport, from unreadable bodies and
 * from well-formed refusals, with the same checks applied to each row.
 */
#include <gtest/gtest.h>

#include "social/api/social_base.h"

namespace Vemra::SocialApi {
namespace {

// Marks the reply as delivered, so that a row differs only in its body and, where given, its HTTP
// status.
Engine::HttpResponse Reply(std::string body, long status = 200) {
    Engine::HttpResponse response;
    response.transportOk = true;
    response.statusCode = status;
    response.body = std::move(body);
    return response;
}

TEST(GetStatusResponseTest, SuccessKeepsTheWholeDocument) {
    const StatusResponse result =
        SocialBase::GetStatusResponse(Reply(R"({"status":true,"data":{"items":[1,2]}})"));
    EXPECT_TRUE(result.isSuccess);
    EXPECT_EQ(result.json["data"]["items"].size(), 2u);
    EXPECT_EQ(result.messageUI, "");
    EXPECT_EQ(result.messageDeveloper, "");
}

TEST(GetStatusResponseTest, FailuresGiveTheRightMessages) {
    struct Case {
        const char* name;
        Engine::HttpResponse response;
        std::string developer;  // empty: only checked to be non-empty
        std::string ui;
    };
    Engine::HttpResponse refused;
    // Only the error text is filled in, since no reply arrived; both messages are expected to
    // repeat it.
    refused.error = "Couldn't connect to server";
    const Case cases[] = {
        {"auth_required",
         Reply(R"({"status":false,"status_code":"auth_required","message":"Giri\u015f yap"})"),
         "Access token is required.", "Giri\xC5\x9F yap"},
        {"unknown code", Reply(R"({"status":false,"status_code":"mystery","message":"M"})"), "UNKOWN ERROR",
         "M"},
        {"no code, no message", Reply(R"({"status":false})"), "UNKOWN ERROR", ""},
        {"error status with an envelope",
         Reply(R"({"status":false,"status_code":"not_found","message":"x"})", 404),
         "Requested object not found (eg the category or the product).", "x"},
        {"status not boolean true", Reply(R"({"status":"no","status_code":"system_error"})"),
         "There is a problem on the server side.", ""},
        {"empty body", Reply(""), "", "SERVER ERROR"},
        {"HTML body", Reply("<html><body>502 Bad Gateway</body></html>", 502), "", "SERVER ERROR"},
        {"JSON but not an object", Reply("[1,2,3]"), "", "SERVER ERROR"},
        {"truncated JSON", Reply(R"({"status":tr)"), "", "SERVER ERROR"},
        {"transport failure", refused, "Couldn't connect to server", "Couldn't connect to server"},
        {"code and message that are not text",
         Reply(R"({"status":false,"status_code":["auth_required"],"message":{"text":"M"}})"), "UNKOWN ERROR",
         ""},
        {"deeply nested code",
         Reply(R"({"status":false,"status_code":)" + std::string(100000, '[') + std::string(100000, ']') +
               "}"),
         "UNKOWN ERROR", ""},
    };
    for (const auto& c : cases) {
        const StatusResponse result = SocialBase::GetStatusResponse(c.response);
        EXPECT_FALSE(result.isSuccess) << c.name;
        EXPECT_EQ(result.messageUI, c.ui) << c.name;
        // For unreadable bodies the developer text is left open and only has to exist, so its
        // wording can change without touching the table.
        if (c.developer.empty()) {
            EXPECT_FALSE(result.messageDeveloper.empty()) << c.name;
        } else {
            EXPECT_EQ(result.messageDeveloper, c.developer) << c.name;
        }
        // The document is handed on only with success; a refusal leaves it null even when its body
        // was parsed.
        EXPECT_TRUE(result.json.is_null()) << c.name;
    }
}

TEST(StatusMessageTest, KeepsTypographicApostrophesAndTheUnknownText) {
    // The bytes E2 80 99 are the curly apostrophe U+2019 in UTF-8. A hex escape runs on for as
    // long as hex digits follow, and it ends correctly here because t and s are not hex digits.
    EXPECT_EQ(SocialBase::StatusMessage("invalid_value"),
              "Some of request parameters contains wrong data or it couldn\xE2\x80\x99t be accepted.");
    EXPECT_EQ(SocialBase::StatusMessage("token_expired"),
              "Received access token is not valid any more. It\xE2\x80\x99s required to get a new access "
              "token by new "
              "authentication request, and then to repeat current request with a new token.");
    // This text has the plain ASCII apostrophe, unlike the two above, so replacing one kind by the
    // other throughout would break a comparison.
    EXPECT_EQ(SocialBase::StatusMessage("unknown_error"), "A generic error that doesn't fit in other types.");
    EXPECT_EQ(SocialBase::StatusMessage("too_many_requests"),
              "Too many requests of this kind in a short time; try again later.");
    // An empty code and a known code in upper case both fall through to the unknown text: codes
    // are matched by exact case.
    EXPECT_EQ(SocialBase::StatusMessage(""), "UNKOWN ERROR");
    EXPECT_EQ(SocialBase::StatusMessage("AUTH_REQUIRED"), "UNKOWN ERROR");
}

}  // namespace
}  // namespace Vemra::SocialApi
