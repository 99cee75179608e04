/// The figures of a run's frames since the last `measure`, for `--stats`.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace playtest {

class FrameStats {
public:
    struct Drawn {
        double milliseconds;
        int drawCalls;
        int triangles;
    };

    /// Forgets the frames; the latest load stays, since a script measures once the scene it loaded runs.
    void Restart() {
        const double loadMs = latestLoadMs;
        *this = FrameStats{};
        latestLoadMs = loadMs;
    }
    void AddFrame(double simulationMs, double physicsMs, const std::optional<Drawn>& drawn);
    void SceneLoaded(double loadMs) { latestLoadMs = loadMs; }

    /// One line of JSON.
    std::string Json(int objects) const;

private:
    std::vector<double> simulation;  ///< ms of each frame, drawing left out
    std::vector<double> drawing;     ///< ms of each frame that was drawn
    double physicsTotalMs = 0;
    int mostDrawCalls = 0;
    int mostTriangles = 0;
    double latestLoadMs = 0;
};

}  // namespace playtest
