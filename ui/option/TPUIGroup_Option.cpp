/*
 * Runs the options screen as a set of small state machines driven by events. BindUIObjects finds
 * the controls and fills them from the stored options; after that OnClick and OnValueChange either
 * write an option, open a panel or start a request. Requests to the server lock the screen and end
 * in an ANS_ method that unlocks it. Linking and unlinking the social account take several
 * updates: each step pushes a UI event, and OnUpdate picks the next step from the current one. The
 * login type in GamePotManager, the account record and its database row have to change together,
 * which decides the order in those methods.
 */
#include "ui/option/TPUIGroup_Option.h"

#include <exception>
#include <string>

#include "engine/io/Application.h"
#include "engine/log/Console.h"
#include "engine/text/Format.h"
#include "foundation/AUDIO_CLIP.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/DBManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SOUND_TYPE.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"
#include "net/FaceBookManager.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/SdkSettings.h"
#include "net/TAccountManager.h"
#include "net/TeamInfoAnswers.h"
#include "tables/NMCountryTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SISystemStringTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/CountryItemContentFiller.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using E = UI_EVENT;
using L = SI_LANGUAGE_TYPE;
using Opt = GAME_OPTION_MANAGER;

// Ties one language to its shown name, its flag toggle and the control number that toggle reports,
// so building the panel and reading a choice use the same rows.
struct LanguageRow {
    L eLanguage;
    const char* name;
    const char* toggle;  // child of the language panel's flag list
    B control;
};

// By language value.
const LanguageRow kLanguages[] = {
    {L::E_KR, "한국어", "Korea", B::eBTC_LANGUAGE_KOREAN},
    {L::E_EN, "ENGLISH", "English", B::eBTC_LANGUAGE_ENGLISH},
    {L::E_JP, "日本語", "Japan", B::eBTC_LANGUAGE_JAPANESE},
    {L::E_ESP, "español", "Spain", B::eBTC_LANGUAGE_SPAIN},
    {L::E_CN1, "汉语", "China_SC", B::eBTC_LANGUAGE_CN1},
    {L::E_CN2, "漢語", "China_TC", B::eBTC_LANGUAGE_CN2},
};

// Gives null for a value that has no row, and callers have to test for it.
const LanguageRow* LanguageOf(L eLanguage) {
    for (const LanguageRow& row : kLanguages)
        if (row.eLanguage == eLanguage) return &row;
    return nullptr;
}

// The order is shared with m_NotifyToggles and with the values array in FillNotifyPopUp; moving
// one entry alone would show an option on the wrong toggle.
const char* const kNotifyPaths[6] = {"Push/Toggle", "Free/Toggle", "WinBall/Toggle",
                                     "Time/Toggle", "Reward/Toggle", "Event/Toggle"};

void PlayOk() {
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Play(SOUND_TYPE::eST_EFX, AUDIO_CLIP::eff_btn_ok, 0.0f, false);
}

TPUIManager* UI() { return TINFO::UI_MANAGER(); }

void Popup(const std::string& text, POPUP_CASE eCase) {
    if (TPUIManager* ui = UI()) ui->ShowPopup(text, eCase);
}

// Puts the code into the table's text, and falls back to the plain text when formatting fails, so
// a faulty translation still shows a message. A text "Failed ({0})" with code -1 would read
// "Failed (-1)". Callers pass -1 when there is no result code from the server.
std::string StringWithCode(uint32_t id, int32_t code) {
    std::string out;
    const std::string text = NMStringTBL::GetString(id);
    return TryFormat(out, text, code) ? out : text;
}

// Without a manager the answer is NONE, which matches neither FACEBOOK in AskUnlink nor GUEST in
// StepLogoutWait, so both do nothing.
GAMEPOT_LOGIN_TYPE LoginType() {
    const GamePotManager* gamepot = TINFO::GamePot();
    return gamepot ? gamepot->m_eType : GAMEPOT_LOGIN_TYPE::NONE;
}

// Points into the account manager's own record, not at a copy: what callers write through it
// changes the live account.
SD_GAME_ACCOUNT_INFO* Account() {
    TAccountManager* accounts = TINFO::ACCOUNT();
    return accounts ? &accounts->ACCOUNT_INFO() : nullptr;
}

}  // namespace

// The choice starts at the stored language, so pressing apply without choosing changes nothing.
TPUIGroup_Option::TPUIGroup_Option() : m_SelectLangType(Opt::LANGUAGE_TYPE()) {}

std::string TPUIGroup_Option::LanguageName(SI_LANGUAGE_TYPE eLanguage) {
    const LanguageRow* row = LanguageOf(eLanguage);
    return row ? row->name : std::string();
}

// ---- building ----

