/*
 * Checks percent-encoding of form fields and header lookup on a response against literal expected
 * values.
 */
#include <gtest/gtest.h>

#include "engine/platform/http_form.h"
#include "engine/platform/http_request.h"

namespace Engine {
namespace {

TEST(HttpFormTest, EncodesEverythingButUnreservedBytes) {
    EXPECT_EQ(HttpForm::Encode("AZaz09-._~"), "AZaz09-._~");
    // A space becomes %20, not a plus sign, and the two UTF-8 bytes of ü are escaped one by one.
    EXPECT_EQ(HttpForm::Encode("a&b+c d=e/\xC3\xBC"), "a%26b%2Bc%20d%3De%2F%C3%BC");
    EXPECT_EQ(HttpForm::EncodeFields({{"user_id", "42"}, {"note", "x&y"}, {"empty", ""}}),
              "user_id=42&note=x%26y&empty=");
    EXPECT_EQ(HttpForm::EncodeFields({}), "");
}

TEST(HttpResponseTest, HeaderLookupIgnoresCase) {
    HttpResponse response;
    response.headers = {{"Content-Type", "text/plain"}, {"X-Count", "1"}, {"x-count", "2"}};
    EXPECT_EQ(response.Header("content-type"), "text/plain");
    // X-Count and x-count both match; the earlier entry wins.
    EXPECT_EQ(response.Header("X-COUNT"), "1");
    EXPECT_FALSE(response.Header("Missing"));
}

}  // namespace
}  // namespace Engine
