// The in-game console: records and their counters, collapse, limits, filters and selection through
// its GUI buttons, the CSV export, the stored settings, the circle gesture and the F12 toggle.
#include "foundation/devtools/InGameConsole.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/gui/GUI.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "foundation/Debug.h"
#include "foundation/LOG_MANAGER.h"
#include "support/TestTempDir.h"

namespace ballpark {
namespace {

using engine::LogType;

// Each test gets its own engine context, temporary directory and console, on a 1280 x 720 screen
// that the click and layout numbers below rely on.
class InGameConsoleTest : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    // Kept apart from SetUp so that a test can open a second console in another context over the
    // same directory.
    void Open() {
        engine::Application::persistentDataPath(dir.str());
        engine::Screen::SetResolution(1280, 720, false);
        console = GameObject::Create("InGameConsole")->AddComponent<InGameConsole>();
        engine::PlayerLoop::RunFrame();  // the stored settings are read on the first frame
        console->clear();                // without the hardware summary of OnEnable
    }
    // Clicks the GUI button whose text starts with the label, as drawn in the last frame.
    void Click(const std::string& label) {
        // The last drawn frame is searched, so a frame must have run with the console shown. The
        // prefix match lets a label such as warning_icon find a button whose text goes on with a
        // count; the first match wins.
        for (const engine::GUIItem& item : engine::GUI::drawn()) {
            if (item.kind != engine::GUIItem::Kind::Button || item.text.rfind(label, 0) != 0) continue;
            // GUI rectangles count y from the top and the mouse counts it from the bottom: a
            // button at y 0 with height 40 is clicked at 720 - 20 = 700.
            engine::Input::InjectMousePosition(
                {item.position.x + item.position.width / 2, 720.0f - (item.position.y + item.position.height / 2)});
            engine::Input::InjectMouseButton(0, true);
            engine::Input::InjectMouseButton(0, false);
            engine::PlayerLoop::RunFrame();
            // The first frame handles the click; the second draws the state it left, which drawn()
            // and the next Click then see.
            engine::PlayerLoop::RunFrame();
            return;
        }
        FAIL() << "no button " << label;
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& record : console->currentLog_List) rows.push_back(record->condition);
        return rows;
    }

    ballpark::test::TestTempDir dir{"console"};
    engine::EngineContext client;
    // Declared after client because it refers to it: members are destroyed in reverse, so the
    // scope ends before its context does.
    engine::EngineContext::Scope scope{client};
    engine::ConsoleCapture quiet;
    InGameConsole* console = nullptr;
};

TEST_F(InGameConsoleTest, ATextLoggedAsAWarningThenAnErrorIsOneWarningRecordExportedPerArrival) {
    console->CaptureLog("a,b", "x,y", LogType::Warning);
    // Records are found by their message text, so this arrival raises the count of the first
    // record instead of making one. The record keeps its warning type and its stack, yet the error
    // counter goes up for the arrival itself.
    console->CaptureLog("a,b", "z", LogType::Error);
    ASSERT_EQ(console->collapsedLogs_List.size(), 1u);
    const auto& record = *console->collapsedLogs_List[0];
    EXPECT_EQ(record.count, 2);
    EXPECT_EQ(record.logType, LogType::Warning);
    EXPECT_EQ(console->numOfCollapsedLogsWarning, 1);
    EXPECT_EQ(console->numOfLogsWarning, 1);
    EXPECT_EQ(console->numOfLogsError, 1);
    EXPECT_EQ(console->currentLog_List.size(), 2u);
    EXPECT_EQ(console->currentLog_List[0], console->currentLog_List[1]);

    const std::string path = console->ExportCSV();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.substr(0, dir.str().size() + 1), dir.str() + "/");
    EXPECT_EQ(path.size(), dir.str().size() + 1 + 14 + 4);
    // Both rows come from the one shared record, so the second also says Warning and x y, not
    // Error and z. Commas inside a cell become spaces.
    EXPECT_EQ(engine::File::ReadAllText(path), "Type,Message,Stack\nWarning,a b,\"x y\"\nWarning,a b,\"x y\"\n");

    console->clear();
    EXPECT_EQ(engine::File::ReadAllText(console->ExportCSV()), "Type,Message,Stack\n");
}

