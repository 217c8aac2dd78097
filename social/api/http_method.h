#pragma once

#include <string_view>

namespace Vemra::SocialApi {

// The method of a backend request; its name in capitals is part of the signature.
enum class HTTPMethod { GET = 0, POST = 1 };

constexpr std::string_view HTTPMethodName(HTTPMethod method) {
    return method == HTTPMethod::POST ? "POST" : "GET";
}

}  // namespace Vemra::SocialApi
