/*
 * Draws a small scoreboard over the match and times the in-game player card. Build makes the
 * canvas, two panels and their text cells once. Step then copies team names from the play state
 * and the other texts from the stadium board into those cells. It also finds the in-game screen,
 * tells its card to fade after a set time and moves both panels below the runner board. Step does
 * nothing before Build.
 */
#include "app/WindowHud.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/team/TBAEPlayInfo.h"
#include "presentation/stadium/TPU_EScoreBoard.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/TPUIGroup_QRB9AIInGame.h"
#include "ui/ingame/TPUIGroup_QRB9RTPlayInGame.h"

namespace ballpark::app {

namespace {

// Over the in-game screen's canvases (orders below 100), under the window's prompt and help.
constexpr int kHudOrder = 800;
// One order serves the headings, the cell index c in m_Record, the letter asked of the board and
// the search in RECORD.
constexpr char kColumns[3] = {'R', 'H', 'E'};

// A rectangle at the top left of its parent: left and top offsets and its size, in screen units.
RectTransform* TopLeft(GameObject* object, float left, float top, float width, float height) {
    auto* rect = object->AddComponent<RectTransform>();
    // Anchors and pivot all sit on the parent's top-left corner. Height counts upward there, so a
    // top offset of 8 becomes a y of -8.
    rect->anchorMin(Vector2(0.0f, 1.0f));
    rect->anchorMax(Vector2(0.0f, 1.0f));
    rect->pivot(Vector2(0.0f, 1.0f));
    rect->sizeDelta(Vector2(width, height));
    rect->anchoredPosition(Vector2(left, -top));
    return rect;
}

GameObject* Strip(Transform* parent, const std::string& name, float left, float top, float width, float height) {
    GameObject* strip = GameObject::Create(name, parent);
    TopLeft(strip, left, top, width, height);
    auto* image = strip->AddComponent<engine::Image>();
    image->color(Color(0.0f, 0.0f, 0.0f, 0.45f));
    // Strips and labels take no pointer hits, so a click on them can reach a button of the screen
    // below.
    image->raycastTarget(false);
    return strip;
}

engine::Text* Cell(Transform* parent, const std::string& name, float left, float top, float width, float height, int size,
                   engine::TextAnchor anchor, const std::string& text = "") {
    GameObject* object = GameObject::Create(name, parent);
    TopLeft(object, left, top, width, height);
    auto* label = object->AddComponent<engine::Text>();
    label->fontSize(size);
    label->alignment(anchor);
    label->color(Color(1.0f, 1.0f, 1.0f, 1.0f));
    label->raycastTarget(false);
    label->text(text);
    return label;
}

// A missing text reads as empty, which the line builders take as no name or no figure yet.
std::string TextOf(const engine::Text* text) { return text ? text->text() : std::string(); }

// The player card of the in-game screen that `ui` shows (the real-time match's while it is the
// current screen, else the AI match's), with the screen's root; none without either.
TPU_IGPlayerInfo* PlayerCard(TPUIManager* ui, Transform*& root) {
    // The root and the returned card are set together or not at all; TimeCard relies on that.
    root = nullptr;
    if (!ui) return nullptr;
    if (ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME)
        if (auto* online = dynamic_cast<TPUIGroup_QRB9RTPlayInGame*>(ui->FindUIGroup(TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME))) {
            root = online->ROOT();
            return &online->PLAYER_INFO();
        }
    // This screen is taken without asking whether it is the current one; TimeCard and
    // KeepClearOfRunnerBoard check that what they find under it is active.
    if (auto* local = dynamic_cast<TPUIGroup_QRB9AIInGame*>(ui->FindUIGroup(TPUI_GROUP::eTG_QRB9AI_INGAME))) {
        root = local->ROOT();
        return &local->PLAYER_INFO();
    }
    return nullptr;
}

}  // namespace

WindowHud::~WindowHud() {
    if (m_Root) GameObject::Destroy(m_Root.get());
}

void WindowHud::Build() {
    GameObject* root = GameObject::Create("WindowHud");
    root->AddComponent<engine::Canvas>()->sortingOrder(kHudOrder);
    m_Root = root;
    // The panels under one screen-wide holder, which moves them down past the runner board.
    GameObject* panels = GameObject::Create("Panels", root->transform());
    auto* holder = panels->AddComponent<RectTransform>();
    // Anchored to all four corners with no extra size, the holder matches the canvas, so its
    // offset alone shifts both panels.
    holder->anchorMin(Vector2(0.0f, 0.0f));
    holder->anchorMax(Vector2(1.0f, 1.0f));
    holder->sizeDelta(Vector2(0.0f, 0.0f));
    m_Panels = panels;
    // The line score: a heading row, then away and home.
    constexpr float kName = 92.0f, kColumn = 26.0f, kRow = 22.0f;
    // The width is 8 + 92 + 3 * 26 + 8 = 186 and the height 3 * 22 + 8 = 74, so the strip ends 82
    // below the top and the players' strip starts at 90.
    GameObject* line = Strip(panels->transform(), "LineScore", 8.0f, 8.0f, 8.0f + kName + 3 * kColumn + 8.0f, 3 * kRow + 8.0f);
    for (int c = 0; c < 3; ++c)
        Cell(line->transform(), std::string(1, kColumns[c]), 8.0f + kName + c * kColumn, 4.0f, kColumn, kRow, 15,
             engine::TextAnchor::MiddleCenter, std::string(1, kColumns[c]));
    for (int team = 0; team < 2; ++team) {
        // Row 0 holds the headings, so away starts at 26 and home at 48.
        const float top = 4.0f + (team + 1) * kRow;
        const std::string side = team == 0 ? "Away" : "Home";
        m_Team[team] = Cell(line->transform(), side, 8.0f, top, kName, kRow, 15, engine::TextAnchor::MiddleLeft);
        for (int c = 0; c < 3; ++c)
            m_Record[team][c] = Cell(line->transform(), side + kColumns[c], 8.0f + kName + c * kColumn, top, kColumn, kRow, 15,
                                     engine::TextAnchor::MiddleCenter);
    }
    // The batter's and the pitcher's lines of the day, under the line score.
    GameObject* players = Strip(panels->transform(), "Players", 8.0f, 3 * kRow + 24.0f, 330.0f, 2 * kRow + 8.0f);
    m_Players = players;
    m_Batter = Cell(players->transform(), "Batter", 8.0f, 4.0f, 314.0f, kRow, 15, engine::TextAnchor::MiddleLeft);
    m_Pitcher = Cell(players->transform(), "Pitcher", 8.0f, 4.0f + kRow, 314.0f, kRow, 15, engine::TextAnchor::MiddleLeft);
    players->SetActive(false);
}

void WindowHud::Step(const TBAEPlayInfo* play, const TPU_EScoreBoard* board, TPUIManager* ui, float seconds) {
    if (!m_Root) return;
    if (play) {
        for (int team = 0; team < 2; ++team) {
            const std::string& name = team == 0 ? play->AWAY_TEAM_NAME() : play->HOME_TEAM_NAME();
            if (m_Team[team] && m_Team[team]->text() != name) m_Team[team]->text(name);
        }
    }
    if (board) CopyBoard(*board);
    Transform* screen = nullptr;
    TPU_IGPlayerInfo* info = PlayerCard(ui, screen);
    TimeCard(info, screen, seconds);
    KeepClearOfRunnerBoard(screen);
}

void WindowHud::KeepClearOfRunnerBoard(Transform* screen) {
    // The board's bottom as a share of the in-game screen's height from its top, which is that share
    // of the HUD's own canvas: the two lay out over the same window, each in its own units.
    const auto* frame = screen ? screen->gameObject()->GetComponent<RectTransform>() : nullptr;
    Transform* board = screen ? screen->Find("RunnerInfoBoardGroup") : nullptr;
    // A board that is hidden or not found leaves the offset at 0, which puts the panels back at
    // the top.
    const auto* rect = board && board->gameObject()->activeInHierarchy() ? board->gameObject()->GetComponent<RectTransform>() : nullptr;
    const auto* canvas = m_Root ? m_Root->GetComponent<RectTransform>() : nullptr;
    float top = 0.0f;
    if (frame && rect && canvas) {
        Vector3 f[4], b[4], c[4];
        frame->GetWorldCorners(f);
        rect->GetWorldCorners(b);
        canvas->GetWorldCorners(c);
        const float height = f[1].y - f[0].y;
        // If the screen is 1000 high, the board's bottom 150 below its top and the HUD canvas 600
        // high, the panels move down by 150 / 1000 * 600 = 90. A screen with no height would
        // divide by zero, so it counts as no offset.
        if (height > 0.0f) top = (f[1].y - b[0].y) / height * (c[1].y - c[0].y);
    }
    if (top == m_fPanelsTop || !m_Panels) return;
    m_fPanelsTop = top;
    if (auto* holder = m_Panels->GetComponent<RectTransform>()) holder->anchoredPosition(Vector2(0.0f, -top));
}

void WindowHud::CopyBoard(const TPU_EScoreBoard& board) {
    // Writes a cell only when its text differs, so unchanged texts are not set again each step.
    auto set = [](const Ref<engine::Text>& text, const std::string& value) {
        if (text && text->text() != value) text->text(value);
    };
    for (int team = 0; team < 2; ++team) {
        const auto side = team == 0 ? TEAM_TYPE::eTM_AWAY : TEAM_TYPE::eTM_HOME;
        for (int c = 0; c < 3; ++c) set(m_Record[team][c], TextOf(board.RecordText(side, kColumns[c])));
    }
    const std::string batter = BatterLine(TextOf(board.BatterText("Name")), TextOf(board.BatterText("Today_value")),
                                          TextOf(board.BatterText("Record")));
    const std::string pitcher = PitcherLine(TextOf(board.PitcherText("Name")), TextOf(board.PitcherText("Record")));
    set(m_Batter, batter);
    set(m_Pitcher, pitcher);
    // One name is enough to show the strip; the other line then stays blank.
    if (m_Players) m_Players->SetActive(!batter.empty() || !pitcher.empty());
}

void WindowHud::TimeCard(TPU_IGPlayerInfo* info, Transform* screen, float seconds) {
    Transform* card = screen ? screen->Find("PlayerInfo") : nullptr;
    if (!card || !card->gameObject()->activeInHierarchy()) {
        // Once the card is inactive the clock and flag reset, so its next showing gets the full
        // time again.
        m_fCardShown = 0.0f;
        m_bCardFading = false;
        return;
    }
    m_fCardShown += seconds;
    // The flag lets the fade be ordered once per showing, even if the card stays active while it
    // fades. In steps of 0.5 s the count reaches 2.0 on the fourth step, and the fade starts
    // there.
    if (m_bCardFading || m_fCardShown < kCardSeconds) return;
    // info is set whenever screen is, because PlayerCard fills both.
    info->DelayActive(false);
    m_bCardFading = true;
}

std::string WindowHud::RECORD(int team, char column) const {
    for (int c = 0; c < 3; ++c)
        if (kColumns[c] == column && team >= 0 && team < 2) return TextOf(m_Record[team][c].get());
    return "";
}

std::string WindowHud::TEAM(int team) const { return team >= 0 && team < 2 ? TextOf(m_Team[team].get()) : ""; }

std::string WindowHud::BATTER_LINE() const { return TextOf(m_Batter.get()); }

std::string WindowHud::PITCHER_LINE() const { return TextOf(m_Pitcher.get()); }

// For example, name "Ace", today "1/3" and no average give "AB  Ace  1/3 today  0.000"; a missing
// day's tally reads 0/0.
std::string WindowHud::BatterLine(const std::string& name, const std::string& today, const std::string& average) {
    if (name.empty()) return "";
    return "AB  " + name + "  " + (today.empty() ? "0/0" : today) + " today  " + (average.empty() ? "0.000" : average);
}

std::string WindowHud::PitcherLine(const std::string& name, const std::string& era) {
    if (name.empty()) return "";
    return "P  " + name + "  ERA " + (era.empty() ? "0.000" : era);
}

}  // namespace ballpark::app
