/// The radio panel of a vehicle: it plays a song while shown, and its buttons skip, pause and turn the volume.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace kestrun::ui {
class Image;
}

namespace kestrun::game {

class MRadio : public Component {
public:
    static constexpr float volumeStep = 0.1f;  ///< of the radio's volume, 0..1, for each press

    TextureId pauseSprite;
    TextureId resumeSprite;
    Ref<ui::Image> ResumePauseImage;
    bool isPaused = false;

    void NextSong();
    void PreviousSong();
    void VolumeUp() { ChangeVolume(volumeStep); }
    void VolumeDown() { ChangeVolume(-volumeStep); }
    void CloseRadio() { Self().Hide(); }
    void PauseOrResume();

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void ChangeVolume(float change);
    /// A song that starts plays whether or not the last one was paused, and the button says so.
    void ShowPlaying();
};

/// Silences all the game's sound while its object is shown.
class SoundController : public Component {
protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace kestrun::game
