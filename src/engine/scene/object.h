/// A node of a scene: a name, a transform, children and components. Include component.h to use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/rotation.h"

namespace kestrun {

class Component;

enum class ObjectChange { Pose, Parent, Layer };

/// Objects are freed only between frames, so a plain `Object&` is safe within a step. Keep a `Ref` for longer.
class Object final : public Referent {
public:
    static constexpr int layerCount = 32;
    /// Which pose stays as it is when the parent changes.
    enum class Keep { WorldPose, LocalPose };

    ~Object() override;

    /// Objects come and go by the thousand, so they keep their memory for the next ones. Main thread only.
    static void* operator new(size_t size);
    static void operator delete(void* memory);

    const std::string& Name() const { return name; }
    void SetName(std::string_view newName) { name = newName; }
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    void SetTag(std::string_view newTag);
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerOfTree(int newLayer);

    // Activation runs the components' steps before it returns.

    /// The object's own flag.
    bool IsActive() const { return active; }
    bool IsActiveInScene() const { return activeInScene; }
    /// Counts the changes at or below this object to what takes part in the scene: objects and components that come,
    /// go, or are switched on or off, and children that move. Whoever keeps what it found in a tree reads this to know
    /// when to look again.
    uint64_t Revision() const { return revision; }
    void SetActive(bool on);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    /// At the end of this frame, or of the frame in which that much game time has passed.
    void Destroy(float afterSeconds = 0);
    /// True in the `Disabled` and `Destroyed` steps that the end of its scene, or quitting, causes.
    bool IsSceneUnloading() const;

    // The tree.

    /// Empty for an object at the top of its scene.
    Ref<Object> Parent() const;
    /// Becomes the last child, or with an empty parent goes to the top of its scene.
    void SetParent(Ref<Object> newParent, Keep keep = Keep::WorldPose);
    /// The topmost object above this one, or this one.
    Object& Root();
    /// True also for `ancestor` itself.
    bool IsWithin(const Object& ancestor) const;
    Object& AddChild(std::string_view childName, Vec3 position = {}, Quat rotation = {});
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is none at that index.
    Object& Child(int index) const { return *children.at(index); }
    /// A copy, so that the loop over it may change the tree.
    std::vector<Object*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The first descendant of that name, depth first, active or not.
    Ref<Object> Find(std::string_view descendantName) const;
    /// The names from the top down, for messages.
    std::string Path() const;

    /// Calls `visit` on this object and all below it. It must not change the tree.
    template <class Visit>
    void ForTree(Visit&& visit) {
        visit(*this);
        for (const auto& child : children) child->ForTree(visit);
    }

    // Components. Lookups find switched-off components and those of inactive objects too.

    /// On an object that is active in the scene, `Created` and `Enabled` have run when this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (Ref<T> found = As<T>(*component)) return found;
        }
        return {};
    }

    /// On this object, or else on the nearest one above it.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Object* object = this; object; object = object->parent) {
            if (Ref<T> found = object->Get<T>()) return found;
        }
        return {};
    }

    /// On this object, or else on the first one below it.
    template <class T>
    Ref<T> GetInChildren() const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
        return found;
    }

    /// On this object and all below it.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() {
        std::vector<Ref<T>> all;
        ForTree([&](Object& object) {
            for (const auto& component : object.components) {
                if (Ref<T> found = As<T>(*component)) all.push_back(found);
            }
        });
        return all;
    }

    /// Calls `step(component)` for each created component; an exception becomes a fault.
    template <class Step>
    void Deliver(Step&& step);
    /// Reaches `Component::Received` on this object and on each above it, where they are active.
    void SendMessageUpwards(std::string_view message);

    // The transform. A value that is not finite is refused with a fault. Scales multiply axis by axis: no shear.

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Pose LocalPose() const { return local; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) {
        if (!IsFinite(position)) return RefusePose();
        local.position = position;
        if (!worldIsStale) MarkMoved();
    }
    void SetLocalRotation(Quat rotation);
    void SetLocalPose(const Pose& pose);
    void SetLocalScale(Vec3 scale);

    const Pose& WorldPose() const {
        if (worldIsStale) RefreshWorld();
        return world;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 WorldScale() const;
    Mat4 WorldMatrix() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(const Pose& pose);

    Vec3 Forward() const { return Rotation() * axis::forward; }
    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    /// The heading, in [0, 360).
    float Yaw() const { return EulerAngles(Rotation()).y; }

    Vec3 PointToWorld(Vec3 localPoint) const;
    Vec3 PointToLocal(Vec3 worldPoint) const;
    Vec3 DirectionToWorld(Vec3 localDirection) const { return Rotation() * localDirection; }
    Vec3 DirectionToLocal(Vec3 worldDirection) const { return Inverse(Rotation()) * worldDirection; }

    void Move(Vec3 worldOffset) {
        if (parent && parent->parent) return SetPosition(Position() + worldOffset);
        SetLocalPosition(local.position + worldOffset);
    }
    /// About its own axes.
    void Rotate(Vec3 eulerAngles) { SetLocalRotation(local.rotation * Euler(eulerAngles)); }
    void LookAt(Vec3 point, Vec3 up = axis::up);

private:
    friend class Component;
    friend class Lifecycle;
    friend class SceneList;

    explicit Object(std::string_view objectName);

    template <class T, class Base>
    static Ref<T> As(Base& component) {
        T* found = Cast<T>(component);
        return found ? Ref<T>(*found, component) : Ref<T>();
    }

    /// `dynamic_cast`, learnt once for each type it meets: a failed cast compares type names up the whole hierarchy,
    /// and the interface's lookups fail thousands of times a frame. Within one most-derived type the part sought
    /// lies at the same offset in every object, or in none. The types met lately stand in a small table in front of
    /// the map, since a walk up a widget tree asks the same few over and over.
    template <class T, class Base>
    static T* Cast(Base& component) {
        constexpr std::ptrdiff_t absent = PTRDIFF_MIN;
        struct Learnt {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = absent;
        };
        thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        thread_local Learnt recent[64];
        char* const start = reinterpret_cast<char*>(&component);
        const std::type_info* const type = &typeid(component);
        Learnt& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) % std::size(recent)];
        if (slot.type != type) {
            const auto [known, added] = offsets.try_emplace(type, absent);
            if (added) {
                if (T* found = dynamic_cast<T*>(&component)) known->second = reinterpret_cast<char*>(found) - start;
            }
            slot = {type, known->second};
        }
        return slot.offset == absent ? nullptr : reinterpret_cast<T*>(start + slot.offset);
    }

    void Adopt(Component* component);
    /// Counts a change on this object and on each above it.
    void Revise();
    std::unique_ptr<Object> Detach();
    Object& SceneRoot() const;
    void MarkMoved();
    void RefreshWorld() const;
    void RefusePose() const;
    void TellWatchers(ObjectChange change);
    static void ReportFault(const Component& component, const std::exception& error);

    // The fields that a tick touches most come first, to share a cache line.
    Object* parent = nullptr;  ///< null only for the unseen root of a scene
    Pose local;
    mutable bool worldIsStale = true;  ///< if so, it is for everything below too
    bool active = true;
    bool activeInScene = false;
    bool dormant = false;  ///< being built or torn down, and so inactive whatever its flag says
    bool unloading = false;
    bool isWatched = false;
    int layer = 0;
    uint64_t revision = 0;
    Vec3 localScale{1};
    mutable Pose world;
    mutable Vec3 worldScale{1};
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
};

}  // namespace kestrun
