// Every effect of the game, rendered once and measured: audible, unclipped, of a sensible length, each its own,
// repeatable, and seamless where it loops.
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "content/sound/sounds.h"
#include "content/sound/synth/wave.h"

namespace kestrun::content::sound {
namespace {

const std::map<std::string, Samples>& Rendered() {
    static const std::map<std::string, Samples> rendered = [] {
        std::map<std::string, Samples> all;
        for (const Sound& effect : Effects()) all.emplace(effect.name, effect.make());
        return all;
    }();
    return rendered;
}

/// The loudness of the loudest twentieth of a second.
float LoudestRms(const std::vector<float>& values) {
    const size_t window = sampleRate / 20;
    float loudest = 0;
    for (size_t start = 0; start < values.size(); start += window / 2) {
        const size_t end = std::min(values.size(), start + window);
        loudest = std::max(loudest, Wave(std::vector<float>(values.begin() + start, values.begin() + end)).Rms());
    }
    return loudest;
}

TEST(SoundEffects, EachIsAudibleUnclippedAndOfASensibleLength) {
    ASSERT_GT(Effects().size(), 100u);
    for (const auto& [name, samples] : Rendered()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(samples.channels, 1);  // so that the game can place it in space
        EXPECT_EQ(samples.rate, sampleRate);
        const Wave wave(samples.values);
        EXPECT_LT(wave.Peak(), 1);
        EXPECT_GT(wave.Peak(), 0.3f);
        EXPECT_GT(LoudestRms(samples.values), 0.05f);
        EXPECT_GE(wave.Seconds(), 0.03f);
        EXPECT_LE(wave.Seconds(), 10);
        EXPECT_TRUE(
            std::all_of(samples.values.begin(), samples.values.end(), [](float v) { return std::isfinite(v); }));
    }
}

TEST(SoundEffects, NoTwoAreTheSameAndEachRendersTheSameAgain) {
    std::map<std::vector<float>, std::string> seen;
    for (const Sound& effect : Effects()) {
        const Samples& first = Rendered().at(std::string(effect.name));
        EXPECT_EQ(effect.make().values, first.values) << effect.name;
        const auto [other, fresh] = seen.emplace(first.values, effect.name);
        EXPECT_TRUE(fresh) << effect.name << " sounds just like " << other->second;
    }
}

TEST(SoundEffects, LoopsRunFromTheirEndIntoTheirStartWithoutAClick) {
    int loops = 0;
    for (const Sound& effect : Effects()) {
        if (!effect.loops) continue;
        ++loops;
        const std::vector<float>& values = Rendered().at(std::string(effect.name)).values;
        // The jump over the seam is no bigger than the steps between neighbouring samples on either side of it.
        constexpr size_t near = 200;
        float usualStep = 0;
        for (size_t i = 1; i < near; ++i) {
            usualStep += std::abs(values[i] - values[i - 1]);
            usualStep += std::abs(values[values.size() - i] - values[values.size() - i - 1]);
        }
        usualStep /= 2 * (near - 1);
        EXPECT_LE(std::abs(values.back() - values.front()), 4 * usualStep + 1e-4f) << effect.name;
        EXPECT_GE(Wave(values).Seconds(), 0.5f) << effect.name;  // long enough not to buzz at its own repeat
    }
    EXPECT_GE(loops, 15);
}

TEST(SoundEffects, TheSixGunsSoundApart) {
    const char* guns[] = {"PistolShot", "SmgShot", "ShotgunShot", "AssaultRifleShot", "BlasterShot", "SniperRifleShot"};
    // Length and brightness (crossings of zero a second) together tell them apart.
    struct Print {
        float seconds, crossings;
    };
    std::vector<Print> prints;
    for (const char* gun : guns) {
        const std::vector<float>& values = Rendered().at(gun).values;
        int crossings = 0;
        for (size_t i = 1; i < values.size(); ++i) crossings += (values[i - 1] < 0) != (values[i] < 0);
        const float seconds = Wave(values).Seconds();
        prints.push_back({seconds, float(crossings) / seconds});
    }
    for (size_t a = 0; a < prints.size(); ++a) {
        for (size_t b = a + 1; b < prints.size(); ++b) {
            const float length = std::abs(std::log(prints[a].seconds / prints[b].seconds));
            const float brightness = std::abs(std::log(prints[a].crossings / prints[b].crossings));
            EXPECT_GT(std::max(length, brightness), 0.15f) << guns[a] << " and " << guns[b];
        }
    }
}

}  // namespace
}  // namespace kestrun::content::sound
