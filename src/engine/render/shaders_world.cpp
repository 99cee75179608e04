/*
 * Shader texts for the world's surfaces, and the light, sky and fog functions that they share with
 * the sky and effects texts. `environment` has no `main` and must stand first, as the others use
 * its uniforms and functions. The vertex text works out what changes evenly over a face, and the
 * fragment text adds pictures, shadows, windows, waves and fog. Both must be built with the same
 * defines, since these decide which values pass between them. Fog starts beyond `uFogStart`: at a
 * density of 0.01, 100 m further on, it covers 1 - exp(-1), about 63%.
 */
#include "engine/render/detail/shaders.h"

namespace kestrun::detail::shaders {

// Shared by the world and the sky: the environment's light and the sky's colour in a direction, in linear space.
const char* const environment = R"(
precision highp float;
precision highp sampler2DShadow;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uFogStart;

// Without the sun, for what is worked out at vertices far apart, where a glint would light a whole face.
vec3 SkyGradient(vec3 direction) {
    float height = direction.y;
    vec3 color = height > 0.0 ? mix(uSkyHorizon, uSkyTop, pow(height, 0.6))
                              : mix(uSkyHorizon, uSkyGround, min(1.0, -height * 6.0));
    // Melt into the fog along the horizon.
    return mix(color, uFogColor, (1.0 - smoothstep(0.0, 0.12, abs(height))) * 0.7);
}

vec3 SkyColor(vec3 direction) {
    float toSun = max(dot(direction, uSunDirection), 0.0);
    return SkyGradient(direction) + uSunColor * (pow(toSun, 900.0) * 4.0 + pow(toSun, 12.0) * 0.18);
}

float FogAmount(vec3 world) {
    float beyond = max(distance(world, uCameraPosition) - uFogStart, 0.0);
    return 1.0 - exp(-uFogDensity * beyond);
}

vec3 Fogged(vec3 color, vec3 world) { return mix(color, uFogColor, FogAmount(world)); }
)";

// Instances share one bone array: with 20 bones each, instance 2 finds its bone 3 in slot 43.
// Weights are used as given, so those of the bones read must add up to 1. The normal's correction
// needs model axes at right angles and none of length 0: a scale of 2 along x divides by 4 and
// multiplies by 2, giving the needed half. Swells are added after the model matrix, so
// neighbouring pieces of water meet. The shadow lookup moves 1.5 texels along the normal, 0.105 m
// at 0.07 m a texel, to keep a face from shadowing itself.
const char* const worldVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aBoneWeights;
layout(location = 5) in uvec4 aBones;
layout(location = 8) in mat4 aModel;

uniform mat4 uViewProjection;
uniform float uTime;
uniform vec4 uColor;
#ifdef SKINNED
// The bones of every instance in the draw, one instance's after another's.
layout(std140) uniform Bones { mat4 uBones[BONE_SLOTS]; };
uniform int uBoneCount;  // of each instance
#endif

out vec3 vWorld;
out vec2 vUv;
#if defined(LIT_AT_VERTICES) || defined(WINDOWS)
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
#endif
#ifdef LIT_AT_VERTICES
// The surface's colour as the sky lights it, and what full sun adds; alpha apart.
out vec3 vSkyLit;
out vec3 vSunLit;
out float vAlpha;
#else
out vec4 vColor;  // the material's colour times the vertex's, in linear space
#endif
#if !defined(LIT_AT_VERTICES) && !defined(WINDOWS)
out vec3 vNormal;
#endif
#ifdef WINDOWS
// For each grid of windows: m across and up, then the opening's share of each; the glass in linear space and the
// m above the wall's foot where windows begin; a lit window's glow and the share of windows lit now.
uniform vec4 uWindowCells[WINDOW_GRIDS];
uniform vec4 uWindowGlass[WINDOW_GRIDS];
uniform vec4 uWindowGlow[WINDOW_GRIDS];
uniform int uWindowGrids;
out vec3 vSkyLight;  // the sky's light on the face
out vec3 vSunLight;  // and full sun's
// Where the surface lies on its grid, in windows along the wall and up from where they begin: straight across a
// face, so the vertices' worth is the pixels' too.
out vec2 vCell;
out vec3 vReflection;  // the sky the glass mirrors, at its share
flat out float vUpright;  // 1 on a wall, 0 on a roof or floor, which have no windows
flat out vec4 vWindowCell;
flat out vec4 vGlassLook;
flat out vec4 vGlowLook;
#endif
#if defined(SHADOWED) && !defined(SHADOW)
uniform mat4 uShadowMatrix;
uniform float uShadowTexel;  // m of world a shadow texel covers
// Where the surface lies in the shadow map, a little off it towards its normal. The map's projection keeps straight
// lines straight, so a vertex's worth serves the pixels between.
out vec3 vShadow;
#endif

