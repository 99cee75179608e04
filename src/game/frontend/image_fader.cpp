/*
 * Builds one looping sequence with a step for each picture, and a separate looping tween for the
 * progress bar. Enabling first stops and resets what ran before, so the pictures and the bar start
 * from a known state.
 */
#include "game/frontend/image_fader.h"

#include "engine/ui/image.h"

namespace kestrun::game {

void RelaxingImageFader::Reset() {
    for (const Ref<ui::Image>& image : images) {
        if (image) image->SetAlpha(minAlpha);
    }
    if (!images.empty() && images.front()) images.front()->SetAlpha(maxAlpha);
    currentImageIndex = 0;
    if (progressFill) progressFill->fillAmount = 0;
}

void RelaxingImageFader::Stop() {
    // A sequence cut short can leave two pictures half faded, so the first picture is restored.
    if (sequence.IsPlaying()) {
        sequence.Cancel();
        Reset();
    }
    progressTween.Cancel();
    sequence = progressTween = {};
}

Tween RelaxingImageFader::FadeImage(int index, float alpha) const {
    return tween::Fade(*images[index], alpha, fadeDuration).With(fadeEase);
}

void RelaxingImageFader::Enabled() {
    Stop();
    Reset();
    const int count = static_cast<int>(images.size());
    if (count > 0) {
        TweenSequence show(Self());
        for (int i = 0; i < count; ++i) {
            // Wraps round: of three pictures, the last fades into picture 0, where the loop begins
            // again.
            const int next = (i + 1) % count;
            // Full alpha is set here because the step before may not have faded this picture in: a
            // missing neighbour skips the cross-fade.
            show.AppendCall([this, i] {
                currentImageIndex = i;
                if (images[i]) images[i]->SetAlpha(maxAlpha);
            });
            show.AppendPause(displayDuration);
            if (!images[i] || !images[next]) continue;
            if (count == 1) {
                // A picture alone fades out, and then back in.
                show.Append(FadeImage(i, minAlpha)).Append(FadeImage(i, maxAlpha));
            } else {
                // Joined, so both fades run at once: three pictures at 1.5 s alone and 1.2 s of
                // fading take 8.1 s a round.
                show.Append(FadeImage(i, minAlpha)).Join(FadeImage(next, maxAlpha));
            }
        }
        sequence = show.AsTween().Looped().InRealTime(useUnscaledTime).Play();
    }
    if (!progressFill) return;
    const Ref<ui::Image> fill = progressFill;
    progressTween = tween::Value(
                        fill->Self(), [] { return 0.f; }, [fill](float amount) { fill->fillAmount = Clamp01(amount); },
                        1, progressFillTime)
                        .With(progressEase)
                        .Looped()
                        .InRealTime(useUnscaledTime)
                        .Play();
}

}  // namespace kestrun::game
