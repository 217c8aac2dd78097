#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace Utilities {

// The unqualified class name of T ("Fader" for Utilities::Fader), used to name objects the framework
// creates for a type.
template <class T>
std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    // Strip the namespaces but keep template arguments whole.
    const auto templateStart = name.find('<');
    const auto lastScope = name.rfind("::", templateStart);
    if (lastScope != std::string::npos) {
        name.erase(0, lastScope + 2);
    }
    return name;
}

}  // namespace Utilities
