/*
 * Shader texts for the two flat steps: one reads the finished scene and may smooth its edges or
 * streak it towards a point, the other draws the screen list. Defines placed ahead of the fragment
 * texts choose what each program does, so a step that is left out costs nothing. For the screen
 * list, `ScreenPass::ProgramFor` supplies those defines.
 */
#include "engine/render/detail/shaders.h"

namespace kestrun::detail::shaders {

// Vertex numbers alone make a triangle with corners at (-1, -1), (3, -1) and (-1, 3). Its texture
// coordinates run from 0 to 2, so the part on the screen gets exactly 0 to 1.
const char* const postVertex = R"(
precision highp float;
out vec2 vUv;
void main() {
    vec2 device = vec2(float(gl_VertexID == 1) * 4.0 - 1.0, float(gl_VertexID == 2) * 4.0 - 1.0);
    vUv = device * 0.5 + 0.5;
    gl_Position = vec4(device, 0.0, 1.0);
}
)";

// Smoothing fetches texels by pixel position, so the scene and the target must be the same size.
// The direction runs along the edge, across the steepest change in brightness, and is held to 8
// pixels; `reduce` keeps its divisor above 0 on flat colour. The two samples lie a sixth of it to
// either side, at most 1.33 pixels on each axis. With a brightest neighbour of 0.8, contrast below
// 0.1 is left alone. The blur averages the pixel with seven samples, the last of them 12% of the
// way to the centre at full strength.
const char* const postFragment = R"(
precision highp float;
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;
uniform vec2 uTexel;  // one pixel, in texture coordinates
uniform float uRadialBlur;  // 0..1
uniform vec2 uBlurCenter;

const vec3 lumaWeights = vec3(0.299, 0.587, 0.114);

// Finds the run of an edge from the contrast around each pixel, and blends along it. The neighbours are fetched
// unfiltered, which costs a software renderer far less.
vec3 SmoothedEdges(vec2 uv) {
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uScene, 0) - 1;
    vec3 northWest = texelFetch(uScene, clamp(at + ivec2(-1, -1), ivec2(0), last), 0).rgb;
    vec3 northEast = texelFetch(uScene, clamp(at + ivec2(1, -1), ivec2(0), last), 0).rgb;
    vec3 southWest = texelFetch(uScene, clamp(at + ivec2(-1, 1), ivec2(0), last), 0).rgb;
    vec3 southEast = texelFetch(uScene, clamp(at + ivec2(1, 1), ivec2(0), last), 0).rgb;
    vec3 middle = texelFetch(uScene, at, 0).rgb;
    float lumaNorthWest = dot(northWest, lumaWeights);
    float lumaNorthEast = dot(northEast, lumaWeights);
    float lumaSouthWest = dot(southWest, lumaWeights);
    float lumaSouthEast = dot(southEast, lumaWeights);
    float lumaMiddle = dot(middle, lumaWeights);
    float lumaLow = min(lumaMiddle, min(min(lumaNorthWest, lumaNorthEast), min(lumaSouthWest, lumaSouthEast)));
    float lumaHigh = max(lumaMiddle, max(max(lumaNorthWest, lumaNorthEast), max(lumaSouthWest, lumaSouthEast)));

    vec2 direction = vec2(-((lumaNorthWest + lumaNorthEast) - (lumaSouthWest + lumaSouthEast)),
                          (lumaNorthWest + lumaSouthWest) - (lumaNorthEast + lumaSouthEast));
    float reduce = max((lumaNorthWest + lumaNorthEast + lumaSouthWest + lumaSouthEast) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
    direction = clamp(direction * scale, vec2(-8.0), vec2(8.0)) * uTexel;

    vec3 near = 0.5 * (texture(uScene, uv + direction * (1.0 / 3.0 - 0.5)).rgb +
                       texture(uScene, uv + direction * (2.0 / 3.0 - 0.5)).rgb);
    float lumaNear = dot(near, lumaWeights);
    // Flat areas, and blends that overshoot the neighbourhood, keep the pixel as it was.
    bool keep = lumaHigh - lumaLow < max(0.0312, lumaHigh * 0.125) || lumaNear < lumaLow || lumaNear > lumaHigh;
    return keep ? middle : near;
}

// Each step is a program of its own: a software renderer pays for a branch not taken.
void main() {
#ifdef SMOOTH_EDGES
    vec3 color = SmoothedEdges(vUv);
#else
    vec3 color = texture(uScene, vUv).rgb;
#endif
#ifdef RADIAL_BLUR
    // Streaks grow with the distance from the centre, and the centre stays sharp.
    vec2 towardsCenter = (uBlurCenter - vUv) * uRadialBlur * 0.12;
    vec3 streak = color;
    for (int i = 1; i < 8; ++i) streak += texture(uScene, vUv + towardsCenter * float(i) / 7.0).rgb;
    color = streak / 8.0;
#endif
    fragColor = vec4(color, 1.0);
}
)";

// Turns pixels from the bottom left into device coordinates: on a screen of 1280 by 720, (640,
// 180) becomes (0, -0.5). `vOther` can be flat because `Gather` gives a whole run one value, so
// the corners of a triangle agree. The four locations must match the vertex array that
// `ScreenPass` sets up, where the last comes from a buffer of its own.
const char* const screenVertex = R"(
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aOther;  // 0 reads the page, 1 the other texture
uniform vec2 uScreen;  // pixels
out vec2 vUv;
out vec4 vColor;
flat out float vOther;
void main() {
    vUv = aUv;
    vColor = aColor;
    vOther = aOther;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// `PAGE` and `OTHER` ignore `vOther`, so they suit only a run whose vertices all make that choice.
// In the mixed program the coordinates mean something to just one of the two textures; as `vOther`
// is exactly 0 or 1, the other's sample gets no weight. The vertex colour multiplies alpha too,
// which the pass then blends by.
const char* const screenFragment = R"(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
flat in float vOther;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform sampler2D uOther;
// A run that reads one texture reads it alone, since each read costs a software renderer dear; a run of both reads
// both, as a texture read under a branch that differs between neighbouring pixels has no level of detail.
#if defined(PAGE)
void main() { fragColor = texture(uTexture, vUv) * vColor; }
#elif defined(OTHER)
void main() { fragColor = texture(uOther, vUv) * vColor; }
#else
void main() { fragColor = mix(texture(uTexture, vUv), texture(uOther, vUv), vOther) * vColor; }
#endif
)";

}  // namespace kestrun::detail::shaders
