#pragma once
// The batter and pitcher cards of the match screen and the next three batters.
//
// - TPU_IGPlayerInfo: when a batter or pitcher comes up, his grade, level, name, key stats and
//   season record (the user's own players from the season lists, any other from the versus-team
//   season lists; zeros without a record). Pitch slots without a value are hidden.
// - TPU_IGNextBatter: at the change of innings, the next three batters of the side about to bat.
//
//     info.SetUIObject(groupRoot->Find("PlayerInfo"));
//     info.FillBatter(0, 1, card);
//     info.ActiveInfoTypeBatter();
//     info.DelayActive(true);
#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class PlayerCard;
class PLAYER_CARD_RECORD;
class UGUITweenCanvasGroupAlphaActive;

struct BATTER_INFO {
    Ref<Transform> m_Root;
    Ref<engine::Image> m_GradeCard;
    Ref<engine::Image> m_GradeBorder;
    Ref<engine::Text> m_Level, m_PlayerName, m_Power, m_Contact, m_Speed;
    Ref<engine::Text> m_AVG_Record, m_Hit_Record, m_HR_Record, m_Steal_Record;
};

struct PITCHER_INFO {
    Ref<Transform> m_Root;
    Ref<engine::Image> m_GradeCard;
    Ref<engine::Image> m_GradeBorder;
    std::array<Ref<engine::Text>, 8> m_arrStat{};
    Ref<engine::Text> m_Level, m_PlayerName;
    Ref<engine::Text> m_Def_Record, m_Win_Record, m_Lose_Record, m_K_Record;
};

struct NEXT_BATTER {
    Ref<engine::Image> m_GradeBorder;
    Ref<engine::Image> m_BattingOrder;
    Ref<engine::Text> m_gradeName, m_Level, m_Name, m_HitRate, m_Hit, m_HomeRun, m_IP, m_Steal;
};

class TPU_IGPlayerInfo : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    // Fades in over 1 s or out over 0.5 s.
    void DelayActive(bool bActive) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_PLAYER_INFO; }

    // The record and change kinds change nothing; the groups pass 0 and 1.
    void FillBatter(int32_t recordKind, int32_t changeKind, const PlayerCard* card);
    void FillPitcher(int32_t recordKind, const PlayerCard* card);
    // Shows one part, hides the other and plays its appearance sound.
    void ActiveInfoTypeBatter();
    void ActiveInfoTypePitcher();
    // The label of a stat group from the string table, its icon 5 units left of the centred text.
    static void SetPositionStatIcon(Transform* statGroup, const std::string& groupName, uint32_t stringID);
    // "num_1_m" .. "num_9_m" for the batting orders 1 to 9, the empty text otherwise.
    static std::string GetBatOrderSpriteString(int32_t battingOrder);

    const BATTER_INFO& BatterInfo() const { return m_BatterInfo; }
    const PITCHER_INFO& PitcherInfo() const { return m_PitcherInfo; }

private:
    Ref<Transform> m_RootObj;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
    BATTER_INFO m_BatterInfo;
    PITCHER_INFO m_PitcherInfo;
};

class TPU_IGNextBatter : public TPUIObject {
public:
    static constexpr int kEntries = 3;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    // In at once, out over 0.2 s.
    void DelayActive(bool bActive) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_NEXT_BATTER; }

    // The next three batters of the current match's fielding side, which bats next.
    void FillData();
    void FillData(int32_t index, const PlayerCard* card);

    const NEXT_BATTER& ENTRY(int32_t index) const { return m_NextLineUP.at(static_cast<size_t>(index)); }

private:
    Ref<Transform> m_RootObj;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
    std::array<NEXT_BATTER, kEntries> m_NextLineUP{};
};

// The card's season record: from the season list of its kind when the card is of the signed-in
// account's team, else from the versus-team list; none when that list has no entry for it.
const PLAYER_CARD_RECORD* IGSeasonRecord(const PlayerCard* card, bool bPitcher);

}  // namespace ballpark
