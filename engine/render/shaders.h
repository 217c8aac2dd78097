/*
 * Holds the shader sources of the mesh, outline, particle, shadow and canvas passes. Attribute
 * locations and uniform names are a contract with the code that fills the buffers, and the outputs
 * of a vertex stage must match its fragment stage in name, type and flat qualifier. Particles,
 * shadows and canvases write colour already multiplied by alpha, which calls for a source blend
 * factor of one; meshes and outlines write it unmultiplied.
 */
#pragma once

// GLSL bodies (no version line, see GlProgram). Written to the common subset of GLSL 330 core and
// GLSL ES 3.00: explicit attribute locations, no fixed pipeline, no gl_FragColor.
namespace Engine::Shaders {

// The four i_model vectors are the columns of the model matrix, so i_model3 carries the
// translation. The inverse transpose keeps normals perpendicular under uneven scale: with scale
// (2, 1, 1), normal (1, 1, 0) becomes (0.5, 1, 0). It needs an invertible matrix, so no axis may
// be scaled to zero. Its length is not kept, hence the normalize in the fragment stage.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_faceUv;
layout(location = 3) in vec4 i_model0;
layout(location = 4) in vec4 i_model1;
layout(location = 5) in vec4 i_model2;
layout(location = 6) in vec4 i_model3;
layout(location = 7) in vec4 i_letterUv;
layout(location = 8) in vec4 i_letterBox;
uniform mat4 u_viewProj;
out vec3 v_normal;
out vec3 v_world;
out vec2 v_faceUv;
flat out vec4 v_letterUv;
flat out vec4 v_letterBox;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = transpose(inverse(mat3(model))) * a_normal;
    v_faceUv = a_faceUv;
    v_letterUv = i_letterUv;
    v_letterBox = i_letterBox;
    gl_Position = u_viewProj * world;
}
)";

// v_letterBox.z switches the letter on, and xy is its half size in face coordinates, which must
// not be zero then. With a half size of 0.25, face coordinates 0.25 to 0.75 map to 0 to 1 across
// the glyph, and y is flipped for the atlas lookup. The diffuse term reaches zero only at dot(n,
// l) = -0.25, so light wraps a little past the edge of shade. Ambient blends from ground to sky
// with n.y, and printed areas lose up to 70% of the highlight.
inline constexpr const char* kMeshFragment = R"(
in vec3 v_normal;
in vec3 v_world;
in vec2 v_faceUv;
flat in vec4 v_letterUv;
flat in vec4 v_letterBox;
uniform sampler2D u_atlas;
uniform vec4 u_colour;
uniform vec4 u_letterColour;
uniform float u_specular;
uniform vec3 u_lightDir;
uniform vec3 u_cameraPos;
out vec4 o_colour;
void main() {
    vec3 n = normalize(v_normal);
    float letter = 0.0;
    if (v_letterBox.z > 0.5) {
        vec2 p = (v_faceUv - 0.5) / (2.0 * v_letterBox.xy) + 0.5;
        if (p.x >= 0.0 && p.x <= 1.0 && p.y >= 0.0 && p.y <= 1.0) {
            letter = texture(u_atlas, mix(v_letterUv.xy, v_letterUv.zw, vec2(p.x, 1.0 - p.y))).a;
        }
    }
    vec3 albedo = mix(u_colour.rgb, u_letterColour.rgb, letter * u_letterColour.a);
    vec3 l = normalize(u_lightDir);
    float wrapped = max(dot(n, l) * 0.8 + 0.2, 0.0);
    vec3 sky = vec3(0.62, 0.64, 0.72);
    vec3 ground = vec3(0.36, 0.33, 0.38);
    vec3 ambient = mix(ground, sky, n.y * 0.5 + 0.5);
    vec3 v = normalize(u_cameraPos - v_world);
    vec3 h = normalize(l + v);
    float spec = pow(max(dot(n, h), 0.0), 48.0) * u_specular * (1.0 - letter * 0.7);
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.12;
    vec3 lit = albedo * (ambient + vec3(1.0, 0.97, 0.92) * wrapped * 0.62) + vec3(spec + rim);
    o_colour = vec4(lit, u_colour.a);
}
)";

