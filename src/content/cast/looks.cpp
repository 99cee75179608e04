/*
 * Holds the wardrobe as data: the people of the street and the two heroes, each a figure, an
 * outfit and one or more palettes. A palette is built in layers: Everyday gives the regions a
 * base, Clothes or Suit paints the garments over it, and Painted adds the last exceptions, so the
 * later layer wins. The outfit decides which shapes are built and the palette only colours their
 * regions, so the two have to be chosen together. People and Heroes build their lists on the first
 * call and then hand out the same list.
 */
#include "content/cast/looks.h"

#include "content/art/palette.h"

namespace kestrun::content::cast {
namespace {

using R = Region;

// Skin and hair tones, light to dark.
constexpr Color skins[] = {Color::Hex(0xf2c9a9), Color::Hex(0xe3ad86), Color::Hex(0xc98d63), Color::Hex(0x9c6647),
                           Color::Hex(0x6f4631)};
constexpr Color black = Color::Hex(0x1f1a17), darkBrown = Color::Hex(0x4a3122), brown = Color::Hex(0x7d5535),
                blonde = Color::Hex(0xd9b26a), auburn = Color::Hex(0xa5482a), grey = Color::Hex(0xa3a3a0);

struct Paint {
    Region region;
    Color color;
};

// The palette comes in by value, so the caller's base stays as it was and can serve for further
// skins. Paints are applied in order, and a region listed twice keeps the last colour. The
// region's number is the index, so Palette needs a slot for each region used here.
Palette Painted(Palette palette, std::initializer_list<Paint> paints) {
    for (const Paint& paint : paints) palette[int(paint.region)] = paint.color;
    return palette;
}

/// A hero's suit in one skin: the body, the arms, the legs, the boots and gloves, the belt, the emblem's ground and
/// mark, and the cape's outside and lining.
Palette Suit(Palette base, Color body, Color arms, Color legs, Color boots, Color belt, Color ground, Color mark,
             Color cape, Color lining) {
    // Some colours do double duty: `boots` also paints the gloves and the mask, and `ground` also
    // paints the buckle. Gold boots thus bring a gold mask with them. Skin, hair and soles stay as
    // in `base`. The nine colours share one type, so the compiler does not notice two that are
    // swapped.
    return Painted(base, {{R::Shirt, body},
                          {R::Sleeves, arms},
                          {R::Trousers, legs},
                          {R::Shoes, boots},
                          {R::Gloves, boots},
                          {R::Belt, belt},
                          {R::Buckle, ground},
                          {R::Emblem, ground},
                          {R::EmblemMark, mark},
                          {R::Cape, cape},
                          {R::CapeInside, lining},
                          {R::Mask, boots}});
}

/// Everyday clothes: a top, what is worn over it, the legs, the shoes and a hat.
Palette Clothes(Palette base, Color top, Color over, Color legs, Color shoes, Color hat = palette::charcoal) {
    // Arms in a T-shirt or long sleeves are drawn in the Shirt region, those in a jacket or coat
    // in Sleeves. `over` therefore shows only with an outer garment, and people without one are
    // given the same colour twice. The hat's band is worked out from the hat, so a band of its own
    // must be painted afterwards. The belt and the tie keep the base's colours.
    return Painted(base, {{R::Shirt, top},
                          {R::Sleeves, over},
                          {R::Jacket, over},
                          {R::Trousers, legs},
                          {R::Shoes, shoes},
                          {R::Hat, hat},
                          {R::HatBand, hat.Shaded(0.7f)}});
}

Person Man(Figure figure, Outfit outfit, Palette palette) { return {Role::Man, {"", figure, outfit, {palette}}}; }
Person Woman(Figure figure, Outfit outfit, Palette palette) {
    // Set here so that the entries in the list need not say it; the head and the limbs read this
    // flag for their proportions. `figure` is a copy, so nothing changes for the caller.
    figure.female = true;
    return {Role::Woman, {"", figure, outfit, {palette}}};
}

std::vector<Person> MakePeople() {
    using T = Top;
    using L = Legwear;
    using F = Footwear;
    using H = Hair;
    using W = Headwear;
    const auto c = [](uint32_t rgb) { return Color::Hex(rgb); };
    // Fields that an entry doesn't name keep their defaults. The named ones must follow the order
    // in which the struct declares them, or the initializer does not compile: bulk, then belly,
    // then height. The colours after Everyday are the top, what is worn over it, the legs, the
    // shoes and, where given, the hat.
    std::vector<Person> people{
        Man({.height = 1.0f}, {.top = T::TShirt, .hair = H::Crop},
            Clothes(Everyday(skins[1], darkBrown), c(0x3f8fc9), c(0x3f8fc9), c(0x39465c), c(0xe8e4dc))),
        Man({.belly = 0.03f, .height = 0.97f}, {.top = T::Jacket, .belt = true, .tie = true, .hair = H::Swept},
            Painted(Clothes(Everyday(skins[0], brown), c(0xf2f0ea), c(0x3b4454), c(0x3b4454), c(0x2a211c)),
                    {{R::Tie, c(0xb8323a)}})),
        Man({.bulk = 1.08f, .height = 1.03f}, {.top = T::LongSleeves, .hair = H::Curly},
            Clothes(Everyday(skins[4], black), c(0xe0a33b), c(0xe0a33b), c(0x5b4a3a), c(0x3b3b3b))),
        Man({.height = 1.01f}, {.top = T::TShirt, .legs = L::Shorts, .hat = W::Cap, .hair = H::Crop},
            Clothes(Everyday(skins[2], black), c(0xe85a4f), c(0xe85a4f), c(0xc8b78f), c(0xf4f4f0), c(0x2e6bbf))),
        Man({.belly = 0.05f, .height = 0.95f}, {.top = T::LongSleeves, .belt = true, .hair = H::Bald},
            Clothes(Everyday(skins[1], grey), c(0x6b8e5a), c(0x6b8e5a), c(0x6a5d4d), c(0x4a3528))),
        Man({.height = 0.99f}, {.top = T::Jacket, .hair = H::Swept},
            Clothes(Everyday(skins[3], darkBrown), c(0xe9e6df), c(0x8a5a3c), c(0x2f3f5f), c(0x6a4a33))),
        Man({.bulk = 1.05f, .height = 1.02f}, {.top = T::Tank, .legs = L::Shorts, .hair = H::Spiky},
            Clothes(Everyday(skins[0], blonde), c(0xf7f7f2), c(0xf7f7f2), c(0x3f6fa8), c(0xd84a3a))),
        Man({.height = 0.98f}, {.top = T::LongSleeves, .hat = W::Beanie, .hair = H::Crop},
            Clothes(Everyday(skins[2], black), c(0x8b5fb8), c(0x8b5fb8), c(0x30343c), c(0xdedad2), c(0xe07b39))),
        Woman({.height = 0.95f}, {.top = T::TShirt, .legs = L::Skirt, .hair = H::Long},
              Clothes(Everyday(skins[0], auburn), c(0xf2f0ea), c(0xf2f0ea), c(0x2f5f9a), c(0xa8323a))),
        Woman({.height = 0.93f}, {.top = T::Jacket, .belt = true, .hair = H::Bun},
              Clothes(Everyday(skins[1], darkBrown), c(0xf0e2c8), c(0x4f6b8a), c(0x2a2e36), c(0x2a211c))),
        Woman({.height = 0.96f}, {.top = T::LongSleeves, .hair = H::Ponytail},
              Clothes(Everyday(skins[3], black), c(0xef8a73), c(0xef8a73), c(0x3a4660), c(0xf2f2ee))),
        Woman({.height = 0.94f}, {.top = T::Tank, .legs = L::Shorts, .hair = H::Bob},
              Clothes(Everyday(skins[2], black), c(0x46b3a3), c(0x46b3a3), c(0xd8c9a3), c(0xf0f0ea))),
        Woman({.belly = 0.02f, .height = 0.92f}, {.top = T::Coat, .hair = H::Bob},
              Clothes(Everyday(skins[0], grey), c(0xe9e3d6), c(0xb85c4a), c(0x3c3a44), c(0x3b2f2a))),
        Woman({.height = 0.97f}, {.top = T::TShirt, .legs = L::Skirt, .hat = W::Cap, .hair = H::Ponytail},
              Clothes(Everyday(skins[4], black), c(0xf2c53d), c(0xf2c53d), c(0x5a4a8a), c(0xf4f4f0), c(0xe2403a))),
        Woman({.height = 0.95f}, {.top = T::LongSleeves, .legs = L::Trousers, .hair = H::Curly},
              Clothes(Everyday(skins[3], darkBrown), c(0x6fae4a), c(0x6fae4a), c(0x2e3238), c(0x7c5230))),
        Woman({.height = 0.94f}, {.top = T::Jacket, .legs = L::Skirt, .hair = H::Long},
              Clothes(Everyday(skins[1], blonde), c(0xf7f5ef), c(0x2d3e63), c(0x2d3e63), c(0x24262a))),
    };
    const Outfit police{.top = T::LongSleeves, .belt = true, .badge = true, .hat = W::PoliceCap, .hair = H::Crop};
    const auto uniform = [&](Color skin, Color hair) {
        // Clothes is called without a hat colour, so it first paints a charcoal hat and a band
        // shaded from it. Painted then replaces both, along with the belt, and has to come last
        // for that.
        return Painted(Clothes(Everyday(skin, hair), c(0x6d9bd1), c(0x6d9bd1), c(0x1f2b45), c(0x1a1a1d)),
                       {{R::Hat, c(0x1f2b45)}, {R::HatBand, c(0x111827)}, {R::Belt, c(0x141414)}});
    };
    people.push_back({Role::Police, {"", {.bulk = 1.1f, .height = 1.02f}, police, {uniform(skins[1], darkBrown)}}});
    people.push_back({Role::Police, {"", {.bulk = 1.05f, .belly = 0.03f}, police, {uniform(skins[3], black)}}});
    // A copy, so the bun does not reach the outfit that the two entries above use. The uniform's
    // colours are shared by all three.
    Outfit policewoman = police;
    policewoman.hair = H::Bun;
    people.push_back({Role::Police, {"", {.female = true, .height = 0.96f}, policewoman, {uniform(skins[0], auburn)}}});
    // The whole gang shares black hair and the same dark shoes; the rest varies by member. The
    // hair colour matters for the bald one too, because the brows are drawn in it.
    const auto gang = [&](Figure figure, Outfit outfit, Color skin, Color top, Color over, Color legs, Color hat) {
        return Person{Role::Gang,
                      {"", figure, outfit, {Clothes(Everyday(skin, black), top, over, legs, c(0x202124), hat)}}};
    };
    people.push_back(gang({.bulk = 1.12f, .height = 1.03f}, {.top = T::Jacket, .hat = W::Beanie, .hair = H::Crop},
                          skins[2], c(0x2b2b2b), c(0x8a2531), c(0x3a3f4a), c(0x1d1d1f)));
    people.push_back(gang({.bulk = 1.05f}, {.top = T::Tank, .hat = W::Cap, .hair = H::Spiky}, skins[1], c(0xd6d6d2),
                          c(0xd6d6d2), c(0x2b3346), c(0x8a2531)));
    people.push_back(gang({.bulk = 1.2f, .belly = 0.02f, .height = 1.05f}, {.top = T::Jacket, .hair = H::Bald},
                          skins[4], c(0x8a2531), c(0x1f1f22), c(0x1f1f22), c(0x1d1d1f)));
    // Everyday already gives the gloves, belt and buckle colours, so these three are painted over
    // once more on top of Clothes.
    people.push_back({Role::Villain,
                      {"",
                       {.bulk = 1.3f, .height = 1.08f},
                       {.top = T::Coat, .belt = true, .gloves = true, .hair = H::Bald},
                       {Painted(Clothes(Everyday(skins[0], black), c(0x2a1e3a), c(0x4b2a6e), c(0x1c1624), c(0x111111)),
                                {{R::Gloves, c(0x151515)}, {R::Belt, c(0x151515)}, {R::Buckle, c(0xc9a23b)}})}}});
    // The hat colour dyes the cap's crown only. Its visor is a region of its own and keeps the
    // dark colour from Everyday.
    people.push_back({Role::Driver,
                      {"",
                       {.height = 1.0f},
                       {.top = T::LongSleeves, .hat = W::Cap, .hair = H::Crop},
                       {Clothes(Everyday(skins[2], black), c(0x2e2e30), c(0x2e2e30), c(0x3c4150), c(0x222222),
                                palette::taxiYellow)}}});
    people.push_back({Role::Driver,
                      {"",
                       {.belly = 0.04f, .height = 0.98f},
                       {.top = T::TShirt, .hair = H::Swept},
                       {Clothes(Everyday(skins[0], brown), c(0x4d7fa8), c(0x4d7fa8), c(0x33363d), c(0x2a211c))}}});
    // The helmet is drawn in the hat's region, so its red is the last argument of Clothes. The
    // boots' shafts take the shoe colour, as AddLeg draws them in the shoes' region.
    people.push_back(
        {Role::Rider,
         {"",
          {.height = 1.0f},
          {.top = T::Jacket, .feet = F::Boots, .hat = W::Helmet},
          {Clothes(Everyday(skins[1], black), c(0x2b2b2b), c(0x1f1f22), c(0x2c3140), c(0x1d1d1f), c(0xe2403a))}}});
    people.push_back({Role::Passenger,
                      {"",
                       {.female = true, .height = 0.95f},
                       {.top = T::Jacket, .hair = H::Bob},
                       {Clothes(Everyday(skins[2], darkBrown), c(0xf3efe6), c(0x9b6b43), c(0x2e3442), c(0x3b2f2a))}}});
    people.push_back({Role::Passenger,
                      {"",
                       {.height = 1.01f},
                       {.top = T::Jacket, .tie = true, .hair = H::Crop},
                       {Painted(Clothes(Everyday(skins[1], black), c(0xdde6f0), c(0x3f4450), c(0x3f4450), c(0x1d1d1f)),
                                {{R::Tie, c(0x2d6fd6)}})}}});
    return people;
}

std::vector<Look> MakeHeroes() {
    const auto c = [](uint32_t rgb) { return Color::Hex(rgb); };
    // The three skins of a hero start from this one base, so the face and the hair stay the same
    // whichever suit is worn.
    const Palette first = Everyday(skins[1], darkBrown);
    // Top::Suit draws the arms in the Sleeves region and Legwear::Tights draws the legs in
    // Trousers, which is where Suit puts `arms` and `legs`. In the first skin that gives teal
    // arms, navy legs, and orange for both the boots and the gloves. Suit colours a mask as well,
    // but AddHead builds none here because the outfit doesn't ask for it.
    Look hero{.name = "Kestrun_0",
              .figure = {.bulk = 1.3f, .height = 1.05f},
              .outfit = {.top = Top::Suit,
                         .legs = Legwear::Tights,
                         .feet = Footwear::Boots,
                         .belt = true,
                         .gloves = true,
                         .hair = Hair::Spiky,
                         .emblem = Emblem::Wings},
              .skins = {Suit(first, palette::teal, palette::teal, palette::navy, palette::orange, palette::heroGold,
                             palette::heroGold, palette::navy, palette::orange, c(0xa4521a)),
                        Suit(first, palette::charcoal, palette::charcoal, c(0x1d2024), palette::heroGold,
                             palette::heroGold, palette::heroGold, palette::charcoal, c(0x1d2024), c(0x8a6a20)),
                        Suit(first, palette::white, palette::teal, palette::teal, c(0x17665f), c(0xc9ced4),
                             palette::teal, palette::white, palette::teal, palette::white)},
              .cape = 1.0f};
    const Palette second = Everyday(skins[0], c(0x2a1d18));
    // Her outfit does have a mask, so the boots' colour shows on her face too: gold, white and
    // charcoal in the three skins. In the third one the charcoal arms set off the red body, which
    // works because the two are separate regions.
    Look heroine{.name = "Kestrun_1",
                 .figure = {.female = true, .bulk = 1.1f, .height = 1.0f},
                 .outfit = {.top = Top::Suit,
                            .legs = Legwear::Tights,
                            .feet = Footwear::Boots,
                            .belt = true,
                            .gloves = true,
                            .mask = true,
                            .hair = Hair::Ponytail,
                            .emblem = Emblem::Star},
                 .skins = {Suit(second, palette::violet, palette::violet, c(0x3b2d6e), palette::heroGold,
                                palette::heroGold, palette::heroGold, palette::violet, palette::coral, c(0x8f3a2e)),
                           Suit(second, c(0x2f9e6a), c(0x2f9e6a), c(0x1f5a40), palette::white, palette::white,
                                palette::white, c(0x2f9e6a), palette::white, c(0x2f9e6a)),
                           Suit(second, c(0xc2303a), palette::charcoal, palette::charcoal, palette::charcoal,
                                palette::white, palette::white, c(0xc2303a), palette::charcoal, c(0xc2303a))},
                 .cape = 0.62f};
    return {hero, heroine};
}

}  // namespace

Palette Everyday(Color skin, Color hair) {
    Palette palette;
    // Grey goes in first so that a region no later layer paints still has a defined colour. Shirt,
    // trousers, shoes, hat and cape get nothing better here, so grey on a finished figure points
    // to a layer that was left out.
    palette.fill(Color::Hex(0x808080));
    // The lips are the skin's own tone moved 35% of the way to a red, so they suit light and dark
    // skins without a colour for each.
    return Painted(palette, {{R::Skin, skin},
                             {R::Lips, Lerp(skin, Color::Hex(0xa0463f), 0.35f)},
                             {R::Eyes, Color::Hex(0x2a2420)},
                             {R::Hair, hair},
                             {R::Belt, Color::Hex(0x3b2f28)},
                             {R::Buckle, Color::Hex(0xc9b27a)},
                             {R::Soles, Color::Hex(0x34343a)},
                             {R::Visor, Color::Hex(0x1c1c1e)},
                             {R::Badge, Color::Hex(0xf4c542)},
                             {R::Socks, Color::Hex(0xf2f2ee)},
                             {R::Gloves, Color::Hex(0x2a2a2a)},
                             {R::Tie, Color::Hex(0x23365c)},
                             {R::Mask, Color::Hex(0x1c1c1e)}});
}

const std::vector<Person>& People() {
    // A local static is built once, on the first call, and the language makes that hold even when
    // several threads call at the same time. The reference stays valid until the program's static
    // objects are destroyed, so callers need no copy.
    static const std::vector<Person> people = MakePeople();
    return people;
}

const std::vector<Look>& Heroes() {
    // Built on first use like the list in People, so calling this often costs no rebuilding of the
    // palettes.
    static const std::vector<Look> heroes = MakeHeroes();
    return heroes;
}

}  // namespace kestrun::content::cast
