#pragma once
// TPU_IGTUTGameEnd: the tutorial's game-end panel "GameEndGroup", fading in over 1 s and out over
// 0.5 s, with its page TPU_IGTUTGameEndPage on "GameResultGroup": the league title, both sides'
// flags, team names and scores in digit sprites (the player's own side in "score_{d}_color", the
// other in "score_{d}_w"), and the result ("txt_win" over the win background, "txt_lose",
// "txt_draw").
//
//     end.SetUIObject(groupRoot->Find("GameEndGroup"));
//     end.DelayActive(true);
//     end.ShowData();
#include <array>
#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/ingame/TPU_IGAddScore.h"

namespace ballpark {

class UGUITweenCanvasGroupAlphaActive;

class TPU_IGTUTGameEndPage : public TPUIObject {
public:
    // One side of the page. The score shows every digit: a score from 100 also lights "M_100Score".
    struct UITEAM_RESULT {
        Ref<engine::RawImage> m_Logo;  // never filled
        Ref<engine::Image> m_Flag;
        Ref<engine::Text> m_TeamName;
        TPU_IGAddScore::STNUMBER_2 m_Point;
    };

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    // The page is shown and hidden with its panel.
    void DelayActive(bool bActive) override { SetActive(bActive); }
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_TUT_GAME_END_PAGE; }

    // From the current match's record and play state; a result other than win, loss or draw leaves
    // the result sprite and the win background as they were.
    void FillData();

    engine::Text* LEAGUE_TITLE() const { return m_LeagueTitle.get(); }
    const UITEAM_RESULT& TEAM(int32_t side) const { return m_TeamGroup[side == 0 ? 0 : 1]; }
    engine::Image* RESULT() const { return m_Result.get(); }
    engine::Image* WIN_BACK() const { return m_ResultWinBack.get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<engine::Text> m_LeagueTitle;
    std::array<UITEAM_RESULT, 2> m_TeamGroup{};
    Ref<engine::Image> m_ResultWinBack;
    Ref<engine::Image> m_Result;
};

class TPU_IGTUTGameEnd : public TPUIObject {
public:
    static constexpr float kShowTime = 1.0f;
    static constexpr float kHideTime = 0.5f;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool bActive) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_TUT_GAME_END; }

    void ShowData() { m_Page.FillData(); }
    TPU_IGTUTGameEndPage& PAGE() { return m_Page; }
    Transform* ROOT() const { return m_RootObj.get(); }

private:
    Ref<Transform> m_RootObj;
    TPU_IGTUTGameEndPage m_Page;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
};

}  // namespace ballpark
