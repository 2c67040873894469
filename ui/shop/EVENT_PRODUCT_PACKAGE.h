#pragma once
// EVENT_PRODUCT_PACKAGE: a timed shop banner of the lobby's package bar, the league-up offer or the
// event offer. It is shown while its list has a running time and its first offer is not sold out,
// with the offer's item name, the time left and a bar of the share of the offer's time passed.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "tables/SHOP_PRODUCT_TYPE.h"

namespace ballpark {

#define ENUM_TYPE PRODUCT_PACKAGE_TYPE
#define ENUM_BASE std::uint8_t
#define ENUM_DEF "ui/shop/PRODUCT_PACKAGE_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class EVENT_PRODUCT_PACKAGE {
public:
    EVENT_PRODUCT_PACKAGE() = default;
    explicit EVENT_PRODUCT_PACKAGE(Transform* banner);

    void FillData(PRODUCT_PACKAGE_TYPE eType);
    void SetProductName();
    void SetTimeData();
    // The once-a-second step: a shown banner whose bar is full hides, then the time is written.
    void TimeUpdate();
    void SetActive(bool bActive);
    bool IsActive() const;
    bool IS_PRODUCT_DISABLE() const { return m_isProductDisable; }

    Ref<engine::Slider> TIME_SLIDER() const { return m_timeSlider; }
    Ref<engine::Text> TIME_TEXT() const { return m_timeText; }
    Ref<engine::Text> PRODUCT_TEXT() const { return m_productText; }

private:
    PRODUCT_PACKAGE_TYPE m_productType = PRODUCT_PACKAGE_TYPE::EVENT;
    SHOP_PRODUCT_TYPE m_shopProductType = SHOP_PRODUCT_TYPE::E_EVENT;
    Ref<Transform> m_eventProductTr;
    Ref<engine::Slider> m_timeSlider;
    Ref<engine::Text> m_productText;
    Ref<engine::Text> m_timeText;
    std::uint32_t m_remainTime = 0;
    bool m_isProductDisable = false;
};

}  // namespace ballpark
