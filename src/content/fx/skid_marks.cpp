/*
 * Turns the marks that wheels lay into one mesh of joined quads. AddMark stores a mark in a ring
 * and works out its edges from the mark before it, then only sets a flag; LateTick sees the flag
 * and has Rebuild make the whole mesh anew. Created must run first, since it sizes the ring and
 * finds the mesh.
 */
#include "content/fx/skid_marks.h"

#include "engine/render/mesh_renderer.h"

namespace kestrun::content::fx {

void SkidMarks::Created() {
    // At least one slot, because the slot numbers are taken modulo this size.
    marks.assign(static_cast<size_t>(std::max(mostMarks, 1)), Mark{});
    MeshRenderer& renderer = *Self().Get<MeshRenderer>();
    if (!renderer.mesh) renderer.mesh = Mesh::Make();
    // Shared with the renderer, so what Rebuild writes is what gets drawn.
    mesh = renderer.mesh;
}

void SkidMarks::Started() {
    // The marks are laid in world space.
    Self().SetPose({});
}

int SkidMarks::AddMark(Vec3 position, Vec3 normal, float intensity, int previous) {
    if (intensity < 0) return noMark;
    const int ring = static_cast<int>(marks.size());
    // Numbers go on counting while slots repeat: with 1024 slots, mark 1030 lands in slot 6 over
    // mark 6.
    Mark& mark = marks[static_cast<size_t>(added % ring)];
    mark = {position + normal * groundOffset, normal, Vec4{0}, {}, {}, std::min(intensity, 1.f), previous};
    if (previous != noMark) {
        Mark& before = marks[static_cast<size_t>(previous % ring)];
        // At right angles to both the travel and the ground normal; each edge lies half of
        // markWidth from the middle.
        const Vec3 across = Normalized(Cross(mark.position - before.position, normal));
        mark.tangent = Vec4{across, 1};
        mark.left = mark.position + across * markWidth * 0.5f;
        mark.right = mark.position - across * markWidth * 0.5f;
        // The first mark of a streak has no direction of its own until the second comes.
        if (before.previous == noMark) {
            before.tangent = mark.tangent;
            before.left = mark.left;
            before.right = mark.right;
        }
    }
    // However many wheels add marks before the next LateTick, the mesh is rebuilt once.
    changed = true;
    return added++;
}

void SkidMarks::LateTick() {
    if (!changed) return;
    changed = false;
    Rebuild();
}

void SkidMarks::Rebuild() {
    const int ring = static_cast<int>(marks.size());
    mesh->vertices.clear();
    mesh->normals.clear();
    mesh->tangents.clear();
    mesh->colors.clear();
    mesh->uv.clear();
    mesh->subMeshes.assign(1, {});
    // Until the ring has filled, only the first `added` slots hold marks.
    for (int slot = 0; slot < std::min(added, ring); ++slot) {
        const Mark& mark = marks[static_cast<size_t>(slot)];
        // Dropped once the mark before it has been laid over.
        if (mark.previous == noMark || mark.previous <= added - ring) continue;
        const Mark& before = marks[static_cast<size_t>(mark.previous % ring)];
        // Each quad brings four vertices of its own, so the third one drawn starts at 8.
        const auto first = static_cast<uint32_t>(mesh->vertices.size());
        mesh->vertices.insert(mesh->vertices.end(), {before.left, before.right, mark.left, mark.right});
        mesh->normals.insert(mesh->normals.end(), {before.normal, before.normal, mark.normal, mark.normal});
        mesh->tangents.insert(mesh->tangents.end(), {before.tangent, before.tangent, mark.tangent, mark.tangent});
        // The darkness travels in the alpha of a black colour, and blends from the older mark to
        // the newer along the quad.
        const Color old = Color{0, 0, 0, before.intensity}, late = Color{0, 0, 0, mark.intensity};
        mesh->colors.insert(mesh->colors.end(), {old, old, late, late});
        mesh->uv.insert(mesh->uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        // Both triangles share the edge from first + 1 to first + 2 and wind the same way, so they
        // face the same side.
        mesh->AddTriangle(first, first + 2, first + 1);
        mesh->AddTriangle(first + 2, first + 3, first + 1);
    }
    mesh->Refresh();
}

}  // namespace kestrun::content::fx