#ifdef WATER
// Long, slow swells that lift the surface: direction, m of wavelength, m of height.
const vec4 swells[3] = vec4[3](vec4(1.0, 0.3, 11.0, 0.10), vec4(-0.4, 1.0, 6.5, 0.06), vec4(0.7, -0.8, 3.7, 0.035));
vec3 Swell(vec2 at, out vec3 normal) {
    float height = 0.0;
    vec2 slope = vec2(0.0);
    for (int i = 0; i < 3; ++i) {
        vec2 direction = normalize(swells[i].xy);
        float k = 6.2832 / swells[i].z;
        float phase = k * dot(direction, at) - sqrt(9.8 * k) * uTime * 0.6;
        height += swells[i].w * sin(phase);
        slope += swells[i].w * k * cos(phase) * direction;
    }
    normal = normalize(vec3(-slope.x, 1.0, -slope.y));
    return vec3(0.0, height, 0.0);
}
#endif

void main() {
#ifdef SKINNED
    // Only as many bones as the mesh's vertices use: each is a matrix fetched for every vertex.
    ivec4 bone = ivec4(aBones) + gl_InstanceID * uBoneCount;
    mat4 model = uBones[bone.x] * aBoneWeights.x;
#if BONES_PER_VERTEX > 1
    model += uBones[bone.y] * aBoneWeights.y;
#endif
#if BONES_PER_VERTEX > 2
    model += uBones[bone.z] * aBoneWeights.z;
#endif
#if BONES_PER_VERTEX > 3
    model += uBones[bone.w] * aBoneWeights.w;
#endif
#else
    mat4 model = aModel;
#endif
    vec4 world = model * vec4(aPosition, 1.0);
    // A scaled model stretches normals the other way: dividing by each axis' squared scale undoes it.
    mat3 turn = mat3(model);
    vec3 squaredScale = vec3(dot(turn[0], turn[0]), dot(turn[1], turn[1]), dot(turn[2], turn[2]));
    vec3 normal = normalize(turn * (aNormal / squaredScale));
#ifdef WATER
    world.xyz += Swell(world.xz, normal);
#endif
    vWorld = world.xyz;
    // Once a vertex rather than once a pixel: a face's colour is mostly one, and a blend between two changes little.
    vec4 color = uColor * aColor;
    color.rgb *= color.rgb;
#ifdef LIT_AT_VERTICES
    // So is its light: the world's faces are flat, and its rounded things small.
    vSkyLit = color.rgb * mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    vSunLit = color.rgb * uSunColor * max(dot(normal, uSunDirection), 0.0);
    vAlpha = color.a;
#else
    vColor = color;
#endif
#if !defined(LIT_AT_VERTICES) && !defined(WINDOWS)
    vNormal = normal;
#endif
#ifdef WINDOWS
    // A window's lighting, place and reflection change smoothly over a wall, and a wall is one flat face.
    vSkyLight = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    vSunLight = uSunColor * max(dot(normal, uSunDirection), 0.0);
    int grid = clamp(int(aUv.x + 0.5), 0, uWindowGrids - 1);
    vWindowCell = uWindowCells[grid];
    vGlassLook = uWindowGlass[grid];
    vGlowLook = uWindowGlow[grid];
    // Along the wall, level; roofs and floors take any direction.
    vec3 along = abs(normal.y) < 0.99 ? normalize(vec3(-normal.z, 0.0, normal.x)) : vec3(1.0, 0.0, 0.0);
    vCell = vec2(dot(world.xyz, along), world.y - vGlassLook.w) / vWindowCell.xy;
    vUpright = 1.0 - smoothstep(0.3, 0.5, abs(normal.y));
    vReflection = SkyGradient(reflect(normalize(world.xyz - uCameraPosition), normal)) * 0.3;
#endif
    vUv = aUv;
#if defined(SHADOWED) && !defined(SHADOW)
    vShadow = (uShadowMatrix * vec4(world.xyz + normal * uShadowTexel * 1.5, 1.0)).xyz;
#endif
    gl_Position = uViewProjection * world;
}
)";

