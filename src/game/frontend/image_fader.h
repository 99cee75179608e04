/// The loading screen's slideshow: its pictures fade one into the next, round and round, over a progress bar that
/// fills and starts again.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace kestrun::ui {
class Image;
}

namespace kestrun::game {

class RelaxingImageFader : public Component {
public:
    std::vector<Ref<ui::Image>> images;
    float fadeDuration = 1.2f;     // s from one picture to the next
    float displayDuration = 1.5f;  // s that each picture stands alone
    float minAlpha = 0;
    float maxAlpha = 1;
    Ease fadeEase = Ease::InOutSine;
    bool useUnscaledTime = false;  ///< real time, so that it plays on at a time scale of 0
    Ref<ui::Image> progressFill;
    float progressFillTime = 7;  // s for the bar to fill
    Ease progressEase = Ease::Linear;

    TweenHandle sequence, progressTween;
    int currentImageIndex = 0;

protected:
    void Created() override { Reset(); }
    void Enabled() override;
    void Disabled() override { Stop(); }

private:
    /// The first picture alone, and an empty bar.
    void Reset();
    void Stop();
    Tween FadeImage(int index, float alpha) const;
};

}  // namespace kestrun::game
