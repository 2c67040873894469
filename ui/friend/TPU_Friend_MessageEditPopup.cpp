#include "ui/friend/TPU_Friend_MessageEditPopup.h"

#include "data/FriendManager.h"
#include "engine/text/Format.h"
#include "engine/text/StringUtil.h"
#include "engine/text/Utf.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "tables/NMStringTBL.h"
#include "tables/StringChatModTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {
namespace {

void Popup(const std::string& text) {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowPopup(text, POPUP_CASE::ePC_FRIEND_CNT);
}

}  // namespace

void TPU_Friend_MessageEditPopup::SetUIObject(Transform* root) {
    m_Root = root;
    Transform* input = root ? root->Find("InBoxGroup/MessageInputField") : nullptr;
    Transform* name = root ? root->Find("InBoxGroup/TargetName_Text") : nullptr;
    m_MessageInput = input ? input->gameObject()->GetComponent<engine::InputField>() : nullptr;
    m_nameText = name ? name->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void TPU_Friend_MessageEditPopup::SetActive(bool bActive) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(bActive);
}

void TPU_Friend_MessageEditPopup::Show(const std::string& strTeamName) {
    if (engine::Text* name = m_nameText.get()) {
        name->supportRichText(false);
        name->text(strTeamName);
    }
    if (engine::InputField* input = m_MessageInput.get()) input->text("");
    SetActive(true);
}

void TPU_Friend_MessageEditPopup::Hide() {
    if (engine::InputField* input = m_MessageInput.get()) input->text("");
    SetActive(false);
}

bool TPU_Friend_MessageEditPopup::IsShow() const {
    const Transform* root = m_Root.get();
    return root && root->gameObject()->activeSelf();
}

std::string TPU_Friend_MessageEditPopup::GetInputString() const {
    const engine::InputField* input = m_MessageInput.get();
    const std::string typed = input ? input->text() : std::string();
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const StringChatModTBL* words = tables ? tables->GetTable<StringChatModTBL>(TBL::eTBL_CHAT_MODE_TBL) : nullptr;
    std::string message = typed;
    if (words) {
        const std::string filtered = words->Change(typed);
        if (filtered != engine::ToLowerInvariant(typed)) message = filtered;
    }
    return engine::Trim(message);
}

bool TPU_Friend_MessageEditPopup::TryOpen(const std::string& strTeamName) {
    const FriendManager* friends = TINFO::friend_();
    if (friends && friends->SendMailCnt() >= kDailyMessages) {
        std::string text;
        const std::string format = NMStringTBL::GetString(175);
        Popup(TryFormat(text, format, kDailyMessages) ? text : format);
        return false;
    }
    Show(strTeamName);
    return true;
}

bool TPU_Friend_MessageEditPopup::Send(int32_t nRecvUserIndex, int32_t nRecvTeamIndex) {
    const std::string message = GetInputString();
    const std::size_t units = engine::Utf16Length(message);
    if (units < kMinUnits || units > kMaxUnits) {
        Popup(NMStringTBL::GetString(558310));
        return false;
    }
    NetworkClient* net = TINFO::NET_CLIENT();
    if (!net || !net->REQ_FRIEND_MESSAGE(nRecvUserIndex, nRecvTeamIndex, message)) return false;
    Hide();
    return true;
}

}  // namespace ballpark
