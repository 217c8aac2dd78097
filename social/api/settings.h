#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Vemra::SocialApi {

// The client's configuration: "Settings/SocialSettings" from the game's resources, then the fields of
// the user's social-settings.json, then WORDRACE_SOCIAL_* environment variables, each overriding the
// one before. The shipped resource never carries secrets: the two secret fields are only taken from
// the user file or the environment, and no secret is ever logged.
class Settings {
public:
    // Reads the resource text for a path like "Settings/SocialSettings"; nothing when it is missing.
    using ResourceLoader = std::function<std::optional<std::string>(std::string_view path)>;
    // getenv's shape, so tests can hand in their own environment.
    using Environment = std::function<const char*(const char*)>;

    static constexpr std::string_view kResourcePath = "Settings/SocialSettings";
    static constexpr std::string_view kUserFileName = "social-settings.json";

    // The current configuration, or nothing when the resource is missing or unreadable. Built once and
    // kept until a source changes (the setters below, or Invalidate), so a request pays no file reads.
    static std::optional<Settings> Load();
    // The kept configuration itself (null when missing); valid until the next Invalidate or setter.
    static const Settings* Current();
    // Forgets the kept configuration; the next Load reads every source again.
    static void Invalidate();

    // sources
    static void SetResourceLoader(ResourceLoader loader);
    // The user's override file; empty for none. The app points it at <user data folder>/social-settings.json.
    static void SetUserFile(std::filesystem::path file);
    static void SetEnvironment(Environment environment);
    // Back to the defaults: the game's resources (Engine::Resources), no user file, the process environment.
    static void ResetSources();

    // Applies the members of `document` that name a field; wrong types are reported in `problems` and
    // skipped. With allowSecrets false the two secret fields are refused.
    void Apply(const nlohmann::json& document, bool allowSecrets, std::string& problems);

    // fields
    bool UseHttps() const { return useHttps; }
    const std::string& ServerURL() const { return serverURL; }
    const std::string& ClientAndroidID() const { return clientAndroidID; }
    const std::string& ClientIosID() const { return clientIosID; }
    const std::string& ClientSecretAndroid() const { return clientSecretAndroid; }
    const std::string& ClientSecretIos() const { return clientSecretIos; }
    const std::string& GameCode() const { return gameCode; }
    const std::string& ScoreBoard() const { return scoreBoard; }
    bool TestMode() const { return testMode; }
    const std::string& TestDeviceID() const { return testDeviceID; }
    const std::string& TestClientID() const { return testClientID; }
    const std::string& TestClientSecret() const { return testClientSecret; }
    // CA bundle that signs a private server's certificate; empty trusts the system's store.
    const std::filesystem::path& CaFile() const { return caFile; }

private:
    bool useHttps = true;
    std::string serverURL;
    std::string clientAndroidID;
    std::string clientIosID;
    std::string clientSecretAndroid;
    std::string clientSecretIos;
    std::string gameCode;
    std::string scoreBoard;
    bool testMode = false;
    std::string testDeviceID;
    std::string testClientID;
    std::string testClientSecret;
    std::filesystem::path caFile;
};

}  // namespace Vemra::SocialApi
