/*
 * Builds each variant of the world shader the first time it is asked for, by turning the arguments
 * into #define lines for one shared pair of sources, and hands out the kept program after that.
 */
#include <fmt/format.h>

#include "engine/render/detail/passes.h"
#include "engine/render/detail/shaders.h"

namespace kestrun::detail {

Program& WorldPrograms::For(ShaderKind kind, int bonesPerVertex, bool shadow, bool textured, bool shadowed) {
    const bool skinned = bonesPerVertex > 0;
    // Keys stay distinct only while bonesPerVertex is 0 to 4, since the flags fill the low three
    // bits: kind 1 with 4 bones and a texture gives (5 + 4) * 8 + 2 = 74.
    const int key =
        (static_cast<int>(kind) * 5 + bonesPerVertex) * 8 + (shadowed ? 4 : 0) + (textured ? 2 : 0) + (shadow ? 1 : 0);
    auto& program = programs[key];
    if (program) return *program;
    // Indexed by ShaderKind, so the order must match the enum's.
    static constexpr const char* kinds[] = {"LIT", "UNLIT", "WATER", "SKY", "WINDOWS"};
    // A plain surface's light is worked out at its vertices, which a shadow's depth has no need of.
    const bool litAtVertices = kind == ShaderKind::Lit && !shadow;
    const std::string defines = fmt::format(
        "#define {}\n#define BONE_SLOTS {}\n#define BONES_PER_VERTEX {}\n"
        "#define WINDOW_GRIDS {}\n{}{}{}{}{}",
        kinds[static_cast<int>(kind)], boneSlots, bonesPerVertex, Material::mostWindowGrids,
        skinned ? "#define SKINNED\n" : "", shadow ? "#define SHADOW\n" : "", textured ? "#define TEXTURED\n" : "",
        shadowed ? "#define SHADOWED\n" : "", litAtVertices ? "#define LIT_AT_VERTICES\n" : "");
    const std::string vertex = std::string(shaders::environment) + shaders::worldVertex;
    const std::string fragment = std::string(shaders::environment) + shaders::worldFragment;
    program = std::make_unique<Program>(vertex, fragment, defines);
    program->Use();
    program->Set("uTexture", 0);
    program->Set("uShadowMap", 1);
    if (skinned) program->BindBlock("Bones", 0);
    return *program;
}

}  // namespace kestrun::detail
