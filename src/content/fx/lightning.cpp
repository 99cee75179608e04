/*
 * Redraws jagged lines around an object at a steady beat. Created gathers the child lines, Enabled
 * forces a first strike, and Tick counts the time and reshapes the bolts together, each with its
 * own random start, direction and reach.
 */
#include "content/fx/lightning.h"

#include "engine/time/time.h"

namespace kestrun::content::fx {

void Lightning::Created() {
    for (Object* child : Self().Children()) {
        if (child->Name() == "Bolt") bolts.push_back(child->Get<LineRenderer>());
    }
}

void Lightning::Enabled() {
    // Already due, so the Tick below strikes at once and does not leave old points showing.
    sinceStrike = interval;
    Tick();
}

void Lightning::Tick() {
    sinceStrike += Time::Delta();
    if (sinceStrike < interval) return;
    sinceStrike = 0;
    for (const Ref<LineRenderer>& bolt : bolts) {
        if (bolt) Strike(*bolt);
    }
}

void Lightning::Strike(LineRenderer& bolt) {
    const Pose& pose = Self().WorldPose();
    const Vec3 start = pose.ToWorld(Vec3{0, height, 0} + random.InUnitSphere() * radius);
    // Backwards and outwards, away from the way it runs.
    const Vec3 out = Normalized(random.Direction() + pose.rotation * axis::back * 1.2f);
    const float reach = random.Float(length.x, length.y);
    bolt.inWorldSpace = true;
    bolt.points.clear();
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        // The first point stays on the start; 7 segments give 8 points, the other 7 kinked.
        const Vec3 kink = i == 0 ? Vec3{} : random.InUnitSphere() * jag;
        bolt.points.push_back(start + out * reach * t + kink);
    }
}

}  // namespace kestrun::content::fx
