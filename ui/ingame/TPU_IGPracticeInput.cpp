/*
 * Drives the practice input panel: it binds the groups to their scene objects and shows the one
 * that fits the moment. Match states come in through OnEnterModule, which turns them into an input
 * type for ActiveInputTypeGroup, where the other groups are hidden. The ready button stands apart,
 * since ActiveSTBGrounp brings it up and a switch to a different type takes it away. The switching
 * works on the groups bound by SetUIObject, so binding comes first.
 */
#include "ui/ingame/TPU_IGPracticeInput.h"

#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/TMATCHPLAYER_STATE.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

// ---------------------------------------------------------------- ready button and pitch buttons

void TPU_IGPracticeSTBGroup::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_Ready = ComponentAt<engine::Button>(root, "STB_Ready");
}

void TPU_IGPracticeSTBGroup::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

void TPU_IGPracticeBallType::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_BallTypeGroup.SetUIObject(root);
}

void TPU_IGPracticeBallType::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

void TPU_IGPracticeBallType::BuildUIFromPlayInfo() {
    // Any missing link, from the match down to the pitcher's card, ends in a null card, and the
    // buttons then keep the pitches they showed before.
    const TBAEPlayInfo* play = CurrentPlayInfo();
    const TBAETeam* defense = play ? play->DEFENSE_TEAM() : nullptr;
    const TBAEPlayer* pitcher = defense ? defense->CURR_PITCHER() : nullptr;
    const PlayerCard* card = pitcher ? pitcher->PLAYER_CARD() : nullptr;
    if (card != nullptr) m_BallTypeGroup.FillData(*card);
}

// ---------------------------------------------------------------- the panel

void TPU_IGPracticeInput::SetUIObject(Transform* root) {
    m_RootObj = root;
    BindInputGroups(root, m_STBGroup, m_ManHitGroup, m_BallTypeGroup, m_PitPosGroup, m_BuntHitGroup);
}

void TPU_IGPracticeInput::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

void TPU_IGPracticeInput::ActiveInputTypeGroup(GAME_INPUT_TYPE eType) {
    const int32_t type = static_cast<int32_t>(eType);
    // Checked before any group is touched, so a rejected value leaves the whole panel as it was
    // instead of hiding everything.
    if (type < 0 || type > 7) return;
    // The ready button is shown only by ActiveSTBGrounp: its own type leaves it as it is.
    if (eType != GAME_INPUT_TYPE::eIT_STB_GROUP) m_STBGroup.SetActive(false);
    m_ManHitGroup.SetActive(eType == GAME_INPUT_TYPE::eIT_MANUAL_HIT_GROUP);
    SetEmoticon(eType == GAME_INPUT_TYPE::eIT_MANUAL_HIT_GROUP || eType == GAME_INPUT_TYPE::eIT_PTHROWPOS_GROUP);
    m_BallTypeGroup.SetActive(eType == GAME_INPUT_TYPE::eIT_BALLTYPE_GROUP);
    m_PitPosGroup.SetActive(eType == GAME_INPUT_TYPE::eIT_PTHROWPOS_GROUP);
    m_BuntHitGroup.SetActive(eType == GAME_INPUT_TYPE::eIT_BUNT_HIT_GROUP);
}

void TPU_IGPracticeInput::OnEnterModule(int32_t eState) {
    using S = TMATCHPLAYER_STATE;
    switch (static_cast<S>(eState)) {
        case S::eTPS_QRB9_PRACTICE_BATTING_READY:
            // This clears the sticks and pitch buttons but does not bring up the ready button,
            // which takes a separate call to ActiveSTBGrounp.
            ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_STB_GROUP);
            break;
        case S::eTPS_QRB9_PRACTICE_THROW_START: {
            const TBAEPlayInfo* play = CurrentPlayInfo();
            const TBAETeam* mine = play ? play->MY_TEAM() : nullptr;
            // With no current match or no own team, the panel takes the same path as when the
            // user's side is fielding.
            if (mine && mine->IS_ATTACK_TEAM()) {
                ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_MANUAL_HIT_GROUP);
                // Follows the type switch, which has just shown the stick's group and hidden the
                // ready button.
                m_ManHitGroup.ActiveHitStick();
            } else {
                ActiveInputTypeGroup(GAME_INPUT_TYPE::eIT_DEACTIVE_ALL);
            }
            break;
        }
        default:
            break;
    }
}

void TPU_IGPracticeInput::ActiveSTBGrounp() { m_STBGroup.SetActive(true); }

void TPU_IGPracticeInput::SetEmoticon(bool) {
    // The emoticon panel belongs to the online match's in-game group; a practice match has none,
    // so there is no panel to tell.
}

}  // namespace ballpark
