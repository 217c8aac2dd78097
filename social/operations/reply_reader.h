#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "social/api/status_response.h"

namespace Vemra::SocialApi {

// Reads records out of a successful reply. A reply whose records have the wrong shape turns the
// status into a failure ("SERVER ERROR" for the screens, the reason for the log), so callers that
// test isSuccess never meet half-read records.
class ReplyReader {
public:
    // The reply's `data` object; none (and the status failed) when it is missing or not an object.
    static const nlohmann::json* Data(StatusResponse& status);

    // `data.items` read as records by member name.
    template <class T>
    static std::optional<std::vector<T>> Items(StatusResponse& status) {
        const nlohmann::json* data = Data(status);
        if (!data) {
            return std::nullopt;
        }
        const auto items = data->find("items");
        if (items == data->end() || !items->is_array()) {
            Malformed(status, "The reply's data has no items list");
            return std::nullopt;
        }
        return Read<std::vector<T>>(status, *items);
    }

    // One record read by member name; absent members keep their defaults.
    template <class T>
    static std::optional<T> Read(StatusResponse& status, const nlohmann::json& value) {
        if (!value.is_object() && !value.is_array()) {
            Malformed(status, std::string("Expected a record, the reply has ") + value.type_name());
            return std::nullopt;
        }
        try {
            return value.get<T>();
        } catch (const std::exception& error) {
            Malformed(status, std::string("The reply's records do not read: ") + error.what());
            return std::nullopt;
        }
    }

    // Turns a success into the failure of a reply the client cannot use.
    static void Malformed(StatusResponse& status, std::string reason);
};

}  // namespace Vemra::SocialApi
