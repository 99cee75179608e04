#include "game/vehicles/vehicle_impacts.h"

#include <string_view>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/core/audio_manager.h"
#include "game/core/base_game_manager.h"
#include "game/core/gameplay_controller.h"
#include "game/core/street_props.h"
#include "game/vehicles/bike_handle_ik.h"
#include "game/vehicles/drive_source.h"
#include "game/vehicles/my_biker.h"
#include "game/vehicles/traffic_drivers.h"
#include "kits/bike/bike_control.h"
#include "kits/car/car_controller.h"
#include "kits/walker/health.h"

namespace kestrun::game {
namespace {

enum class Cry { None, Man, Woman };

/// Hurts a person that was run into, by the first of its tags that matches; false for anything else.
bool HurtPerson(Object& other, bool police) {
    Cry cry = Cry::None;
    if (other.HasTag("Pedestrain") || other.HasTag("Enemy")) {
        cry = Cry::Man;
    } else if (other.HasTag("FemalePedestrain")) {
        cry = Cry::Woman;
    } else if (other.HasTag("TDriverMale")) {
        cry = Cry::Man;
        const Ref<GameplayController>& hub = GameplayController::Instance;
        if (hub && hub->trafficDriverPool) other.SetParent(*hub->trafficDriverPool, Object::Keep::WorldPose);
        // Out of a taken vehicle and walking off: it falls there rather than walk on in the way.
        if (const Ref<ZTrafficDriver> driver = other.Get<ZTrafficDriver>(); driver && driver->IsEnabled()) {
            driver->KnockDown();
        } else if (const Ref<ZBikeTrafficDriver> rider = other.Get<ZBikeTrafficDriver>(); rider && rider->IsEnabled()) {
            rider->KnockDown();
        }
    } else if (police && other.HasTag("Police") && other.Layer() == CarImpacts::policeLayer) {
        cry = Cry::Man;
        Log::Error("Police Dead by Car----------->>>>>>>>>>>>>");
    }
    if (cry == Cry::None) return false;
    if (const Ref<walker::Health> health = other.GetInParents<walker::Health>()) health->Damage(RunDown::damage);
    if (const Ref<ZAudioManager>& audio = ZAudioManager::Instance) {
        if (cry == Cry::Man) {
            audio->PlayMenDieAudio();
        } else {
            audio->PlayWomenDieAudio();
        }
    }
    return true;
}

/// The vehicle goes on with its speed from before the touch, less what it gave the person.
void KeepWay(const Ref<Rigidbody>& body, const Contact& contact) {
    if (!body || body->IsKinematic()) return;
    const Vec3 person = contact.body ? contact.body->Velocity() : Vec3{};
    const Vec3 vehicle = person - contact.relativeVelocity;
    body->SetVelocity(vehicle + (person - vehicle) * (RunDown::personMass / (body->Mass() + RunDown::personMass)));
}

/// Hurts a person the vehicle of `body` ran into and keeps the vehicle going; false for anything else.
bool RunPersonDown(Object& other, bool police, const Ref<Rigidbody>& body, const Contact& contact) {
    if (!HurtPerson(other, police)) return false;
    KeepWay(body, contact);
    return true;
}

Object& Struck(const Contact& contact) { return contact.body ? contact.body->Self() : *contact.other; }

}  // namespace

void CarImpacts::Created() { controller = Self().Get<car::CarController>(); }

void CarImpacts::Collided(const Contact& contact) {
    if (!controller || !controller->IsRunning() || !contact.other) return;
    Object& other = Struck(contact);
    // Judged by the speed before the touch: the step has already stopped the car against the one it hit.
    const bool fast = Length(contact.relativeVelocity) > hurtSpeed;
    // Only the hero's driving runs police men down: a chasing car that met its own crew would raise his wanted level.
    if (fast && RunPersonDown(other, controller->readsControls, controller->Body(), contact)) return;
    if (other.HasTag("Pedestrain") || other.HasTag("FemalePedestrain")) return;
    BreakStreetProp(*contact.other);
}

void CarImpacts::TriggerEntered(const Contact& contact) {
    if (!contact.other || !contact.other->HasTag("water")) return;
    Log::Error("VKC goes in water: ");
    carInWater = true;
    CallAfter(waterCheck, &CarImpacts::DisableThisObject);
}

void CarImpacts::TriggerExited(const Contact& contact) {
    if (!contact.other || !contact.other->HasTag("water")) return;
    Log::Error("VKC exit from water");
    carInWater = false;
}

void CarImpacts::DisableThisObject() {
    const Ref<GameplayController>& hub = GameplayController::Instance;
    if (hub && hub->isPlayerInWater) {
        carInWater = false;
        Self().Hide();
        return;
    }
    if (!carInWater) return;
    Log::Error("VKC still in water");
    CallAfter(waterCheck, &CarImpacts::DisableThisObject);
}

void BikeImpacts::Created() {
    bike = Self().Get<bike::BikeControl>();
    if (bike) bike->onSwitched.Add(*this, &BikeImpacts::Switched);
}

void BikeImpacts::Switched(bool on) {
    if (const Ref<Rigidbody>& body = bike->Body(); body && !on) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
        body->Sleep();
        body->SetKinematic(true);
    }
    const Ref<BikeHandleIK> hands = bike->player ? bike->player->GetInChildren<BikeHandleIK>() : nullptr;
    if (!hands) return;
    hands->SetEnabled(on);
    if (on) hands->UpdateBikeHanks(bike->leftHand, bike->rightHand);
}

void BikeImpacts::Seat(MyBiker& biker, const Ref<Animator>& animator) {
    biker.animator = animator;
    biker.player = animator->Self();
    biker.IKPoints = RiderPoints::Of(*bike);
    biker.rmc = bike;
    biker.ikActive = true;
    bike->onLeaned.Add(biker, [&biker](float share) { biker.steer = share; });
}

void BikeImpacts::Enabled() {
    if (!bike) return;
    if (!bike->player) {
        if (const Template body = Templates::Find(BaseGameManager::Instance().playerName + riderSuffix)) {
            // The riding clips hold the hips at the body's origin: on the saddle's driver point, leaning with it.
            const Ref<DriveSource> source = Self().Get<DriveSource>();
            Ref<Object> seat = source && source->m_DriverLocation ? source->m_DriverLocation : bike->leanNode;
            if (!seat) seat = Self();
            Object& rider = Instantiate(body, seat->WorldPose(), seat);
            if (const Ref<Animator> animator = rider.GetInChildren<Animator>()) {
                animator->SetTrigger("GetOnBike");
                animator->Self().Add<BikeHandleIK>().SetEnabled(false);
                Seat(animator->Self().Add<MyBiker>(), animator);
            }
            rider.Hide();
            bike->player = rider;
        }
    }
    if (bike->engineSound) bike->engineSound->SetEnabled(true);
    bike->activeControl = true;
}

void BikeImpacts::Collided(const Contact& contact) {
    if (!bike || !bike->IsRunning() || !contact.other || contact.other->IsWithin(Self())) return;
    if (const Ref<ZAudioManager>& audio = ZAudioManager::Instance) audio->PlayBikeSound();
    Object& other = Struck(contact);
    if (RunPersonDown(other, false, bike->Body(), contact)) return;
    if (!other.HasTag("Billboard1") && !other.HasTag("Billboard2") && !other.HasTag("Billboard6")) {
        BreakStreetProp(*contact.other);
    }
}

}  // namespace kestrun::game
