#pragma once
// TPU_IGDefenderChange: the fielding page of the time menu: the nine fielders of the user's team by
// defence role (0 catcher, 1 pitcher, 2 first ... 8 right field), the fielder to replace, the bench
// player chosen to come in, and the bench list "BackGround/BenchGroup/BenchPlayerItemFiller".
//
//     page.SetUIObject(timeGroupRoot->Find("ContentsGroup/DefenseChange"));
//     page.FillData(myTeam);                                   // bench filter: substitute pitchers
//     page.SelectTargetPlayer(myTeam->CURR_PITCHER()->PLAYER_CARD());
//     const PlayerCard* out = page.SetElectTargetPlayer(5);    // the short stop
//
// The bench list shows the team's substitute pitchers while a pitcher is the target and its
// substitute fielders otherwise (those who have not entered the match); a change of kind refills
// the list and empties the chosen block, so a bench player chosen for one kind cannot stay chosen
// for the other.
#include <array>
#include <cstdint>

#include "foundation/Engine.h"
#include "ui/framework/BenchPlayerItemFiller.h"
#include "ui/framework/TPUIObject.h"
#include "ui/ingame/TPU_IGStartLineUP.h"

namespace ballpark {

class PlayerCard;
class TBAETeam;

class TPU_IGDefenderChange : public TPUIObject {
public:
    static constexpr int kFielders = 9;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_DEFENDER_CHANGE; }

    // Each fielder block from the team's fielder of that role: the card's name and the English short
    // name of its current position, the card remembered. Then the bench list shows the team's
    // substitute pitchers and the target and chosen blocks are emptied.
    void FillData(const TBAETeam* team);
    // The fielder to replace. A pitcher while the list shows substitute fielders, or any other
    // player while it shows substitute pitchers, switches the list: the filter takes the other kind,
    // the list is refilled from the filled team and the chosen block emptied. Then the target block shows the card's name and
    // main position with its condition image.
    void SelectTargetPlayer(const PlayerCard* card);
    // SelectTargetPlayer with the card of the fielder block, which is returned; none for an index
    // outside 0-8 or a block without a card.
    const PlayerCard* SetElectTargetPlayer(int32_t index);
    // The chosen bench player: name, main position and condition image.
    void SelectSubPlayer(const PlayerCard* card);
    void ClearSelectedPlayer() { m_SelectPlayer.ClearPicked(); }
    void ClearTargetPlayer() { m_TargetPlayer.ClearPicked(); }
    // Empties the bench list.
    void ClearData();
    void OnClick(int32_t /*iButton*/) {}

    const UITEAM_PLAYER& DEFENSE_ROW(int32_t index) const { return m_DefenseGroup.at(static_cast<size_t>(index)); }
    const UITEAM_PLAYER& TARGET_PLAYER() const { return m_TargetPlayer; }
    const UITEAM_PLAYER& SELECT_PLAYER() const { return m_SelectPlayer; }
    BenchPlayerItemFiller* BENCH_LIST() const { return m_BenchList.get(); }

private:
    Ref<Transform> m_Root;
    std::array<UITEAM_PLAYER, kFielders> m_DefenseGroup{};
    Ref<BenchPlayerItemFiller> m_BenchList;
    UITEAM_PLAYER m_TargetPlayer;
    UITEAM_PLAYER m_SelectPlayer;
    // The team of the last fill, whose bench the list shows.
    const TBAETeam* m_Team = nullptr;
};

}  // namespace ballpark
