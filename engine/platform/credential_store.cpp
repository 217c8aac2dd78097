/*
 * Stores secrets by key behind one mutex, either in the desktop keyring or in an encrypted file.
 * Open picks the backend; for the file it loads the key and then decrypts all entries into memory,
 * so reads are served from a map and a change rewrites the whole file. That file holds a 4-byte
 * magic, a nonce and the AES-GCM output of a JSON object. Damaged files are moved aside and the
 * store starts empty, while read errors make Open fail. Backend::Auto doubles as the closed state,
 * in which the secret methods only report an error.
 */
#include "engine/platform/credential_store.h"

#include "engine/core/app_identity.h"
#include "engine/core/logger.h"
#include "engine/platform/crypto.h"
#include "engine/platform/file_stamp.h"
#include "engine/platform/keyring_backend.h"
#include "engine/platform/secure_file.h"

#include <openssl/crypto.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>

namespace Engine {

namespace {

constexpr char kMagic[4] = {'W', 'R', 'C', '1'};
constexpr const char* kDataFileName = "credentials.bin";
constexpr const char* kKeyFileName = "credentials.key";

// Moves an unreadable file out of the way instead of overwriting it, so nothing is destroyed.
void KeepAside(const std::filesystem::path& file, const std::string& why) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + UtcFileStamp();
    std::error_code error;
    // rename() would replace an older copy kept aside in the same second.
    for (int n = 2; std::filesystem::exists(aside, error); ++n) {
        // Built from the original name each time, so suffixes do not pile up: the stamp alone is
        // tried first, then -2, then -3.
        aside = file;
        aside += ".damaged-" + UtcFileStamp() + "-" + std::to_string(n);
    }
    std::filesystem::rename(file, aside, error);
    Logger::Error("Credential store: " + file.filename().string() + " " + why + "; moved to " +
                  aside.filename().string() + " and starting without stored secrets");
}

// Takes group and other access away from a file. The mask 077 covers exactly those bits: 0644 &
// 077 is 044, so chmod runs, while 0600 & 077 is 0 and the file is left alone. A negative result
// from Permissions also counts as nothing to do.
bool ForceOwnerOnly(const std::filesystem::path& file) {
    const int permissions = SecureFile::Permissions(file);
    if (permissions < 0 || (permissions & 077) == 0)
        return true;
    const std::string name = file.filename().string();
    if (::chmod(file.c_str(), 0600) != 0) {
        // Saved at once, because building the message or logging may change errno.
        const int error = errno;
        Logger::Error("Credential store: " + name +
                      " is readable by others and could not be made owner-only: " + std::strerror(error));
        return false;
    }
    Logger::Warning("Credential store: " + name + " was readable by others; now owner-only");
    return true;
}

}  // namespace

// State behind the public class. These methods do not lock: the public methods hold the mutex
// around the calls, and as std::mutex is not recursive, nothing in here may call back into them.
struct CredentialStore::Impl {
    mutable std::mutex mutex;
    Backend backend = Backend::Auto;
    std::unique_ptr<KeyringBackend> keyring;
    std::filesystem::path dataFile;
    Bytes fileKey;
    std::map<std::string, std::string, std::less<>> entries;

    // clear() alone would leave the key and the secrets in freed memory, so their bytes are
    // overwritten first. OPENSSL_cleanse is used because an ordinary memset before a free may be
    // optimised away.
    void Wipe() {
        if (!fileKey.empty())
            OPENSSL_cleanse(fileKey.data(), fileKey.size());
        fileKey.clear();
        for (auto& [key, value] : entries) {
            if (!value.empty())
                OPENSSL_cleanse(value.data(), value.size());
        }
        entries.clear();
    }

    // Ends with a 32-byte fileKey or a failure. A good key file is used as it is, one of the wrong
    // length is put aside, and a missing one leads to a new key. Needs dataFile to be set, since
    // it may have to move that file.
    PlatformStatus LoadKey(const std::filesystem::path& keyFile) {
        SecureFile::ReadResult read = SecureFile::Read(keyFile);
        if (read.status && read.bytes.size() == Crypto::kAesKeySize) {
            ForceOwnerOnly(keyFile);
            fileKey = std::move(read.bytes);
            return PlatformStatus::Ok();
        }
        if (!read.missing) {
            if (read.status) {
                KeepAside(keyFile, "is not a 32-byte key");
            } else {
                // A key file that exists but cannot be read may still be good, so nothing is
                // replaced; a new key here would shut out the stored entries.
                return PlatformStatus::Fail("Credential store: " + read.status.message);
            }
        }
        // A new key cannot open an old file: keep that file aside rather than fail forever.
        std::error_code error;
        if (std::filesystem::exists(dataFile, error))
            KeepAside(dataFile, "has no usable key");
        BytesResult fresh = Crypto::SecureRandomBytes(Crypto::kAesKeySize);
        if (!fresh)
            return fresh.status;
        SecureFile::WriteResult written =
            SecureFile::Write(keyFile, fresh.bytes, 0600, SecureFile::WriteMode::CreateOnly);
        if (written.exists) {
            // Another process made it first; use theirs.
            OPENSSL_cleanse(fresh.bytes.data(), fresh.bytes.size());
            read = SecureFile::Read(keyFile);
            if (!read.status || read.bytes.size() != Crypto::kAesKeySize) {
                return PlatformStatus::Fail("Credential store: the key file changed while opening");
            }
            fileKey = std::move(read.bytes);
            return PlatformStatus::Ok();
        }
        if (!written.status)
            return PlatformStatus::Fail("Credential store: " + written.status.message);
        // Adopted only once it is on disk; entries encrypted under an unsaved key could not be
        // read at the next start.
        fileKey = std::move(fresh.bytes);
        return PlatformStatus::Ok();
    }

