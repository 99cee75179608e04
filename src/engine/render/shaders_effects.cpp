/*
 * Shader texts for the sky behind the world and for the coloured, textured triangles of effects
 * within it. Both fragment texts call functions of the `environment` text, which must stand before
 * them in the program and also sets their precision. Light is worked out in linear space, with
 * squares on the way in and a square root on the way out.
 */
#include "engine/render/detail/shaders.h"

namespace kestrun::detail::shaders {

// Needs no vertex buffer: vertex numbers 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1,
// 3), whose triangle covers the whole screen.
const char* const skyVertex = R"(
precision highp float;
uniform mat4 uInverseViewProjection;
// From the near plane to the far one. Both ends lie straight across the screen, as a camera's divide is the same
// over the whole of a plane, so a corner's worth serves the pixels between.
out vec3 vDirection;
void main() {
    // One triangle that covers the screen, on the far plane.
    vec2 device = vec2(float(gl_VertexID == 1) * 4.0 - 1.0, float(gl_VertexID == 2) * 4.0 - 1.0);
    vec4 far = uInverseViewProjection * vec4(device, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(device, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(device, 1.0, 1.0);
}
)";

// The direction's length varies across the screen, so it is normalized at each pixel before the
// lookup.
const char* const skyFragment = R"(
in vec3 vDirection;
out vec4 fragColor;
void main() { fragColor = vec4(sqrt(SkyColor(normalize(vDirection))), 1.0); }
)";

// Positions arrive in world space already, so there is no model matrix; the fog needs them there
// too.
const char* const effectsVertex = R"(
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// With a fog amount of 0.25, added light keeps 0.75 of itself, while other effects mix in a
// quarter of the fog's colour. Fog leaves alpha alone. The `max` keeps the square root away from
// negative values, for which it is undefined.
const char* const effectsFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform float uAdditive;  // 1 adds light, which fades in fog rather than turning the fog's colour
void main() {
    vec4 color = texture(uTexture, vUv) * vColor;
    vec3 linear = color.rgb * color.rgb;
    vec3 fogged = uAdditive > 0.5 ? linear * (1.0 - FogAmount(vWorld)) : Fogged(linear, vWorld);
    fragColor = vec4(sqrt(max(fogged, 0.0)), color.a);
}
)";

}  // namespace kestrun::detail::shaders
