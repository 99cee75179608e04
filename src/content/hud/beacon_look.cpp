/*
 * Builds one light per checkpoint: AddCheckpointBeacons runs Beacon on a new object under each
 * child, and Beacon makes the line, its two end objects and the glow, then hands them to a
 * CheckPointLiner along with the height limits.
 */
#include "content/hud/beacon_look.h"

#include "content/art/palette.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "game/missions/beacon.h"

namespace kestrun::content::hud {
namespace {

constexpr float shortest = 10;    // m of line close up
constexpr float tallest = 100;    // m of line from afar
constexpr float markSize = 1.2f;  // m across the glow at the foot
constexpr Color beam = palette::accent.WithAlpha(0.45f);

void Beacon(Object& root) {
    auto& beacon = root.Add<game::CheckPointLiner>();
    beacon.min = shortest;
    beacon.max = tallest;
    LineRenderer& line = root.Add<LineRenderer>();
    line.startColor = beam;
    // The same colour at zero alpha, so the line fades out towards its end instead of stopping at
    // a hard edge.
    line.endColor = beam.WithAlpha(0);
    beacon.line = line;
    beacon.pos1 = root.AddChild("Base");
    beacon.pos2 = root.AddChild("Top", {0, tallest, 0});
    beacon.canvasalpha = root.Add<ui::CanvasGroup>();
    Sprite& mark = root.AddChild("Mark").Add<Sprite>();
    mark.size = Vec2{markSize};
    mark.color = palette::accent.WithAlpha(0.35f);
    mark.look.additive = true;
    beacon.image = mark;
}

}  // namespace

void AddCheckpointBeacons(Object& checkpoints) {
    for (Object* checkpoint : checkpoints.Children()) InstantiateUnder(Beacon, *checkpoint);
}

}  // namespace kestrun::content::hud
