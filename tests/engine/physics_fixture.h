/// Small worlds for the physics tests: a floor of triangles, boxes, balls, and a listener that notes contacts.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/contact.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace kestrun {

/// Notes what its object hears, as "Entered other", "Exited other" or "Collided other".
class ContactLog : public Component {
public:
    std::vector<std::string> heard;
    std::vector<Contact> contacts;

    void TriggerEntered(const Contact& contact) override { Note("Entered", contact); }
    void TriggerExited(const Contact& contact) override { Note("Exited", contact); }
    void Collided(const Contact& contact) override { Note("Collided", contact); }

    int Count(const std::string& line) const { return static_cast<int>(std::ranges::count(heard, line)); }

private:
    void Note(const char* what, const Contact& contact) {
        heard.push_back(std::string(what) + " " + contact.other->Name());
        contacts.push_back(contact);
    }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { framesPerSecond = 50; }

    /// A flat square of two triangles, its top at y = 0, `half` metres each way.
    Object& Floor(float half = 50, int layer = 0) {
        auto mesh = std::make_shared<TriangleMesh>();
        mesh->vertices = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
        mesh->indices = {0, 1, 2, 0, 2, 3};
        Object& floor = NewObject("floor");
        floor.SetLayer(layer);
        floor.Add<MeshCollider>().SetMesh(mesh);
        return floor;
    }

    Object& Box(std::string_view name, Vec3 position, Vec3 size, bool trigger = false) {
        Object& box = NewObject(name, {position, {}});
        auto& collider = box.Add<BoxCollider>();
        collider.SetSize(size);
        collider.SetTrigger(trigger);
        return box;
    }

    Rigidbody& Ball(std::string_view name, Vec3 position, float radius = 0.5f, float mass = 1) {
        Object& ball = NewObject(name, {position, {}});
        ball.Add<SphereCollider>().SetRadius(radius);
        auto& body = ball.Add<Rigidbody>();
        body.SetMass(mass);
        return body;
    }
};

}  // namespace kestrun
