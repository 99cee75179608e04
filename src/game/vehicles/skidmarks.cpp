/*
 * Collects the marks of sliding wheels and draws them as one mesh. Wheels call AddSkidMark in
 * their physics steps, which fills a slot and sets updated; LateTick then rebuilds the whole mesh
 * at most once a frame. Mark numbers keep counting up and the slot is the number modulo the ring
 * size, so the oldest marks are overwritten. Each wheel keeps its last number and passes it back,
 * which links its marks into a streak.
 */
#include "game/vehicles/skidmarks.h"

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace kestrun::game {

void MSKSkidmarks::Created() {
    // A ring of none would divide by nothing: it holds one mark at least.
    skidmarks.assign(Ring(), {});
    const Ref<MeshRenderer> renderer = Self().Get<MeshRenderer>();
    if (renderer && !renderer->mesh) renderer->mesh = Mesh::Make();
    mesh = renderer ? renderer->mesh : Mesh::Make();
}

void MSKSkidmarks::Started() {
    // Marks are stored as world points and copied into the mesh unchanged, so the object must sit
    // at the origin or they would be drawn shifted.
    if (SquaredLength(Self().Position()) >= 1e-10f) Self().SetPosition({});
}

int MSKSkidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    if (intensity > 1) intensity = 1;
    if (intensity < 0) return -1;
    markSection& mark = skidmarks[numMarks % Ring()];
    mark.pos = pos + normal * groundOffset;
    mark.normal = normal;
    mark.intensity = intensity;
    mark.lastIndex = lastIndex;
    if (lastIndex != -1) {
        markSection& previous = skidmarks[lastIndex % Ring()];
        const Vec3 across = Cross(mark.pos - previous.pos, normal);
        const float length = Length(across);
        // A mark on the same spot as the previous one gives a length near zero; the zero direction
        // then avoids the division and puts both edges on the centre.
        const Vec3 direction = length > 1e-5f ? across / length : Vec3{};
        mark.tangent = {direction, 1};
        mark.posl = mark.pos + direction * markWidth * 0.5f;
        mark.posr = mark.pos - direction * markWidth * 0.5f;
        if (previous.lastIndex == -1) {
            previous.tangent = mark.tangent;
            previous.posl = mark.pos + direction * markWidth * 0.5f;
            previous.posr = mark.pos - direction * markWidth * 0.5f;
        }
    }
    updated = true;
    return numMarks++;
}

void MSKSkidmarks::LateTick() {
    if (!skidmake) {
        for (const Ref<Object>& wheel : Scenes::FindAll([](const Object& o) { return bool(o.Get<WheelCollider>()); })) {
            if (!wheel->Get<WheelSkidmarks>()) wheel->Add<WheelSkidmarks>();
        }
        skidmake = true;
    }
    if (!updated) return;
    updated = false;
    Rebuild();
}

void MSKSkidmarks::Rebuild() {
    Mesh& marks = *mesh;
    marks.vertices.clear();
    marks.normals.clear();
    marks.tangents.clear();
    marks.colors.clear();
    marks.uv.clear();
    marks.subMeshes.assign(1, {});
    const int count = std::min(numMarks, Ring());
    for (int i = 0; i < count; ++i) {
        const markSection& mark = skidmarks[i];
        // With 1030 marks in a ring of 1024, slots 0 to 5 already hold newer marks, so links up to
        // number 6 are dropped; a quad would otherwise stretch to an unrelated mark.
        if (mark.lastIndex == -1 || mark.lastIndex <= numMarks - Ring()) continue;
        const markSection& previous = skidmarks[mark.lastIndex % Ring()];
        const auto e = static_cast<uint32_t>(marks.vertices.size());
        marks.vertices.insert(marks.vertices.end(), {previous.posl, previous.posr, mark.posl, mark.posr});
        marks.normals.insert(marks.normals.end(), {previous.normal, previous.normal, mark.normal, mark.normal});
        marks.tangents.insert(marks.tangents.end(), {previous.tangent, previous.tangent, mark.tangent, mark.tangent});
        const Color was{0, 0, 0, previous.intensity}, is{0, 0, 0, mark.intensity};
        marks.colors.insert(marks.colors.end(), {was, was, is, is});
        marks.uv.insert(marks.uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        marks.subMeshes[0].insert(marks.subMeshes[0].end(), {e, e + 2, e + 1, e + 2, e + 3, e + 1});
    }
    marks.Refresh();
}

void WheelSkidmarks::Started() {
    skidCaller = Self().Root();
    wheel_col = Self().Get<WheelCollider>();
    skidmarks = Scenes::FindComponent<MSKSkidmarks>();
    if (!skidmarks) Log::Info("No skidmarks object found. Skidmarks will not be drawn");
}

void WheelSkidmarks::PhysicsTick() {
    if (!skidmarks || !wheel_col) return;
    const WheelHit& hit = wheel_col->Hit();
    const float slip = hit.grounded ? std::abs(hit.sidewaysSlip) : 0;
    if (slip <= startSlipValue) {
        // Forgetting the number ends the streak; otherwise a quad would join this slide to the
        // next one across the gap. A wheel in the air counts as zero slip and ends it too.
        lastSkidmark = -1;
        return;
    }
    const Ref<Rigidbody> body = skidCaller ? skidCaller->Get<Rigidbody>() : Ref<Rigidbody>();
    // Leads the contact point by two steps of travel: 20 m/s with a step of 0.02 s gives 0.8 m.
    const Vec3 ahead = body ? body->Velocity() * 2.f * Time::Delta() : Vec3{};
    lastSkidmark = skidmarks->AddSkidMark(hit.point + ahead, hit.normal, slip * 0.5f, lastSkidmark);
}

}  // namespace kestrun::game
