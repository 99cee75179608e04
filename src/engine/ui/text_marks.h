/// Reading a text's characters and colour marks: `<color=#RRGGBB>`, `<color=#RRGGBBAA>` and `<color=name>`, each
/// closed by `</color>`. A mark that is broken or unpaired, and a byte that is not UTF-8, stay as plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace kestrun::ui {

struct MarkedCharacter {
    char32_t code;
    std::optional<Color> color;  ///< from the innermost mark around it
};

/// With `marks` false, every character stands as it is, marks and all: for what a player typed.
std::vector<MarkedCharacter> ReadMarks(std::string_view text, bool marks = true);
/// The text as it reads, in UTF-8.
std::string WithoutMarks(std::string_view text);
/// "red", "#ff8000", "#ff800080"; nothing for what is neither.
std::optional<Color> ColorNamed(std::string_view name);

}  // namespace kestrun::ui
