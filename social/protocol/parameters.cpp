/*
 * Turns query strings and form bodies into ordered key/value lists and back, and merges two such
 * lists into the set to be signed. Parsing splits on the raw separators before decoding, so an
 * escaped %26 or %3D stays inside its key or value. One bad piece discards the whole result.
 */
#include "social/protocol/parameters.h"

#include "social/protocol/percent_encoding.h"

namespace Vemra::SocialApi::Protocol {

std::optional<Parameters> ParseQuery(std::string_view query, bool plusAsSpace) {
    Parameters result;
    std::size_t start = 0;
    // With <= a final pass may start at the very end; its piece is empty and skipped. An empty
    // query therefore gives an empty list, not a failure.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string_view::npos) {
            end = query.size();
        }
        const std::string_view piece = query.substr(start, end - start);
        if (!piece.empty()) {
            const std::size_t eq = piece.find('=');
            // Only the first '=' splits: "a=b=c" gives key "a" and value "b=c". Without '=', eq is
            // npos and substr takes the whole piece as the key.
            auto key = PercentDecode(piece.substr(0, eq), plusAsSpace);
            auto value = eq == std::string_view::npos ? std::optional<std::string>(std::string())
                                                      : PercentDecode(piece.substr(eq + 1), plusAsSpace);
            if (!key || !value) {
                return std::nullopt;
            }
            result.emplace_back(std::move(*key), std::move(*value));
        }
        start = end + 1;
    }
    return result;
}

std::optional<Parameters> ParseForm(std::string_view body) {
    return ParseQuery(body, true);
}

std::string EncodeForm(const Parameters& parameters) {
    std::string body;
    for (const auto& [key, value] : parameters) {
        if (!body.empty()) {
            body.push_back('&');
        }
        AppendPercentEncoded(body, key);
        body.push_back('=');
        AppendPercentEncoded(body, value);
    }
    return body;
}

std::optional<std::string> FindParameter(const Parameters& parameters, std::string_view key) {
    for (const auto& [k, v] : parameters) {
        if (k == key) {
            return v;
        }
    }
    return std::nullopt;
}

std::optional<Parameters> CollectSignedParameters(const Parameters& query, const Parameters& form) {
    Parameters merged;
    // Returns false only on a conflict: a=1 in both lists is kept once, a=1 against a=2 fails the
    // merge. A key enters merged once, so the first match decides.
    auto add = [&merged](const std::pair<std::string, std::string>& entry) {
        if (entry.first == "client_signature") {
            return true;
        }
        for (const auto& [k, v] : merged) {
            if (k == entry.first) {
                return v == entry.second;
            }
        }
        merged.push_back(entry);
        return true;
    };
    for (const auto& entry : query) {
        if (!add(entry)) {
            return std::nullopt;
        }
    }
    for (const auto& entry : form) {
        if (!add(entry)) {
            return std::nullopt;
        }
    }
    return merged;
}

}  // namespace Vemra::SocialApi::Protocol
