#pragma once
// Command-line options of the ballpark executable.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ballpark::app {

struct CommandLine {
    bool help = false;
    std::string dataDir;             // persistent data folder; empty: the platform default
    std::string assetsDir = "assets";
    std::optional<uint32_t> seed;    // process random seed; none: a fixed default
    std::optional<int64_t> frames;   // headless: run this many frames and exit
    bool tables = false;             // the start-up report lists every table loaded
    bool cameraTrace = false;        // the match prints a line for each game camera shot
    bool dumpUi = false;             // --ui-dump: each change of screen, popup or overlay prints the screen
    bool verbose = false;            // --verbose: the console's debug lines too (as BALLPARK_VERBOSE=1)
    bool console = false;            // --console (developer builds): the in-game console, dumped and exported at exit
    std::string language;            // interface language code; empty: from the locale
    std::string mode = "sim";        // the main job's match: "sim" (simulated) or "ai" (against an AI team)
    // --server: sign in on a main server and exit. The address as given (HOST:PORT), or empty to
    // start the scripted server program next to the executable.
    bool server = false;
    // --window: the match in a window; --screenshot FILE (with --frames N): its picture after N
    // frames, as a PNG; --speed: match time per real second in the window.
    bool window = false;
    // --auto: in the window the auto-player keeps the user's controls (the headless run always has it).
    bool autoPlay = false;
    std::string screenshot;
    // --screenshot-at MOMENT: the picture at the first moment of the play of that name (release,
    // contact or catch, app::WindowMoment) at or after --frames N; empty: at N.
    std::string screenshotAt;
    // --screenshot-view VIEW: the camera of the picture, "game" (the default), "wide" (the field and
    // the stands) or "close" (in front of the moment's player, with --screenshot-at).
    std::string screenshotView = "game";
    // --export-images DIR: write the sample team's pictures as PNG files into DIR and exit.
    std::string exportImages;
    float speed = 1.0f;
    // --prompt-wait S: in the window, the match seconds a prompt waits for the user before the
    // auto-player plays on for him (0: it waits for ever).
    int promptWait = 5;
    std::string serverHost;
    int serverPort = 0;
};

class CommandLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses argv[1..]; throws CommandLineError with a one-line message on unknown options or bad values.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

const char* CommandLineUsage();

// HOST:PORT with a host name or IPv4 address and a port from 1 to 65535; throws CommandLineError.
void ParseServerAddress(const std::string& text, std::string& host, int& port);

}  // namespace ballpark::app
