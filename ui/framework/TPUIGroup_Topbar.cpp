/*
 * Fills the lobby's top strip from the account, card, league and publisher managers and keeps it
 * in step with the wallet. BindUIObjects binds the widgets first and then fills them; after that
 * OnUpdate calls FollowWallet, which compares the account with the m_Shown snapshot and runs
 * FillResource again on a difference. RefreshData forces the same fill without a comparison.
 * Widgets and managers are tested for null before use, so an element absent from the template is
 * left out while the rest still fills.
 */
#include "ui/framework/TPUIGroup_Topbar.h"

#include "cards/PlayerCardManager.h"
#include "data/LeagueManager.h"
#include "engine/text/Format.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/GamePotManager.h"
#include "net/PROFILE_DATA.h"
#include "net/TAccountManager.h"
#include "tables/NMCountryTBL.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark {

namespace {

// Gives null when the root, the path or the component is missing, so callers can chain it on a
// strip that was not found.
template <class T>
T* ComponentAt(Transform* root, const std::string& path) {
    Transform* found = root ? root->Find(path) : nullptr;
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

GameObject* ObjectAt(Transform* root, const std::string& path) {
    Transform* found = root ? root->Find(path) : nullptr;
    return found ? found->gameObject() : nullptr;
}

void SetText(Text* text, const std::string& value) {
    if (text) text->text(value);
}

// Without an image or a sprite manager the image keeps the sprite it had.
void SetSprite(Image* image, SPRITE_PACK ePack, const std::string& name) {
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    if (image && sprites) image->sprite(sprites->GetSprite(ePack, name));
}

void ShowObject(GameObject* object, bool bActive) {
    if (object) object->SetActive(bActive);
}

constexpr int32_t kTopRank = 1;
constexpr int32_t kLastRank = 100;

}  // namespace

// ---- TPU_Resources ----

void TPU_Resources::SetUIObject(Transform* root) {
    m_Point = ComponentAt<Text>(root, "MoneyGroup/GoldGroup/Text");
    m_Cash = ComponentAt<Text>(root, "MoneyGroup/CashGroup/Text");
    m_Trophy = ComponentAt<Text>(root, "MyTeam/TrophyGroup/Text");
    m_TeamName = ComponentAt<Text>(root, "MyTeam/Text_Name");
    m_TeamOverall = ComponentAt<Text>(root, "MyTeam/OverallGroup/TeamOverall/Text");
    m_Rank = ComponentAt<Text>(root, "MyTeam/OverallGroup/RankGroup/Text");
    m_RankMedal = ComponentAt<Image>(root, "MyTeam/OverallGroup/RankGroup/Image");
    m_RankGroup = ObjectAt(root, "MyTeam/OverallGroup/RankGroup");
    m_Grade = ComponentAt<Image>(root, "MyTeam/Grade");
    m_Country = ComponentAt<Image>(root, "MyTeam/Country");
    m_FaceBookPic = ComponentAt<RawImage>(root, "MyTeam/Photo/Pic");
    m_MenuOpenBtn = ObjectAt(root, "MenuOpenBtn");
    m_MenuCloseBtn = ObjectAt(root, "MenuCloseBtn");
    m_MenuPopup = ObjectAt(root, "MenuGroup");
    m_Ani_Rank = ComponentAt<engine::Animator>(root, "MyTeam");
    if (engine::Animator* ani = m_Ani_Rank.get()) ani->Play("Overall");
    if (RawImage* pic = m_FaceBookPic.get()) pic->gameObject()->SetActive(false);
    ShowObject(m_MenuCloseBtn.get(), false);
    ShowObject(m_MenuPopup.get(), false);
}

std::string TPU_Resources::MedalOfRank(int32_t rank) {
    switch (rank) {
        case 1: return "badge_gold";
        case 2: return "badge_silver";
        case 3: return "badge_bronze";
        default: return "";
    }
}

void TPU_Resources::FillResource() {
    const TAccountManager* account = TINFO::ACCOUNT();
    if (!account) return;
    const SD_GAME_ACCOUNT_INFO& info = account->ACCOUNT_INFO();
    // The snapshot is taken before the early return for an unranked team below; otherwise
    // FollowWallet would see a difference and refill the bar every frame for such a team.
    m_Shown = Wallet{info.m_Point, info.m_Cash, info.m_Ball};
    SetText(m_Point.get(), Format("{0:n0}", info.m_Point));
    SetText(m_Cash.get(), Format("{0:n0}", info.m_Cash));
    SetText(m_Trophy.get(), Format("{0:n0}", info.m_Ball));
    FillTeamName(info);
    if (const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER())
        SetText(m_TeamOverall.get(), Format("{0}", cards->GetTeamOverallTotal()));
    SetSprite(m_Grade.get(), SPRITE_PACK::eSP_Q9_FIXED2_A, Format("emblem{0}s", account->LEAUGE_LEVEL()));
    SetSprite(m_Country.get(), SPRITE_PACK::eSP_Q9_FLAGS, NMCountryTBL::GetFlagFilename(info.m_CountryCode));

    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    // Without a league manager the rank counts as 0, which hides the rank display just as 101
    // does.
    const int32_t rank = league ? league->GetLeagueTeamRecord(LEAGUE_TEAM_RECORD::E_RANK) : 0;
    if (rank < kTopRank || rank > kLastRank) {
        ShowObject(m_RankGroup.get(), false);
        return;
    }
    ShowObject(m_RankGroup.get(), true);
    const std::string medal = MedalOfRank(rank);
    if (Image* image = m_RankMedal.get()) {
        // Rank 2 shows "badge_silver"; rank 4 has an empty medal name, so the image is hidden and
        // only the rank text remains.
        image->gameObject()->SetActive(!medal.empty());
        if (!medal.empty()) SetSprite(image, SPRITE_PACK::eSP_Q9_FIXED_A, medal);
    }
    SetText(m_Rank.get(), Format(NMStringTBL::GetString(kRankStringID), rank));
    if (engine::Animator* ani = m_Ani_Rank.get()) ani->Play("Rank");
}

// Compares just the three wallet figures. If points go from 500 to 400 the whole bar is refilled,
// name and rank included, but a change of name or rank alone is not noticed here and needs
// RefreshData. While m_Shown is unset, the first call with an account always fills.
void TPU_Resources::FollowWallet() {
    const TAccountManager* account = TINFO::ACCOUNT();
    if (!account) return;
    const SD_GAME_ACCOUNT_INFO& info = account->ACCOUNT_INFO();
    if (m_Shown && *m_Shown == Wallet{info.m_Point, info.m_Cash, info.m_Ball}) return;
    FillResource();
}

void TPU_Resources::FillTeamName(const SD_GAME_ACCOUNT_INFO& info) {
    const GamePotManager* publisher = TINFO::GamePot();
    // The publisher's login kind tells a social sign-in from a guest or Google one.
    if (!publisher || publisher->TokenAuthAccountType() != GAME_ACCOUNT_TYPE::eGAT_FACEBOOK) {
        SetText(m_TeamName.get(), info.m_TeamName);
        return;
    }
    // Without a cached profile for the signed-in user the name keeps what it showed.
    const PROFILE_DATA* profile = publisher->GetProfileData(publisher->UserID());
    if (!profile) return;
    // The photo object was hidden at binding and is turned on only here, once it has a texture to
    // show.
    if (RawImage* pic = m_FaceBookPic.get()) {
        pic->texture(profile->m_Pic);
        pic->gameObject()->SetActive(true);
    }
    SetText(m_TeamName.get(), profile->m_Name);
}

// The open button is always set opposite to the close button and the popup, so a single flag
// describes the menu.
void TPU_Resources::SetActiveMenu(bool bOpen) {
    ShowObject(m_MenuOpenBtn.get(), !bOpen);
    ShowObject(m_MenuCloseBtn.get(), bOpen);
    ShowObject(m_MenuPopup.get(), bOpen);
}

// ---- TPUIGroup_Topbar ----

void TPUIGroup_Topbar::BindUIObjects(Transform* root) {
    // A template without "Root" gives a null strip, which the lookup helpers accept; the widgets
    // then stay unbound.
    Transform* strip = root->Find("Root");
    m_ResourceUI.SetUIObject(strip);
    m_ResourceUI.FillResource();
    m_Ani_Menu = ComponentAt<engine::Animator>(root, "Root");
    if (engine::Animator* ani = m_Ani_Menu.get()) ani->Play("Idle");
    m_Ani_GetCoin = ComponentAt<engine::Animator>(root, "Root/MoneyGroup");
}

void TPUIGroup_Topbar::OnUpdate() {
    TPUIGroup::OnUpdate();
    m_ResourceUI.FollowWallet();
}

void TPUIGroup_Topbar::Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) {
    if (eAction == TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION) TPUIGroup::Hide(eAction, uiParam);
}

// The buttons and popup switch at once; they do not wait for the "In" or "Out" animation.
void TPUIGroup_Topbar::OpenMenuPopup(bool bOpen) {
    m_ResourceUI.SetActiveMenu(bOpen);
    if (engine::Animator* ani = m_Ani_Menu.get()) ani->Play(bOpen ? "In" : "Out");
}

void TPUIGroup_Topbar::PlayGetGoldAni(bool bGold) {
    if (engine::Animator* ani = m_Ani_GetCoin.get()) ani->Play(bGold ? "Coin" : "Gem");
}

}  // namespace ballpark
