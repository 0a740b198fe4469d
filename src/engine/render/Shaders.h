// The renderer's shader sources, GLSL ES 3.00 without the version line.
#pragma once

#include <string_view>

namespace engine::shaders {

/// The lit, shadowed, fogged world; also draws outlines when `uOutline` is 1.
extern const std::string_view kWorldVertex;
extern const std::string_view kWorldFragment;
/// Depth only, from the sun.
extern const std::string_view kShadowVertex;
extern const std::string_view kShadowFragment;
/// Particles, trails and world sprites: camera-facing quads and ribbons.
extern const std::string_view kEffectsVertex;
extern const std::string_view kEffectsFragment;
/// The interface's triangles in screen pixels.
extern const std::string_view kInterfaceVertex;
extern const std::string_view kInterfaceFragment;
/// The finished world onto the screen, with or without tone, glow and vignette.
extern const std::string_view kPostVertex;
extern const std::string_view kPostFragment;

} // namespace engine::shaders
