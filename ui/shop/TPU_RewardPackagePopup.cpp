/*
 * Draws one package's contents, gem price and unlock timer into widgets bound by path. SetUIObject
 * has to run first, because the other methods work through the references it stores. Both FillData
 * overloads draw the contents with FillPackage and set the price through SetPrice, the one place
 * that updates m_EnableBuy along with the price text and its colours. An unlocking slot is drawn
 * by FillUnlocking, on the first fill and on each later UpdateRemainTime, so both use the same
 * calculation.
 */
#include "ui/shop/TPU_RewardPackagePopup.h"

#include <algorithm>

#include "data/ItemManager.h"
#include "data/PACKAGE_SLOT_ITEM.h"
#include "engine/scene/Object.h"
#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "net/TAccountManager.h"
#include "tables/GameUtilText.h"
#include "tables/NMDPPackageInfoTBL.h"
#include "tables/NMPackageOpenTBL.h"
#include "tables/NMShopTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIItemTBL.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/PackageOpenPrice.h"
#include "ui/shop/ShopWidgetParts.h"

namespace ballpark {

namespace {

using namespace shopparts;

// Without an account manager the balance counts as 0, so a price above zero is unaffordable.
std::uint32_t Gems() {
    const TAccountManager* account = TINFO::ACCOUNT();
    return account ? account->ACCOUNT_INFO().m_Cash : 0;
}

// The open-now row is looked up by the item's grade, not its id. An unknown item gives null, which
// callers must check.
const NM_PACKAGE_OPEN_DATA* OpenRow(std::uint32_t itemID) {
    const SI_ITEM* item = SIItemTBL::GetItem(itemID);
    return item ? NMPackageOpenTBL::FindData(PACKAGE_SLOT_TYPE::E_REWARD, item->m_Grade) : nullptr;
}

// m_Index counts from 1 while the manager is asked with an index from 0, so slot 1 asks for 0. A
// negative time is clamped before the cast, since converting it to unsigned is undefined;
// fractions are dropped, so 59.9 becomes 59.
std::uint32_t SecondsLeft(const PACKAGE_SLOT_ITEM& package) {
    const ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    const float left = items ? items->GetPackageSlotExpireTime(package.m_Index - 1) : 0.0f;
    return static_cast<std::uint32_t>(std::max(left, 0.0f));
}

}  // namespace

void TPU_RewardPackagePopup::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_Title = ComponentAt<engine::Text>(root, "InBoxGroup/Text_Name");
    m_PackageIcon = ComponentAt<engine::RawImage>(root, "InBoxGroup/InBox/Icon");
    m_GetGold = ComponentAt<engine::Text>(root, "InBoxGroup/InBox/MoneyGroup/GoldGroup/Text_Gold");
    m_CardCount = ComponentAt<engine::Text>(root, "InBoxGroup/InBox/MoneyGroup/CardGroup/Text_CardCount");
    for (std::size_t i = 0; i < kGradeGroups; ++i) {
        // Entry 0 is bound to "grade2" and entry 3 to "grade5"; grade 1 has no group.
        const std::string group = Format("InBoxGroup/InBox/CardListGroup/PackCardInfoGroup/grade{0}", i + 2);
        m_GradeCardGroup[i] = ObjectAt(root, group);
        m_GradeCardCount[i] = ComponentAt<engine::Text>(root, group + "/Count");
    }
    m_PackageLv = ComponentAt<engine::Image>(root, "InBoxGroup/InBox/LeagueLvGroup_NEW");
    m_TimeGroup = ObjectAt(root, "InBoxGroup/InBox/TimerGroup");
    m_RemainTime = ComponentAt<engine::Text>(root, "InBoxGroup/InBox/TimerGroup/Text");
    m_AdsBtn = ObjectAt(root, "InBoxGroup/BtnGroup/AdsBtn");
    m_OpenGem = ComponentAt<engine::Text>(root, "InBoxGroup/BtnGroup/UseGemBtn/PriceGroup/Text_Price");
    m_OpenGemOutline = ComponentAt<engine::Outline>(root, "InBoxGroup/BtnGroup/UseGemBtn/PriceGroup/Text_Price");
}

void TPU_RewardPackagePopup::SetActive(bool bActive) {
    Transform* root = m_RootObj.get();
    if (!root) return;
    root->gameObject()->SetActive(bActive);
    if (bActive) root->SetAsLastSibling();
}

