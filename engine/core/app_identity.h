#pragma once

#include <string>

namespace Engine {

// Who the running program is, as the app tells the engine at start-up: the name people see (window
// title, keyring labels), the folder name of its user data (also its log file, keyring attribute and
// environment prefix) and its version (the HTTP user agent). The engine names no product itself.
struct AppIdentity {
    std::string productName = "Application";
    std::string dataFolderName = "application";
    std::string version = "0.0.0";

    // The identity in force; the defaults until the app sets its own.
    static const AppIdentity& Get();
    static void Set(AppIdentity identity);

    // "WordRace/1.2.0" for "Word Race" 1.2.0: the product name without spaces, a slash, the version.
    std::string UserAgent() const;
    // Prefix of the program's environment variables: the data folder name upper-cased ("WORDRACE").
    std::string EnvironmentPrefix() const;
};

}  // namespace Engine
