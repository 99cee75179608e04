/*
 * Serves the environment settings from one function-local object, and names as the sun the first
 * light on the list that enabling and disabling maintain.
 */
#include "engine/render/environment.h"

#include "engine/render/detail/enrolment.h"

namespace kestrun {

EnvironmentSettings& Environment::Current() {
    static Static<EnvironmentSettings> settings;
    return settings;
}

Ref<Light> Light::Sun() {
    const auto& lights = detail::Enrolment<Light>::All();
    return lights.empty() ? Ref<Light>() : Ref<Light>(*lights.front());
}

void Light::Enabled() { detail::Enrolment<Light>::Join(*this); }

void Light::Disabled() { detail::Enrolment<Light>::Leave(*this); }

}  // namespace kestrun
