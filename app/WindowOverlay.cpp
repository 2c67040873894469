/*
 * Puts a prompt strip and a help panel on a canvas sorted above the game's own. Build makes both
 * hidden and must come first: until then Update and ToggleHelp do nothing and the getters report
 * nothing shown. Each Update works the prompt out afresh from the match's state, the side the user
 * plays and the time left, then shows or hides the strip to suit. The wording comes from
 * PromptText and HelpText, which touch no members.
 */
#include "app/WindowOverlay.h"

#include <cmath>

#include "app/SimulatedMatch.h"
#include "app/WindowInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/framework/TMatch.h"
#include "match/team/TBAEPlayInfo.h"

namespace ballpark::app {

namespace {

using S = TMATCHPLAYER_STATE;

// Drawn after the interface's own canvases (whose orders stay below 100).
constexpr int kOverlayOrder = 900;

// A child panel of the overlay, anchored by its rectangle in fractions of the screen.
GameObject* Panel(Transform* parent, const std::string& name, Vector2 min, Vector2 max, Color color) {
    GameObject* panel = GameObject::Create(name, parent);
    auto* rect = panel->AddComponent<RectTransform>();
    rect->anchorMin(min);
    rect->anchorMax(max);
    // With a zero size delta the panel fills exactly the area between its anchors, so it scales
    // with the screen.
    rect->sizeDelta(Vector2(0.0f, 0.0f));
    rect->anchoredPosition(Vector2(0.0f, 0.0f));
    auto* image = panel->AddComponent<engine::Image>();
    image->color(color);
    // The overlay lies above the game's buttons and sticks, so its images and labels must let the
    // pointer through to them.
    image->raycastTarget(false);
    return panel;
}

engine::Text* Label(Transform* parent, int size, engine::TextAnchor anchor) {
    GameObject* object = GameObject::Create("Text", parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin(Vector2(0.0f, 0.0f));
    rect->anchorMax(Vector2(1.0f, 1.0f));
    // The label stretches with its panel but is 40 units narrower and 20 lower, which leaves
    // margins of 20 at each side and 10 above and below when the pivot is centred.
    rect->sizeDelta(Vector2(-40.0f, -20.0f));
    rect->anchoredPosition(Vector2(0.0f, 0.0f));
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize(size);
    text->alignment(anchor);
    text->color(Color(1.0f, 1.0f, 1.0f, 1.0f));
    text->raycastTarget(false);
    return text;
}

}  // namespace

WindowOverlay::~WindowOverlay() {
    // The panels and labels are children of the root and go with it.
    if (m_Root) GameObject::Destroy(m_Root.get());
}

void WindowOverlay::Build() {
    GameObject* root = GameObject::Create("WindowOverlay");
    root->AddComponent<engine::Canvas>()->sortingOrder(kOverlayOrder);
    m_Root = root;
    GameObject* strip = Panel(root->transform(), "Prompt", Vector2(0.2f, 0.0f), Vector2(0.8f, 0.07f), Color(0.0f, 0.0f, 0.0f, 0.45f));
    m_PromptStrip = strip;
    m_Prompt = Label(strip->transform(), 22, engine::TextAnchor::MiddleCenter);
    strip->SetActive(false);
    GameObject* help = Panel(root->transform(), "Help", Vector2(0.25f, 0.15f), Vector2(0.75f, 0.9f), Color(0.0f, 0.0f, 0.0f, 0.6f));
    // The help is written once here; ToggleHelp only switches the panel on and off.
    Label(help->transform(), 20, engine::TextAnchor::UpperLeft)->text(HelpText());
    help->SetActive(false);
    m_Help = help;
}

void WindowOverlay::Update(const SimulatedMatch& match) {
    if (!m_Prompt) return;
    TMatch* game = match.MATCH();
    TMatchPlayQRB9AIPlay* mode = match.MODE();
    const TBAEPlayInfo* play = mode ? mode->TPLAY_INFO() : nullptr;
    std::string prompt;
    if (game && play && !match.PLAYED_ON()) {
        const S state = game->MD_STATE();
        // Below zero means no countdown, and PromptText then leaves its ending off.
        float left = -1.0f;
        // An overrun wait is held at 0: a wait of 10 s with 12 s spent would give -2, which
        // PromptText would read as no wait.
        if (match.PROMPT_WAIT() > 0.0f && SimulatedMatch::WaitsForUser(state))
            left = std::max(0.0f, match.PROMPT_WAIT() - match.STATE_SECONDS());
        prompt = PromptText(state, play->IsMyTeamAttack(), left);
    }
    // The seconds are whole numbers, so the text is replaced about once a second, not on each
    // call.
    if (m_Prompt->text() != prompt) m_Prompt->text(prompt);
    m_PromptStrip->SetActive(!prompt.empty());
}

void WindowOverlay::ToggleHelp() {
    if (m_Help) m_Help->SetActive(!m_Help->activeSelf());
}

bool WindowOverlay::HELP_SHOWN() const { return m_Help && m_Help->activeSelf(); }

std::string WindowOverlay::PROMPT() const {
    return m_PromptStrip && m_PromptStrip->activeSelf() && m_Prompt ? m_Prompt->text() : std::string();
}

std::string WindowOverlay::PromptText(TMATCHPLAYER_STATE eState, bool bUserBats, float fSecondsLeft) {
    std::string text;
    switch (eState) {
        case S::eTPS_ACTION_TURN_PREPARE:
            text = bUserBats ? "At bat: press Space or tap Ready for the pitch"
                             : "On the mound: choose a pitch type (keys 1-8 or its button)";
            break;
        case S::eTPS_ACTION_PTHROW_POS: text = "Aim: drag the pitch stick, release as the ring closes to pitch"; break;
        // In the field this state leaves the text empty, so Update hides the strip.
        case S::eTPS_ACTION_THROW:
            if (bUserBats) text = "Swing: drag the hit stick to the ball, release to swing";
            break;
        case S::eTPS_USER_CONTROL_WAIT:
            text = bUserBats ? "Runners: A all run, Z all back" : "Throw: J first, K second, L third, H home";
            break;
        default: break;
    }
    // Seconds round up: 4.2 left shows 5, and 0 appears only once the wait is used up.
    if (!text.empty() && fSecondsLeft >= 0.0f)
        text += " - plays on in " + std::to_string(static_cast<int>(std::ceil(fSecondsLeft))) + " s";
    return text;
}

std::string WindowOverlay::HelpText() {
    std::string text =
        "Controls (F1 hides this)\n"
        "Mouse or touch: drag the hit stick, release to swing\n"
        "Mouse or touch: drag the pitch stick, release to pitch\n"
        "Mouse or touch: tap the screen's buttons\n";
    std::string pitchKeys;
    for (const WindowInput::Key& key : WindowInput::Keys()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (key.does.rfind("pitch type", 0) == 0) {
            // Folds the pitch keys into one range by keeping the first name and replacing the
            // last: "1", then "1-2", then "1-3". This relies on the keys being listed in order and
            // on names without a hyphen.
            pitchKeys = pitchKeys.empty() ? key.name : pitchKeys.substr(0, pitchKeys.find('-')) + "-" + key.name;
            continue;
        }
        text += key.name + ": " + key.does + "\n";
    }
    text += pitchKeys + ": pitch type\n";
    text += "Closing the window: quit\n";
    return text;
}

}  // namespace ballpark::app
