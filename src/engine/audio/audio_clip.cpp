#include "engine/audio/audio_clip.h"

#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "engine/core/fault.h"
#include "engine/core/main_thread.h"
#include "engine/core/static.h"
#include "engine/platform/device.h"

namespace kestrun {

struct AudioClip::Data {
    std::string name;
    Samples samples;
    bool loaded = false;
    /// Being made on a worker for a run that must repeat exactly: the first look waits for it.
    std::future<Samples> making;
};

namespace {

Static<std::map<std::string, std::function<Samples()>, std::less<>>> makers;
/// The clips asked for by name that someone still holds, so that asking again shares the sound instead of making
/// it anew.
Static<std::map<std::string, std::weak_ptr<AudioClip::Data>, std::less<>>> named;

void Check(const Samples& samples, std::string_view name) {
    if (samples.channels != 1 && samples.channels != 2) {
        Faults::Report(fmt::format("The sound {} has {} channels; it must have 1 or 2", name, samples.channels));
    }
}

/// The sounds being made on other threads. The program waits for them as it ends, so that none is still at work
/// while what it hands its sound to is torn down.
class Workers {
public:
    ~Workers() {
        std::unique_lock hold(lock);
        idle.wait(hold, [this] { return running == 0; });
    }

    void Started() {
        const std::lock_guard hold(lock);
        ++running;
    }

    void Finished() {
        const std::lock_guard hold(lock);
        --running;
        idle.notify_all();
    }

private:
    std::mutex lock;
    std::condition_variable idle;
    int running = 0;
};

/// First made when the first sound is, so it goes before what the workers hand their sounds to.
Workers& SoundWorkers() {
    static Workers workers;
    return workers;
}

/// Takes both by value, so that they are gone by the time the worker says it has finished.
void MakeOnWorker(std::function<Samples()> make, std::shared_ptr<AudioClip::Data> data) {
    try {
        auto made = std::make_shared<Samples>(make());
        MainThread::Post([made, data] {
            Check(*made, data->name);
            data->samples = std::move(*made);
            data->loaded = true;
        });
    } catch (const std::exception& error) {
        Faults::Report("making the sound " + data->name, error);
        // The next to ask tries again.
        MainThread::Post([data] {
            if (const auto known = named.find(data->name); known != named.end() && known->second.lock() == data) {
                named.erase(known);
            }
        });
    }
}

}  // namespace

AudioClip AudioClip::FromSamples(std::string_view name, Samples samples) {
    Check(samples, name);
    return AudioClip(std::make_shared<Data>(Data{std::string(name), std::move(samples), true}));
}

void AudioClip::Add(std::string_view name, std::function<Samples()> make) {
    makers[std::string(name)] = make;
    // Whoever asks from now on hears the new sound; clips already handed out keep the old one.
    if (const auto known = named.find(name); known != named.end()) named.erase(known);
}

AudioClip AudioClip::Load(std::string_view name) {
    const auto maker = makers.find(name);
    if (maker == makers.end()) return {};
    std::weak_ptr<Data>& shared = named[std::string(name)];
    if (std::shared_ptr<Data> held = shared.lock()) return AudioClip(held);
    auto data = std::make_shared<Data>(Data{std::string(name)});
    shared = data;
    // A run that must repeat exactly has it ready whenever it first looks, so in the same frame every time; it is
    // made meanwhile on the machine's other processors, as the scene goes on loading.
    if (Device::ProcessorCount() <= 1) {
        data->making = std::async(std::launch::async, maker->second);
        return AudioClip(data);
    }
    Workers& workers = SoundWorkers();
    workers.Started();
    std::thread([&workers, make = maker->second, data]() mutable {
        MakeOnWorker(std::move(make), std::move(data));
        workers.Finished();
    }).detach();
    return AudioClip(data);
}

bool AudioClip::IsLoaded() const {
    if (!data) return false;
    if (data->making.valid()) {
        try {
            data->samples = data->making.get();
            Check(data->samples, data->name);
            data->loaded = true;
        } catch (const std::exception& error) {
            Faults::Report("making the sound " + data->name, error);
        }
    }
    return data->loaded;
}

const std::string& AudioClip::Name() const {
    static const std::string none;
    return data ? data->name : none;
}

float AudioClip::Length() const {
    if (!IsLoaded() || data->samples.rate <= 0 || data->samples.channels <= 0) return 0;
    return float(data->samples.values.size()) / float(data->samples.channels) / float(data->samples.rate);
}

const Samples* AudioClip::Loaded() const { return IsLoaded() ? &data->samples : nullptr; }

}  // namespace kestrun
