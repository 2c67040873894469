/*
 * Paints the bar of package boxes from the slots in the item manager and the cooldown and view
 * count in the ads manager, and changes neither of them. SetUIObject binds the boxes first.
 * FillData is then the full pass, which picks each box's look from its slot state, while the
 * UpdateRemainTime methods only refresh the figures of boxes already painted. A state change
 * therefore shows only after another FillData. Prices and gauge values come from PackageOpenPrice,
 * and opening times from NMPackageOpenTBL.
 */
#include "ui/shop/TPU_RewardPackage.h"

#include <algorithm>

#include "data/ItemManager.h"
#include "data/PACKAGE_SLOT_ITEM.h"
#include "engine/text/Format.h"
#include "foundation/R27_GLOBAL.h"
#include "net/AdsManager.h"
#include "tables/GameUtilText.h"
#include "tables/NMPackageOpenTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIItemTBL.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/PackageOpenPrice.h"
#include "ui/shop/ShopWidgetParts.h"

namespace ballpark {

namespace {

using namespace shopparts;
using S = PACKAGE_SLOT_STATE;

ItemManager* Items() { return R27_GLOBAL::ITEM_MANAGER(); }

// The time is raised to at least 0 before the cast, since converting a negative float to an
// unsigned type is undefined. The cast cuts the fraction, so 59.9 gives 59 and the last part of a
// second already gives 0. A missing item manager also gives 0.
std::uint32_t SecondsLeft(int position) {
    const ItemManager* items = Items();
    const float left = items ? items->GetPackageSlotExpireTime(position) : 0.0f;
    return static_cast<std::uint32_t>(std::max(left, 0.0f));
}

// The opening time and gem price hang on the item's grade, not on the slot. The result is null
// when the item is not in its table, so callers test it before use.
const NM_PACKAGE_OPEN_DATA* RewardRow(const PACKAGE_SLOT_ITEM& slot) {
    const SI_ITEM* item = SIItemTBL::GetItem(slot.m_ItemID);
    return item ? NMPackageOpenTBL::FindData(PACKAGE_SLOT_TYPE::E_REWARD, item->m_Grade) : nullptr;
}

// A box of a hidden bar (off while the lobby shows another match list) plays nothing: an animator
// takes no state while inactive, and the box's texts are still written.
void Play(const Ref<engine::Animator>& animator, const char* state) {
    engine::Animator* a = animator.get();
    if (a && a->gameObject() && a->gameObject()->activeInHierarchy()) a->Play(state);
}

void SetGauge(const Ref<engine::Slider>& slider, float value) {
    if (engine::Slider* s = slider.get()) s->value(value);
}

// The slider is a component of the group object itself, not of a child, so the group has to be
// bound before this is called.
engine::Slider* SliderOn(const Ref<GameObject>& go) {
    GameObject* g = go.get();
    return g ? g->GetComponent<engine::Slider>() : nullptr;
}

float CoolDownLeft() {
    const AdsManager* ads = R27_GLOBAL::ADS_MANAGER();
    return ads ? std::max(ads->GetAdsRewardCoolTime(), 0.0f) : 0.0f;
}

std::uint32_t CoolDownLeftSec() {
    const AdsManager* ads = R27_GLOBAL::ADS_MANAGER();
    return ads ? ads->GetAdsRewardCoolTimeSec() : 0;
}

// Besides being the gauge's full length, a value other than 0 is what tells the bar that the ad
// box is cooling down.
std::uint32_t CoolDownLength() {
    const AdsManager* ads = R27_GLOBAL::ADS_MANAGER();
    return ads ? ads->ADS_REWARD_COOLTIME_SEC() : 0;
}

}  // namespace

// ---- the boxes' bindings ----

void UI_ELEMENT_REWARD_PACKAGE::SetUIObjectForReward(Transform* root) {
    m_Root = root;
    // The background image is on the box's root itself, so it needs no path.
    m_BG = root ? root->gameObject()->GetComponent<engine::Image>() : nullptr;
    m_Icon = ComponentAt<engine::RawImage>(root, "Icon");
    m_Desc = ComponentAt<engine::Text>(root, "Text_Desc");
    m_TimerGroup = ObjectAt(root, "TimerGroup");
    m_OpenCash = ComponentAt<engine::Text>(root, "TimerGroup/OpenGemGroup/Text_Cash");
    m_RemainTime = ComponentAt<engine::Text>(root, "TimerGroup/Text");
    m_PackageLv = ComponentAt<engine::Image>(root, "Icon/Image_LeagueLv");
    m_TimeGauge = SliderOn(m_TimerGroup);
    m_StateAni = ComponentAt<engine::Animator>(root, "Text_Desc");
}

// The free box has no background, level emblem or gem price bound, so code that paints it must not
// count on those members.
void UI_ELEMENT_REWARD_PACKAGE::SetUIObjectForFree(Transform* root) {
    m_Root = root;
    m_Icon2 = ObjectAt(root, "icon2");
    m_Desc = ComponentAt<engine::Text>(root, "Text_Desc");
    m_TimerGroup = ObjectAt(root, "TimerGroup");
    m_RemainTime = ComponentAt<engine::Text>(root, "TimerGroup/Text");
    m_TimeGauge = SliderOn(m_TimerGroup);
    m_StateAni = ComponentAt<engine::Animator>(root, "Text_Desc");
}

void UI_ELEMENT_REWARD_PACKAGE::SetUIObjectForAD(Transform* root) {
    m_Root = root;
    m_Icon2 = ObjectAt(root, "icon2");
    m_Desc = ComponentAt<engine::Text>(root, "Text_Desc");
}

void UI_ELEMENT_REWARD_PACKAGE::SetActive(bool bActive) { ShowGo(m_Root, bActive); }

void UI_ELEMENT_REWARD_PACKAGE2::SetUIObjectForWinBall(Transform* root) {
    m_Root = root;
    m_Icon2 = ObjectAt(root, "icon2");
    m_Desc = ComponentAt<engine::Text>(root, "Text_Desc");
    m_TimerGroup = ObjectAt(root, "Slider_Timer");
    m_TimerGauge = SliderOn(m_TimerGroup);
    // This text shows the count against the goal, such as 3/10, and not a time.
    m_RemainTime = ComponentAt<engine::Text>(root, "Slider_Timer/Text");
    m_StateAni = ComponentAt<engine::Animator>(root, "Text_Desc");
}

// The timer and count groups are alternatives: FillData_ADPackage shows one and hides the other.
void UI_ELEMENT_REWARD_AD::SetUIObject(Transform* root) {
    m_Root = root;
    m_TimerGroup = ObjectAt(root, "TimerGroup");
    m_TimerGauge = SliderOn(m_TimerGroup);
    m_TimerText = ComponentAt<engine::Text>(root, "TimerGroup/Text");
    m_CountGroup = ObjectAt(root, "CountGroup");
    m_CountGauge = SliderOn(m_CountGroup);
    m_CountText = ComponentAt<engine::Text>(root, "CountGroup/Text");
}

// ---- the bar ----

void TPU_RewardPackage::SetUIObject(Transform* root) {
    m_Root = root;
    // Each position has two separate objects, a placeholder and a reward box, which share the
    // index of the slot in the item manager.
    for (std::size_t i = 0; i < m_RewardPacage.size(); ++i) {
        m_EmptyPackage[i] = ObjectAt(root, Format("SlotPackageGroup/Box_Empty{0}", i));
        m_RewardPacage[i].SetUIObjectForReward(root ? root->Find(Format("SlotPackageGroup/Box_Reward{0}", i)) : nullptr);
    }
    m_FreePackage.SetUIObjectForFree(root ? root->Find("FreePackageGroup/Box_Free") : nullptr);
    m_ADPackage.SetUIObject(root ? root->Find("FreePackageGroup/Box_Ad") : nullptr);
    m_WinBallPacage.SetUIObjectForWinBall(root ? root->Find("FreePackageGroup/Box_WinBall") : nullptr);
    // The product nodes count from 1, unlike the boxes above, so element 0 is Product1, filled as
    // LEAGUE, and element 1 is Product2, filled as EVENT.
    for (std::size_t i = 0; i < m_eventProduct.size(); ++i)
        m_eventProduct[i] = EVENT_PRODUCT_PACKAGE(root ? root->Find(Format("EventProductGroup/Product{0}", i + 1)) : nullptr);
}

void TPU_RewardPackage::SetActive(bool bActive) { ShowGo(m_Root, bActive); }

// This reads the bar's own flag, so it stays true while a parent is hidden. Play tests the whole
// hierarchy instead.
bool TPU_RewardPackage::IsActive() const { return m_Root && m_Root->gameObject()->activeSelf(); }

void TPU_RewardPackage::FillData() {
    const ItemManager* items = Items();
    if (!items) return;
    // One slot being unlocked changes the text of the locked ones, so this is read once and handed
    // to each box.
    const bool bUnlocking = items->IsUnlockPackageSlot();
    for (int i = 0; i < ItemManager::kRewardSlotCount; ++i) {
        const PACKAGE_SLOT_ITEM* slot = items->GetPackgeSlotInfo(i);
        // An item id of 0 marks an empty slot and is treated like a missing one. The flag also
        // guards the dereference in the next line.
        const bool bEmpty = !slot || slot->m_ItemID == 0;
        if (!bEmpty) FillData_RewardPackage(i, *slot, bUnlocking);
        // This runs for filled slots too, because it is what hides the placeholder there.
        FillData_EmptyPackage(i, bEmpty);
    }
    if (const PACKAGE_SLOT_ITEM* free = items->GetPackgeSlotInfo(ItemManager::kFreeSlotIndex)) FillData_FreePackage(*free);
    FillData_ADPackage();
    if (const PACKAGE_SLOT_ITEM* win = items->GetPackgeSlotInfo(ItemManager::kWinBallSlotIndex)) FillData_WinBallPackage(*win);
    m_eventProduct[1].FillData(PRODUCT_PACKAGE_TYPE::EVENT);
    m_eventProduct[0].FillData(PRODUCT_PACKAGE_TYPE::LEAGUE);
}

// Switches the reward box off for an empty slot but never on; FillData_RewardPackage does that.
void TPU_RewardPackage::FillData_EmptyPackage(int index, bool bEmpty) {
    // A negative index turns into a very large value, so the one comparison below rejects both
    // ends of the range.
    const auto i = static_cast<std::size_t>(index);
    if (i >= m_EmptyPackage.size()) return;
    ShowGo(m_EmptyPackage[i], bEmpty);
    if (bEmpty) m_RewardPacage[i].SetActive(false);
}

void TPU_RewardPackage::FillData_RewardPackage(int index, const PACKAGE_SLOT_ITEM& item, bool bUnlockSlot) {
    const auto i = static_cast<std::size_t>(index);
    if (i >= m_RewardPacage.size()) return;
    UI_ELEMENT_REWARD_PACKAGE& box = m_RewardPacage[i];
    box.SetActive(true);
    // An item missing from the table leaves the previous icon in place, while the level emblem is
    // still set.
    if (const SI_ITEM* row = SIItemTBL::GetItem(item.m_ItemID))
        SetTexture(box.m_Icon, Format("UIPrefabs/Texture/ShopItemIcon/{0}", row->m_IconFileName));
    SetSprite(box.m_PackageLv, SPRITE_PACK::eSP_Q9_FIXED2_A, Format("emblem{0}s", item.m_ItemLv));
    switch (item.m_State) {
        case S::E_LOCKED:
            SetSprite(box.m_BG, SPRITE_PACK::eSP_Q9_CTRL_A, "pkg_slot_normal");
            ShowGo(box.m_TimerGroup, false);
            // The text differs when another slot is already being unlocked.
            SetText(box.m_Desc, NMStringTBL::GetString(bUnlockSlot ? kLockedWhileUnlockingText : kLockedText));
            Play(box.m_StateAni, "Lock");
            return;
        case S::E_UNLOCK_START: {
            SetSprite(box.m_BG, SPRITE_PACK::eSP_Q9_CTRL_A, "pkg_slot_active");
            ShowGo(box.m_TimerGroup, true);
            SetText(box.m_Desc, std::string());
            Play(box.m_StateAni, "TapReward");
            const NM_PACKAGE_OPEN_DATA* row = RewardRow(item);
            // Without a row there is no full time or price to reckon with, so the look has changed
            // but the price, time and gauge keep their earlier values.
            if (!row) return;
            const std::uint32_t t = SecondsLeft(index);
            SetText(box.m_OpenCash, Format("{0}", PackageOpenPrice::OpenNow(t, row->m_ConditionValue, row->m_OpenGem)));
            SetText(box.m_RemainTime, GameUtilText::ConvertTimeSecCompact(t));
            // The gauge takes one minus the fraction, so it fills as the fraction falls: 0.25
            // shows as 0.75.
            SetGauge(box.m_TimeGauge, 1.0f - PackageOpenPrice::Fraction(t, row->m_ConditionValue));
            return;
        }
        case S::E_OPEN:
            SetSprite(box.m_BG, SPRITE_PACK::eSP_Q9_CTRL_A, "pkg_slot_active");
            ShowGo(box.m_TimerGroup, false);
            SetText(box.m_Desc, NMStringTBL::GetString(kOpenText));
            Play(box.m_StateAni, "TapReward");
            return;
        // In another state the box is visible with its icon and emblem, but background, text and
        // timer stay as last painted.
        default: return;
    }
}

// Handles the open and running states; in others the box keeps what it last showed.
void TPU_RewardPackage::FillData_FreePackage(const PACKAGE_SLOT_ITEM& item) {
    UI_ELEMENT_REWARD_PACKAGE& box = m_FreePackage;
    if (item.m_State == S::E_OPEN) {
        ShowGo(box.m_TimerGroup, false);
        SetText(box.m_Desc, NMStringTBL::GetString(kOpenText));
        Play(box.m_StateAni, "TapReward");
    } else if (item.m_State == S::E_UNLOCK_START) {
        const NM_PACKAGE_OPEN_DATA* row = NMPackageOpenTBL::FindData(PACKAGE_SLOT_TYPE::E_FREE, 1);
        ShowGo(box.m_TimerGroup, true);
        SetText(box.m_Desc, std::string());
        const std::uint32_t t = SecondsLeft(ItemManager::kFreeSlotIndex);
        SetText(box.m_RemainTime, GameUtilText::ConvertTimeSecCompact(t));
        // Only the gauge needs the row, so the remaining time is written even when the row is
        // missing.
        if (row) SetGauge(box.m_TimeGauge, 1.0f - PackageOpenPrice::Fraction(t, row->m_ConditionValue));
    }
}

void TPU_RewardPackage::FillData_ADPackage() {
    const bool bCoolDown = CoolDownLength() != 0;
    ShowGo(m_ADPackage.m_TimerGroup, bCoolDown);
    ShowGo(m_ADPackage.m_CountGroup, !bCoolDown);
    if (bCoolDown) {
        // The time left is read once, so that the text and the gauge show the same moment.
        const float left = CoolDownLeft();
        SetText(m_ADPackage.m_TimerText, GameUtilText::ConvertTimeSecCompact(static_cast<std::uint32_t>(left)));
        SetGauge(m_ADPackage.m_TimerGauge, PackageOpenPrice::CoolDownGauge(left, CoolDownLength()));
        return;
    }
    const AdsManager* ads = R27_GLOBAL::ADS_MANAGER();
    const std::uint8_t views = ads ? ads->ADS_REWARD_VIEW_COUNT() : 0;
    // Both counts are cast first, since an integer division would give 0 until the ladder is full.
    // No ads manager counts as 0 views.
    SetGauge(m_ADPackage.m_CountGauge, static_cast<float>(views) / static_cast<float>(kAdsLadder));
    SetText(m_ADPackage.m_CountText, Format("{0}/{1}", views, kAdsLadder));
}

// This box advances by count, not by time, so E_NONE is painted as progress just like
// E_UNLOCK_START.
void TPU_RewardPackage::FillData_WinBallPackage(const PACKAGE_SLOT_ITEM& item) {
    UI_ELEMENT_REWARD_PACKAGE2& box = m_WinBallPacage;
    if (item.m_State == S::E_NONE || item.m_State == S::E_UNLOCK_START) {
        const NM_PACKAGE_OPEN_DATA* row = NMPackageOpenTBL::FindData(PACKAGE_SLOT_TYPE::E_WINBALL, 1);
        ShowGo(box.m_TimerGroup, true);
        SetText(box.m_Desc, std::string());
        const std::uint32_t goal = row ? row->m_ConditionValue : 0;
        // A missing row makes the goal 0, and the test avoids dividing by it. A count of 3 with a
        // goal of 10 gives 0.3.
        SetGauge(box.m_TimerGauge, goal != 0 ? static_cast<float>(item.m_Count) / static_cast<float>(goal) : 0.0f);
        SetText(box.m_RemainTime, Format("{0}/{1}", item.m_Count, goal));
    } else if (item.m_State == S::E_OPEN) {
        ShowGo(box.m_TimerGroup, false);
        SetText(box.m_Desc, NMStringTBL::GetString(kOpenText));
        Play(box.m_StateAni, "TapReward");
    }
}

// Rewrites texts only: gauges, backgrounds and animations wait for the next FillData.
void TPU_RewardPackage::UpdateRemainTime() {
    const ItemManager* items = Items();
    if (!items) return;
    for (int i = 0; i < ItemManager::kRewardSlotCount; ++i) {
        const PACKAGE_SLOT_ITEM* slot = items->GetPackgeSlotInfo(i);
        if (!slot || slot->m_ItemID == 0 || slot->m_State != S::E_UNLOCK_START) continue;
        const std::uint32_t t = SecondsLeft(i);
        const NM_PACKAGE_OPEN_DATA* row = RewardRow(*slot);
        // At 0 the last price and time stay on show until FillData paints the slot's new state.
        if (t == 0 || !row) continue;
        const UI_ELEMENT_REWARD_PACKAGE& box = m_RewardPacage[static_cast<std::size_t>(i)];
        SetText(box.m_OpenCash, Format("{0}", PackageOpenPrice::OpenNow(t, row->m_ConditionValue, row->m_OpenGem)));
        SetText(box.m_RemainTime, GameUtilText::ConvertTimeSecCompact(t));
    }
    const PACKAGE_SLOT_ITEM* free = items->GetPackgeSlotInfo(ItemManager::kFreeSlotIndex);
    if (free && free->m_State == S::E_UNLOCK_START)
        if (const std::uint32_t t = SecondsLeft(ItemManager::kFreeSlotIndex); t != 0)
            SetText(m_FreePackage.m_RemainTime, GameUtilText::ConvertTimeSecCompact(t));
    // The box shows its count group when the length is 0, so the timer text is left alone then.
    if (CoolDownLength() != 0)
        SetText(m_ADPackage.m_TimerText, GameUtilText::ConvertTimeSecCompact(CoolDownLeftSec()));
}

// Unlike UpdateRemainTime, this moves the ad gauge as well.
void TPU_RewardPackage::UpdateRemainTime_ADPackage() {
    const float left = CoolDownLeft();
    // The test is on whole seconds: 1.9 still writes 1, while 0.8 returns and leaves the last text
    // and gauge standing.
    if (static_cast<std::uint32_t>(left) == 0) return;
    SetText(m_ADPackage.m_TimerText, GameUtilText::ConvertTimeSecCompact(static_cast<std::uint32_t>(left)));
    SetGauge(m_ADPackage.m_TimerGauge, PackageOpenPrice::CoolDownGauge(left, CoolDownLength()));
}

void TPU_RewardPackage::ProductRemainTime() {
    for (EVENT_PRODUCT_PACKAGE& banner : m_eventProduct) banner.TimeUpdate();
}

}  // namespace ballpark
