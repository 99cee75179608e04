#include "content/hud/style/icons.h"

#include <map>

#include "content/hud/style/icon_shapes.h"
#include "content/hud/style/raster.h"
#include "engine/core/static.h"

namespace kestrun::content::hud {
namespace {

struct Entry {
    Icon icon;
    std::string_view name;
};

constexpr Entry entries[] = {
    {Icon::Jump, "Jump"},       {Icon::Sprint, "Sprint"}, {Icon::Fly, "Fly"},         {Icon::FlySprint, "FlySprint"},
    {Icon::Fire, "Fire"},       {Icon::Aim, "Aim"},       {Icon::Grenade, "Grenade"}, {Icon::Roll, "Roll"},
    {Icon::Laser, "Laser"},     {Icon::Power1, "Power1"}, {Icon::Power2, "Power2"},   {Icon::Power3, "Power3"},
    {Icon::Action, "Action"},   {Icon::Brake, "Brake"},   {Icon::Boost, "Boost"},     {Icon::Horn, "Horn"},
    {Icon::Up, "Up"},           {Icon::Down, "Down"},     {Icon::Map, "Map"},         {Icon::Pause, "Pause"},
    {Icon::Weapons, "Weapons"}, {Icon::Cheats, "Cheats"}, {Icon::Spin, "Spin"},       {Icon::Close, "Close"},
    {Icon::Back, "Back"},       {Icon::Coin, "Coin"},     {Icon::Health, "Health"},   {Icon::Stamina, "Stamina"},
    {Icon::Star, "Star"},       {Icon::Ad, "Ad"},         {Icon::Lock, "Lock"},       {Icon::Check, "Check"},
    {Icon::Plus, "Plus"},       {Icon::Minus, "Minus"},   {Icon::Play, "Play"},       {Icon::Previous, "Previous"},
    {Icon::Next, "Next"},       {Icon::Home, "Home"},
};

// The table is looked up by the icon's value.
static_assert([] {
    for (size_t i = 0; i < std::size(entries); ++i) {
        if (static_cast<size_t>(entries[i].icon) != i) return false;
    }
    return true;
}());

Static<std::map<Icon, TextureId>> textures;

}  // namespace

const std::vector<Icon>& Icons() {
    static const std::vector<Icon> all = [] {
        std::vector<Icon> list;
        for (const Entry& entry : entries) list.push_back(entry.icon);
        return list;
    }();
    return all;
}

std::string_view IconName(Icon icon) { return entries[static_cast<size_t>(icon)].name; }

Image DrawIcon(Icon icon, int pixels) {
    Raster raster = Raster::UnitSquare(pixels, iconBox);
    raster.Fill(IconShape(icon), Color{});
    return raster.Picture();
}

TextureId IconTexture(Icon icon) {
    TextureId& texture = textures[icon];
    if (!texture) texture = Textures::Create(DrawIcon(icon));
    return texture;
}

}  // namespace kestrun::content::hud
