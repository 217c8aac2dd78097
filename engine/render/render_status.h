#pragma once

#include <string>
#include <utility>

namespace Engine {

// Outcome of a render call that can fail for outside reasons (no display, no GL, bad file).
struct RenderStatus {
    bool ok = true;
    std::string message;

    static RenderStatus Ok() { return {}; }
    static RenderStatus Fail(std::string why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace Engine
