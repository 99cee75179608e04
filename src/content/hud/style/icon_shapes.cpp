#include "content/hud/style/icon_shapes.h"

namespace kestrun::content::hud {
namespace {

using namespace shape;

constexpr float stroke = 0.24f;  // units across a bold line
constexpr float thin = 0.14f;    // units across a fine one

Shape UpArrow(float top, float bottom) {
    return Join({Polygon({{-0.6f, top - 0.62f}, {0, top}, {0.6f, top - 0.62f}}),
                 Box({0, (top - 0.5f + bottom) / 2}, {0.36f, top - 0.5f - bottom}, 0.06f)});
}

Shape Chevron(float tipY, float armsY) { return Polyline({{-0.62f, armsY}, {0, tipY}, {0.62f, armsY}}, 0.3f); }

Shape Wings() {
    // The right wing's feathers fan out from the shoulder; the left is its mirror.
    const Vec2 shoulder{0.1f, -0.3f};
    std::vector<Shape> feathers;
    for (const auto& [angle, length] : {std::pair{34.f, 0.95f}, std::pair{58.f, 0.85f}, std::pair{82.f, 0.66f}}) {
        feathers.push_back(Segment(shoulder, shoulder + Vec2{Sin(angle), Cos(angle)} * length, 0.2f));
    }
    return Join({Mirrored(Join(std::move(feathers))), Circle({0, -0.28f}, 0.2f)});
}

Shape Bullet(float x) {
    return Join(
        {Box({x, -0.18f}, {0.3f, 0.8f}, 0.03f), Circle({x, 0.22f}, 0.15f), Box({x, -0.62f}, {0.38f, 0.12f}, 0.03f)});
}

Shape Rocket() {
    const Shape upright =
        Cut(Join({Box({0, 0.05f}, {0.42f, 0.9f}, 0.2f), Polygon({{-0.21f, 0.3f}, {0, 0.82f}, {0.21f, 0.3f}}),
                  Mirrored(Polygon({{0.2f, -0.05f}, {0.46f, -0.42f}, {0.2f, -0.3f}})),
                  Polygon({{-0.12f, -0.45f}, {0, -0.82f}, {0.12f, -0.45f}})}),
            Circle({0, 0.18f}, 0.09f));
    return Turned(Stretched(upright, Vec2{1.12f}), 45);
}

Shape Speaker() {
    return Join(
        {Polygon({{-0.8f, -0.25f}, {-0.45f, -0.25f}, {0.02f, -0.62f}, {0.02f, 0.62f}, {-0.45f, 0.25f}, {-0.8f, 0.25f}}),
         Arc({0.02f, 0}, 0.38f, thin, 55, 125), Arc({0.02f, 0}, 0.68f, thin, 50, 130)});
}

Shape Pistol() {
    return Join({Box({0.08f, 0.32f}, {1.5f, 0.34f}, 0.06f),
                 Polygon({{-0.62f, 0.2f}, {-0.18f, 0.2f}, {-0.3f, -0.72f}, {-0.74f, -0.66f}}),
                 Arc({-0.02f, 0.1f}, 0.2f, 0.09f, 120, 260)});
}

Shape Grenade() {
    const Shape body = Join({Circle({0, -0.2f}, 0.58f), Box({0, 0.45f}, {0.36f, 0.24f}, 0.05f),
                             Segment({0.12f, 0.5f}, {0.5f, 0.1f}, 0.12f), Ring({-0.34f, 0.6f}, 0.16f, 0.09f)});
    return Cut(Cut(body, Segment({-0.7f, -0.2f}, {0.7f, -0.2f}, 0.07f)), Segment({0, -0.85f}, {0, 0.2f}, 0.07f));
}

Shape Roll() {
    const Vec2 tip{Sin(40) * 0.58f, Cos(40) * 0.58f};
    // The head points along the way round, clockwise at the arc's start.
    const Vec2 along{Cos(40), -Sin(40)};
    const Vec2 across{-along.y, along.x};
    return Join({Arc({0, 0}, 0.58f, stroke, 75, 340),
                 Polygon({tip + across * 0.32f, tip - across * 0.32f, tip + along * 0.34f + across * 0.0f})});
}

Shape Flame() {
    const Shape outer = Join({Circle({0, -0.3f}, 0.52f), Polygon({{-0.5f, -0.2f},
                                                                  {-0.4f, 0.35f},
                                                                  {-0.14f, 0.14f},
                                                                  {0.04f, 0.92f},
                                                                  {0.3f, 0.34f},
                                                                  {0.44f, 0.52f},
                                                                  {0.5f, -0.2f}})});
    const Shape inner = Join({Circle({0, -0.4f}, 0.22f), Polygon({{-0.21f, -0.32f}, {0, 0.12f}, {0.21f, -0.32f}})});
    return Cut(outer, inner);
}

Shape Map() {
    const Shape sheet = Polygon({{-0.85f, 0.55f},
                                 {-0.3f, 0.75f},
                                 {0.3f, 0.55f},
                                 {0.85f, 0.75f},
                                 {0.85f, -0.55f},
                                 {0.3f, -0.75f},
                                 {-0.3f, -0.55f},
                                 {-0.85f, -0.75f}});
    return Cut(Cut(sheet, Segment({-0.3f, 0.75f}, {-0.3f, -0.55f}, 0.07f)),
               Segment({0.3f, 0.55f}, {0.3f, -0.75f}, 0.07f));
}

Shape Spin() {
    std::vector<Shape> parts{Ring({0, -0.08f}, 0.68f, thin), Circle({0, -0.08f}, 0.14f),
                             Polygon({{-0.17f, 0.9f}, {0.17f, 0.9f}, {0, 0.58f}})};
    for (int i = 0; i < 8; ++i) {
        const float angle = 22.5f + 45.f * static_cast<float>(i);
        parts.push_back(Segment({0, -0.08f}, Vec2{Sin(angle), Cos(angle) - 0.12f} * 0.64f, 0.08f));
    }
    return Join(std::move(parts));
}

Shape Coin() { return Cut(Cut(Circle({0, 0}, 0.8f), Ring({0, 0}, 0.62f, 0.07f)), Star({0, 0.02f}, 0.36f, 0.15f, 5)); }

Shape Heart() {
    return Join({Circle({-0.3f, 0.25f}, 0.36f), Circle({0.3f, 0.25f}, 0.36f),
                 Polygon({{-0.655f, 0.12f}, {0, -0.72f}, {0.655f, 0.12f}, {0, 0.25f}})});
}

Shape Ad() {
    return Join({Cut(Box({0, 0}, {1.6f, 1.12f}, 0.2f), Box({0, 0}, {1.34f, 0.86f}, 0.1f)),
                 Polygon({{-0.16f, 0.28f}, {0.3f, 0}, {-0.16f, -0.28f}})});
}

Shape Lock() {
    const Shape shackle = Join({Arc({0, 0.2f}, 0.34f, 0.16f, 270, 90), Segment({-0.34f, 0.2f}, {-0.34f, -0.05f}, 0.16f),
                                Segment({0.34f, 0.2f}, {0.34f, -0.05f}, 0.16f)});
    const Shape body = Box({0, -0.38f}, {1.04f, 0.8f}, 0.12f);
    return Join({shackle, Cut(body, Join({Circle({0, -0.3f}, 0.11f), Box({0, -0.47f}, {0.09f, 0.26f})}))});
}

/// Two arrowheads nose to tail, pointing right for `way` 1 and left for -1: skipping along a list.
Shape Skip(float way) {
    const auto head = [way](float back) {
        return Polygon({{way * back, 0.52f}, {way * (back + 0.68f), 0}, {way * back, -0.52f}});
    };
    return Join({head(-0.7f), head(0)});
}

/// A house: a roof over a walled room with a door.
Shape House() {
    const Shape roof = Polyline({{-0.8f, -0.02f}, {0, 0.72f}, {0.8f, -0.02f}}, stroke);
    const Shape walls = Cut(Box({0, -0.42f}, {1.1f, 0.8f}, 0.06f), Box({0, -0.58f}, {0.32f, 0.5f}, 0.04f));
    return Join({roof, walls, Box({0.44f, 0.48f}, {0.2f, 0.36f})});
}

}  // namespace

Shape IconShape(Icon icon) {
    switch (icon) {
        case Icon::Jump: return Join({UpArrow(0.85f, -0.35f), Box({0, -0.72f}, {1.3f, 0.16f}, 0.08f)});
        case Icon::Sprint:
            return Join({Polygon({{0.12f, 0.55f}, {0.82f, 0}, {0.12f, -0.55f}}), Box({-0.05f, 0}, {0.46f, 0.3f}),
                         Segment({-0.76f, 0.38f}, {-0.38f, 0.38f}, thin), Segment({-0.86f, 0}, {-0.36f, 0}, thin),
                         Segment({-0.76f, -0.38f}, {-0.38f, -0.38f}, thin)});
        case Icon::Fly: return Wings();
        case Icon::FlySprint: return Rocket();
        case Icon::Fire: return Join({Bullet(-0.48f), Bullet(0), Bullet(0.48f)});
        case Icon::Aim:
            return Join({Ring({0, 0}, 0.55f, thin), Segment({0, 0.28f}, {0, 0.88f}, thin),
                         Segment({0, -0.28f}, {0, -0.88f}, thin), Segment({0.28f, 0}, {0.88f, 0}, thin),
                         Segment({-0.28f, 0}, {-0.88f, 0}, thin), Circle({0, 0}, 0.09f)});
        case Icon::Grenade: return Grenade();
        case Icon::Roll: return Roll();
        case Icon::Laser:
            return Join({Segment({-0.62f, -0.62f}, {0.5f, 0.5f}, 0.16f), Circle({-0.66f, -0.66f}, 0.2f),
                         Star({0.52f, 0.52f}, 0.36f, 0.12f, 4)});
        // The area blast spreads in rings; the fireball is a flame.
        case Icon::Power1: return Join({Circle({0, 0}, 0.24f), Ring({0, 0}, 0.5f, 0.11f), Ring({0, 0}, 0.78f, 0.09f)});
        case Icon::Power2: return Flame();
        case Icon::Power3:
            return Join({Cut(Circle({0, 0}, 0.38f), Stretched(Ring({0, 0}, 1, 0.26f), Vec2{0.62f, 0.2f})),
                         Turned(Stretched(Ring({0, 0}, 1, 0.1f), Vec2{0.86f, 0.28f}), -25)});
        case Icon::Action:
            return Join({Ring({0, 0}, 0.7f, 0.18f), Circle({0, 0}, 0.2f), Segment({0, 0}, {-0.64f, -0.08f}, 0.16f),
                         Segment({0, 0}, {0.64f, -0.08f}, 0.16f), Segment({0, 0}, {0, -0.64f}, 0.16f)});
        case Icon::Brake:
            return Join({Ring({0, 0}, 0.5f, thin), Segment({0, 0.26f}, {0, -0.04f}, thin), Circle({0, -0.24f}, 0.08f),
                         Arc({0, 0}, 0.78f, 0.12f, 215, 325), Arc({0, 0}, 0.78f, 0.12f, 35, 145)});
        case Icon::Boost:
            return Join({Polyline({{-0.68f, 0.55f}, {-0.14f, 0}, {-0.68f, -0.55f}}, 0.26f),
                         Polyline({{0.06f, 0.55f}, {0.6f, 0}, {0.06f, -0.55f}}, 0.26f)});
        case Icon::Horn: return Speaker();
        case Icon::Up: return Chevron(0.4f, -0.25f);
        case Icon::Down: return Chevron(-0.4f, 0.25f);
        case Icon::Map: return Map();
        case Icon::Pause: return Join({Box({-0.28f, 0}, {0.3f, 1.2f}, 0.08f), Box({0.28f, 0}, {0.3f, 1.2f}, 0.08f)});
        case Icon::Weapons: return Pistol();
        case Icon::Cheats:
            return Join({Segment({-0.72f, -0.72f}, {0.12f, 0.12f}, 0.18f), Star({0.4f, 0.4f}, 0.44f, 0.19f, 5),
                         Star({-0.45f, 0.5f}, 0.16f, 0.06f, 4), Star({0.6f, -0.4f}, 0.14f, 0.05f, 4)});
        case Icon::Spin: return Spin();
        case Icon::Close:
            return Join(
                {Segment({-0.55f, -0.55f}, {0.55f, 0.55f}, stroke), Segment({-0.55f, 0.55f}, {0.55f, -0.55f}, stroke)});
        case Icon::Back:
            return Join({Polyline({{0.02f, 0.56f}, {-0.54f, 0}, {0.02f, 0.56f - 1.12f}}, stroke),
                         Segment({-0.5f, 0}, {0.62f, 0}, stroke)});
        case Icon::Coin: return Coin();
        case Icon::Health: return Heart();
        case Icon::Stamina:
            return Polygon(
                {{0.15f, 0.9f}, {-0.5f, -0.1f}, {-0.05f, -0.1f}, {-0.2f, -0.9f}, {0.5f, 0.15f}, {0.05f, 0.15f}});
        case Icon::Star: return Star({0, 0.05f}, 0.92f, 0.4f, 5);
        case Icon::Ad: return Ad();
        case Icon::Lock: return Lock();
        case Icon::Check: return Polyline({{-0.6f, 0}, {-0.16f, -0.44f}, {0.64f, 0.44f}}, 0.26f);
        case Icon::Plus: return Join({Box({0, 0}, {1.5f, 0.34f}, 0.17f), Box({0, 0}, {0.34f, 1.5f}, 0.17f)});
        case Icon::Minus: return Box({0, 0}, {1.5f, 0.34f}, 0.17f);
        case Icon::Play: return Polygon({{-0.42f, 0.66f}, {0.66f, 0}, {-0.42f, -0.66f}});
        case Icon::Previous: return Skip(-1);
        case Icon::Next: return Skip(1);
        case Icon::Home: return House();
    }
    return Circle({0, 0}, 0.5f);
}

}  // namespace kestrun::content::hud
