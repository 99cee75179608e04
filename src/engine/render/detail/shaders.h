/// The sources of the renderer's shaders.
#pragma once

namespace kestrun::detail::shaders {

/// The environment's light and sky, which the world's and the sky's fragment shaders follow.
extern const char* const environment;
/// Surfaces in the world. Defined per program: one of LIT, UNLIT, WATER, SKY, WINDOWS; SKINNED; SHADOW for depth.
extern const char* const worldVertex;
extern const char* const worldFragment;
/// The sky behind everything, drawn where nothing else was.
extern const char* const skyVertex;
extern const char* const skyFragment;
/// Particles, lines and sprites, in world space.
extern const char* const effectsVertex;
extern const char* const effectsFragment;
/// From the drawn scene to the screen: smoothed edges and radial blur.
extern const char* const postVertex;
extern const char* const postFragment;
/// The flat layer over the picture.
extern const char* const screenVertex;
extern const char* const screenFragment;

}  // namespace kestrun::detail::shaders
