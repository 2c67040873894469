#pragma once
// TBEMessage: one timed message of the timeline simulation: a time line in milliseconds from the
// start of the play, the duration of the action it starts, its kind, the slot it addresses, the
// notification it carries and its payload. TBEMessageGroup: the pending messages of one time line,
// in arrival order.
//
// Slots: 0-8 the fielders by field role, 9 the batter, 10-12 the runners on first to third; -1
// addresses no player (the ball and catch-point messages).
#include <cstdint>
#include <deque>
#include <memory>

#include "foundation/Engine.h"
#include "match/physics/TBEObject.h"
#include "match/players/NOTIFY_COMMAND.h"
#include "match/players/TBE_DATA.h"
#include "match/players/TBE_MSG.h"

namespace ballpark {

class TBEMessage : public TBEObject {
public:
    // The number of timeline slots (13 players).
    static constexpr int32_t kSlotCount = 13;
    static constexpr int32_t kNoSlot = -1;
    // Kinds above this are notifications: a brain handles them apart and never makes one its
    // current message.
    static constexpr TBE_MSG kLastActionKind = TBE_MSG::eTMSG_PIT_DODGE_FIN_END;

    int32_t TLINE() const { return tLine; }
    void TLINE(int32_t value) { tLine = value; }

    // Header fields to zero and none; the slot and the payload keep their values.
    void Initialize();
    // A message as new: the header as Initialize, no slot, every payload byte zero.
    void Blank();
    // Every field and the whole payload storage of src.
    void Copy(const TBEMessage& src) { *this = src; }

    // True for the notification kinds (148 to 177).
    static bool IsNotify(TBE_MSG eMsg) { return static_cast<int32_t>(eMsg) > static_cast<int32_t>(kLastActionKind); }

    int32_t tLine = 0;
    float fDur = 0.0f;
    TBE_MSG eTMsg = TBE_MSG::eTMSG_NONE;
    int32_t RoleIndex = kNoSlot;
    NOTIFY_COMMAND eNotify = NOTIFY_COMMAND::eNC_NONE;
    TBE_DATA_TYPE eDType = TBE_DATA_TYPE::eTDT_NONE;
    TBE_DATA D;
};

// A list of messages in order: the final list, the play list, a list read or to be written.
using TBEMessageList = std::deque<std::unique_ptr<TBEMessage>>;

class TBEMessageGroup {
public:
    // Appends at the end.
    void PushMessage(std::unique_ptr<TBEMessage> tMsg) { m_MessageList.push_back(std::move(tMsg)); }
    // The first message, or none when the group is empty.
    std::unique_ptr<TBEMessage> PopMessage();
    // The first message of that slot, or none when the group holds none.
    std::unique_ptr<TBEMessage> PopMessage(int32_t RoleIndex);
    const std::deque<std::unique_ptr<TBEMessage>>& MsgList() const { return m_MessageList; }
    bool Empty() const { return m_MessageList.empty(); }
    // Time line 0, no messages (the caller has taken them out first).
    void Initialize() {
        tLine = 0;
        m_MessageList.clear();
    }

    int32_t tLine = 0;

private:
    std::deque<std::unique_ptr<TBEMessage>> m_MessageList;
};

}  // namespace ballpark
