/*
 * Drives a banner that shows the first offer of the league-up or event list with its name, a
 * countdown and a fill bar. FillData picks the list, shows or hides the banner and samples the
 * seconds left into m_remainTime. SetTimeData measures progress against that sample, and
 * TimeUpdate repeats it until the bar is full and the banner hides.
 */
#include "ui/shop/EVENT_PRODUCT_PACKAGE.h"

#include <cmath>

#include "data/ShopProductManager.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/GameUtilText.h"
#include "tables/NMShopTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIItemTBL.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/ShopWidgetParts.h"

namespace ballpark {

EVENT_PRODUCT_PACKAGE::EVENT_PRODUCT_PACKAGE(Transform* banner) : m_eventProductTr(banner) {
    m_timeSlider = ComponentAt<engine::Slider>(banner, "TimerGroup");
    m_productText = ComponentAt<engine::Text>(banner, "Text_Name");
    m_timeText = ComponentAt<engine::Text>(banner, "TimerGroup/Text");
}

void EVENT_PRODUCT_PACKAGE::SetActive(bool bActive) { shopparts::ShowGo(m_eventProductTr, bActive); }

bool EVENT_PRODUCT_PACKAGE::IsActive() const { return m_eventProductTr && m_eventProductTr->gameObject()->activeSelf(); }

void EVENT_PRODUCT_PACKAGE::FillData(PRODUCT_PACKAGE_TYPE eType) {
    m_productType = eType;
    const bool bLeague = eType == PRODUCT_PACKAGE_TYPE::LEAGUE;
    m_shopProductType = bLeague ? SHOP_PRODUCT_TYPE::E_LEAGUE_UP : SHOP_PRODUCT_TYPE::E_EVENT;
    const ShopProductManager* shop = R27_GLOBAL::SHOP_MANAGER();
    // SetProductName has to run after this, because it hides the banner again for a sold-out
    // offer; in the other order this call could bring it back.
    SetActive(shop && (bLeague ? shop->IS_LEAGUEUP_EXPIRE_SEC() : shop->IS_EVENT_EXPIRE_SEC()));
    SetProductName();
    // Taken before SetTimeData, which divides by it; 0 there means a full bar.
    m_remainTime = !shop ? 0 : bLeague ? shop->LEAGUEUP_PRODUCT_REAMAIN_SEC() : shop->EVENT_PRODUCT_REAMAIN_SEC();
    SetTimeData();
}

void EVENT_PRODUCT_PACKAGE::SetProductName() {
    const ShopProductManager* shop = R27_GLOBAL::SHOP_MANAGER();
    const SpecialShopProduct* product = shop ? shop->GetProduct(m_shopProductType, 0) : nullptr;
    if (!product) {
        shopparts::SetText(m_productText, std::string());
        return;
    }
    if (shop->IsLimitShopItem(product->m_ShopID)) {
        m_isProductDisable = true;
        SetActive(false);
        return;
    }
    m_isProductDisable = false;
    const NM_SHOP_ITEM* row = NMShopTBL::GetItem(product->m_ShopID);
    const SI_ITEM* item = row ? SIItemTBL::GetItem(row->m_ItemUID) : nullptr;
    if (item) shopparts::SetText(m_productText, NMStringTBL::GetString(item->m_NameStrID));
}

void EVENT_PRODUCT_PACKAGE::SetTimeData() {
    ShopProductManager* shop = R27_GLOBAL::SHOP_MANAGER();
    const float left = shop ? shop->GetProductExpireTime(m_shopProductType) : 0.0f;
    const auto s = static_cast<std::uint32_t>(std::nearbyint(left));  // halves to the even neighbour
    shopparts::SetText(m_timeText, GameUtilText::ConvertTimeSecCompact(s));
    // With m_remainTime 100 and 25 seconds left the bar is (100 - 25) / 100 = 0.75. The
    // subtraction is signed and 64 bits wide, so a time left above the sample gives a small
    // negative instead of wrapping to a huge number.
    if (engine::Slider* slider = m_timeSlider.get())
        slider->value(m_remainTime != 0 ? static_cast<float>(static_cast<std::int64_t>(m_remainTime) - s) /
                                              static_cast<float>(m_remainTime)
                                        : 1.0f);
}

void EVENT_PRODUCT_PACKAGE::TimeUpdate() {
    if (!IsActive()) return;
    // Tests the value written by the previous SetTimeData, so a bar that fills in this step hides
    // the banner on the next one.
    if (const engine::Slider* slider = m_timeSlider.get(); slider && slider->value() >= 1.0f) SetActive(false);
    SetTimeData();
}

}  // namespace ballpark
