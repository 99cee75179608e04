/// The city's colours and its few shared materials: everything still in the city draws with one of these.
#pragma once

#include <array>
#include <memory>

#include "engine/render/material.h"

namespace kestrun::city::look {

inline constexpr Color asphalt = Color::Hex(0x4a4f57);
inline constexpr Color asphaltDark = Color::Hex(0x3b3f46);
inline constexpr Color roadLine = Color::Hex(0xf2f0e6);
inline constexpr Color roadYellow = Color::Hex(0xf2c53d);
inline constexpr Color pavement = Color::Hex(0xc4c3bd);
inline constexpr Color kerb = Color::Hex(0xdedbd2);
inline constexpr Color paving = Color::Hex(0xd8cbb0);
inline constexpr Color pavingDark = Color::Hex(0xc2b291);
inline constexpr Color grass = Color::Hex(0x6fae4a);
inline constexpr Color grassDark = Color::Hex(0x5c9a40);
inline constexpr Color sand = Color::Hex(0xead49a);
inline constexpr Color wetSand = Color::Hex(0xc9b07a);
inline constexpr Color rock = Color::Hex(0x8d8a80);
inline constexpr Color seaFloor = Color::Hex(0x5f7d74);
inline constexpr Color concrete = Color::Hex(0xa9a9a3);
inline constexpr Color water = Color::Hex(0x2f8fc4, 0.82f);
inline constexpr Color glass = Color::Hex(0x2f4a63);
inline constexpr Color trim = Color::Hex(0xeeeae0);
inline constexpr Color roofGrey = Color::Hex(0x8e9196);
inline constexpr Color steelDark = Color::Hex(0x5c646e);
inline constexpr Color lampGlow = Color::Hex(0xffd58a);

/// The parts of a merged mesh, each drawn with its own material.
enum Part { surfaces, officeWalls, homeWalls, glassWalls, partCount };

/// One material for each part, shared by every chunk.
const std::array<std::shared_ptr<Material>, partCount>& Materials();
std::shared_ptr<Material> Water();

}  // namespace kestrun::city::look
