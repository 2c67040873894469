#pragma once
// UIPACK_ITEM and UIPACK_RESULT_ITEM: the faces that draw one received pack entry (PACK_ITEM_DATA):
// the single card the pack opening screen reveals, and one cell of its result grid. A card entry
// is drawn from the owned card of its table id (grade back, face photo, name, position, overall
// digits, copies toward the next upgrade); gold, gems and equipment or emblems with an item row get
// their back, icon texture, name and count. Other entries draw nothing, so what the face showed
// before stays.
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"

namespace ballpark {

class PACK_ITEM_DATA;
class PlayerCard;

// The parts a card face shares between the single card and a result cell.
class UIPACK_CARD_FACE {
public:
    // Binds the parts under the card's root ("Card" of the single card, "PlayerCard/Card" of a
    // cell); the photo sits at `photo` below it.
    void Bind(Transform* card, const std::string& photo);
    // Draws the owned card: grade back, photo, name, change icon, position, overall digits and the
    // copies toward the next upgrade.
    void Draw(const PlayerCard& card);

    Ref<engine::Image> m_GradeBG;
    Ref<engine::RawImage> m_Photo;
    Ref<engine::Slider> m_sld_CardCount;
    Ref<GameObject> m_CardIcon;
    Ref<GameObject> m_UpgradeIcon;
    Ref<GameObject> m_ChangeIcon;
    Ref<GameObject> m_NewCard;
    Ref<engine::Text> m_PlayerName;
    Ref<engine::Text> m_Level;  // bound, not filled
    Ref<engine::Text> m_CardCount;
    Ref<engine::Image> m_Position;
    std::array<Ref<engine::Image>, 3> m_Overall;
};

class UIPACK_ITEM {
public:
    void SetUIObject(Transform* root);
    void SetActive(bool /*bActive*/) {}
    void FillData(const PACK_ITEM_DATA& data);

    Ref<Transform> m_RootObj;
    UIPACK_CARD_FACE m_Face;  // m_GradeBG, m_Photo, the slider and icons, the card texts
    Ref<engine::RawImage> m_ItemIcon;
    Ref<engine::Text> m_ItemName;
    Ref<engine::Text> m_ItemCount;
    Ref<GameObject> m_CardGroup;
};

class UIPACK_RESULT_ITEM {
public:
    void SetUIObject(Transform* root);
    void SetActive(bool /*bActive*/) {}
    void FillData(const PACK_ITEM_DATA& data);

    Ref<Transform> m_RootObj;
    Ref<GameObject> m_CardGroup;
    Ref<GameObject> m_ItemGroup;
    Ref<engine::Text> m_Card_GetCount;
    UIPACK_CARD_FACE m_Card;  // the other m_Card_ parts
    Ref<engine::Text> m_Item_GetCount;
    Ref<engine::Image> m_Item_GradeBG;
    Ref<engine::RawImage> m_Item_Icon;
    Ref<engine::Text> m_Item_Name;
    Ref<GameObject> m_Item_NewCard;
};

}  // namespace ballpark
