#pragma once
// The application's place in the world: its folders, the system language, the platform, the
// version and the quit request. Everything is settable (from the command-line settings at start,
// or by tests); the getters are safe to call from any thread.
//
// Defaults:
//   persistentDataPath   the --data-dir setting; else $XDG_DATA_HOME/ballpark; else
//                        $HOME/.local/share/ballpark (created when first asked for)
//   streamingAssetsPath  the --assets setting; else "assets" (relative to the working folder)
//   dataPath             the same as streamingAssetsPath unless set
//   temporaryCachePath   $XDG_CACHE_HOME/ballpark; else $HOME/.cache/ballpark
//   systemLanguage       from LC_ALL, then LC_MESSAGES, then LANG (the first one set and not
//                        empty): its first two letters ("ko_KR.UTF-8" -> Korean); "C", "POSIX" or
//                        nothing -> English
//   platform             LinuxPlayer; version "1.0"

#include <string>
#include <vector>
#include <string_view>

namespace engine {

enum class RuntimePlatform {
    LinuxPlayer,
    LinuxEditor,
    WindowsPlayer,
    WindowsEditor,
    OSXPlayer,
    OSXEditor,
    Android,
    IPhonePlayer,
};

enum class SystemLanguage {
    Unknown,
    English,
    Korean,
    Japanese,
    Spanish,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Italian,
    Portuguese,
    Russian,
    Thai,
    Vietnamese,
    Indonesian,
};

class Application {
public:
    static std::string persistentDataPath();
    static void persistentDataPath(std::string path);
    static std::string streamingAssetsPath();
    static void streamingAssetsPath(std::string path);
    static std::string dataPath();
    static void dataPath(std::string path);
    static std::string temporaryCachePath();
    static void temporaryCachePath(std::string path);

    static SystemLanguage systemLanguage();
    // The two-letter code behind systemLanguage ("ko"), lower-case; "en" when none.
    static std::string systemLanguageCode();
    // Overrides the environment ("ko", "zh_TW", "ja-JP"); an empty text returns to the environment.
    static void systemLanguageCode(std::string locale);
    // The language of a locale text as the environment gives it ("ko_KR.UTF-8" -> Korean).
    static SystemLanguage LanguageFromLocale(std::string_view locale);

    static RuntimePlatform platform();
    static void platform(RuntimePlatform value);
    static bool isEditor();
    static bool isMobilePlatform();

    static std::string version();
    static void version(std::string value);

    // The frame rate the frame loop is asked to keep: -1 (the default) for the platform's own.
    // Headless runs only record it.
    static int targetFrameRate();
    static void targetFrameRate(int value);

    // Headless: records that quitting was asked; the frame loop or the app's main reads it.
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();

    // Opens the address in the device's browser or store. Headless there is neither: the address is
    // recorded, in order, for the app's main to report.
    static void OpenURL(const std::string& url);
    static std::vector<std::string> openedURLs();

    // Back to the defaults above (tests).
    static void Reset();
};

}  // namespace engine
