#pragma once
// TPU_VsRTPlay (eTUIT_VS_RTPLAY): the matching lobby's widget under "ContentsGroup/Root": the
// user's and the opponent's team cards (TEAM_SLOT), the waiting message, the league or event
// emblem with the event level's two digits, the reward (twice the stake), the cancel and
// play-against-the-computer buttons and the tip.
//
// A card shows the social profile's picture and name when one is cached (the user's own only after
// a Facebook sign-in), else no picture and the team name as it came, literally; the league emblem
// "emblem{0}s", the country's flag, the trophies, and the stake only for a normal league match.
// The match's emblem is "emblem{0}" of the league level (normal), "emblem0" (friend battle) or
// "emblem_challenge" with the event level's digits "num_{0}_m" (event: one digit below 10, two from
// 10).
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/UI_EVENT.h"
#include "ui/framework/TPUIObject.h"
#include "ui/lobby/TPU_Tip.h"

namespace ballpark {

struct RTPLAY_TEAM;

class TPU_VsRTPlay : public TPUIObject {
public:
    static constexpr uint32_t kWaitMessage = 1100175;
    static constexpr uint32_t kPlayBallMessage = 1100174;
    static constexpr uint32_t kOpponentLeftMessage = 1100172;

    struct TEAM_SLOT {
        Ref<Transform> root;
        Ref<engine::RawImage> m_FaceBookPhoto;  // "Photo/Pic"
        Ref<engine::Text> m_FaceBookName;       // "Text_Name"
        Ref<engine::Image> m_Grade;             // "Grade"
        Ref<engine::Image> m_Country;           // "Country"
        Ref<engine::Text> m_Trophy;             // "TrophyGroup/Text"
        Ref<engine::Text> m_Bet;                // "GoldGroup/Text"
        Ref<GameObject> m_GoldGroup;            // "GoldGroup"

        void SetUIObject(Transform* slotRoot);
        void SetActive(bool bOn);
        bool IsActive() const;
        // The card of a team: picture and name (the picture hidden without one), emblem, flag,
        // trophies, the stake group shown for a normal match only.
        void Fill(const std::string& socialID, const std::string& teamName, uint8_t leagueLevel, uint32_t countryCode,
                  uint32_t trophies, bool bNormalMatch);
    };

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_VS_RTPLAY; }
    void OnValueChange(int32_t /*iControl*/, bool /*bOn*/) {}
    void OnValueChange(int32_t /*iControl*/, int32_t /*iValue*/) {}

    void FillMyTeamData();
    void FillOtherTeamData();
    void FillData();
    void FillDataEvent();
    void FillDataFriend();
    void OnPlayEvent(int32_t ePlayEvent);
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam);
    void FillWaitMessage(const std::string& text);
    void SetCancelBtn(bool bOn);
    void SetAIPlayBtn(bool bOn);
    void FillTipData();

    const TEAM_SLOT& MY_TEAM() const { return m_MyTeam; }
    const TEAM_SLOT& OTHER_TEAM() const { return m_OtherTeam; }
    std::string WAIT_MESSAGE() const;
    bool IsCancelBtn() const;
    bool IsAIPlayBtn() const;

private:
    // Sets the emblem and the stake texts from the match grade row of the league level.
    void FillStake();

    Ref<Transform> m_Root;
    TEAM_SLOT m_MyTeam;                 // "LobbyWait/MatchInfoGroup/MyTeam"
    TEAM_SLOT m_OtherTeam;              // "LobbyWait/MatchInfoGroup/OtherTeam"
    Ref<engine::Text> m_WaitMessage;    // "LobbyWait/LoadingGroup/WaitMsg"
    Ref<engine::Slider> m_LoadingGauge;  // "LobbyWait/LoadingGroup/Slider_Loading"
    Ref<engine::Image> m_Image_Grade;   // "LobbyWait/MatchInfoGroup/Image_Grade"
    Ref<engine::Image> m_Image_EventLv[2];  // "Image_Lv0", "Image_Lv1" under the grade image
    Ref<engine::Text> m_RewardGold;     // "LobbyWait/MatchInfoGroup/RewardGroup/Text"
    Ref<GameObject> m_CancelBtn;        // "LobbyWait/CancelBtn"
    Ref<GameObject> m_AIPlayBtn;        // "LobbyWait/BtnPlayAI"
    TPU_Tip m_Tip;                      // "TipPanel"
};

}  // namespace ballpark
