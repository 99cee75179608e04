/// Keeping the city affordable on slow phones: the traffic spawner follows the camera the player looks through, and
/// a frame rate that stays low in the first 20 s shortens the view and thins the traffic.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrun {
class Camera;
}

namespace kestrun::game {

class GameplayController;
class MTSTrafficSpawner;

class PerformanceSetting : public Component {
public:
    static constexpr float slowFrameRate = 24;  // frames per second
    static constexpr float firstLook = 10;      // s of game time
    static constexpr float laterLook = 5;       // s between the later looks
    static constexpr float shortView = 200;     // m
    static constexpr float shorterView = 150;   // m
    static constexpr int fewerCars = 10;
    static constexpr int fewestCars = 7;

    std::vector<Ref<Camera>> allCamera;
    Ref<MTSTrafficSpawner> trafficSpawner;
    Ref<GameplayController> gameplayController;
    float followInterval = 0.25f;  // s
    float avgFrameRate = 0;

    void UpdateSpawnerFollow();
    Ref<Camera> GetActiveCamera() const;
    void SetFarClipForAll(float value);

protected:
    void Started() override;
    void Enabled() override;

private:
    Routine CheckFrameRate();
    float Average();
};

}  // namespace kestrun::game
