/*
 * Runs the pitch choice stage: it decides which of the pick-off and defensive shift panels appear,
 * and fills them and the pitch buttons from the current play. The attacking team supplies the
 * runners and the defending team the pitcher. SetUIObject binds the widgets, BuildUIFromPlayInfo
 * then sets up the whole stage, and OnPlayEvent afterwards refreshes only the formation view and
 * the runner icons. The play is looked up again on each refresh, so no pointer to it is kept
 * between calls.
 */
#include "ui/ingame/TPU_IGBallTypeStage.h"

#include <string>

#include "cards/PlayerCard.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/GameUtil.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/players/TBAEPlayer.h"
#include "match/realtime/RTPlayManager.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TBAETeam.h"
#include "net/TAccountManager.h"
#include "ui/framework/SpriteManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

namespace {

void Show(Transform* t, bool bActive) { ShowObject(t, bActive); }

// Switches the whole object the component sits on. The null check is needed here because
// transform() is called on the pointer.
void Show(Component* c, bool bActive) {
    if (c != nullptr) ShowObject(c->transform(), bActive);
}

}  // namespace

// ---------------------------------------------------------------- FORM_VIEW

void FORM_VIEW::SetViewSmall() {
    // The small picture is the image on the root object itself, so showing the root shows it. The
    // small and big pictures are never both switched on by these three methods.
    Show(root.get(), true);
    Show(imageShiftBig.get(), false);
}

void FORM_VIEW::SetViewBig() {
    Show(root.get(), false);
    Show(imageShiftBig.get(), true);
}

void FORM_VIEW::HideView() {
    Show(root.get(), false);
    Show(imageShiftBig.get(), false);
}

// Returns false for a formation without a sprite name and leaves both pictures as they were; the
// caller relies on this to leave its toggles alone too. Both sizes share one sprite, so either
// view is up to date whichever is showing.
bool FORM_VIEW::SetFormation(uint32_t formation) {
    const char* name = IGShiftSpriteName(formation);
    if (name == nullptr) return false;
    SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    std::shared_ptr<engine::Sprite> sprite = sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_FIXED_A, name) : nullptr;
    if (engine::Image* small = imageShift.get()) small->sprite(sprite);
    if (engine::Image* big = imageShiftBig.get()) big->sprite(sprite);
    return true;
}

// ---------------------------------------------------------------- the stage

void TPU_IGBallTypeStage::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_PickOff = {};
    m_Formation = {};
    m_FormationView = {};
    Transform* pickOff = root ? root->Find("PickOffGroup") : nullptr;
    m_PicOffGroup = pickOff;
    m_PickOffCount = ComponentAt<engine::Text>(pickOff, "PickOffCount");
    // Slots 0, 1 and 2 are first, second and third base. FillPickOffGroup and FillRunnerState list
    // their runner types in the same order, so the three arrays must change together.
    const char* bases[3] = {"POFF_1B", "POFF_2B", "POFF_3B"};
    for (size_t i = 0; i < m_PickOff.size(); ++i) {
        const std::string base = bases[i];
        PICK_OFF& slot = m_PickOff[i];
        slot.m_PickOff = ComponentAt<engine::Button>(pickOff, base);
        slot.m_PlayerGroup = pickOff ? pickOff->Find(base + "/PGroup") : nullptr;
        slot.m_Player = ComponentAt<engine::Image>(pickOff, base + "/PGroup/iconPlayer");
        slot.m_Stat = ComponentAt<engine::Text>(pickOff, base + "/PGroup/Text");
    }
    m_ToggleView = ComponentAt<P_ToggleMultiObject>(root, "ToggleLGroup");
    m_ChangeCameraView = ComponentAt<P_ToggleObject>(root, "ChangeCamera");
    Transform* formations = root ? root->Find("FormationGroup") : nullptr;
    m_FormationGroup = formations;
    for (int i = 0; i < kFormations; ++i)
        m_Formation[static_cast<size_t>(i)] = ComponentAt<P_ToggleAddObject>(formations, engine::Format("Formation_{0}", i));
    m_FormationView.root = root ? root->Find("Formation_View") : nullptr;
    m_FormationView.imageShift = ComponentAt<engine::Image>(root, "Formation_View");
    m_FormationView.imageShiftBig = ComponentAt<engine::Image>(root, "Formation_BigView");
    // The pitch buttons are looked up directly under the stage's root, so the pitch widget shares
    // it.
    m_BallTypeGroup.SetUIObject(root);
}