TEST_F(InGameConsoleTest, CellsAreQuotedWhereTheyMustBeAndFormulasAreDefused) {
    struct Case {
        std::string text;
        bool quoted;
        std::string cell;
    };
    const std::vector<Case> cases = {
        {"plain", false, "plain"},
        {"say \"hi\"", false, "\"say \"\"hi\"\"\""},
        {"two\nlines", false, "\"two\nlines\""},
        {"=SUM(A1)", false, "'=SUM(A1)"},
        {"+1", false, "'+1"},
        {"-1,2", true, "\"'-1 2\""},
        {"@cmd", false, "'@cmd"},
        {"", true, "\"\""},
    };
    // The rules combine in -1,2: the comma turns into a space, the leading sign gets an apostrophe
    // so that a spreadsheet reads it as text, and the flag forces the quotes, as it does for an
    // empty cell. Without the flag, a quote or a line break in the text brings the quotes, and
    // inner quotes are doubled.
    for (const Case& c : cases) EXPECT_EQ(InGameConsole::CSVCell(c.text, c.quoted), c.cell) << c.text;
}

TEST_F(InGameConsoleTest, LogManagerLinesReachTheConsoleAndTheDebugFacadeDoesNot) {
    LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_RED, "careful");
    Debug::Log("silent");
    Debug::LogError("silent");
    ASSERT_EQ(console->logs_List.size(), 1u);
    EXPECT_EQ(console->logs_List[0]->logType, LogType::Warning);
    EXPECT_NE(console->logs_List[0]->condition.find("careful"), std::string::npos);
}

TEST_F(InGameConsoleTest, CollapseModeShowsOneRowPerTextAndTheFullModeOnePerArrival) {
    console->isCollapse = true;
    console->CaptureLog("same", "", LogType::Log);
    console->CaptureLog("same", "", LogType::Log);
    console->CaptureLog("other", "", LogType::Log);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"same", "other"}));
    EXPECT_EQ(console->currentLog_List[0]->count, 2);
    console->isCollapse = false;
    // Setting the field rebuilds nothing; the shown list follows the mode after this call.
    console->calculateCurrentLog();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"same", "same", "other"}));
}

TEST_F(InGameConsoleTest, AtTheLimitANewLogIsDroppedWhileWarningsAreStillTaken) {
    for (int i = 0; i < 1000; ++i) console->CaptureLog("log " + std::to_string(i), "", LogType::Log);
    console->CaptureLog("log 0", "", LogType::Log);  // a repeat beyond the full list's limit
    console->CaptureLog("one too many", "", LogType::Log);
    console->CaptureLog("still a warning", "", LogType::Warning);
    // The limit is kept per type. The repeat of log 0 still raises that record's count to 2 but
    // leaves numOfLogs at 1000, the new text gets no record at all, and the warning has room of
    // its own.
    EXPECT_EQ(console->numOfCollapsedLogs, 1000);
    EXPECT_EQ(console->numOfLogs, 1000);
    EXPECT_EQ(console->logs_Dic.count("one too many"), 0u);
    EXPECT_EQ(console->logs_Dic.at("log 0")->count, 2);
    EXPECT_EQ(console->numOfLogsWarning, 1);
    // At the limit the number gets a plus, as more may have arrived than were kept; below it, the
    // number stands alone.
    EXPECT_EQ(InGameConsole::CountText(console->numOfLogs, console->maxAllowedLog), " +1000");
    EXPECT_EQ(InGameConsole::CountText(999, 1000), " 999");
}

TEST_F(InGameConsoleTest, FilterButtonsRebuildInArrivalOrderAndPullTheSelectionBack) {
    console->CaptureLog("w1", "", LogType::Warning);
    console->CaptureLog("l1", "", LogType::Log);
    console->CaptureLog("w2", "", LogType::Warning);
    console->CaptureLog("e1", "", LogType::Exception);
    console->CaptureLog("a1", "", LogType::Assert);
    InGameConsole::IsShow(true);
    engine::PlayerLoop::RunFrame();
    Click("a1");
    EXPECT_EQ(console->selectedIndex, 4);
    Click("warning_icon 2");
    EXPECT_FALSE(console->isShowWarning);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"l1", "e1", "a1"}));
    // Index 4 no longer exists among three rows, so the selection falls to the last one.
    EXPECT_EQ(console->selectedIndex, 2);  // the total is now 3: two shown groups of one each, and the assert
    Click("warning_icon");
    // The warnings return to places 0 and 2, so the list is rebuilt from the full records and not
    // appended to.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"w1", "l1", "w2", "e1", "a1"}));
    Click("Clear");
    EXPECT_TRUE(console->logs_List.empty());
    EXPECT_EQ(console->selectedIndex, -1);
}

