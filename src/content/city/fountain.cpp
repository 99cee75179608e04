#include "content/city/fountain.h"

#include <span>
#include <vector>

#include "content/art/kit/parts.h"
#include "content/fx/blast.h"
#include "content/fx/effect_parts.h"
#include "engine/core/static.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/small_motions.h"

namespace kestrun::city {
namespace {

using content::kit::Sculpt;
using namespace content::fx;
namespace palette = content::palette;

// m, from the foot of the fountain.
constexpr float basinRadius = fountainRadius;
constexpr float rimWidth = 0.55f;
constexpr float rimHeight = 0.6f;
constexpr float poolLevel = 0.42f;
constexpr float lowerBowl = 2.6f;  // across the bowl's lip, from the middle
constexpr float lowerLip = 2.1f;
constexpr float upperBowl = 1.2f;
constexpr float upperLip = 3.4f;
constexpr float jetFrom = 3.75f;
constexpr float pillarRadius = 0.5f;
constexpr int sides = 40;
constexpr int curtainSpouts = 18;  // round the lower bowl's lip
constexpr int trickleSpouts = 10;  // round the upper bowl's
constexpr int rimJets = 8;
constexpr float sheetStreaks = 12;   // times round that the sheets' texture repeats
constexpr float sheetRipple = 0.8f;  // m of fall for each repeat of it down the sheets

Static<std::shared_ptr<Material>> sheetMaterial;

constexpr Color stone = look::trim;
constexpr Color stoneShade = Lerp(palette::cream, palette::sand, 0.6f);
constexpr Color basinFloor = Lerp(palette::teal, palette::navy, 0.55f);
constexpr Color pool = Lerp(palette::water, palette::teal, 0.35f);

std::shared_ptr<Mesh> StoneMesh() {
    Sculpt s;
    // The rim, its lip jutting out a little, and the floor of the basin inside it.
    const Vec2 rim[] = {{basinRadius, 0},
                        {basinRadius, rimHeight - 0.08f},
                        {basinRadius + 0.12f, rimHeight - 0.04f},
                        {basinRadius + 0.12f, rimHeight},
                        {basinRadius - rimWidth, rimHeight},
                        {basinRadius - rimWidth, 0.06f},
                        {0, 0.06f}};
    s.Paint(stone).Lathe(rim, sides);
    s.Paint(basinFloor).Cylinder({0, 0.061f, 0}, basinRadius - rimWidth - 0.05f, 0.001f, sides);
    // The pillar and its two bowls, each dished inside its lip.
    const Vec2 pillar[] = {{fountainFoot, 0},
                           {fountainFoot, 0.3f},
                           {0.9f, 0.5f},
                           {pillarRadius, 0.7f},
                           {pillarRadius * 0.85f, 1.5f},
                           {0.8f, 1.7f},
                           {lowerBowl - 0.6f, lowerLip - 0.2f},
                           {lowerBowl, lowerLip - 0.08f},
                           {lowerBowl, lowerLip},
                           {lowerBowl - 0.18f, lowerLip},
                           {lowerBowl - 0.3f, lowerLip - 0.12f},
                           {0.4f, lowerLip - 0.18f},
                           {0.3f, lowerLip - 0.1f},
                           {0.26f, upperLip - 0.4f},
                           {0.5f, upperLip - 0.3f},
                           {upperBowl, upperLip - 0.06f},
                           {upperBowl, upperLip},
                           {upperBowl - 0.14f, upperLip},
                           {0.2f, upperLip - 0.1f},
                           {0.16f, jetFrom - 0.15f},
                           {0, jetFrom - 0.15f}};
    s.Paint(stoneShade).Lathe(pillar, sides, true);
    s.Paint(stone).Ball({0, jetFrom - 0.1f, 0}, Vec3{0.3f}, 0);
    return s.Finish();
}

/// The still water of the basin and of both bowls, a little below their lips.
std::shared_ptr<Mesh> WaterMesh() {
    Sculpt s;
    s.Paint(pool.WithAlpha(0.8f));
    s.Cylinder({0, poolLevel - 0.001f, 0}, basinRadius - rimWidth + 0.02f, 0.001f, sides);
    s.Cylinder({0, lowerLip - 0.08f, 0}, lowerBowl - 0.16f, 0.001f, sides);
    s.Cylinder({0, upperLip - 0.07f, 0}, upperBowl - 0.12f, 0.001f, sides);
    return s.Finish();
}

/// The sheets of water that pour over each bowl's lip, thinning as they fall, which the spray's drops break up. The
/// texture runs down them: u goes round, v up.
std::shared_ptr<Mesh> SheetMesh() {
    auto mesh = Mesh::Make();
    const Vec2 lower[] = {
        {lowerBowl + 0.02f, lowerLip}, {lowerBowl + 0.18f, lowerLip - 0.35f}, {lowerBowl + 0.32f, poolLevel + 0.02f}};
    const Vec2 upper[] = {
        {upperBowl + 0.02f, upperLip}, {upperBowl + 0.12f, upperLip - 0.3f}, {upperBowl + 0.2f, lowerLip - 0.05f}};
    for (const std::span<const Vec2> profile : {std::span<const Vec2>(lower), std::span<const Vec2>(upper)}) {
        const auto first = static_cast<uint32_t>(mesh->vertices.size());
        const auto rows = static_cast<uint32_t>(profile.size());
        // One column more than there are sides, so that the texture closes round without a seam.
        for (int side = 0; side <= sides; ++side) {
            const float turn = static_cast<float>(side) / sides;
            const Vec3 radial{Cos(360 * turn), 0, Sin(360 * turn)};
            for (const Vec2& point : profile) {
                mesh->AddVertex(radial * point.x + axis::up * point.y, radial, palette::white,
                                {turn * sheetStreaks, point.y / sheetRipple});
            }
        }
        for (uint32_t column = 0; column < static_cast<uint32_t>(sides); ++column) {
            for (uint32_t row = 0; row + 1 < rows; ++row) {
                const uint32_t at = first + column * rows + row;
                mesh->AddQuad(at, at + 1, at + rows + 1, at + rows);
            }
        }
    }
    mesh->Refresh();
    return mesh;
}

/// Streaks of foam down a sheet of clear water, in bands that the scroll carries down.
Image SheetPicture() {
    constexpr int size = 64;
    Image image(size, size);
    RandomSequence streaks(sheetStreaks);
    std::vector<float> strength(size);
    for (float& each : strength) each = streaks.Float(0.3f, 1);
    for (int row = 0; row < size; ++row) {
        const float band = 0.6f + 0.4f * Sin(360.f * static_cast<float>(row) / size * 2);
        for (int column = 0; column < size; ++column) {
            const float alpha = Lerp(0.35f, 0.8f, strength[column] * band);
            image.Set(column, row, palette::waterFoam.WithAlpha(alpha));
        }
    }
    return image;
}

std::shared_ptr<Material> SheetMaterial() {
    std::shared_ptr<Material>& made = sheetMaterial;
    if (!made) {
        made = Material::Make(Color{1, 1, 1, 0.8f}, ShaderKind::Unlit);
        made->texture = Textures::Create(SheetPicture());
        made->transparent = true;
        made->castsShadows = false;
    }
    return made;
}

/// Drops that leave along the emitter's forward and fall, pale as the light through them.
Emission Drops(Vec2 speed, Vec2 lifetime, float size, float rate, int most) {
    return {.texture = EffectTexture::Droplet,
            .rate = rate,
            .radius = 0.05f,
            .speed = speed,
            .spread = 6,
            .gravity = 9.8f,
            .lifetime = lifetime,
            .size = {size * 0.6f, size},
            .sizes = {0.7f, 1.2f},
            .colors = {palette::white.WithAlpha(0.9f), palette::waterFoam.WithAlpha(0.75f),
                       palette::waterFoam.WithAlpha(0)},
            .most = most};
}

/// Spouts in a ring `radius` out at `height`, each pouring outward and down over the lip.
void AddSpouts(Object& spray, std::string_view name, int count, float radius, float height, const Emission& each) {
    Object& ring = spray.AddChild(name);
    for (int i = 0; i < count; ++i) {
        const float yaw = 360.f * static_cast<float>(i) / static_cast<float>(count);
        Emission spout = each;
        spout.at = YawRotation(yaw) * Vec3{0, height, radius};
        spout.turn = YawRotation(yaw) * Euler(35, 0, 0);
        AddEmitter(ring, "Spout", spout);
    }
}

void AddSpray(Object& fountain) {
    Object& spray = fountain.AddChild("Spray");
    Emission jet = Drops({6, 7}, {1.1f, 1.3f}, 0.22f, 140, 180);
    jet.at = {0, jetFrom, 0};
    jet.upwards = true;
    jet.spread = 4;
    AddEmitter(spray, "Jet", jet);
    // The upper bowl trickles into the lower one, and the lower pours a curtain into the basin.
    AddSpouts(spray, "Trickle", trickleSpouts, upperBowl + 0.02f, upperLip,
              Drops({0.5f, 0.9f}, {0.5f, 0.6f}, 0.16f, 16, 10));
    AddSpouts(spray, "Curtain", curtainSpouts, lowerBowl + 0.02f, lowerLip,
              Drops({0.7f, 1.1f}, {0.6f, 0.7f}, 0.2f, 22, 16));
    // Arcs from the rim that meet in the basin about the pillar.
    Object& arcs = spray.AddChild("Arcs");
    for (int i = 0; i < rimJets; ++i) {
        const float yaw = 360.f * static_cast<float>(i) / static_cast<float>(rimJets) + 22.5f;
        Emission arc = Drops({5.2f, 5.6f}, {0.85f, 0.95f}, 0.14f, 36, 36);
        arc.at = YawRotation(yaw) * Vec3{0, rimHeight - 0.05f, basinRadius - rimWidth - 0.1f};
        arc.turn = YawRotation(yaw + 180) * Euler(-50, 0, 0);
        arc.spread = 2;
        AddEmitter(arcs, "Arc", arc);
    }
    // Where the curtain lands: mist that rises off the water, and rings that run out across it.
    AddEmitter(spray, "Mist",
               {.at = {0, poolLevel + 0.1f, 0},
                .upwards = true,
                .rate = 8,
                .radius = lowerBowl + 0.3f,
                .speed = {0.2f, 0.5f},
                .spread = 30,
                .lifetime = {1.2f, 1.8f},
                .size = {0.6f, 1},
                .sizes = {0.6f, 1.6f},
                .colors = {palette::white.WithAlpha(0.3f), palette::white.WithAlpha(0)},
                .most = 16});
    for (const float wait : {0.f, 0.7f, 1.4f}) {
        AddShockwave(spray, "Ripple", basinRadius - rimWidth - 0.4f, 2.1f, wait, palette::waterFoam.WithAlpha(0.35f),
                     0.05f);
    }
    for (Object* part : spray.Children()) {
        if (const Ref<Shockwave> ring = part->Get<Shockwave>()) {
            ring->looping = true;
            ring->startRadius = lowerBowl + 0.2f;
            part->SetLocalPosition({0, poolLevel + 0.01f, 0});
        }
    }
}

/// Anticlockwise from above, so that each wall faces out, or in with `inward`.
void RoundWall(Geometry& chunk, Vec2 middle, float radius, float bottom, float top, bool inward) {
    constexpr int facets = 16;
    for (int i = 0; i < facets; ++i) {
        const auto point = [&](int index) {
            const float angle = 360.f * static_cast<float>(index) / facets;
            return middle + Vec2{Cos(angle), Sin(angle)} * radius;
        };
        const Vec2 a = point(inward ? i + 1 : i), b = point(inward ? i : i + 1);
        chunk.Face(Lift(a, bottom), Lift(a, top), Lift(b, top), Lift(b, bottom), stone, look::surfaces, solidToo);
    }
}

}  // namespace

void AddFountain(Object& parent, Vec3 at) {
    Object& fountain = parent.AddChild("Fountain", at);
    content::kit::AddPart(fountain, "Stone", content::kit::Shared(StoneMesh));
    Object& sheets = fountain.AddChild("Sheets");
    MeshRenderer& falling = sheets.Add<MeshRenderer>().Set(content::kit::Shared(SheetMesh), SheetMaterial());
    falling.castsShadows = false;
    sheets.Add<game::MoveOffset>();
    Object& water = fountain.AddChild("Water");
    MeshRenderer& still = water.Add<MeshRenderer>().Set(content::kit::Shared(WaterMesh), look::Water());
    still.castsShadows = false;
    AddSpray(fountain);
}

void AddFountainFootprint(Geometry& chunk, Vec2 middle, float y) {
    RoundWall(chunk, middle, basinRadius, y, y + rimHeight, false);
    RoundWall(chunk, middle, basinRadius - rimWidth, y, y + rimHeight, true);
    RoundWall(chunk, middle, fountainFoot, y, y + lowerLip, false);
    chunk.Top({middle - fountainFoot, middle + fountainFoot}, y + lowerLip, stone, look::surfaces, solidToo);
}

}  // namespace kestrun::city
