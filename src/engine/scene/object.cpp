/*
 * Keeps the tree of objects: each owns its children and components, and a parentless object is the
 * unseen root of a scene. Local poses are what is stored; world poses are worked out when read and
 * kept until MarkMoved makes them stale. An object is stale only together with everything below
 * it, which lets setters and MarkMoved stop early. Changes of place or activity go on to Lifecycle
 * once the tree is consistent, because the steps it runs may change the tree again.
 */
#include "engine/scene/object.h"

#include "engine/core/block_pool.h"
#include "engine/core/fault.h"
#include "engine/scene/component.h"
#include "engine/scene/detail/lifecycle.h"
#include "engine/scene/detail/scene_list.h"
#include "engine/time/time.h"

namespace kestrun {

namespace {

/// Each object starts a cache line, which then holds all that a tick reads and writes of a top-level object.
constexpr size_t objectAlignment = 64;

BlockPool& ObjectMemory() {
    // Never freed: an object held by a static may end after the program's statics.
    static auto* const pool =
        new BlockPool((sizeof(Object) + objectAlignment - 1) / objectAlignment * objectAlignment, objectAlignment);
    return *pool;
}

}  // namespace

// The size is ignored, as each block fits exactly an Object; a larger derived type could not be
// made this way.
void* Object::operator new(size_t) { return ObjectMemory().Take(); }

void Object::operator delete(void* memory) { ObjectMemory().Give(memory); }

Object::Object(std::string_view objectName) : name(objectName) {}

Object::~Object() {
    if (!tag.empty()) SceneList::Retag(*this, tag, "");
    // References go first, so that what runs while the components and children are freed no longer
    // reaches this object through a Ref.
    ExpireReferences();
    components.clear();
    children.clear();
}

void Object::SetTag(std::string_view newTag) {
    if (tag == newTag) return;
    // Comes before the assignment, while `tag` still holds the old text that is passed on.
    SceneList::Retag(*this, tag, newTag);
    tag = newTag;
}

void Object::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= layerCount) {
        Faults::Report(fmt::format("{}: layer {} is out of range", Path(), newLayer));
        return;
    }
    if (layer == newLayer) return;
    layer = newLayer;
    if (isWatched) TellWatchers(ObjectChange::Layer);
}

void Object::SetLayerOfTree(int newLayer) {
    SetLayer(newLayer);
    // Children gives a copy, so a watcher told of the change may alter the list. A layer out of
    // range is reported for each object of the tree.
    for (Object* child : Children()) child->SetLayerOfTree(newLayer);
}

void Object::SetActive(bool on) {
    if (active == on) return;
    // `active` is the object's own switch; activeInScene also needs every ancestor's. Below an
    // inactive parent only the switch changes.
    active = on;
    if (!parent) return;
    if (on && parent->activeInScene && !dormant) {
        Lifecycle::Activate(*this);
    } else if (!on && activeInScene) {
        Lifecycle::Deactivate(*this);
    }
}

void Object::Destroy(float afterSeconds) {
    // A negative delay counts as 0, and even then the object lives until the next EndDue.
    Lifecycle::QueueDestroy(*this, Time::Precise(Clock::Game) + std::max(0.f, afterSeconds));
}

bool Object::IsSceneUnloading() const { return unloading; }

Ref<Object> Object::Parent() const {
    if (!parent || SceneList::IsSceneRoot(*parent)) return {};
    return *parent;
}