// The style a control of the last frame's GUI pass was drawn in, found by its text.
const engine::GUIStyle* StyleOf(const std::string& text, engine::GUIItem::Kind kind) {
    // The copy is static so that the returned pointer outlives the call. The next call overwrites
    // it, so a result must be used before StyleOf is asked again.
    static std::vector<engine::GUIItem> items;
    items = engine::GUI::drawn();
    for (const engine::GUIItem& item : items)
        if (item.kind == kind && item.text.rfind(text, 0) == 0) return &item.style;
    return nullptr;
}

TEST_F(InGameConsoleTest, TheBarShowsItsModesInTheActiveStyleAndTheRowsAlternate) {
    for (const char* text : {"r0", "r1", "r2"}) console->CaptureLog(text, "", LogType::Log);
    InGameConsole::IsShow(true);
    engine::PlayerLoop::RunFrame();
    using Kind = engine::GUIItem::Kind;
    ASSERT_NE(StyleOf("Coll", Kind::Button), nullptr);
    EXPECT_EQ(StyleOf("Coll", Kind::Button)->background, "bar");
    EXPECT_EQ(StyleOf("log_icon", Kind::Button)->background, "button_active");  // the log filter is on
    EXPECT_EQ(StyleOf("r1", Kind::Button)->fontSize, 20);
    std::vector<std::string> rowBackgrounds;
    for (const engine::GUIItem& item : engine::GUI::drawn())
        if (item.kind == Kind::Box && item.text.empty() && item.position.width == 1280.0f && item.position.y > 10.0f)
            rowBackgrounds.push_back(item.style.background);
    EXPECT_EQ(rowBackgrounds, (std::vector<std::string>{"", "odd_log", ""}));
    EXPECT_EQ(console->inGameLogsScroller_Skin->name, "Log/InGameLogsScrollerSkin");
    EXPECT_EQ(console->logsRect.height, 720.0f * 0.9f);

    Click("r1");
    // A selected row is drawn as a label and no longer as a button.
    ASSERT_NE(StyleOf("r1", Kind::Label), nullptr);
    EXPECT_EQ(StyleOf("r1", Kind::Label)->background, "selected");
    Click("Coll");
    EXPECT_EQ(StyleOf("Coll", Kind::Button)->background, "button_active");
}

TEST_F(InGameConsoleTest, ZoomButtonsGrowAndShrinkTheRowsWithFloors) {
    InGameConsole::IsShow(true);
    engine::PlayerLoop::RunFrame();
    Click("Zoom+");
    EXPECT_EQ(console->heightOffset, 34);
    EXPECT_EQ(console->rowFontSize, 28);
    for (int i = 0; i < 10; ++i) console->ZoomOut();
    EXPECT_EQ(console->heightOffset, 6);
    EXPECT_EQ(console->rowFontSize, 12);
}

TEST_F(InGameConsoleTest, AFailedExportIsLoggedAndShownAndChangesNothing) {
    console->CaptureLog("kept", "", LogType::Log);
    // A path below a plain file cannot be created, which makes the export fail on purpose.
    engine::Application::persistentDataPath(dir.Write("a file", "") + "/under it");
    EXPECT_EQ(console->ExportCSV(), "");
    EXPECT_NE(console->m_ExportStatus.find("Exception During Export to: "), std::string::npos);
    EXPECT_TRUE(quiet.Contains(engine::LogLevel::Error, "Exception During Export to: "));
    EXPECT_EQ(console->logs_List.front()->condition, "kept");
    InGameConsole::IsShow(true);
    engine::PlayerLoop::RunFrame();
    bool shown = false;
    for (const auto& item : engine::GUI::drawn()) shown |= item.text == console->m_ExportStatus;
    EXPECT_TRUE(shown);
}

TEST_F(InGameConsoleTest, TheHardwareSummaryLeavesTheDeviceNameOutAndRepeatsRaiseItsCount) {
    console->CheckHardWare();
    console->CheckHardWare();
    const auto& record = *console->logs_Dic.at("Statistic about Desktop");
    // The summary is an ordinary record under a fixed text, so the second call is counted as a
    // repeat.
    EXPECT_EQ(record.count, 2);
    EXPECT_EQ(record.logType, LogType::Warning);
    EXPECT_EQ(record.stacktrace.rfind("HWD:/deviceModel:", 0), 0u);
    EXPECT_NE(record.stacktrace.find("/deviceName:/gpuName:"), std::string::npos);
    EXPECT_NE(record.stacktrace.find("/Memory:"), std::string::npos);
}

