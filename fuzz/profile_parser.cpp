// Feeds arbitrary input to the stored-profile readers. Text goes to the JSON reader: whatever it
// accepts must write back to a text that reads again to the same record. Input starting with
// byte 0x01 goes to the record-file reader instead, plain and through the decryption stream.
// Nothing may crash or leak.
#include "engine/core/logger.h"
#include "progress/profile/data.h"
#include "progress/profile/exit_time.h"
#include "progress/profile/local_date_time.h"
#include "progress/profile/player.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

void CheckJson(const std::string& text) {
    std::string error;
    const std::optional<Player> player = Player::FromJson(text, error);
    if (player) {
        const std::string written = player->ToJson();
        std::string again;
        const std::optional<Player> reread = Player::FromJson(written, again);
        if (!reread || reread->ToJson() != written)
            std::abort();
    }
    if (text.size() <= 64) {
        if (const auto moment = LocalDateTime::Parse(text)) {
            const auto back = LocalDateTime::Parse(moment->ToText());
            if (!back || !(*back == *moment))
                std::abort();
        }
        ExitTime::Parse(text);
    }
}

void CheckRecordFile(const std::string& bytes) {
    std::string error;
    std::istringstream plain(bytes);
    Data::ReadRecord<Player>(plain, error);

    static const Engine::Bytes key(32, 0x42);
    std::istringstream encrypted(bytes);
    std::unique_ptr<Engine::AesCbcReader> reader = Data::CreateDecryptionStream(key, encrypted);
    Data::ReadRecord<Player>(*reader, error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The short-IV message would otherwise fill the terminal.
    Engine::Logger::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    if (!input.empty() && input[0] == '\x01') {
        CheckRecordFile(input.substr(1));
    } else {
        CheckJson(input);
    }
    return 0;
}
