/*
 * Draws a 3D scene of instanced cubes plus 2D canvases through OpenGL, or keeps the same state
 * without drawing when headless. Init builds the atlas, window, programs and buffers. Callers then
 * edit instances, materials and canvases through handles and ids, and wrap each frame in
 * BeginFrame, EndFrame and Present. EndFrame runs the passes in a fixed order, because the later
 * ones test against the depth the scene pass wrote. The passes share the instance, particle and
 * canvas buffers, refilling them right before drawing. Shutdown returns everything to the state
 * before Init.
 */
#include "engine/render/renderer.h"

#include "engine/render/play_area.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/logger.h"
#include "engine/render/cube_mesh.h"
#include "engine/render/gl_program.h"
#include "engine/render/msaa_target.h"
#include "engine/render/shaders.h"

namespace Engine {

namespace {

// Per-instance data of the mesh pass; the outline passes carry the outline colour in letterUv.
struct GpuInstance {
    // The field order is the attribute layout: four matrix columns and two vec4 make six
    // consecutive vec4, which PointInstanceAttributes maps to locations 3 to 8. Adding or moving a
    // field means changing that count and the shaders with it.
    glm::mat4 model;
    glm::vec4 letterUv;
    glm::vec4 letterBox;
};

// Three vec4 read at locations 1 to 3 of the quad's vertex array, one set per particle. Packing
// everything as vec4 keeps the C++ layout free of padding, so the struct size can serve directly
// as the stride.
struct GpuParticle {
    glm::vec4 positionSize;
    glm::vec4 colour;
    glm::vec4 params;  // angle, shape, remaining, unused
};

// Two vec4 at locations 1 and 2. The centre is in world space and w holds the width of the blob;
// only the first component of params carries a value, the rest are zero.
struct GpuShadow {
    glm::vec4 centreSize;
    glm::vec4 params;  // strength
};

// Zero names mean that no GL object is held, which is what lets DestroyMesh run on a mesh that was
// not uploaded yet, as when Init fails halfway.
struct GlMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
};

// An id of 0 marks a free slot in Gpu::textures; CreateTexture looks for it when it needs a place.
struct GlTexture {
    GLuint id = 0;
    glm::ivec2 size{0};
};

// The share of the face the letter's tallest glyph takes; wide glyphs shrink to fit across.
constexpr float kLetterHeightOnFace = 0.56f;
constexpr float kLetterMaxWidthOnFace = 0.7f;

// Live GL objects of every renderer, for long-run checks (a count that only grows is a leak).
GlObjectCounts glObjects;

// Every buffer in this file is made and deleted through this pair, so that glObjects stays in step
// with the driver. A direct glGenBuffers elsewhere would skew the count.
void GenBuffer(GLuint* id) {
    glGenBuffers(1, id);
    ++glObjects.buffers;
}
// Safe to call twice: the name is zeroed after deletion, so the second call neither reaches GL nor
// lowers the count again.
void DeleteBuffer(GLuint* id) {
    if (*id != 0) {
        glDeleteBuffers(1, id);
        --glObjects.buffers;
        *id = 0;
    }
}
void GenVertexArray(GLuint* id) {
    glGenVertexArrays(1, id);
    ++glObjects.vertexArrays;
}
void DeleteVertexArray(GLuint* id) {
    if (*id != 0) {
        glDeleteVertexArrays(1, id);
        --glObjects.vertexArrays;
        *id = 0;
    }
}
// Has no matching Gen helper: UploadTexture raises the count itself, right where it generates the
// name.
void DeleteTexture(GLuint* id) {
    if (*id != 0) {
        glDeleteTextures(1, id);
        --glObjects.textures;
        *id = 0;
    }
}

// Turns CPU mesh data into a vertex array with its own vertex and index buffers. Locations 0 to 2
// are per vertex; locations 3 and up stay free for the instance attributes, which the passes point
// at their data just before drawing.
GlMesh UploadMesh(const MeshData& data) {
    GlMesh mesh;
    GenVertexArray(&mesh.vao);
    glBindVertexArray(mesh.vao);
    GenBuffer(&mesh.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    GenBuffer(&mesh.ibo);
    // The index buffer binding is recorded in the bound vertex array, so this has to happen while
    // mesh.vao is bound. The later draws bind only the vertex array and get the indices with it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, faceUv)));
    mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    // Unbinding here keeps a later index buffer binding from being recorded in this mesh's vertex
    // array.
    glBindVertexArray(0);
    return mesh;
}

// Resetting the whole struct also clears the index count, so a destroyed mesh looks the same as a
// fresh one.
void DestroyMesh(GlMesh& mesh) {
    DeleteVertexArray(&mesh.vao);
    DeleteBuffer(&mesh.vbo);
    DeleteBuffer(&mesh.ibo);
    mesh = {};
}

// Points a run of vec4 instance attributes at an offset into the bound instance buffer.
void PointInstanceAttributes(GLuint firstLocation, int vec4Count, GLsizei stride, size_t byteOffset) {
    // A mat4 attribute takes four consecutive locations, one per column, which is why a matrix can
    // be fed as plain vec4 entries here. The pointer call captures the buffer bound to
    // GL_ARRAY_BUFFER at that moment, so the caller must bind the vertex array and the instance
    // buffer first.
    for (int i = 0; i < vec4Count; ++i) {
        const GLuint location = firstLocation + static_cast<GLuint>(i);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(
            location, 4, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<void*>(byteOffset + static_cast<size_t>(i) * sizeof(glm::vec4)));
        // A divisor of 1 advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(location, 1);
    }
}

// Uploads RGBA8 pixels and leaves the new texture bound. The caller owns the returned name and has
// to release it through DeleteTexture to keep the count right.
GLuint UploadTexture(const Image& image, bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    ++glObjects.textures;
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The mipmapped minifying filter needs the full chain of levels; without them the texture
    // would be incomplete and could not be sampled properly.
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return id;
}

// A run of neighbouring entries in the instance buffer that share mesh and material and go out in
// one draw call. first and count are in instances, not bytes.
struct DrawGroup {
    MeshKind mesh;
    MaterialId material;
    size_t first = 0;
    size_t count = 0;
};

}  // namespace

// Holds everything that needs a GL context. It exists only between a successful window opening and
// Shutdown, so a null gpu_ is how the other methods recognise headless mode.
struct Renderer::Gpu {
    GlProgram mesh, mask, outline, particle, shadow, canvas;
    // Indexed by the integer value of MeshKind: entry 0 is the rounded cube, entry 1 the sharp
    // box. meshTriangles uses the same order.
    GlMesh meshes[2];
    GLuint instanceBuffer = 0;
    GLuint quadVao = 0, quadVbo = 0;  // unit quad corners for particles and shadows
    // Shared by the shadow and the particle pass. Each one replaces the contents and points the
    // quad's instance attributes anew before it draws.
    GLuint particleBuffer = 0;
    GLuint canvasVao = 0, canvasVbo = 0, canvasIbo = 0;
    MsaaTarget msaa;
    std::vector<GlTexture> textures;  // index = TextureId; 0 = atlas
    // frame scratch, kept to avoid allocations
    std::vector<GpuInstance> instanceScratch;
    std::vector<GpuParticle> particleScratch;
    std::vector<GpuShadow> shadowScratch;
    // Pairs of sort key and instance index; DrawScene sorts them to bring equal meshes and
    // materials together.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> orderScratch;
    std::vector<DrawGroup> groupScratch;
    int meshTriangles[2] = {0, 0};
};

// The screen canvas keeps the address of the atlas, which is still unbuilt here; Init fills it in
// place, so the pointer stays good.
Renderer::Renderer() : screenCanvas_(&atlas_) {}

Renderer::~Renderer() {
    Shutdown();
}

// Starts from a clean state, so calling it again restarts the renderer. Headless mode builds only
// the atlas and takes its size from the config, while the windowed path adds the window, the
// programs, the buffers and the optional multisample target. ready_ is set only once everything
// required has succeeded.
RenderStatus Renderer::Init(const RendererConfig& config) {
    Shutdown();
    headless_ = config.headless;
    CreateDefaultMaterials();
    if (headless_) {
        const RenderStatus built = atlas_.Build(config.atlas);
        if (!built.ok) {
            return built;
        }
        // Without a window, ScreenSize and DrawableSize both answer with this, so layout and
        // camera code work as they would at that window size with a pixel scale of 1.
        headlessSize_ = {config.window.width, config.window.height};
        FitCameraToPlayArea();
        ready_ = true;
        return RenderStatus::Ok();
    }
    // The glyphs render on a worker while the window and its GL context open, the two slowest parts
    // of the start; the atlas is only needed once the context is there to take its texture.
    std::future<RenderStatus> atlasBuilt =
        std::async(std::launch::async, [this, atlas = config.atlas] { return atlas_.Build(atlas); });
    RenderStatus status = window_.Open(config.window);
    // The wait comes before either status is looked at, because the worker is writing to atlas_
    // and must be done before this function returns or anyone touches the atlas.
    const RenderStatus built = atlasBuilt.get();
    if (!status.ok) {
        return status;
    }
    if (!built.ok) {
        window_.Close();
        return built;
    }
    gpu_ = std::make_unique<Gpu>();
    Gpu& gpu = *gpu_;
    const struct {
        GlProgram* program;
        const char* name;
        const char* vertex;
        const char* fragment;
    } programs[] = {
        {&gpu.mesh, "mesh", Shaders::kMeshVertex, Shaders::kMeshFragment},
        {&gpu.mask, "outline mask", Shaders::kMeshVertex, Shaders::kMaskFragment},
        {&gpu.outline, "outline", Shaders::kOutlineVertex, Shaders::kOutlineFragment},
        {&gpu.particle, "particle", Shaders::kParticleVertex, Shaders::kParticleFragment},
        {&gpu.shadow, "shadow", Shaders::kShadowVertex, Shaders::kShadowFragment},
        {&gpu.canvas, "canvas", Shaders::kCanvasVertex, Shaders::kCanvasFragment},
    };
    // The first program that fails ends Init. Shutdown then frees what was built so far, and
    // status keeps the failing program's message.
    for (const auto& entry : programs) {
        status = entry.program->Build(entry.name, entry.vertex, entry.fragment);
        if (!status.ok) {
            Shutdown();
            return status;
        }
    }

    // The arguments differ between the two shapes: 0.14 and 2 for the rounded cube, 0 and 0 for
    // the box. The order of the uploads below has to match the MeshKind values.
    const MeshData rounded = BuildRoundedCube(0.14f, 2);
    const MeshData box = BuildRoundedCube(0.0f, 0);
    gpu.meshes[0] = UploadMesh(rounded);
    gpu.meshes[1] = UploadMesh(box);
    gpu.meshTriangles[0] = static_cast<int>(rounded.TriangleCount());
    gpu.meshTriangles[1] = static_cast<int>(box.TriangleCount());
    GenBuffer(&gpu.instanceBuffer);

    // Two triangles, six corners, of a quad with side 1 centred on the origin. There is no index
    // buffer, so the shadow and particle passes draw exactly 6 vertices per instance.
    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    GenVertexArray(&gpu.quadVao);
    glBindVertexArray(gpu.quadVao);
    GenBuffer(&gpu.quadVbo);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.quadVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    GenBuffer(&gpu.particleBuffer);
    glBindVertexArray(0);

    // The attribute pointers for canvases are set once, here, since Vertex2D's layout and the
    // buffer names do not change. DrawCanvas only replaces the contents of the two buffers.
    GenVertexArray(&gpu.canvasVao);
    glBindVertexArray(gpu.canvasVao);
    GenBuffer(&gpu.canvasVbo);
    GenBuffer(&gpu.canvasIbo);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.canvasVbo);
    // Bound while canvasVao is current, so the vertex array remembers this index buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.canvasIbo);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex2D));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex2D, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex2D, uv)));
    glEnableVertexAttribArray(2);
    // Four bytes per colour, normalised so that 255 arrives in the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex2D, colour)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex2D, local)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex2D, shape)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex2D, fill)));
    glBindVertexArray(0);

