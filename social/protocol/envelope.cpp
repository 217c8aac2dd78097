/*
 * Builds the backend's JSON replies as text: each function fills an ordered document and passes it
 * through one serializer, so members come out in the order they are assigned.
 */
#include "social/protocol/envelope.h"

namespace Vemra::SocialApi::Protocol {

namespace {

// Messages may carry user-supplied text; invalid UTF-8 is replaced rather than thrown on.
std::string Dump(const nlohmann::ordered_json& document) {
    return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string MakeSuccess() {
    nlohmann::ordered_json reply;
    reply["status"] = true;
    return Dump(reply);
}

std::string MakeSuccess(const nlohmann::ordered_json& data) {
    nlohmann::ordered_json reply;
    reply["status"] = true;
    reply["data"] = data;
    return Dump(reply);
}

std::string MakeFailure(std::string_view statusCode, std::string_view message) {
    nlohmann::ordered_json reply;
    reply["status"] = false;
    reply["status_code"] = std::string(statusCode);
    reply["message"] = std::string(message);
    return Dump(reply);
}

}  // namespace Vemra::SocialApi::Protocol
