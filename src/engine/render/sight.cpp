/*
 * Decides whether an eye sees a thing and at what distance, and tells skinned renderers when a
 * camera sees them. SeenDistance holds the test; Run applies it in the draw phase to each enrolled
 * body against every enrolled camera, keeps the nearest distance, then raises the events in a
 * second loop.
 */
#include "engine/render/detail/sight.h"

#include "engine/render/detail/enrolment.h"
#include "engine/time/time.h"

namespace kestrun::detail {

float SeenDistance(const Frustum& frustum, Vec3 eye, uint32_t layerMask, const Camera* camera, int layer,
                   const Bounds& bounds, float cullDistance) {
    // -1 means unseen, so callers must test for below zero: a distance of 0 still counts as seen.
    // The layer also indexes the camera's cull distances.
    if (!(layerMask >> layer & 1u) || bounds.IsEmpty() || !frustum.Overlaps(bounds)) return -1;
    const float distance = Distance(eye, bounds.Nearest(eye));
    const float layerDistance = camera ? camera->layerCullDistances[layer] : 0;
    if (layerDistance > 0 && distance > layerDistance) return -1;
    if (cullDistance > 0 && distance > cullDistance) return -1;
    return distance;
}

void SightSystem::Run(Phase phase) {
    if (phase != Phase::Draw) return;
    struct View {
        const Camera* camera;
        Frustum frustum;
        Vec3 eye;
    };
    // Each frustum is built once here rather than again for each body.
    std::vector<View> views;
    for (const Camera* camera : Enrolment<Camera>::All()) {
        views.push_back(
            {camera, Frustum::Of(camera->ProjectionMatrix() * camera->ViewMatrix()), camera->Self().Position()});
    }
    seen.clear();
    for (SkinnedMeshRenderer* body : Enrolment<SkinnedMeshRenderer>::All()) {
        if (!body->mesh) continue;
        const Bounds bounds = body->WorldBounds();
        const int layer = body->Self().Layer();
        float nearest = -1;
        for (const View& view : views) {
            const float distance =
                SeenDistance(view.frustum, view.eye, view.camera->cullingMask, view.camera, layer, bounds, 0);
            // Results of -1, 40 and 25 leave 25.
            if (distance >= 0 && (nearest < 0 || distance < nearest)) nearest = distance;
        }
        if (nearest < 0) continue;
        body->seenDistance = nearest;
        seen.push_back(body);
    }
    // Handlers may change the scene, so they hear of it only after the walk.
    for (SkinnedMeshRenderer* body : seen) {
        // Set before the event, so a handler already reads this frame's number.
        body->seenFrame = Time::FrameCount();
        body->onSeen.Raise();
    }
}

}  // namespace kestrun::detail
