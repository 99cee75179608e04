// Billboards: a tall one on a pole, a low one on two posts, and a lit panel on the pavement.
#include "content/art/kit/modelling.h"
#include "content/art/props/prop_meshes.h"

namespace kestrun::content::art {
namespace {

constexpr float layer = 0.012f;  // m between the layers of a picture, so that they never fight

/// A picture on a sign: a few bold shapes, in the palette, facing `out` (a level axis).
void Advert(Sculpt& s, Vec3 center, Vec2 size, Vec3 out, int design, Surface surface = Surface::Solid) {
    const Vec3 across = Normalized(Cross(axis::up, out));
    const auto at = [&](float x, float y, int depth) {
        return center + across * (x * size.x) + axis::up * (y * size.y) + out * (layer * float(depth));
    };
    const auto rectangle = [&](Vec2 middle, Vec2 extent, Color color, int depth) {
        s.Paint(color, surface).Panel(at(middle.x, middle.y, depth), extent * size, out);
    };
    const auto disc = [&](Vec2 middle, float radius, Color color, int depth) {
        std::vector<Vec3> corners;
        for (const Vec2& p : kit::Circle(radius, 14))
            corners.push_back(at(middle.x + p.x * size.y / size.x, middle.y + p.y, depth));
        s.Paint(color, surface).Polygon(corners, out);
    };
    switch (design) {
        case 0:  // a sunset over the sea, for the beach
            rectangle({0, 0}, {1, 1}, coral, 1);
            rectangle({0, 0.25f}, {1, 0.5f}, heroGold, 2);
            disc({-0.2f, 0.05f}, 0.28f, cream, 3);
            rectangle({0, -0.3f}, {1, 0.4f}, teal, 4);
            rectangle({0.28f, 0.3f}, {0.34f, 0.1f}, white, 5);
            rectangle({0.25f, 0.15f}, {0.28f, 0.06f}, navy, 5);
            break;
        case 1:  // the hero's emblem, for the games of the town
            rectangle({0, 0}, {1, 1}, navy, 1);
            disc({-0.25f, 0}, 0.38f, heroRed, 2);
            disc({-0.25f, 0}, 0.22f, heroGold, 3);
            rectangle({0.22f, 0.18f}, {0.4f, 0.14f}, white, 2);
            rectangle({0.2f, -0.05f}, {0.36f, 0.08f}, heroGold, 2);
            rectangle({0.18f, -0.25f}, {0.32f, 0.08f}, sky, 2);
            break;
        default:  // a cold drink
            rectangle({0, 0}, {1, 1}, sky, 1);
            rectangle({0, -0.4f}, {1, 0.2f}, white, 2);
            rectangle({-0.15f, -0.05f}, {0.16f, 0.6f}, heroRed, 3);
            rectangle({-0.15f, 0.3f}, {0.08f, 0.14f}, heroRed, 3);
            rectangle({-0.15f, -0.05f}, {0.17f, 0.12f}, white, 4);
            rectangle({0.22f, 0.2f}, {0.36f, 0.12f}, navy, 2);
            rectangle({0.22f, 0.02f}, {0.3f, 0.08f}, heroRed, 2);
            break;
    }
}

/// A board `size` m across with its middle at `center`, pictures on both faces.
void Board(Sculpt& s, Vec3 center, Vec2 size, int design, Surface surface = Surface::Solid) {
    constexpr float depth = 0.3f;  // m
    s.Paint(charcoal).Box(center, {size.x + 0.25f, size.y + 0.25f, depth}, 0.05f);
    Advert(s, center + Vec3{0, 0, depth / 2}, size, axis::forward, design, surface);
    Advert(s, center - Vec3{0, 0, depth / 2}, size, axis::back, (design + 1) % 3, surface);
}

constexpr float tallPole = 5.5f;  // m below the tall billboard's board

void TallBoard(Sculpt& s) {
    s.Paint(steelDark).Box({0, tallPole + 0.1f, 0.4f}, {6, 0.08f, 0.6f});  // the walkway
    for (int i = -1; i <= 1; ++i)
        s.Paint(lamp, Surface::Glow).Box({2.f * float(i), tallPole + 0.25f, 0.6f}, {0.3f, 0.12f, 0.2f});
    Board(s, {0, tallPole + 1.6f, 0}, {6, 2.8f}, 0);
}

void Posts(Sculpt& s, float height) {
    for (const float x : {-1.5f, 1.5f}) s.Paint(woodDark).Box({x, height / 2, 0}, {0.2f, height, 0.2f}, 0.03f);
}

}  // namespace

MeshPointer Billboard1() {
    Sculpt s;
    const Vec2 pole[] = {{0.35f, 0}, {0.3f, 0.4f}, {0.2f, 0.5f}, {0.18f, tallPole + 0.2f}};
    s.Paint(steelDark).Lathe(pole, 10);
    TallBoard(s);
    return s.Finish();
}

MeshPointer Billboard1Torn() {
    Sculpt s;
    const Vec2 pole[] = {{0.35f, 0}, {0.3f, 0.4f}, {0.2f, 0.5f}, {0.18f, tallPole + 0.2f}};
    s.Paint(steelDark).Lathe(pole, 10);
    // Hanging from one end, its lights torn off.
    s.With(Place({-3, tallPole + 0.2f, 0}, {0, 0, -38}) * Place({3, -tallPole - 0.2f, 0}), [&] {
        Board(s, {0, tallPole + 1.6f, 0}, {6, 2.8f}, 0);
    });
    s.Paint(steelDark).With(Place({1.5f, 0.05f, 1.2f}, {0, 25, 0}), [&] { s.Box({}, {3, 0.08f, 0.6f}); });
    return s.Finish();
}

MeshPointer Billboard2() {
    Sculpt s;
    Posts(s, 2.4f);
    Board(s, {0, 2.6f, 0}, {3.6f, 1.8f}, 1);
    return s.Finish();
}

MeshPointer Billboard2Torn() {
    Sculpt s;
    Posts(s, 1.2f);
    s.Paint(woodDark).Box({0.3f, 0.1f, 1}, {1.2f, 0.2f, 0.2f}, 0.03f);
    // Snapped off its posts and leaning on them.
    s.With(Place({0, 1.2f, 0.9f}, {-62, 0, 6}), [&] { Board(s, {0, 1.1f, 0}, {3.6f, 1.8f}, 1); });
    return s.Finish();
}

MeshPointer Billboard6() {
    Sculpt s;
    s.Paint(concrete).Box({0, 0.12f, 0}, {1.6f, 0.24f, 0.5f}, 0.04f);
    s.Paint(steel).Box({0, 1.3f, 0}, {1.4f, 2.2f, 0.3f}, 0.06f);
    Advert(s, {0, 1.3f, 0.151f}, {1.2f, 2}, axis::forward, 2, Surface::Glow);
    Advert(s, {0, 1.3f, -0.151f}, {1.2f, 2}, axis::back, 0, Surface::Glow);
    s.Paint(steel).Box({0, 2.48f, 0}, {1.5f, 0.16f, 0.36f}, 0.04f);
    return s.Finish();
}

MeshPointer Billboard6Smashed() {
    Sculpt s;
    s.Paint(concrete).Box({0, 0.12f, 0}, {1.6f, 0.24f, 0.5f}, 0.04f);
    // Knocked flat on its back, its picture dark.
    s.With(Place({0, 0.15f, 0.4f}, {90, 0, 0}), [&] {
        s.Paint(steel).Box({0, 1.1f, 0}, {1.4f, 2.2f, 0.3f}, 0.06f);
        Advert(s, {0, 1.1f, -0.151f}, {1.2f, 2}, axis::back, 0);
    });
    s.Paint(glassLight, Surface::Glass).With(Place({0.9f, 0.02f, 0.7f}, {0, 20, 0}), [&] {
        s.Box({}, {0.5f, 0.02f, 0.4f});
    });
    return s.Finish();
}

}  // namespace kestrun::content::art
