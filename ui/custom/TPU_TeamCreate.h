#pragma once
// TPU_TeamCreate: the older team-creation page. Nothing in the client opens it; a group that did
// would forward the team carousel's control 101 and the OK button 102 and call PrepareTeamSelect
// after SetUIObject.
//
// The page works on its own copy of the signed-in account record (a blank record when none is
// signed in) and never changes the signed-in one: binding it draws provisional team values into the
// copy and builds the provisional first player from "Temp/CreatePlayer"; picking one of the 20 team
// cells sets the copy's team index, emblem item and emblem number and rebuilds the two models; OK
// sends the team creation with the copy's team index and the typed name. A name that is empty, holds
// a character other than digits, Latin letters, Hangul, kana and CJK ideographs, or a prohibited
// word sends nothing and shows nothing. The page does not read the answer.
//
// Template children: "ContentsGroup/MainContents/Image/ScrollView" (the TeamScrollView carousel)
// and "ContentsGroup/MainContents/InputField" (the team name).
#include <cstdint>
#include <memory>
#include <string>

#include "cards/PlayerCard.h"
#include "engine/ui/InputField.h"
#include "foundation/Engine.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TeamScrollView;
class TPageTeamCreate;

class TPU_TeamCreate : public TPUIObject {
public:
    static constexpr const char* kScrollViewPath = "ContentsGroup/MainContents/Image/ScrollView";
    static constexpr const char* kInputPath = "ContentsGroup/MainContents/InputField";
    static constexpr std::uint32_t kAceCardUID = 10010;
    static constexpr std::uint16_t kNameCountry = 410;
    static constexpr std::uint8_t kNameRegion = 1;

    TPU_TeamCreate();
    ~TPU_TeamCreate() override;
    TPU_TeamCreate(const TPU_TeamCreate&) = delete;
    TPU_TeamCreate& operator=(const TPU_TeamCreate&) = delete;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_TEAM_CREATE; }

    void Destroy();
    // The carousel's 20 cells ("Cell 0" to "Cell 19"); the selected one goes to the UI manager as a
    // value change of control 101.
    void PrepareTeamSelect();
    void SelectTeam(int32_t value);
    void OnValueChange(int32_t iControl, int32_t iValue);
    void OnClick(int32_t iButton);

    const SD_GAME_ACCOUNT_INFO& ACCOUNT() const { return m_Account; }
    PlayerCard* PLAYER_CARD() const { return m_PlayerCard.get(); }
    TPageTeamCreate* PAGE() const { return m_PageTeamCreate.get(); }

private:
    void RequestTeamCreate();

    Ref<Transform> m_Root;
    Ref<TeamScrollView> m_TeamScrollView;
    std::unique_ptr<TPageTeamCreate> m_PageTeamCreate;
    std::unique_ptr<PlayerCard> m_PlayerCard;
    Ref<engine::InputField> m_TeamName;
    SD_GAME_ACCOUNT_INFO m_Account;
};

}  // namespace ballpark
