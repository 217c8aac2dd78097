/*
 * Moves a record's JSON text between memory and one of two stores. SaveText sends it to the stored
 * settings, or frames it with WriteEncoded, optionally through an encrypting stream, and writes
 * the result as a file. The header's load templates come back through StoredText or through
 * ReadFileText, which undoes the same layers in reverse. Mode, Encrypt, the key text and the
 * folder are shared statics read afresh on each call, so a file must be loaded under the settings
 * it was saved with.
 */
#include "progress/profile/data.h"

#include "engine/core/logger.h"
#include "engine/platform/file_stamp.h"
#include "engine/platform/secure_file.h"
#include "engine/platform/stored_settings.h"
#include "engine/platform/user_data_paths.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <sstream>

namespace {

constexpr char kMagic[4] = {'W', 'R', 'D', '1'};
// Far above any record the game writes; a larger length field is damage, not data.
constexpr std::uint32_t kMaxRecordBytes = 64u << 20;

// A key names a file under Saves/, so it must not be able to leave that folder.
bool SafeFileKey(const std::string& key) {
    if (key.empty() || key == "." || key == "..")
        return false;
    for (const char c : key) {
        // Both separators are refused on every platform, and a NUL is refused because it would end
        // the path early in system calls that take C strings.
        if (c == '/' || c == '\\' || c == '\0')
            return false;
    }
    return true;
}

struct FileKey {
    Engine::PlatformStatus status;
    Engine::Bytes bytes;
};

FileKey DecodeFileKey() {
    std::optional<Engine::Bytes> key = Engine::Crypto::Base64Decode(Data::EncryptionKeyText);
    // The length is checked after decoding: 32 bytes take 11 groups of three, the last one padded,
    // hence the 44 characters in the message.
    if (!key || key->size() != Engine::Crypto::kAesKeySize) {
        return {Engine::PlatformStatus::Fail(
                    "EncryptionKeyText is not a 256-bit key written as 44 characters of Base64"),
                {}};
    }
    return {Engine::PlatformStatus::Ok(), std::move(*key)};
}

void SaveFailed(const std::string& why) {
    Engine::Logger::Error("Save failed. Error: " + why);
}

}  // namespace

std::filesystem::path Data::FilePath(const std::string& key) {
    const std::filesystem::path root =
        PersistentDataPath.empty() ? Engine::UserDataPaths::Root() : PersistentDataPath;
    // The key is joined unchecked, so the methods here that open or write the path test it with
    // SafeFileKey first. "SaveData" gives <root>/Saves/SaveData.dat.
    return root / "Saves" / (key + ".dat");
}

void Data::RunOnLoad() {
    if (OnLoad)
        OnLoad();
}

std::string Data::StoredText(const std::string& key) {
    // A missing entry reads as empty text, which FromText reports as nothing stored rather than as
    // damage, so no aside copy is made for it.
    return Engine::StoredSettings::Default().GetString(key, "");
}

void Data::KeepAside(const std::string& key, const std::string& text, const std::string& why) {
    Engine::StoredSettings& settings = Engine::StoredSettings::Default();
    std::string aside = key + ".corrupt-" + Engine::UtcFileStamp();
    // Keeps earlier copies when a record is damaged more than once within one time stamp: the
    // second copy gets "-2", the next "-3".
    for (int n = 2; settings.HasKey(aside); ++n)
        aside = key + ".corrupt-" + Engine::UtcFileStamp() + "-" + std::to_string(n);
    // Only sets the entry; the settings are not saved here. LoadStored follows with a save of the
    // fresh record, which also calls Save() on these settings.
    const Engine::PlatformStatus kept = settings.SetString(aside, text);
    if (kept) {
        Engine::Logger::Error("Stored record \"" + key + "\" is damaged (" + why + "); kept it as \"" +
                              aside + "\" and started a fresh one");
    } else {
        Engine::Logger::Error("Stored record \"" + key + "\" is damaged (" + why +
                              ") and could not be kept aside: " + kept.message);
    }
}

