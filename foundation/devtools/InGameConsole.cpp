/*
 * Collects the engine's log messages and draws them as a scrollable, filterable list over the
 * game. CaptureLog files each message both as an arrival and as a distinct record, and
 * currentLog_List holds the rows for the present filter and collapse choice, so a change to either
 * must be followed by calculateCurrentLog. Update handles the frame counter, the F12 key and the
 * opening gesture, while OnGUI draws and reacts to the buttons. Whether the console is shown is
 * kept in the engine context, not in the object.
 */
#include "foundation/devtools/InGameConsole.h"

#include <sys/utsname.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/context/EngineContext.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "foundation/Debug.h"
#include "foundation/LOG_MANAGER.h"

namespace ballpark {

namespace {

// Held by the current EngineContext, so every console running in that context sees the same flag.
struct ConsoleShown {
    bool shown = false;
};

enum class Group { Log, Warning, Error };

// Whatever is neither a log nor a warning, asserts and exceptions included, counts as an error.
Group GroupOf(engine::LogType type) {
    if (type == engine::LogType::Log) return Group::Log;
    if (type == engine::LogType::Warning) return Group::Warning;
    return Group::Error;
}

// The first value of a "key : value" line of a /proc text, or "".
std::string ProcValue(const char* path, const std::string& key) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // The key is compared as a prefix because /proc/cpuinfo pads it before the colon: "cpu
        // MHz\t\t: 2400.000" gives "2400.000". That file repeats its keys for each processor, and
        // the first match wins.
        if (line.compare(0, key.size(), key) != 0) continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string value = line.substr(colon + 1);
        const auto first = value.find_first_not_of(" \t");
        return first == std::string::npos ? std::string() : value.substr(first);
    }
    return {};
}

// The name is exact to the second, so two exports within one second share a file and the later
// replaces the earlier.
std::string LocalTimeName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[32];
    std::strftime(name, sizeof name, "%Y%m%d%H%M%S", &local);
    return std::string(name) + ".csv";
}

}  // namespace

// Takes over the settings, the font and the canvas outlet only. Records, counters and the log
// subscription stay out: a copied subscription number would let one console end the other's
// subscription. The copy gets its own in Awake.
InGameConsole::InGameConsole(const InGameConsole& other)
    : Cloneable<InGameConsole>(other),
      isCollapse(other.isCollapse),
      isClearOnNewSceneLoaded(other.isClearOnNewSceneLoaded),
      isShowLog(other.isShowLog),
      isShowWarning(other.isShowWarning),
      isShowError(other.isShowError),
      maxAllowedLog(other.maxAllowedLog),
      isAlwaysShowFps(other.isAlwaysShowFps),
      heightOffset(other.heightOffset),
      rowFontSize(other.rowFontSize),
      selectedFontSize(other.selectedFontSize),
      m_CanvasOutlet(other.m_CanvasOutlet) {
    myFont = other.myFont;
}

bool InGameConsole::IsShow() { return EngineContext::Current().Get<ConsoleShown>().shown; }
void InGameConsole::IsShow(bool value) { EngineContext::Current().Get<ConsoleShown>().shown = value; }

// Reads myFont and the font sizes as they are now. A later zoom changes only the numbers, which
// DrawShown puts into the row styles again on each draw.
void InGameConsole::BuildStyles() {
    auto style = [this](const char* name, const char* background, int size, bool centred, bool wrap) {
        return GUIStyle{.name = name, .background = background, .fontSize = size, .font = myFont, .centred = centred,
                        .wordWrap = wrap};
    };
    barStyle = style("bar", "bar", 35, true, true);
    activeButtonStyle = style("active button", "button_active", 35, true, false);
    fpsStyle = style("fps", "bar", 44, true, true);
    backStyle = style("background", "even_log", 0, false, false);
    evenLogStyle = style("even row", "", rowFontSize, false, true);
    oddLogStyle = style("odd row", "odd_log", rowFontSize, false, true);
    logButtonStyle = style("row button", "", rowFontSize, false, true);
    selectedLogStyle = style("selected row", "selected", selectedFontSize, false, true);
    selectedLogStyle.textColor = Color::white();
    auto skin = std::make_shared<GUISkin>();
    skin->name = kSkinName;
    skin->box = backStyle;
    skin->label = evenLogStyle;
    skin->button = logButtonStyle;
    inGameLogsScroller_Skin = std::move(skin);
}

