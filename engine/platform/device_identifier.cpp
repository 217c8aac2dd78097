#include "engine/platform/device_identifier.h"

#include "engine/core/logger.h"
#include "engine/platform/crypto.h"
#include "engine/platform/secure_file.h"
#include "engine/platform/user_data_paths.h"

#include <mutex>

namespace Engine {

namespace {

std::string Trimmed(const Bytes& bytes) {
    std::string text(bytes.begin(), bytes.end());
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

}  // namespace

bool DeviceIdentifier::IsValid(const std::string& id) {
    if (id.size() != 32)
        return false;
    for (const char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

DeviceIdentifier::Result DeviceIdentifier::LoadOrCreate(const std::filesystem::path& file) {
    SecureFile::ReadResult read = SecureFile::Read(file);
    if (read.status) {
        std::string id = Trimmed(read.bytes);
        if (IsValid(id))
            return {PlatformStatus::Ok(), id};
        Logger::Warning("Device id file " + file.string() + " does not hold an id; making a new one");
    } else if (!read.missing) {
        return {read.status, {}};
    }

    BytesResult random = Crypto::SecureRandomBytes(16);
    if (!random)
        return {random.status, {}};
    std::string id = Crypto::ToHex(random.bytes);
    const std::string text = id + "\n";
    // Create-only when missing, so two processes starting together agree on one id.
    const SecureFile::WriteMode mode =
        read.missing ? SecureFile::WriteMode::CreateOnly : SecureFile::WriteMode::Replace;
    SecureFile::WriteResult written = SecureFile::Write(file, Crypto::AsBytes(text), 0600, mode);
    if (written.exists) {
        read = SecureFile::Read(file);
        std::string theirs = read.status ? Trimmed(read.bytes) : std::string();
        if (IsValid(theirs))
            return {PlatformStatus::Ok(), theirs};
        return {PlatformStatus::Fail("device id file " + file.string() + " changed while reading it"), {}};
    }
    if (!written.status)
        return {written.status, {}};
    return {PlatformStatus::Ok(), id};
}

const std::string& DeviceIdentifier::Get() {
    static std::mutex mutex;
    static std::string id;
    std::lock_guard lock(mutex);
    if (!id.empty())
        return id;
    // Before the data folder is known there is nowhere to keep the id; try again later.
    if (UserDataPaths::Root().empty()) {
        Logger::Error("Device id: asked for before the user data folder was set");
        return id;
    }
    Result result = LoadOrCreate(UserDataPaths::DeviceIdFile());
    if (!result.status) {
        Logger::Error("Device id: " + result.status.message);
        return id;
    }
    id = result.id;
    return id;
}

}  // namespace Engine