void Object::SetParent(Ref<Object> newParent, Keep keep) {
    // Without a new parent it goes to the top of the scene it is in.
    Object* target = newParent ? newParent.Get() : &SceneRoot();
    if (target->IsWithin(*this)) {
        Faults::Report(fmt::format("{} cannot go below itself", Path()));
        return;
    }
    // Copied before the move, since the world pose is worked out through the old parent.
    const Pose worldPose = WorldPose();
    const Vec3 scale = WorldScale();
    const bool wasActive = activeInScene;

    std::unique_ptr<Object> self = Detach();
    target->children.push_back(std::move(self));
    parent = target;
    Revise();
    if (keep == Keep::WorldPose) {
        const Pose& above = target->WorldPose();
        const Vec3 aboveScale = target->WorldScale();
        // Undoes what RefreshWorld does. Below a parent at x = 10 with scale 2, a world x of 16
        // becomes (16 - 10) / 2 = 3.
        local.rotation = Inverse(above.rotation) * worldPose.rotation;
        local.position = above.ToLocal(worldPose.position) / aboveScale;
        localScale = scale / aboveScale;
    }
    if (!worldIsStale) MarkMoved();
    // Told to the whole tree, as everything below has new ancestors too.
    ForTree([](Object& below) {
        if (below.isWatched) below.TellWatchers(ObjectChange::Parent);
    });

    // Comes last, so that steps see the final place and pose. A move between two active parents
    // runs neither Disabled nor Enabled.
    const bool shouldBeActive = active && !dormant && target->activeInScene;
    if (shouldBeActive && !wasActive) {
        Lifecycle::Activate(*this);
    } else if (!shouldBeActive && wasActive) {
        Lifecycle::Deactivate(*this);
    }
}

Object& Object::Root() {
    Object* top = this;
    while (top->parent && !SceneList::IsSceneRoot(*top->parent)) top = top->parent;
    return *top;
}

// An object counts as within itself, which SetParent and TearDown rely on.
bool Object::IsWithin(const Object& ancestor) const {
    for (const Object* object = this; object; object = object->parent) {
        if (object == &ancestor) return true;
    }
    return false;
}

Object& Object::AddChild(std::string_view childName, Vec3 position, Quat rotation) {
    Object& child = *children.emplace_back(new Object(childName));
    child.parent = this;
    // Stored as given, without the checks of SetLocalPose: the rotation must be of unit length.
    child.local = {position, rotation};
    child.Revise();
    // There are no components yet, so this only sets activeInScene; Adopt then activates each one
    // as it arrives.
    if (activeInScene) Lifecycle::Activate(child);
    return child;
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.push_back(child.get());
    return copy;
}

int Object::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const int from = SiblingIndex();
    // `to` is the index after the move. In [A, B, C], moving A to 1 leaves [B, C] and then gives
    // [B, A, C].
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    std::unique_ptr<Object> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    parent->Revise();
}

// Searches depth first: a child's whole branch comes before its next sibling. Inactive objects are
// found too, but not this object itself.
Ref<Object> Object::Find(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return *child;
        if (Ref<Object> found = child->Find(descendantName)) return found;
    }
    return {};
}

std::string Object::Path() const {
    if (!parent || SceneList::IsSceneRoot(*parent)) return name;
    return parent->Path() + "/" + name;
}

void Object::SendMessageUpwards(std::string_view message) {
    // The chain is fixed before the first step, which may move or free any of these objects; the
    // Refs show which are left.
    std::vector<Ref<Object>> chain;
    for (Object* object = this; object && !SceneList::IsSceneRoot(*object); object = object->parent) {
        chain.emplace_back(*object);
    }
    for (const Ref<Object>& object : chain) {
        if (object && object->activeInScene)
            object->Deliver([&](Component& component) { component.Received(message); });
    }
}

void Object::SetLocalRotation(Quat rotation) {
    // A rotation close to zero length cannot be normalized. A refused pose leaves the old one in
    // place.
    if (!IsFinite(rotation) || glm::length(rotation) < shortestDirection) return RefusePose();
    local.rotation = glm::normalize(rotation);
    if (!worldIsStale) MarkMoved();
}

void Object::SetLocalPose(const Pose& pose) {
    if (!IsFinite(pose.position) || !IsFinite(pose.rotation) || glm::length(pose.rotation) < shortestDirection) {
        return RefusePose();
    }
    local = {pose.position, glm::normalize(pose.rotation)};
    if (!worldIsStale) MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (!IsFinite(scale)) return RefusePose();
    localScale = scale;
    if (!worldIsStale) MarkMoved();
}

Vec3 Object::WorldScale() const {
    // Called for its effect: it brings worldScale up to date as well.
    WorldPose();
    return worldScale;
}

Mat4 Object::WorldMatrix() const {
    const Pose& pose = WorldPose();
    return glm::scale(glm::translate(Mat4(1), pose.position) * glm::mat4_cast(pose.rotation), worldScale);
}

