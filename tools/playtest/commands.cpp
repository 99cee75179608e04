/*
 * Turns the words of one script line into an action on the game. `CheckLine` finds the command by
 * its first word and checks the number and form of its arguments without needing a session;
 * `RunLine` finds it again and runs it on one. A line that is written wrongly throws `BadLine`,
 * while a step that the game does not fulfil throws `Failure`. `RunLine` does not count the
 * arguments, and the commands index them directly, so a line has to pass `CheckLine` first.
 */
#include "playtest/commands.h"

#include <array>
#include <iostream>

#include "engine/input/input_feed.h"
#include "engine/input/look_area.h"
#include "engine/input/touch_stick.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "playtest/conditions.h"
#include "playtest/fingers.h"
#include "playtest/hero.h"
#include "playtest/session.h"
#include "playtest/steering.h"
#include "playtest/world.h"

namespace playtest {
namespace {

using kestrun::InputFeed;

/// `expect [not] CONDITION [within SECONDS]`, taken apart.
struct Expectation {
    bool negated = false;
    Words condition;
    double within = 0;
};

// Takes the words off both ends and leaves the condition in the middle: `not log hello within 5`
// gives negated, the condition `log hello` and 5 seconds. It serves both as the check of a line,
// where the result is dropped, and as the first step of running it.
Expectation ReadExpectation(const Words& args) {
    Expectation expectation;
    auto begin = args.begin(), end = args.end();
    if (begin != end && *begin == "not") {
        expectation.negated = true;
        ++begin;
    }
    // Looks only at the last two words, so a `within` further forward stays part of the condition.
    if (end - begin >= 2 && *(end - 2) == "within") {
        expectation.within = NeedNumber(*(end - 1));
        if (expectation.within < 0) throw BadLine("a time cannot be negative");
        end -= 2;
    }
    expectation.condition.assign(begin, end);
    CheckCondition(expectation.condition);
    return expectation;
}

void Expect(Session& session, const Words& args) {
    const Expectation expectation = ReadExpectation(args);
    // Kept outside the lambda so that the last look at the condition is still there for the
    // failure's message.
    Verdict verdict;
    const auto holds = [&] {
        verdict = Evaluate(session, expectation.condition);
        // True when the condition holds and should, or does not hold and should not.
        return verdict.holds != expectation.negated;
    };
    if (session.WaitUntil(holds, expectation.within)) return;
    throw Failure(expectation.negated ? "it still holds" : verdict.seen);
}

// The time limit of `go` and `hail` when the line names none.
constexpr double defaultGoSeconds = 60;

// Reads the first word only, so commands whose seconds come second pass that word on as a list of
// its own.
void NeedSeconds(const Words& args) {
    if (NeedNumber(args[0]) < 0) throw BadLine("a time cannot be negative");
}

// One row of the table. `least` and `most` count the words after the name, `form` is what a wrong
// count is answered with, and `check` may be null when the count is all there is to test.
struct Command {
    std::string_view name;
    size_t least, most;
    std::string_view form;
    void (*check)(const Words& args);
    void (*run)(Session& session, const Words& args);
};

// The handlers capture nothing, so they fit plain function pointers, and whatever they need comes
// through the session or the arguments. A new command needs only a row here, unless it should also
// work before the game has started; then `RunLine` must name it too.
const std::array commands{
    Command{"saved", 2, 2, "saved KEY VALUE", nullptr,
            [](Session& session, const Words& args) { session.PresetSaved(args[0], args[1]); }},
    Command{"remote", 2, 2, "remote KEY VALUE", nullptr,
            [](Session& session, const Words& args) { session.PresetRemote(args[0], args[1]); }},
    Command{"start", 0, 1, "start [SCENE]", nullptr,
            [](Session& session, const Words& args) {
                // Only `start` refuses a running game. `restart` makes the same call without this
                // test, so it also works as the first start.
                if (session.IsStarted()) throw Failure("the game has started already; restart it instead");
                session.Start(args.empty() ? "" : args[0]);
            }},
    Command{"restart", 0, 1, "restart [SCENE]", nullptr,
            [](Session& session, const Words& args) { session.Start(args.empty() ? "" : args[0]); }},
    Command{"online", 1, 1, "online yes|no", [](const Words& args) { NeedYesNo(args[0]); },
            [](Session& session, const Words& args) { session.SetOnline(NeedYesNo(args[0])); }},
    Command{"focus", 1, 1, "focus yes|no", [](const Words& args) { NeedYesNo(args[0]); },
            [](Session& session, const Words& args) { session.SetFocus(NeedYesNo(args[0])); }},
    Command{"wait", 1, 1, "wait SECONDS", NeedSeconds,
            [](Session& session, const Words& args) { session.Wait(NeedNumber(args[0])); }},
    Command{"tap", 1, 1, "tap WIDGET", nullptr, [](Session& session, const Words& args) { Tap(session, args[0]); }},
    Command{"press", 1, 1, "press WIDGET", nullptr,
            [](Session& session, const Words& args) { Press(session, args[0]); }},
    Command{"release", 1, 1, "release WIDGET", nullptr,
            [](Session& session, const Words& args) { Release(session, args[0]); }},
    Command{"stick", 2, 2, "stick X Y",
            [](const Words& args) {
                NeedNumber(args[0]);
                NeedNumber(args[1]);
            },
            [](Session& session, const Words& args) {
                HoldStick(session, {float(NeedNumber(args[0])), float(NeedNumber(args[1]))});
            }},
    Command{"drag", 2, 2, "drag DX DY",
            [](const Words& args) {
                NeedNumber(args[0]);
                NeedNumber(args[1]);
            },
            [](Session& session, const Words& args) {
                Drag(session, {float(NeedNumber(args[0])), float(NeedNumber(args[1]))});
            }},
    Command{"key", 2, 2, "key NAME down|up",
            [](const Words& args) {
                if (args[1] != "down" && args[1] != "up") throw BadLine("a key goes down or up");
            },
            [](Session& session, const Words& args) {
                if (args[1] == "down") {
                    InputFeed::KeyDown(args[0]);
                } else {
                    InputFeed::KeyUp(args[0]);
                }
                // One frame, so that the game has taken in the key before the next line runs.
                session.Frame();
            }},
    Command{"type", 1, 1, "type TEXT", nullptr,
            [](Session& session, const Words& args) {
                InputFeed::Text(args[0]);
                session.Frame();
            }},
    Command{"place", 1, 3, "place OBJECT | place X Y Z",
            [](const Words& args) {
                // The table allows one to three words, but two are neither an object nor a point,
                // so that count is refused here.
                if (args.size() == 2) throw BadLine("the command reads: place OBJECT | place X Y Z");
                if (args.size() == 3) {
                    for (const std::string& word : args) NeedNumber(word);
                }
            },
            [](Session& session, const Words& args) {
                if (args.size() == 3) {
                    const kestrun::Vec3 point{float(NeedNumber(args[0])), float(NeedNumber(args[1])),
                                              float(NeedNumber(args[2]))};
                    const kestrun::Ref<kestrun::Object> body = HeroBody();
                    // A point says nothing of a direction, so the hero keeps its heading, or gets
                    // 0 when there is no body to read it from.
                    PlaceHero(point, body ? body->Yaw() : 0);
                } else {
                    const kestrun::Ref<kestrun::Object> object = FindObject(args[0]);
                    if (!object) throw Failure("there is no " + args[0]);
                    PlaceHeroBy(*object);
                }
                session.Frame();
            }},
    Command{"go", 1, 2, "go OBJECT [SECONDS]",
            [](const Words& args) {
                if (args.size() == 2) NeedSeconds({args[1]});
            },
            [](Session& session, const Words& args) {
                Go(session, args[0], args.size() == 2 ? NeedNumber(args[1]) : defaultGoSeconds);
            }},
    Command{"hail", 1, 2, "hail NAME [SECONDS]",
            [](const Words& args) {
                if (args.size() == 2) NeedSeconds({args[1]});
            },
            [](Session& session, const Words& args) {
                Hail(session, args[0], args.size() == 2 ? NeedNumber(args[1]) : defaultGoSeconds);
            }},
    Command{"aim", 1, 1, "aim OBJECT", nullptr, [](Session& session, const Words& args) { Aim(session, args[0]); }},
    Command{"pitch", 1, 1, "pitch DEGREES", [](const Words& args) { NeedNumber(args[0]); },
            [](Session& session, const Words& args) { Pitch(session, float(NeedNumber(args[0]))); }},
    Command{"monkey", 1, 1, "monkey SECONDS", NeedSeconds,
            [](Session& session, const Words& args) { Monkey(session, NeedNumber(args[0])); }},
    Command{"expect", 1, SIZE_MAX, "expect [not] CONDITION [within SECONDS]",
            [](const Words& args) { ReadExpectation(args); }, Expect},
    Command{"shot", 1, 1, "shot FILE.png",
            [](const Words& args) {
                if (!args[0].ends_with(".png")) throw BadLine("a shot is a .png file");
            },
            [](Session& session, const Words& args) { session.Shot(args[0]); }},
    Command{"show", 0, 0, "show", nullptr, [](Session&, const Words&) { std::cout << Show() << '\n'; }},
    Command{"print", 1, SIZE_MAX, "print PROBE...",
            [](const Words& args) {
                for (const std::string& probe : args) {
                    if (!IsProbe(probe)) throw BadLine("\"" + probe + "\" is no probe");
                }
            },
            [](Session&, const Words& args) { std::cout << Printed(args) << '\n'; }},
    // What was logged so far is no longer heard, so that a `log` condition after it sees what a later step brings
    // about and not the same line from earlier on.
    Command{"forget", 0, 0, "forget", nullptr, [](Session& session, const Words&) { session.ForgetLog(); }},
    Command{"measure", 0, 0, "measure", nullptr,
            [](Session& session, const Words&) {
                // The statistics and the marks on the objects are reset together, so that both
                // count from the same moment.
                session.Stats().Restart();
                MarkObjects();
            }},
};

// Goes through the table in order and compares whole names, so a shortened name is refused. The
// line must have at least one word.
const Command& Find(const Words& words) {
    for (const Command& command : commands) {
        if (command.name == words[0]) return command;
    }
    throw BadLine("\"" + words[0] + "\" is no command");
}

}  // namespace

void CheckLine(const Words& words) {
    const Command& command = Find(words);
    const Words args(words.begin() + 1, words.end());
    // `SIZE_MAX` as the upper limit leaves `expect` and `print` open to any number of words.
    if (args.size() < command.least || args.size() > command.most) {
        throw BadLine("the command reads: " + std::string(command.form));
    }
    // Comes after the count, because the checks read `args[0]` and `args[1]` without looking
    // whether they are there.
    if (command.check) command.check(args);
}

void RunLine(Session& session, const Words& words) {
    const Command& command = Find(words);
    const Words args(words.begin() + 1, words.end());
    // Lists the commands that may run before the game has started. Every other one needs it, so a
    // new command is held back until then unless it is added here.
    const bool needsGame = command.name != "saved" && command.name != "remote" && command.name != "start" &&
                           command.name != "restart" && command.name != "online" && command.name != "measure";
    if (needsGame && !session.IsStarted()) throw Failure("the game has not started");
    command.run(session, args);
}

}  // namespace playtest