void TPU_IGBallTypeStage::SetActive(bool bActive) { Show(m_RootObj.get(), bActive); }

// Without a play or an attacking team the stage stays as it was. A play without match info is
// treated as match level 0 when asking which panels are allowed.
void TPU_IGBallTypeStage::BuildUIFromPlayInfo() {
    TBAEPlayInfo* play = CurrentPlayInfo();
    TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    if (attack == nullptr) return;
    const TBAERunnerManager& runners = *attack->ATTACK_RUNNER();
    const MATCH_INFO* info = play->MATCH_INFO();
    const uint8_t level = info ? info->m_MatchLv : 0;
    const bool pickOff = InGameUIAllows(INGAME_UI_DEFINE::eIUD_PICKOFF, level, "pick-off panel");
    const bool shift = InGameUIAllows(INGAME_UI_DEFINE::eIUD_DEENSE_SHIFT, level, "shift panel");

    P_ToggleMultiObject* view = m_ToggleView.get();
    // View 1 goes with the formation group and view 0 with the pick-off group, as the single-panel
    // branches below pair them.
    auto setView = [view](int32_t value) {
        if (view == nullptr) return;
        view->Set(value, false);
        view->SetObject(value);
    };
    if (pickOff && shift) {
        // With nobody on base there is no one to pick off, so the stage opens on the formations
        // and hides the view switch. With a runner on first it opens on the pick-off panel and the
        // switch is offered. The batter is left out of the count, since he would otherwise make
        // the bases look occupied.
        const bool emptyBases = runners.CalcRunnerCountExceptBatter() < 1;
        setView(emptyBases ? 1 : 0);
        Show(view, !emptyBases);
        m_FormationView.SetViewSmall();
        FillFormationView();
    } else if (shift) {
        // With one panel allowed, the groups are shown and hidden directly and the switch is
        // hidden, so the player cannot turn to the panel this level does not allow.
        setView(1);
        Show(m_FormationGroup.get(), true);
        Show(m_PicOffGroup.get(), false);
        Show(view, false);
        m_FormationView.SetViewSmall();
        FillFormationView();
    } else if (pickOff) {
        setView(0);
        Show(m_PicOffGroup.get(), true);
        Show(m_FormationGroup.get(), false);
        Show(view, false);
        // No shift is allowed in this branch, so both formation pictures go and FillFormationView
        // is not called.
        m_FormationView.HideView();
    } else {
        Show(m_FormationGroup.get(), false);
        Show(view, false);
        m_FormationView.HideView();
        Show(m_PicOffGroup.get(), false);
    }

    if (engine::Text* count = m_PickOffCount.get()) {
        // Two pick-offs read "2/3" in white; the third turns the text red as "3/3".
        const int32_t n = play->PICK_OFF_COUNT();
        count->text(engine::Format("{0}/3", n));
        count->color(n < 3 ? Color::white() : Color::red());
    }
    if (P_ToggleObject* camera = m_ChangeCameraView.get()) camera->Set(GAME_OPTION_MANAGER::USE_BATTER_CAMERA() ? 1 : 0, false);
    FillPickOffGroup(runners, pickOff);
    RefreshBallTypeGroup();
}

// A missing play, team, pitcher or card leaves the buttons with their previous pitches.
void TPU_IGBallTypeStage::RefreshBallTypeGroup() {
    TBAEPlayInfo* play = CurrentPlayInfo();
    TBAETeam* defence = play ? play->DEFENSE_TEAM() : nullptr;
    TBAEPlayer* pitcher = defence ? defence->CURR_PITCHER() : nullptr;
    if (const PlayerCard* card = pitcher ? pitcher->PLAYER_CARD() : nullptr) m_BallTypeGroup.FillData(*card);
}

