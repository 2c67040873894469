/*
 * Resets timeline messages and takes them out of a group in arrival order, passing ownership to
 * the caller.
 */
#include "match/players/TBEMessage.h"

#include <algorithm>

namespace ballpark {

void TBEMessage::Initialize() {
    tLine = 0;
    fDur = 0.0f;
    eTMsg = TBE_MSG::eTMSG_NONE;
    eNotify = NOTIFY_COMMAND::eNC_NONE;
    eDType = TBE_DATA_TYPE::eTDT_NONE;
}

void TBEMessage::Blank() {
    Initialize();
    RoleIndex = kNoSlot;
    D.Clear();
}

std::unique_ptr<TBEMessage> TBEMessageGroup::PopMessage() {
    if (m_MessageList.empty()) return nullptr;
    // Moved out first, since pop_front destroys the element.
    std::unique_ptr<TBEMessage> msg = std::move(m_MessageList.front());
    m_MessageList.pop_front();
    return msg;
}

std::unique_ptr<TBEMessage> TBEMessageGroup::PopMessage(int32_t RoleIndex) {
    // Messages for slots 3, 9, 3 become 9, 3 after a pop for slot 3. The predicate dereferences
    // each entry it visits, so the group must hold no null pointers.
    auto it = std::find_if(m_MessageList.begin(), m_MessageList.end(),
                           [RoleIndex](const std::unique_ptr<TBEMessage>& m) { return m->RoleIndex == RoleIndex; });
    if (it == m_MessageList.end()) return nullptr;
    std::unique_ptr<TBEMessage> msg = std::move(*it);
    m_MessageList.erase(it);
    return msg;
}

}  // namespace ballpark
