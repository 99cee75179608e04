/// Small worlds for the vehicle kits' tests: a floor, and a car, a bike and a flier of the game's sizes on it.
#pragma once

#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "kit_world.h"
#include "kits/bike/bike_control.h"
#include "kits/car/car_controller.h"
#include "kits/drone/drone_controller.h"

namespace kestrun {

// Builds each vehicle while its root is inactive and shows it once its parts are in place, so the
// controller first runs with its wheels and nodes assigned. Callers get a reference to the
// controller and reach the object through Self().
class VehicleTest : public KitWorldTest {
protected:
    VehicleTest() {
        framesPerSecond = 50;
        floorHalf = 1000;
    }

    // Gives the root a mass and a box shell. The shell is a child so that it can sit off the
    // root's origin: the car's, 1 m high and centred at 0.35, spans from 0.15 below the origin to
    // 0.85 above it.
    static Rigidbody& Body(Object& root, float mass, Vec3 shell, Vec3 shellCenter) {
        root.AddChild("Shell", shellCenter).Add<BoxCollider>().SetSize(shell);
        auto& body = root.Add<Rigidbody>();
        body.SetMass(mass);
        body.SetAngularDrag(0.3f);
        return body;
    }

    /// A 1200 kg car on four driven wheels, as the game's cars are.
    car::CarController& Car(Vec3 position, Quat rotation = {}) {
        Object& root = NewObject("car", {position, rotation});
        root.SetActive(false);
        Body(root, 1200, {1.8f, 1, 4.2f}, {0, 0.35f, 0});
        auto& controller = root.Add<car::CarController>();
        for (float x : {-0.8f, 0.8f}) {
            for (float z : {-1.35f, 1.35f}) {
                auto& wheel = root.AddChild("Wheel", {x, 0.1f, z}).Add<WheelCollider>();
                // The flag taken from z is true for the front pair alone; the last one is true on
                // all four, which makes each a driven wheel.
                controller.wheels.push_back({wheel, {}, z > 0, true});
            }
        }
        root.Show();
        return controller;
    }

    bike::BikeControl& Bike(Vec3 position) {
        Object& root = NewObject("bike", {position, {}});
        root.SetActive(false);
        Body(root, 220, {0.5f, 0.6f, 1.8f}, {0, 0.3f, 0});
        auto& bike = root.Add<bike::BikeControl>();
        for (float z : {-0.7f, 0.7f}) {
            auto& wheel = root.AddChild("Wheel", {0, 0.05f, z}).Add<WheelCollider>();
            wheel.radius = 0.32f;
            wheel.stiffness = 12000;
            wheel.damping = 1200;
            (z > 0 ? bike.frontWheel : bike.rearWheel) = wheel;
        }
        // A node without a collider, so tilting it leaves the physical shell as it was.
        bike.leanNode = root.AddChild("Lean");
        root.Show();
        return bike;
    }

    drone::DroneController& Drone(Vec3 position) {
        Object& root = NewObject("drone", {position, {}});
        root.SetActive(false);
        Body(root, 900, {2, 1.5f, 4}, {});
        auto& drone = root.Add<drone::DroneController>();
        // Keeps the lift and move values that a test writes from being replaced by a player's
        // controls.
        drone.readsControls = false;
        drone.tiltNode = root.AddChild("Tilt");
        root.Show();
        return drone;
    }

    // The cosine of the tilt: 1 is upright, 0 on its side and -1 upside down. A bound of 0.99
    // allows about 8 degrees and 0.95 about 18.
    static float Upright(const Object& object) { return Dot(object.Up(), axis::up); }
};

}  // namespace kestrun