TEST_F(InGameConsoleTest, TheSettingsKeysSurviveARestart) {
    console->isCollapse = true;
    console->isShowWarning = false;
    InGameConsole::IsShow(true);
    GameObject::DestroyImmediate(console->gameObject());
    {
        // The new context shares no objects with the old one, so the changed settings seen below
        // were read from what the first console stored.
        engine::EngineContext next;
        engine::EngineContext::Scope on(next);
        Open();
        EXPECT_TRUE(console->isCollapse);
        EXPECT_FALSE(console->isShowWarning);
        EXPECT_TRUE(console->isShowLog);
        EXPECT_TRUE(InGameConsole::IsShow());
    }
}

TEST_F(InGameConsoleTest, F12TogglesTheConsoleAndTheCanvases) {
    std::vector<bool> canvases;
    console->m_CanvasOutlet = [&](bool shown) { canvases.push_back(shown); };
    for (int i = 0; i < 2; ++i) {
        engine::Input::InjectKey(engine::KeyCode::F12, true);
        engine::Input::InjectKey(engine::KeyCode::F12, false);
        engine::PlayerLoop::RunFrame();
    }
    // The outlet is told the opposite of the console's state: the first press shows the console
    // and hides the canvases, the second turns both round.
    EXPECT_EQ(canvases, (std::vector<bool>{false, true}));
    EXPECT_FALSE(InGameConsole::IsShow());
}

std::vector<Vector2> Circle(int points, float radius, float turns) {
    std::vector<Vector2> out;
    for (int i = 0; i < points; ++i) {
        // Dividing by points - 1 puts the last sample at the full angle, so points must be at
        // least 2. With 80 points and 2.2 turns a step is about 10 degrees.
        const float a = turns * 6.2831853f * static_cast<float>(i) / static_cast<float>(points - 1);
        out.emplace_back(640.0f + radius * std::cos(a), 360.0f + radius * std::sin(a));
    }
    return out;
}

TEST(InGameConsoleGesture, ACircleIsAcceptedAndASwipeOrATurnBackIsNot) {
    struct Case {
        const char* name;
        std::vector<Vector2> samples;
        bool done;
        bool emptied;
    };
    std::vector<Vector2> swipe;
    for (int i = 0; i < 40; ++i) swipe.emplace_back(static_cast<float>(i) * 60.0f, 100.0f);
    std::vector<Vector2> back;
    for (int i = 0; i < 20; ++i) back.emplace_back(static_cast<float>(i) * 30.0f, 100.0f);
    for (int i = 18; i >= 0; --i) back.emplace_back(static_cast<float>(i) * 30.0f, 105.0f);
    const std::vector<Case> cases = {
        {"two turns of a circle", Circle(80, 300.0f, 2.2f), true, true},
        {"a small circle", Circle(80, 50.0f, 2.2f), false, false},
        {"a straight swipe", swipe, false, false},
        {"a stroke that turns back", back, false, true},
        {"too few points", Circle(9, 300.0f, 2.2f), false, false},
    };
    // emptied tells whether the call threw the samples away. It does so on success and when the
    // stroke turns back, so the next attempt starts afresh; a stroke that is merely too short,
    // small or straight keeps its points and may still grow.
    for (const Case& c : cases) {
        std::vector<Vector2> points = c.samples;
        EXPECT_EQ(InGameConsole::isGestureDone(points, 1280, 720), c.done) << c.name;
        EXPECT_EQ(points.empty(), c.emptied) << c.name;
    }
    std::vector<Vector2> points = swipe;
    Vector2 sum;
    float length = 0.0f;
    InGameConsole::isGestureDone(points, 1280, 720, sum, length);
    // 40 samples make 39 segments of 60, of which 38 are summed: 2280.
    EXPECT_FLOAT_EQ(length, 38 * 60.0f);  // the newest segment is left out
    EXPECT_FLOAT_EQ(sum.x, length);         // a straight stroke goes as far as it travels
    std::vector<Vector2> sampled;
    for (const Vector2 p : {Vector2(0, 0), Vector2(5, 5), Vector2(20, 0)}) InGameConsole::SampleGesturePoint(sampled, p);
    // (5, 5) is about 7 away from the kept (0, 0) and is dropped as too close; (20, 0) is 20 away
    // and is taken.
    EXPECT_EQ(sampled.size(), 2u);
}

}  // namespace
}  // namespace ballpark
