/*
 * Fills a profile popup from the account, league and card managers, and renames the team through a
 * request and its answer. BindUIObjects binds each section before filling it, because the fill
 * methods write through the bound references. For a rename, OnClick leads to ConfirmName, which
 * checks the trimmed input and hands it to REQ_TEAMINFO_TEAMNAME. That locks the screen and keeps
 * the name in m_SentName until OnProcessPacket passes the answer on. An accepted answer writes the
 * kept name to the account and refills the base section from there.
 */
#include "ui/profile/TPUIGroup_UserProfile.h"

#include <exception>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "data/LeagueManager.h"
#include "engine/log/Console.h"
#include "engine/text/Format.h"
#include "engine/text/StringUtil.h"
#include "engine/text/Utf.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/GameUtil.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/TAccountManager.h"
#include "net/TeamInfoAnswers.h"
#include "tables/NMCountryTBL.h"
#include "tables/NMPlayerEnchantTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/StringChatModTBL.h"
#include "tables/TBLManager.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/framework/CardFaceDigits.h"
#include "ui/framework/SpriteManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using R = LEAGUE_TEAM_RECORD;

// Gives null without a sprite manager, and SetSprite then assigns that null to the image.
std::shared_ptr<engine::Sprite> Sprite(SPRITE_PACK ePack, const std::string& name) {
    SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    return sprites ? sprites->GetSprite(ePack, name) : nullptr;
}

void SetSprite(const Ref<engine::Image>& image, SPRITE_PACK ePack, const std::string& name) {
    if (engine::Image* i = image.get()) i->sprite(Sprite(ePack, name));
}

void SetText(const Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text(value);
}

// Without a league manager each record reads 0, so the texts show zeros instead of staying
// unfilled.
int32_t Record(R type) {
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    return league ? league->GetLeagueTeamRecord(type) : 0;
}

// Points at the account manager's own record, not a copy: the new team name written through it
// after a rename is what later fills read.
SD_GAME_ACCOUNT_INFO* Account() {
    TAccountManager* accounts = TINFO::ACCOUNT();
    return accounts ? &accounts->ACCOUNT_INFO() : nullptr;
}

void Popup(const std::string& text, POPUP_CASE eCase) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowPopup(text, eCase);
}

}  // namespace

// ---- the card ----

void UI_USER_PROFILE_PLAYER::SetUIObj(Transform* root) {
    m_RootObj = root ? root->gameObject() : nullptr;
    m_GradeBG = ComponentAt<engine::Image>(root, "Image_BG");
    m_Photo = ComponentAt<engine::RawImage>(root, "Image_BG/Photo");
    // The child names count from 0 like the array, so index 1 binds "LevelGroup/Image_Level1".
    for (size_t i = 0; i < m_ImageLevel.size(); ++i)
        m_ImageLevel[i] = ComponentAt<engine::Image>(root, Format("LevelGroup/Image_Level{0}", i));
    for (size_t i = 0; i < m_Overall.size(); ++i)
        m_Overall[i] = ComponentAt<engine::Image>(root, Format("OverallGroup/Image{0}", i));
    m_Position = ComponentAt<engine::Image>(root, "Image_Position");
    m_PlayerName = ComponentAt<engine::Text>(root, "Text_Name");
    m_BarColor = ComponentAt<engine::Image>(root, "Image_Line");
}

