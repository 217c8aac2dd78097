#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Vemra::SocialApi {

// Reads and writes the list wrapper {"Items":[...]} over records that nlohmann::json can convert
// (to_json/from_json, e.g. NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT so absent members keep
// their defaults). The wrapper is also the stored form of the friends cache.
class JsonHelper {
public:
    // The Items of a list wrapper. Text that is not a wrapper, or records of the wrong shape, give an
    // empty list and the reason in `error`; nothing is thrown.
    template <class T>
    static std::vector<T> FromJson(std::string_view json, std::string* error = nullptr) {
        std::vector<T> items;
        try {
            const nlohmann::json document = nlohmann::json::parse(json);
            const auto it = document.is_object() ? document.find("Items") : document.end();
            if (!document.is_object() || it == document.end() || !it->is_array()) {
                SetError(error, "The text is not a list wrapper {\"Items\":[...]}");
                return {};
            }
            items.reserve(it->size());
            for (const auto& record : *it) {
                items.push_back(record.get<T>());
            }
        } catch (const std::exception& e) {
            SetError(error, e.what());
            return {};
        }
        SetError(error, {});
        return items;
    }

    // The list wrapper of `array`, without spaces.
    template <class T>
    static std::string ToJson(const std::vector<T>& array) {
        nlohmann::json items = nlohmann::json::array();
        for (const auto& item : array) {
            items.push_back(item);
        }
        nlohmann::json document;
        document["Items"] = std::move(items);
        return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    // {"Items": + value + }: turns the text of a bare JSON array into a list wrapper.
    static std::string FixJson(std::string_view value);

private:
    static void SetError(std::string* error, std::string text) {
        if (error != nullptr) {
            *error = std::move(text);
        }
    }
};

}  // namespace Vemra::SocialApi
