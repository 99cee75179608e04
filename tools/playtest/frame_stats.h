/// The figures of a run's frames since the last `measure`, for `--stats`.
#pragma once

#include <string>
#include <vector>

namespace playtest {

class FrameStats {
public:
    void Restart() { simulation.clear(); }
    void AddFrame(double simulationMs) { simulation.push_back(simulationMs); }
    void SceneLoaded(double loadMs) { latestLoadMs = loadMs; }

    /// One line of JSON.
    std::string Json(int objects) const;

private:
    std::vector<double> simulation;  ///< ms of each frame
    double latestLoadMs = 0;
};

}  // namespace playtest