// The enchant check comes before any widget is touched, so a card that fails it leaves the widget
// as it was, not half filled.
void UI_USER_PROFILE_PLAYER::FillData(const PlayerCard& card, bool bCheckEnchant) {
    if (bCheckEnchant) {
        const NMPlayerEnchantTBL* table =
            R27_GLOBAL::TBL_MANAGER() ? R27_GLOBAL::TBL_MANAGER()->GetTable<NMPlayerEnchantTBL>(TBL::eTBL_NMPLAYER_ENCHANT_TBL)
                                      : nullptr;
        const NM_PLAYER_ENCHANT_DATA* row = nullptr;
        // Only the presence of the row matters; its contents are not used. A missing table or
        // missing base information ends the fill too.
        if (!table || !card.BASE_INFO() || !table->FindFromTBL(card.BASE_INFO()->m_EnchantType, row)) return;
    }
    const uint8_t grade = card.CUR_GRADE();
    SetSprite(m_GradeBG, SPRITE_PACK::eSP_Q9_CTRL_A, Format("card_bg_{0}", grade));
    CardFaceDigits::ShowLevel(m_ImageLevel, card.CUR_LEVEL());
    CardFaceDigits::ShowOverall(m_Overall, card.GetOverAll());
    if (engine::RawImage* photo = m_Photo.get()) {
        CustomizeSystem* custom = TINFO::CUST_SYSTEM();
        // Without the customize system the texture is set to null, so a photo from an earlier fill
        // does not remain.
        photo->texture(custom ? custom->GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_FACE, card) : nullptr);
    }
    SetText(m_PlayerName, card.GetPlayerName());
    // The sprite name is "pn_" followed by the English name of the card's main position.
    SetSprite(m_Position, SPRITE_PACK::eSP_Q9_FIXED_A, "pn_" + GameUtil::GetDefensePositionName_Eng(card.MainPosition()));
    if (engine::Image* bar = m_BarColor.get()) bar->color(GameUtil::GetPlayerCardLineColor(grade));
}

// ---- the sections ----

void TPU_UserProfileBaseInfo::SetUIObject(Transform* root) {
    m_Root = root;
    m_Name = ComponentAt<engine::Text>(root, "NickNameGroup/Text_Name");
    m_UserID = ComponentAt<engine::Text>(root, "NickNameGroup/Text_UseID");
    m_Point = ComponentAt<engine::Text>(root, "Gold/Text");
    m_Ball = ComponentAt<engine::Text>(root, "Ball/Text");
    m_RankPoint = ComponentAt<engine::Text>(root, "RankPoint/Text");
    m_Country = ComponentAt<engine::Image>(root, "NickNameGroup/Country");
    m_LeagueLv = ComponentAt<engine::Image>(root, "LeagueLevel/Img_LeagueLv");
    m_FaceBookPic = ComponentAt<engine::RawImage>(root, "Photo/Pic");
    // The picture starts hidden; FillDataMe shows it only for a Facebook login that has profile
    // data.
    if (engine::RawImage* pic = m_FaceBookPic.get()) pic->gameObject()->SetActive(false);
    m_EditNameBtn = ObjectAt(root, "NickNameGroup/EditBtn");
    m_AcePlayerCard.SetUIObj(root ? root->Find("Playercard") : nullptr);
}

// Runs when the popup is built and again after an accepted rename, so it has to be repeatable. The
// name is written last because its source depends on the login type.
void TPU_UserProfileBaseInfo::FillDataMe() {
    const SD_GAME_ACCOUNT_INFO* account = Account();
    if (!account) return;
    SetText(m_UserID, account->m_AccountName);
    SetText(m_Point, Format("{0:n0}", account->m_Point));
    SetText(m_Ball, Format("{0:n0}", account->m_Ball));
    SetText(m_RankPoint, Format("{0:n0} RP", Record(R::E_RANK_POINT)));
    const TAccountManager* accounts = TINFO::ACCOUNT();
    // The league level is part of the sprite name: level 3 gives "emblem3", and a missing account
    // manager gives "emblem0".
    SetSprite(m_LeagueLv, SPRITE_PACK::eSP_Q9_FIXED2_A, Format("emblem{0}", accounts ? accounts->LEAUGE_LEVEL() : 0));
    SetSprite(m_Country, SPRITE_PACK::eSP_Q9_FLAGS, NMCountryTBL::GetFlagFilename(account->m_CountryCode));
    if (GameObject* edit = m_EditNameBtn.get()) edit->SetActive(false);
    if (const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER())
        if (const PlayerCard* ace = cards->ACE_PLAYERCARD()) m_AcePlayerCard.FillData(*ace);
    const GamePotManager* gamepot = TINFO::GamePot();
    // A Facebook login shows the profile's name and picture in place of the team name. When there
    // is no profile data, the method ends with the name text unchanged.
    if (gamepot && gamepot->m_eType == GAMEPOT_LOGIN_TYPE::FACEBOOK) {
        const PROFILE_DATA* profile = gamepot->GetProfileData(gamepot->UserID());
        if (!profile) return;
        if (engine::RawImage* pic = m_FaceBookPic.get()) {
            pic->gameObject()->SetActive(true);
            pic->texture(profile->m_Pic);
        }
        SetText(m_Name, profile->m_Name);
        return;
    }
    SetText(m_Name, account->TEAM_NAME());
}

