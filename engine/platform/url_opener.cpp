/*
 * Accepts or refuses an address by its scheme, then passes it to one process-wide handler, SDL's
 * opener by default. Open runs the check before it looks up the handler, so a replacement set
 * through SetHandler gets accepted addresses only. Refusals and handler failures are both logged
 * and returned.
 */
#include "engine/platform/url_opener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/logger.h"

namespace Engine {

namespace {

UrlOpener::Handler& CurrentHandler() {
    static UrlOpener::Handler handler;
    return handler;
}

PlatformStatus SystemOpen(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        return PlatformStatus::Fail("the system could not open " + url + ": " + SDL_GetError());
    }
    return PlatformStatus::Ok();
}

}  // namespace

bool UrlOpener::IsOpenable(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) {
        return false;
    }
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool web = (scheme == "http" || scheme == "https") && url.compare(colon, 3, "://") == 0 &&
                     url.size() > colon + 3;
    const bool mail = scheme == "mailto" && url.size() > colon + 1;
    // Control characters would reach the handler's command line.
    const bool clean =
        std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
    return (web || mail) && clean;
}

PlatformStatus UrlOpener::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        const PlatformStatus refused = PlatformStatus::Fail("not a web or mail address: '" + url + "'");
        Logger::Error("UrlOpener: " + refused.message);
        return refused;
    }
    const Handler& handler = CurrentHandler();
    // An empty std::function tests false, which is how SetHandler({}) brings SystemOpen back.
    PlatformStatus status = handler ? handler(url) : SystemOpen(url);
    if (!status) {
        Logger::Error("UrlOpener: " + status.message);
    }
    return status;
}

void UrlOpener::SetHandler(Handler handler) {
    CurrentHandler() = std::move(handler);
}

}  // namespace Engine
