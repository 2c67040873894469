/*
 * Fills the start line-up banner from the current match and also holds the row helpers of
 * UITEAM_PLAYER. SetUIObject binds both teams' titles and rows once; FillData then walks from the
 * match manager to the play state and writes each team's batters and pitcher through FillRow. Data
 * that is absent leaves the bound labels with their former text, so filling does not clear a row.
 * Showing and fading are separate from filling and act on the root alone.
 */
#include "ui/ingame/TPU_IGStartLineUP.h"

#include <string>

#include "cards/PlayerCard.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "ui/framework/UGUITweener.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

// The first object of that name below the root, depth first.
Transform* FindByName(Transform* root, const std::string& name) {
    // A child is tested before its own subtree, and the search then moves to the next sibling. The
    // root's own name is not tested, and the root must not be null.
    for (int i = 0; i < root->childCount(); ++i) {
        Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name) return child;
        if (Transform* below = FindByName(child, name)) return below;
    }
    return nullptr;
}

}  // namespace

void UITEAM_PLAYER::BindBlock(Transform* block) {
    m_PlayerName = ComponentAt<engine::Text>(block, "lab_Name");
    m_Position = ComponentAt<engine::Text>(block, "lab_Pos");
    m_Condition = ComponentAt<engine::Image>(block, "spr_Condition");
}

// A null card leaves the row as it was; emptying it is the job of ClearPicked.
void UITEAM_PLAYER::ShowPicked(const PlayerCard* card) {
    if (card == nullptr) return;
    if (engine::Text* label = m_PlayerName.get()) label->text(card->GetPlayerName());
    // This is the card's main position, while FillRow shows the card's defence position; the two
    // can differ for the same player.
    if (engine::Text* label = m_Position.get()) label->text(GameUtil::GetDefensePositionName_Eng(card->MainPosition()));
    if (engine::Image* condition = m_Condition.get()) condition->gameObject()->SetActive(true);
}

void UITEAM_PLAYER::ClearPicked() {
    if (engine::Text* label = m_PlayerName.get()) label->text("");
    if (engine::Text* label = m_Position.get()) label->text("");
    if (engine::Image* condition = m_Condition.get()) {
        // The sprite is dropped as well as hidden, so the old condition picture cannot reappear
        // when ShowPicked activates the image again.
        condition->sprite(nullptr);
        condition->gameObject()->SetActive(false);
    }
}

void TPU_IGStartLineUP::SetUIObject(Transform* root) {
    m_RootObj = root;
    // Old bindings are dropped first, so a null root or a path not found in the new template does
    // not leave labels of an earlier one in use.
    m_TeamAttackGroup = {};
    if (root == nullptr) return;
    const char* sides[2] = {"Away", "Home"};
    for (int side = 0; side < 2; ++side) {
        UITEAM_ATTACK_GROUP& group = m_TeamAttackGroup[static_cast<size_t>(side)];
        const std::string name = sides[side];
        group.m_TeamName = ComponentAt<engine::Text>(root, "TitleGroup/BackImage/" + name + "TeamName");
        group.m_Logo = ComponentAt<engine::RawImage>(root, "TitleGroup/" + name + "TeamLogo");
        Transform* rows = root->Find(name + "AttackGroup");
        group.m_AttackGroup = rows ? rows->gameObject() : nullptr;
        // A side without its list keeps its title and logo bindings, and the other side is still
        // bound.
        if (rows == nullptr) continue;
        for (int i = 0; i < UITEAM_ATTACK_GROUP::kRows; ++i) {
            // Searched by name at any depth below the list, so rows may be nested in layout
            // objects; the number in the name decides the index, not the order of the children.
            Transform* row = FindByName(rows, engine::Format("DefPlayer_{0}", i));
            group.m_TeamPlayer[static_cast<size_t>(i)].BindBlock(row);
        }
    }
    m_GroupAlphaActive = root->gameObject()->GetComponent<UGUITweenCanvasGroupAlphaActive>();
}

void TPU_IGStartLineUP::SetActive(bool bActive) {
    Transform* root = m_RootObj.get();
    if (root == nullptr || root->gameObject()->activeSelf() == bActive) return;
    root->gameObject()->SetActive(bActive);
}

// Unlike SetActive, this needs the tween: without one the root is neither shown nor hidden.
void TPU_IGStartLineUP::DelayActive(bool bActive) {
    Transform* root = m_RootObj.get();
    UGUITweenCanvasGroupAlphaActive* tween = m_GroupAlphaActive.get();
    if (root == nullptr || tween == nullptr || root->gameObject()->activeSelf() == bActive) return;
    // The target status is set before the tween is played, so the run starts with the status that
    // matches its direction.
    tween->ActiveStatus(bActive ? ACTIVE_STATUS::eAS_ACTIVE : ACTIVE_STATUS::eAS_DEACTIVE);
    tween->PlayFromBeginning(bActive);
}

void TPU_IGStartLineUP::FillData() {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    TMatch* match = matches ? matches->CURR_MATCH() : nullptr;
    TBAEPlayInfo* play = match ? match->TPLAY_INFO() : nullptr;
    if (play == nullptr) return;
    // The match record supplies just the team names; without it the rows below are still filled
    // from the play state.
    if (const MATCH_INFO* info = play->MATCH_INFO()) {
        const MATCH_TEAM_INFO* teams[2] = {info->AWAY_TEAM(), info->HOME_TEAM()};
        for (int side = 0; side < 2; ++side)
            if (engine::Text* name = m_TeamAttackGroup[static_cast<size_t>(side)].m_TeamName.get(); name && teams[side])
                name->text(teams[side]->m_TeamName);
    }
    FillData(TEAM_TYPE::eTM_AWAY, play->AWAY_TEAM());
    FillData(TEAM_TYPE::eTM_HOME, play->HOME_TEAM());
}

// Batting orders 0 to 8 go to the rows of the same index and the pitcher to row 9, the last of
// kRows. A team type other than home lands in the away group.
void TPU_IGStartLineUP::FillData(TEAM_TYPE eTeamType, const TBAETeam* team) {
    if (team == nullptr) return;
    UITEAM_ATTACK_GROUP& group = m_TeamAttackGroup[eTeamType == TEAM_TYPE::eTM_HOME ? 1 : 0];
    for (int order = 0; order < 9; ++order) FillRow(group.m_TeamPlayer[static_cast<size_t>(order)], team->GetBatterLineup(order));
    FillRow(group.m_TeamPlayer[9], team->CURR_PITCHER());
}

void TPU_IGStartLineUP::FillRow(UITEAM_PLAYER& row, const TBAEPlayer* player) {
    const PlayerCard* card = player ? player->PLAYER_CARD() : nullptr;
    if (card == nullptr) return;
    std::string name;
    // A costume's name wins when it is not empty; otherwise the base card's name is used. With
    // neither, the label is set to an empty string.
    if (const PlayerCostumeData* costume = card->COSTUME_INFO(); costume && !costume->m_PlayerName.empty())
        name = costume->m_PlayerName;
    else if (const NM_PLAYER_CARD_BASE* base = card->BASE_INFO())
        name = base->m_Name;
    if (engine::Text* label = row.m_PlayerName.get()) label->text(name);
    if (engine::Text* label = row.m_Position.get()) label->text(GameUtil::GetDefensePositionName_Eng(card->DEFENSE_POSITION()));
}

}  // namespace ballpark
