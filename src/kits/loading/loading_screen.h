/// Loads scenes by name behind a full-screen overlay. The overlay comes up at once, lasts across the load at a time
/// scale of 1, fills its progress bar, and fades once the new scene runs; while it is up it takes every touch.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace kestrun::ui {
class CanvasGroup;
class Image;
}  // namespace kestrun::ui

namespace kestrun::loading {

/// The game registers the overlay's look under this name: an inactive tree with a `LoadingScreen` at its root.
inline constexpr std::string_view screenTemplate = "LoadingScreen";

/// The overlay, made from its template on the first load and kept until the game quits.
class LoadingScreen : public Component {
public:
    float shortestShown = 0.8f;  // s of real time it stays up, so that a quick load reads as one and does not flash
    float fadeTime = 0.3f;       // s of real time of its fade once the scene runs
    float loadedShare = 0.9f;    // of the bar filled while the scene is still loading
    Ref<ui::Image> progressFill;
    /// Faded out at the end.
    Ref<ui::CanvasGroup> group;

    /// Loads that scene singly behind the overlay, which it makes the first time. An unknown scene is a fault and
    /// changes nothing, and so does the scene already on its way.
    static void LoadScene(std::string_view scene);
    /// From a load's start until its overlay has gone.
    static bool IsLoading();

protected:
    /// Hears the scenes arrive.
    void Created() override;

private:
    Routine Load(std::string scene);
    void SetFill(float share);

    bool loading = false;
    std::string awaited;  ///< the scene being loaded, until it runs
};

}  // namespace kestrun::loading