void TPU_IGBallTypeStage::FillPickOffGroup(const TBAERunnerManager& runners, bool bPickOff) {
    if (!bPickOff) return;
    const RUNNER_TYPE bases[3] = {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE, RUNNER_TYPE::eRT_3ST_BASE};
    for (size_t i = 0; i < m_PickOff.size(); ++i) {
        PICK_OFF& slot = m_PickOff[i];
        const TBAEPlayer* runner = runners.GetExistRunner(bases[i]);
        const PlayerCard* card = runner ? runner->PLAYER_CARD() : nullptr;
        // The runner alone decides whether the block is visible and the button can be pressed; the
        // card is needed only for the speed figure and its colour. An empty base therefore shows
        // no player and takes no press.
        Show(slot.m_PlayerGroup.get(), runner != nullptr);
        if (engine::Button* button = slot.m_PickOff.get()) button->interactable(runner != nullptr);
        if (card == nullptr) continue;
        if (engine::Text* stat = slot.m_Stat.get()) {
            const int32_t speed = card->GetStat(NMPLAYER_STAT::E_SPEED);
            stat->text(engine::Format("{0}", speed));
            stat->color(GameUtil::GetStatColor(speed));
        }
    }
}

void TPU_IGBallTypeStage::FillFormationView() {
    TBParameter* params = TBAEPlayInfo::MATCH_PARAM(CurrentPlayInfo());
    if (params == nullptr) return;
    const uint32_t formation = static_cast<uint32_t>(params->DFS_COMMAND_PARAM().FORMATION());
    // An unknown formation stops here, so the toggles keep matching the picture still on display.
    if (!m_FormationView.SetFormation(formation)) return;
    // Formation codes start at 100001, so 100003 gives index 2: "Formation_2" is set on and the
    // other toggles off.
    const int on = static_cast<int>(formation - 100001);
    for (int i = 0; i < kFormations; ++i)
        if (P_ToggleAddObject* toggle = m_Formation[static_cast<size_t>(i)].get()) toggle->Set(i == on ? 1 : 0, false);
}

// One online flag colours the icons of all occupied bases: red while a lead is on, white otherwise
// or when there is no online play. Icons of empty bases keep their last colour.
void TPU_IGBallTypeStage::FillRunnerState() {
    TBAEPlayInfo* play = CurrentPlayInfo();
    TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    if (attack == nullptr) return;
    const RTPlayManager* online = TINFO::RTPLAY();
    const Color colour = online && online->RUNNER_LEAD() ? Color::red() : Color::white();
    const RUNNER_TYPE bases[3] = {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE, RUNNER_TYPE::eRT_3ST_BASE};
    for (size_t i = 0; i < m_PickOff.size(); ++i)
        if (attack->ATTACK_RUNNER()->GetExistRunner(bases[i]) != nullptr)
            if (engine::Image* icon = m_PickOff[i].m_Player.get()) icon->color(colour);
}

// The event's payload is ignored. Clearing and updating the lead share one handler because
// FillRunnerState reads the flag itself, so the flag must already hold its new value when the
// event arrives. Opening the formation setting swaps the small picture for the big one, and
// closing it swaps them back.
void TPU_IGBallTypeStage::OnPlayEvent(int32_t ePlayEvent, const std::any&) {
    switch (static_cast<PLAY_EVENT>(ePlayEvent)) {
        case PLAY_EVENT::ePE_FORMATION_CHANGE: FillFormationView(); break;
        case PLAY_EVENT::ePE_FORMATION_SETTING: m_FormationView.SetViewBig(); break;
        case PLAY_EVENT::ePE_FORMATION_SETTING_CLOSE: m_FormationView.SetViewSmall(); break;
        case PLAY_EVENT::ePE_CLEAR_UI_RUNNER_LEAD:
        case PLAY_EVENT::ePE_UPDATE_UI_RUNNER_LEAD: FillRunnerState(); break;
        default: break;
    }
}

}  // namespace ballpark
