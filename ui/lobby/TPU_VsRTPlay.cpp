/*
 * Binds the matching lobby's widgets and fills them from the account, the social login and the
 * real-time match. SetUIObject has to run first: it finds the widgets by path, sets the starting
 * state and picks one of three fills by the kind of match requested. After that OnPlayEvent brings
 * in the opponent's card, and OnUIEvent moves the waiting message, the cancel button and the cards
 * along. No match data is kept here, so each fill reads the current values again through TINFO.
 */
#include "ui/lobby/TPU_VsRTPlay.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "match/players/PLAY_EVENT.h"
#include "match/realtime/RTPlayManager.h"
#include "net/GamePotManager.h"
#include "net/PROFILE_DATA.h"
#include "net/TAccountManager.h"
#include "tables/NMCountryTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/SpriteManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/lobby/LobbyScrollView.h"

namespace ballpark {

namespace {

// Without a match manager the kind counts as eRGT_NONE. SetUIObject then takes its default fill,
// the one for a league match, but IsNormalMatch is false, so the stake group stays hidden.
E_REQUEST_GAME_TYPE RequestKind() {
    const RTPlayManager* rt = TINFO::RTPLAY();
    return rt ? rt->REQUEST_GAME_TYPE() : E_REQUEST_GAME_TYPE::eRGT_NONE;
}

bool IsNormalMatch() { return RequestKind() == E_REQUEST_GAME_TYPE::eRGT_NORMAL; }

void ShowImage(engine::Image* image, bool bShow) {
    if (image) image->gameObject()->SetActive(bShow);
}

}  // namespace

// ---- TEAM_SLOT ----

void TPU_VsRTPlay::TEAM_SLOT::SetUIObject(Transform* slotRoot) {
    // The paths are relative to the card, so one binding serves both teams. TPU_VsRTPlay passes
    // null here when it has no root itself.
    root = slotRoot;
    m_FaceBookPhoto = ComponentAt<engine::RawImage>(slotRoot, "Photo/Pic");
    m_FaceBookName = ComponentAt<engine::Text>(slotRoot, "Text_Name");
    m_Grade = ComponentAt<engine::Image>(slotRoot, "Grade");
    m_Country = ComponentAt<engine::Image>(slotRoot, "Country");
    m_Trophy = ComponentAt<engine::Text>(slotRoot, "TrophyGroup/Text");
    m_Bet = ComponentAt<engine::Text>(slotRoot, "GoldGroup/Text");
    m_GoldGroup = ObjectAt(slotRoot, "GoldGroup");
}

void TPU_VsRTPlay::TEAM_SLOT::SetActive(bool bOn) {
    if (Transform* r = root.get()) r->gameObject()->SetActive(bOn);
}

// A card that was never bound counts as hidden.
bool TPU_VsRTPlay::TEAM_SLOT::IsActive() const {
    const Transform* r = root.get();
    return r && r->gameObject()->activeSelf();
}

// A cached profile supplies the picture and takes the place of the team name; with an empty
// socialID the cache is not asked at all. The stake text is not written here: FillStake sets it,
// and this method only shows or hides its group.
void TPU_VsRTPlay::TEAM_SLOT::Fill(const std::string& socialID, const std::string& teamName, uint8_t leagueLevel,
                                   uint32_t countryCode, uint32_t trophies, bool bNormalMatch) {
    const GamePotManager* publisher = TINFO::GamePot();
    const PROFILE_DATA* profile = publisher && !socialID.empty() ? publisher->GetProfileData(socialID) : nullptr;
    if (engine::RawImage* photo = m_FaceBookPhoto.get()) {
        photo->gameObject()->SetActive(profile != nullptr);
        // The texture is reset even without a profile, so the picture of an earlier opponent does
        // not linger on a reused card.
        photo->texture(profile ? profile->m_Pic : nullptr);
    }
    SetCardText(m_FaceBookName.get(), profile ? profile->m_Name : teamName);
    // The uint8_t level is widened so that it is formatted as a number and not as a character:
    // level 3 gives "emblem3s".
    SetCardSprite(m_Grade.get(), SPRITE_PACK::eSP_Q9_FIXED2_A, Format("emblem{0}s", static_cast<int32_t>(leagueLevel)));
    SetCardSprite(m_Country.get(), SPRITE_PACK::eSP_Q9_FLAGS, NMCountryTBL::GetFlagFilename(countryCode));
    SetCardText(m_Trophy.get(), std::to_string(trophies));
    SetCardShown(m_GoldGroup.get(), bNormalMatch);
}

// ---- TPU_VsRTPlay ----

void TPU_VsRTPlay::SetUIObject(Transform* root) {
    m_Root = root;
    m_MyTeam.SetUIObject(root ? root->Find("LobbyWait/MatchInfoGroup/MyTeam") : nullptr);
    m_OtherTeam.SetUIObject(root ? root->Find("LobbyWait/MatchInfoGroup/OtherTeam") : nullptr);
    m_WaitMessage = ComponentAt<engine::Text>(root, "LobbyWait/LoadingGroup/WaitMsg");
    m_LoadingGauge = ComponentAt<engine::Slider>(root, "LobbyWait/LoadingGroup/Slider_Loading");
    m_Image_Grade = ComponentAt<engine::Image>(root, "LobbyWait/MatchInfoGroup/Image_Grade");
    for (int32_t i = 0; i < 2; ++i)
        m_Image_EventLv[i] = ComponentAt<engine::Image>(root, Format("LobbyWait/MatchInfoGroup/Image_Grade/Image_Lv{0}", i));
    m_RewardGold = ComponentAt<engine::Text>(root, "LobbyWait/MatchInfoGroup/RewardGroup/Text");
    m_CancelBtn = ObjectAt(root, "LobbyWait/CancelBtn");
    m_AIPlayBtn = ObjectAt(root, "LobbyWait/BtnPlayAI");
    if (engine::Slider* gauge = m_LoadingGauge.get()) gauge->gameObject()->SetActive(false);
    SetCancelBtn(false);
    m_Tip.SetUIObject(root ? root->Find("TipPanel") : nullptr);
    const TAccountManager* account = TINFO::ACCOUNT();
    m_Tip.FillData(account ? account->LEAUGE_LEVEL() : 0);
    // The fills write through the references found above, so they must come after the binding. Any
    // kind other than friend or event, eRGT_NONE included, gets the league fill.
    switch (RequestKind()) {
        case E_REQUEST_GAME_TYPE::eRGT_FRIEND: FillDataFriend(); break;
        case E_REQUEST_GAME_TYPE::eRGT_EVENT: FillDataEvent(); break;
        default: FillData(); break;
    }
}

void TPU_VsRTPlay::SetActive(bool bActive) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(bActive);
}

