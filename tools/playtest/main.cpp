// Plays the game from a script, without a window and on a simulated clock. See the options' help.
#include <algorithm>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "playtest/commands.h"
#include "playtest/session.h"
#include "playtest/world.h"

namespace {

// The calling shell tells a bad script (2), where no command has run, from a game that misbehaved
// (1).
constexpr int passed = 0, failed = 1, badScript = 2;

}  // namespace

// Reads and checks the whole script before a `Session` exists, so a mistake on the last line is
// reported without running the first. Commands then run in order, and the first `Failure` ends the
// run.
int main(int argc, char** argv) {
    using namespace playtest;
    CLI::App app{
        "Plays the game from a script. It exits 0 when the script ran to its end, 1 when a command failed "
        "or the engine faulted, and 2 for a bad script or option."};
    Options options;
    std::string size = "1280x720", script;
    app.add_option("--seed", options.seed, "The seed of the game's random numbers");
    app.add_option("--size", size, "The screen, in pixels: WIDTHxHEIGHT");
    app.add_option("--fps", options.fps, "Frames a second of the simulated clock")->check(CLI::PositiveNumber);
    app.add_option("--data", options.data, "The folder of the saved values; a temporary one if not given");
    app.add_option("--remote-config", options.remoteConfig, "The JSON file of the remote configuration");
    app.add_flag("--draw", options.draw, "Draws every frame, as a player's screen would");
    app.add_flag("--threads", options.threads, "Reports the real processors and runs on the real clock");
    app.add_flag("--stats", options.stats, "Ends with a line of JSON about the frames since the last measure");
    app.add_flag("--verbose", options.verbose, "Prints the game's log");
    app.add_option("SCRIPT", script, "The script, or - for standard input")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // `exit` prints the help or the error and gives 0 only for requests such as `--help`;
        // CLI11's other codes are all folded into 2.
        return app.exit(error) == 0 ? passed : badScript;
    }
    if (const std::optional<kestrun::Vec2> read = kestrun::ParseWindowSize(size)) {
        options.size = *read;
    } else {
        std::cerr << "--size takes WIDTHxHEIGHT, such as 1280x720\n";
        return badScript;
    }

    std::ifstream file;
    if (script != "-") {
        file.open(script);
        if (!file) {
            std::cerr << script << ": cannot be read\n";
            return badScript;
        }
    }
    // `file` is declared outside the branch that opens it, because this reference reads from it
    // until the script is in.
    std::istream& input = script == "-" ? std::cin : file;
    std::vector<Line> lines;
    try {
        lines = ReadScript(input);
        for (const Line& line : lines) {
            try {
                CheckLine(line.words);
            } catch (const BadLine& error) {
                // `CheckLine` sees only the words, so the number is put in front here.
                // `ReadScript` has already done so for its own errors, which go straight to the
                // outer handler.
                throw BadLine("line " + std::to_string(line.number) + ": " + error.what());
            }
        }
    } catch (const BadLine& error) {
        std::cerr << script << ": " << error.what() << '\n';
        return badScript;
    }

    // Has to be settled before the session is made: it copies the options, and its `Start`
    // installs a renderer only if this or `draw` is set. Without one, `Shot` throws.
    options.pictures = std::ranges::any_of(
        lines, [](const Line& line) { return !line.words.empty() && line.words.front() == "shot"; });
    Session session(options);
    for (const Line& line : lines) {
        try {
            RunLine(session, line.words);
        } catch (const Failure& error) {
            // Put together from the split words, so quotes, comments and extra spaces are gone:
            // `go "Red Car"  # near` is shown as `go Red Car`.
            std::string command;
            for (const std::string& word : line.words) command += (command.empty() ? "" : " ") + word;
            std::cerr << script << ":" << line.number << ": " << command << ": " << error.what() << '\n';
            // There may be no engine left to show, as when `Start` fails while quitting the one
            // before.
            if (session.IsStarted()) std::cerr << Show() << '\n';
            return failed;
        }
    }
    try {
        // Comes before `Quit`, which destroys the engine whose objects are counted.
        if (options.stats && session.IsStarted())
            std::cout << session.Stats().Json(kestrun::Scenes::ObjectCount()) << '\n';
        // Called here although the destructor quits too, because the destructor swallows the
        // `Failure`, and a fault during shutdown would then still exit with 0.
        session.Quit();
    } catch (const Failure& error) {
        std::cerr << script << ": " << error.what() << '\n';
        return failed;
    }
    return passed;
}
