#include "content/fx/trail.h"

#include "engine/time/time.h"

namespace kestrun::content::fx {

void Trail::Enabled() {
    // Shown again somewhere else, as a pooled rocket is: no ribbon back to where it was.
    points.clear();
    points.push_back({Self().Position(), Time::Now()});
}

void Trail::LateTick() {
    const float now = Time::Now();
    const Vec3 here = Self().Position();
    if (points.empty() || Distance(points.back().position, here) >= spacing) points.push_back({here, now});
    while (!points.empty() && (now - points.front().born > lifetime || static_cast<int>(points.size()) > mostPoints))
        points.pop_front();

    LineRenderer& line = *Self().Get<LineRenderer>();
    line.inWorldSpace = true;
    line.points.clear();
    for (const Point& point : points) line.points.push_back(point.position);
    if (line.points.empty() || line.points.back() != here) line.points.push_back(here);
}

}  // namespace kestrun::content::fx