void InGameConsole::Awake() {
    Object::DontDestroyOnLoad(gameObject());
    BuildStyles();
    // The handler captures this, so the subscription must not outlive the object; OnDestroy ends
    // it through the stored number.
    m_Subscription = engine::LogMessages::Subscribe(
        [this](const std::string& condition, const std::string& stacktrace, LogType type) {
            CaptureLog(condition, stacktrace, type);
        });
}

void InGameConsole::OnEnable() {
    CheckHardWare();
    if (logs_List.empty()) clear();
}

void InGameConsole::Start() { LoadSettings(); }

void InGameConsole::OnDestroy() {
    // 0 stands for no subscription, as when Awake has not run.
    if (m_Subscription != 0) engine::LogMessages::Unsubscribe(m_Subscription);
    m_Subscription = 0;
    SaveSettings();
}

// Asserts pass whatever the filters say. The return after the switch serves values outside the
// enum, which follow the plain log filter.
bool InGameConsole::isShown(LogType type) const {
    switch (type) {
        case LogType::Assert: return true;
        case LogType::Warning: return isShowWarning;
        case LogType::Log: return isShowLog;
        case LogType::Error:
        case LogType::Exception: return isShowError;
    }
    return isShowLog;
}

// Messages are matched by their text alone, so a repeat shares the first arrival's record, with
// that record's type and stack, and raises its count. Each group has two limits, both
// maxAllowedLog: one for distinct texts and one for arrivals. With a limit of 2, the texts A, A,
// A, B as plain logs leave A with its repeats counted, two arrivals of A in logs_List, and B only
// among the collapsed records.
void InGameConsole::CaptureLog(const std::string& condition, const std::string& stacktrace, LogType type) {
    const Group group = GroupOf(type);
    int32_t& distinct = group == Group::Log       ? numOfCollapsedLogs
                        : group == Group::Warning ? numOfCollapsedLogsWarning
                                                  : numOfCollapsedLogsError;
    int32_t& arrivals = group == Group::Log ? numOfLogs : group == Group::Warning ? numOfLogsWarning : numOfLogsError;
    bool displayed = false;
    std::shared_ptr<Log> current;
    if (const auto found = logs_Dic.find(condition); found != logs_Dic.end()) {
        current = found->second;
        ++current->count;
    } else if (distinct < maxAllowedLog) {
        ++distinct;
        current = std::make_shared<Log>();
        current->logType = type;
        current->condition = condition;
        current->stacktrace = stacktrace;
        collapsedLogs_List.push_back(current);
        logs_Dic.emplace(condition, current);
        // While collapsed, only a text seen for the first time adds a row; a repeat shows up just
        // in the count of its row.
        if (isCollapse && isShown(current->logType)) {
            currentLog_List.push_back(current);
            displayed = true;
        }
    }
    // current is null when a new text came after the distinct limit was reached, and that message
    // is dropped altogether. Past the arrival limit a known text still had its count raised above.
    if (current && arrivals < maxAllowedLog) {
        ++arrivals;
        logs_List.push_back(current);
        if (!isCollapse && isShown(current->logType)) {
            currentLog_List.push_back(current);
            displayed = true;
        }
    }
    if (!displayed) return;
    calculateStartIndex();
    const int32_t total = getTotalCount();
    if (startIndex >= total - visibleRowCapacity()) scrollPosition.y += static_cast<float>(heightOffset);
}

// The counters must fall with the lists: CaptureLog tests them against the limit and getTotalCount
// takes the number of rows from them.
void InGameConsole::clear() {
    logs_List.clear();
    collapsedLogs_List.clear();
    currentLog_List.clear();
    logs_Dic.clear();
    numOfLogs = numOfLogsWarning = numOfLogsError = 0;
    numOfCollapsedLogs = numOfCollapsedLogsWarning = numOfCollapsedLogsError = 0;
    selectedIndex = -1;
}