    // The atlas must be the first entry, because index 0 is what DrawScene binds for letters and
    // what DrawCanvas falls back on. It has no mipmaps.
    gpu.textures.push_back(
        {UploadTexture(atlas_.GetImage(), false), {atlas_.GetImage().width, atlas_.GetImage().height}});

    // GL errors stay pending until they are read, so one check at the end covers the setup calls
    // above.
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        Shutdown();
        return RenderStatus::Fail("OpenGL reported error " + std::to_string(error) + " while setting up");
    }
    FitCameraToPlayArea();
    // Multisampling is optional: a refusal is logged and leaves the count at 0, which sends
    // EndFrame straight to the window's framebuffer.
    msaaSamples_ = 0;
    if (config.msaaSamples > 0 && window_.SoftwareGl() && !config.msaaOnSoftwareGl) {
        Logger::Info("render: no multisampling on the software renderer");
    } else if (config.msaaSamples > 0) {
        if (const RenderStatus target = gpu.msaa.Ensure(DrawableSize(), config.msaaSamples); target.ok) {
            // Takes the count from the target rather than from the config, so that the log and
            // EndFrame work with what the target reports.
            msaaSamples_ = gpu.msaa.Samples();
            Logger::Info("render: msaa " + std::to_string(msaaSamples_));
        } else {
            Logger::Warning("render: drawing without multisampling: " + target.message);
        }
    }
    ready_ = true;
    return RenderStatus::Ok();
}