// `WATER` needs `normal`, so it excludes `LIT_AT_VERTICES` and `WINDOWS`; the last branch needs
// `LIT_AT_VERTICES`. The first three waves repeat the vertex text's swells, with height times
// 6.2832 / wavelength as slope (0.10 * 6.2832 / 11 = 0.057), so change both together. In `within`,
// 0 is a window cell's middle and 1 its edge, so a 0.12 m frame takes 0.24 over the cell's size.
// `chance` depends on place alone: raising the lit share from 0.3 to 0.5 lights more windows and
// puts none out. At a shadow strength of 0.6, full shade keeps 0.4 of the sun.
const char* const worldFragment = R"(
in vec3 vWorld;
in vec2 vUv;
#ifdef LIT_AT_VERTICES
in vec3 vSkyLit;
in vec3 vSunLit;
in float vAlpha;
#else
in vec4 vColor;
#endif
#if !defined(LIT_AT_VERTICES) && !defined(WINDOWS)
in vec3 vNormal;
#endif
#ifdef WINDOWS
in vec3 vSkyLight;
in vec3 vSunLight;
in vec2 vCell;
in vec3 vReflection;
flat in float vUpright;
flat in vec4 vWindowCell;
flat in vec4 vGlassLook;
flat in vec4 vGlowLook;
#endif
out vec4 fragColor;

uniform float uTime;
uniform vec3 uEmission;
uniform sampler2D uTexture;
uniform vec4 uTextureTransform;  // offset, scale
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;

// 1 in full sun; surfaces that face away from it take no shadow, nor those beyond the map's reach.
#if defined(SHADOWED) && !defined(SHADOW)
in vec3 vShadow;

float Shadow() {
    // One comparison, filtered over the four nearest texels, softens the stair steps of a shadow's edge. Nearer the
    // sun than the map's reach, the comparison's depth is held at the map's nearest, and lit.
    float light = texture(uShadowMap, vShadow);
    // Fade out towards the edge of the map rather than end in a line; beyond it, all is sun.
    vec2 edge = abs(vShadow.xy * 2.0 - 1.0);
    return mix(light, 1.0, smoothstep(0.8, 1.0, max(edge.x, edge.y)));
}

float SunShadow(vec3 normal) { return dot(normal, uSunDirection) > 0.0 ? Shadow() : 1.0; }
#else
float Shadow() { return 1.0; }
float SunShadow(vec3 normal) { return 1.0; }
#endif

// With the shadow already looked up, since the map's lookups are the dearest part of a surface.
vec3 Lighting(vec3 normal, float sunShare, float shadow) {
    float facing = max(dot(normal, uSunDirection), 0.0);
    vec3 sun = uSunColor * facing * (1.0 - uShadowStrength * (1.0 - shadow)) * sunShare;
    return sun + mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
}

vec3 Lighting(vec3 normal, float sunShare) { return Lighting(normal, sunShare, SunShadow(normal)); }

float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(127.1, 311.7))) * 43758.5453); }

#ifdef WATER
// Swells, then short ripples that fade with distance before they flicker: direction, m of wavelength, slope.
const vec4 waves[7] = vec4[7](vec4(1.0, 0.3, 11.0, 0.057), vec4(-0.4, 1.0, 6.5, 0.058), vec4(0.7, -0.8, 3.7, 0.059),
                              vec4(1.0, 0.2, 1.9, 0.10), vec4(-0.3, 1.0, 1.3, 0.08), vec4(0.8, 0.9, 0.8, 0.06),
                              vec4(-0.9, -0.4, 0.55, 0.05));
