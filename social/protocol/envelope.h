#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Vemra::SocialApi::Protocol {

// The reply envelope of the backend. Member order is part of the format: `status` first, then `data`.

// {"status":true}
std::string MakeSuccess();
// {"status":true,"data":<data>}
std::string MakeSuccess(const nlohmann::ordered_json& data);
// {"status":false,"status_code":<code>,"message":<message>}
std::string MakeFailure(std::string_view statusCode, std::string_view message);

}  // namespace Vemra::SocialApi::Protocol