bool TPU_RewardPackagePopup::IsShown() const { return m_RootObj && m_RootObj->gameObject()->activeSelf(); }

// Clearing the root makes later SetActive calls do nothing and IsShown return false.
void TPU_RewardPackagePopup::Destory() {
    if (Transform* root = m_RootObj.get()) engine::Object::Destroy(root->gameObject());
    m_RootObj = nullptr;
}

void TPU_RewardPackagePopup::FillPackage(std::uint32_t itemID) {
    if (const SI_ITEM* row = SIItemTBL::GetItem(itemID)) {
        SetTexture(m_PackageIcon, Format("UIPrefabs/Texture/ShopItemIcon/{0}", row->m_IconFileName));
        SetText(m_Title, NMStringTBL::GetString(row->m_NameStrID));
    }
    const NM_DP_PACK_INFO* content = NMDPPackageInfoTBL::FindPackInfo(itemID);
    if (!content) return;
    SetText(m_GetGold, Format("{0:n0}", content->m_Gold));
    SetText(m_CardCount, Format("X{0}", content->m_TotalCount));
    for (std::size_t i = 0; i < kGradeGroups; ++i) {
        // m_Count starts at grade 1, hence the shift: i = 0 reads m_Count[1], the grade 2 count,
        // matching the group bound as "grade2".
        const std::int32_t count = content->m_Count[i + 1];
        ShowGo(m_GradeCardGroup[i], count > 0);
        if (count > 0) SetText(m_GradeCardCount[i], Format("X{0}", count));
    }
}

// Holding exactly the price is enough: 100 gems can pay 100. The flag is set first because both
// colours are chosen from it.
void TPU_RewardPackagePopup::SetPrice(std::uint32_t price) {
    m_EnableBuy = Gems() >= price;
    SetText(m_OpenGem, Format("{0}", price));
    if (engine::Text* text = m_OpenGem.get()) text->color(GameUtil::GetCostFontColor(m_EnableBuy));
    if (engine::Outline* outline = m_OpenGemOutline.get()) outline->effectColor(GameUtil::GetCostOutlineColor(m_EnableBuy));
}

void TPU_RewardPackagePopup::FillUnlocking(const PACKAGE_SLOT_ITEM& package) {
    const NM_PACKAGE_OPEN_DATA* row = OpenRow(package.m_ItemID);
    if (!row) return;
    // The time is read once, so the price and the text describe the same second.
    const std::uint32_t t = SecondsLeft(package);
    SetPrice(PackageOpenPrice::OpenNow(t, row->m_ConditionValue, row->m_OpenGem));
    SetText(m_RemainTime, GameUtilText::ConvertTimeSecCompact(t));
}

void TPU_RewardPackagePopup::FillData(const PACKAGE_SLOT_ITEM& package) {
    FillPackage(package.m_ItemID);
    SetSprite(m_PackageLv, SPRITE_PACK::eSP_Q9_FIXED2_A, Format("emblem{0}s", package.m_ItemLv));
    const bool bUnlocking = package.m_State == PACKAGE_SLOT_STATE::E_UNLOCK_START;
    ShowGo(m_TimeGroup, bUnlocking);
    ShowGo(m_AdsBtn, bUnlocking && package.m_Reduction == 0);
    // A locked slot has no running timer, so it takes the row's full gems without asking for the
    // time left.
    if (package.m_State == PACKAGE_SLOT_STATE::E_LOCKED) {
        if (const NM_PACKAGE_OPEN_DATA* row = OpenRow(package.m_ItemID)) SetPrice(row->m_OpenGem);
    } else if (bUnlocking) {
        FillUnlocking(package);
    }
}

// The slot-only parts are hidden explicitly, as the widgets keep whatever state they had.
void TPU_RewardPackagePopup::FillData(const NM_SHOP_ITEM& item) {
    FillPackage(item.m_ItemUID);
    ShowGo(m_TimeGroup, false);
    ShowGo(m_AdsBtn, false);
    SetPrice(item.m_Price);
}

// Affordability can change here without the balance moving: with 20 gems, a price falling from 21
// to 20 turns m_EnableBuy true.
void TPU_RewardPackagePopup::UpdateRemainTime(const PACKAGE_SLOT_ITEM& package) {
    if (!IsShown() || package.m_State != PACKAGE_SLOT_STATE::E_UNLOCK_START) return;
    FillUnlocking(package);
}

}  // namespace ballpark
