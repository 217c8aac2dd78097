/*
 * Maps type names to factories in one process-wide table. Registering a name again replaces its
 * factory, and Create runs the stored factory on each call.
 */
#include "engine/assets/component_registry.h"

#include <map>

#include "engine/core/logger.h"

namespace Engine {

namespace {
// Built on first use, so registration from another file's static initialiser works. std::less<>
// allows lookup by string_view without a temporary string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Types() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> types;
    return types;
}
}  // namespace

void ComponentRegistry::RegisterFactory(std::string typeName, Factory factory) {
    Types()[std::move(typeName)] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view typeName) {
    return Types().find(typeName) != Types().end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    const auto it = Types().find(typeName);
    if (it == Types().end()) {
        Logger::Error("Component type '" + std::string(typeName) + "' is not registered");
        return nullptr;
    }
    return it->second();
}

void ComponentRegistry::Clear() {
    Types().clear();
}

}  // namespace Engine