void TPU_UserProfileStats::SetUIObject(Transform* root) {
    m_Root = root;
    // The numbering runs on across both groups: index 5 is "StatsGroup1/Text_Stats5" and index 6
    // is "StatsGroup2/Text_Stats6".
    for (size_t i = 0; i < m_StatsTextList.size(); ++i)
        m_StatsTextList[i] = ComponentAt<engine::Text>(root, Format(i < 6 ? "StatsGroup1/Text_Stats{0}" : "StatsGroup2/Text_Stats{0}", i));
    m_BestLeagueLv = ComponentAt<engine::Image>(root, "StatsGroup1/Img_BestLeagueLv");
}

void TPU_UserProfileStats::FillData() {
    using P = PROFILE_STATS_TYPE;
    // The enum value is the index into m_StatsTextList, so the enum order must match the numbering
    // of the text objects, and E_MAX must stay equal to the array size of 8.
    auto put = [this](P slot, const std::string& text) { SetText(m_StatsTextList[static_cast<size_t>(slot)], text); };
    put(P::E_GAMES, Format("{0:n0}", Record(R::E_GAMES)));
    put(P::E_WIN, Format("{0:n0}", Record(R::E_WIN)));
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    put(P::E_WINRATE, Format("{0}%", league ? league->GetLeagueTeamWinningRate() : 0));
    put(P::E_BEST_STREAK, std::to_string(Record(R::E_BEST_STREAK)));
    put(P::E_CUR_STREAK, std::to_string(Record(R::E_STREAK)));
    put(P::E_CUR_RP, Format("{0:n0} RP", Record(R::E_RANK_POINT)));
    put(P::E_PREV_RP, Format("{0:n0} RP", Record(R::E_PREV_RANK_POINT)));
    const int32_t best = Record(R::E_BEST_LEAGUE_LV);
    // The best level is shown as an emblem, so its text slot is not written. Values below 2 use
    // the first emblem: a record of 0 gives "emblem1", 5 gives "emblem5".
    SetSprite(m_BestLeagueLv, SPRITE_PACK::eSP_Q9_FIXED2_A, Format("emblem{0}", best < 2 ? 1 : best));
}

void TPU_UserProfileDeck::SetUIObject(Transform* root) {
    m_Root = root;
    // Slots 0 to 8 are batters and 9 to 11 pitchers, with child numbers running on, so the first
    // pitcher is "PitcherDeck/Playercard9".
    for (size_t i = 0; i < m_PlayerCardList.size(); ++i)
        m_PlayerCardList[i].SetUIObj(
            root ? root->Find(Format(i < 9 ? "BatterDeck/Playercard{0}" : "PitcherDeck/Playercard{0}", i)) : nullptr);
}

