#include "social/operations/reply_reader.h"

namespace Vemra::SocialApi {

const nlohmann::json* ReplyReader::Data(StatusResponse& status) {
    if (!status.isSuccess) {
        return nullptr;
    }
    const auto data = status.json.find("data");
    if (data == status.json.end() || !data->is_object()) {
        Malformed(status, "The reply has no data object");
        return nullptr;
    }
    return &*data;
}

void ReplyReader::Malformed(StatusResponse& status, std::string reason) {
    status.isSuccess = false;
    status.messageDeveloper = std::move(reason);
    status.messageUI = "SERVER ERROR";
    status.statusCode.clear();
    status.json = nlohmann::json();
}

}  // namespace Vemra::SocialApi
