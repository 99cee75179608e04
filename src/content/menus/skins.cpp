/*
 * Gives an object a skin switcher loaded with one hero's material, textures and save key.
 */
#include "content/menus/skins.h"

#include "content/cast/cast.h"
#include "game/frontend/menu_details.h"

namespace kestrun::content::menus {

// Hero 0 uses the bare key "CharTex", while hero 2 gets "CharTex2".
std::string SkinKey(int hero) { return hero == 0 ? "CharTex" : "CharTex" + std::to_string(hero); }

game::CharacterTextureSwitcher& AddSkinSwitcher(Object& holder, int hero) {
    auto& switcher = holder.Add<game::CharacterTextureSwitcher>();
    const cast::Look& look = cast::HeroLook(hero);
    switcher.mat = cast::SkinMaterial(look);
    switcher.textures = cast::SkinTextures(look);
    switcher.prefsKey = SkinKey(hero);
    return switcher;
}

}  // namespace kestrun::content::menus
