#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/render_status.h"

namespace Engine {

// A linked vertex + fragment shader pair. Sources are GLSL 330 core bodies; the version line is added
// here so the same bodies can be given an ES 3.0 header on phones.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    RenderStatus Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody);
    void Destroy();
    void Use() const;
    int Uniform(const char* name);
    unsigned Id() const { return program_; }

private:
    unsigned program_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace Engine
