// Fences, wire fences, planters and road blocks: sections 2.5 m long along x, standing on the origin.
#include "content/art/kit/modelling.h"
#include "content/art/props/prop_meshes.h"

namespace kestrun::content::art {
namespace {

constexpr float section = 2.5f;  // m, the length of a fence section
constexpr float wireHeight = 2;  // m, the height of a wire fence's mesh

// The picket hangs clear of the ground, from 0.05 to its point at 1.02 m, and stands at z = 0.05,
// just ahead of the rails, whose front is at 0.035.
void Picket(Sculpt& s, float x) {
    const Vec2 outline[] = {{-0.045f, 0.05f}, {-0.045f, 0.95f}, {0, 1.02f}, {0.045f, 0.95f}, {0.045f, 0.05f}};
    s.Paint(white).With(Place({x, 0, 0.05f}), [&] { s.Extrude(outline, 0.025f); });
}

// Takes both ends, not a length, so that the broken fence can stop short: -1.25 to -0.3 gives a
// rail 0.95 long centred on -0.775.
void PicketRails(Sculpt& s, float from, float to) {
    for (const float y : {0.3f, 0.75f}) s.Paint(cream).Box({(from + to) / 2, y, 0.02f}, {to - from, 0.07f, 0.03f});
}

void PicketPosts(Sculpt& s, std::span<const float> xs) {
    for (const float x : xs) s.Paint(cream).Box({x, 0.55f, 0}, {0.09f, 1.1f, 0.09f}, 0.015f);
}

void RailingPanel(Sculpt& s) {
    const float half = section / 2;
    for (const float y : {0.1f, 1.05f}) s.Paint(iron).Box({0, y, 0}, {section, 0.05f, 0.04f});
    // Sixteen gaps need seventeen bars, hence `<=`; they stand 2.5 / 16 = 0.156 m apart. The first
    // and last, gold tips included, vanish inside the thicker and taller end posts below.
    for (int i = 0; i <= 16; ++i) {
        const float x = -half + section * float(i) / 16;
        s.Paint(iron).Box({x, 0.6f, 0}, {0.025f, 1.1f, 0.025f});
        s.Paint(heroGold).Block({x, 1.1f, 0}, {0.05f, 0.05f}, {0.01f, 0.01f}, 0.07f);
    }
    for (const float x : {-half, half}) s.Paint(iron).Box({x, 0.6f, 0}, {0.07f, 1.2f, 0.07f});
}

/// A grid of wire, `size` m across and up, lying in the x-y plane with its bottom middle at `base`.
void WireGrid(Sculpt& s, Vec3 base, Vec2 size, float spacing) {
    constexpr float thickness = 0.012f;  // m
    // The count is rounded down and the gap then stretched, so the outer wires land exactly on the
    // edges: 2.4 m at 0.25 gives 9 cells, 0.267 m wide. At least one cell is kept, since the loops
    // divide by these counts.
    const int across = std::max(1, static_cast<int>(size.x / spacing)),
              up = std::max(1, static_cast<int>(size.y / spacing));
    s.Paint(wire);
    for (int i = 0; i <= across; ++i)
        s.Box(base + Vec3{-size.x / 2 + size.x * float(i) / float(across), size.y / 2, 0},
              {thickness, size.y, thickness});
    for (int i = 0; i <= up; ++i)
        s.Box(base + Vec3{0, size.y * float(i) / float(up), 0}, {size.x, thickness, thickness});
}

void ChainLinkPanel(Sculpt& s, bool barbed) {
    const float half = section / 2;
    for (const float x : {-half, half}) s.Paint(steel).Cylinder({x, 0, 0}, 0.04f, wireHeight + 0.1f, 6);
    s.Paint(steel).Rod({-half, wireHeight, 0}, {half, wireHeight, 0}, 0.025f, 5);
    // The grid is inset from the posts and ends at 1.95 m, just under the top rail at
    // `wireHeight`.
    WireGrid(s, {0, 0.05f, 0}, {section - 0.1f, wireHeight - 0.1f}, 0.25f);
    if (!barbed) return;
    for (const float x : {-half, half})
        s.Paint(steel).Rod({x, wireHeight + 0.1f, 0}, {x, wireHeight + 0.45f, -0.3f}, 0.02f, 4);
    // Strands follow the slanted arms by using the same rise (0.35) and reach (-0.3): the first is
    // at y = 2.217, z = -0.1, the third at the arms' tips, y = 2.45, z = -0.3. Counting starts at
    // 1 because 0 would put a strand on the post tops. Change the arms and these together.
    for (int strand = 1; strand <= 3; ++strand) {
        const float t = float(strand) / 3;
        s.Paint(steelDark).Rod({-half, wireHeight + 0.1f + 0.35f * t, -0.3f * t},
                               {half, wireHeight + 0.1f + 0.35f * t, -0.3f * t}, 0.01f, 4);
    }
}

// The frame starts at 0.15 m, the height of the blocks from SiteFeet. The feet are left out here
// so that the panel can be tipped over while they stay put.
void SitePanel(Sculpt& s) {
    const float half = section / 2 - 0.05f;
    s.Paint(steel);
    for (const float x : {-half, half}) s.Rod({x, 0.15f, 0}, {x, wireHeight, 0}, 0.025f, 5);
    for (const float y : {0.15f, wireHeight}) s.Rod({-half, y, 0}, {half, y, 0}, 0.025f, 5);
    WireGrid(s, {0, 0.15f, 0}, {2 * half, wireHeight - 0.15f}, 0.2f);
    s.Paint(heroGold).Box({0, 1.2f, 0.02f}, {0.6f, 0.3f, 0.01f});
}

void SiteFeet(Sculpt& s) {
    for (const float x : {-section / 2, section / 2})
        s.Paint(concrete).Block({x, 0, 0}, {0.25f, 0.6f}, {0.18f, 0.5f}, 0.15f);
}

void PlanterBox(Sculpt& s, bool broken) {
    // The paint set in here carries on to the end boards below, which name no colour of their own.
    // Those are 1.08 m wide to fit between the inner faces of the side boards, at x = 0.54 and
    // -0.54.
    s.Mirrored([&] { s.Paint(wood).Box({0.58f, 0.25f, 0}, {0.08f, 0.5f, 1.2f}, 0.02f); });
    s.Box({0, 0.25f, 0.58f}, {1.08f, 0.5f, 0.08f}, 0.02f);
    if (!broken) s.Box({0, 0.25f, -0.58f}, {1.08f, 0.5f, 0.08f}, 0.02f);
    // The soil ends at 0.41 m and the grass spans 0.40 to 0.46, so the two overlap with no gap and
    // stay below the boards' rim at 0.5.
    s.Paint(soil).Box({0, 0.22f, 0}, {1.08f, 0.38f, 1.08f});
    s.Paint(grass).Box({0, 0.43f, 0}, {1.08f, 0.06f, 1.08f});
    s.Paint(leaf).Ball({0.15f, 0.75f, 0.1f}, {0.7f, 0.6f, 0.7f}, 0);
    s.Paint(leafLight).Ball({-0.25f, 0.6f, -0.2f}, {0.4f, 0.35f, 0.4f}, 0);
}

void Barrier(Sculpt& s) {
    // Each side gets two legs that meet at the top, 1 m up, and spread to 0.3 m fore and aft at
    // the ground.
    s.Mirrored([&] {
        s.Paint(steelDark).Rod({0.85f, 0, -0.3f}, {0.85f, 1.0f, 0}, 0.03f, 5);
        s.Paint(steelDark).Rod({0.85f, 0, 0.3f}, {0.85f, 1.0f, 0}, 0.03f, 5);
    });
    for (const float y : {0.85f, 0.45f}) {
        // Six stripes of 0.3 m fill the board from -0.9 to 0.9; the added 0.15 moves each centre
        // from its stripe's left edge to its middle.
        for (int i = 0; i < 6; ++i)
            s.Paint(i % 2 ? white : heroRed).Box({-0.9f + 0.3f * float(i) + 0.15f, y, 0.05f}, {0.3f, 0.22f, 0.04f});
    }
    // Drawn outside the mirrored call, so the lamp sits on one end alone.
    s.Paint(signalAmber, Surface::Glow).Cylinder({0.85f, 1.02f, 0}, 0.06f, 0.1f, 8);
}

}  // namespace

MeshPointer PicketFence() {
    Sculpt s;
    const float posts[] = {-section / 2, section / 2};
    PicketPosts(s, posts);
    PicketRails(s, -section / 2, section / 2);
    // Runs from -1.1 to 1.11, which keeps the outer pickets clear of the end posts.
    for (int i = 0; i < 14; ++i) Picket(s, -1.1f + 0.17f * float(i));
    return s.Finish();
}

MeshPointer PicketFenceBroken() {
    Sculpt s;
    const float posts[] = {-section / 2};
    PicketPosts(s, posts);
    PicketRails(s, -section / 2, -0.3f);
    // The same spacing as the whole fence, so the pickets still standing do not shift when the
    // broken mesh takes over. The fifth is at -0.42, inside the rails' end at -0.3.
    for (int i = 0; i < 5; ++i) Picket(s, -1.1f + 0.17f * float(i));
    // The rest lies flat where it was pushed over, a few pickets loose.
    s.With(Place({0, 0.06f, 0.1f}, {88, 8, 0}), [&] {
        PicketRails(s, -0.2f, 1.2f);
        for (int i = 0; i < 6; ++i) Picket(s, -0.1f + 0.21f * float(i));
    });
    for (int i = 0; i < 3; ++i)
        s.With(Place({0.4f * float(i), 0.03f, -0.5f - 0.2f * float(i)}, {90, 70.f + 20.f * float(i), 0}),
               [&] { Picket(s, 0); });
    return s.Finish();
}

MeshPointer Railing() {
    Sculpt s;
    RailingPanel(s);
    return s.Finish();
}

// The turn is about the origin, at ground level, so the posts' feet stay in place while their tops
// go from 1.2 m up to about 0.69 m up and 0.98 m forward.
MeshPointer RailingBent() {
    Sculpt s;
    // Bent over from the foot, as a car would leave it.
    s.With(Place({0, 0, 0}, {55, 0, 0}, {1, 1, 1}), [&] { RailingPanel(s); });
    return s.Finish();
}

MeshPointer Planter() {
    Sculpt s;
    PlanterBox(s, false);
    return s.Finish();
}

MeshPointer PlanterBroken() {
    Sculpt s;
    // `true` leaves out the board at z = -0.58. It reappears below, lying on the ground in front
    // of the gap, with its 0.5 m height now its depth, and spilled soil runs from the opening over
    // it.
    PlanterBox(s, true);
    s.Paint(wood).With(Place({0.3f, 0.04f, -1}, {0, 15, 0}), [&] { s.Box({}, {1.08f, 0.08f, 0.5f}, 0.02f); });
    s.Paint(soil).Block({0, 0, -0.9f}, {1.1f, 0.7f}, {0.6f, 0.3f}, 0.12f);
    return s.Finish();
}

MeshPointer RoadBlock() {
    Sculpt s;
    Barrier(s);
    return s.Finish();
}

MeshPointer RoadBlockToppled() {
    Sculpt s;
    // The lift of 0.3 matches the legs' spread: tipped by 82 degrees, the forward feet swing down
    // by about 0.297, which brings them to ground level, not beneath it.
    s.With(Place({0, 0.3f, 0.4f}, {82, 10, 0}), [&] { Barrier(s); });
    return s.Finish();
}

MeshPointer ChainLinkFence() {
    Sculpt s;
    ChainLinkPanel(s, false);
    return s.Finish();
}

MeshPointer ChainLinkFenceFlat() {
    Sculpt s;
    s.With(Place({0, 0.04f, 0}, {78, 0, 0}), [&] { ChainLinkPanel(s, false); });
    return s.Finish();
}

MeshPointer BarbedFence() {
    Sculpt s;
    ChainLinkPanel(s, true);
    return s.Finish();
}

MeshPointer BarbedFenceFlat() {
    Sculpt s;
    // Pitched backwards, unlike the plain fence, because the arms lean to -z: their tips end about
    // 0.34 m up, pointing at the ground. Pitched forwards they would stick up.
    s.With(Place({0, 0.04f, 0}, {-76, 0, 3}), [&] { ChainLinkPanel(s, true); });
    return s.Finish();
}

MeshPointer SiteFence() {
    Sculpt s;
    SiteFeet(s);
    SitePanel(s);
    return s.Finish();
}

MeshPointer SiteFenceFlat() {
    Sculpt s;
    SiteFeet(s);
    // Applied to the panel alone; the feet were added before it and remain upright.
    s.With(Place({0, 0.12f, 0.1f}, {86, 4, 0}), [&] { SitePanel(s); });
    return s.Finish();
}

}  // namespace kestrun::content::art
