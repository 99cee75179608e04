/*
 * Turns script text into numbered lines of words, and words into values. `ReadScript` passes each
 * line through `SplitWords` and adds the line number to its errors; the number and yes/no readers
 * work on single words afterwards. What cannot be read is thrown as `BadLine`, except by `Number`,
 * which returns nothing.
 */
#include "playtest/script.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace playtest {

Words SplitWords(std::string_view text) {
    Words words;
    std::string word;
    bool inWord = false, quoted = false;
    for (char character : text) {
        if (quoted) {
            if (character == '"') {
                quoted = false;
            } else {
                word += character;
            }
        } else if (character == '"') {
            // Marks a word as begun even if nothing follows, so `""` gives an empty word. Quotes
            // may also open mid-word: `a"b c"d` is `ab cd`.
            quoted = inWord = true;
        } else if (character == '#') {
            break;
        } else if (std::isspace(static_cast<unsigned char>(character))) {
            if (inWord) words.push_back(std::exchange(word, {}));
            inWord = false;
        } else {
            word += character;
            inWord = true;
        }
    }
    if (quoted) throw BadLine("a quote is not closed");
    if (inWord) words.push_back(word);
    return words;
}

std::vector<Line> ReadScript(std::istream& input) {
    std::vector<Line> lines;
    std::string text;
    // Blank and comment lines are counted too, so numbers match the script's own.
    for (int number = 1; std::getline(input, text); ++number) {
        try {
            Words words = SplitWords(text);
            if (!words.empty()) lines.push_back({number, std::move(words)});
        } catch (const BadLine& error) {
            throw BadLine("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return lines;
}

std::optional<double> Number(std::string_view word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // Rejects trailing text such as `12m`, and `inf` and `nan`, which `from_chars` accepts.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

double NeedNumber(std::string_view word) {
    if (const std::optional<double> value = Number(word)) return *value;
    throw BadLine("\"" + std::string(word) + "\" is not a number");
}

bool NeedYesNo(std::string_view word) {
    if (word == "yes") return true;
    if (word == "no") return false;
    throw BadLine("\"" + std::string(word) + "\" is neither yes nor no");
}

}  // namespace playtest
