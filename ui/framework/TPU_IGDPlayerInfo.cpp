/*
 * Keeps one label instance and moves it from fielder to fielder instead of creating one per
 * player. LoadData comes first: it sets m_RootObj, which the other methods test before doing
 * anything, so a null root means unloaded. ApplyPlayer and ClearPlayer both work through SetParent
 * and SetActive, and Destory resets the references so that LoadData can build a new instance.
 */
#include "ui/framework/TPU_IGDPlayerInfo.h"

#include <string>

#include "cards/PlayerCard.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/BundleType.h"
#include "foundation/DataReadManager.h"
#include "foundation/GameUtil.h"
#include "foundation/TINFO.h"
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "ui/framework/FielderLabelOutlet.h"

namespace ballpark {

namespace {

template <class T>
T* ComponentAt(Transform* root, const std::string& path) {
    // A missing child gives null here, and ApplyPlayer then skips that part.
    Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void TPU_IGDPlayerInfo::LoadData() {
    if (!IsLoaded()) {
        DataReadManager* reader = TINFO::data();
        GameObject* label = reader ? reader->LoadObject("UIPrefabs/DPlayerInfo", BundleType::UIPrefabs) : nullptr;
        // Leaves before m_RootObj is set, so a later call tries the load again.
        if (label == nullptr) return;
        label->name("DPlayerInfo");
        Transform* root = label->transform();
        m_RootObj = root;
        m_PlayerGrade = ComponentAt<engine::Image>(root, "GradeBack");
        m_PlayerLevel = ComponentAt<engine::Text>(root, "GradeBack/Level");
        m_PlayerName = ComponentAt<engine::Text>(root, "NameBack/Name");
        m_PlayerDefPosition = ComponentAt<engine::Text>(root, "Position");
    }
    SetActive(false);
}

void TPU_IGDPlayerInfo::ApplyPlayer(const TBAEPlayer* player) {
    Transform* root = m_RootObj.get();
    if (root == nullptr || player == nullptr) return;
    const PlayerCard* card = player->PLAYER_CARD();
    TBAEObject* body = player->POBJECT();
    GameObject* bodyObject = body ? body->OBJECT() : nullptr;
    // Nothing has changed up to this point, so a rejected player leaves the label as it was,
    // possibly still shown on the previous fielder.
    if (card == nullptr || bodyObject == nullptr) return;
    SetParent(bodyObject->transform());
    if (FielderLabelOutlet* facing = TINFO::FIELDER_LABEL_OUTLET()) facing->FaceGameCamera(root->gameObject());
    // Position and scale are relative to the parent, and detaching in ClearPlayer rewrites them to
    // hold the world pose, so they are set again after each attachment.
    root->localPosition({0.0f, kHeight, 0.0f});
    root->localScale({kScale, kScale, 1.0f});
    SetActive(true);
    if (engine::Text* level = m_PlayerLevel.get()) level->text(std::to_string(card->CUR_LEVEL()));
    if (engine::Image* grade = m_PlayerGrade.get()) grade->color(GameUtil::GetGradeColor(card->CUR_GRADE()));
    if (engine::Text* name = m_PlayerName.get()) name->text(card->GetPlayerName());
    if (engine::Text* position = m_PlayerDefPosition.get())
        position->text(GameUtil::GetDefensePositionName_Eng(card->DEFENSE_POSITION()));
}

void TPU_IGDPlayerInfo::ClearPlayer() {
    SetParent(nullptr);
    SetActive(false);
}

void TPU_IGDPlayerInfo::SetParent(Transform* parent) {
    Transform* root = m_RootObj.get();
    if (root == nullptr) return;
    if (parent == nullptr)
        root->SetParent(nullptr, true);
    else
        root->SetParent(parent, false);
}

void TPU_IGDPlayerInfo::Destory() {
    Transform* root = m_RootObj.get();
    if (root == nullptr) return;
    m_PlayerGrade = nullptr;
    m_PlayerLevel = nullptr;
    m_PlayerName = nullptr;
    m_PlayerDefPosition = nullptr;
    Object::DestroyImmediate(root->gameObject());
    // Cleared after the destruction, which makes IsLoaded false.
    m_RootObj = nullptr;
}

void TPU_IGDPlayerInfo::SetActive(bool bActive) {
    Transform* root = m_RootObj.get();
    // activeSelf is the label's own flag, so a label under an inactive body can still count as
    // shown.
    if (root == nullptr || root->gameObject()->activeSelf() == bActive) return;
    root->gameObject()->SetActive(bActive);
}

}  // namespace ballpark
