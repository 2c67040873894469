#pragma once
// TPUIGroup_Main (eTG_MAIN): the hub screen after sign-in. It shows one of five lists (the lobby
// carousel, the practice list, the league match-up list, the event lobby and the event match-up
// list), the package slots (with the lobby carousel only) and their popup, and the bottom menu.
//
// Creation (no fade-in): the widgets on their children, the lobby carousel, "DevTool" hidden,
// locked; the full loading window goes and eUE_UI_INITIALIZE_END (32) follows at once; the
// one-second ticker starts; by the account's tutorial step the guide's event goes to the manager
// (1: 83 and the league list, 2: 84, 3: 85, 4: the team-info popup, 5: 88). Event 32 unlocks, plays
// the lobby music once the tutorial is over, and with a line-up in position asks for the review
// popup when due and, 2 s later, checks the shop lists and friends (event 14); a batter out of
// position shows popup 1100102 instead.
//
// Requests (unencrypted, each locking the lobby; every answer unlocks first, whatever it holds):
//   R_REWARD_PACKAGE_UNLOCK 4037 (u8 slot), R_REWARD_PACKAGE_REDUCTION 4074 (u8 slot),
//   R_TUTORIAL_END 4078 (empty), R_EVENT_CHALLENGE_JOIN 4084 (u8 1, u8 event league),
//   R_MARKET_REVIEW 4088 (u8 2 yes, 1 no, 0 later), R_ADS_REWARD_LIST 4127 (empty).
// Answers (ui/lobby/MainLobbyAnswers.h): a non-zero result shows its string in the common popup
// (ePC_NETWORK_ERROR) formatted with the result; a body that is cut or names a slot past the seven
// shows the same popup and changes nothing. The packets the lobby would hand to the network
// client's readers are taken by the client's own dispatch before any screen sees them.
//
// Per frame: the back key on Android (popup 1100103), the internet text emptied, the timed group
// events (11, 13, 29, 31, 208, 220), and the ticker on unscaled time, which once past a second
// opens run-out slots or updates the slot, event and advert times, and starts again from 0.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "foundation/CustomTimer.h"
#include "ui/framework/MainLobbyOutlet.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/lobby/TPU_EventLeagueList.h"
#include "ui/lobby/TPU_EventMatchUpList.h"
#include "ui/lobby/TPU_MainBottomMenu.h"
#include "ui/lobby/TPU_MainLobbyList.h"
#include "ui/lobby/TPU_MatchUpList.h"
#include "ui/lobby/TPU_PracticsGameList.h"
#include "ui/shop/TPU_RewardPackage.h"
#include "ui/shop/TPU_RewardPackagePopup.h"

namespace ballpark {

class MATCH_PARAM;
class PACKAGE_SLOT_ITEM;
class PacketReader;
class TMatch;

class TPUIGroup_Main : public TPUIGroup, public MainLobbyOutlet {
public:
    enum class MATCH_LIST_TYPE : int32_t { E_LOBBY = 0, E_PRACTICS = 1, E_LEAGUE = 2, E_EVENT_LOBBY = 3, E_EVENT = 4 };

    static constexpr const char* kPackagePopupTemplate = "UIPrefabs/TPU_MainPackageInfo";
    static constexpr float kTickSeconds = 1.0f;
    static constexpr float kLeagueScrollSeconds = 0.4f;
    static constexpr uint32_t kBattingPracticeTeamUID = 10000005;
    static constexpr uint32_t kTutorialPitcherTeamUID = 10000001;

