/*
 * Lays a beam's core and glow lines between two points and sets its landing piece at the far one,
 * afresh on each LateTick. From and To give the points last aimed, or ones taken from the object's
 * own position and forward while it is not aimed. Created has to note the authored widths first,
 * because Lay overwrites the lines' widths on each pass.
 */
#include "content/fx/beam.h"

#include "engine/time/time.h"
#include "game/hero/beam_drawing.h"

namespace kestrun::content::fx {

void Beam::Aim(Vec3 start, Vec3 finish) {
    from = start;
    to = finish;
    aimed = true;
}

Vec3 Beam::From() const { return aimed ? from : Self().Position(); }

Vec3 Beam::To() const { return aimed ? to : Self().Position() + Self().Forward() * reach; }

void Beam::Created() {
    if (const Ref<Object> part = Self().Find("Core")) core = part->Get<LineRenderer>();
    if (const Ref<Object> part = Self().Find("Glow")) glow = part->Get<LineRenderer>();
    end = Self().Find("End");
    if (core) coreWidth = core->startWidth;
    if (glow) glowWidth = glow->startWidth;
}

void Beam::LateTick() {
    const Vec3 start = From();
    const Vec3 finish = To();
    const float now = Time::Now();
    // Two waves of unrelated speeds, so that the flicker never seems to repeat.
    const float shimmer = 0.5f + 0.25f * (Sin(now * flickerSpeed * 360) + Sin(now * flickerSpeed * 0.61f * 360));
    // `shimmer` stays within 0..1, so with `flicker` at 0.25 a width never drops below 75% of the
    // authored one. The glow takes the opposite share and is widest when the core is thinnest.
    if (core) Lay(*core, coreWidth * (1 - flicker * shimmer), 0, start, finish);
    if (glow) Lay(*glow, glowWidth * (1 - flicker * (1 - shimmer)), waver, start, finish);
    if (end) end->SetPose({finish, LookRotation(start - finish)});
}

void Beam::Lay(LineRenderer& line, float width, float stray, Vec3 start, Vec3 finish) const {
    line.inWorldSpace = true;
    line.startWidth = line.endWidth = width;
    line.points.clear();
    const Vec3 along = finish - start;
    // Sideways and upwards from the beam, to stray in.
    Vec3 side = Normalized(Cross(along, axis::up));
    // A beam straight up or down gets no sideways from the cross product, so it strays along a
    // fixed axis instead.
    if (side == Vec3{}) side = axis::right;
    const Vec3 lift = Normalized(Cross(side, along));
    const float phase = Time::Now() * waverSpeed * 360;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        // Pinned at both ends.
        const float amount = stray * Sin(t * 180);
        // Subtracting the phase makes the waves run from start to finish.
        const Vec3 offset = side * Sin(t * 720 - phase) * amount + lift * Cos(t * 540 - phase * 1.3f) * amount;
        line.points.push_back(start + along * t + offset);
    }
}

void FollowLaidBeam(game::BeamDrawing& beam) {
    beam.onBeamLaid.Add(beam, [&beam](Vec3 from, Vec3 to) {
        if (const Ref<Beam> look = beam.beam ? beam.beam->Get<Beam>() : Ref<Beam>()) look->Aim(from, to);
    });
}

}  // namespace kestrun::content::fx
