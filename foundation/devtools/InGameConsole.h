#pragma once
// InGameConsole: the developer console that lives for the whole run. It takes every line the engine
// logs (LOG_MANAGER's lines among them; the Debug facade's calls reach nothing), keeps them as
// records, collapses repeats, draws them in the immediate-mode GUI pass with one filter per kind,
// counts the frame rate, records a hardware summary and exports every arrival to a CSV file of the
// data folder. F12 or a circle drawn with one touch opens it; while it is open the game's canvases
// are hidden through the canvas outlet the scene host sets.
//
// Each kind group (log; warning; error, assert and exception) takes at most maxAllowedLog distinct
// texts and maxAllowedLog arrivals in the full list; a repeat of a known text still raises its count.
// Its filters and modes are kept in the engine's PlayerPrefs under the "InGameLogs_" keys.
//
// The console draws with its own skin and styles, made at creation: the bar's buttons on "bar" (or
// "button_active" while their mode is on), the rows alternately on no background and "odd_log", the
// selected row on "selected"; the skin resource "Log/InGameLogsScrollerSkin" and those pictures are
// not shipped, so the skin is the console's own and a window shows each picture as its name's flat
// colour.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GUI.h"
#include "engine/log/LogMessages.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/text/Font.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class InGameConsole : public Cloneable<InGameConsole> {
public:
    using LogType = engine::LogType;

    class Log {
    public:
        int32_t count = 1;
        LogType logType = LogType::Log;
        std::string condition;
        std::string stacktrace;
    };

    std::shared_ptr<engine::Font> myFont;
    std::vector<std::shared_ptr<Log>> logs_List;
    std::vector<std::shared_ptr<Log>> collapsedLogs_List;
    std::vector<std::shared_ptr<Log>> currentLog_List;
    std::map<std::string, std::shared_ptr<Log>> logs_Dic;

    bool isCollapse = false;
    bool isClearOnNewSceneLoaded = false;
    bool isShowLog = true;
    bool isShowWarning = true;
    bool isShowError = true;
    int32_t numOfLogs = 0;
    int32_t numOfLogsWarning = 0;
    int32_t numOfLogsError = 0;
    int32_t numOfCollapsedLogs = 0;
    int32_t numOfCollapsedLogsWarning = 0;
    int32_t numOfCollapsedLogsError = 0;
    int32_t maxAllowedLog = 1000;
    int32_t fps = 0;
    bool isAlwaysShowFps = false;

    static constexpr const char* kSkinName = "Log/InGameLogsScrollerSkin";
    GUIStyle barStyle;
    GUIStyle activeButtonStyle;
    GUIStyle fpsStyle;
    GUIStyle backStyle;
    GUIStyle evenLogStyle;
    GUIStyle oddLogStyle;
    GUIStyle logButtonStyle;
    GUIStyle selectedLogStyle;
    std::shared_ptr<GUISkin> inGameLogsScroller_Skin;
    Rect logsRect;
    Vector2 scrollPosition;
    int32_t selectedIndex = -1;
    float oldDrag = 0.0f;
    int32_t startIndex = 0;
    std::vector<Vector2> gestureDetector_List;
    // The net displacement and path length of the stroke at its last check.
    Vector2 gestureSum;
    float gestureLength = 0.0f;
    float elapsed = 0.0f;
    int32_t currentFPS = 0;
    float height = 100.0f;
    int32_t heightOffset = 30;
    // Font size of the rows (even, odd, row button) and of the selected row.
    int32_t rowFontSize = 20;
    int32_t selectedFontSize = 25;
    bool m_bCheckShow = false;
    std::vector<Ref<GameObject>> m_HideList;
    Vector2 startPos;
    // What the last export did: the file written, or why it failed; shown under the bar.
    std::string m_ExportStatus;
    // Shows (true) or hides the game's main and upper UI canvases; unset, nothing is changed.
    std::function<void(bool)> m_CanvasOutlet;

    InGameConsole() = default;
    InGameConsole(const InGameConsole& other);
    InGameConsole& operator=(const InGameConsole&) = delete;

    static bool IsShow();
    static void IsShow(bool value);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

    void CaptureLog(const std::string& condition, const std::string& stacktrace, LogType type);
    void clear();
    void calculateCurrentLog();
    void calculateStartIndex();
    int32_t getTotalCount() const;
    // The number of rows that fit: screen height × 0.9 / row height.
    int32_t visibleRowCapacity() const;
    void CheckHardWare();
    // Writes every arrival of the full list to "<data folder>/yyyyMMddHHmmss.csv" (local time) and
    // returns the path; a failure is logged as an error, kept in m_ExportStatus and returns "".
    std::string ExportCSV();
    void SetCanvasEnable(bool enable);
    void HideObject(const std::string& name);
    void ShowObject(const std::string& name);
    void AddConsoleLog(const std::string& text);

    // The bar's two zoom buttons: "Zoom+" grows the rows' text and height, "Zoom-" shrinks them down
    // to a font size of 12 and a row height of 6.
    void ZoomIn();
    void ZoomOut();

    void LoadSettings();
    void SaveSettings() const;

    // Commas become blanks, so a text stays one CSV cell.
    static std::string SanitizeString(const std::string& text);
    // The CSV text of the records: "Type,Message,Stack", then a line per record.
    static std::string CSVText(const std::vector<std::shared_ptr<Log>>& records);
    // One CSV cell: commas become blanks; a cell starting with "=", "+", "-" or "@" is prefixed with
    // "'"; inner double quotes are doubled; a cell is quoted when asked or when it holds a quote or a
    // line break.
    static std::string CSVCell(const std::string& text, bool quoted);
    // The count text of a kind button: " N", or " +N" once N has reached the limit.
    static std::string CountText(int32_t count, int32_t limit);
    // The hardware summary text, "HWD:/deviceModel:.../Memory:..." (the device name left empty).
    static std::string HardwareSummary();

    // The circle gesture over a stroke's samples: adds a pointer position when the list is empty or
    // the point lies more than 10 pixels from the last one.
    static void SampleGesturePoint(std::vector<Vector2>& points, const Vector2& position);
    // True when the samples make a circle: at least 10 points, a path longer than (width + height),
    // a net displacement under (width + height) / 2 and no segment turning back. A stroke that turns
    // back, and a done gesture, empty the list.
    // The stroke's net displacement and path length go to sum and length.
    static bool isGestureDone(std::vector<Vector2>& points, int32_t screenWidth, int32_t screenHeight);
    static bool isGestureDone(std::vector<Vector2>& points, int32_t screenWidth, int32_t screenHeight, Vector2& sum,
                              float& length);

private:
    void BuildStyles();
    bool isShown(LogType type) const;
    void Show();
    void SampleGesture();
    void DrawShown();
    void Scroll();

    int m_Subscription = 0;
};

}  // namespace ballpark
