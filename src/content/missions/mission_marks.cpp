#include "content/missions/mission_marks.h"

#include <fmt/format.h>

#include "content/art/kit/modelling.h"
#include "game/core/pulse_animations.h"
#include "game/core/small_motions.h"

namespace kestrun::content::missions {
namespace {

using namespace art;

constexpr float padRadius = 1.8f;       // m
constexpr float diamondHeight = 2.4f;   // m above the pad
constexpr float diamondBob = 0.35f;     // m it rises above that and sinks back
constexpr float diamondBobTime = 0.9f;  // s each way
constexpr float gateHeight = 4.5f;      // m
constexpr float postRadius = 0.22f;     // m
constexpr int roundSides = 24;
/// The arrow under a gate's bar that points down at the way through, and nudges down and back.
constexpr float arrowTop = gateHeight - 0.35f;  // m
constexpr Vec2 arrowOutline[] = {{-0.25f, 0},    {-0.25f, -0.55f}, {-0.7f, -0.55f}, {0, -1.25f},
                                 {0.7f, -0.55f}, {0.25f, -0.55f},  {0.25f, 0}};
constexpr float arrowDepth = 0.2f;  // m

std::string Key(std::string_view part, Color color, float size = 0) {
    return fmt::format("Mission{}/{:.3f},{:.3f},{:.3f}/{}", part, color.r, color.g, color.b, size);
}

}  // namespace

void AddStartMark(Object& parent, Color color) {
    kit::AddPart(parent, "Pad", kit::Shared(Key("Pad", color), [color] {
                     Sculpt s;
                     s.Paint(charcoal).Cylinder({}, padRadius + 0.15f, 0.04f, roundSides, true);
                     s.Paint(color, Surface::Glow).Cylinder({0, 0.04f, 0}, padRadius, 0.03f, roundSides, true);
                     return s.Finish();
                 }));
    Object& diamond = kit::AddPart(parent, "Diamond",
                                   kit::Shared(Key("Diamond", color),
                                               [color] {
                                                   Sculpt s;
                                                   const Vec2 profile[] = {{0, -0.5f}, {0.42f, 0}, {0, 0.5f}};
                                                   s.Paint(color, Surface::Glow).Lathe(profile, 4);
                                                   return s.Finish();
                                               }),
                                   axis::up * diamondHeight);
    diamond.Add<game::RotationCycle>();
    auto& bob = diamond.Add<game::ZUpDownAnimation>();
    bob.yValue = diamondHeight + diamondBob;
    bob.tTime = diamondBobTime;
}

void AddGateMark(Object& parent, float width, Color color) {
    kit::AddPart(parent, "Gate", kit::Shared(Key("Gate", color, width), [width, color] {
                     Sculpt s;
                     for (float side : {-0.5f, 0.5f}) {
                         s.Paint(white).Cylinder({side * width, 0, 0}, postRadius, gateHeight, 10, true);
                         s.Paint(color, Surface::Glow)
                             .Cylinder({side * width, gateHeight, 0}, postRadius * 1.6f, 0.3f, 10, true);
                     }
                     s.Paint(color, Surface::Glow).Box({0, gateHeight, 0}, {width, 0.35f, 0.25f});
                     return s.Finish();
                 }));
    // It turns to face the hero wherever he comes from. The nudge runs along the holder's z, which looks down; the
    // arrow is modelled upright, turned back to be so.
    Object& sign = parent.AddChild("Sign", axis::up * arrowTop);
    sign.Add<game::BilboardLook>();
    Object& arrow = sign.AddChild("Arrow", {}, Euler(90, 0, 0));
    kit::AddPart(
        arrow, "Point", kit::Shared(Key("Arrow", color), [color] {
            Sculpt s;
            s.Paint(color, Surface::Glow).With(Place({}, {-90, 0, 0}), [&] { s.Extrude(arrowOutline, arrowDepth); });
            return s.Finish();
        }));
    arrow.Add<game::ArrowAnim>();
}

}  // namespace kestrun::content::missions
