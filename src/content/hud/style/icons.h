/// The interface's icons, drawn by code in white so that a widget's colour tints them: what the round action
/// buttons, the counters and the menus show.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace kestrun::content::hud {

enum class Icon {
    Jump,
    Sprint,
    Fly,
    FlySprint,
    Fire,
    Aim,
    Grenade,
    Roll,
    Laser,
    Power1,
    Power2,
    Power3,
    Action,
    Brake,
    Boost,
    Horn,
    Up,
    Down,
    Map,
    Pause,
    Weapons,
    Cheats,
    Spin,
    Close,
    Back,
    Coin,
    Health,
    Stamina,
    Star,
    Ad,
    Lock,
    Check,
    Plus,
    Minus,
    Play,
    Previous,
    Next,
    Home,
};

/// Every icon, in the order above.
const std::vector<Icon>& Icons();
std::string_view IconName(Icon icon);

/// The share of its picture, about the middle, that an icon keeps inside; the rest is clear.
inline constexpr float iconBox = 0.84f;
/// Pixels across an icon's texture: sharp on the largest button at 1080 high, and smooth when drawn smaller.
inline constexpr int iconPixels = 128;

Image DrawIcon(Icon icon, int pixels = iconPixels);
/// Made once for each engine, the first time it is asked for.
TextureId IconTexture(Icon icon);

}  // namespace kestrun::content::hud
