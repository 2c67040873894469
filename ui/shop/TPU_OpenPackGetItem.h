#pragma once
// TPU_OpenPackGetItem: the pack and single-card view of the pack opening screen, bound under its
// "ContentsGroup/GetItemGroup". It shows the pack picture of the pack's icon number, plays the
// pack's intro and opening states by its package type (PackFaces), and reveals one received entry
// at a time on its card (UIPACK_ITEM) with the remaining count beside it. The screen decides when;
// this view decides which state plays and what the card shows.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/framework/TPUIObject.h"
#include "ui/shop/PackFaces.h"
#include "ui/shop/UIPACK_ITEM.h"

namespace ballpark {

class TPU_OpenPackGetItem : public TPUIObject {
public:
    // Binds the parts, then hides the card area and the remaining-count badge.
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_OPENPACK_GET; }

    // The pack picture and its effect take the sprite "open_pack_{icon}"; the type is kept.
    void FillDataPackImg(std::uint32_t iconFilename, PACKAGE_TYPE eType);
    void StartIntro();
    // Shows the card area and the badge, then plays the opening state.
    void StartOpen();
    void PlayAni_Pack(const std::string& aniName);
    // The pack animator is in the type's intro loop state.
    bool IsEndIntroAni() const;
    bool IsPlaying_StartOpen() const;
    // True while the pack animator is in another state, or in the named one below a normalised
    // time of 1.
    bool IsPlaying_PackAni(const std::string& aniName) const;
    // The card animator is in the named state.
    bool IsEndPackItemAni(const std::string& aniName) const;
    // Plays the entry's open state (forced) or flip state on the card animator.
    void AniPackItem(const PACK_ITEM_DATA& itemData, bool bForceOpen);
    // Shows the remaining count and fills the card with the entry.
    void FillData(int remainCount, const PACK_ITEM_DATA& itemData);

    PACKAGE_TYPE PACKAGE() const { return m_PackageType; }

private:
    bool IsState(const Ref<engine::Animator>& animator, const std::string& name) const;

    Ref<Transform> m_RootObj;
    UIPACK_ITEM m_PackItem;
    Ref<engine::Image> m_PackBG;
    Ref<engine::Image> m_PackBGEff;
    Ref<GameObject> m_GetItemGroup;
    Ref<GameObject> m_RemainCountGroup;
    Ref<engine::Text> m_RemainGetCount;
    Ref<engine::Animator> m_Ani_GachaPack;
    Ref<engine::Animator> m_Ani_GachaPackItem;
    PACKAGE_TYPE m_PackageType = PACKAGE_TYPE::E_NONE;
};

}  // namespace ballpark
