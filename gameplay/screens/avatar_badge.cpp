/*
 * Builds badges from text alone: a hash of the key picks one of the fixed colours, and the label
 * goes into a child text. ShowFlag uses the country code as both key and label. Nothing is stored,
 * so the same key gives the same colour in every run as long as the palette keeps its size and
 * order.
 */
#include "gameplay/screens/avatar_badge.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include <glm/vec4.hpp>

#include "engine/localization/localization.h"
#include "engine/localization/text_case.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/screens/screen_parts.h"
#include "progress/profile/player.h"

namespace {

// Pastel tones that keep white letters readable.
constexpr std::array<glm::vec4, 8> kBadgeColours{{
    {0.94f, 0.45f, 0.45f, 1.0f},
    {0.96f, 0.62f, 0.30f, 1.0f},
    {0.36f, 0.72f, 0.52f, 1.0f},
    {0.30f, 0.62f, 0.88f, 1.0f},
    {0.56f, 0.46f, 0.86f, 1.0f},
    {0.90f, 0.44f, 0.70f, 1.0f},
    {0.24f, 0.70f, 0.74f, 1.0f},
    {0.80f, 0.60f, 0.22f, 1.0f},
}};

// FNV-1a is spelled out because std::hash may differ between libraries, which would change the
// colours. The cast to unsigned char keeps bytes above 0x7F from being sign-extended where char is
// signed.
std::uint32_t Fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

}  // namespace

std::string AvatarBadge::Initial(std::string_view name) {
    if (name.empty()) {
        return "?";
    }
    std::size_t length = 1;
    // The first byte of a UTF-8 sequence tells its length: "é" starts with 0xC3, so two bytes are
    // taken.
    const auto lead = static_cast<unsigned char>(name[0]);
    if (lead >= 0xF0) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = 3;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    // A name cut off in the middle of a sequence must not be read past its end.
    length = std::min(length, name.size());
    return Engine::TextCase::ToUpperInvariant(name.substr(0, length));
}

void AvatarBadge::Show(Engine::Object* picture, std::string_view colourKey, const std::string& label) {
    if (!picture) {
        return;
    }
    if (auto* image = picture->GetComponent<Engine::UI::Image>()) {
        image->color = kBadgeColours[Fnv1a(colourKey) % kBadgeColours.size()];
    }
    if (Engine::Object* labelObject = ScreenParts::FindNamed(*picture, "Label")) {
        if (auto* text = labelObject->GetComponent<Engine::UI::Text>()) {
            text->SetText(label);
        }
    }
}

std::string AvatarBadge::PlayerCountry() {
    if (Player::HasInstance()) {
        if (const std::optional<std::string>& country = Player::ins().Country; country && !country->empty()) {
            return *country;
        }
    }
    return Engine::Localization::DeviceRegionCode();
}

void AvatarBadge::ShowFlag(Engine::Object* picture, std::string_view country) {
    // Capitals come before the hash, so "de" and "DE" share a colour.
    const std::string code = Engine::TextCase::ToUpperInvariant(country);
    Show(picture, code, code);
}
