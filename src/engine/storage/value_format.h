/// How the saved values are written out. Keys and strings may hold any bytes, so each is stored with its length; a
/// checksum at the end tells a whole file from a cut or damaged one.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kestrun {

using SavedValue = std::variant<int, float, std::string>;
using SavedMap = std::map<std::string, SavedValue, std::less<>>;

std::string EncodeValues(const SavedMap& values);
/// Nothing unless `bytes` is exactly what `EncodeValues` writes.
std::optional<SavedMap> DecodeValues(std::string_view bytes);

}  // namespace kestrun