void TPUIGroup_Option::BindUIObjects(Transform* root) {
    m_RTPosition = ComponentAt<UGUITweenRTPosition>(root, "InBox/OptionContents");
    m_NationalityPopUp = ObjectAt(root, "InBox/NationaltyPopup");
    m_LanguagePopUp = ObjectAt(root, "InBox/LanguagePopup");
    m_MyInfoPopUp = ObjectAt(root, "InBox/IDInfoPopup");
    m_NotifyPopUp = ObjectAt(root, "InBox/NotiPopup");
    m_AccountPopup = ObjectAt(root, "InBox/AccountPopup");
    // The setting controls are bound before the Fill methods further down, because
    // FillLanguageText and FillNationalityPopup write through m_SettingGame.
    m_SettingGame.SetUIObject(root);
    m_SettingGame.FillResource();
    for (size_t i = 0; i < m_NotifyToggles.size(); ++i)
        m_NotifyToggles[i] =
            ComponentAt<engine::Toggle>(root, std::string("InBox/NotiPopup/InBoxGroup/Control/") + kNotifyPaths[i]);
    Transform* flags = root->Find("InBox/LanguagePopup/InBoxGroup/View/FlagSV/Viewport/Content");
    // The empty path asks for the component on the list object itself, not on a child.
    m_LangGroup = ComponentAt<P_ToggleAddGroup>(flags, "");
    for (const LanguageRow& row : kLanguages) {
        P_ToggleAddObject* toggle = ComponentAt<P_ToggleAddObject>(flags, row.toggle);
        // The language value is the array index and is not checked here, so a new row needs a
        // value below the size of m_LangToggles, or a larger array.
        m_LangToggles[static_cast<size_t>(row.eLanguage)] = toggle;
        if (toggle && m_LangGroup) {
            // RegistToGroup takes no group, so the field has to be set before the call.
            toggle->m_ToggleGroup = m_LangGroup;
            toggle->RegistToGroup();
        }
    }
    Transform* myInfo = m_MyInfoPopUp ? m_MyInfoPopUp->transform() : nullptr;
    m_Version = ComponentAt<engine::Text>(myInfo, "InBoxGroup/VersionText");
    m_DeviceID = ComponentAt<engine::Text>(myInfo, "InBoxGroup/DeviceIDText");
    Transform* nation = m_NationalityPopUp ? m_NationalityPopUp->transform() : nullptr;
    m_CountryItemsFiller = ComponentAt<CountryItemContentFiller>(nation, "InBoxGroup/SV/CountryListGroup/CountryItemFiller");
    // The panels are closed only after their parts have been looked up, whatever state the layout
    // left them in.
    for (GameObject* panel : {m_NationalityPopUp.get(), m_LanguagePopUp.get(), m_MyInfoPopUp.get(), m_NotifyPopUp.get(),
                              m_AccountPopup.get()})
        ShowPanel(panel, false);
    m_CouponPopup.SetUIObject(root->Find("InBox/CouponPopup"));
    m_CouponPopup.SetActive(false);
    FillNotifyPopUp();
    FillLanguagePopUp();
    FillNationalityPopup();
    FillMyInfoPopup();
    const char* contents[kTabCount] = {"InBox/OptionContents", "InBox/Sound_Notification_Contents", "InBox/HelpContents"};
    // Menu paths are made from the tab index: tab 1 gives "InBox/TopMenu/Menu1/Background/On".
    // Nothing is shown or hidden here, so the layout has to start with tab 0 open to agree with
    // m_iTabCurrIndex.
    for (int32_t i = 0; i < kTabCount; ++i) {
        m_ArrOptionContents[i] = ObjectAt(root, contents[i]);
        m_ArrMenuOn[i] = ObjectAt(root, Format("InBox/TopMenu/Menu{0}/Background/On", i));
        m_ArrMenuName[i] = ComponentAt<engine::Text>(root, Format("InBox/TopMenu/Menu{0}/Text", i));
    }
    // The common popup is the upper canvas's fixed child.
    Transform* upper = root->parent();
    m_commonPopup_OkText = ComponentAt<engine::Text>(upper, "UIGroupPopup/MMUnchange/Dialog/BtnGroup/ButtonOK/Text");
    m_commonPopup_CancelText = ComponentAt<engine::Text>(upper, "UIGroupPopup/MMUnchange/Dialog/BtnGroup/ButtonCancel/Text");
}

// Accepts null, so callers can pass a panel that the layout does not have.
void TPUIGroup_Option::ShowPanel(GameObject* panel, bool bShow) {
    if (panel) panel->SetActive(bShow);
}

