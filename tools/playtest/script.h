/// Reading a playthrough: one command a line, `#` starts a comment, quotes hold words together.
#pragma once

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

using Words = std::vector<std::string>;

struct Line {
    int number = 0;
    Words words;
};

/// A line that cannot be run, found before anything runs.
struct BadLine : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A command that ran and did not do what it should.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Lines with no words are left out. Throws `BadLine` for an unclosed quote.
std::vector<Line> ReadScript(std::istream& input);
Words SplitWords(std::string_view text);

std::optional<double> Number(std::string_view word);
/// Throws `BadLine` unless it is a number.
double NeedNumber(std::string_view word);
/// "yes" or "no".
bool NeedYesNo(std::string_view word);

}  // namespace playtest
