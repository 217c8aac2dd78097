/*
 * Wraps text by plain concatenation without parsing it, so malformed input shows up only when the
 * result is read.
 */
#include "social/api/json_helper.h"

namespace Vemra::SocialApi {

std::string JsonHelper::FixJson(std::string_view value) {
    std::string wrapped;
    wrapped.reserve(value.size() + 10);
    wrapped.append("{\"Items\":").append(value).append("}");
    return wrapped;
}

}  // namespace Vemra::SocialApi
