// Feeds arbitrary reply bodies to the social layer's reply reader: it must never crash or throw, and a
// success must always carry an object document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "social/api/social_base.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::HttpResponse response;
    response.transportOk = size == 0 || (data[0] & 1) == 0;
    response.statusCode = size == 0 ? 200 : 200 + (data[0] >> 1);
    if (!response.transportOk) {
        response.error = "Couldn't connect to server";
    }
    if (size > 1) {
        response.body.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    }
    const Vemra::SocialApi::StatusResponse result = Vemra::SocialApi::SocialBase::GetStatusResponse(response);
    if (result.isSuccess && !result.json.is_object()) {
        std::abort();
    }
    if (!result.isSuccess && !result.json.is_null()) {
        std::abort();
    }
    if (!response.transportOk && result.messageUI != response.error) {
        std::abort();
    }
    return 0;
}
