#pragma once

#include <string>
#include <string_view>

#include "engine/platform/http_request.h"

namespace Engine {

// Form bodies and query values in RFC 3986 form: ALPHA DIGIT - . _ ~ stay, every other byte is %XX.
// '+' and '&' inside a value are therefore escaped and reach the server unchanged.
class HttpForm {
public:
    static std::string Encode(std::string_view text);
    static void AppendEncoded(std::string& out, std::string_view text);
    // "key=value&key=value" in the order given.
    static std::string EncodeFields(const HttpFields& fields);
};

}  // namespace Engine
