/// The drive source of a motorbike: the hero's rider body takes the seat and the bike's own controls and camera
/// take over.
#pragma once

#include "game/vehicles/drive_source.h"
#include "game/vehicles/traffic_hand_over.h"

namespace kestrun {
class BoxCollider;
class Rigidbody;
}  // namespace kestrun
namespace kestrun::bike {
class BikeControl;
}

namespace kestrun::game {

/// A traffic bike has a rider of its own in `trafficDriverLocation` while nobody else rides it.
class MotobikeDriveSource : public DriveSource, public TrafficSeat {
public:
    MotobikeDriveSource() { isTrafficCar = false; }

    Ref<bike::BikeControl> m_BikeController;
    /// The camera rig shown while riding; it follows the bike by itself.
    Ref<Object> m_Camera;
    Ref<Rigidbody> rigid;

    /// A traffic bike waits only while the hero stands in its way, as a traffic car does.
    bool WalkedTo() const override { return !isTrafficCar; }
    bool DrivesInTraffic() const override { return isTrafficCar; }
    void EnterVehicle(Object& character) override;
    void EnteredVehicle(Object& character) override;
    void ExitVehicle(Object& character) override;
    void ExitedVehicle(Object& character) override;
    void DisableCarController();
    /// A bike has no door: the rider of a traffic bike gets off.
    void OpenCloseDoor();

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void ReturnToPool() override;

private:
    void EnableDisableVehicle(bool on);
    void SeatDriver();
};

}  // namespace kestrun::game