void TPU_UserProfileDeck::FillData() {
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    if (!cards) return;
    const auto batters = cards->GetEquipMainBatterCardList();
    const auto pitchers = cards->GetEquipPitcherCardList();
    // A list shorter than its slots, or a null entry in it, leaves those widgets untouched;
    // entries past the ninth batter or third pitcher are ignored. False turns the enchant check
    // off, so a card without an enchant row is still drawn.
    for (size_t i = 0; i < 9 && i < batters.size(); ++i)
        if (batters[i]) m_PlayerCardList[i].FillData(*batters[i], false);
    for (size_t i = 0; i < 3 && i < pitchers.size(); ++i)
        if (pitchers[i]) m_PlayerCardList[9 + i].FillData(*pitchers[i], false);
}

void TPU_UserProfileChangeName::SetUIObject(Transform* root) {
    m_Root = root;
    m_TeamNameInput = ComponentAt<engine::InputField>(root, "InBoxGroup/NickNameInputField");
}

void TPU_UserProfileChangeName::SetActive(bool bActive) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(bActive);
}

// Writes the placeholder and not the input's text, so confirming without typing gives an empty
// candidate, which the length rule refuses.
void TPU_UserProfileChangeName::FillData() {
    engine::InputField* input = m_TeamNameInput.get();
    const SD_GAME_ACCOUNT_INFO* account = Account();
    if (!input || !account) return;
    if (Transform* placeholder = input->transform()->Find("Placeholder"))
        if (auto* text = placeholder->gameObject()->GetComponent<engine::Text>()) text->text(account->TEAM_NAME());
}

std::string TPU_UserProfileChangeName::InputText() const {
    const engine::InputField* input = m_TeamNameInput.get();
    return input ? input->text() : std::string();
}

void TPU_UserProfileChangeName::ClearInputString() {
    if (engine::InputField* input = m_TeamNameInput.get()) input->text("");
}

// ---- the group ----

void TPUIGroup_UserProfile::BindUIObjects(Transform* root) {
    Transform* content = root->Find("Popup/ProfileGroup/Viewport/Content");
    m_BaseInfo.SetUIObject(content ? content->Find("BaseInfo") : nullptr);
    // Filled right after its own binding; a fill before it would find no widgets to write to.
    m_BaseInfo.FillDataMe();
    m_StatsInfo.SetUIObject(content ? content->Find("Stats") : nullptr);
    m_StatsInfo.FillData();
    m_DeckInfo.SetUIObject(content ? content->Find("Deck") : nullptr);
    m_DeckInfo.FillData();
    m_ChangeNamePopup.SetUIObject(root->Find("ChangeNamePopup"));
    // Has to come after the binding, since SetActive works through the bound root.
    m_ChangeNamePopup.SetActive(false);
}

// Only the hide-and-destroy action reaches the base class; other hide requests are ignored and the
// popup stays.
void TPUIGroup_UserProfile::Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) {
    if (eAction == TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION) TPUIGroup::Hide(eAction, uiParam);
}

void TPUIGroup_UserProfile::OnClick(int32_t iButton) {
    switch (static_cast<B>(iButton)) {
        case B::eBTC_PROFILE_CHANGE_NAME_OPEN:
            m_ChangeNamePopup.SetActive(true);
            // Read at each opening, so the placeholder shows the new name after a rename.
            m_ChangeNamePopup.FillData();
            break;
        case B::eBTC_PROFILE_CHANGE_NAME_CLOSE:
            // Cleared on closing, so text that was not sent is gone at the next opening.
            m_ChangeNamePopup.ClearInputString();
            m_ChangeNamePopup.SetActive(false);
            break;
        case B::eBTC_PROFILE_CHANGE_NAME_CONFIRM: ConfirmName(); break;
        default:
            // Buttons not handled above go to the base class, except 276, which does nothing here.
            if (iButton != 276) TPUIGroup::OnClick(iButton);
            break;
    }
}

// Spaces at the ends do not count towards the length: "  Kim  " becomes "Kim", 3 units, and is
// refused.
std::string TPUIGroup_UserProfile::GetInputStringByMod() const { return Trim(m_ChangeNamePopup.InputText()); }