    TPUIGroup_Main();
    ~TPUIGroup_Main() override;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_MAIN; }
    void Destroy() override;
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t iButton, int32_t iValue) override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    void OnUpdate() override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;
    // Redraws the lists' cards and the package slots in the language now in force; the list shown,
    // the selections and the work done once at creation stay as they are.
    bool RefreshText() override;

    void SetUILock(bool bLock) { SetLock(bLock); }
    void FadeIn(float seconds) { Fade(0.0f, 1.0f, seconds); }
    void FadeOut(float seconds) { Fade(1.0f, 0.0f, seconds); }
    void SetMatchListType(MATCH_LIST_TYPE eType);
    void SetFriendNewMark(bool bShow) override { m_BottomMenu.SetFriendNewMark(bShow); }
    // The advert adapter's ends: closed without a reward, and rewarded for the selected package.
    void RewardAdsClose() override;
    void RewardAdsReward_DescTime() override;

    // The local matches the lobby starts, added to the match manager and prepared on the scene host.
    static MATCH_PARAM AwayParam(uint32_t opponentTeamUID, const std::string& homeName);
    TMatch* CreateMatch4Away(uint32_t opponentTeamUID);
    TMatch* CreateMatch4TutorialAway(uint32_t opponentTeamUID);

    // The requests.
    bool REQ_REWARD_PACKAGE_UNLOCK(uint8_t slotIndex);
    bool REQ_REWARD_PACKAGE_REDUCTION(uint8_t slotIndex);
    bool REQ_TUTORIAL_END();
    bool REQ_EVENT_CHALLENGE_JOIN(uint8_t eventLeagueID);
    bool REQ_MARKET_REVIEW(uint8_t answer);
    bool REQ_ADS_REWARD_LIST();

    MATCH_LIST_TYPE CURRENT_MATCH_LIST_TYPE() const { return m_CurrentMatchListType; }
    MATCH_LIST_TYPE PREV_MATCH_LIST_TYPE() const { return m_PrevMatchListType; }
    int32_t SELECTED_PACKAGE_INDEX() const { return m_SelectedPackageIndex; }
    TPU_MainLobbyList& MainLobbyList() { return m_MainLobbyListUI; }
    TPU_PracticsGameList& PracticsList() { return m_PracticsListUI; }
    TPU_MatchUpList& MatchUpList() { return m_MatchUpListUI; }
    TPU_EventLeagueList& EventLeagueList() { return m_EventLeagueListUI; }
    TPU_EventMatchUpList& EventMatchUpList() { return m_EventMatchUpListUI; }
    TPU_RewardPackage& RewardPackage() { return m_RewardPackage; }
    TPU_RewardPackagePopup& RewardPackagePopup() { return m_RewardPackagePopup; }
    TPU_MainBottomMenu& BottomMenu() { return m_BottomMenu; }

protected:
    void BindUIObjects(Transform* root) override;
    void CreateAction() override;

private:
    void InitializeEnd();
    void StartTutorialGuide();
    void RewardSlotPress(int32_t slot, bool bTutorial);
    void OpenPackage(const PACKAGE_SLOT_ITEM& slot, bool bGem);
    void ShowPackagePopup(const PACKAGE_SLOT_ITEM& slot);
    void HidePackagePopup();
    void StartOnlineMatch();
    void Tick();
    void CheckMainStatusForFriend();
    void BuildLocalMatch(TMatch* match, int32_t matchPlayerType);
    // The answers.
    void ANS_REWARD_PACKAGE_UNLOCK(PacketReader& r);
    void ANS_REWARD_PACKAGE_REDUCTION(PacketReader& r);
    void ANS_TUTORIAL_END(PacketReader& r);
    void ANS_EVENT_CHALLENGE_JOIN(PacketReader& r);
    void ANS_MARKET_REVIEW(PacketReader& r);
    void ANS_ADS_REWARD_LIST(PacketReader& r);
    // The common popup with the string formatted with the result.
    static void ShowFailure(uint32_t stringID, const std::string& result);

    TPU_MainLobbyList m_MainLobbyListUI;
    TPU_PracticsGameList m_PracticsListUI;
    TPU_MatchUpList m_MatchUpListUI;
    TPU_EventLeagueList m_EventLeagueListUI;
    TPU_EventMatchUpList m_EventMatchUpListUI;
    TPU_RewardPackage m_RewardPackage;
    TPU_RewardPackagePopup m_RewardPackagePopup;
    TPU_MainBottomMenu m_BottomMenu;
    Ref<engine::Text> m_InternetState;
    CustomTimer m_StartTimer;
    int32_t m_SelectedPackageIndex = 0;
    MATCH_LIST_TYPE m_PrevMatchListType = MATCH_LIST_TYPE::E_LEAGUE;
    MATCH_LIST_TYPE m_CurrentMatchListType = MATCH_LIST_TYPE::E_LOBBY;
    int32_t m_tuSlotItem = -1;  // array index of the slot pressed through the tutorial's control
};

}  // namespace ballpark
