/*
 * Builds the social settings in layers: the resource, then an optional user file, then environment
 * variables, each replacing only the fields it supplies. Build reads through the replaceable
 * loaders in CurrentSources, and Current keeps the outcome until Invalidate or a source setter
 * drops it. Both are plain statics without a lock, so calls from several threads need
 * synchronization outside.
 */
#include "social/api/settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/assets/resources.h"
#include "engine/core/logger.h"

namespace Vemra::SocialApi {

namespace {

struct Sources {
    Settings::ResourceLoader loader;
    std::filesystem::path userFile;
    Settings::Environment environment;
};

Sources DefaultSources() {
    // The user file path starts empty, which makes Build skip that layer until SetUserFile names
    // one.
    return Sources{[](std::string_view path) { return Engine::Resources::LoadText(path); },
                   {},
                   [](const char* name) { return std::getenv(name); }};
}

Sources& CurrentSources() {
    static Sources sources = DefaultSources();
    return sources;
}

// The two levels mean different things: an empty outer optional is "not built yet", an empty inner
// one is "built, but there are no settings". A failed build is therefore remembered too and not
// repeated on each call to Current.
std::optional<std::optional<Settings>>& Kept() {
    static std::optional<std::optional<Settings>> kept;
    return kept;
}

// Gives nothing only when the file cannot be opened. An empty file gives empty text, which Build
// then reports as not being a JSON object.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// These names must match the ones Apply passes to its text lambda. A new secret field has to be
// added here, or the resource would be able to set it.
bool IsSecretField(std::string_view name) {
    return name == "clientSecretAndroid" || name == "clientSecretIos" || name == "testClientSecret";
}

// Environment variables and the field each one sets.
struct EnvironmentField {
    const char* variable;
    // Must equal a name that Apply looks up; any other name would be ignored without a message.
    const char* field;
    // Marks variables that go through ParseBool, because Apply accepts only real JSON booleans for
    // its flags.
    bool isBool;
};
constexpr EnvironmentField kEnvironmentFields[] = {
    {"WORDRACE_SOCIAL_SERVER", "serverURL", false},
    {"WORDRACE_SOCIAL_USE_HTTPS", "useHttps", true},
    {"WORDRACE_SOCIAL_CLIENT_ID", "clientAndroidID", false},
    {"WORDRACE_SOCIAL_SECRET", "clientSecretAndroid", false},
    {"WORDRACE_SOCIAL_GAME_CODE", "gameCode", false},
    {"WORDRACE_SOCIAL_SCOREBOARD", "scoreBoard", false},
    {"WORDRACE_SOCIAL_TEST_MODE", "testMode", true},
    {"WORDRACE_SOCIAL_TEST_DEVICE_ID", "testDeviceID", false},
    {"WORDRACE_SOCIAL_TEST_CLIENT_ID", "testClientID", false},
    {"WORDRACE_SOCIAL_TEST_SECRET", "testClientSecret", false},
    {"WORDRACE_SOCIAL_CA_FILE", "caFile", false},
};

// Takes a copy so it can lower the letters in place. Spaces are not trimmed, so " true" gives no
// value.
std::optional<bool> ParseBool(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (text == "true" || text == "1" || text == "yes") {
        return true;
    }
    if (text == "false" || text == "0" || text == "no") {
        return false;
    }
    return std::nullopt;
}

std::optional<Settings> Build() {
    const Sources& sources = CurrentSources();
    const std::optional<std::string> resource =
        sources.loader ? sources.loader(Settings::kResourcePath) : std::nullopt;
    // The resource is required: without it there are no settings, even if the user file and the
    // environment would supply every field.
    if (!resource) {
        return std::nullopt;
    }
    Settings settings;
    std::string problems;
    {
        // With exceptions turned off, malformed text comes back as a discarded value, which the
        // next check catches.
        nlohmann::json document = nlohmann::json::parse(*resource, nullptr, false);
        if (document.is_discarded() || !document.is_object()) {
            Engine::Logger::Error(std::string(Settings::kResourcePath) + " is not a JSON object");
            return std::nullopt;
        }
        settings.Apply(document, false, problems);
    }
    if (!sources.userFile.empty()) {
        // A user file that cannot be opened is passed over silently; one that opens but is
        // malformed is reported, and the other layers still count.
        if (const auto text = ReadFile(sources.userFile)) {
            nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
            if (document.is_discarded() || !document.is_object()) {
                problems += sources.userFile.string() + " is not a JSON object and was ignored; ";
            } else {
                settings.Apply(document, true, problems);
            }
        }
    }
    if (sources.environment) {
        // The variables are gathered into a JSON object so that they pass through the same Apply
        // as the files.
        nlohmann::json fromEnvironment = nlohmann::json::object();
        for (const auto& entry : kEnvironmentFields) {
            const char* value = sources.environment(entry.variable);
            // Only an unset variable is skipped. One set to empty text clears a text field, and
            // for a flag it is reported as a problem.
            if (value == nullptr) {
                continue;
            }
            if (!entry.isBool) {
                fromEnvironment[entry.field] = value;
            } else if (const auto flag = ParseBool(value)) {
                fromEnvironment[entry.field] = *flag;
            } else {
                problems += std::string(entry.variable) + " must be true or false; ";
            }
        }
        settings.Apply(fromEnvironment, true, problems);
    }
    // The collected texts hold field names, variable names and the file path, but no values, so a
    // secret is not written to the log here.
    if (!problems.empty()) {
        Engine::Logger::Warning("Social settings: " + problems);
    }
    return settings;
}

}  // namespace

// An absent or null member leaves the field as the earlier layer set it, and a wrong type does the
// same but adds a problem. With gameCode "a" from the resource, a null in the user file keeps "a",
// while "" replaces it.
void Settings::Apply(const nlohmann::json& document, bool allowSecrets, std::string& problems) {
    auto text = [&](const char* name, std::string& field) {
        const auto it = document.find(name);
        if (it == document.end() || it->is_null()) {
            return;
        }
        if (!it->is_string()) {
            problems += std::string(name) + " must be text; ";
        } else if (IsSecretField(name) && !allowSecrets) {
            // A blank secret in the resource is skipped without a warning.
            if (!it->get_ref<const std::string&>().empty()) {
                problems += std::string(name) +
                            " is ignored in the shipped resource (set it in social-settings.json or the "
                            "environment); ";
            }
        } else {
            field = it->get<std::string>();
        }
    };
    auto flag = [&](const char* name, bool& field) {
        const auto it = document.find(name);
        if (it == document.end() || it->is_null()) {
            return;
        }
        if (it->is_boolean()) {
            field = it->get<bool>();
        } else {
            problems += std::string(name) + " must be true or false; ";
        }
    };
    flag("useHttps", useHttps);
    text("serverURL", serverURL);
    text("clientAndroidID", clientAndroidID);
    text("clientIosID", clientIosID);
    text("clientSecretAndroid", clientSecretAndroid);
    text("clientSecretIos", clientSecretIos);
    text("gameCode", gameCode);
    text("scoreBoard", scoreBoard);
    flag("testMode", testMode);
    text("testDeviceID", testDeviceID);
    text("testClientID", testClientID);
    text("testClientSecret", testClientSecret);
    // The lambda writes to a string and caFile is a path, so the value goes through a copy;
    // without a "caFile" member the old path is simply written back.
    std::string ca = caFile.string();
    text("caFile", ca);
    caFile = ca;
}

// The pointer leads into the kept value, so Invalidate, any source setter or ResetSources leaves
// it dangling. Use it at once, or take the copy that Load returns. It is null when no settings
// could be built.
const Settings* Settings::Current() {
    auto& kept = Kept();
    if (!kept) {
        kept = Build();
    }
    return *kept ? &**kept : nullptr;
}

std::optional<Settings> Settings::Load() {
    const Settings* current = Current();
    return current != nullptr ? std::optional<Settings>(*current) : std::nullopt;
}

void Settings::Invalidate() {
    Kept().reset();
}

void Settings::SetResourceLoader(ResourceLoader loader) {
    // Dropping the kept settings after the change makes the next Current build from the new
    // source. An empty loader results in no settings at all.
    CurrentSources().loader = std::move(loader);
    Invalidate();
}

void Settings::SetUserFile(std::filesystem::path file) {
    CurrentSources().userFile = std::move(file);
    Invalidate();
}

void Settings::SetEnvironment(Environment environment) {
    // An empty function turns the environment layer off.
    CurrentSources().environment = std::move(environment);
    Invalidate();
}

void Settings::ResetSources() {
    // Replaces all three sources together, so a user file set earlier is forgotten as well.
    CurrentSources() = DefaultSources();
    Invalidate();
}

}  // namespace Vemra::SocialApi
