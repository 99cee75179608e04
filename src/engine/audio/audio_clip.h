/// Sounds in memory. The game makes its own in code; a clip can also be asked for by name, and is then made in the
/// background from what was added under that name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrun {

struct Samples {
    int channels = 1;           ///< 1 or 2; only single-channel sound is placed in space
    int rate = 44100;           ///< frames per second
    std::vector<float> values;  ///< -1..1, the channels interleaved
};

/// A handle that copies cheaply; copies share one sound. An empty one plays nothing.
class AudioClip {
public:
    AudioClip() = default;
    static AudioClip FromSamples(std::string_view name, Samples samples);

    /// Says how to make the clip of that name, for `Load`. Main thread only.
    static void Add(std::string_view name, std::function<Samples()> make);
    /// Starts making the clip in the background; it plays once it is ready. An unknown name gives an empty clip.
    static AudioClip Load(std::string_view name);

    explicit operator bool() const { return data != nullptr; }
    bool IsLoaded() const;
    const std::string& Name() const;
    /// In seconds; 0 until loaded.
    float Length() const;
    /// Null until loaded. Main thread only.
    const Samples* Loaded() const;
    /// Whether another handle shares this one's sound.
    bool IsShared() const { return data.use_count() > 1; }

    bool operator==(const AudioClip&) const = default;

    struct Data;

private:
    explicit AudioClip(std::shared_ptr<Data> shared) : data(std::move(shared)) {}

    std::shared_ptr<Data> data;
};

}  // namespace kestrun