// Rebuilds the rows from the kept records, so a row that AddConsoleLog put only into
// currentLog_List disappears here.
void InGameConsole::calculateCurrentLog() {
    currentLog_List.clear();
    for (const auto& record : isCollapse ? collapsedLogs_List : logs_List)
        if (isShown(record->logType)) currentLog_List.push_back(record);
}

int32_t InGameConsole::getTotalCount() const {
    int32_t total = 0;
    if (isShowLog) total += isCollapse ? numOfCollapsedLogs : numOfLogs;
    if (isShowWarning) total += isCollapse ? numOfCollapsedLogsWarning : numOfLogsWarning;
    if (isShowError) total += isCollapse ? numOfCollapsedLogsError : numOfLogsError;
    return total;
}

// Rows fill the upper nine tenths of the screen: a height of 1080 with rows of 40 gives 972 / 40 =
// 24.3, hence 24. heightOffset is a divisor and must stay above zero, which ZoomOut ensures with
// its lower bound.
int32_t InGameConsole::visibleRowCapacity() const {
    return static_cast<int32_t>(std::floor(static_cast<float>(engine::Screen::height()) * 0.9f /
                                           static_cast<float>(heightOffset)));
}

void InGameConsole::calculateStartIndex() {
    const int32_t total = getTotalCount();
    // The cast drops the part of a row already scrolled past: an offset of 130 with rows of 40
    // starts at row 3.
    const int32_t first = static_cast<int32_t>(scrollPosition.y / static_cast<float>(heightOffset));
    startIndex = std::clamp(first, 0, total);
}

std::string InGameConsole::HardwareSummary() {
    utsname system{};
    std::string model;
    if (uname(&system) == 0) model = std::string(system.sysname) + " " + system.release + " " + system.machine;
    const std::string cpuType = ProcValue("/proc/cpuinfo", "model name");
    std::string mhz = ProcValue("/proc/cpuinfo", "cpu MHz");
    // Keeps whole megahertz: "2400.123" becomes "2400".
    if (const auto dot = mhz.find('.'); dot != std::string::npos) mhz.resize(dot);
    std::string memory = ProcValue("/proc/meminfo", "MemTotal");
    try {
        // MemTotal is given in kB and stoll stops at the unit, so "16384000 kB" becomes 16000. An
        // absent entry is an empty string, for which stoll throws, and the catch turns that into
        // "0".
        memory = std::to_string(std::stoll(memory) / 1024);
    } catch (const std::exception&) {
        memory = "0";
    }
    return "HWD:/deviceModel:" + model + "/deviceName:" + "/gpuName:" + "/gpuType:Null" + "/gpuMemory:0" +
           "/maxSize:0" + "/cpuType:" + cpuType + "/cpu:" + (mhz.empty() ? "0" : mhz) + "/Memory:" + memory;
}

// The text is the same each time, so later calls raise the count of the first record, which keeps
// the summary taken at that time.
void InGameConsole::CheckHardWare() {
    const std::string summary = HardwareSummary();
    CaptureLog("Statistic about Desktop", summary, LogType::Warning);
}

std::string InGameConsole::SanitizeString(const std::string& text) {
    std::string clean = text;
    for (char& c : clean)
        if (c == ',') c = ' ';
    return clean;
}

