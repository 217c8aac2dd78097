// Feeds arbitrary text to the stored-profile reader. Whatever it accepts must write back to a
// text that reads again to the same record, and nothing may crash or leak.
#include "progress/profile/exit_time.h"
#include "progress/profile/local_date_time.h"
#include "progress/profile/player.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::string error;
    const std::optional<Player> player = Player::FromJson(text, error);
    if (player) {
        const std::string written = player->ToJson();
        std::string again;
        const std::optional<Player> reread = Player::FromJson(written, again);
        if (!reread || reread->ToJson() != written)
            std::abort();
    }

    if (size <= 64) {
        if (const auto moment = LocalDateTime::Parse(text)) {
            const auto back = LocalDateTime::Parse(moment->ToText());
            if (!back || !(*back == *moment))
                std::abort();
        }
        ExitTime::Parse(text);
    }
    return 0;
}
