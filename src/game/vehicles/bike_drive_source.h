/// The drive source of a motorbike: the hero's rider body takes the seat and the bike's own controls and camera
/// take over.
#pragma once

#include "game/vehicles/drive_source.h"

namespace kestrun {
class Rigidbody;
}
namespace kestrun::bike {
class BikeControl;
}

namespace kestrun::game {

class MotobikeDriveSource : public DriveSource {
public:
    Ref<bike::BikeControl> m_BikeController;
    /// The camera rig shown while riding; it follows the bike by itself.
    Ref<Object> m_Camera;
    Ref<Rigidbody> rigid;
    bool isPoliceCar = false;

    void EnterVehicle(Object& character) override;
    void EnteredVehicle(Object& character) override;
    void ExitVehicle(Object& character) override;
    void ExitedVehicle(Object& character) override;
    void DisableCarController();

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void ReturnToPool() override;

private:
    void EnableDisableVehicle(bool on);
};

}  // namespace kestrun::game