// Marks a shape in the stencil only; colour writes are off.
inline constexpr const char* kMaskFragment = R"(
out vec4 o_colour;
void main() { o_colour = vec4(1.0); }
)";

// Outline ring: the shape pushed outwards on the screen by a fixed number of pixels along its
// projected normals (or its corner directions, for flat boxes); the stencil keeps the shape itself clear.
inline constexpr const char* kOutlineVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 3) in vec4 i_model0;
layout(location = 4) in vec4 i_model1;
layout(location = 5) in vec4 i_model2;
layout(location = 6) in vec4 i_model3;
layout(location = 7) in vec4 i_colour;
uniform mat4 u_viewProj;
uniform vec2 u_viewport;
uniform float u_pixels;
uniform int u_extrudeByPosition;
flat out vec4 v_colour;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_position, 1.0);
    vec4 clip = u_viewProj * world;
    vec3 direction = normalize(mat3(model) * (u_extrudeByPosition == 1 ? a_position : a_normal));
    vec4 ahead = u_viewProj * vec4(world.xyz + direction * 0.01, 1.0);
    vec2 screen = (ahead.xy / ahead.w - clip.xy / clip.w) * u_viewport;
    if (dot(screen, screen) > 1e-12) {
        clip.xy += normalize(screen) * u_pixels * 2.0 / u_viewport * clip.w;
    }
    v_colour = i_colour;
    gl_Position = clip;
}
)";

// Pairs with the outline vertex stage, where location 7 is the outline colour, not the letter
// rectangle it is for meshes.
inline constexpr const char* kOutlineFragment = R"(
flat in vec4 v_colour;
out vec4 o_colour;
void main() { o_colour = v_colour; }
)";

// Builds a quad along u_right and u_up so that it faces the camera. i_params holds the angle in
// radians, the shape switch and the remaining fraction of life. At 0.175 remaining, the size
// factor is about 0.46 and the alpha factor 0.5. v_corner is taken before the rotation, so the
// shape turns with its quad.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_positionSize;
layout(location = 2) in vec4 i_colour;
layout(location = 3) in vec4 i_params;
uniform mat4 u_viewProj;
uniform vec3 u_right;
uniform vec3 u_up;
out vec2 v_corner;
out vec4 v_colour;
flat out float v_shape;
void main() {
    float c = cos(i_params.x);
    float s = sin(i_params.x);
    vec2 r = vec2(a_corner.x * c - a_corner.y * s, a_corner.x * s + a_corner.y * c);
    float remaining = i_params.z;
    float size = i_positionSize.w * mix(0.35, 1.0, remaining);
    vec3 world = i_positionSize.xyz + (u_right * r.x + u_up * r.y) * size;
    v_corner = a_corner * 2.0;
    v_colour = vec4(i_colour.rgb, i_colour.a * smoothstep(0.0, 0.35, remaining));
    v_shape = i_params.y;
    gl_Position = u_viewProj * vec4(world, 1.0);
}
)";

// Above 0.5, v_shape selects a glow with a whitened core; its alpha is only 0.4 of its strength,
// so it adds more light than it covers. Otherwise it is a rounded square: half size 0.55 plus
// radius 0.3 puts the edge at 0.85, and the fade ends at 0.89, inside a quad that reaches 1. Its
// shade falls to 0.75 at v_corner.y = 1.
inline constexpr const char* kParticleFragment = R"(
in vec2 v_corner;
in vec4 v_colour;
flat in float v_shape;
out vec4 o_colour;
void main() {
    if (v_shape > 0.5) {
        float d = dot(v_corner, v_corner);
        float a = exp(-d * 3.5) * v_colour.a;
        vec3 c = mix(v_colour.rgb, vec3(1.0), exp(-d * 12.0) * 0.6);
        o_colour = vec4(c * a, a * 0.4);
    } else {
        vec2 q = abs(v_corner) - vec2(0.55);
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - 0.3;
        float a = (1.0 - smoothstep(-0.08, 0.04, d)) * v_colour.a;
        float shade = 1.0 - 0.25 * (v_corner.y * 0.5 + 0.5);
        o_colour = vec4(v_colour.rgb * shade * a, a);
    }
}
)";

