/*
 * Runs the controls shown before a pitch: the lead toggle, three steal toggles, the ready button
 * and the fielding formation picture. SetUIObject binds them, then BuildUIFromPlayInfo decides
 * from the runners on base and the match level which ones appear. After that, OnPlayEvent keeps
 * the lead toggle and the formation picture current without a full rebuild. Both the build and the
 * formation event end in ShowFormation, so the picture is chosen in one place.
 */
#include "ui/ingame/TPU_IGSTBGroup.h"

#include "cards/PlayerCard.h"
#include "cards/RUNNER_TYPE.h"
#include "foundation/GameUtil.h"
#include "foundation/MATCH_INFO.h"
#include "match/physics/TBParameter.h"
#include "match/players/PLAY_EVENT.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "ui/framework/P_ToggleObject.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

namespace {

constexpr uint32_t kFirstFormation = 100001;

void Show(Component* c, bool bActive) {
    if (c != nullptr) ShowObject(c->transform(), bActive);
}

}  // namespace

void TPU_IGSTBGroup::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_MLead = IGComponentAt<P_ToggleObject>(root, "STB_Lead");
    // The steal toggles are looked up below this node, so it has to be found before the loop.
    m_StealRoot = root ? root->Find("StealBase") : nullptr;
    const char* bases[3] = {"STB_1B", "STB_2B", "STB_3B"};
    for (size_t i = 0; i < 3; ++i) {
        const std::string base = bases[i];
        STEAL_BASE& steal = m_StealBase[i];
        steal.m_STB = IGComponentAt<P_ToggleAddObject>(m_StealRoot.get(), base);
        steal.m_Player = IGComponentAt<engine::Image>(m_StealRoot.get(), base + "/Normal/PlayerImage/OnPlayer");
        steal.m_Stat = IGComponentAt<engine::Text>(m_StealRoot.get(), base + "/Normal/Text");
    }
    m_Ready = IGComponentAt<engine::Button>(root, "STB_Ready");
    Transform* view = root ? root->Find("Formation_View") : nullptr;
    m_FormationView.root = view;
    m_FormationView.imageShift = view ? view->gameObject()->GetComponent<engine::Image>() : nullptr;
    m_FormationView.imagedefault = view ? view->Find("Default") : nullptr;
    m_FormationView.imageforward = view ? view->Find("Forward") : nullptr;
    m_FormationView.imageback = view ? view->Find("Back") : nullptr;
    m_FormationView.imageleft = view ? view->Find("Left") : nullptr;
    m_FormationView.imageright = view ? view->Find("Right") : nullptr;
}

void TPU_IGSTBGroup::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }

void TPU_IGSTBGroup::BuildUIFromPlayInfo() {
    TBAEPlayInfo* play = CurrentPlayInfo();
    const TBAETeam* attack = play ? play->ATTACK_TEAM() : nullptr;
    // Leaves before anything is shown or hidden, so the group keeps its previous look when no team
    // is batting.
    if (attack == nullptr) return;
    const MATCH_INFO* info = play->MATCH_INFO();
    const uint8_t level = info ? info->m_MatchLv : 0;
    // The batter is left out of the count; otherwise he alone would bring up the steal and lead
    // toggles with the bases empty.
    const bool runners = attack->CalcRunnerCountExceptBatter() > 0;

    const bool steals = runners && InGameUIAllows(INGAME_UI_DEFINE::eIUD_STEAL_BASE, level, "steal toggles");
    ShowObject(m_StealRoot.get(), steals);
    if (steals) {
        for (size_t i = 0; i < m_StealBase.size(); ++i) {
            const STEAL_BASE& steal = m_StealBase[i];
            // Array index 0 is first base while runner type 0 is the batter, hence the shift by
            // one: index 2 asks for the runner on third.
            const PlayerCard* card = attack->GetRunnerInfo(static_cast<RUNNER_TYPE>(i + 1));
            if (P_ToggleAddObject* toggle = steal.m_STB.get()) {
                // Clears the toggle on each build that shows the steals, so a choice made for an
                // earlier pitch does not carry over to a new runner.
                toggle->Set(0, false);
                // An empty base keeps its toggle on screen but it cannot be pressed; only the
                // player picture and the speed are hidden.
                toggle->interactable(card != nullptr);
            }
            Show(steal.m_Player.get(), card != nullptr);
            Show(steal.m_Stat.get(), card != nullptr);
            if (card == nullptr) continue;
            if (engine::Text* stat = steal.m_Stat.get()) {
                const int32_t speed = card->GetStat(NMPLAYER_STAT::E_SPEED);
                stat->text(std::to_string(speed));
                stat->color(GameUtil::GetStatColor(speed));
            }
        }
    }
    const bool lead = runners && InGameUIAllows(INGAME_UI_DEFINE::eIUD_LEAD, level, "lead toggle");
    // Sets visibility only. The toggle's own state is cleared by the ePE_CLEAR_UI_RUNNER_LEAD
    // event, not by a rebuild.
    Show(m_MLead.get(), lead);
    Show(m_Ready.get(), true);
    // Does not depend on runners, so the formation picture can appear with the bases empty.
    if (InGameUIAllows(INGAME_UI_DEFINE::eIUD_DEENSE_SHIFT, level, "shift picture")) {
        ShowObject(m_FormationView.root.get(), true);
        RefreshFormationView();
    } else {
        ShowObject(m_FormationView.root.get(), false);
    }
}

void TPU_IGSTBGroup::RefreshFormationView() {
    TBParameter* params = TBAEPlayInfo::MATCH_PARAM(CurrentPlayInfo());
    if (params == nullptr) return;
    ShowFormation(static_cast<uint32_t>(params->DFS_COMMAND_PARAM().FORMATION()));
}

void TPU_IGSTBGroup::ShowFormation(uint32_t formation) {
    const char* sprite = IGShiftSpriteName(formation);
    // A formation without a sprite leaves both the picture and its marker on the last valid one,
    // so the two never disagree.
    if (sprite == nullptr) return;
    IGSetSprite(m_FormationView.imageShift.get(), SPRITE_PACK::eSP_Q9_FIXED_A, sprite);
    const std::array<Transform*, 5> children = {m_FormationView.imagedefault.get(), m_FormationView.imageforward.get(),
                                                m_FormationView.imageback.get(), m_FormationView.imageleft.get(),
                                                m_FormationView.imageright.get()};
    // Shows the one child whose index matches: 100001 gives 0, the default marker, and 100004
    // gives 3, the left one. The order of the array above therefore has to follow the formation
    // numbers.
    for (size_t i = 0; i < children.size(); ++i) ShowObject(children[i], formation - kFirstFormation == i);
}

void TPU_IGSTBGroup::OnPlayEvent(int32_t ePlayEvent, const std::any& /*obj*/) {
    switch (static_cast<PLAY_EVENT>(ePlayEvent)) {
        case PLAY_EVENT::ePE_CLEAR_UI_RUNNER_LEAD:
            if (P_ToggleObject* lead = m_MLead.get()) lead->Set(0, false);
            break;
        // Updates the picture and marker even while the view is hidden, and does not make the view
        // visible.
        case PLAY_EVENT::ePE_FORMATION_CHANGE: RefreshFormationView(); break;
        default: break;
    }
}

}  // namespace ballpark
