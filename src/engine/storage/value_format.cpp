#include "engine/storage/value_format.h"

#include <charconv>
#include <cstdint>

#include <fmt/format.h>

namespace kestrun {

namespace {

// Each entry is a line: a type letter, the key as <length>:<bytes>, and the value, which a string also writes as
// <length>:<bytes>. The last line holds the checksum of all before it.
constexpr std::string_view header = "kestrun saved values 1\n";
constexpr size_t checkLength = 23;  // "check ", 16 hex digits and the line's end

uint64_t Checksum(std::string_view bytes) {
    // 64-bit FNV-1a: enough to notice a damaged file, which is all this needs.
    uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001b3;
    return hash;
}

std::string CheckLine(std::string_view body) { return fmt::format("check {:016x}\n", Checksum(body)); }

char TypeLetter(const SavedValue& value) {
    static constexpr char letters[] = {'i', 'f', 's'};
    return letters[value.index()];
}

/// Reads a body front to back; any surprise makes it fail for good.
class Reader {
public:
    explicit Reader(std::string_view text) : rest(text) {}

    bool Failed() const { return failed; }
    bool AtEnd() const { return rest.empty(); }

    bool Take(std::string_view expected) {
        if (!rest.starts_with(expected)) return Fail();
        rest.remove_prefix(expected.size());
        return true;
    }
    char Letter() {
        if (rest.empty()) {
            Fail();
            return '\0';
        }
        const char letter = rest.front();
        rest.remove_prefix(1);
        return letter;
    }
    /// A number that runs up to `end`, which is consumed too.
    template <class Number>
    Number Read(char end) {
        Number number{};
        const auto [stop, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc{} || stop == rest.data() + rest.size() || *stop != end) {
            Fail();
            return {};
        }
        rest.remove_prefix(stop - rest.data() + 1);
        return number;
    }
    std::string Sized() {
        const auto length = Read<size_t>(':');
        if (failed || length > rest.size()) {
            Fail();
            return {};
        }
        std::string bytes(rest.substr(0, length));
        rest.remove_prefix(length);
        return bytes;
    }

private:
    bool Fail() {
        failed = true;
        rest = {};
        return false;
    }

    std::string_view rest;
    bool failed = false;
};

std::optional<SavedValue> ReadValue(Reader& reader, char type) {
    switch (type) {
        case 'i': return reader.Read<int>('\n');
        case 'f': return reader.Read<float>('\n');
        case 's': {
            std::string text = reader.Sized();
            if (!reader.Take("\n")) return {};
            return text;
        }
        default: return {};
    }
}

}  // namespace

std::string EncodeValues(const SavedMap& values) {
    std::string text(header);
    for (const auto& [key, value] : values) {
        fmt::format_to(std::back_inserter(text), "{} {}:{} ", TypeLetter(value), key.size(), key);
        if (const auto* string = std::get_if<std::string>(&value)) {
            fmt::format_to(std::back_inserter(text), "{}:{}\n", string->size(), *string);
        } else {
            // fmt's shortest form reads back to the very same float.
            std::visit([&](const auto& number) { fmt::format_to(std::back_inserter(text), "{}\n", number); }, value);
        }
    }
    return text + CheckLine(text);
}

std::optional<SavedMap> DecodeValues(std::string_view bytes) {
    if (bytes.size() < header.size() + checkLength) return {};
    const std::string_view body = bytes.substr(0, bytes.size() - checkLength);
    if (bytes.substr(body.size()) != CheckLine(body)) return {};

    Reader reader(body);
    reader.Take(header);
    SavedMap values;
    while (!reader.Failed() && !reader.AtEnd()) {
        const char type = reader.Letter();
        reader.Take(" ");
        std::string key = reader.Sized();
        reader.Take(" ");
        std::optional<SavedValue> value = ReadValue(reader, type);
        if (reader.Failed() || !value || !values.emplace(std::move(key), std::move(*value)).second) return {};
    }
    if (reader.Failed()) return {};
    return values;
}

}  // namespace kestrun