vec3 WaveNormal() {
    float distance = length(uCameraPosition - vWorld);
    vec2 slope = vec2(0.0);
    for (int i = 0; i < 7; ++i) {
        vec2 direction = normalize(waves[i].xy);
        float k = 6.2832 / waves[i].z;
        // A wave shorter than a few pixels at this distance would only shimmer.
        float fade = 1.0 - smoothstep(waves[i].z * 6.0, waves[i].z * 30.0, distance);
        float speed = sqrt(9.8 * k) * (i < 3 ? 0.6 : 1.0);
        slope += waves[i].w * fade * cos(k * dot(direction, vWorld.xz) - speed * uTime) * direction;
    }
    return normalize(vec3(-slope.x, 1.0, -slope.y));
}
#endif

void main() {
#ifdef LIT_AT_VERTICES
    vec3 albedo = vec3(1.0);
    float alpha = vAlpha;
#else
    vec3 albedo = vColor.rgb;
    float alpha = vColor.a;
#endif
#if !defined(LIT_AT_VERTICES) && !defined(WINDOWS)
    vec3 normal = normalize(vNormal);
#endif
#ifdef TEXTURED
    vec4 picture = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y) * uTextureTransform.zw + uTextureTransform.xy);
    albedo *= picture.rgb * picture.rgb;
    alpha *= picture.a;
#endif
    vec3 color;
#if defined(SHADOW)
    fragColor = vec4(1.0);
    return;
#elif defined(SKY)
    color = SkyColor(normalize(vWorld - uCameraPosition));
    fragColor = vec4(sqrt(color), 1.0);
    return;
#elif defined(UNLIT)
    color = albedo + uEmission;
#elif defined(WATER)
    normal = WaveNormal();
    vec3 view = normalize(uCameraPosition - vWorld);
    float fresnel = 0.03 + 0.97 * pow(1.0 - max(dot(normal, view), 0.0), 5.0);
    vec3 body = albedo * Lighting(vec3(0.0, 1.0, 0.0), 0.7);
    vec3 reflected = SkyColor(reflect(-view, normal));
    float glint = pow(max(dot(reflect(-uSunDirection, normal), view), 0.0), 180.0);
    color = mix(body, reflected, fresnel) + uSunColor * glint * 1.5 + uEmission;
    alpha = mix(alpha, 1.0, fresnel);
#elif defined(WINDOWS)
    float shadow = dot(vSunLight, vec3(1.0)) > 0.0 ? Shadow() : 1.0;
    vec3 sun = vSunLight * (1.0 - uShadowStrength * (1.0 - shadow));
    color = albedo * (vSkyLight + sun);
    vec2 cell = floor(vCell);
    vec2 local = fract(vCell) - 0.5;
    vec2 within = abs(local) * 2.0;
    vec2 blur = fwidth(vCell) * 2.0;
    float onWall = step(0.0, vCell.y) * vUpright;
    vec2 inside = 1.0 - smoothstep(vWindowCell.zw - blur, vWindowCell.zw + blur, within);
    float window = inside.x * inside.y * onWall;
    // A pale frame 0.12 m wide round each opening, and the lintel's shadow in the top 0.35 m of the glass.
    vec2 frameEdge = vWindowCell.zw + 0.24 / vWindowCell.xy;
    vec2 inFrame = 1.0 - smoothstep(frameEdge - blur, frameEdge + blur, within);
    float frame = max(inFrame.x * inFrame.y * onWall - window, 0.0);
    float belowLintel = (vWindowCell.w * 0.5 - local.y) * vWindowCell.y;
    vec3 glass = vGlassLook.rgb * (vSkyLight + sun * 0.35) + vReflection;
    float chance = Hash(cell + floor(vWorld.xz / 97.0));
    glass *= (0.8 + 0.4 * fract(chance * 7.0)) * mix(0.5, 1.0, smoothstep(0.0, 0.35, belowLintel));
    glass = mix(glass, vGlowLook.rgb * (1.1 + 0.5 * fract(chance * 13.0)), float(chance < vGlowLook.w));
    color = mix(color, color * 1.5 + albedo * 0.1, frame);
    color = mix(color, glass, window) + uEmission;
#else
    // Only a face the sun reaches looks up its shadow.
    float shadow = dot(vSunLit, vec3(1.0)) > 0.0 ? Shadow() : 1.0;
    color = albedo * (vSkyLit + vSunLit * (1.0 - uShadowStrength * (1.0 - shadow))) + uEmission;
#endif
    fragColor = vec4(sqrt(Fogged(color, vWorld)), alpha);
}
)";

}  // namespace kestrun::detail::shaders