// Both cards show the same stake, and the reward is the two stakes together: a stake of 500 gives
// a reward of 1000. Without a match manager, the table or a matching row, the three texts stay as
// they were.
void TPU_VsRTPlay::FillStake() {
    const RTPlayManager* rt = TINFO::RTPLAY();
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIMatchGradeTBL* grades = tables ? tables->GetTable<SIMatchGradeTBL>(TBL::eTBL_SIMATCH_GRADE_TBL) : nullptr;
    const uint8_t level = rt ? rt->LEAGUE_LEVEL() : 0;
    // League levels count from 1 and the table's keys from 0, so level 3 asks for key 2. Level 0
    // is stopped first, because 0 - 1 cast to uint8_t would ask for key 255.
    const MATCH_GRADE_DATA* row = grades && level > 0 ? grades->GetData(static_cast<uint8_t>(level - 1)) : nullptr;
    if (!row) return;
    const std::string bet = GameUtil::ConvertGold(row->m_Bet);
    SetCardText(m_MyTeam.m_Bet.get(), bet);
    SetCardText(m_OtherTeam.m_Bet.get(), bet);
    SetCardText(m_RewardGold.get(), GameUtil::ConvertGold(row->m_Bet * 2u));
}

// Besides the card this rewrites the stakes and puts back the standard waiting message, so a
// caller that wants another message must set it afterwards.
void TPU_VsRTPlay::FillMyTeamData() {
    const TAccountManager* manager = TINFO::ACCOUNT();
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    const GamePotManager* publisher = TINFO::GamePot();
    const bool facebook = publisher && publisher->m_eType == GAMEPOT_LOGIN_TYPE::FACEBOOK;
    m_MyTeam.Fill(facebook ? publisher->UserID() : std::string(), account ? account->TEAM_NAME() : std::string(),
                  manager ? manager->LEAUGE_LEVEL() : 0, account ? account->m_CountryCode : 0,
                  account ? account->m_Ball : 0, IsNormalMatch());
    FillStake();
    FillWaitMessage(NMStringTBL::GetString(kWaitMessage));
}

void TPU_VsRTPlay::FillOtherTeamData() {
    const RTPlayManager* rt = TINFO::RTPLAY();
    if (!rt) return;
    // The false asks for the opponent's side. The record is a local copy, read anew on each call.
    const RTPLAY_TEAM team = rt->GetRTPlayTeamInfo(false);
    m_OtherTeam.Fill(team.m_FacebookID, team.m_TeamName, team.m_LeagueLv, team.m_CountryCode, team.m_TrophyCnt,
                     IsNormalMatch());
}