void Object::SetPosition(Vec3 position) {
    if (!IsFinite(position)) return RefusePose();
    if (!parent || SceneList::IsSceneRoot(*parent)) {
        SetLocalPosition(position);
    } else {
        const Vec3 inParent = parent->WorldPose().ToLocal(position) / parent->WorldScale();
        // A parent scaled to 0 along an axis makes the division infinite or undefined; the old
        // local position is then kept whole.
        SetLocalPosition(IsFinite(inParent) ? inParent : local.position);
    }
}

void Object::SetRotation(Quat rotation) {
    if (!parent || SceneList::IsSceneRoot(*parent)) return SetLocalRotation(rotation);
    SetLocalRotation(Inverse(parent->Rotation()) * rotation);
}

void Object::SetPose(const Pose& pose) {
    const bool valid =
        IsFinite(pose.position) && IsFinite(pose.rotation) && glm::length(pose.rotation) >= shortestDirection;
    // At the top of its scene one change tells the watchers once.
    if (valid && (!parent || SceneList::IsSceneRoot(*parent))) return SetLocalPose(pose);
    // Each setter checks its own part, so with a bad position the rotation is still taken, and the
    // other way round.
    SetRotation(pose.rotation);
    SetPosition(pose.position);
}

// WorldPose is evaluated before the argument, so worldScale is already fresh when it is read.
Vec3 Object::PointToWorld(Vec3 localPoint) const { return WorldPose().ToWorld(worldScale * localPoint); }

Vec3 Object::PointToLocal(Vec3 worldPoint) const {
    const Vec3 point = WorldPose().ToLocal(worldPoint) / worldScale;
    // A scale of 0 has no inverse, so such a point maps to the origin.
    return IsFinite(point) ? point : Vec3{};
}

void Object::LookAt(Vec3 point, Vec3 up) { SetRotation(LookRotation(point - Position(), up)); }

// Takes ownership. `object` is set before activation, because Created may call Self; on an active
// object Created has run by the time this returns.
void Object::Adopt(Component* component) {
    component->object = this;
    components.emplace_back(component);
    Revise();
    if (activeInScene) Lifecycle::Activate(*component);
}

// Counts up through all ancestors, so one number at the top shows a change anywhere below. Changes
// of pose or layer do not count.
void Object::Revise() {
    for (Object* object = this; object; object = object->parent) ++object->revision;
}

// Needs a parent. The caller gets ownership, and dropping the result frees the whole tree.
std::unique_ptr<Object> Object::Detach() {
    parent->Revise();
    auto& siblings = parent->children;
    const auto place =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& held) { return held.get() == this; });
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    return self;
}

Object& Object::SceneRoot() const {
    Object* top = const_cast<Object*>(this);
    while (top->parent) top = top->parent;
    return *top;
}

void Object::MarkMoved() {
    // Set before the watchers are told, so that one reading the pose gets the new one.
    worldIsStale = true;
    if (isWatched) TellWatchers(ObjectChange::Pose);
    for (const auto& child : children) {
        // A stale child has only stale objects below it, because refreshing any of them refreshes
        // its parents first. This also keeps watchers from being told again before the pose is
        // read.
        if (!child->worldIsStale) child->MarkMoved();
    }
}

void Object::RefreshWorld() const {
    // A scene's root adds nothing, so the local pose of a top object is its world pose.
    if (!parent || !parent->parent) {
        world = local;
        worldScale = localScale;
    } else {
        const Pose& above = parent->WorldPose();
        // Scale applies first, then rotation, then the parent's position: a local x of 3 below a
        // parent at 10 with scale 2 lands at 10 + 2 * 3 = 16.
        world.position = above.position + above.rotation * (parent->worldScale * local.position);
        world.rotation = above.rotation * local.rotation;
        worldScale = parent->worldScale * localScale;
    }
    worldIsStale = false;
}

void Object::RefusePose() const { Faults::Report(fmt::format("{}: a pose that is not finite was refused", Path())); }

void Object::TellWatchers(ObjectChange change) {
    // Walks the list itself, not a copy, so ObjectChanged must not add or remove components.
    for (const auto& component : components) {
        if (component->watchesObject) RunStep(*component, [&] { component->ObjectChanged(change); });
    }
}

// Lets the Deliver template in component.h report a fault without including lifecycle.h.
void Object::ReportFault(const Component& component, const std::exception& error) { ReportStepFault(component, error); }

}  // namespace kestrun
