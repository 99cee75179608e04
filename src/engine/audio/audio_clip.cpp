#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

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

/// The threads that make sounds, each taking the next sound asked for. They are few and live as long as the program,
/// so that what they allocate stays in the same few heaps load after load: many short-lived threads at once would
/// each take a heap of its own, and those heaps grow with every scene that asks for its sounds anew. The program lets
/// them finish what was asked before it ends, so that none is still at work while what it hands its sound to is torn
/// down.
class Makers {
public:
    Makers() {
        constexpr int mostThreads = 4;
        const int count = std::clamp(Device::RealProcessorCount() - 1, 1, mostThreads);
        for (int i = 0; i < count; ++i) threads.emplace_back([this] { Run(); });
    }

    ~Makers() {
        {
            const std::lock_guard hold(lock);
            ending = true;
        }
        waiting.notify_all();
    }

    void Add(std::function<void()> job) {
        {
            const std::lock_guard hold(lock);
            jobs.push_back(std::move(job));
        }
        waiting.notify_one();
    }

private:
    void Run() {
        for (;;) {
            std::unique_lock hold(lock);
            waiting.wait(hold, [this] { return ending || !jobs.empty(); });
            if (jobs.empty()) return;
            const std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            hold.unlock();
            job();
        }
    }

    std::mutex lock;
    std::condition_variable waiting;
    std::deque<std::function<void()>> jobs;
    bool ending = false;
    std::vector<std::jthread> threads;  ///< last, so that they are joined before the rest goes
};

/// First made when the first sound is, so it goes before what the makers hand their sounds to.
Makers& SoundMakers() {
    static Makers makers;
    return makers;
}

void MakeOnWorker(const std::function<Samples()>& make, const std::shared_ptr<AudioClip::Data>& data) {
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
        auto making = std::make_shared<std::packaged_task<Samples()>>(maker->second);
        data->making = making->get_future();
        SoundMakers().Add([making] { (*making)(); });
        return AudioClip(data);
    }
    SoundMakers().Add([make = maker->second, data] { MakeOnWorker(make, data); });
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