// The match emblem takes the league level of the match, while the user's card takes the level of
// the account, so the two can differ. The digits belong to event matches and are hidden.
void TPU_VsRTPlay::FillData() {
    FillMyTeamData();
    const RTPlayManager* rt = TINFO::RTPLAY();
    SetCardSprite(m_Image_Grade.get(), SPRITE_PACK::eSP_Q9_FIXED2_A,
                  Format("emblem{0}", static_cast<int32_t>(rt ? rt->LEAGUE_LEVEL() : 0)));
    for (const Ref<engine::Image>& digit : m_Image_EventLv) ShowImage(digit.get(), false);
}

// FillMyTeamData writes the stakes for a friend battle too, but the group that holds them on the
// card is hidden, since IsNormalMatch is false for that request.
void TPU_VsRTPlay::FillDataFriend() {
    FillMyTeamData();
    SetCardSprite(m_Image_Grade.get(), SPRITE_PACK::eSP_Q9_FIXED2_A, "emblem0");
    for (const Ref<engine::Image>& digit : m_Image_EventLv) ShowImage(digit.get(), false);
}

// Level 7 puts num_7_m in the first digit and hides the second. Level 23 puts num_2_m (23 / 10) in
// the first and num_3_m (23 % 10) in the second.
void TPU_VsRTPlay::FillDataEvent() {
    FillMyTeamData();
    SetCardSprite(m_Image_Grade.get(), SPRITE_PACK::eSP_Q9_FIXED2_A, "emblem_challenge");
    const RTPlayManager* rt = TINFO::RTPLAY();
    const int32_t level = rt ? rt->EVENT_LEAGUE_LEVEL() : 0;
    // The first digit's visibility stays as the template has it.
    if (level < 10) {
        SetCardSprite(m_Image_EventLv[0].get(), SPRITE_PACK::eSP_Q9_FIXED_A, Format("num_{0}_m", level));
        ShowImage(m_Image_EventLv[1].get(), false);
    } else {
        SetCardSprite(m_Image_EventLv[0].get(), SPRITE_PACK::eSP_Q9_FIXED_A, Format("num_{0}_m", level / 10));
        SetCardSprite(m_Image_EventLv[1].get(), SPRITE_PACK::eSP_Q9_FIXED_A, Format("num_{0}_m", level % 10));
        // Shown explicitly, because an earlier fill may have hidden the second digit.
        ShowImage(m_Image_EventLv[1].get(), true);
    }
}

void TPU_VsRTPlay::OnPlayEvent(int32_t ePlayEvent) {
    if (ePlayEvent != static_cast<int32_t>(PLAY_EVENT::ePE_RTLOBBY_OTHERTEAM_BASE_INFO)) return;
    // The card may have been switched off when a previous opponent left, so it is switched on
    // again before the new data goes in.
    m_OtherTeam.SetActive(true);
    FillOtherTeamData();
}

void TPU_VsRTPlay::OnUIEvent(UI_EVENT eEvent, uint32_t /*uiParam*/) {
    switch (eEvent) {
        case UI_EVENT::eUE_RTLOBBY_OTHERTEAM_DETAIL_INFO:
            FillWaitMessage("");
            // Once the opponent's details have arrived, the user can no longer cancel from this
            // lobby.
            SetCancelBtn(false);
            break;
        case UI_EVENT::eUE_RTLOBBY_PLAYBALL: FillWaitMessage(NMStringTBL::GetString(kPlayBallMessage)); break;
        case UI_EVENT::eUE_RTLOBBY_VS_LEAVE:
            m_OtherTeam.SetActive(false);
            // This must come before the next line: FillMyTeamData writes the standard waiting
            // message, which would otherwise replace the notice that the opponent left.
            FillMyTeamData();
            FillWaitMessage(NMStringTBL::GetString(kOpponentLeftMessage));
            break;
        default: break;
    }
}

void TPU_VsRTPlay::FillWaitMessage(const std::string& text) { SetCardText(m_WaitMessage.get(), text); }

void TPU_VsRTPlay::SetCancelBtn(bool bOn) { SetCardShown(m_CancelBtn.get(), bOn); }

void TPU_VsRTPlay::SetAIPlayBtn(bool bOn) { SetCardShown(m_AIPlayBtn.get(), bOn); }

// Despite its name this touches no tip text, which SetUIObject fills once from the account's
// league level; it only hides the two buttons.
void TPU_VsRTPlay::FillTipData() {
    SetCancelBtn(false);
    SetAIPlayBtn(false);
}

std::string TPU_VsRTPlay::WAIT_MESSAGE() const {
    const engine::Text* text = m_WaitMessage.get();
    return text ? text->text() : std::string();
}

// Reports the button object's own active flag; a button that was not found counts as hidden.
bool TPU_VsRTPlay::IsCancelBtn() const {
    const GameObject* button = m_CancelBtn.get();
    return button && button->activeSelf();
}

bool TPU_VsRTPlay::IsAIPlayBtn() const {
    const GameObject* button = m_AIPlayBtn.get();
    return button && button->activeSelf();
}

}  // namespace ballpark
