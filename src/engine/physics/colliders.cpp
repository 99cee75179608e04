/*
 * Each setter checks its sizes, stores them and calls `Reshape`; the Bullet shape is built later,
 * when `MakeShape` is called with the object's world scale. Sizes are checked again there, since a
 * good size times a zero scale has no volume, and null is returned after the fault.
 */
#include "engine/physics/colliders.h"

#include "engine/physics/detail/state.h"

namespace kestrun {

using detail::Shape;
using detail::ToBullet;

namespace {

std::unique_ptr<Shape> Made(std::unique_ptr<btCollisionShape> shape) {
    auto made = std::make_unique<Shape>();
    made->shape = std::move(shape);
    return made;
}

float Largest(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

}  // namespace

void BoxCollider::SetSize(Vec3 lengths) {
    // The first bad length ends the check, so one fault is reported and the old size stays whole.
    if (!Accepts(lengths.x, "width") || !Accepts(lengths.y, "height") || !Accepts(lengths.z, "depth")) return;
    size = lengths;
    Reshape();
}

std::unique_ptr<Shape> BoxCollider::MakeShape(Vec3 scale) const {
    // Bullet's boxes take half lengths, and a mirrored scale must not make them negative: size (2,
    // 1, 4) at scale (1, -3, 0.5) gives (1, 1.5, 1).
    const Vec3 half = glm::abs(size * scale) / 2.f;
    if (!Accepts(std::min({half.x, half.y, half.z}), "scaled size")) return nullptr;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    return Made(std::move(box));
}

void SphereCollider::SetRadius(float metres) {
    if (!Accepts(metres, "radius")) return;
    radius = metres;
    Reshape();
}

std::unique_ptr<Shape> SphereCollider::MakeShape(Vec3 scale) const {
    // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1, -3, 2)
    // gives 1.5.
    const float scaled = radius * Largest(scale);
    if (!Accepts(scaled, "scaled radius")) return nullptr;
    return Made(std::make_unique<btSphereShape>(scaled));
}

void CapsuleCollider::SetRadius(float metres) {
    if (!Accepts(metres, "radius")) return;
    radius = metres;
    Reshape();
}

void CapsuleCollider::SetHeight(float metres) {
    if (!Accepts(metres, "height")) return;
    height = metres;
    Reshape();
}

void CapsuleCollider::SetDirection(Axis along) {
    axis = along;
    Reshape();
}

std::unique_ptr<Shape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const int along = static_cast<int>(axis);
    const Vec3 across = glm::abs(scale);
    const float lengthScale = across[along];
    float widthScale = 0;
    // The wider of the two axes across the capsule scales its radius. Along Y with radius 0.5,
    // height 2 and scale (2, 3, 1), the radius is 1 and the straight part 6 - 2 = 4; at scale (4,
    // 1, 1) it would be 2 - 4, so it is held at 0 and a ball of radius 2 is left.
    for (int i = 0; i < 3; ++i) widthScale = i == along ? widthScale : std::max(widthScale, across[i]);
    const float scaledRadius = radius * widthScale;
    if (!Accepts(scaledRadius, "scaled radius") || !Accepts(lengthScale, "scaled height")) return nullptr;
    // Bullet's capsules measure the straight part alone.
    const float straight = std::max(0.f, height * lengthScale - 2 * scaledRadius);
    std::unique_ptr<btCollisionShape> capsule;
    switch (axis) {
        case Axis::X: capsule = std::make_unique<btCapsuleShapeX>(scaledRadius, straight); break;
        case Axis::Y: capsule = std::make_unique<btCapsuleShape>(scaledRadius, straight); break;
        case Axis::Z: capsule = std::make_unique<btCapsuleShapeZ>(scaledRadius, straight); break;
    }
    return Made(std::move(capsule));
}

}  // namespace kestrun
