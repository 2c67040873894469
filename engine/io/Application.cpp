/*
 * Answers where the application keeps its files, which language and platform it runs under, and
 * its version, frame rate and quit state. The values sit in one AppState held by the current
 * EngineContext, and each access to them takes its mutex. Folders and locale come from a value set
 * by the program if there is one, otherwise from environment variables or a fixed default, worked
 * out again on each read. Quit and OpenURL only record the request for other code to read.
 */
#include "engine/io/Application.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <system_error>
#include <filesystem>

#include "engine/context/EngineContext.h"

namespace engine {

namespace {

struct AppState {
    // Not recursive: a method that holds it must not call another public method that locks it. It
    // also makes the struct unassignable, which is why Reset restores the fields one by one.
    std::mutex mutex;
    // For these four folders, no value means the default is used; an empty string that was set
    // still counts as a value.
    std::optional<std::string> persistent;
    std::optional<std::string> assets;
    std::optional<std::string> data;
    std::optional<std::string> cache;
    std::string locale;  // override; empty = environment
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string version = "1.0";
    int targetFrameRate = -1;
    bool quit = false;
    std::vector<std::string> openedURLs;
    std::string persistentCreated;  // the folder made on the last read, to make it once
};

AppState& State() { return EngineContext::Current().Get<AppState>(); }

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    // Callers therefore see unset and empty as the same.
    return v ? std::string(v) : std::string();
}

// With XDG_DATA_HOME=/data the result is /data/ballpark; without it, HOME=/home/user gives
// /home/user/.local/share/ballpark. With neither, the path starts at the working directory. The
// suffix must bring its own leading slash.
std::string XdgFolder(const char* xdgVar, const char* homeSuffix) {
    std::string base = Env(xdgVar);
    if (!base.empty()) return base + "/ballpark";
    std::string home = Env("HOME");
    if (home.empty()) home = ".";
    return home + homeSuffix + "/ballpark";
}

std::string EnvironmentLocale() {
    // The usual POSIX precedence: LC_ALL overrides LC_MESSAGES, which overrides LANG. An empty
    // variable is passed over.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = Env(name);
        if (!v.empty()) return v;
    }
    return {};
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string CodeOf(std::string_view locale) {
    // "C" is too short and "C.UTF-8" has no second letter, so both give "en"; "POSIX" needs its
    // own test because it would otherwise read as "po". An empty locale gives "en" as well.
    if (locale == "POSIX" || locale.size() < 2 || !IsLetter(locale[0]) || !IsLetter(locale[1])) return "en";
    return std::string{Lower(locale[0]), Lower(locale[1])};
}

}  // namespace

std::string Application::persistentDataPath() {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::string path = s.persistent ? *s.persistent : XdgFolder("XDG_DATA_HOME", "/.local/share");
    // The folder is made once per path, but a changed environment variable gives a new path and so
    // a new folder. With ec, create_directories reports failure without throwing, and the path is
    // returned either way.
    if (s.persistentCreated != path) {
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        s.persistentCreated = path;
    }
    return path;
}

void Application::persistentDataPath(std::string path) {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.persistent = std::move(path);
    // Makes the next read create the folder again, even if the same path was set.
    s.persistentCreated.clear();
}

std::string Application::streamingAssetsPath() {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.assets ? *s.assets : std::string("assets");
}

void Application::streamingAssetsPath(std::string path) {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.assets = std::move(path);
}

std::string Application::dataPath() {
    {
        AppState& s = State();
        std::lock_guard<std::mutex> lock(s.mutex);
        // The inner block releases the mutex before streamingAssetsPath locks it again; calling it
        // with the lock held would deadlock. Without its own value, this path follows whatever is
        // set for the assets.
        if (s.data) return *s.data;
    }
    return streamingAssetsPath();
}

void Application::dataPath(std::string path) {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.data = std::move(path);
}

std::string Application::temporaryCachePath() {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Unlike the persistent folder, this one is not created here.
    return s.cache ? *s.cache : XdgFolder("XDG_CACHE_HOME", "/.cache");
}

void Application::temporaryCachePath(std::string path) {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.cache = std::move(path);
}

SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
    std::string code = CodeOf(locale);
    if (code == "zh") {
        // Region or script after the language: zh_TW, zh-HK, zh_MO, zh_Hant are traditional.
        std::string rest;
        // CodeOf returned "zh", so the locale has at least two characters and substr(2) cannot
        // throw.
        for (char c : locale.substr(2)) rest.push_back(Lower(c));
        if (rest.size() >= 3) {
            // Drops the separator, whichever it is: "zh_TW.UTF-8" leaves "tw.utf-8". Only the
            // start is compared, since an encoding or region may follow, so "zh_Hant_HK" matches
            // by "hant". A bare "zh" or "zh.UTF-8" falls through to Chinese.
            std::string tag = rest.substr(1);
            if (tag.rfind("tw", 0) == 0 || tag.rfind("hk", 0) == 0 || tag.rfind("mo", 0) == 0 || tag.rfind("hant", 0) == 0)
                return SystemLanguage::ChineseTraditional;
            if (tag.rfind("cn", 0) == 0 || tag.rfind("sg", 0) == 0 || tag.rfind("hans", 0) == 0)
                return SystemLanguage::ChineseSimplified;
        }
        return SystemLanguage::Chinese;
    }
    struct Pair {
        const char* code;
        SystemLanguage language;
    };
    static constexpr Pair kTable[] = {
        {"en", SystemLanguage::English},  {"ko", SystemLanguage::Korean},     {"ja", SystemLanguage::Japanese},
        {"es", SystemLanguage::Spanish},  {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"it", SystemLanguage::Italian},  {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
        {"th", SystemLanguage::Thai},     {"vi", SystemLanguage::Vietnamese}, {"id", SystemLanguage::Indonesian},
    };
    for (const Pair& p : kTable)
        if (code == p.code) return p.language;
    // A well-formed locale outside the table, such as "nl_NL", ends here, while a malformed one
    // has already become "en".
    return SystemLanguage::Unknown;
}

std::string Application::systemLanguageCode() {
    std::string locale;
    {
        AppState& s = State();
        std::lock_guard<std::mutex> lock(s.mutex);
        locale = s.locale;
    }
    if (locale.empty()) locale = EnvironmentLocale();
    // The region is lost, so "zh_TW" gives "zh". Codes outside the language table still come
    // through: "nl_NL" gives "nl" although systemLanguage says Unknown.
    return CodeOf(locale);
}

SystemLanguage Application::systemLanguage() {
    std::string locale;
    {
        AppState& s = State();
        std::lock_guard<std::mutex> lock(s.mutex);
        locale = s.locale;
    }
    if (locale.empty()) locale = EnvironmentLocale();
    return LanguageFromLocale(locale.empty() ? std::string_view("en") : std::string_view(locale));
}

// Takes a whole locale such as "zh_TW", not just a code, so systemLanguage can still tell the
// Chinese variants apart. An empty string goes back to the environment.
void Application::systemLanguageCode(std::string locale) {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.locale = std::move(locale);
}

RuntimePlatform Application::platform() {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.platform;
}

// The platform is a setting, not detected: it stays LinuxPlayer until changed here, and isEditor
// and isMobilePlatform follow it.
void Application::platform(RuntimePlatform value) {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.platform = value;
}

bool Application::isEditor() {
    RuntimePlatform p = platform();
    return p == RuntimePlatform::LinuxEditor || p == RuntimePlatform::WindowsEditor || p == RuntimePlatform::OSXEditor;
}

bool Application::isMobilePlatform() {
    RuntimePlatform p = platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

std::string Application::version() {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.version;
}

void Application::version(std::string value) {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.version = std::move(value);
}

// Only raises a flag, which stays up until ResetQuit or Reset; the caller carries on running.
void Application::Quit() {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.quit = true;
}

int Application::targetFrameRate() {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.targetFrameRate;
}

void Application::targetFrameRate(int value) {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.targetFrameRate = value;
}

bool Application::quitRequested() {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.quit;
}

void Application::ResetQuit() {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.quit = false;
}

void Application::OpenURL(const std::string& url) {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.openedURLs.push_back(url);
}

std::vector<std::string> Application::openedURLs() {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Returns a copy made under the lock, so the caller can walk it while another thread adds to
    // the list.
    return s.openedURLs;
}

// A field added to AppState needs its default repeated here, or its value will survive a reset.
void Application::Reset() {
    AppState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.persistent.reset();
    s.assets.reset();
    s.data.reset();
    s.cache.reset();
    s.locale.clear();
    s.platform = RuntimePlatform::LinuxPlayer;
    s.version = "1.0";
    s.targetFrameRate = -1;
    s.quit = false;
    s.openedURLs.clear();
    s.persistentCreated.clear();
}

}  // namespace engine
