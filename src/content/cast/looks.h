/// The looks of the cast, as tables: heroes, pedestrians, police, gangs, the villain and drivers.
#pragma once

#include <string_view>
#include <vector>

#include "content/cast/character.h"

namespace kestrun::content::cast {

/// Who a person is to the game, which its tag says.
enum class Role { Hero, Man, Woman, Police, Gang, Villain, Driver, Rider, Passenger };

struct Person {
    Role role;
    Look look;
};

const std::vector<Person>& People();
const std::vector<Look>& Heroes();

/// A palette with the everyday colours filled in: eyes, lips, soles, buckle and the like.
Palette Everyday(Color skin, Color hair);

}  // namespace kestrun::content::cast
