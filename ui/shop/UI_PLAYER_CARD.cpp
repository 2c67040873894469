/*
 * Binds one card picture's parts once by fixed child paths and then draws a PlayerCard onto them.
 * SetUIObject has to run before FillData, which reads only the references stored there. FillData
 * can then be called again with another card, since it sets every bound part except the root on
 * each call.
 */
#include "ui/shop/UI_PLAYER_CARD.h"

#include "cards/PlayerCard.h"
#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/framework/CardFaceDigits.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/ShopWidgetParts.h"

namespace ballpark {

using namespace shopparts;

void UI_PLAYER_CARD::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_GradeBG = ComponentAt<engine::Image>(root, "ActiveGroup/Image_BG");
    m_Photo = ComponentAt<engine::RawImage>(root, "ActiveGroup/Image_BG/Photo");
    m_UpgradeGroup = ObjectAt(root, "ActiveGroup/Image_Upgrade");
    m_CardMark = ObjectAt(root, "ActiveGroup/Image_Card");
    // The array sizes decide which children are looked up: two level images, Image_Level0 and
    // Image_Level1, and below three overall images, Image0 to Image2. Changing a size needs
    // matching children in the prefab.
    for (std::size_t i = 0; i < m_ImageLevel.size(); ++i)
        m_ImageLevel[i] = ComponentAt<engine::Image>(root, Format("ActiveGroup/LevelGroup/Image_Level{0}", i));
    for (std::size_t i = 0; i < m_ImageOverall.size(); ++i)
        m_ImageOverall[i] = ComponentAt<engine::Image>(root, Format("ActiveGroup/OverallGroup/Image{0}", i));
    m_CountGauge = ComponentAt<engine::Slider>(root, "ActiveGroup/Slider_Count");
    m_MainPosition = ComponentAt<engine::Image>(root, "ActiveGroup/Image_Position");
    m_PlayerName = ComponentAt<engine::Text>(root, "ActiveGroup/Text_Name");
    m_Count = ComponentAt<engine::Text>(root, "ActiveGroup/Slider_Count/Text_Count");
}

void UI_PLAYER_CARD::FillData(const PlayerCard& card) {
    SetSprite(m_GradeBG, SPRITE_PACK::eSP_Q9_CTRL_A, Format("card_bg_{0}", card.CUR_GRADE()));
    CardFaceDigits::ShowLevel(m_ImageLevel, card.CUR_LEVEL());
    CardFaceDigits::ShowOverall(m_ImageOverall, card.GetOverAll());
    if (engine::RawImage* photo = m_Photo.get()) {
        CustomizeSystem* custom = TINFO::CUST_SYSTEM();
        // Without a customize system the texture is set to null, so a reused picture does not keep
        // the previous card's face.
        photo->texture(custom ? custom->GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_FACE, card) : nullptr);
    }
    const std::int32_t held = card.CARD_COUNT();
    const std::int32_t need = card.GetUpgradeCardCount();
    SetText(m_Count, Format("{0}/{1}", held, need));
    // With 3 copies held and 10 needed the text is "3/10" and the gauge 0.3; the casts keep
    // integer division from giving 0. A need of 0 skips the division and shows a full gauge.
    if (engine::Slider* gauge = m_CountGauge.get())
        gauge->value(need > 0 ? static_cast<float>(held) / static_cast<float>(need) : 1.0f);
    // These two conditions are exact opposites, so one of the two marks is on at a time; holding
    // exactly the needed number already counts as ready to upgrade.
    ShowGo(m_UpgradeGroup, held >= need);
    ShowGo(m_CardMark, held < need);
    SetSprite(m_MainPosition, SPRITE_PACK::eSP_Q9_FIXED_A, "pn_" + GameUtil::GetDefensePositionName_Eng(card.MainPosition()));
    SetText(m_PlayerName, card.GetPlayerName());
}

}  // namespace ballpark