    // Fills entries from dataFile with the key from LoadKey, which must have run. A missing file,
    // or a damaged one that is moved aside, still returns Ok with no entries; only a failed read
    // is an error.
    PlatformStatus LoadEntries() {
        entries.clear();
        SecureFile::ReadResult read = SecureFile::Read(dataFile);
        if (read.missing)
            return PlatformStatus::Ok();
        if (!read.status)
            return PlatformStatus::Fail("Credential store: " + read.status.message);
        ForceOwnerOnly(dataFile);
        const Bytes& bytes = read.bytes;
        // 4 magic bytes plus a 12-byte nonce make 16. A file must also hold at least a tag, and
        // the size is tested before the subspan calls below, which do not check their range.
        const std::size_t header = sizeof kMagic + Crypto::kGcmNonceSize;
        if (bytes.size() < header + Crypto::kGcmTagSize || !std::equal(kMagic, kMagic + 4, bytes.begin())) {
            KeepAside(dataFile, "is not a credential file");
            return PlatformStatus::Ok();
        }
        const std::span<const std::uint8_t> all(bytes);
        BytesResult plain =
            Crypto::AesGcmDecrypt(all.subspan(header), fileKey, all.subspan(4, Crypto::kGcmNonceSize));
        if (!plain) {
            KeepAside(dataFile, "cannot be decrypted (" + plain.status.message + ")");
            return PlatformStatus::Ok();
        }
        // With exceptions off, bad JSON gives a discarded value, for which is_object() is false.
        nlohmann::json parsed = nlohmann::json::parse(plain.bytes.begin(), plain.bytes.end(), nullptr, false);
        OPENSSL_cleanse(plain.bytes.data(), plain.bytes.size());
        if (!parsed.is_object()) {
            KeepAside(dataFile, "holds no readable entries");
            return PlatformStatus::Ok();
        }
        for (auto& [key, value] : parsed.items()) {
            if (value.is_string())
                entries[key] = value.get<std::string>();
        }
        return PlatformStatus::Ok();
    }

    // Writes the whole map each time, so the cost grows with the number of entries. The nonce must
    // be fresh on every call: using one twice under the same key breaks GCM's secrecy and
    // authentication.
    PlatformStatus WriteEntries() {
        nlohmann::json object = nlohmann::json::object();
        for (const auto& [key, value] : entries)
            object[key] = value;
        // Without the replace handler dump() throws on text that is not valid UTF-8; with it, the
        // bad bytes become U+FFFD.
        std::string plain = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        BytesResult nonce = Crypto::SecureRandomBytes(Crypto::kGcmNonceSize);
        if (!nonce)
            return nonce.status;
        BytesResult cipher = Crypto::AesGcmEncrypt(Crypto::AsBytes(plain), fileKey, nonce.bytes);
        // Done before the check of cipher, so that the plain text is also wiped when encryption
        // fails.
        OPENSSL_cleanse(plain.data(), plain.size());
        if (!cipher)
            return cipher.status;
        // This order must match the offsets in LoadEntries. For {"a":"b"}, 9 bytes of JSON, the
        // file is 4 + 12 + 9 bytes plus the tag.
        Bytes file(kMagic, kMagic + 4);
        file.insert(file.end(), nonce.bytes.begin(), nonce.bytes.end());
        file.insert(file.end(), cipher.bytes.begin(), cipher.bytes.end());
        SecureFile::WriteResult written = SecureFile::Write(dataFile, file, 0600);
        if (!written.status)
            return PlatformStatus::Fail("Credential store: " + written.status.message);
        return PlatformStatus::Ok();
    }

    PlatformStatus NotOpen() const {
        Logger::Error("Credential store: used before it was opened");
        return PlatformStatus::Fail("credential store is not open");
    }
};

CredentialStore::CredentialStore() : impl_(std::make_unique<Impl>()) {}

CredentialStore::~CredentialStore() {
    Close();
}

CredentialStore& CredentialStore::Default() {
    static CredentialStore instance;
    return instance;
}

