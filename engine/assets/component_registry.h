#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {

// Component types by name, so templates and scene files can name them. Registration normally happens
// once at start-up (the app or each library's Register function).
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register(std::string typeName) {
        static_assert(std::is_base_of_v<Component, T>, "T must derive from Engine::Component");
        RegisterFactory(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    // Registers a type unless the name is taken already (libraries that share components call this).
    template <class T>
    static void RegisterOnce(std::string typeName) {
        if (!Has(typeName)) {
            Register<T>(std::move(typeName));
        }
    }
    // Registers or replaces a type.
    static void RegisterFactory(std::string typeName, Factory factory);
    static bool Has(std::string_view typeName);
    // A new, unattached component of that type, or nullptr (with an error naming the type).
    static std::unique_ptr<Component> Create(std::string_view typeName);
    // Forgets every type (tests).
    static void Clear();
};

}  // namespace Engine
