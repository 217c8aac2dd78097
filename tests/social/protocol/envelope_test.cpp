/*
 * Checks the exact JSON text that MakeSuccess and MakeFailure produce, comparing whole strings so
 * that key order and escaping count.
 */
#include <gtest/gtest.h>

#include "social/protocol/envelope.h"

namespace Vemra::SocialApi::Protocol {
namespace {

TEST(EnvelopeTest, SuccessPutsStatusBeforeData) {
    EXPECT_EQ(MakeSuccess(), R"({"status":true})");
    // ordered_json keeps insertion order; z goes in before a, so a builder that sorted its keys
    // would fail the comparison below.
    nlohmann::ordered_json data;
    data["z"] = 1;
    data["a"] = "x";
    EXPECT_EQ(MakeSuccess(data), R"({"status":true,"data":{"z":1,"a":"x"}})");
}

TEST(EnvelopeTest, FailureCarriesCodeAndMessage) {
    EXPECT_EQ(MakeFailure("auth_required", "Giri\xC5\x9F gerekli \"now\""),
              "{\"status\":false,\"status_code\":\"auth_required\",\"message\":\"Giri\xC5\x9F gerekli "
              "\\\"now\\\"\"}");
    // Broken UTF-8 from a client never makes the server throw.
    const std::string reply = MakeFailure("invalid_value", "bad \xFF byte");
    EXPECT_NE(reply.find("invalid_value"), std::string::npos);
}

}  // namespace
}  // namespace Vemra::SocialApi::Protocol
