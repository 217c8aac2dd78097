/*
 * Holds the program's single identity in a function-local static and builds the derived names from
 * it on each call.
 */
#include "engine/core/app_identity.h"

#include <cctype>
#include <utility>

namespace Engine {

namespace {
AppIdentity& Current() {
    static AppIdentity identity;
    return identity;
}
}  // namespace

const AppIdentity& AppIdentity::Get() {
    return Current();
}

void AppIdentity::Set(AppIdentity identity) {
    Current() = std::move(identity);
}

std::string AppIdentity::UserAgent() const {
    std::string agent;
    for (const char c : productName) {
        if (c != ' ') {
            agent += c;
        }
    }
    return agent + "/" + version;
}

std::string AppIdentity::EnvironmentPrefix() const {
    std::string prefix;
    for (const char c : dataFolderName) {
        // The casts matter because the cctype functions are undefined for negative char values.
        // "my-app 2" becomes "MY_APP_2".
        prefix += std::isalnum(static_cast<unsigned char>(c))
                      ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                      : '_';
    }
    return prefix;
}

}  // namespace Engine
