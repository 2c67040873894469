#pragma once
// TPUIGroup_CreateTeam (eTG_CREATE_TEAM): the screen a signed-in user without a team sees once,
// between the title and the main lobby. The user draws a random look for the team's ace (card
// 10043, shown in the 3D line-up preview as the away side of a drawn starting-team row), types the
// ace's name on the name page (the back-name maker follows each change in upper case, and the
// preview's shirt wears the maker's picture live) and confirms; the screen then sends R_TEAM_CREATE and hands every sign-in answer to the network
// client, which loads the new team and moves on to the photo job and the lobby.
//
//     step E_NO_ACCOUNT        OK creates a guest account first (or logs in a stored one)
//     step E_ACCOUNT_COMPLETE  OK checks the name and sends R_TEAM_CREATE
//     step E_TEAM_COMPLETE     OK does nothing
//
// The name is the input's text in upper case: 2 to kMaxNameUnits UTF-16 units of the characters a
// name may hold (SIProhibitWordTBL::IsValidString) and none of the prohibited words; the server
// checks it again. The team name is "G", five digits drawn from the engine's seeded random source,
// and the account's team DB key. The request's look list is line-up row 1's players found in both
// player tables, then the ace; the ace index sent is his place in that list.
// The UI lock (the root's canvas group) holds from Initialize to the end of the fade-in, and from
// each request to its answer, so a second press of OK sends nothing. A team answer that is cut or
// garbled unlocks the screen, changes nothing and shows the failed creation's popup.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "tables/PlayerCostumeData.h"
#include "ui/framework/TPUIGroup.h"

namespace ballpark {

class NMCreateTeamItemTBL;
class PlayerCard;
class TPageTeamLineUP;
class TPU_CreateTeam;
class UGUITweenRTPosition;
struct NM_CREATE_TEAM_ITEM;

class TPUIGroup_CreateTeam : public TPUIGroup {
public:
    enum class CREATE_TEAM_STEP : int32_t { E_NO_ACCOUNT = 0, E_ACCOUNT_COMPLETE = 1, E_TEAM_COMPLETE = 2 };
    enum class UI_PAGE : int32_t { E_SELECT_LOOK = 0, E_INPUT_BACKNME = 1 };

    static constexpr uint32_t kAceCardID = 10043;
    static constexpr uint32_t kNewTeamIndex = 10000001;
    static constexpr std::size_t kMaxNameUnits = 12;
    static constexpr uint32_t kShortNameString = 1101406;
    // "That team name cannot be used.": a name too long, with a character a name may not hold or
    // a prohibited word.
    static constexpr uint32_t kRefusedNameString = 1101425;
    // The failed creation's format, {0} the result; a team answer that cannot be read names itself.
    static constexpr uint32_t kUnexpectedResultString = 558321;

    TPUIGroup_CreateTeam();
    ~TPUIGroup_CreateTeam() override;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_CREATE_TEAM; }
    void Destroy() override;
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void OnClick(int32_t iButton) override;
    void OnValueChange(int32_t iControl, const std::string& text) override;
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    void ExecuteUICommand(TPUI_COMMAND eCommand) override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    Transform* TR() const { return ROOT(); }
    void SetUILock(bool bLock) { SetLock(bLock); }
    void FadeIn(float fDur) { Fade(0.0f, 1.0f, fDur); }
    void FadeOut(float fDur) { Fade(1.0f, 0.0f, fDur); }
    void OnHide() { FadeOut(kFadeTime); }
    // Draws a starting-team row and a random look, and builds the preview's model from them.
    void RefreshPlayer();
    void SetPage(UI_PAGE ePage);
    // Five digits, each drawn from "0123456789".
    static std::string GetRandomName();
    // The popup string refusing a player's name (the customizing screen checks its names alike),
    // or 0 when the name may be sent.
    static uint32_t CheckName(const std::string& name);

    CREATE_TEAM_STEP STEP() const { return m_CurCreateStep; }
    UI_PAGE PAGE() const { return m_eCurrPage; }
    TPU_CreateTeam* WIDGET() const { return m_TeamCreate.get(); }
    TPageTeamLineUP* PREVIEW() const { return m_AcePlayerView.get(); }
    const PlayerCard* ACE() const { return m_AcePlayer.get(); }
    const NM_CREATE_TEAM_ITEM* SELECT_TEAM_ITEM() const { return m_SelectTeamItem; }

protected:
    void BindUIObjects(Transform* root) override;
    void CreateAction() override;

private:
    void OnUIInitializeEnd();
    // The confirm button's work for the current step.
    void OnConfirm();
    void CreateGuestAccount();
    void RequestTeamCreate();

    Ref<UGUITweenRTPosition> m_RTPosition;
    std::unique_ptr<PlayerCard> m_AcePlayer;
    std::unique_ptr<TPageTeamLineUP> m_AcePlayerView;
    std::unique_ptr<TPU_CreateTeam> m_TeamCreate;
    UI_PAGE m_eCurrPage = UI_PAGE::E_SELECT_LOOK;
    CREATE_TEAM_STEP m_CurCreateStep = CREATE_TEAM_STEP::E_NO_ACCOUNT;
    NMCreateTeamItemTBL* m_TeamItemsTBL = nullptr;
    const NM_CREATE_TEAM_ITEM* m_SelectTeamItem = nullptr;
    // The upper background this screen raised at its opening and has not lowered yet: a screen
    // destroyed before its fade-in ends lowers it itself, so it never covers the next screen.
    bool m_bUpperBGRaised = false;
};

}  // namespace ballpark