// May be called again on an open store: the old key, entries and keyring are dropped first.
// backend is set only when everything has worked, so a failed Open leaves the store closed.
PlatformStatus CredentialStore::Open(const std::filesystem::path& dataFolder, Backend preference,
                                     std::chrono::milliseconds keyringTimeout) {
    std::lock_guard lock(impl_->mutex);
    impl_->Wipe();
    impl_->keyring.reset();
    impl_->backend = Backend::Auto;

    if (preference == Backend::Auto) {
        // <PREFIX>_CREDENTIAL_BACKEND=file (WORDRACE_CREDENTIAL_BACKEND for the game) forces the file.
        const std::string variable = AppIdentity::Get().EnvironmentPrefix() + "_CREDENTIAL_BACKEND";
        const char* forced = std::getenv(variable.c_str());
        if (forced && std::string_view(forced) == "file")
            preference = Backend::EncryptedFile;
    }
    if (preference != Backend::EncryptedFile) {
        impl_->keyring = KeyringBackend::Connect(keyringTimeout);
        if (impl_->keyring) {
            impl_->backend = Backend::Keyring;
            Logger::Info("Credential store: using the desktop keyring");
            return PlatformStatus::Ok();
        }
        // An explicit wish for the keyring fails here; only Auto falls through to the file.
        if (preference == Backend::Keyring) {
            return PlatformStatus::Fail("Credential store: no desktop keyring answered");
        }
    }

    impl_->dataFile = dataFolder / kDataFileName;
    PlatformStatus status = impl_->LoadKey(dataFolder / kKeyFileName);
    if (status)
        status = impl_->LoadEntries();
    if (!status) {
        Logger::Error(status.message);
        impl_->Wipe();
        return status;
    }
    impl_->backend = Backend::EncryptedFile;
    Logger::Info("Credential store: no desktop keyring, using the encrypted file");
    return PlatformStatus::Ok();
}

void CredentialStore::Close() {
    std::lock_guard lock(impl_->mutex);
    impl_->Wipe();
    impl_->keyring.reset();
    impl_->backend = Backend::Auto;
}

bool CredentialStore::IsOpen() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->backend != Backend::Auto;
}

CredentialStore::Backend CredentialStore::ActiveBackend() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->backend;
}

PlatformStatus CredentialStore::SetSecret(std::string_view key, std::string_view secret) {
    std::lock_guard lock(impl_->mutex);
    PlatformStatus status;
    switch (impl_->backend) {
        case Backend::Auto:
            return impl_->NotOpen();
        case Backend::Keyring:
            status = impl_->keyring->Store(key, secret);
            break;
        case Backend::EncryptedFile: {
            auto existing = impl_->entries.find(key);
            // An optional tells a key that was absent, to be erased again on failure, from one
            // whose old secret was empty, to be put back.
            std::optional<std::string> previous;
            if (existing != impl_->entries.end())
                previous = existing->second;
            impl_->entries[std::string(key)] = std::string(secret);
            status = impl_->WriteEntries();
            // Memory must match the disk when the write failed.
            if (!status) {
                if (previous) {
                    impl_->entries[std::string(key)] = *previous;
                } else {
                    impl_->entries.erase(std::string(key));
                }
            }
            break;
        }
    }
    if (!status)
        Logger::Error("Credential store: could not store \"" + std::string(key) + "\": " + status.message);
    return status;
}

std::optional<std::string> CredentialStore::GetSecret(std::string_view key) const {
    std::lock_guard lock(impl_->mutex);
    switch (impl_->backend) {
        case Backend::Auto:
            impl_->NotOpen();
            return std::nullopt;
        case Backend::Keyring: {
            PlatformStatus status;
            // No value can mean an absent key or a failed lookup; status tells them apart, and
            // only the failure is logged.
            std::optional<std::string> value = impl_->keyring->Lookup(key, status);
            if (!status)
                Logger::Error("Credential store: could not read \"" + std::string(key) +
                              "\": " + status.message);
            return value;
        }
        case Backend::EncryptedFile: {
            auto found = impl_->entries.find(key);
            if (found == impl_->entries.end())
                return std::nullopt;
            return found->second;
        }
    }
    return std::nullopt;
}

PlatformStatus CredentialStore::DeleteSecret(std::string_view key) {
    std::lock_guard lock(impl_->mutex);
    PlatformStatus status;
    switch (impl_->backend) {
        case Backend::Auto:
            return impl_->NotOpen();
        case Backend::Keyring:
            status = impl_->keyring->Clear(key);
            break;
        case Backend::EncryptedFile: {
            auto found = impl_->entries.find(key);
            if (found == impl_->entries.end())
                return PlatformStatus::Ok();
            // Taken out before erase() destroys the node, so that a failed write can put the
            // secret back and memory still agrees with the file.
            std::string previous = std::move(found->second);
            impl_->entries.erase(found);
            status = impl_->WriteEntries();
            if (!status)
                impl_->entries[std::string(key)] = std::move(previous);
            break;
        }
    }
    if (!status)
        Logger::Error("Credential store: could not delete \"" + std::string(key) + "\": " + status.message);
    return status;
}

}  // namespace Engine