Engine::PlatformStatus Data::SaveText(const std::string& text, const std::string& key) {
    Engine::PlatformStatus status;
    if (Mode == DataMode::StoredSettings) {
        Engine::StoredSettings& settings = Engine::StoredSettings::Default();
        status = settings.SetString(key, text);
        if (status)
            status = settings.Save();
    } else if (!SafeFileKey(key)) {
        status = Engine::PlatformStatus::Fail("\"" + key + "\" cannot name a file in the Saves folder");
        SaveFailed(status.message);
    } else {
        const std::filesystem::path path = FilePath(key);
        // The whole file image is built in memory first, so a key or encryption failure is known
        // before anything on disk is touched.
        std::ostringstream encoded;
        if (Encrypt) {
            const FileKey fileKey = DecodeFileKey();
            std::unique_ptr<Engine::AesCbcWriter> stream;
            if (fileKey.status)
                stream = CreateEncryptionStream(fileKey.bytes, encoded);
            // Tested before the null stream, because a bad key also leaves the stream null and its
            // own message says more.
            if (!fileKey.status) {
                status = fileKey.status;
            } else if (!stream) {
                status = Engine::PlatformStatus::Fail("could not start the encryption");
            } else {
                WriteEncoded(*stream, text);
                // CBC works on whole 16-byte blocks, so the image must not be taken from encoded
                // before Finish() has dealt with the end of the text.
                status = stream->Finish();
            }
        } else {
            WriteEncoded(encoded, text);
        }
        // The unencrypted branch never assigns status, so this step relies on a default
        // PlatformStatus counting as success.
        if (status)
            status = Engine::UserDataPaths::CreateFolder(path.parent_path());
        if (status) {
            // Written beside the old file and moved over it, so a failure or a crash mid-write
            // leaves the previous save whole.
            const std::string bytes = encoded.str();
            // Mode 0600 lets only the file's owner read and write it.
            status = Engine::SecureFile::Write(path, Engine::Crypto::AsBytes(bytes), 0600).status;
        }
        if (!status)
            SaveFailed(status.message);
    }
    // Runs after failed saves too, so a listener must not take the call as proof that the record
    // was stored.
    if (OnSave)
        OnSave();
    return status;
}

Engine::PlatformStatus Data::Delete(const std::string& key) {
    Engine::StoredSettings& settings = Engine::StoredSettings::Default();
    Engine::PlatformStatus status = settings.DeleteKey(key);
    if (status)
        status = settings.Save();
    return status;
}

std::unique_ptr<Engine::AesCbcWriter> Data::CreateEncryptionStream(std::span<const std::uint8_t> key,
                                                                   std::ostream& output) {
    std::array<std::uint8_t, Engine::Crypto::kAesBlockSize> iv{};
    // Each IV byte is drawn again until it is non-zero.
    for (std::uint8_t& byte : iv) {
        do {
            if (!Engine::Crypto::FillSecureRandom(std::span<std::uint8_t>(&byte, 1))) {
                Engine::Logger::Error("Save failed. Error: the secure random source failed");
                return nullptr;
            }
        } while (byte == 0);
    }
    auto stream = std::make_unique<Engine::AesCbcWriter>(key, iv, output);
    // Checked before the IV goes out, so a writer that failed to start leaves output without a
    // stray IV.
    if (!stream->Status()) {
        Engine::Logger::Error("Save failed. Error: " + stream->Status().message);
        return nullptr;
    }
    // The IV must come ahead of the ciphertext, since CreateDecryptionStream takes the first 16
    // bytes as the IV. It is not secret and is written in the clear.
    output.write(reinterpret_cast<const char*>(iv.data()), static_cast<std::streamsize>(iv.size()));
    return stream;
}

std::unique_ptr<Engine::AesCbcReader> Data::CreateDecryptionStream(std::span<const std::uint8_t> key,
                                                                   std::istream& input) {
    std::array<std::uint8_t, Engine::Crypto::kAesBlockSize> iv{};
    input.read(reinterpret_cast<char*>(iv.data()), static_cast<std::streamsize>(iv.size()));
    if (input.gcount() != static_cast<std::streamsize>(iv.size())) {
        Engine::Logger::Error("Failed to read IV from stream.");
        // Keep reading what is left, as a stream positioned at its end would.
        input.clear(input.rdstate() & ~std::ios::failbit);
    }
    return std::make_unique<Engine::AesCbcReader>(key, iv, input);
}

