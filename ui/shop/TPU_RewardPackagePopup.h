#pragma once
// TPU_RewardPackagePopup: the detail popup of one package, before it is opened or bought: its name
// and icon, the gold it holds, its cards in all and by grade 2 to 5, and a gem price with the
// affordability colour. The main lobby fills it from a reward slot (template
// "UIPrefabs/TPU_MainPackageInfo": a locked slot at its full open-now price, an unlocking one with
// its time left, a price falling with it and the advert speed-up button until it is used); the shop
// fills its own from a package product's row ("UIPrefabs/TPU_ShopBuyPackage": the row's price, no
// timer, no advert button). The popup only draws and remembers whether the account holds the gems;
// its owner handles its buttons.
//
// The open-now price of an unlocking slot is never more than the row's full gems (PackageOpenPrice),
// so the popup and the bar agree with the price the server takes. The price text shows in the
// affordability colours, its fill and its outline.
#include <array>
#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class NM_SHOP_ITEM;
class PACKAGE_SLOT_ITEM;

class TPU_RewardPackagePopup : public TPUIObject {
public:
    static constexpr std::size_t kGradeGroups = 4;  // grades 2 to 5

    void SetUIObject(Transform* root) override;
    // Shown, the popup moves to the last sibling place so that it draws on top.
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_REWARD_PACKAGE_POPUP; }
    bool IsShown() const;
    void Destory();

    void FillData(const PACKAGE_SLOT_ITEM& package);
    void FillData(const NM_SHOP_ITEM& item);
    // The once-a-second refresh of a shown unlocking slot: its price, colour and time.
    void UpdateRemainTime(const PACKAGE_SLOT_ITEM& package);
    bool ENABLE_BUY() const { return m_EnableBuy; }

    Ref<engine::Text> PRICE_TEXT() const { return m_OpenGem; }
    Ref<engine::Outline> PRICE_OUTLINE() const { return m_OpenGemOutline; }
    Ref<engine::Text> REMAIN_TIME_TEXT() const { return m_RemainTime; }
    Ref<GameObject> TIME_GROUP() const { return m_TimeGroup; }
    Ref<GameObject> ADS_BUTTON() const { return m_AdsBtn; }

private:
    // The name, icon, gold and card counts of a package item id.
    void FillPackage(std::uint32_t itemID);
    void SetPrice(std::uint32_t price);
    // The unlocking slot's price and time text.
    void FillUnlocking(const PACKAGE_SLOT_ITEM& package);

    Ref<Transform> m_RootObj;
    Ref<engine::Text> m_Title;
    Ref<engine::RawImage> m_PackageIcon;
    Ref<engine::Text> m_GetGold;
    Ref<engine::Text> m_CardCount;
    std::array<Ref<GameObject>, kGradeGroups> m_GradeCardGroup;
    std::array<Ref<engine::Text>, kGradeGroups> m_GradeCardCount;
    Ref<engine::Image> m_PackageLv;
    Ref<GameObject> m_TimeGroup;
    Ref<engine::Text> m_RemainTime;
    Ref<GameObject> m_AdsBtn;
    Ref<engine::Text> m_OpenGem;
    Ref<engine::Outline> m_OpenGemOutline;
    bool m_EnableBuy = false;
};

}  // namespace ballpark
