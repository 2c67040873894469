/*
 * Turns the program's arguments into one CommandLine, or throws CommandLineError at the first
 * problem it meets. ParseCommandLine works in two passes: a loop checks each option by itself and
 * stores its value, then a row of tests after the loop refuses combinations that do not go
 * together. Numbers go through ParseNumber and the server address through ParseServerAddress, so
 * their errors name the option and the text that was refused. A caller gets either a result that
 * passed every test or an exception, never a half-filled one. The usage text is kept by hand
 * beside the parser and repeats its ranges, defaults and names, so a change to one needs the same
 * change in the other.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <string_view>

#include "app/WindowMoment.h"

namespace ballpark::app {

namespace {

// The interface languages the client has texts for, as locale codes.
constexpr std::string_view kLanguageCodes[] = {"ko", "en", "ja", "es", "zh_CN", "zh_TW"};

// Reads the whole of `text` as a decimal integer in [lo, hi], both ends included, or throws. T has
// to be wide enough for both bounds, and it also decides whether a minus sign can be read at all.
template <typename T>
T ParseNumber(const std::string& option, const std::string& text, T lo, T hi) {
    T value{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    // from_chars stops at the first character it cannot use and still reports success, so the test
    // on ptr is what refuses "12abc" (ptr rests on the 'a'). A number too large for T comes back
    // as an error code, while one that fits T but not the range, such as port 70000 against 65535,
    // is caught by the bounds. Leading spaces and a plus sign are refused too, since from_chars
    // does not skip them.
    if (text.empty() || ec != std::errc() || ptr != last || value < lo || value > hi) {
        throw CommandLineError(option + ": '" + text + "' is not a number from " + std::to_string(lo) + " to " +
                               std::to_string(hi));
    }
    return value;
}

// Checks the form only and looks nothing up. The size test comes before front() and back(), which
// must not be called on an empty string.
bool IsHostName(const std::string& host) {
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-' || host.back() == '.' ||
        host.back() == '-' || host.find("..") != std::string::npos)
        return false;
    // The ranges are spelled out so that the answer does not depend on the locale, as isalnum
    // would. Underscores and colons fail here.
    return std::all_of(host.begin(), host.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    });
}

}  // namespace

// Splits HOST:PORT and hands back both halves. `host` and `port` are written only after both have
// passed, so a throw leaves the caller's values as they were.
void ParseServerAddress(const std::string& text, std::string& host, int& port) {
    // The split is at the last colon: "localhost:8080" gives "localhost" and "8080". For "::1:80"
    // the name part is "::1", whose colons IsHostName then refuses, so IPv6 addresses are not
    // taken.
    const std::size_t colon = text.rfind(':');
    if (colon == std::string::npos)
        throw CommandLineError("--server: '" + text + "' is not HOST:PORT");
    const std::string name = text.substr(0, colon);
    if (!IsHostName(name))
        throw CommandLineError("--server: '" + name + "' is not a host name or IPv4 address");
    // With nothing after the colon ("host:") the text passed on is empty, which ParseNumber
    // reports as not a number.
    port = ParseNumber<int>("--server", text.substr(colon + 1), 1, 65535);
    host = name;
}

// One string literal joined from the adjacent pieces; it lives as long as the program, so the
// caller must not free it. Each line carries its own \n, and the columns are lined up with spaces.
const char* CommandLineUsage() {
    return "usage: ballpark [options]\n"
           "\n"
           "Runs the ballpark client headless on the given assets (in a window with --window).\n"
           "\n"
           "options:\n"
           "  --help             show this text and exit\n"
           "  --data-dir DIR     persistent data folder (options file, local databases, downloads)\n"
           "                     default: $XDG_DATA_HOME/ballpark, else ~/.local/share/ballpark\n"
           "  --assets DIR       folder of the shipped data set (default: assets)\n"
           "  --seed N           seed of the process random source (0 to 4294967295, default 1)\n"
           "  --frames N         after start-up, run N steps of the main loop and exit\n"
           "  --tables           list every table loaded, with its rows, in the start-up report\n"
           "  --camera-trace     print a line for each game camera shot of the match\n"
           "  --ui-dump          at each change of the current screen, of a popup or overlay shown and\n"
           "                     of an in-game page (time menu, game end, practice's settings panel,\n"
           "                     banner, result popup, select menu), print the frame, the game status\n"
           "                     and the text dump of the active interface nodes in draw order (the\n"
           "                     title's dump once its start button shows)\n"
           "  --verbose          print the console's debug lines too (as BALLPARK_VERBOSE=1 does)\n"
           "  --console          (developer builds) keep the in-game console for the run (F12 in the window);\n"
           "                     at exit print its records and export them as CSV to the data folder\n"
           "  --mode MODE        the match to play: sim (a simulated match, default), ai (against an AI team),\n"
           "                     practice (two sets of batting practice, new settings between them, then\n"
           "                     back to the main lobby), tutorial (the batting, then the\n"
           "                     pitching tutorial) or realtime (two auto-played clients of one real-time\n"
           "                     match through a local battle room, printed from the away side),\n"
           "                     substitute (one auto-played client against the computer substitute\n"
           "                     of a local battle server) or friend (two auto-played clients signed in\n"
           "                     on a local game server become friends, send a message each way and\n"
           "                     play a friend battle one asks and the other accepts, to its end)\n"
           "  --language CODE    interface language as a locale code: ko, en, ja, es, zh_CN or zh_TW\n"
           "                     (default: from the environment's locale)\n"
           "  --server [HOST:PORT]\n"
           "                     walk the start-up road on the main server at HOST:PORT (version,\n"
           "                     patch, channel, guest sign-in; the lobby, or on a fresh data folder\n"
           "                     the graphics quality screen and the batting tutorial), print the\n"
           "                     account, the team and what the snapshot filled, then play the\n"
           "                     simulated match; with no address, against the local server program\n"
           "                     ballpark-server, started next to this program for the run. Without\n"
           "                     --server the client stays offline\n"
           "  --window           play the match of --mode sim or ai in a window (OpenGL 3.3), in real time;\n"
           "                     the headless run needs no display. The user bats and pitches (the\n"
           "                     touch sticks, the mouse and the keys below); with --server the whole road\n"
           "                     (the lobby, the team screen, the shop, the match) is drawn in it\n"
           "  --auto             with --window: the auto-player keeps the user's controls, as headless\n"
           "  --screenshot FILE  with --window and --frames N: play N steps of the match (fixed steps of\n"
           "                     match time), write the window's picture to FILE as a PNG and exit;\n"
           "                     with --server --window: the picture as the shop first shows its buy popup\n"
           "                     (a folder, DIR/: the title, lobby, team, buy popup, pack reveal, mail box\n"
           "                     and in-game pictures)\n"
           "  --screenshot-at MOMENT\n"
           "                     with --window and --screenshot FILE: the picture at the first moment of\n"
           "                     the play at or after --frames N steps (0 without it): release (the pitch\n"
           "                     leaves the pitcher's hand), contact (the bat meets the pitch) or catch (a\n"
           "                     fielder catches a batted or thrown ball)\n"
           "  --screenshot-view VIEW\n"
           "                     with --window and --screenshot FILE: the camera of the picture, game (the\n"
           "                     game camera, default), wide (high behind home plate, framing the field\n"
           "                     and the stands with their crowd) or close (with --screenshot-at: a few\n"
           "                     metres in front of the pitcher, the batter or the catching fielder,\n"
           "                     looking at the ball)\n"
           "  --speed X          match seconds per real second in the window (0.1 to 10, default 1)\n"
           "  --prompt-wait S    in the window, the match seconds a prompt (ready, pitch type, aim, a\n"
           "                     throw) waits for the user before the match plays on by itself as\n"
           "                     --auto would (0 to 600, default 5; 0 waits for ever)\n"
           "  --export-images DIR  write the sample team's emblems, face photos and back names as PNG\n"
           "                     files into DIR and exit\n"
           "\n"
           "in the window without --auto (a --screenshot run keeps the auto-player): the in-game\n"
           "screen's pitch stick (shown while the pitch is aimed: drag to aim, release to pitch) and hit\n"
           "stick (shown while the pitch comes: drag to place the contact point, release to swing) take\n"
           "the mouse and touches; keys press the in-game screen's buttons while it shows them:\n"
           "  Space ready, 1-8 pitch type, B bunt, N bunt cancel, A all runners run, Z all runners\n"
           "  back, J K L H throw to first, second, third, home (after a play), F1 this help in the window\n";
}

// `args` must not contain the program's name, since the loop starts at index 0 and would refuse it
// as an unknown option. An option given twice keeps its last value. --help does not end the parse,
// so a bad argument after it still throws.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string name = arg;
        std::optional<std::string> inlineValue;
        // Only arguments starting with "--" are split, and at the first '=', so "--data-dir=a=b"
        // gives the name "--data-dir" and the value "a=b". "-h=x" stays whole and ends as an
        // unknown option.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        // Gives the option's value, from after the '=' or else from the next argument. It moves
        // the loop's own `i` past that argument, so a branch must call it once at most; a second
        // call would swallow another argument. The next argument is taken even when it begins with
        // a dash. An inline value may be empty ("--assets="), which is why the branches for
        // folders and files test for that.
        auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw CommandLineError(name + " needs a value");
            return args[++i];
        };
        if (name == "--help" || name == "-h") {
            if (inlineValue) throw CommandLineError("--help takes no value");
            cl.help = true;
        } else if (name == "--data-dir") {
            cl.dataDir = value();
            if (cl.dataDir.empty()) throw CommandLineError("--data-dir needs a folder");
        } else if (name == "--assets") {
            cl.assetsDir = value();
            if (cl.assetsDir.empty()) throw CommandLineError("--assets needs a folder");
        } else if (name == "--seed") {
            // With an unsigned type from_chars does not accept a minus sign, so "-1" is refused
            // and does not wrap round to 4294967295.
            cl.seed = ParseNumber<uint32_t>(name, value(), 0, UINT32_MAX);
        } else if (name == "--tables") {
            if (inlineValue) throw CommandLineError("--tables takes no value");
            cl.tables = true;
        } else if (name == "--camera-trace") {
            if (inlineValue) throw CommandLineError("--camera-trace takes no value");
            cl.cameraTrace = true;
        } else if (name == "--ui-dump") {
            if (inlineValue) throw CommandLineError("--ui-dump takes no value");
            cl.dumpUi = true;
        } else if (name == "--verbose") {
            if (inlineValue) throw CommandLineError("--verbose takes no value");
            cl.verbose = true;
        } else if (name == "--console") {
            if (inlineValue) throw CommandLineError("--console takes no value");
#ifndef BALLPARK_DEVELOPER_BUILD
            // Without BALLPARK_DEVELOPER_BUILD the option is still recognised, so the user is told
            // which build it needs and does not get the unknown option message.
            throw CommandLineError("--console needs a developer build (BALLPARK_DEVTOOLS=ON)");
#endif
            cl.console = true;
        } else if (name == "--frames") {
            cl.frames = ParseNumber<int64_t>(name, value(), 0, INT32_MAX);
        } else if (name == "--mode") {
            cl.mode = value();
            // Names match exactly, case included. A new mode has to be added here, in the message
            // and in the usage text, and also in the combination tests after the loop if it runs
            // its own server or cannot play in a window.
            if (cl.mode != "sim" && cl.mode != "ai" && cl.mode != "practice" && cl.mode != "tutorial" &&
                cl.mode != "realtime" && cl.mode != "substitute" && cl.mode != "friend")
                throw CommandLineError("--mode: '" + cl.mode + "' is not a mode (sim, ai, practice, tutorial, realtime, substitute or friend)");
        } else if (name == "--server") {
            cl.server = true;
            // The address is optional: a following argument that is not an option is taken as it.
            std::optional<std::string> address = inlineValue;
            // value() is not used because it would throw when nothing follows. In "--server
            // --window" the next argument starts with a dash and is left for the next turn of the
            // loop; in "--server localhost:8080" it is consumed.
            if (!address && i + 1 < args.size() && args[i + 1].rfind("-", 0) != 0) address = args[++i];
            // Without an address the host and port keep their defaults and only `server` is set.
            // An inline empty value ("--server=") counts as an address and is refused for having
            // no colon.
            if (address) ParseServerAddress(*address, cl.serverHost, cl.serverPort);
        } else if (name == "--auto") {
            if (inlineValue) throw CommandLineError("--auto takes no value");
            cl.autoPlay = true;
        } else if (name == "--window") {
            if (inlineValue) throw CommandLineError("--window takes no value");
            cl.window = true;
        } else if (name == "--screenshot") {
            cl.screenshot = value();
            if (cl.screenshot.empty()) throw CommandLineError("--screenshot needs a file");
        } else if (name == "--screenshot-at") {
            cl.screenshotAt = value();
            // The parse serves only as a check here; the text itself is kept, and the later tests
            // read an empty text as the option not being given.
            if (!WindowMoment::Parse(cl.screenshotAt))
                throw CommandLineError("--screenshot-at: '" + cl.screenshotAt + "' is not a moment (" + WindowMoment::Names() + ")");
        } else if (name == "--screenshot-view") {
            cl.screenshotView = value();
            if (cl.screenshotView != "game" && cl.screenshotView != "wide" && cl.screenshotView != "close")
                throw CommandLineError("--screenshot-view: '" + cl.screenshotView + "' is not a view (game, wide or close)");
        } else if (name == "--export-images") {
            cl.exportImages = value();
            if (cl.exportImages.empty()) throw CommandLineError("--export-images needs a folder");
        } else if (name == "--prompt-wait") {
            cl.promptWait = ParseNumber<int>(name, value(), 0, 600);
        } else if (name == "--speed") {
            const std::string text = value();
            float speed = 0.0f;
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), speed);
            // The bounds are written as negated comparisons so that "nan", which from_chars
            // accepts for a float, is refused: each comparison with it is false. "inf" fails the
            // upper bound.
            if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || !(speed >= 0.1f) ||
                !(speed <= 10.0f))
                throw CommandLineError("--speed: '" + text + "' is not a number from 0.1 to 10");
            cl.speed = speed;
        } else if (name == "--language") {
            cl.language = value();
            if (cl.language.empty()) throw CommandLineError("--language needs a code");
            // An exact match against the table: "zh_cn" and "ko_KR" are both refused. The message
            // spells the codes out separately from the table.
            if (std::find(std::begin(kLanguageCodes), std::end(kLanguageCodes), cl.language) ==
                std::end(kLanguageCodes)) {
                throw CommandLineError("--language: '" + cl.language +
                                       "' is not one of ko, en, ja, es, zh_CN, zh_TW");
            }
        } else {
            throw CommandLineError("unknown option '" + arg + "' (see --help)");
        }
    }
    // The combination tests wait until the loop is done because options may come in any order.
    // Their own order decides which message the user sees when several apply. Here "--window
    // --screenshot a.png" alone is refused, since nothing says when to take the picture.
    if (!cl.screenshot.empty() && (!cl.window || (!cl.frames && cl.screenshotAt.empty() && !cl.server)))
        throw CommandLineError("--screenshot needs --window and --frames N or --screenshot-at (or --server)");
    // There is no need to test for --window: a screenshot that got past the test above already has
    // it. The view counts as given when it differs from "game", and the message names
    // --screenshot-at first when both are set.
    if ((!cl.screenshotAt.empty() || cl.screenshotView != "game") && (cl.screenshot.empty() || cl.server))
        throw CommandLineError(std::string(cl.screenshotAt.empty() ? "--screenshot-view" : "--screenshot-at") +
                               " needs --window and --screenshot FILE, without --server");
    if (cl.screenshotView == "close" && cl.screenshotAt.empty())
        throw CommandLineError("--screenshot-view close needs --screenshot-at MOMENT");
    // These modes are refused with --server whether or not there is a window, so of the modes
    // listed in the next test only practice and tutorial can go together with --server.
    if ((cl.mode == "realtime" || cl.mode == "substitute" || cl.mode == "friend") && (cl.server || cl.frames))
        throw CommandLineError("--mode " + cl.mode + " starts its own battle server and plays to the game end (no --server or --frames)");
    if ((cl.window || cl.speed != 1.0f) && !cl.server &&
        (cl.mode == "practice" || cl.mode == "tutorial" || cl.mode == "realtime" || cl.mode == "substitute" ||
         cl.mode == "friend"))
        throw CommandLineError("--window plays the match of --mode sim or ai");
    // The value is compared with the default of 5, so an explicit "--prompt-wait 5" without a
    // window passes like an absent option.
    if (cl.promptWait != 5 && !cl.window) throw CommandLineError("--prompt-wait needs --window");
    if (cl.server && (cl.speed != 1.0f || cl.autoPlay))
        throw CommandLineError("--server takes neither --speed nor --auto");
    // The exact float comparison works because 1 is represented exactly: "--speed 1" parses to
    // 1.0f and counts as the default. A speed combined with --server has already been refused by
    // the test before.
    if (cl.speed != 1.0f && !cl.window) throw CommandLineError("--speed needs --window");
    if (cl.autoPlay && !cl.window) throw CommandLineError("--auto needs --window");
    return cl;
}

}  // namespace ballpark::app
