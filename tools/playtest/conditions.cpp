/*
 * Turns the words of a condition into a verdict: whether it holds, and a phrase for what was seen.
 * `CheckCondition` judges only the form and throws `BadLine`. `Evaluate` reads the game and the
 * session, and it indexes the words without checking them, so the same words must have passed
 * `CheckCondition` first. Both branch on the first word, so a new kind needs a branch in each.
 */
#include "playtest/conditions.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"
#include "playtest/hero.h"
#include "playtest/session.h"
#include "playtest/wheel_prize.h"
#include "playtest/world.h"

namespace playtest {
namespace {

constexpr std::array operators{"=", "!=", "<", "<=", ">", ">="};

bool IsOperator(const std::string& word) { return std::ranges::find(operators, word) != operators.end(); }

// An operator that matches none of the tests counts as `>=`, so the word must already have passed
// `IsOperator` or the narrower test for `mode`.
template <class T>
bool Compare(const T& left, const std::string& op, const T& right) {
    if (op == "=") return left == right;
    if (op == "!=") return left != right;
    if (op == "<") return left < right;
    if (op == "<=") return left <= right;
    if (op == ">") return left > right;
    return left >= right;
}

/// Numbers compare as numbers, anything else as words.
bool CompareValues(const std::string& left, const std::string& op, const std::string& right) {
    // One side that is no number makes both compare as words: 10 > 9 holds, but 10 > 9x does not,
    // since "1" sorts before "9".
    const auto a = Number(left), b = Number(right);
    if (a && b) return Compare(*a, op, *b);
    return Compare(left, op, right);
}

// The count includes the kind itself, so `scene NAME` is 2 words.
void NeedCount(const Words& words, size_t count, const char* form) {
    if (words.size() != count) throw BadLine(std::string("the condition reads: ") + form);
}

}  // namespace

void CheckCondition(const Words& words) {
    if (words.empty()) throw BadLine("there is no condition");
    const std::string& kind = words[0];
    if (kind == "scene" || kind == "shown" || kind == "tappable" || kind == "text" || kind == "log") {
        NeedCount(words, 2, (kind + " NAME").c_str());
    } else if (kind == "granted") {
        NeedCount(words, 1, "granted");
    } else if (kind == "saved") {
        NeedCount(words, 4, "saved KEY OP VALUE");
        if (!IsOperator(words[2])) throw BadLine("\"" + words[2] + "\" is no comparison");
    } else if (kind == "mode") {
        NeedCount(words, 3, "mode = WORD");
        if (words[1] != "=" && words[1] != "!=") throw BadLine("a mode is = or != to a word");
    } else if (IsProbe(kind)) {
        NeedCount(words, 3, "PROBE OP VALUE");
        if (!IsOperator(words[1])) throw BadLine("\"" + words[1] + "\" is no comparison");
        // Called only to reject a word that is no number; `Evaluate` reads it again.
        NeedNumber(words[2]);
    } else {
        throw BadLine("\"" + kind + "\" is no condition or probe");
    }
}

Verdict Evaluate(Session& session, const Words& words) {
    const std::string& kind = words[0];
    if (kind == "scene") {
        return {kestrun::Scenes::IsLoaded(words[1]),
                "the scenes are " + fmt::format("{}", fmt::join(kestrun::Scenes::LoadedNames(), ", "))};
    }
    if (kind == "shown") {
        const kestrun::Ref<kestrun::Object> object = FindObject(words[1]);
        // A missing object and an inactive one give the same answer.
        return {object && object->IsActiveInScene(), "it is not"};
    }
    if (kind == "tappable") {
        const kestrun::Ref<kestrun::ui::PointerTarget> widget = FindWidget(words[1]);
        // An empty reason means tappable, so a widget that is not found needs a reason of its own
        // here.
        const std::string why = widget ? kestrun::ui::Interface::Get().WhyNotTappable(widget->Self()) : "is not shown";
        return {why.empty(), words[1] + " " + (why.empty() ? "is tappable" : why)};
    }
    if (kind == "text") {
        const auto texts = VisibleTexts();
        // Part of a text is enough, in the same case: `Play` is found in "Play again" but not in
        // "PLAY".
        return {std::ranges::any_of(
                    texts, [&](const auto* text) { return text->PlainText().find(words[1]) != std::string::npos; }),
                "no visible text holds it"};
    }
    if (kind == "log") {
        const auto& lines = session.LogLines();
        return {std::ranges::any_of(lines,
                                    [&](const std::string& line) { return line.find(words[1]) != std::string::npos; }),
                "no line logged holds it"};
    }
    if (kind == "granted") return WheelPrizeGranted(session);
    if (kind == "saved") {
        const std::string value = SavedValue(words[1]);
        return {CompareValues(value, words[2], words[3]), words[1] + " is " + value};
    }
    if (kind == "mode") {
        const std::string mode = HeroMode();
        // Without a hero the mode is an empty word, so `mode != car` holds then and `mode = car`
        // does not.
        return {Compare(mode, words[1], words[2]), "the mode is " + (mode.empty() ? "none: there is no hero" : mode)};
    }
    // Dereferenced unchecked: `CheckCondition` lets a kind get this far only if `IsProbe` knows
    // it.
    const double value = *Probe(kind);
    return {Compare(value, words[1], NeedNumber(words[2])), fmt::format("{} is {:g}", kind, value)};
}

}  // namespace playtest