// The steps depend on their order: commas become spaces, then a leading =, +, - or @ gets an
// apostrophe so that a spreadsheet takes the cell as text, and only then is the cell quoted.
// "=a,b" comes out as '=a b. A quote or line break inside forces quoting even when the caller did
// not ask, with inner quotes doubled.
std::string InGameConsole::CSVCell(const std::string& text, bool quoted) {
    std::string cell = SanitizeString(text);
    if (!cell.empty() && (cell[0] == '=' || cell[0] == '+' || cell[0] == '-' || cell[0] == '@')) cell.insert(0, "'");
    if (cell.find_first_of("\"\r\n") != std::string::npos) quoted = true;
    if (!quoted) return cell;
    std::string out = "\"";
    for (const char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// One row per entry, so given logs_List a repeated message is written once for each kept arrival,
// with the first arrival's stack.
std::string InGameConsole::CSVText(const std::vector<std::shared_ptr<Log>>& records) {
    std::string text = "Type,Message,Stack\n";
    for (const auto& record : records) {
        text += engine::LogTypeName(record->logType);
        text += ',' + CSVCell(record->condition, false) + ',' + CSVCell(record->stacktrace, true) + '\n';
    }
    return text;
}

std::string InGameConsole::ExportCSV() {
    const std::string path = engine::Application::persistentDataPath() + "/" + LocalTimeName();
    Debug::Log(path);
    const std::string text = CSVText(logs_List);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a write that fails only at that point is still seen by the
    // check below.
    if (out) out.close();
    if (!out) {
        std::error_code ignored;
        // The error_code form keeps a failure to resolve the path from throwing while the error is
        // being reported.
        const std::string absolute = std::filesystem::absolute(path, ignored).string();
        m_ExportStatus = "Exception During Export to: " + absolute + "\n" + "the file cannot be written";
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, m_ExportStatus);
        return {};
    }
    m_ExportStatus = "Exported to: " + path;
    return path;
}

void InGameConsole::SetCanvasEnable(bool enable) {
    if (m_CanvasOutlet) m_CanvasOutlet(enable);
}

// Works as a switch: when no object of that name is found, one this console hid earlier is shown
// again. The hidden object is remembered in m_HideList for that purpose.
void InGameConsole::HideObject(const std::string& name) {
    GameObject* found = GameObject::Find(name);
    if (!found) {
        ShowObject(name);
        return;
    }
    found->SetActive(false);
    m_HideList.emplace_back(found);
}

void InGameConsole::ShowObject(const std::string& name) {
    for (auto it = m_HideList.begin(); it != m_HideList.end(); ++it) {
        // The entry can be null when the object is gone; such entries are passed over.
        GameObject* hidden = it->get();
        if (hidden && hidden->name() == name) {
            hidden->SetActive(true);
            // erase invalidates the iterator, so the method has to return straight after it.
            m_HideList.erase(it);
            return;
        }
    }
}

// Bypasses the kept records and the counters: the row is not exported and does not add to
// getTotalCount.
void InGameConsole::AddConsoleLog(const std::string& text) {
    auto record = std::make_shared<Log>();
    record->condition = text;
    record->stacktrace = "null";
    currentLog_List.push_back(record);
}

void InGameConsole::ZoomIn() {
    rowFontSize += 8;
    selectedFontSize += 8;
    heightOffset += 4;
}

// The lower bounds mean that zooming out and in again need not restore the old size: a font of 16
// goes to 12 and then to 20.
void InGameConsole::ZoomOut() {
    rowFontSize = std::max(12, rowFontSize - 8);
    selectedFontSize = std::max(12, selectedFontSize - 8);
    heightOffset = std::max(6, heightOffset - 4);
}

namespace {
// LoadSettings and SaveSettings share these keys; changing one makes the value stored under the
// old key go unread.
constexpr const char* kShow = "InGameLogs_show";
constexpr const char* kCollapse = "InGameLogs_collapse";
constexpr const char* kClearOnLoad = "InGameLogs_clearOnNewSceneLoaded";
constexpr const char* kShowLog = "InGameLogs_showLog";
constexpr const char* kShowWarning = "InGameLogs_showWarning";
constexpr const char* kShowError = "InGameLogs_showError";
constexpr const char* kAlwaysShowFps = "InGameLogs_alwaysShowFps";
}  // namespace

// With nothing stored, the three filters start on and the rest off. Only a stored 1 counts as on.
// The rebuild at the end applies the loaded filters to messages captured before this ran.
void InGameConsole::LoadSettings() {
    using engine::PlayerPrefs;
    IsShow(PlayerPrefs::GetInt(kShow, 0) == 1);
    isCollapse = PlayerPrefs::GetInt(kCollapse, 0) == 1;
    isClearOnNewSceneLoaded = PlayerPrefs::GetInt(kClearOnLoad, 0) == 1;
    isShowLog = PlayerPrefs::GetInt(kShowLog, 1) == 1;
    isShowWarning = PlayerPrefs::GetInt(kShowWarning, 1) == 1;
    isShowError = PlayerPrefs::GetInt(kShowError, 1) == 1;
    isAlwaysShowFps = PlayerPrefs::GetInt(kAlwaysShowFps, 0) == 1;
    calculateCurrentLog();
}

// The zoom sizes and the record limit are not stored.
void InGameConsole::SaveSettings() const {
    using engine::PlayerPrefs;
    PlayerPrefs::SetInt(kShow, IsShow() ? 1 : 0);
    PlayerPrefs::SetInt(kCollapse, isCollapse ? 1 : 0);
    PlayerPrefs::SetInt(kClearOnLoad, isClearOnNewSceneLoaded ? 1 : 0);
    PlayerPrefs::SetInt(kShowLog, isShowLog ? 1 : 0);
    PlayerPrefs::SetInt(kShowWarning, isShowWarning ? 1 : 0);
    PlayerPrefs::SetInt(kShowError, isShowError ? 1 : 0);
    PlayerPrefs::SetInt(kAlwaysShowFps, isAlwaysShowFps ? 1 : 0);
}

// The plus sign marks a counter that has reached its limit, so more may have arrived: with a limit
// of 1000, 999 gives " 999" and 1000 gives " +1000".
std::string InGameConsole::CountText(int32_t count, int32_t limit) {
    return (count >= limit ? " +" : " ") + std::to_string(count);
}

void InGameConsole::SampleGesturePoint(std::vector<Vector2>& points, const Vector2& position) {
    // Points must lie more than 10 pixels apart, so a trembling finger adds no tiny segments with
    // random directions.
    if (points.empty() || Vector2::Distance(points.back(), position) > 10.0f) points.push_back(position);
}

bool InGameConsole::isGestureDone(std::vector<Vector2>& points, int32_t screenWidth, int32_t screenHeight) {
    Vector2 sum;
    float length = 0.0f;
    return isGestureDone(points, screenWidth, screenHeight, sum, length);
}

// Recognises a circling finger: a long path that ends near its start. On a 1920 by 1080 screen the
// perimeter value is 3000, so the path must be longer than 3000 while the net movement stays below
// 1500. While the path is too short the points are kept and the next frame tests again.
bool InGameConsole::isGestureDone(std::vector<Vector2>& points, int32_t screenWidth, int32_t screenHeight, Vector2& sum,
                                  float& length) {
    sum = Vector2();
    length = 0.0f;
    if (points.size() < 10) return false;
    Vector2 previous;
    for (std::size_t i = 0; i + 2 < points.size(); ++i) {
        const Vector2 segment = points[i + 1] - points[i];
        // A negative dot product means a turn of more than 90 degrees between two segments, which
        // a smooth circle does not have, so the attempt starts over.
        if (i > 0 && Vector2::Dot(segment, previous) < 0.0f) {
            points.clear();
            return false;
        }
        sum = sum + segment;
        length += segment.magnitude();
        previous = segment;
    }
    const int32_t perimeter = screenWidth + screenHeight;
    if (length > static_cast<float>(perimeter) && sum.magnitude() < static_cast<float>(perimeter / 2)) {
        // Emptied so that the same stroke cannot trigger again in the next frame.
        points.clear();
        return true;
    }
    return false;
}

void InGameConsole::Show() {
    CheckHardWare();
    IsShow(true);
    SetCanvasEnable(false);
}

void InGameConsole::SampleGesture() {
    using engine::Input;
    using engine::TouchPhase;
    // A second finger or a lifted one discards the stroke, so a gesture is always one unbroken
    // movement.
    if (Input::touchCount() != 1) {
        gestureDetector_List.clear();
        return;
    }
    const engine::Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        gestureDetector_List.clear();
        return;
    }
    if (touch.phase == TouchPhase::Moved) SampleGesturePoint(gestureDetector_List, touch.position);
}

