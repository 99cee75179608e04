/*
 * Sculpts a bag and a bomb of three sticks from simple solids, then hangs both at one offset
 * behind the chest, hidden, and hands them back through the caller's references.
 */
#include "content/templates/hero_gear.h"

#include "content/art/kit/modelling.h"

namespace kestrun::content::templates {
namespace {

using namespace art;

constexpr Vec3 onBack{0, 0.05f, -0.2f};  // m from the chest bone: behind the shoulders

std::shared_ptr<Mesh> BagMesh() {
    Sculpt s;
    s.Paint(khaki).Box({0, 0, -0.06f}, {0.34f, 0.4f, 0.16f}, 0.04f);
    s.Paint(oliveDark).Box({0, 0.1f, -0.15f}, {0.28f, 0.14f, 0.04f}, 0.015f);
    s.Paint(woodDark).Rod({-0.12f, 0.2f, 0.02f}, {-0.12f, -0.18f, 0.02f}, 0.02f);
    s.Paint(woodDark).Rod({0.12f, 0.2f, 0.02f}, {0.12f, -0.18f, 0.02f}, 0.02f);
    return s.Finish();
}

std::shared_ptr<Mesh> BombMesh() {
    Sculpt s;
    for (float x : {-0.09f, 0.0f, 0.09f}) s.Paint(signalRed).Cylinder({x, -0.2f, -0.08f}, 0.045f, 0.4f, 10, true);
    s.Paint(charcoal).Box({0, 0.1f, -0.08f}, {0.3f, 0.04f, 0.11f});
    s.Paint(charcoal).Box({0, -0.12f, -0.08f}, {0.3f, 0.04f, 0.11f});
    s.Paint(screen).Box({0, 0, -0.15f}, {0.16f, 0.09f, 0.03f});
    // The box before it ends at -0.15 - 0.015 = -0.165, while this lit panel reaches -0.1695, so
    // it stands 4.5 mm proud instead of being buried.
    s.Paint(signalGreen, Surface::Glow).Box({0, 0, -0.167f}, {0.12f, 0.05f, 0.005f});
    s.Paint(wire).Rod({0.07f, 0.04f, -0.15f}, {0.09f, 0.12f, -0.12f}, 0.008f, 4);
    return s.Finish();
}

}  // namespace

void AddCarriedGear(Object& body, Ref<Object>& bag, Ref<Object>& bomb) {
    const Ref<Object> chest = body.Find("Chest");
    // A body without a chest bone still gets its gear, but the offset then counts from the body's
    // own origin.
    Object& at = chest ? *chest : body;
    Object& carriedBag = kit::AddPart(at, "Bag", kit::Shared(&BagMesh), onBack);
    Object& carriedBomb = kit::AddPart(at, "Bomb", kit::Shared(&BombMesh), onBack);
    carriedBag.Hide();
    carriedBomb.Hide();
    bag = carriedBag;
    bomb = carriedBomb;
}

}  // namespace kestrun::content::templates