void TPUIGroup_Option::FillNotifyPopUp() {
    const bool values[6] = {Opt::USE_NOTIFY(),      Opt::USE_NOTIFY_FREE(),   Opt::USE_NOTIFY_WINBALL(),
                            Opt::USE_NOTIFY_TIME(), Opt::USE_NOTIFY_REWARD(), Opt::USE_NOTIFY_EVENT()};
    // Set without notification: otherwise filling the panel would come back through OnValueChange
    // as if the player had switched each option, with a sound and a save.
    for (size_t i = 0; i < m_NotifyToggles.size(); ++i)
        if (engine::Toggle* t = m_NotifyToggles[i].get()) t->SetIsOnWithoutNotify(values[i]);
}

void TPUIGroup_Option::FillLanguagePopUp() {
    const size_t current = static_cast<size_t>(Opt::LANGUAGE_TYPE());
    // The stored value is range-checked before it is used as an index, so an unknown language
    // leaves the toggles as they are.
    if (current < m_LangToggles.size())
        if (P_ToggleAddObject* toggle = m_LangToggles[current].get()) toggle->Set(1);
    FillLanguageText();
}

void TPUIGroup_Option::FillLanguageText() { m_SettingGame.SetLanguageText(LanguageName(Opt::LANGUAGE_TYPE())); }

// Writes the flag and short name into the option tab, not into the country panel. With no account,
// or a code the country table lacks, the old flag and name stay.
void TPUIGroup_Option::FillNationalityPopup() {
    const SD_GAME_ACCOUNT_INFO* account = Account();
    if (!account) return;
    if (const NM_COUNTRY_DATA* country = NMCountryTBL::GetCountryInfo(account->m_CountryCode))
        m_SettingGame.SetNationality(country->m_FileName, country->m_Iso3Name);
}

void TPUIGroup_Option::FillMyInfoPopup() {
    if (engine::Text* t = m_Version.get()) t->text(engine::Application::version());
    if (engine::Text* t = m_DeviceID.get()) t->text(SdkSettings::DeviceId());
}

void TPUIGroup_Option::ChangeOptionTab(int32_t index) {
    // The range test protects the three arrays indexed in show. Choosing the open tab again ends
    // here too.
    if (index == m_iTabCurrIndex || index < 0 || index >= kTabCount) return;
    auto show = [this](int32_t i, bool bOn) {
        if (GameObject* g = m_ArrOptionContents[i].get()) g->SetActive(bOn);
        if (GameObject* g = m_ArrMenuOn[i].get()) g->SetActive(bOn);
        if (engine::Text* t = m_ArrMenuName[i].get()) t->color(GameUtil::HexToColor(bOn ? "FFFFFF" : "343D4B"));
    };
    // The old tab is switched off while m_iTabCurrIndex still names it. Going from 0 to 2 turns
    // contents 0 off and greys its title, then turns contents 2 on with a white title, and only
    // then stores 2.
    show(m_iTabCurrIndex, false);
    show(index, true);
    m_iTabCurrIndex = index;
}

// ---- life ----

void TPUIGroup_Option::Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) {
    // Any other hide action is dropped, so the base class does not see it and the screen stays as
    // it is.
    if (eAction == TPUIG_ACTION_EVENT::eTAE_HIDE_NORMAL || eAction == TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION)
        TPUIGroup::Hide(eAction, uiParam);
}

void TPUIGroup_Option::OnUpdate() {
    // During one of the three waits the wait step replaces the base class's update; it does not
    // run in addition to it.
    switch (CUI_EVENT()) {
        case E::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_OPTION: StepLinkWait(); break;
        case E::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_OPTION2: StepLinkPhotoWait(); break;
        case E::eUE_ACCOUNT_LOGOUT_WAIT: StepLogoutWait(); break;
        default: TPUIGroup::OnUpdate(); break;
    }
}

void TPUIGroup_Option::OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) {
    // Handled completely here and not passed to the base class. Both onLoginCancel and EndLinkWait
    // queue this event to finish a link.
    if (eEvent == E::eUE_ACCOUNT_FACEBOOK_CANCELED) {
        SetLock(false);
        return;
    }
    TPUIGroup::OnUIEvent(eEvent, uiParam);
}

// ---- controls ----