void InGameConsole::Update() {
    // A request to open that is carried out once, in the next Update, and then reset.
    if (m_bCheckShow) {
        m_bCheckShow = false;
        Show();
    }
    ++currentFPS;
    // fps is the number of frames since the last sample, taken when at least one second has
    // passed, so it changes about once a second.
    if (engine::Time::realtimeSinceStartup() >= elapsed + 1.0f) {
        fps = currentFPS;
        currentFPS = 0;
        elapsed = engine::Time::realtimeSinceStartup();
    }
    calculateStartIndex();
    if (engine::Input::GetKeyDown(engine::KeyCode::F12)) {
        IsShow(!IsShow());
        // The canvas is always set opposite to the console, so game UI and console are not enabled
        // together.
        SetCanvasEnable(!IsShow());
        if (IsShow()) CheckHardWare();
    }
    if (!IsShow()) {
        SampleGesture();
        if (isGestureDone(gestureDetector_List, engine::Screen::width(), engine::Screen::height(), gestureSum,
                          gestureLength))
            Show();
    }
}

// A drag moves the list by twice the distance of the finger or the pressed mouse. drag is measured
// from the start point, so only its change since the last call is added: from a start at 300,
// positions 305 and 310 give 10 and 20, and the second call adds 10.
void InGameConsole::Scroll() {
    using engine::Input;
    const bool touch = Input::touchCount() == 1;
    if (touch && Input::GetTouch(0).phase == engine::TouchPhase::Began) startPos = Input::GetTouch(0).position;
    if (!touch && Input::GetMouseButtonDown(0)) {
        const Vector3 mouse = Input::mousePosition();
        startPos = Vector2(mouse.x, mouse.y);
    }
    float drag = 0.0f;
    if (touch) drag = 2.0f * (Input::GetTouch(0).position.y - startPos.y);
    else if (Input::GetMouseButton(0)) drag = 2.0f * (Input::mousePosition().y - startPos.y);
    const float screenHeight = static_cast<float>(engine::Screen::height());
    // Input positions count upwards from the bottom edge and GUI positions downwards from the top,
    // so the start point is flipped before it is compared with the list area.
    const float guiY = screenHeight - startPos.y;
    // After release drag is 0; without this test the sum would add 0 - oldDrag and throw the list
    // back to where the drag began.
    if (drag != 0.0f && startPos.x >= 0.0f && startPos.x < static_cast<float>(engine::Screen::width()) &&
        guiY >= 0.0f && guiY < screenHeight * 0.9f)
        scrollPosition.y += drag - oldDrag;
    oldDrag = drag;
}

