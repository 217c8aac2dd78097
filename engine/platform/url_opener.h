#pragma once

#include <functional>
#include <string>

#include "engine/platform/platform_status.h"

namespace Engine {

// Opens a web address with the system's handler (the browser; a store link where one is installed).
// Only http, https and mailto addresses are handed on, so a link from data can never start a program
// or open a local file.
class UrlOpener {
public:
    using Handler = std::function<PlatformStatus(const std::string& url)>;

    static PlatformStatus Open(const std::string& url);
    // Whether `url` is one the opener hands on.
    static bool IsOpenable(const std::string& url);
    // Replaces the system's handler (tests record the address instead); empty restores it.
    static void SetHandler(Handler handler);
};

}  // namespace Engine
