/// The city's colours and its few shared materials: everything still in the city draws with one of these.
#pragma once

#include <array>
#include <memory>

#include "content/art/palette.h"
#include "engine/render/material.h"

namespace kestrun::city::look {

namespace palette = content::palette;

inline constexpr Color asphalt = palette::asphalt;
inline constexpr Color roadLine = palette::roadLine;
inline constexpr Color roadYellow = palette::roadYellow;
inline constexpr Color pavement = palette::pavement;
inline constexpr Color kerb = palette::kerb;
/// The plaza's stone, in two shades laid as a chequer.
inline constexpr Color paving = Lerp(palette::sand, palette::cream, 0.4f);
inline constexpr Color pavingDark = Lerp(palette::khaki, palette::brick, 0.2f);
inline constexpr Color grass = palette::grass;
inline constexpr Color grassDark = palette::grassDark;
inline constexpr Color sand = palette::sand;
inline constexpr Color wetSand = Lerp(palette::sand, palette::soil, 0.35f);
inline constexpr Color rock = Lerp(palette::concrete, palette::soil, 0.3f);
inline constexpr Color seaFloor = Lerp(palette::sand, palette::teal, 0.55f);
inline constexpr Color concrete = palette::concrete;
inline constexpr Color glass = palette::glass;
inline constexpr Color trim = palette::cream;
inline constexpr Color roofGrey = palette::steel.Shaded(0.9f);
inline constexpr Color steelDark = palette::steelDark;
inline constexpr Color lampGlow = palette::lamp;

/// The kinds of surface in a merged mesh: plain ones, and walls with windows of each kind.
enum Part { surfaces, officeWalls, narrowWindowWalls, homeWalls, glassWalls, shopFronts, partCount };

/// A merged mesh's sub-meshes: the plain surfaces, and every windowed wall, which one material draws in one go.
enum SubMesh { plainSubMesh, wallSubMesh, subMeshCount };
inline constexpr int SubMeshOf(Part part) { return part == surfaces ? plainSubMesh : wallSubMesh; }
/// A windowed wall's vertices carry its grid's number in u.
inline constexpr float WindowGridOf(Part part) { return part == surfaces ? 0.f : float(part - officeWalls); }

/// The material of each sub-mesh, shared by every chunk.
const std::array<std::shared_ptr<Material>, subMeshCount>& Materials();
/// For a mesh whose vertex colours give the water's colour and opacity.
std::shared_ptr<Material> Water();

}  // namespace kestrun::city::look