void TPUIGroup_Option::OnClick(int32_t iButton) {
    GamePotManager* gamepot = TINFO::GamePot();
    switch (static_cast<B>(iButton)) {
        case B::eBTC_SETTING_2MAIN:
            if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_SETTING_CLOSE, 0);
            break;
        case B::eBTC_SETTING_MYINFO_POPUP: ShowPanel(m_MyInfoPopUp.get(), true); break;
        case B::eBTC_SETTING_MYINFO_POPUP_CLOSE: ShowPanel(m_MyInfoPopUp.get(), false); break;
        case B::eBTC_SETTING_NOTIFY_POPUP: ShowPanel(m_NotifyPopUp.get(), true); break;
        case B::eBTC_SETTING_NOTIFY_POPUP_CLOSE: ShowPanel(m_NotifyPopUp.get(), false); break;
        // The country list is filled at each opening, so it marks the account's present country
        // and not an earlier choice that was never applied.
        case B::eBTC_SETTING_NATIONALITY_POPUP:
            ShowPanel(m_NationalityPopUp.get(), true);
            SetCountryList();
            break;
        case B::eBTC_SETTING_NATIONALITY_POPUP_CLOSE: ShowPanel(m_NationalityPopUp.get(), false); break;
        case B::eBTC_SETTING_NATIONALITY_POPUP_APPLY: REQ_TEAMINFO_COUNTRY(); break;
        case B::eBTC_SETTING_LANGUAGE_POPUP:
            ShowPanel(m_LanguagePopUp.get(), true);
            FillLanguagePopUp();
            break;
        // Closing does not apply the choice; the option tab's text is set from the stored
        // language.
        case B::eBTC_SETTING_LANGUAGE_POPUP_CLOSE:
            ShowPanel(m_LanguagePopUp.get(), false);
            FillLanguageText();
            break;
        case B::eBTC_SETTING_LANGUAGE_APPLY: ApplyLanguage(); break;
        case B::eBTC_SETTING_LOGIN_GOOGLE:
            if (gamepot) gamepot->ClickLoginButton(GAMEPOT_LOGIN_TYPE::GOOGLE);
            break;
        case B::eBTC_SETTING_COMPANY_USE:
            if (gamepot) gamepot->ClickTerms();
            break;
        case B::eBTC_SETTING_COMPANY_USER_INFO:
            if (gamepot) gamepot->ClickPrivacy();
            break;
        case B::eBTC_SETTING_COMPANY_QA:
            if (gamepot) gamepot->ClickCSButton();
            break;
        case B::eBTC_SETTING_COMPANY_COUPON: m_CouponPopup.Show(); break;
        case B::eBTC_SETTING_COMPANY_COUPON_OK:
            m_CouponPopup.SendCoupon();
            m_CouponPopup.Hide();
            break;
        case B::eBTC_SETTING_COMPANY_COUPON_CANCEL: m_CouponPopup.Hide(); break;
        case B::eBTC_SETTING_OPTIONS_TAB: ChangeOptionTab(0); break;
        case B::eBTC_SETTING_SOUND_NOTIFICATION_TAB: ChangeOptionTab(1); break;
        case B::eBTC_SETTING_HELP_TAB: ChangeOptionTab(2); break;
        case B::eBTC_SETTING_ACCOUNT_LOGOUT_OK: Unlink(); break;
        case B::eBTC_SETTING_ACCOUNT_LOGOUT_CANCEL:
            SetLock(false);
            ShowPanel(m_AccountPopup.get(), false);
            break;
        case B::eBTC_SETTING_ACCOUNT_TO_LOGO:
            if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_RE_LOGIN, 0);
            break;
        default: break;
    }
}

// iValue is a position in the country table, not a country code. The code found there is only
// remembered until apply sends it; a position without a country keeps the previous choice.
void TPUIGroup_Option::OnClick(int32_t iButton, int32_t iValue) {
    if (iButton != static_cast<int32_t>(B::eBTC_SETTING_NATIONALITY_SELECT)) return;
    if (const NM_COUNTRY_DATA* country = NMCountryTBL::GetCountryInfoByIndex(iValue))
        m_SelectCountryCode = country->m_CodeID;
}

void TPUIGroup_Option::NotifyToggle(int32_t iControl, bool bOn) {
    PlayOk();
    switch (static_cast<B>(iControl)) {
        case B::eBTC_SETTING_NOTIFY: Opt::USE_NOTIFY(bOn); break;
        case B::eBTC_SETTING_NOTIFY_FREE: Opt::USE_NOTIFY_FREE(bOn); break;
        case B::eBTC_SETTING_NOTIFY_WINBALL: Opt::USE_NOTIFY_WINBALL(bOn); break;
        case B::eBTC_SETTING_NOTIFY_TIME: Opt::USE_NOTIFY_TIME(bOn); break;
        case B::eBTC_SETTING_NOTIFY_REWARD: Opt::USE_NOTIFY_REWARD(bOn); break;
        // The default stands for the event option, which is right because OnValueChange passes
        // only the six notification controls. A new control sent here without its own case would
        // change the event option.
        default: Opt::USE_NOTIFY_EVENT(bOn); break;
    }
    Opt::SaveGameOptionData();
}