void InGameConsole::DrawShown() {
    using engine::GUI;
    const float screenWidth = static_cast<float>(engine::Screen::width());
    const float screenHeight = static_cast<float>(engine::Screen::height());
    height = screenHeight / 8.0f;
    logsRect = Rect(0.0f, 0.0f, screenWidth, screenHeight * 0.9f);
    // The skin is shared by all GUI drawing, so the earlier one is kept and set again at the end;
    // a return added in between would have to restore it too.
    const std::shared_ptr<const GUISkin> previousSkin = GUI::skin();
    GUI::skin(inGameLogsScroller_Skin);
    for (GUIStyle* rowStyle : {&evenLogStyle, &oddLogStyle, &logButtonStyle}) rowStyle->fontSize = rowFontSize;
    selectedLogStyle.fontSize = selectedFontSize;
    GUI::Box(logsRect, "", backStyle);
    float x = 0.0f;
    const float y = 10.0f;
    // Each call draws a button and moves x on by its width, so the order of the calls is the order
    // in the bar.
    auto button = [&](const std::string& text, float width, bool active) {
        const bool pressed = GUI::Button(Rect(x, y, width, height), text, active ? activeButtonStyle : barStyle);
        x += width;
        return pressed;
    };
    // Drawing goes on after Close; the console is gone from the next OnGUI call.
    if (button("Close", height, false)) {
        IsShow(false);
        SetCanvasEnable(true);
    }
    if (button("Clear", height, false)) clear();
    if (button("Coll", height, isCollapse)) {
        isCollapse = !isCollapse;
        calculateCurrentLog();
    }
    button("T+", height, isAlwaysShowFps);
    button("T-", height, isAlwaysShowFps);
    button("PE", height, isAlwaysShowFps);
    if (button("CSV", height, false)) ExportCSV();
    if (button("Zoom+", 0.4f * height, false)) ZoomIn();
    if (button("Zoom-", 0.4f * height, false)) ZoomOut();
    GUI::Label(Rect(x, y, 0.5f * height, height), std::to_string(fps), fpsStyle);
    x += 0.5f * height;
    const int32_t logs = isCollapse ? numOfCollapsedLogs : numOfLogs;
    const int32_t warnings = isCollapse ? numOfCollapsedLogsWarning : numOfLogsWarning;
    const int32_t errors = isCollapse ? numOfCollapsedLogsError : numOfLogsError;
    if (button("log_icon" + CountText(logs, maxAllowedLog), height, isShowLog)) {
        isShowLog = !isShowLog;
        calculateCurrentLog();
    }
    if (button("warning_icon" + CountText(warnings, maxAllowedLog), height, isShowWarning)) {
        isShowWarning = !isShowWarning;
        calculateCurrentLog();
    }
    if (button("error_icon" + CountText(errors, maxAllowedLog), height, isShowError)) {
        isShowError = !isShowError;
        calculateCurrentLog();
    }
    // The export message, once there is one, takes the first row's place and pushes the records
    // down by one row.
    float rowY = y + height;
    if (!m_ExportStatus.empty()) {
        GUI::Label(Rect(0.0f, rowY, screenWidth, static_cast<float>(heightOffset)), m_ExportStatus, selectedLogStyle);
        rowY += static_cast<float>(heightOffset);
    }

    Scroll();
    const int32_t total = getTotalCount();
    // Filters and Clear can shorten the list below the selection. With no rows both bounds are -1,
    // which means nothing is selected.
    selectedIndex = std::clamp(selectedIndex, -1, total - 1);
    // The scroll view keeps its offset within the rows below the view's own height.
    const float lastOffset = static_cast<float>(std::max(0, total - visibleRowCapacity()) * heightOffset);
    // With 50 rows, room for 24 and a row height of 40, the offset ends at 26 * 40 = 1040. This
    // also undoes any overshoot from Scroll or CaptureLog.
    scrollPosition.y = std::clamp(scrollPosition.y, 0.0f, lastOffset);
    // The offset has just changed, so the first row must be worked out again before it is used.
    calculateStartIndex();
    const int32_t first = startIndex;
    const int32_t visible = std::min(visibleRowCapacity(), total - first);
    const float row = static_cast<float>(heightOffset);
    const int32_t end = std::min(first + visible, total);
    int32_t drawn = 0;
    // The total comes from the counters and the rows from currentLog_List, which need not be
    // equally long, so the loop checks both before indexing.
    for (int32_t i = first; i < end && i < static_cast<int32_t>(currentLog_List.size()); ++i) {
        const Log& record = *currentLog_List[static_cast<std::size_t>(i)];
        if (!isShown(record.logType)) continue;
        // The selection is a position in the displayed list, not a record, so it stays on the same
        // row number when the rows change.
        const int32_t index = first + drawn;
        const std::string icon = record.logType == LogType::Warning ? "warning_icon"
                                 : record.logType == LogType::Log   ? "log_icon"
                                                                    : "error_icon";
        const Rect line(0.0f, rowY, screenWidth, row);
        // The text starts after a square icon as wide as the row is high; while collapsed, 50
        // pixels on the right are left for the repeat count.
        const Rect text(row, rowY, screenWidth - row - (isCollapse ? 50.0f : 0.0f), row);
        if (index == selectedIndex) {
            GUI::Box(line, "", selectedLogStyle);
            GUI::Box(Rect(0.0f, rowY, row, row), icon);
            GUI::Label(text, record.condition, selectedLogStyle);
        } else {
            // The shade follows the row's position in the whole list, so a row keeps it while
            // scrolling.
            GUI::Box(line, "", index % 2 == 0 ? evenLogStyle : oddLogStyle);
            GUI::Box(Rect(0.0f, rowY, row, row), icon);
            if (GUI::Button(text, record.condition, logButtonStyle)) selectedIndex = index;
        }
        if (isCollapse) GUI::Label(Rect(screenWidth - 50.0f, rowY, 50.0f, row), std::to_string(record.count), barStyle);
        rowY += row;
        ++drawn;
    }
    GUI::skin(previousSkin);
}

void InGameConsole::OnGUI() {
    if (IsShow()) {
        DrawShown();
        return;
    }
    // With the console hidden, the frame rate is all that can be drawn.
    if (isAlwaysShowFps)
        engine::GUI::Label(Rect(0.0f, 0.0f, 200.0f, static_cast<float>(heightOffset)), "FPS : " + std::to_string(fps),
                           oddLogStyle);
}

}  // namespace ballpark