// Runs from the destructor, at the start of Init and after a failed Init, so it has to cope with
// any partly built state.
void Renderer::Shutdown() {
    // GL names can only be deleted while their context exists, so this comes before
    // window_.Close().
    if (gpu_ && window_.IsOpen()) {
        Gpu& gpu = *gpu_;
        gpu.mesh.Destroy();
        gpu.mask.Destroy();
        gpu.outline.Destroy();
        gpu.particle.Destroy();
        gpu.shadow.Destroy();
        gpu.canvas.Destroy();
        DestroyMesh(gpu.meshes[0]);
        DestroyMesh(gpu.meshes[1]);
        DeleteBuffer(&gpu.instanceBuffer);
        DeleteBuffer(&gpu.quadVbo);
        DeleteBuffer(&gpu.particleBuffer);
        DeleteVertexArray(&gpu.quadVao);
        DeleteBuffer(&gpu.canvasVbo);
        DeleteBuffer(&gpu.canvasIbo);
        DeleteVertexArray(&gpu.canvasVao);
        for (GlTexture& texture : gpu.textures) {
            DeleteTexture(&texture.id);
        }
        gpu.msaa.Destroy();
    }
    gpu_.reset();
    msaaSamples_ = 0;
    window_.Close();
    ready_ = false;
    inFrame_ = false;
    // Instances and materials go together, since instances refer to materials by id. Handles and
    // ids taken before this point must not be used afterwards.
    materials_.clear();
    instances_.clear();
    freeInstances_.clear();
    liveInstances_ = 0;
    worldCanvases_.clear();
    screenCanvas_.Clear();
    particles_.Clear();
}

// The size in window units, which the screen canvas and the play area are laid out in. On a high
// density display it can be smaller than DrawableSize, which counts framebuffer pixels.
glm::ivec2 Renderer::ScreenSize() const {
    if (headless_ || !window_.IsOpen()) {
        return headlessSize_;
    }
    return window_.Size();
}

glm::ivec2 Renderer::DrawableSize() const {
    if (headless_ || !window_.IsOpen()) {
        return headlessSize_;
    }
    return window_.DrawableSize();
}

Rect Renderer::PlayAreaRect() const {
    return PlayArea::Of(glm::vec2(ScreenSize()));
}

// Gives the camera the play area instead of the whole window, so its aspect and its origin match
// the part of the window the scene is drawn into.
void Renderer::FitCameraToPlayArea() {
    const Rect area = PlayAreaRect();
    camera_.SetViewport({area.width, area.height});
    camera_.SetViewportOrigin({area.x, area.y});
}

