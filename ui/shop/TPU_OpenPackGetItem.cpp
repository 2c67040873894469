/*
 * Binds the pack and card widgets, then turns the screen's requests into states of two animators,
 * one for the pack and one for the card. FillDataPackImg has to run before StartIntro and
 * StartOpen, because both look up their state names by the package type it keeps. Nothing here
 * calls back: the screen polls the IsEnd and IsPlaying methods, which read layer 0 of the
 * animators. A widget that was not found is skipped.
 */
#include "ui/shop/TPU_OpenPackGetItem.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/shop/ShopWidgetParts.h"

namespace ballpark {

using shopparts::ShowGo;

void TPU_OpenPackGetItem::SetUIObject(Transform* root) {
    m_RootObj = root;
    Transform* card = root ? root->Find("ItemInfo/Item/PlayerCard") : nullptr;
    m_PackItem.SetUIObject(card);
    m_PackBG = ComponentAt<engine::Image>(root, "Package/CardPack/Package/CardPack");
    m_PackBGEff = ComponentAt<engine::Image>(root, "Package/CardPack/Package/CardPack/EffectPack");
    m_GetItemGroup = ObjectAt(root, "ItemInfo");
    m_RemainCountGroup = ObjectAt(root, "RemainCount");
    m_RemainGetCount = ComponentAt<engine::Text>(root, "RemainCount/Text");
    m_Ani_GachaPack = ComponentAt<engine::Animator>(root, "Package");
    m_Ani_GachaPackItem = ComponentAt<engine::Animator>(root, "ItemInfo/Item/PlayerCard");
    ShowGo(m_GetItemGroup, false);
    ShowGo(m_RemainCountGroup, false);
}

void TPU_OpenPackGetItem::SetActive(bool bActive) {
    if (Transform* root = m_RootObj.get()) root->gameObject()->SetActive(bActive);
}

void TPU_OpenPackGetItem::FillDataPackImg(std::uint32_t iconFilename, PACKAGE_TYPE eType) {
    const auto sprite = PackFaces::GachaSprite(Format("open_pack_{0}", iconFilename));
    if (engine::Image* image = m_PackBG.get()) image->sprite(sprite);
    if (engine::Image* image = m_PackBGEff.get()) image->sprite(sprite);
    m_PackageType = eType;
}

void TPU_OpenPackGetItem::StartIntro() {
    if (const auto states = PackFaces::PackAnimation(m_PackageType)) PlayAni_Pack(states->intro);
}

void TPU_OpenPackGetItem::StartOpen() {
    // The card's animator sits under ItemInfo, and an animator in an inactive object takes no
    // state, so the area has to be shown before AniPackItem can work.
    ShowGo(m_GetItemGroup, true);
    ShowGo(m_RemainCountGroup, true);
    if (const auto states = PackFaces::PackAnimation(m_PackageType)) PlayAni_Pack(states->open);
}

void TPU_OpenPackGetItem::PlayAni_Pack(const std::string& aniName) {
    if (engine::Animator* animator = m_Ani_GachaPack.get()) animator->Play(aniName);
}

bool TPU_OpenPackGetItem::IsState(const Ref<engine::Animator>& animator, const std::string& name) const {
    const engine::Animator* a = animator.get();
    return a && a->GetCurrentAnimatorStateInfo(0).IsName(name);
}

// The intro counts as over once the pack animator has reached the loop state, not after a set
// time.
bool TPU_OpenPackGetItem::IsEndIntroAni() const {
    const auto states = PackFaces::PackAnimation(m_PackageType);
    return states && IsState(m_Ani_GachaPack, states->loop);
}

bool TPU_OpenPackGetItem::IsPlaying_StartOpen() const {
    // A type without states answers false here, which reads as finished, while in IsEndIntroAni
    // the same false reads as not yet ended.
    const auto states = PackFaces::PackAnimation(m_PackageType);
    return states && IsPlaying_PackAni(states->open);
}

bool TPU_OpenPackGetItem::IsPlaying_PackAni(const std::string& aniName) const {
    const engine::Animator* a = m_Ani_GachaPack.get();
    if (!a) return false;
    const engine::AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    // Play does not change the reported state at once, so just after StartOpen the animator may
    // still report the loop. Counting another state as playing keeps that moment from looking like
    // the end. The loop at 3.2 gives true, the opening state at 0.4 gives true, and at 1.0 false.
    return !info.IsName(aniName) || info.normalizedTime < 1.0f;
}

bool TPU_OpenPackGetItem::IsEndPackItemAni(const std::string& aniName) const {
    return IsState(m_Ani_GachaPackItem, aniName);
}

void TPU_OpenPackGetItem::AniPackItem(const PACK_ITEM_DATA& itemData, bool bForceOpen) {
    const auto state = PackFaces::CardAnimation(itemData, bForceOpen);
    if (engine::Animator* animator = m_Ani_GachaPackItem.get(); animator && state) animator->Play(*state);
}

void TPU_OpenPackGetItem::FillData(int remainCount, const PACK_ITEM_DATA& itemData) {
    if (engine::Text* text = m_RemainGetCount.get()) text->text(std::to_string(remainCount));
    m_PackItem.FillData(itemData);
}

}  // namespace ballpark
