// The head and face, the hair styles and what is worn on the head.
#include "content/cast/body_parts.h"

namespace kestrun::content::cast {
namespace {

constexpr int headSides = 12;
// The exponent of the head's rounded-square section: 2 would give an ellipse and higher numbers
// fill out the corners. `face` in AddHead solves the same curve, so the features sit on the skin
// only while the tube and `face` share this number.
constexpr float headSquare = 2.3f;
constexpr float hidden = -0.004f;  // m: a shell's vertex below its line tucks under the skin

// An average head from the chin to the crown: height, half width, half depth and how far forward, in m.
constexpr Knot headKnots[] = {
    {1.548f, {0, 1.548f, 0.035f}, {0.042f, 0.04f}},  {1.575f, {0, 1.575f, 0.022f}, {0.066f, 0.075f}},
    {1.615f, {0, 1.615f, 0.012f}, {0.078f, 0.092f}}, {1.665f, {0, 1.665f, 0.006f}, {0.083f, 0.1f}},
    {1.715f, {0, 1.715f, 0}, {0.081f, 0.098f}},      {1.755f, {0, 1.755f, -0.006f}, {0.07f, 0.086f}},
    {1.785f, {0, 1.785f, -0.01f}, {0.045f, 0.056f}},
};

float Scale(const Figure& figure) { return figure.female ? 0.955f : 1; }

/// The head's cross-section at height `y`, sized for the figure about the head's joint.
Knot HeadAt(const Figure& figure, float y) {
    Knot knot = KnotAt(headKnots, y);
    knot.radius *= Scale(figure);
    // The jaw narrows on top of the general scale: a half width of 0.066 m at 1.575 m becomes
    // 0.066 * 0.955 * 0.92, about 0.058 m. Heights are left alone. Hair shells that reach this low
    // read the same section, so they narrow with the jaw.
    if (figure.female && y < 1.6f) knot.radius.x *= 0.92f;
    return knot;
}

/// A shell over the head from `bottom` to the crown, `thickness` m out where it covers, and tucked in elsewhere.
void Shell(Shaper& shaper, const Figure& figure, float bottom, Region region,
           const std::function<float(float y, float angle)>& thickness, Region band = Region::Skin, float bandTop = 0) {
    std::vector<Ring> rings;
    constexpr int steps = 9;
    for (int i = 0; i <= steps; ++i) {
        const float y = Lerp(bottom, 1.788f, float(i) / steps);
        const Knot knot = HeadAt(figure, y);
        // With `bandTop` left at 0 no ring falls in the band. For the beanie, which starts at 1.67
        // m with a band to 1.72 m, the rings at 1.67, 1.683, 1.696 and 1.709 m take `band` and the
        // one at 1.722 m is the first of the hat.
        rings.push_back({knot.center, knot.radius, y < bandTop ? band : region, On(Bone::Head)});
    }
    TubeStyle style{.sides = 16, .square = headSquare, .closeStart = false};
    // The rings hold the bare skin's section and the thickness comes in here by angle, which lets
    // one ring stand out at the back and tuck in at the face. The height is looked up in `rings`,
    // so that vector must stay as it is while the tube is built.
    style.push = [&](int ring, float angle) { return thickness(rings[ring].center.y, angle); };
    shaper.Tube(rings, style);
}

/// The height where hair starts, by the angle from the face round to the back of the head.
float Hairline(float angle, float front, float side, float back) {
    const float a = std::abs(angle);
    // Both halves give `side` at 90 degrees, so the line has no step there. Behind that it runs
    // straight: a crop with 1.66 m at the side and 1.6 m at the back starts at 1.63 m at 135
    // degrees.
    return a < 90 ? SmoothStep(front, side, a / 90) : Lerp(side, back, (a - 90) / 90);
}

/// A curtain of hair hanging down the back of the head to `bottom`.
void Curtain(Shaper& shaper, const Figure& figure, float bottom, float spread) {
    std::vector<std::vector<Vec3>> rows;
    constexpr int across = 9, down = 5;
    for (int r = 0; r <= down; ++r) {
        const float t = float(r) / down;
        const float y = Lerp(1.72f, bottom, t);
        // Below 1.6 m the head tapers to the chin, so lower rows keep the section at 1.6 m and the
        // hair hangs down instead of closing in on the neck.
        const Knot at = HeadAt(figure, std::max(y, 1.6f));
        std::vector<Vec3>& row = rows.emplace_back();
        for (int c = 0; c < across; ++c) {
            // Adding 180 centres the curtain on the back of the head: a spread of 100 runs from 80
            // to 280 degrees, 10 degrees forward of each side.
            const float angle = Lerp(-spread, spread, float(c) / (across - 1)) + 180;
            const Vec2 radius = at.radius + Vec2(0.018f + 0.012f * t);
            row.push_back({Sin(angle) * radius.x, y, at.center.z + Cos(angle) * radius.y - 0.012f * t});
        }
    }
    shaper.Sheet(rows, axis::back, 0.014f, Region::Hair, Region::Hair, [](int) { return On(Bone::Head); });
}

void Visor(Shaper& shaper, const Figure& figure, float y, Vec3 size, float tilt) {
    const Knot at = HeadAt(figure, y);
    const Vec3 center{0, y, at.center.z + at.radius.y + size.z * 0.4f};
    shaper.Box(center, size, Region::Visor, On(Bone::Head), Euler(tilt, 0, 0));
}

}  // namespace

void AddHead(Shaper& shaper, const Figure& figure, const Outfit& outfit) {
    std::vector<Ring> rings;
    for (const Knot& knot : headKnots) {
        const Knot at = HeadAt(figure, knot.at);
        rings.push_back({at.center, at.radius, Region::Skin, On(Bone::Head)});
    }
    shaper.Tube(rings, {.sides = headSides, .square = headSquare});
    const float s = Scale(figure);
    const auto face = [&](float x, float y) {
        const Knot at = HeadAt(figure, y);
        // Past the head's edge the next line would raise a negative number to a fractional power,
        // which gives NaN, hence the cap at 0.99. An eye at 0.032 m on a half width of 0.083 m has
        // `across` 0.39 and lies at about 0.95 of the half depth.
        const float across = std::min(std::abs(x) / at.radius.x, 0.99f);
        return Vec3{x, y, at.center.z + at.radius.y * std::pow(1 - std::pow(across, headSquare), 1 / headSquare)};
    };
    const BoneWeights head = On(Bone::Head);
    for (const float side : {-1.f, 1.f}) {
        shaper.Blob(face(side * 0.032f * s, 1.668f) - Vec3{0, 0, 0.003f}, Vec3{0.021f, 0.026f, 0.012f} * s,
                    Region::Eyes, head, {}, 6);
        // The brows use the hair's region, so a bald figure still needs a hair colour in its
        // palette.
        shaper.Box(face(side * 0.034f * s, 1.693f), Vec3{0.032f, 0.008f, 0.01f} * s, Region::Hair, head,
                   Euler(0, 0, side * -7));
        shaper.Blob({side * 0.081f * s, 1.652f, -0.004f}, Vec3{0.02f, 0.045f, 0.032f} * s, Region::Skin, head, {}, 6);
    }
    shaper.Blob(face(0, 1.64f) - Vec3{0, 0, 0.004f}, Vec3{0.022f, 0.04f, 0.03f} * s, Region::Skin, head,
                Euler(-10, 0, 0), 6);
    shaper.Box(face(0, 1.603f) - Vec3{0, 0, 0.003f}, Vec3{0.034f, 0.007f, 0.01f} * s, Region::Lips, head);
    if (outfit.mask) {
        // The rings lie about 0.016 m apart, so those at 1.656, 1.673 and 1.689 m stand out, level
        // with the eyes at 1.668 m, and the rest of the shell stays under the skin.
        Shell(shaper, figure, 1.64f, Region::Mask,
              [](float y, float angle) { return y > 1.65f && y < 1.695f && std::abs(angle) < 100 ? 0.006f : hidden; });
    }
}

void AddHair(Shaper& shaper, const Figure& figure, const Outfit& outfit) {
    const auto cover = [&](float front, float side, float back, float thickness, float crown) {
        // Starting 0.03 m below the lower of `side` and `back` leaves vertices under the hairline
        // to tuck in, which draws the hair's edge down to the skin.
        Shell(shaper, figure, std::min(back, side) - 0.03f, Region::Hair, [=](float y, float angle) {
            if (y < Hairline(angle, front, side, back)) return hidden;
            return thickness + crown * Clamp01((y - 1.72f) / 0.06f);
        });
    };
    switch (outfit.hair) {
        case Hair::Bald: break;
        case Hair::Crop: cover(1.73f, 1.66f, 1.6f, 0.008f, 0.006f); break;
        case Hair::Swept: cover(1.725f, 1.655f, 1.6f, 0.012f, 0.02f); break;
        case Hair::Curly: cover(1.72f, 1.64f, 1.58f, 0.026f, 0.02f); break;
        case Hair::Spiky:
            cover(1.735f, 1.665f, 1.6f, 0.01f, 0.008f);
            for (int i = 0; i < 7; ++i) {
                // Seven spikes fan from -60 to 60 degrees in steps of 20. Those with odd `i` start
                // 0.01 m further back, which breaks up the row.
                const float angle = -60 + 20.f * float(i);
                const Vec3 root{Sin(angle) * 0.05f, 1.772f - 0.012f * std::abs(Sin(angle)),
                                0.03f - 0.01f * float(i % 2)};
                const Vec3 tip = root + Vec3{Sin(angle) * 0.035f, 0.05f, -0.055f};
                const std::vector<Ring> spike{{root, {0.025f, 0.022f}, Region::Hair, On(Bone::Head)},
                                              {tip, {0.002f, 0.002f}, Region::Hair, On(Bone::Head)}};
                shaper.Tube(spike, {.sides = 5});
            }
            break;
        case Hair::Bob:
            cover(1.715f, 1.6f, 1.58f, 0.02f, 0.012f);
            Curtain(shaper, figure, 1.56f, 100);
            break;
        case Hair::Long:
            cover(1.725f, 1.62f, 1.58f, 0.016f, 0.012f);
            Curtain(shaper, figure, 1.38f, 95);
            break;
        case Hair::Ponytail:
        case Hair::Bun: {
            cover(1.73f, 1.64f, 1.6f, 0.01f, 0.004f);
            const BoneWeights head = On(Bone::Head);
            if (outfit.hair == Hair::Bun) {
                shaper.Blob({0, 1.745f, -0.1f}, Vec3(0.075f), Region::Hair, head);
                break;
            }
            const std::vector<Ring> tail{
                {{0, 1.71f, -0.095f}, {0.026f, 0.026f}, Region::Hair, head},
                {{0, 1.67f, -0.135f}, {0.032f, 0.03f}, Region::Hair, head},
                {{0, 1.58f, -0.155f}, {0.03f, 0.026f}, Region::Hair, head},
                {{0, 1.47f, -0.15f}, {0.02f, 0.018f}, Region::Hair, head},
                {{0, 1.4f, -0.135f}, {0.006f, 0.006f}, Region::Hair, head},
            };
            shaper.Tube(tail, {.side = axis::right, .front = axis::back, .sides = 7});
            break;
        }
    }
}

void AddHeadwear(Shaper& shaper, const Figure& figure, const Outfit& outfit) {
    // The inner lambda outlives this call's parameters, so it must capture them by value. Hair is
    // not removed under a hat, so the thickness has to exceed the hair's: a crop reaches 0.008 +
    // 0.006 = 0.014 m at the crown, under the cap's 0.02 m.
    const auto over = [](float thickness, float line) {
        return [=](float y, float) { return y < line ? hidden : thickness; };
    };
    switch (outfit.hat) {
        case Headwear::None: break;
        case Headwear::Cap:
            Shell(shaper, figure, 1.69f, Region::Hat, over(0.02f, 1.7f));
            Visor(shaper, figure, 1.707f, {0.15f, 0.012f, 0.1f}, 10);
            break;
        case Headwear::Beanie:
            Shell(shaper, figure, 1.67f, Region::Hat, over(0.022f, 1.68f), Region::HatBand, 1.72f);
            break;
        case Headwear::Helmet:
            Shell(shaper, figure, 1.6f, Region::Hat, [](float y, float angle) {
                // The first test opens the face below 1.72 m and within 75 degrees of the front;
                // the second tucks in the lowest ring all the way round.
                return y < 1.72f && std::abs(angle) < 75 ? hidden : y < 1.61f ? hidden : 0.035f;
            });
            break;
        case Headwear::PoliceCap: {
            const Knot band = HeadAt(figure, 1.71f);
            const Vec2 grown = band.radius + Vec2(0.016f);
            // The second and third rings share a centre and differ by 0.004 m in radius, so the
            // change from band to hat is a sharp ledge and not a slope.
            const std::vector<Ring> cap{
                {band.center + Vec3{0, -0.015f, 0}, grown, Region::HatBand, On(Bone::Head)},
                {band.center + Vec3{0, 0.025f, 0}, grown, Region::HatBand, On(Bone::Head)},
                {band.center + Vec3{0, 0.025f, 0}, grown + Vec2(0.004f), Region::Hat, On(Bone::Head)},
                {band.center + Vec3{0, 0.075f, 0.015f}, grown + Vec2(0.018f, 0.024f), Region::Hat, On(Bone::Head)},
            };
            shaper.Tube(cap, {.sides = 14, .square = 2.2f});
            Visor(shaper, figure, 1.697f, {0.15f, 0.01f, 0.075f}, 14);
            const Vec3 front = band.center + Vec3{0, 0.04f, grown.y + 0.008f};
            shaper.Box(front, {0.03f, 0.03f, 0.008f}, Region::Badge, On(Bone::Head), Euler(0, 0, 45));
            break;
        }
    }
}

}  // namespace kestrun::content::cast
