#pragma once

#include <string_view>

namespace Engine {
class Object;
}

namespace Engine::UI {

// A descendant by its names from `from` ("Viewport/Content"); "" or "." is `from` itself. nullptr when a
// step is missing. Templates name the parts of a control this way.
Object* FindByPath(Object& from, std::string_view path);

}  // namespace Engine::UI