// The quad lies flat in the xz plane at the height given by i_centreSize.y; w scales it.
inline constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 i_centreSize;
layout(location = 2) in vec4 i_params;
uniform mat4 u_viewProj;
out vec2 v_corner;
out float v_strength;
void main() {
    vec3 world = i_centreSize.xyz + vec3(a_corner.x, 0.0, a_corner.y) * i_centreSize.w;
    v_corner = a_corner * 2.0;
    v_strength = i_params.x;
    gl_Position = u_viewProj * vec4(world, 1.0);
}
)";

// Strength is full within 0.3 of the centre and fades over the next 0.7: at (0.65, 0) the distance
// is 0.35 and half remains. It reaches zero at 1, so the quad's border does not show.
inline constexpr const char* kShadowFragment = R"(
in vec2 v_corner;
in float v_strength;
out vec4 o_colour;
void main() {
    vec2 q = abs(v_corner) - vec2(0.3);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0);
    float a = (1.0 - smoothstep(0.0, 0.7, d)) * v_strength;
    o_colour = vec4(vec3(0.18, 0.14, 0.28) * a, a);
}
)";

// v_shape and v_fill are flat, taken from one vertex of each triangle, so all its vertices should
// carry the same values. v_local is interpolated and must use the units of the half size in
// a_shape.xy.
inline constexpr const char* kCanvasVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec2 a_local;
layout(location = 4) in vec4 a_shape;
layout(location = 5) in vec4 a_fill;
uniform mat4 u_matrix;
out vec2 v_uv;
out vec4 v_colour;
out vec2 v_local;
flat out vec4 v_shape;
flat out vec4 v_fill;
void main() {
    v_uv = a_uv;
    v_colour = a_colour;
    v_local = a_local;
    v_shape = a_shape;
    v_fill = a_fill;
    gl_Position = u_matrix * vec4(a_position, 1.0);
}
)";

// v_fill holds method, amount, origin and direction. Method 1 fills along x and 2 from the +y
// side, and origin 1 reverses either: with half width 50 and amount 0.3, x = -30 gives t = 0.2 and
// stays, x = 0 gives 0.5 and is dropped. Method 3 sweeps from -y towards +x, shifted a quarter
// turn per origin step; w below 0.5 reverses it. Corner radius (shape z) and softness (w) both
// zero skip the distance test and leave plain quad edges. Fully transparent fragments are
// discarded, so they write no depth.
inline constexpr const char* kCanvasFragment = R"(
in vec2 v_uv;
in vec4 v_colour;
in vec2 v_local;
flat in vec4 v_shape;
flat in vec4 v_fill;
uniform sampler2D u_texture;
out vec4 o_colour;
const float PI = 3.14159265;
float roundBox(vec2 p, vec2 b, float r) {
    vec2 q = abs(p) - b + r;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}
void main() {
    vec2 half_size = v_shape.xy;
    int method = int(v_fill.x + 0.5);
    float amount = v_fill.y;
    int origin = int(v_fill.z + 0.5);
    if (method == 1) {
        float t = (v_local.x + half_size.x) / max(2.0 * half_size.x, 1e-5);
        if (origin == 1) t = 1.0 - t;
        if (t > amount) discard;
    } else if (method == 2) {
        float t = (half_size.y - v_local.y) / max(2.0 * half_size.y, 1e-5);
        if (origin == 1) t = 1.0 - t;
        if (t > amount) discard;
    } else if (method == 3) {
        float theta = atan(v_local.x, -v_local.y) - float(origin) * 0.5 * PI;
        float t = fract(theta / (2.0 * PI) + 1.0);
        if (v_fill.w < 0.5) t = 1.0 - t;
        if (t > amount) discard;
    }
    float coverage = 1.0;
    if (v_shape.z > 0.0 || v_shape.w > 0.0) {
        float d = roundBox(v_local, half_size, v_shape.z);
        float aa = max(fwidth(d), 1e-4);
        float soft = v_shape.w * 0.5 + aa * 0.5;
        coverage = 1.0 - smoothstep(-soft, soft, d);
    }
    vec4 texel = texture(u_texture, v_uv);
    vec4 c = texel * v_colour;
    c.a *= coverage;
    if (c.a <= 0.0) discard;
    o_colour = vec4(c.rgb * c.a, c.a);
}
)";

}  // namespace Engine::Shaders