void TPUIGroup_Option::OnValueChange(int32_t iControl, bool bOn) {
    // m_SettingGame is asked first, and a true answer means it has dealt with the control. The
    // switch handles only what it declines.
    if (m_SettingGame.OnValueChange(iControl, bOn)) return;
    switch (static_cast<B>(iControl)) {
        case B::eBTC_SETTING_EMOTICON:
            Opt::USE_EMOTICON(bOn);
            Opt::SaveGameOptionData();
            break;
        // The toggle expresses a wish, not a result: switching on starts a sign-in and switching
        // off only opens a question. The login type changes later, if at all.
        case B::eBTC_SETTING_LOGIN_FACEBOOK:
            if (bOn)
                LinkAccount();
            else
                AskUnlink();
            break;
        case B::eBTC_SETTING_NOTIFY:
        case B::eBTC_SETTING_NOTIFY_FREE:
        case B::eBTC_SETTING_NOTIFY_WINBALL:
        case B::eBTC_SETTING_NOTIFY_TIME:
        case B::eBTC_SETTING_NOTIFY_REWARD:
        case B::eBTC_SETTING_NOTIFY_EVENT: NotifyToggle(iControl, bOn); break;
        default: break;
    }
}

void TPUIGroup_Option::OnValueChange(int32_t iControl, int32_t iValue) {
    if (m_SettingGame.OnValueChange(iControl, iValue)) return;
    for (const LanguageRow& row : kLanguages)
        if (iControl == static_cast<int32_t>(row.control)) {
            // Only a report of 1 counts as a choice. A language toggle that reports another value,
            // such as one being switched off, must not replace the language just chosen.
            if (iValue != 1) return;
            PlayOk();
            m_SelectLangType = row.eLanguage;
            return;
        }
}

void TPUIGroup_Option::OnValueChange(int32_t iControl, float fValue) { m_SettingGame.OnValueChange(iControl, fValue); }

// ---- language ----

void TPUIGroup_Option::ApplyLanguage() {
    PlayOk();
    ShowPanel(m_LanguagePopUp.get(), false);
    // The panel is already closed at this point, so applying the current language costs nothing
    // beyond that.
    if (m_SelectLangType == Opt::LANGUAGE_TYPE()) return;
    // Stored before the screens are refreshed, because the option screen built at the end reads it
    // in its constructor and in FillLanguageText.
    Opt::LANGUAGE_TYPE(m_SelectLangType);
    Opt::SaveGameOptionData();
    if (TBLManager* tables = R27_GLOBAL::TBL_MANAGER()) tables->ReloadTBL(TBL::eTBL_NMSTRING_TBL);
    // The common popup is not one of the groups refreshed below, so its two button texts are set
    // by hand. They come from the system string table, not from the one just reloaded.
    if (SISystemStringTBL* system = TINFO::si_string()) {
        if (engine::Text* t = m_commonPopup_OkText.get()) t->text(system->GetString(kOkSystemStringID));
        if (engine::Text* t = m_commonPopup_CancelText.get()) t->text(system->GetString(kCancelSystemStringID));
    }
    TPUIManager* ui = UI();
    if (!ui) return;
    // The screens set their texts again in place where they can, so that what they did once when
    // they were built (requests, checks, tutorial steps) is not done again; the others are built again.
    auto refresh = [ui](TPUI_GROUP eGroup) {
        // A group that does not exist is skipped. One whose RefreshText returns false could not
        // change its texts in place and is built again.
        TPUIGroup* group = ui->FindUIGroup(eGroup);
        if (group && !group->RefreshText()) ui->RefreshUIGroup(eGroup);
    };
    // The friend screen is only asked to set its texts; its answer is ignored and it is not built
    // again here.
    if (TPUIGroup* friends = ui->FindUIGroup(TPUI_GROUP::eTG_FRIEND)) friends->RefreshText();
    const TPUI_GROUP prev = ui->PREV_UI_TYPE();
    // The three excluded groups have their own turn: friends just before, the top bar next and
    // this screen last. If the previous screen is the top bar, it is therefore refreshed once, not
    // twice.
    if (prev != TPUI_GROUP::eTG_FRIEND && prev != TPUI_GROUP::eTG_OPTION && prev != TPUI_GROUP::eTG_TOPBAR) refresh(prev);
    refresh(TPUI_GROUP::eTG_TOPBAR);
    // This screen goes last: it is destroyed here, and nothing of it is touched after.
    ui->RefreshUIGroup(TPUI_GROUP::eTG_OPTION);
    // Uses the local manager pointer, since this object's members are gone by now.
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_OPTION);
}

// ---- nationality ----

