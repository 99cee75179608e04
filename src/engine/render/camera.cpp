/*
 * Derives the view and projection matrices from a camera's settings and its object's world pose,
 * and uses them to convert between world points and pixels. Nothing is cached, so a change of
 * pose, viewport or target shows in the next call. Space is left-handed with depth from -1 to 1,
 * and `ScreenToRay` relies on that range.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/detail/enrolment.h"

namespace kestrun {

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : detail::Enrolment<Camera>::All()) {
        // Cameras that draw to a target are passed over. Of equal priorities, the one enrolled
        // first stays main.
        if (!camera->target && (!main || camera->priority > main->priority)) main = camera;
    }
    return main;
}

void Camera::Enabled() { detail::Enrolment<Camera>::Join(*this); }

void Camera::Disabled() { detail::Enrolment<Camera>::Leave(*this); }

ScreenRect Camera::PixelRect() const {
    const Vec2 whole = target ? target->Size() : Screen::Size();
    // At least one pixel a side, so that `Aspect` and `ScreenToRay` never divide by zero.
    return {glm::round(viewport.min * whole), glm::max(glm::round(viewport.size * whole), Vec2{1})};
}

float Camera::Aspect() const {
    const Vec2 size = PixelRect().size;
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    const Pose& pose = Self().WorldPose();
    return glm::lookAtLH(pose.position, pose.position + pose.Forward(), pose.rotation * axis::up);
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        // A size of 5 on 1280 by 720 pixels shows about 8.9 m to either side.
        const float halfWidth = orthographicSize * Aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(Radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
    // Kept apart from the clip position because its z is already the depth in metres.
    const Vec4 seen = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * seen;
    // Behind the camera w is negative; dividing by its size keeps left and right where they were.
    const Vec2 device = Vec2(clip) / std::max(std::abs(clip.w), 1e-6f);
    const ScreenRect rect = PixelRect();
    return {rect.min + (device * 0.5f + 0.5f) * rect.size, seen.z};
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const ScreenRect rect = PixelRect();
    // Maps the rectangle to -1..1: pixel 640 of a width of 1280 from 0 gives 0, the middle.
    const Vec2 device = (pixel - rect.min) / rect.size * 2.f - 1.f;
    const Mat4 unproject = glm::inverse(ProjectionMatrix() * ViewMatrix());
    const auto at = [&](float depth) {
        const Vec4 point = unproject * Vec4(device, depth, 1);
        // Dividing by w undoes the perspective.
        return Vec3(point) / point.w;
    };
    const Vec3 near = at(-1);
    return {near, Normalized(at(1) - near)};
}

}  // namespace kestrun
