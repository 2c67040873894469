#include "ui/framework/TPU_WaitConnection.h"

#include <stdexcept>

#include "foundation/TINFO.h"
#include "match/framework/TimeScaleManager.h"

namespace ballpark {

namespace {

GameObject* Child(Transform* root, const char* path) {
    Transform* found = root->Find(path);
    return found ? found->gameObject() : nullptr;
}

}  // namespace

void TPU_WaitConnection::SetUIObject(Transform* root) {
    m_Root = root;
    GameObject* message = Child(root, "WaitMsg");
    m_WaitMessage = message ? message->GetComponent<Text>() : nullptr;
    if (!m_WaitMessage) throw std::runtime_error("TPU_WaitConnection: the overlay template has no \"WaitMsg\" text");
    m_MsgListFiller = Child(root, "StringListFiller");
    m_MsgView = Child(root, "MsgView");
    if (GameObject* filler = m_MsgListFiller.get()) filler->SetActive(false);
    if (GameObject* view = m_MsgView.get()) view->SetActive(false);
    m_bActive = root->gameObject()->activeSelf();
    if (Text* text = m_WaitMessage.get()) text->text(m_strMessage);
}

bool TPU_WaitConnection::GetActive() const {
    const Transform* root = m_Root.get();
    return root ? root->gameObject()->activeSelf() : m_bActive;
}

void TPU_WaitConnection::SetActive(bool bShow, bool bUseTimeScale) {
    if (GetActive() != bShow) {
        m_bActive = bShow;
        if (Transform* root = m_Root.get()) {
            root->gameObject()->SetActive(bShow);
            root->SetSiblingIndex(kSiblingIndex);
        }
    }
    if (!bUseTimeScale) return;
    TimeScaleManager* timeScale = TINFO::TIME_SCALE();
    if (!timeScale) return;
    if (bShow) {
        if (!m_bStoppedTimeScale) {
            m_eFoundTimeScale = timeScale->LAST_TIME_SCALE();
            m_bStoppedTimeScale = true;
        }
        timeScale->ApplyTimeScale(E_TIME_SCALE::eTS_STOP);
    } else if (m_bStoppedTimeScale) {
        m_bStoppedTimeScale = false;
        timeScale->ApplyTimeScale(m_eFoundTimeScale);
    }
}

void TPU_WaitConnection::SetMainMessage(const std::string& message) {
    m_strMessage = message;
    if (Text* text = m_WaitMessage.get()) text->text(message);
}

}  // namespace ballpark