void TPUIGroup_Option::SetCountryList() {
    CountryItemContentFiller* filler = m_CountryItemsFiller.get();
    if (!filler) return;
    const SD_GAME_ACCOUNT_INFO* account = Account();
    // Without an account the code passed is 0, the value that REQ_TEAMINFO_COUNTRY also treats as
    // no country.
    filler->SetDataList(NMCountryTBL::GetCountryDataList(), account ? account->m_CountryCode : 0);
    filler->RefreshItems();
}

void TPUIGroup_Option::REQ_TEAMINFO_COUNTRY() {
    // Zero means that no country has been chosen since the screen was built, so there is nothing
    // to send.
    if (m_SelectCountryCode == 0) return;
    NetworkClient* client = TINFO::NET_CLIENT();
    // The connection is tested before the lock, so a failed check does not leave the screen locked
    // with no answer to come.
    if (!client || !client->CheckConnect()) return;
    // The lock lasts until the answer. ANS_TEAMINFO_COUNTRY stores m_SelectCountryCode, not a code
    // from the packet, so the choice must not change in between.
    SetLock(true);
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(PACKET_TYPE::R_TEAMINFO_COUNTRY, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(m_SelectCountryCode);
    w->PacketEnd();
}

void TPUIGroup_Option::ANS_TEAMINFO_COUNTRY() {
    // Unlocking comes before reading, so every way out, a broken packet included, leaves the
    // screen usable.
    SetLock(false);
    TeamCountryAnswer answer;
    try {
        answer = TeamCountryAnswer::Read(*NetworkClient::READER());
    } catch (const PacketReadError& error) {
        engine::Console::LogWarning(std::string("A_TEAMINFO_COUNTRY: ") + error.what());
        if (TPUIManager* ui = UI()) ui->ShowNotice(StringWithCode(kCountryFailStringID, -1));
        return;
    }
    if (answer.m_Result != 0) {
        if (TPUIManager* ui = UI()) ui->ShowNotice(StringWithCode(kCountryFailStringID, answer.m_Result));
        return;
    }
    ShowPanel(m_NationalityPopUp.get(), false);
    // The record is changed first because FillNationalityPopup reads the country back from it. On
    // a failure neither is reached, and the panel stays open for another try.
    if (SD_GAME_ACCOUNT_INFO* account = Account()) account->m_CountryCode = m_SelectCountryCode;
    FillNationalityPopup();
    if (TPUIManager* ui = UI()) ui->RefreshTopbarData();
}

// True tells the caller that the packet was consumed here; the answer handlers report their own
// failures and still count as handled.
bool TPUIGroup_Option::OnProcessPacket(PACKET_TYPE ePacketType) {
    switch (ePacketType) {
        case PACKET_TYPE::A_TEAMINFO_COUNTRY: ANS_TEAMINFO_COUNTRY(); return true;
        case PACKET_TYPE::A_GAMEACCOUNT_UPDATE_GUESTTOMEMBER: ANS_GAMEACCOUNT_UPDATE_GUESTTOMEMBER(); return true;
        default: return false;
    }
}

// ---- the social account ----

void TPUIGroup_Option::UpdateFBLogin() {
    m_SettingGame.UpdateFBLogin();
    SetLock(false);
}

void TPUIGroup_Option::onLoginCancel() {
    // The wait ends and the toggle goes back to what the login type says (off for a guest).
    SetLock(false);
    m_SettingGame.UpdateFBLogin();
    // The event also takes the place of the link wait, which OnUpdate would otherwise keep
    // stepping.
    PushUIEvent(E::eUE_ACCOUNT_FACEBOOK_CANCELED, 0);
}

void TPUIGroup_Option::GamePotPushSuccess(int32_t kind) { m_SettingGame.PushSuccess(kind); }

void TPUIGroup_Option::LinkAccount() {
    GamePotManager* gamepot = TINFO::GamePot();
    // Only a guest can be linked, so a report from this toggle under another login type starts
    // nothing and takes no lock.
    if (!gamepot || gamepot->m_eType != GAMEPOT_LOGIN_TYPE::GUEST) return;
    SetLock(true);
    // Marks the sign-in as a guest link. StepLinkPhotoWait sends its request only when it finds
    // this mark, so it has to be set before the login starts.
    if (FaceBookManager* facebook = R27_GLOBAL::FB_MANAGER()) facebook->REQ_FB_TYPE(FB_REQ_TYPE::E_GUEST_TO_MEMBER);
    // The wait goes first: an SDK that answers at once (a cancel) queues its end after it.
    PushUIEvent(E::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_OPTION, 0);
    gamepot->ClickLoginButton(GAMEPOT_LOGIN_TYPE::FACEBOOK);
}

// The sign-in reports no result to this method; it is noticed by the login type turning to
// FACEBOOK, which is polled at each update.
void TPUIGroup_Option::StepLinkWait() {
    GamePotManager* gamepot = TINFO::GamePot();
    if (!gamepot) return;
    if (gamepot->m_eType == GAMEPOT_LOGIN_TYPE::FACEBOOK) {
        gamepot->LoadFacebookPhoto(gamepot->UserID(), gamepot->ProfileUrl());
        PushUIEvent(E::eUE_ACCOUNT_FACEBOOK_PROFILE_WAIT_OPTION2, 0);
    } else if (TIME() > kLinkPhotoWaitSec) {
        EndLinkWait();
    }
}

void TPUIGroup_Option::StepLinkPhotoWait() {
    GamePotManager* gamepot = TINFO::GamePot();
    if (!gamepot) return;
    if (!gamepot->IsRecvProfilePhoto(gamepot->UserID())) {
        // The limit is tested only while the picture is missing. At 10.5 seconds a link whose
        // picture has arrived still goes on, and one without it is given up.
        if (TIME() > kLinkPhotoWaitSec) EndLinkWait();
        return;
    }
    // Leaves the waiting state before the request goes out, so the next update does not come back
    // here and send it again.
    PushUIEvent(E::eUE_ACCOUNT_FACEBOOK_PROFILE_RECV, 0);
    FaceBookManager* facebook = R27_GLOBAL::FB_MANAGER();
    if (!facebook || facebook->REQ_FB_TYPE() != FB_REQ_TYPE::E_GUEST_TO_MEMBER) return;
    if (NetworkClient* client = TINFO::NET_CLIENT())
        client->REQ_GAMEACCOUNT_UPDATE_GUESTTOMEMBER(GAME_ACCOUNT_TYPE::eGAT_FACEBOOK, gamepot->Member());
}

void TPUIGroup_Option::EndLinkWait() {
    engine::Console::LogWarning("The social account link gave up waiting for the sign-in and its picture");
    SetLock(false);
    // Set without notification, because an ordinary switch to off would arrive in OnValueChange
    // and ask the player about unlinking.
    if (engine::Toggle* toggle = m_SettingGame.FACEBOOK_TOGGLE()) toggle->SetIsOnWithoutNotify(false);
    PushUIEvent(E::eUE_ACCOUNT_FACEBOOK_CANCELED, 0);
}

// Result 0 turns the guest into a member and keeps the user; result 1 means the social account
// already belongs to another user, and the game switches to that one. Anything else is a failure
// that leaves the account untouched.
void TPUIGroup_Option::ANS_GAMEACCOUNT_UPDATE_GUESTTOMEMBER() {
    SetLock(false);
    GuestToMemberAnswer answer;
    try {
        answer = GuestToMemberAnswer::Read(*NetworkClient::READER());
    } catch (const PacketReadError& error) {
        engine::Console::LogWarning(std::string("A_GAMEACCOUNT_UPDATE_GUESTTOMEMBER: ") + error.what());
        Popup(StringWithCode(kLinkFailStringID, -1), POPUP_CASE::ePC_NETWORK_ERROR);
        m_SettingGame.UpdateFBLogin();
        return;
    }
    SD_GAME_ACCOUNT_INFO* account = Account();
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    GamePotManager* gamepot = TINFO::GamePot();
    if (account && answer.m_Result == 0) {
        // The database row is still stored under the previous name. If the account was A and the
        // answer names it B, the update has to look for A and write B.
        const std::string oldName = account->m_AccountName;
        account->m_AccountType = answer.m_AccountType;
        account->m_AccountName = answer.m_AccountName;
        account->m_UniqueKey = answer.m_UniqueKey;
        if (db) {
            db->OpenAccountDB();
            db->UpdateGameAccountInfo(oldName, *account);
            // Play goes on with the same user, so that user's database is opened once the account
            // database has been updated.
            db->OpenDataBase(account->m_UserIndex);
        }
        if (TPUIManager* ui = UI()) ui->RefreshTopbarData();
        Popup(NMStringTBL::GetString(kLinkOkStringID), POPUP_CASE::ePC_ACCOUNT_UPDATE_OK);
    } else if (account && answer.m_Result == 1) {
        account->m_AccountType = answer.m_AccountType;
        account->m_AccountName = answer.m_AccountName;
        account->m_UniqueKey = answer.m_UniqueKey;
        // Unlike result 0, the user index changes as well, so what was read for the previous user
        // no longer applies and m_bInfoRead is cleared.
        account->m_UserIndex = answer.m_UserIndex;
        account->m_bInfoRead = false;
        if (db) {
            db->OpenAccountDB();
            // The logout of all accounts comes before the new one is marked, so that it cannot
            // undo the mark.
            db->UpdateAllGameaccountLogout();
            // The query works on a copy, so when this device has no row for the account, the live
            // record keeps the values from the answer.
            SD_GAME_ACCOUNT_INFO stored = *account;
            if (db->QueryGameAccountInfoByLoginID(stored, answer.m_AccountName)) {
                *account = stored;
                db->UpdateGameAccountInfo(account->m_AccountName, *account);
                db->UpdateGameAccountInfo(account->m_AccountName, "f_lastLogined", 1);
            } else {
                // Set before the insert, so that the new row is written with the account logged
                // in.
                account->m_bLogin = true;
                db->InsertGameAccountInfo2(*account);
            }
        }
        Popup(NMStringTBL::GetString(kLinkOtherAccountStringID), POPUP_CASE::ePC_ACCOUNT_TO_LOGO);
        const auto type = static_cast<GAME_ACCOUNT_TYPE>(answer.m_AccountType);
        // The login type follows the account type in the answer, which may be Google even though
        // the link was started with Facebook. For other types the login is left alone.
        if (gamepot && (type == GAME_ACCOUNT_TYPE::eGAT_GOOGLE || type == GAME_ACCOUNT_TYPE::eGAT_FACEBOOK)) {
            gamepot->ClickLogoutButton();
            gamepot->ChangeLogin(type == GAME_ACCOUNT_TYPE::eGAT_GOOGLE ? GAMEPOT_LOGIN_TYPE::GOOGLE
                                                                        : GAMEPOT_LOGIN_TYPE::FACEBOOK);
        }
    } else {
        // Reached for other result codes, and also when there is no account record to update, even
        // if the result is 0.
        Popup(StringWithCode(kLinkFailStringID, answer.m_Result), POPUP_CASE::ePC_NETWORK_ERROR);
    }
    // Runs last, after any change of login type, so that the toggle shows the outcome for success
    // and failure alike.
    m_SettingGame.UpdateFBLogin();
}

void TPUIGroup_Option::AskUnlink() {
    if (LoginType() == GAMEPOT_LOGIN_TYPE::FACEBOOK) ShowPanel(m_AccountPopup.get(), true);
}

void TPUIGroup_Option::Unlink() {
    SetLock(false);
    ShowPanel(m_AccountPopup.get(), false);
    TAccountManager* accounts = TINFO::ACCOUNT();
    DBManager* db = R27_GLOBAL::DB_MANAGER();
    if (!accounts || !db) return;
    db->OpenAccountDB();
    // Without a stored guest account there is nothing to fall back to: a start after the logout
    // would find no account at all, so the account stays linked.
    SD_GAME_ACCOUNT_INFO guest;
    // This query only proves that a guest row exists; the record itself is loaded further down,
    // once the linked account has been signed off.
    if (!db->QueryGameAccountByType(guest, GAME_ACCOUNT_TYPE::eGAT_GUEST)) {
        Popup(StringWithCode(kLinkFailStringID, -1), POPUP_CASE::ePC_NETWORK_ERROR);
        m_SettingGame.UpdateFBLogin();
        return;
    }
    SD_GAME_ACCOUNT_INFO& account = accounts->ACCOUNT_INFO();
    // Has to come before LoadAccountByType: account refers to the manager's live record, and its
    // name is still that of the linked account here.
    db->UpdateGameAccountInfo(account.m_AccountName, "f_lastLogined", 0);
    account.m_bInfoRead = false;
    // ACCOUNT_INFO is read again after the load, so the mark goes to the guest's row. If the load
    // fails, no row is marked.
    if (accounts->LoadAccountByType(GAME_ACCOUNT_TYPE::eGAT_GUEST))
        db->UpdateGameAccountInfo(accounts->ACCOUNT_INFO().m_AccountName, "f_lastLogined", 1);
    if (GamePotManager* gamepot = TINFO::GamePot()) {
        gamepot->ClickLogoutButton();
        gamepot->ChangeLogin(GAMEPOT_LOGIN_TYPE::GUEST);
    }
    // The return to login is not started here, since the change to guest may take some updates;
    // StepLogoutWait watches for it.
    PushUIEvent(E::eUE_ACCOUNT_LOGOUT_WAIT, 0);
}

void TPUIGroup_Option::StepLogoutWait() {
    if (LoginType() != GAMEPOT_LOGIN_TYPE::GUEST) return;
    if (TPUIManager* ui = UI()) ui->PushUIEvent(E::eUE_RE_LOGIN, 0);
    // Ends the wait. Without it, the next update would find the login type still GUEST and ask for
    // the login again.
    PushUIEvent(E::eUE_NONE, 0);
}

}  // namespace ballpark
