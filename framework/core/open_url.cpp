#include "framework/core/open_url.h"

#include <nlohmann/json.hpp>

#include "engine/platform/url_opener.h"
#include "engine/ui/ui_fields.h"

namespace Utilities {

void OpenUrl::Deserialize(const nlohmann::json& fields) {
    Engine::UI::Fields::Read(fields, "OpenUrl", "Url", Url);
}

void OpenUrl::Open() {
    Engine::UrlOpener::Open(Url);
}

}  // namespace Utilities
