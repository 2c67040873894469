#pragma once
// TPU_IGStartLineUP: the start line-up banner of a match: for each team (index 0 away, 1 home) its
// name and emblem, the nine batters in batting order and the current pitcher, each with the English
// name of his defence position. Bound under the banner's root:
//
//     "TitleGroup/BackImage/AwayTeamName", "TitleGroup/AwayTeamLogo", "AwayAttackGroup" (and Home...);
//     in each group the rows "DefPlayer_0" .. "DefPlayer_9" with "lab_Name", "lab_Pos", "spr_Condition".
//
//     banner.SetUIObject(groupRoot->Find("StartLineUP"));
//     banner.FillData();
//     banner.DelayActive(true);
//
// The emblems are made by the customization system, which makes none yet: the emblem images are
// bound and left as the template has them. The condition images are bound; no rule fills them.
#include <array>
#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "foundation/TEAM_TYPE.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class PlayerCard;
class TBAETeam;
class TBAEPlayer;
class UGUITweenCanvasGroupAlphaActive;

// One player row of a team list. The start line-up, the defender page and the substitution pages'
// picked rows use the name, position and condition; the pinch-hitter page's batting order uses the
// text and marker fields too; the defender page's fielder rows remember their card (borrowed from
// the match team).
struct UITEAM_PLAYER {
    Ref<engine::Text> m_Order;
    Ref<engine::Text> m_PlayerName;
    Ref<engine::Text> m_Position;
    Ref<engine::Image> m_Condition;
    Ref<engine::Text> m_RunnerPos;
    Ref<engine::Image> m_Active;
    Ref<engine::Image> m_InActive;
    const PlayerCard* m_PlayerCard = nullptr;

    // Binds the name "lab_Name", position "lab_Pos" and condition "spr_Condition" below the block.
    void BindBlock(Transform* block);
    // A picked player: the card's name, the English short name of its main position, the condition
    // image shown (its sprite left as it is). Nothing without a card.
    void ShowPicked(const PlayerCard* card);
    // Empty name and position, the condition image hidden and without its sprite.
    void ClearPicked();
};

struct UITEAM_ATTACK_GROUP {
    static constexpr int kRows = 10;  // rows 0 to 8 the batting order, row 9 the pitcher
    std::array<UITEAM_PLAYER, kRows> m_TeamPlayer;
    Ref<engine::RawImage> m_Logo;
    Ref<engine::Text> m_TeamName;
    Ref<GameObject> m_AttackGroup;
};

class TPU_IGStartLineUP : public TPUIObject {
public:
    TPU_IGStartLineUP() = default;

    void SetUIObject(Transform* root) override;
    // Shows or hides the root at once, only when that changes it.
    void SetActive(bool bActive) override;
    // Fades the root in (played forward) or out (played backward, hidden at the end) when that
    // changes it.
    void DelayActive(bool bActive) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_START_LINEUP; }

    // Both teams from the current match: names from its record, rows from its play state. Nothing
    // without a current match.
    void FillData();
    // One side's rows from a match team: the batting order, then the current pitcher.
    void FillData(TEAM_TYPE eTeamType, const TBAETeam* team);

    const UITEAM_ATTACK_GROUP& TEAM_GROUP(TEAM_TYPE eTeamType) const {
        return m_TeamAttackGroup[eTeamType == TEAM_TYPE::eTM_HOME ? 1 : 0];
    }

private:
    static void FillRow(UITEAM_PLAYER& row, const TBAEPlayer* player);

    Ref<Transform> m_RootObj;
    std::array<UITEAM_ATTACK_GROUP, 2> m_TeamAttackGroup;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
};

}  // namespace ballpark