bool TPUIGroup_UserProfile::HasListedWord(const std::string& text) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    // Without the word table no listed word is found, and the length rule alone decides.
    const StringChatModTBL* words = tables ? tables->GetTable<StringChatModTBL>(TBL::eTBL_CHAT_MODE_TBL) : nullptr;
    // Masking and removing differ exactly where a listed word stands.
    return words && words->Change(text) != words->Remove(text);
}

// Counts UTF-16 units, not bytes or visible characters. A Hangul syllable is one unit, so four of
// them pass although they take 12 bytes in UTF-8; an emoji outside the basic plane is two, so two
// of them also pass.
bool TPUIGroup_UserProfile::IsSendableName(const std::string& name) {
    const size_t units = Utf16Length(name);
    return units >= static_cast<size_t>(kMinNameUnits) && units <= static_cast<size_t>(kMaxNameUnits);
}

void TPUIGroup_UserProfile::ConfirmName() {
    const std::string name = GetInputStringByMod();
    // Both refusals share one message, and the typed text stays in the panel to be corrected.
    if (HasListedWord(name) || !IsSendableName(name)) {
        Popup(kNameRuleText, POPUP_CASE::ePC_FRIEND_CNT);
        return;
    }
    REQ_TEAMINFO_TEAMNAME(name);
}

void TPUIGroup_UserProfile::REQ_TEAMINFO_TEAMNAME(const std::string& name) {
    NetworkClient* client = TINFO::NET_CLIENT();
    // Checked before the lock, because without a request no answer would come to release it.
    if (!client || !client->CheckConnect()) return;
    SetLock(true);
    // The answer carries only a result code, so the name is kept here for ANS_TEAMINFO_TEAMNAME to
    // store.
    m_SentName = name;
    PacketWriter* w = NetworkClient::WRITER();
    // The name has to be written between PacketPrepare and PacketEnd, which open and close the
    // packet.
    w->PacketPrepare(PACKET_TYPE::R_TEAMINFO_TEAMNAME, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->WriteUnicode(name);
    w->PacketEnd();
}

// Returns true only for the rename answer; false reports any other packet as not handled here.
bool TPUIGroup_UserProfile::OnProcessPacket(PACKET_TYPE ePacketType) {
    if (ePacketType != PACKET_TYPE::A_TEAMINFO_TEAMNAME) return false;
    ANS_TEAMINFO_TEAMNAME();
    return true;
}

void TPUIGroup_UserProfile::ANS_TEAMINFO_TEAMNAME() {
    // Unlocked before the answer is read, so a cut packet or a refusal does not leave the screen
    // locked.
    SetLock(false);
    // Stays -1 when reading throws; being neither 0 nor 2, it takes the general failure path
    // below.
    int32_t result = -1;
    try {
        result = TeamNameAnswer::Read(*NetworkClient::READER()).m_Result;
    } catch (const PacketReadError& error) {
        engine::Console::LogWarning(std::string("A_TEAMINFO_TEAMNAME: ") + error.what());
    }
    if (result == 0) {
        // The account is updated first because FillDataMe below takes the team name from it.
        if (SD_GAME_ACCOUNT_INFO* account = Account()) account->TEAM_NAME(m_SentName);
        m_ChangeNamePopup.ClearInputString();
        m_ChangeNamePopup.SetActive(false);
        m_BaseInfo.FillDataMe();
        return;
    }
    if (result == 2) {
        Popup(NMStringTBL::GetString(kRefusedStringID), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
        return;
    }
    std::string text;
    // The message is formatted with the packet name and the result code; if formatting fails, the
    // unformatted string is shown, so the user still gets a message.
    if (!TryFormat(text, NMStringTBL::GetString(kFailStringID), "A_TEAMINFO_TEAMNAME", result))
        text = NMStringTBL::GetString(kFailStringID);
    Popup(text, POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
}

}  // namespace ballpark
