#pragma once

#include "engine/platform/aes_cbc_stream.h"
#include "engine/platform/crypto.h"
#include "engine/platform/platform_status.h"
#include "progress/profile/profile_json.h"

#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

enum class DataMode { StoredSettings = 0, Binary = 1 };

// The store of serialisable records: JSON text in the stored settings (what the game uses), or a
// file <data folder>/Saves/<key>.dat, optionally AES-256-CBC encrypted. A record type T needs a
// default constructor and to_json/from_json on ProfileJson::Json.
//
// Damaged stored text never takes the game down: it is logged, copied aside under
// "<key>.corrupt-<UTC time>" and a fresh record is used.
class Data {
public:
    // configuration (set once at start-up; the game keeps the defaults)
    static inline DataMode Mode = DataMode::StoredSettings;
    static inline std::string DefaultKey = "SaveData";
    static inline bool Encrypt = true;
    // The file key of Binary mode: 32 bytes as 44 characters of standard Base64. Comes from
    // configuration; there is no built-in key, and Binary-mode saves fail until one is set.
    static inline std::string EncryptionKeyText;
    // Folder that holds "Saves"; empty means the user data folder.
    static inline std::filesystem::path PersistentDataPath;
    static inline std::function<void()> OnLoad;
    static inline std::function<void()> OnSave;

    // loading
    template <class T>
    static std::optional<T> Load() {
        return Load<T>(DefaultKey);
    }
    // In StoredSettings mode always a record; in Binary mode none when the file cannot be read.
    template <class T>
    static std::optional<T> Load(const std::string& key);

    // saving
    template <class T>
    static Engine::PlatformStatus Save(const T& record) {
        return Save(record, DefaultKey);
    }
    template <class T>
    static Engine::PlatformStatus Save(const T& record, const std::string& key) {
        return SaveText(ToText(record), key);
    }
    // Stores an already serialised record (the profile serialises once for the store and the cloud).
    static Engine::PlatformStatus SaveText(const std::string& text, const std::string& key);

    // Removes the stored-settings entry (in both modes; a Binary-mode file stays).
    static Engine::PlatformStatus Delete() { return Delete(DefaultKey); }
    static Engine::PlatformStatus Delete(const std::string& key);

    // encoding
    template <class T>
    static std::string ToText(const T& record) {
        ProfileJson::Json json = record;
        return ProfileJson::Dump(json);
    }
    // A record, or none with `error` naming what was wrong. Empty text and JSON null give none
    // with an empty error: there is simply nothing stored.
    template <class T>
    static std::optional<T> FromText(const std::string& text, std::string& error);

    // files
    // Writes a fresh 16-byte IV of non-zero random bytes to `output` and returns the stream that
    // encrypts into it; none (and logged) when the key or the random source fails.
    static std::unique_ptr<Engine::AesCbcWriter> CreateEncryptionStream(std::span<const std::uint8_t> key,
                                                                        std::ostream& output);
    // Reads the 16-byte IV from `input` and returns the stream that decrypts the rest. A short IV
    // is logged and decryption goes on with the bytes that were there.
    static std::unique_ptr<Engine::AesCbcReader> CreateDecryptionStream(std::span<const std::uint8_t> key,
                                                                        std::istream& input);
    // The binary encoding of one record: "WRD1", the text's length as 4 bytes little-endian, the
    // record's JSON text.
    template <class T>
    static bool WriteRecord(std::ostream& output, const T& record) {
        return WriteEncoded(output, ToText(record));
    }
    template <class T>
    static std::optional<T> ReadRecord(std::istream& input, std::string& error);

    static std::filesystem::path FilePath(const std::string& key);

private:
    template <class T>
    static std::optional<T> LoadStored(const std::string& key);
    template <class T>
    static std::optional<T> LoadFile(const std::string& key);

    static std::string StoredText(const std::string& key);
    static void KeepAside(const std::string& key, const std::string& text, const std::string& why);
    static bool WriteEncoded(std::ostream& output, const std::string& text);
    static std::optional<std::string> ReadEncoded(std::istream& input, std::string& error);
    // Opens the file and hands its decoded text; none after logging "Load failed. Error: ...".
    static std::optional<std::string> ReadFileText(const std::string& key);
    static bool FileExists(const std::string& key);
    static void LoadFailed(const std::string& why);
    static void RunOnLoad();
};

template <class T>
std::optional<T> Data::FromText(const std::string& text, std::string& error) {
    error.clear();
    if (text.empty())
        return std::nullopt;
    ProfileJson::Json json = ProfileJson::Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (json.is_null())
        return std::nullopt;
    try {
        T record;
        from_json(json, record);
        return record;
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

template <class T>
std::optional<T> Data::ReadRecord(std::istream& input, std::string& error) {
    std::optional<std::string> text = ReadEncoded(input, error);
    if (!text)
        return std::nullopt;
    std::optional<T> record = FromText<T>(*text, error);
    if (!record && error.empty())
        error = "the file holds no record";
    return record;
}

template <class T>
std::optional<T> Data::Load(const std::string& key) {
    RunOnLoad();
    if (Mode == DataMode::StoredSettings)
        return LoadStored<T>(key);
    return LoadFile<T>(key);
}

template <class T>
std::optional<T> Data::LoadStored(const std::string& key) {
    // Twice at most: a fresh record is stored and read back, as any later load would read it.
    // When storing fails the fresh record is handed back as it is rather than trying forever.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::string text = StoredText(key);
        std::string error;
        std::optional<T> record = FromText<T>(text, error);
        if (record)
            return record;
        if (!error.empty())
            KeepAside(key, text, error);
        T fresh;
        if (!Save(fresh, key))
            return fresh;
    }
    return T{};
}

template <class T>
std::optional<T> Data::LoadFile(const std::string& key) {
    if (!FileExists(key) && !Save(T{}, key))
        return std::nullopt;
    std::optional<std::string> text = ReadFileText(key);
    if (!text)
        return std::nullopt;
    std::string error;
    std::optional<T> record = FromText<T>(*text, error);
    if (!record)
        LoadFailed(error.empty() ? "the file holds no record" : error);
    return record;
}
