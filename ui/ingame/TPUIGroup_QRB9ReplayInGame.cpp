/*
 * Loads a panel prefab, places it under the canvas and keeps its root, through which it is then
 * shown, hidden and destroyed. Until a load succeeds there is no root and those calls leave the
 * panel alone, though showing still removes the background image.
 */
#include "ui/ingame/TPUIGroup_QRB9ReplayInGame.h"

#include "engine/scene/GameObject.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/TINFO.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

void TPUIGroup_QRB9ReplayInGame::Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) {
    GameObject* go = LoadUIPrefab(path);
    if (go == nullptr) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "  LoadUIPrefab  LoadedObject  " + path);
        return;
    }
    Transform* root = go->transform();
    root->SetParent(canvasRoot, false);
    root->SetSiblingIndex(siblingIndex);
    m_Root = root;
    m_CanvasGroup = go->GetComponent<CanvasGroup>();
    Show(TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
}

void TPUIGroup_QRB9ReplayInGame::Destroy() {
    if (Transform* root = m_Root.get()) engine::Object::DestroyImmediate(root->gameObject());
    // With both handles cleared, a second Destroy or a late Show or Hide finds no root and skips
    // the panel.
    m_Root = nullptr;
    m_CanvasGroup = nullptr;
}

void TPUIGroup_QRB9ReplayInGame::Hide(TPUIG_ACTION_EVENT, uint32_t) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(false);
}

void TPUIGroup_QRB9ReplayInGame::Show(TPUIG_ACTION_EVENT) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->RemoveBackgroundImage();
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(true);
}

}  // namespace ballpark
