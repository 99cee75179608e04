/*
 * Keeps a set of child lines fading in and out around a moving object. Created collects them,
 * Enabled places them with staggered ages, and Tick ages them and calls Lay for a new place when
 * one's life is over.
 */
#include "content/fx/gusts.h"

#include "engine/time/time.h"

namespace kestrun::content::fx {

void Gusts::Created() {
    for (Object* child : Self().Children()) {
        const Ref<LineRenderer> line = child->Get<LineRenderer>();
        // The colour is kept because Tick overwrites endColor, and each fade must start from the
        // full alpha.
        if (line && child->Name() == "Dash") dashes.push_back({line, line->endColor});
    }
}

void Gusts::Enabled() {
    for (size_t i = 0; i < dashes.size(); ++i) {
        // Must come before the age is set, since Lay puts it back to 0. With 14 dashes and 0.3 s,
        // dash 7 starts at 0.15 s.
        Lay(i);
        // Spread over their lives, so that they do not come and go together.
        dashes[i].age = lifetime * static_cast<float>(i) / static_cast<float>(dashes.size());
    }
}

void Gusts::Tick() {
    for (size_t i = 0; i < dashes.size(); ++i) {
        Dash& dash = dashes[i];
        dash.age += Time::Delta();
        if (dash.age >= lifetime) Lay(i);
        if (!dash.line) continue;
        // In and out again over its life.
        const float t = dash.age / lifetime;
        // Sin takes degrees: the alpha is 0 at birth, full at half life and 0 again at the end, so
        // the jump to a new place is not seen.
        dash.line->endColor = dash.color.WithAlpha(dash.color.a * Sin(t * 180));
        dash.line->startColor = dash.line->endColor.WithAlpha(0);
    }
}

void Gusts::Lay(size_t index) {
    Dash& dash = dashes[index];
    dash.age = 0;
    if (!dash.line) return;
    const Pose& pose = Self().WorldPose();
    const Vec2 around = Normalized(random.InUnitCircle()) * random.Float(radius * 0.4f, radius);
    const Vec3 head = pose.ToWorld({around.x, around.y, random.Float(0, ahead)});
    dash.line->inWorldSpace = true;
    dash.line->points = {head - pose.Forward() * random.Float(length.x, length.y), head};
}

}  // namespace kestrun::content::fx