bool Data::WriteEncoded(std::ostream& output, const std::string& text) {
    const auto size = static_cast<std::uint32_t>(text.size());
    // Shifting out each byte fixes the order whatever the CPU's own: a length of 300 (0x012C) is
    // written as 2C 01 00 00.
    const char length[4] = {static_cast<char>(size & 0xFF), static_cast<char>((size >> 8) & 0xFF),
                            static_cast<char>((size >> 16) & 0xFF), static_cast<char>((size >> 24) & 0xFF)};
    output.write(kMagic, 4);
    output.write(length, 4);
    output.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(output);
}

std::optional<std::string> Data::ReadEncoded(std::istream& input, std::string& error) {
    char header[8];
    input.read(header, 8);
    // The count is tested first, so a short read never compares header bytes that were not filled.
    if (input.gcount() != 8 || !std::equal(kMagic, kMagic + 4, header)) {
        error = "the file does not start with a record header";
        return std::nullopt;
    }
    // The casts through unsigned char matter where char is signed: 0x80 would otherwise widen to
    // 0xFFFFFF80 and swamp the higher bytes.
    const std::uint32_t size = static_cast<std::uint32_t>(static_cast<unsigned char>(header[4])) |
                               static_cast<std::uint32_t>(static_cast<unsigned char>(header[5])) << 8 |
                               static_cast<std::uint32_t>(static_cast<unsigned char>(header[6])) << 16 |
                               static_cast<std::uint32_t>(static_cast<unsigned char>(header[7])) << 24;
    if (size > kMaxRecordBytes) {
        error = "the record length " + std::to_string(size) + " is too large";
        return std::nullopt;
    }
    // Read in pieces: a damaged length must not make us reserve memory the file does not have.
    std::string text;
    char chunk[16384];
    while (text.size() < size) {
        // A length of 40000 is read as 16384, 16384 and 7232 bytes. Bytes after the stated length
        // are left unread.
        const std::size_t want = std::min<std::size_t>(sizeof chunk, size - text.size());
        input.read(chunk, static_cast<std::streamsize>(want));
        const auto got = static_cast<std::size_t>(input.gcount());
        text.append(chunk, got);
        if (got < want) {
            error = "the record is cut short";
            return std::nullopt;
        }
    }
    return text;
}

bool Data::FileExists(const std::string& key) {
    std::error_code error;
    // The error_code overload does not throw on a filesystem error; it gives false, as an unusable
    // key does. LoadFile answers false by trying to save a new record, and SaveText then refuses
    // the unusable key.
    return SafeFileKey(key) && std::filesystem::exists(FilePath(key), error);
}

void Data::LoadFailed(const std::string& why) {
    Engine::Logger::Error("Load failed. Error: " + why);
}

std::optional<std::string> Data::ReadFileText(const std::string& key) {
    if (!SafeFileKey(key)) {
        LoadFailed("\"" + key + "\" cannot name a file in the Saves folder");
        return std::nullopt;
    }
    Engine::SecureFile::ReadResult file = Engine::SecureFile::Read(FilePath(key));
    if (!file.status) {
        LoadFailed(file.status.message);
        return std::nullopt;
    }
    std::istringstream input(std::string(file.bytes.begin(), file.bytes.end()));
    std::string error;
    std::optional<std::string> text;
    if (Encrypt) {
        FileKey fileKey = DecodeFileKey();
        if (!fileKey.status) {
            LoadFailed(fileKey.status.message);
            return std::nullopt;
        }
        std::unique_ptr<Engine::AesCbcReader> stream = CreateDecryptionStream(fileKey.bytes, input);
        // Wipes the decoded key once the reader is built. A plain memset could be optimised away
        // because the buffer is not read again.
        OPENSSL_cleanse(fileKey.bytes.data(), fileKey.bytes.size());
        text = ReadEncoded(*stream, error);
        // A decryption failure explains a broken header better than the header check does.
        if (!stream->Status()) {
            error = stream->Status().message;
            text.reset();
        }
    } else {
        text = ReadEncoded(input, error);
    }
    if (!text)
        LoadFailed(error);
    return text;
}
