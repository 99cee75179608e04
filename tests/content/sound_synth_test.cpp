// The synthesiser's parts, measured on plain signals: pitch by counting cycles, tone colour by filtering sines.
#include <cmath>

#include <gtest/gtest.h>

#include "content/sound/synth/source.h"

namespace kestrun::content::sound {
namespace {

/// Cycles a second, from the upward crossings of zero.
float MeasuredFrequency(const Wave& wave) {
    // A crossing is a negative sample followed by one at or above zero, so a sample of exactly
    // zero counts once and silence counts nothing. A rise that begins on the first sample is
    // missed: 440 cycles in a second can measure 439.
    int crossings = 0;
    for (size_t i = 1; i < wave.values.size(); ++i) crossings += wave.values[i - 1] < 0 && wave.values[i] >= 0;
    return float(crossings) / wave.Seconds();
}

/// How much of a sine of that frequency the step lets through, past its first tenth of a second.
float PassedShare(float hz, Wave& (*step)(Wave&)) {
    Wave wave = Tone(Shape::Sine, 1, hz);
    // The step changes the wave in place, so the level before it is taken first and the returned
    // reference is not needed.
    const float before = wave.Rms();
    step(wave);
    // The filter is still settling in this stretch. The sweep tested below also lasts a tenth of a
    // second, so only its shut state is measured.
    wave.values.erase(wave.values.begin(), wave.values.begin() + sampleRate / 10);
    return wave.Rms() / before;
}

/// The share of a sound's energy in its changes from sample to sample: more for brighter sounds.
float Brightness(const Wave& wave) {
    // Both sums grow with the square of the loudness, so the ratio ignores it: the values 1, -1, 1
    // give (4 + 4) / (1 + 1) = 4, and so do values half as large. A silent wave would divide zero
    // by zero.
    double change = 0, level = 0;
    for (size_t i = 1; i < wave.values.size(); ++i) {
        change += std::pow(wave.values[i] - wave.values[i - 1], 2);
        level += std::pow(wave.values[i], 2);
    }
    return float(change / level);
}

TEST(SoundSynth, EachShapeSoundsAtItsFrequencyWithinFullScale) {
    for (const Shape shape : {Shape::Sine, Shape::Saw, Shape::Square, Shape::Triangle}) {
        const Wave wave = Tone(shape, 1, 440);
        EXPECT_NEAR(MeasuredFrequency(wave), 440, 2) << int(shape);
        EXPECT_GT(wave.Peak(), 0.9f) << int(shape);
        EXPECT_LT(wave.Peak(), 1.2f) << int(shape);
    }
    EXPECT_NEAR(MeasuredFrequency(Fm(1, 300, 1, 0.5f)), 300, 2);
    // Stacked saws can cross zero more than once a cycle; two low passes near the fundamental
    // leave one crossing to count.
    EXPECT_NEAR(MeasuredFrequency(Supersaw(1, 200, 5, 10).LowPass(250, 0.5f).LowPass(250, 0.5f)), 200, 6);
}

TEST(SoundSynth, CurvesBendBetweenTheirPoints) {
    EXPECT_NEAR(Sweep(100, 400, 2).At(1), 200, 0.01f);  // halfway in time is halfway in ratio
    EXPECT_EQ(Sweep(100, 400, 2).At(5), 400);
    const Curve fast{{0, 1}, {1, 0, Curve::Bend::Fast}};
    const Curve slow{{0, 1}, {1, 0, Curve::Bend::Slow}};
    EXPECT_LT(fast.At(0.5f), 0.5f);
    EXPECT_GT(slow.At(0.5f), 0.5f);
    const Curve envelope = Adsr(0.1f, 0.2f, 0.5f, 1, 0.3f);
    EXPECT_NEAR(envelope.At(0.05f), 0.5f, 1e-4f);
    EXPECT_NEAR(envelope.At(0.1f), 1, 1e-4f);
    EXPECT_NEAR(envelope.At(0.8f), 0.5f, 1e-4f);
    EXPECT_EQ(envelope.At(2), 0);
    // A quarter of a second into a 1 Hz wobble is the crest of its sine, which lifts 2 by half of
    // itself: 2 x 1.5 = 3.
    EXPECT_NEAR(Curve(2).Wobble(1, 0.5f).At(0.25f), 3, 1e-4f);
    // The steps apply in the order written: 200 x 2 + 1 = 401, where adding first would give 402.
    EXPECT_NEAR(Sweep(100, 400, 2).Times(2).Plus(1).At(1), 401, 0.02f);
    // For a glide by equal ratios that mean is (800 - 200) / ln 4, about 433, not the 500 of a
    // straight glide.
    EXPECT_NEAR(MeasuredFrequency(Tone(Shape::Sine, 1, Sweep(200, 800, 1))), 433, 8);  // the mean of the glide
}

TEST(SoundSynth, NoiseRepeatsForItsSeedAndDarkensWithItsColour) {
    EXPECT_EQ(Noise(Colour::Pink, 0.1f, 7).values, Noise(Colour::Pink, 0.1f, 7).values);
    EXPECT_NE(Noise(Colour::Pink, 0.1f, 7).values, Noise(Colour::Pink, 0.1f, 8).values);
    const float white = Brightness(Noise(Colour::White, 1, 1));
    const float pink = Brightness(Noise(Colour::Pink, 1, 1));
    const float brown = Brightness(Noise(Colour::Brown, 1, 1));
    EXPECT_GT(white, 3 * pink);
    EXPECT_GT(pink, 3 * brown);
    for (const Colour colour : {Colour::White, Colour::Pink, Colour::Brown}) {
        const float rms = Noise(colour, 1, 3).Rms();
        EXPECT_GT(rms, 0.1f) << int(colour);
        EXPECT_LT(rms, 0.8f) << int(colour);
    }
    const Wave dust = Dust(1, 50, 2);
    const auto clicks = std::count_if(dust.values.begin(), dust.values.end(), [](float v) { return v != 0; });
    EXPECT_NEAR(double(clicks), 50, 20);
}

TEST(SoundSynth, FiltersPassTheirBandAndCutTheRest) {
    struct Case {
        const char* what;
        Wave& (*step)(Wave&);
        float hz, least, most;
    };
    // The plain filters are tried three octaves from their 1000 Hz cutoff, at 8000 and 125. A
    // slope of 6 dB an octave would still pass about 1/8 = 0.125 there, so the limit of 0.03 asks
    // for a steeper one. At a resonance of 8 the cutoff itself is lifted about eightfold.
    const Case cases[] = {
        {"low pass below", [](Wave& w) -> Wave& { return w.LowPass(1000); }, 200, 0.95f, 1.05f},
        {"low pass above", [](Wave& w) -> Wave& { return w.LowPass(1000); }, 8000, 0, 0.03f},
        {"high pass above", [](Wave& w) -> Wave& { return w.HighPass(1000); }, 8000, 0.95f, 1.05f},
        {"high pass below", [](Wave& w) -> Wave& { return w.HighPass(1000); }, 125, 0, 0.03f},
        {"band pass centre", [](Wave& w) -> Wave& { return w.BandPass(1000, 4); }, 1000, 0.95f, 1.05f},
        {"band pass far", [](Wave& w) -> Wave& { return w.BandPass(1000, 4); }, 4000, 0, 0.1f},
        {"resonant peak", [](Wave& w) -> Wave& { return w.LowPass(1000, 8); }, 1000, 7, 9},
        {"swept shut", [](Wave& w) -> Wave& { return w.LowPass(Sweep(8000, 100, 0.1f)); }, 2000, 0, 0.03f},
    };
    for (const Case& c : cases) {
        const float share = PassedShare(c.hz, c.step);
        EXPECT_GE(share, c.least) << c.what;
        EXPECT_LE(share, c.most) << c.what;
    }
}

TEST(SoundSynth, ALoopRunsFromItsEndIntoItsStartWithoutASeam) {
    Wave wave = Noise(Colour::Brown, 1, 4);
    wave.Loop(0.1f);
    // A tenth of a second is spent on overlapping the end with the start, so 1 s of noise leaves
    // 0.9 s.
    EXPECT_EQ(wave.values.size(), size_t(FramesOf(0.9f)));
    // Noise has no fixed step, so the largest step inside the loop bounds the one from its end to
    // its start.
    float largestStep = 0;
    for (size_t i = 1; i < wave.values.size(); ++i)
        largestStep = std::max(largestStep, std::abs(wave.values[i] - wave.values[i - 1]));
    EXPECT_LE(std::abs(wave.values.back() - wave.values.front()), largestStep);
    // The fold keeps the loudness: the start is as loud as the middle.
    const Wave start(std::vector<float>(wave.values.begin(), wave.values.begin() + FramesOf(0.1f)));
    EXPECT_NEAR(start.Rms() / wave.Rms(), 1, 0.3f);
}

TEST(SoundSynth, LevelStepsShapeTheSound) {
    Wave wave = Tone(Shape::Sine, 0.5f, 100).Gain(0.2f);
    // Steps change a wave in place; the copy keeps `wave` at its peak of 0.2 for the checks after.
    EXPECT_NEAR(Wave(wave).Normalize(0.5f).Peak(), 0.5f, 1e-5f);
    EXPECT_EQ(Wave::Silence(1).Normalize().Peak(), 0);
    // Saturation keeps full scale and lifts the quiet.
    EXPECT_NEAR(Tone(Shape::Sine, 0.5f, 100).Saturate(4).Peak(), 1, 1e-3f);
    EXPECT_GT(Wave(wave).Saturate(4).Rms(), 2 * wave.Rms());
    // Half a second mixed in at 0.25 s ends at 0.75 s, so the half second of silence has to grow;
    // 0.2 s lies before the mixed sound and stays zero.
    Wave mixed = Wave::Silence(0.5f).Mix(wave, 1, 0.25f);
    EXPECT_NEAR(mixed.Seconds(), 0.75f, 1e-4f);
    EXPECT_EQ(mixed.values[FramesOf(0.2f)], 0);
    EXPECT_NEAR(Wave(wave).Cut(0.1f).Seconds(), 0.1f, 1e-4f);
    EXPECT_EQ(Wave(wave).Cut(0.1f).values.back(), 0);  // faded, not chopped
}

TEST(SoundSynth, EchoAndReverbLeaveADyingTail) {
    const Wave hit = Noise(Colour::White, 0.02f, 5);
    // Both times must lie within the wave: the room lasts 1.02 s, so a slice up to 1 s still fits.
    const auto tail = [](const Wave& wave, float from, float to) {
        return Wave(std::vector<float>(wave.values.begin() + FramesOf(from), wave.values.begin() + FramesOf(to))).Rms();
    };
    const Wave room = Wave(hit).Reverb(1, 0.5f);
    EXPECT_NEAR(room.Seconds(), 1.02f, 1e-3f);
    EXPECT_GT(tail(room, 0.1f, 0.2f), 0.01f);
    EXPECT_LT(tail(room, 0.9f, 1), tail(room, 0.1f, 0.2f) / 10);
    const Wave echo = Wave(hit).Echo(0.2f, 0.5f, 1);
    EXPECT_GT(tail(echo, 0.2f, 0.22f), 0.1f);   // the first repeat
    EXPECT_LT(tail(echo, 0.1f, 0.18f), 1e-4f);  // silence between
    EXPECT_LT(tail(echo, 0.4f, 0.42f), tail(echo, 0.2f, 0.22f));
}

}  // namespace
}  // namespace kestrun::content::sound