// On, it limits drawing to the play area; off, it opens the whole drawable again. The scissor is
// needed besides the viewport because the viewport only maps and clips geometry and does not limit
// operations such as clears.
void Renderer::UsePlayAreaViewport(bool on) {
    const glm::ivec2 drawable = DrawableSize();
    if (!on) {
        glViewport(0, 0, drawable.x, drawable.y);
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Drawable pixels, with GL's rows counted from the bottom.
    const glm::ivec4 box = PlayAreaPixels();
    glViewport(box.x, box.y, box.z, box.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z, box.w);
}

// Converts the play area from window units with a top-left origin to drawable pixels with a
// bottom-left origin. With a drawable 1920 high, a scale of 2 and an area at y 50 with height 800,
// top is 100 and height 1600, so the box starts at 1920 - 100 - 1600 = 220.
glm::ivec4 Renderer::PlayAreaPixels() const {
    const glm::ivec2 screen = ScreenSize();
    const glm::ivec2 drawable = DrawableSize();
    // One factor taken from the widths serves both axes. A window without width gives 1 instead of
    // a division by zero.
    const float scale = screen.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(screen.x) : 1.0f;
    const Rect area = PlayAreaRect();
    const int x = static_cast<int>(std::lround(area.x * scale));
    const int width = static_cast<int>(std::lround(area.width * scale));
    const int height = static_cast<int>(std::lround(area.height * scale));
    const int top = static_cast<int>(std::lround(area.y * scale));
    return {x, drawable.y - top - height, width, height};
}

// materials --------------------------------------------------------------------------------------

void Renderer::CreateDefaultMaterials() {
    materials_.clear();
    // Soft, slightly warm colours that read well on the lilac floor.
    CreateMaterial({"default", {0.97f, 0.94f, 0.88f, 1.0f}, {0.23f, 0.2f, 0.36f, 1.0f}, 0.3f});
    CreateMaterial({"yellow", {1.0f, 0.78f, 0.25f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 0.35f});
    CreateMaterial({"blue", {0.33f, 0.6f, 0.98f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 0.35f});
    CreateMaterial({"green", {0.38f, 0.82f, 0.45f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 0.35f});
    CreateMaterial({"red", {0.98f, 0.4f, 0.42f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 0.35f});
    // The lilac floor of the pile, nearly matt.
    CreateMaterial({"floor", {0.851f, 0.827f, 0.949f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 0.05f});
}

// Names are unique: a known name overwrites the entry in place and returns its old id, so
// instances that already use it change their look. A new entry may move the vector's storage, so
// pointers from GetMaterial or EditMaterial should not be kept across this call.
MaterialId Renderer::CreateMaterial(const Material& material) {
    if (const MaterialId existing = FindMaterial(material.name); existing != kNoMaterial) {
        materials_[existing - 1] = material;
        return existing;
    }
    materials_.push_back(material);
    // Ids are the index plus one, taken after the push: the first material gets 1. GetMaterial and
    // EditMaterial subtract the one again.
    return static_cast<MaterialId>(materials_.size());
}

MaterialId Renderer::FindMaterial(std::string_view name) const {
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (materials_[i].name == name) {
            return static_cast<MaterialId>(i + 1);
        }
    }
    return kNoMaterial;
}

const Material* Renderer::GetMaterial(MaterialId id) const {
    return id >= 1 && id <= materials_.size() ? &materials_[id - 1] : nullptr;
}

Material* Renderer::EditMaterial(MaterialId id) {
    return id >= 1 && id <= materials_.size() ? &materials_[id - 1] : nullptr;
}

// instances --------------------------------------------------------------------------------------

const Renderer::Instance* Renderer::Find(InstanceId id) const {
    // A handle is good only if its slot exists, is alive and still has the same generation.
    // Generation 0 is refused outright, so a handle with that value matches nothing.
    if (id.generation == 0 || id.index >= instances_.size()) {
        return nullptr;
    }
    const Instance& instance = instances_[id.index];
    return instance.alive && instance.generation == id.generation ? &instance : nullptr;
}

Renderer::Instance* Renderer::Find(InstanceId id) {
    // Casting const away is allowed here because this overload runs on a non-const Renderer. It
    // keeps the handle check in a single place.
    return const_cast<Instance*>(static_cast<const Renderer*>(this)->Find(id));
}

// Takes the most recently freed slot first and grows the vector only when none is free. Growing
// can move the instances, so a pointer from Find must not be held across this call.
InstanceId Renderer::CreateInstance(MeshKind mesh, MaterialId material) {
    std::uint32_t index = 0;
    if (!freeInstances_.empty()) {
        index = freeInstances_.back();
        freeInstances_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(instances_.size());
        instances_.emplace_back();
    }
    Instance& instance = instances_[index];
    // The reset below would wipe the generation, so it is carried over. Otherwise a reused slot
    // could match handles to the instance that lived there before.
    const std::uint32_t generation = instance.generation;
    instance = Instance{};
    instance.generation = generation;
    instance.alive = true;
    instance.mesh = mesh;
    // An unknown material is replaced by the default one, because DrawScene uses the looked-up
    // material without a null check. SetMaterial ignores unknown ids for the same reason.
    instance.material = GetMaterial(material) != nullptr ? material : FindMaterial("default");
    // Only rounded cubes cast a shadow by default; SetCastsShadow can change it for either shape.
    instance.castsShadow = mesh == MeshKind::RoundedCube;
    ++liveInstances_;
    return {index, generation};
}

// Does nothing for a handle that is already dead, so destroying twice cannot put the same slot on
// the free list twice. The slot stays in the vector, marked not alive, and keeps the other indices
// valid.
void Renderer::DestroyInstance(InstanceId id) {
    Instance* instance = Find(id);
    if (instance == nullptr) {
        return;
    }
    instance->alive = false;
    // A new generation makes every old handle to this slot read as gone.
    instance->generation = instance->generation == UINT32_MAX ? 1 : instance->generation + 1;
    freeInstances_.push_back(id.index);
    --liveInstances_;
}

bool Renderer::IsAlive(InstanceId id) const {
    return Find(id) != nullptr;
}

void Renderer::SetTransform(InstanceId id, const glm::mat4& model) {
    if (Instance* instance = Find(id)) {
        instance->model = model;
    }
}

void Renderer::SetMaterial(InstanceId id, MaterialId material) {
    if (Instance* instance = Find(id); instance != nullptr && GetMaterial(material) != nullptr) {
        instance->material = material;
    }
}

// Stores the letter and works out its atlas rectangle and its size on the cube face. A letter of
// 0, an unbuilt atlas or a glyph without ink leaves the box at zero.
void Renderer::SetLetter(InstanceId id, char32_t letter) {
    Instance* instance = Find(id);
    if (instance == nullptr) {
        return;
    }
    instance->letter = letter;
    instance->letterBox = glm::vec4(0.0f);
    if (letter == 0 || !atlas_.IsBuilt()) {
        return;
    }
    // Cube letters come from the largest atlas size; scale is set by the cap height so all letters
    // of a word share one size.
    const float big = 1000.0f;
    const Glyph& glyph = atlas_.Resolve(FontFace::Bold, letter, big);
    const Glyph& reference = atlas_.Resolve(FontFace::Bold, U'H', big);
    if (glyph.inkSize.y <= 0.0f || reference.inkSize.y <= 0.0f) {
        return;
    }
    float perPixel = kLetterHeightOnFace / reference.inkSize.y;
    const float tallest = std::max(glyph.inkSize.y, reference.inkSize.y);
    // Limits glyphs much taller than H. With H at 100 pixels the scale starts at 0.0056; a glyph
    // 160 pixels tall lowers it to 0.8 / 160 = 0.005 and so takes 0.8 of the face, where it would
    // have taken 0.896.
    perPixel = std::min(perPixel, 0.8f / tallest);
    perPixel = std::min(perPixel, kLetterMaxWidthOnFace / glyph.inkSize.x);
    instance->letterUv = glyph.uv;
    // Half extents, measured from the middle of the face. A glyph of 80 by 100 pixels at 0.0056
    // gives 0.224 and 0.28, which is 0.56 of the face in height. The third component is 1 only
    // when a letter was placed.
    instance->letterBox = {glyph.inkSize.x * perPixel * 0.5f, glyph.inkSize.y * perPixel * 0.5f, 1.0f, 0.0f};
}

void Renderer::SetVisible(InstanceId id, bool visible) {
    if (Instance* instance = Find(id)) {
        instance->visible = visible;
    }
}

void Renderer::SetOutline(InstanceId id, bool on, glm::vec4 colour) {
    if (Instance* instance = Find(id)) {
        instance->outlined = on;
        instance->outlineColour = colour;
    }
}

void Renderer::SetCastsShadow(InstanceId id, bool casts) {
    if (Instance* instance = Find(id)) {
        instance->castsShadow = casts;
    }
}

// In window pixels; DrawOutlines multiplies it by the window's pixel scale. Zero switches the
// whole outline pass off, whatever the instances ask for.
void Renderer::SetOutlineDilation(int pixels) {
    outlineDilation_ = std::clamp(pixels, 0, 64);
}

void Renderer::SetShadowPlane(bool enabled, float height) {
    shadowPlaneOn_ = enabled;
    shadowPlaneHeight_ = height;
}

// canvases and textures --------------------------------------------------------------------------

WorldCanvasId Renderer::CreateWorldCanvas() {
    WorldCanvas entry;
    entry.id = nextCanvasId_++;
    // The canvas sits behind a unique_ptr, so the pointer from GetWorldCanvas stays valid when the
    // vector grows or shuffles its entries, up to the canvas's own destruction.
    entry.canvas = std::make_unique<Canvas2D>(&atlas_);
    worldCanvases_.push_back(std::move(entry));
    return worldCanvases_.back().id;
}

void Renderer::DestroyWorldCanvas(WorldCanvasId id) {
    // An unknown id removes nothing. The order of the remaining canvases is kept, and with it
    // their drawing order.
    std::erase_if(worldCanvases_, [id](const WorldCanvas& c) { return c.id == id; });
}

Canvas2D* Renderer::GetWorldCanvas(WorldCanvasId id) {
    for (auto& entry : worldCanvases_) {
        if (entry.id == id) {
            return entry.canvas.get();
        }
    }
    return nullptr;
}

// The output id is written only on success, so the caller's value survives a failed load.
RenderStatus Renderer::LoadTexture(const std::filesystem::path& path, TextureId* out) {
    Image image;
    RenderStatus status = Image::LoadFile(path, image);
    if (!status.ok) {
        return status;
    }
    *out = CreateTexture(image);
    return RenderStatus::Ok();
}

TextureId Renderer::CreateTexture(const Image& image) {
    if (!gpu_) {
        // Headless: hand out distinct ids so callers behave the same; nothing is uploaded.
        return nextHeadlessTexture_++;
    }
    if (image.Empty()) {
        Logger::Warning("render: an empty image cannot become a texture");
        return kAtlasTexture;
    }
    GlTexture texture{UploadTexture(image, true), {image.width, image.height}};
    // Reuses the first freed slot so the table does not grow with every load. The search starts at
    // 1 because slot 0 belongs to the atlas. An id may therefore come back for a different texture
    // after DestroyTexture.
    for (size_t i = 1; i < gpu_->textures.size(); ++i) {
        if (gpu_->textures[i].id == 0) {
            gpu_->textures[i] = texture;
            return static_cast<TextureId>(i);
        }
    }
    gpu_->textures.push_back(texture);
    return static_cast<TextureId>(gpu_->textures.size() - 1);
}

// The atlas and unknown ids are left alone. The slot stays in place with id 0, which keeps the
// other ids valid and makes batches that still name it draw with the atlas.
void Renderer::DestroyTexture(TextureId id) {
    if (!gpu_ || id == kAtlasTexture || id >= gpu_->textures.size()) {
        return;
    }
    GlTexture& texture = gpu_->textures[id];
    DeleteTexture(&texture.id);
    texture = {};
}

// The total over every renderer in the process. It covers the buffers, vertex arrays and textures
// made through the helpers above, not the programs or the multisample target.
GlObjectCounts Renderer::LiveGlObjects() {
    return glObjects;
}

glm::ivec2 Renderer::TextureSize(TextureId id) const {
    if (!gpu_ || id >= gpu_->textures.size()) {
        return {0, 0};
    }
    return gpu_->textures[id].size;
}

// frame ------------------------------------------------------------------------------------------

void Renderer::BeginFrame() {
    stats_ = {};
    inFrame_ = true;
    screenCanvas_.Clear();
    for (auto& entry : worldCanvases_) {
        entry.canvas->Clear();
    }
    const glm::ivec2 screen = ScreenSize();
    // Repeated every frame so that the camera follows a resized window.
    FitCameraToPlayArea();
    const glm::ivec2 drawable = DrawableSize();
    screenCanvas_.pixelScale =
        screen.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(screen.x) : 1.0f;
}

void Renderer::EndFrame() {
    // Without a BeginFrame the canvases are cleared first, so whatever was drawn into them since
    // the last frame does not show.
    if (!inFrame_) {
        BeginFrame();
    }
    inFrame_ = false;
    // Headless frames still publish their statistics, with the counts of draws and triangles at
    // zero.
    if (!gpu_) {
        lastStats_ = stats_;
        lastStats_.glObjects = glObjects;
        return;
    }
    const glm::ivec2 drawable = DrawableSize();
    Gpu& gpu = *gpu_;
    // The target follows the window's size (a minimised window has none); should the driver refuse a
    // new size, the frames go on without multisampling rather than not at all.
    bool multisampled = msaaSamples_ > 0 && drawable.x > 0 && drawable.y > 0;
    if (multisampled) {
        // Called every frame with the current drawable size, which is how the target learns of a
        // resize.
        if (const RenderStatus target = gpu.msaa.Ensure(drawable, msaaSamples_); !target.ok) {
            Logger::Warning("render: drawing without multisampling from now on: " + target.message);
            msaaSamples_ = 0;
            multisampled = false;
        }
    }
    if (multisampled) {
        gpu.msaa.Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // The clear has to reach the whole drawable. glClear obeys the scissor box and the depth mask,
    // so both are reset before it.
    glViewport(0, 0, drawable.x, drawable.y);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(clearColour.r, clearColour.g, clearColour.b, clearColour.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    // The scene is seen through the play area only; the bands beside it belong to the screen canvas.
    UsePlayAreaViewport(true);
    // The scene goes first as the pass that writes depth. Shadows, world canvases and particles
    // are tested against it but do not write it, so they disappear behind cubes without hiding
    // each other.
    DrawScene();
    DrawShadows();
    DrawOutlines();

    const glm::mat4 viewProj = camera_.ViewProjectionMatrix();
    for (auto& entry : worldCanvases_) {
        if (entry.canvas->visible) {
            DrawCanvas(*entry.canvas, viewProj * entry.canvas->transform, false);
        }
    }
    DrawParticles();
    UsePlayAreaViewport(false);

    // The fader is added to the screen canvas as its last rectangle, so it covers everything drawn
    // before it. Clip and alpha left over from the caller would shrink or weaken it, hence the
    // reset and the temporary alpha of 1.
    if (faderColour_.a > 0.0f) {
        const glm::ivec2 screen = ScreenSize();
        screenCanvas_.ResetClip();
        const float keepAlpha = screenCanvas_.alpha;
        screenCanvas_.alpha = 1.0f;
        screenCanvas_.DrawRect({0.0f, 0.0f, static_cast<float>(screen.x), static_cast<float>(screen.y)},
                               faderColour_);
        screenCanvas_.alpha = keepAlpha;
    }
    const glm::ivec2 screen = ScreenSize();
    DrawCanvas(
        screenCanvas_,
        glm::ortho(0.0f, static_cast<float>(screen.x), static_cast<float>(screen.y), 0.0f, -1.0f, 1.0f),
        true);

    glBindVertexArray(0);
    // Copies the finished samples to the window last, so the screen canvas is included and
    // ReadPixels finds the whole picture there.
    if (multisampled) {
        gpu.msaa.ResolveToWindow();
    }
    lastStats_ = stats_;
    lastStats_.glObjects = glObjects;
}

// Shows the frame EndFrame has drawn. A screenshot has to be taken before this, since the back
// buffer's contents are undefined after a swap.
void Renderer::Present() {
    window_.Swap();
}

// Collects the visible instances, sorts them so that equal looks lie side by side, uploads all of
// them in one buffer and issues one instanced draw per group.
void Renderer::DrawScene() {
    Gpu& gpu = *gpu_;
    // Group visible instances by mesh and material: each group is one instanced draw.
    auto& order = gpu.orderScratch;
    auto& groups = gpu.groupScratch;
    order.clear();
    groups.clear();
    for (std::uint32_t i = 0; i < instances_.size(); ++i) {
        const Instance& instance = instances_[i];
        if (instance.alive && instance.visible) {
            // The material takes the high bits and the mesh the low eight, so sorting orders by
            // material first. Material 2 with mesh 1 gives 2 * 256 + 1 = 513, right after 512 for
            // mesh 0.
            const std::uint64_t key = (static_cast<std::uint64_t>(instance.material) << 8) |
                                      static_cast<std::uint64_t>(instance.mesh);
            order.emplace_back(key, i);
        }
    }
    if (order.empty()) {
        return;
    }
    // Equal keys are ordered by the instance index, the second half of the pair, so the drawing
    // order is the same from frame to frame.
    std::sort(order.begin(), order.end());
    gpu.instanceScratch.clear();
    for (const auto& [key, index] : order) {
        const Instance& instance = instances_[index];
        // A new group starts whenever mesh or material differs from the one before; the sort
        // ensures that each combination gives a single group. first is the position its first
        // instance is about to take.
        if (groups.empty() || groups.back().mesh != instance.mesh ||
            groups.back().material != instance.material) {
            groups.push_back({instance.mesh, instance.material, gpu.instanceScratch.size(), 0});
        }
        gpu.instanceScratch.push_back({instance.model, instance.letterUv, instance.letterBox});
        ++groups.back().count;
    }
    glBindBuffer(GL_ARRAY_BUFFER, gpu.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.instanceScratch.size() * sizeof(GpuInstance)),
                 gpu.instanceScratch.data(), GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    // The cubes are closed shapes, so their back faces are hidden anyway and can be skipped.
    // Culling is switched off again at the end, because the quads of the other passes do not
    // depend on facing.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    gpu.mesh.Use();
    glUniformMatrix4fv(gpu.mesh.Uniform("u_viewProj"), 1, GL_FALSE,
                       glm::value_ptr(camera_.ViewProjectionMatrix()));
    const glm::vec3 light = glm::normalize(glm::vec3(-0.35f, 1.0f, 0.45f));
    glUniform3fv(gpu.mesh.Uniform("u_lightDir"), 1, glm::value_ptr(light));
    glUniform3fv(gpu.mesh.Uniform("u_cameraPos"), 1, glm::value_ptr(camera_.position));
    glUniform1i(gpu.mesh.Uniform("u_atlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, gpu.textures[0].id);
    for (const DrawGroup& group : groups) {
        const Material* material = GetMaterial(group.material);
        const GlMesh& mesh = gpu.meshes[static_cast<int>(group.mesh)];
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.instanceBuffer);
        // The draw call below has no parameter for a first instance, so the group's start is given
        // as a byte offset in the attribute pointers. A group starting at instance 40 reads from
        // 40 times the struct size.
        PointInstanceAttributes(3, 6, sizeof(GpuInstance), group.first * sizeof(GpuInstance));
        glUniform4fv(gpu.mesh.Uniform("u_colour"), 1, glm::value_ptr(material->colour));
        glUniform4fv(gpu.mesh.Uniform("u_letterColour"), 1, glm::value_ptr(material->letterColour));
        glUniform1f(gpu.mesh.Uniform("u_specular"), material->specular);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(group.count));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<std::int64_t>(gpu.meshTriangles[static_cast<int>(group.mesh)]) *
                            static_cast<std::int64_t>(group.count);
        stats_.instances += static_cast<int>(group.count);
    }
    glDisable(GL_CULL_FACE);
}

// Draws a soft blob on the shadow plane below each casting instance. These are flat quads placed
// by position and size, not a projection of the real shape, and the height is measured from the
// instance's centre.
void Renderer::DrawShadows() {
    if (!shadowPlaneOn_) {
        return;
    }
    Gpu& gpu = *gpu_;
    gpu.shadowScratch.clear();
    for (const Instance& instance : instances_) {
        if (!instance.alive || !instance.visible || !instance.castsShadow) {
            continue;
        }
        const glm::vec3 centre{instance.model[3]};
        // The length of the first column is the scale along x, taken as the size of the whole
        // instance; it is right for uniformly scaled cubes.
        const float size = glm::length(glm::vec3(instance.model[0]));
        const float height = centre.y - shadowPlaneHeight_;
        // Leaves out instances whose centre lies below the plane, with a tolerance of a tenth of
        // their size.
        if (height < -0.1f * size) {
            continue;
        }
        // Closer to the floor: darker and tighter.
        const float strength = 0.5f * std::clamp(1.0f - height / (6.0f * std::max(size, 0.01f)), 0.0f, 1.0f);
        if (strength <= 0.0f) {
            continue;
        }
        // The blob is lifted by 0.005 so that it does not flicker against a floor at the same
        // height. At size 1 its width grows from 1.5 at height 0 to 1.74 at height 3.
        gpu.shadowScratch.push_back({{centre.x + 0.08f * size, shadowPlaneHeight_ + 0.005f,
                                      centre.z + 0.05f * size, size * (1.5f + 0.08f * height)},
                                     {strength, 0.0f, 0.0f, 0.0f}});
    }
    if (gpu.shadowScratch.empty()) {
        return;
    }
    glBindVertexArray(gpu.quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.particleBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.shadowScratch.size() * sizeof(GpuShadow)),
                 gpu.shadowScratch.data(), GL_STREAM_DRAW);
    PointInstanceAttributes(1, 2, sizeof(GpuShadow), 0);
    gpu.shadow.Use();
    glUniformMatrix4fv(gpu.shadow.Uniform("u_viewProj"), 1, GL_FALSE,
                       glm::value_ptr(camera_.ViewProjectionMatrix()));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Overlapping blobs lie at the same height and must not block one another, and what follows
    // should not be hidden by them. The mask is turned on again at the end.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // A source factor of one adds the shader's colour as it is, so it has to be multiplied by its
    // alpha already.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(gpu.shadowScratch.size()));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<std::int64_t>(gpu.shadowScratch.size()) * 2;
    glDepthMask(GL_TRUE);
}

// Works in two passes over the same instances: the first marks their silhouettes in the stencil,
// the second draws them enlarged wherever the stencil is unmarked, which leaves only a ring.
void Renderer::DrawOutlines() {
    if (outlineDilation_ <= 0) {
        return;
    }
    Gpu& gpu = *gpu_;
    gpu.instanceScratch.clear();
    size_t perMesh[2] = {0, 0};
    // Filled mesh by mesh, so the instances of mesh 0 come first and those of mesh 1 follow. This
    // reuses DrawScene's scratch list and buffer, which is fine because that pass has already
    // issued its draws.
    for (int mesh = 0; mesh < 2; ++mesh) {
        for (const Instance& instance : instances_) {
            if (instance.alive && instance.visible && instance.outlined &&
                static_cast<int>(instance.mesh) == mesh) {
                gpu.instanceScratch.push_back({instance.model, instance.outlineColour, glm::vec4(0.0f)});
                ++perMesh[mesh];
            }
        }
    }
    if (gpu.instanceScratch.empty()) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, gpu.instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.instanceScratch.size() * sizeof(GpuInstance)),
                 gpu.instanceScratch.data(), GL_STREAM_DRAW);
    const glm::mat4 viewProj = camera_.ViewProjectionMatrix();
    // Draws both meshes with the program in use. With three rounded cubes and two boxes, the first
    // draw starts at instance 0 and the second at 3.
    auto drawOutlined = [&](bool ring) {
        size_t first = 0;
        for (int mesh = 0; mesh < 2; ++mesh) {
            if (perMesh[mesh] == 0) {
                continue;
            }
            if (ring) {
                // Sets a uniform of the outline program, so that program has to be current; the
                // mask pass skips it. The box gets 1 and the rounded cube 0.
                glUniform1i(gpu.outline.Uniform("u_extrudeByPosition"), mesh == 1 ? 1 : 0);
            }
            glBindVertexArray(gpu.meshes[mesh].vao);
            glBindBuffer(GL_ARRAY_BUFFER, gpu.instanceBuffer);
            PointInstanceAttributes(3, 6, sizeof(GpuInstance), first * sizeof(GpuInstance));
            glDrawElementsInstanced(GL_TRIANGLES, gpu.meshes[mesh].indexCount, GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(perMesh[mesh]));
            ++stats_.drawCalls;
            stats_.triangles +=
                static_cast<std::int64_t>(gpu.meshTriangles[mesh]) * static_cast<std::int64_t>(perMesh[mesh]);
            first += perMesh[mesh];
        }
    };

    // 1. the outlined shapes into the stencil, whole even where other cubes cover them
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    // Every covered pixel gets the value 1. All the outlined shapes are marked before any ring is
    // drawn, so touching outlined cubes share one outer contour.
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // This pass is for the stencil only and must leave the colours of the scene untouched.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    gpu.mask.Use();
    glUniformMatrix4fv(gpu.mask.Uniform("u_viewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    drawOutlined(false);

    // 2. the grown shapes outside the stencil: the ring
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The stencil is now only read. The marked pixels are refused, so the cubes' own faces stay
    // clear of the outline colour.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glEnable(GL_BLEND);
    // Unlike the other blended passes, this one multiplies the colour by its alpha here, so
    // outline colours are given unmultiplied.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The shader is told the play area's size in pixels, not the drawable's, because that is what
    // the viewport maps the scene to.
    const glm::ivec4 box = PlayAreaPixels();
    const glm::vec2 drawable{static_cast<float>(box.z), static_cast<float>(box.w)};
    gpu.outline.Use();
    glUniformMatrix4fv(gpu.outline.Uniform("u_viewProj"), 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform2f(gpu.outline.Uniform("u_viewport"), drawable.x, drawable.y);
    glUniform1f(gpu.outline.Uniform("u_pixels"), static_cast<float>(outlineDilation_) * window_.PixelScale());
    drawOutlined(true);
    glDisable(GL_STENCIL_TEST);
    glBindVertexArray(0);
}

void Renderer::DrawParticles() {
    const auto& particles = particles_.Particles();
    if (particles.empty()) {
        return;
    }
    Gpu& gpu = *gpu_;
    gpu.particleScratch.clear();
    for (const Particle& p : particles) {
        // The layout follows GpuParticle: the shape travels as 1 for a glow and 0 for the others,
        // next to the angle and the share p.Remaining() reports.
        gpu.particleScratch.push_back(
            {{p.position, p.size},
             p.colour,
             {p.angle, p.shape == ParticleShape::Glow ? 1.0f : 0.0f, p.Remaining(), 0.0f}});
    }
    glBindVertexArray(gpu.quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.particleBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gpu.particleScratch.size() * sizeof(GpuParticle)),
                 gpu.particleScratch.data(), GL_STREAM_DRAW);
    PointInstanceAttributes(1, 3, sizeof(GpuParticle), 0);
    gpu.particle.Use();
    glUniformMatrix4fv(gpu.particle.Uniform("u_viewProj"), 1, GL_FALSE,
                       glm::value_ptr(camera_.ViewProjectionMatrix()));
    // The camera's right and up vectors give the shader the axes it needs to turn each quad
    // towards the viewer.
    glUniform3fv(gpu.particle.Uniform("u_right"), 1, glm::value_ptr(camera_.Right()));
    glUniform3fv(gpu.particle.Uniform("u_up"), 1, glm::value_ptr(camera_.Up()));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Particles are hidden by cubes in front of them but do not write depth, as they are not
    // sorted and would otherwise cut holes into each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(gpu.particleScratch.size()));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<std::int64_t>(gpu.particleScratch.size()) * 2;
    stats_.particles = static_cast<int>(gpu.particleScratch.size());
    glDepthMask(GL_TRUE);
}

// Uploads the canvas's whole geometry once and then draws it batch by batch in the order it was
// recorded, so later shapes lie on top. World canvases are tested against the scene's depth; the
// screen canvas ignores it.
void Renderer::DrawCanvas(Canvas2D& canvas, const glm::mat4& matrix, bool screenSpace) {
    if (canvas.Batches().empty()) {
        return;
    }
    Gpu& gpu = *gpu_;
    glBindVertexArray(gpu.canvasVao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.canvasVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(canvas.Vertices().size() * sizeof(Vertex2D)),
                 canvas.Vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.canvasIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(canvas.Indices().size() * sizeof(std::uint32_t)),
                 canvas.Indices().data(), GL_STREAM_DRAW);
    gpu.canvas.Use();
    glUniformMatrix4fv(gpu.canvas.Uniform("u_matrix"), 1, GL_FALSE, glm::value_ptr(matrix));
    glUniform1i(gpu.canvas.Uniform("u_texture"), 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    if (screenSpace) {
        glDisable(GL_DEPTH_TEST);
    } else {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    }
    glActiveTexture(GL_TEXTURE0);
    const glm::ivec2 drawable = DrawableSize();
    const float scale = canvas.pixelScale;
    for (const Canvas2D::Batch& batch : canvas.Batches()) {
        if (batch.indexCount == 0) {
            continue;
        }
        // A batch may name a texture that has been destroyed since or an id outside the table; it
        // is then drawn with the atlas.
        const GLuint texture = batch.texture < gpu.textures.size() && gpu.textures[batch.texture].id != 0
                                   ? gpu.textures[batch.texture].id
                                   : gpu.textures[0].id;
        glBindTexture(GL_TEXTURE_2D, texture);
        // Clip rectangles are applied to the screen canvas only. A world canvas is transformed in
        // 3D, so its rectangles do not correspond to an upright box of pixels.
        if (screenSpace && batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            const int x = static_cast<int>(batch.clip.x * scale);
            const int w = static_cast<int>(batch.clip.width * scale + 0.5f);
            const int h = static_cast<int>(batch.clip.height * scale + 0.5f);
            // Flips the box to GL's bottom-left origin. With a drawable 1920 high and a scale of
            // 2, a clip at y 10 with height 50 gives h 100 and y = 1920 - 20 - 100 = 1800.
            const int y = drawable.y - static_cast<int>(batch.clip.y * scale) - h;
            // glScissor rejects negative sizes with an error and would keep the previous box, so
            // an inverted clip becomes an empty one that hides the batch.
            glScissor(x, y, std::max(w, 0), std::max(h, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The last argument is a byte offset into the bound index buffer, passed as a pointer as
        // GL expects.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<size_t>(batch.firstIndex) * sizeof(std::uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += batch.indexCount / 3;
    }
    stats_.quads2d += static_cast<int>(canvas.QuadCount());
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

// screenshots ------------------------------------------------------------------------------------

Image Renderer::ReadPixels() const {
    if (!gpu_) {
        return {};
    }
    const glm::ivec2 size = DrawableSize();
    Image image = Image::Blank(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> rows(image.rgba.size());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL's rows start at the bottom; pictures start at the top.
    const size_t stride = static_cast<size_t>(size.x) * 4;
    // Copies the rows in reverse order: in a picture of height 3, row 0 comes from GL's row 2 and
    // row 2 from row 0.
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(image.rgba.data() + static_cast<size_t>(y) * stride,
                    rows.data() + static_cast<size_t>(size.y - 1 - y) * stride, stride);
    }
    for (size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;  // the window is opaque, whatever alpha the blending left behind
    }
    return image;
}

RenderStatus Renderer::SaveScreenshot(const std::filesystem::path& path) const {
    if (!gpu_) {
        return RenderStatus::Fail("no screenshot in headless mode: nothing is drawn");
    }
    return ReadPixels().SavePng(path);
}

}  // namespace Engine
