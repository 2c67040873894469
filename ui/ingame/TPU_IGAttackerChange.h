#pragma once
// TPU_IGAttackerChange: the pinch-hitter page of the time menu: the local team's batting order with
// each batter's place on the bases (at bat in light blue, on base in green, an off-base marker for
// everybody else), the batter to replace and the bench player chosen to come in.
//
//     page.SetUIObject(timeGroupRoot->Find("ContentsGroup/AttackChange"));
//     page.FillData(localTeam);
//     const PlayerCard* out = page.AttackerSelect(row);   // none unless at bat or on base
//
// The bench list "BackGroud/BenchGroup/BenchPlayerItemFiller" lists the team's substitute batters
// who have not entered the match, refilled at each fill and emptied by ClearData.
#include <array>
#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/BenchPlayerItemFiller.h"
#include "ui/framework/TPUIObject.h"
#include "ui/ingame/TPU_IGStartLineUP.h"

namespace ballpark {

class PlayerCard;
class TBAETeam;

class TPU_IGAttackerChange : public TPUIObject {
public:
    static constexpr int kRows = 9;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_ATTACKER_CAHNGE; }

    // The nine rows from the local team's batting order; the target and selected rows emptied and
    // the bench list refilled with the team's substitute batters.
    void FillData(const TBAETeam* team);
    // The batter of that row as the one to replace, when the local team bats and he is at bat or on
    // base; none otherwise, and nothing changes.
    const PlayerCard* AttackerSelect(int32_t row);
    void SelectTargetPlayer(const PlayerCard* card);
    void SelectSubBatter(const PlayerCard* card);
    void ClearTargetPlayer();
    void ClearSelectedPlayer();
    // Empties the bench list.
    void ClearData();
    void OnClick(int32_t /*iControl*/) {}

    const UITEAM_PLAYER& LINEUP_ROW(int32_t row) const { return m_LineUPGroup.at(static_cast<size_t>(row)); }
    const UITEAM_PLAYER& TARGET_PLAYER() const { return m_TargetPlayer; }
    const UITEAM_PLAYER& SELECT_PLAYER() const { return m_SelectPlayer; }
    BenchPlayerItemFiller* BENCH_LIST() const { return m_BenchList.get(); }

private:

    Ref<Transform> m_Root;
    std::array<UITEAM_PLAYER, kRows> m_LineUPGroup{};
    Ref<BenchPlayerItemFiller> m_BenchList;
    UITEAM_PLAYER m_TargetPlayer;
    UITEAM_PLAYER m_SelectPlayer;
};

}  // namespace ballpark
