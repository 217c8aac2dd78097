#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "framework/audio/sound.h"

namespace Utilities::Audio {

// Reads a field that names a sound of the "SoundData" registry. A missing key leaves `sound` as it is;
// an unknown name or a value that is not text is logged naming the component and field and gives none.
void ReadSoundField(const nlohmann::json& fields, std::string_view component, std::string_view key,
                    std::shared_ptr<const Sound>& sound);

}  // namespace Utilities::Audio
