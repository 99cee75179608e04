/// The city's still shapes as they are gathered: a mesh for near, a plainer one for far, and the solid triangles.
#pragma once

#include <memory>

#include "content/city/look.h"
#include "content/city/street_plan.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh.h"

namespace kestrun::city {

/// Where a face goes: any of these together. What stands out in the way, where a hero may walk, fly or look, is
/// solid however small it is drawn.
enum Detail : unsigned { nearOnly = 1, farToo = 3, solidToo = 4, nearAndSolid = 5, everywhere = 7 };

struct Geometry {
    std::shared_ptr<Mesh> near = Mesh::Make();
    std::shared_ptr<Mesh> far = Mesh::Make();
    std::shared_ptr<TriangleMesh> solid = std::make_shared<TriangleMesh>();

    Geometry();

    /// Corners clockwise seen from the front.
    void Face(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, look::Part part, unsigned detail);
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color, look::Part part, unsigned detail);
    /// A level face looking up.
    void Top(const Area& area, float y, Color color, look::Part part, unsigned detail);
    /// The four walls round an area, facing out.
    void Walls(const Area& area, float bottom, float top, Color color, look::Part part, unsigned detail);
    /// Walls and a top.
    void Block(const Area& area, float bottom, float top, Color color, look::Part part, unsigned detail);
};

/// The city cut into squares, each gathered and drawn on its own.
class ChunkGrid {
public:
    static constexpr float chunkSize = 192;  // m
    static constexpr int across = 6;         // chunks along each side, about the middle

    ChunkGrid();
    Geometry& At(Vec2 point);
    std::vector<Geometry>& All() { return chunks; }

private:
    std::vector<Geometry> chunks;
};

/// The land, the sea floor, the blocks and the streets, with their markings and bridges.
void AddGround(const StreetPlan& plan, ChunkGrid& grid);
void AddBuildings(const StreetPlan& plan, ChunkGrid& grid);

}  // namespace kestrun::city
