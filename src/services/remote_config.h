/// What the game asks of the remote-configuration service: start the services platform, fetch the values once,
/// and read them by key. Every callback comes on the main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace kestrun::services {

/// Where fetched values came from; the numbers are the service's own.
enum class ConfigOrigin { Defaults = 0, Cache = 1, Remote = 2 };

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    /// The services platform that the configuration runs on. The error is empty on success.
    virtual void InitializeServices(std::function<void(std::optional<std::string> error)> done) = 0;
    /// Raises `onFetchCompleted` once the values are in.
    virtual void Fetch() = 0;
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    virtual float GetFloat(std::string_view key, float fallback) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;

    Event<ConfigOrigin> onFetchCompleted;
};

}  // namespace kestrun::services
