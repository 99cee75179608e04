/// Small pieces of the menu: a highlight that swings sideways, a switch for a button's interactable state, and the
/// button that puts the hero's next skin on and remembers it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/time/tween.h"

namespace kestrun {
struct Material;
}

namespace kestrun::game {

class HighLighter : public Component {
public:
    static constexpr float swing = 100;    // reference px (or m) of local x that it swings to
    static constexpr float swingTime = 1;  // s of game time each way

protected:
    void Enabled() override;

private:
    /// The swing goes on while hidden; showing it again starts one afresh in its place.
    TweenHandle swinging;
};

class EnableDisableClickable : public Component {
public:
    void EnableButtonInteractable(bool on);
};

class CharacterTextureSwitcher : public Component {
public:
    std::shared_ptr<Material> mat;
    std::vector<TextureId> textures;
    std::string prefsKey = "CharTex";  ///< the saved int of the chosen skin
    int currentIndex = 0;

    /// Puts the next skin on, round to the first, saves it, and offers an interstitial.
    void NextTexture();

protected:
    void Created() override;

private:
    bool Ready() const { return mat && !textures.empty(); }
    void Apply();
};

}  // namespace kestrun::game
