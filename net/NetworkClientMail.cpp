// The network client's mail and attendance requests and its readers of the new-mail count, the
// attendance reward and the running gathering event.
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/LobbyAnswers.h"
#include "net/MAILCONTENTS.h"
#include "net/NetworkClient.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/TAccountManager.h"

namespace ballpark {

namespace {

// Sends mail and attendance requests and stores what the server pushes back. Each request gives up
// with false when there is no connection. Each reader parses its whole packet into a local value
// before it touches shared state, so a parse that throws leaves the account and the attendance
// record as they were. This helper turns a missing account manager into a logic_error that names
// the packet.
SD_GAME_ACCOUNT_INFO& AccountInfo(const char* answer) {
    TAccountManager* account = TINFO::ACCOUNT();
    if (!account) throw std::logic_error(std::string(answer) + " needs the account manager");
    return account->ACCOUNT_INFO();
}

}  // namespace

bool NetworkClient::_REQ_MAIL_RECV(const MAILCONTENTS& itemData) {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_MAIL_RECV, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    // The four fields go out in this fixed order, with no count or names beside them, so the order
    // is part of the packet's layout.
    w->Write(itemData.nMailUID);
    w->Write(itemData.nItemUID);
    w->Write(itemData.nItemCount);
    w->Write(itemData.nRandomGradeTBLID);
    return w->PacketEnd();
}

bool NetworkClient::_REQ_MAIL_LIST(uint8_t btPageCount) {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_MAIL_LIST, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(btPageCount);
    return w->PacketEnd();
}

bool NetworkClient::_REQ_CHECK_DAILYREWARD() {
    if (!CheckConnect()) return false;
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::E_CHECK_ATTENDANCE, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    return w->PacketEnd();
}

void NetworkClient::EVENT_NEW_MAIL() {
    const NewMailEvent event = NewMailEvent::Read(*READER());
    AccountInfo("E_NEW_MAIL").m_NewMailCount = event.m_NewMailCount;
}

void NetworkClient::NOTIFY_CHECK_ATTENDANCE() {
    const AttendanceNotice notice = AttendanceNotice::Read(*READER());
    // The first notice creates the record and later ones overwrite the same object. Without this
    // step the assignment below would go through a null pointer.
    if (!R27_GLOBAL::PLAY_CHECK_INFO()) R27_GLOBAL::PLAY_CHECK_INFO(std::make_unique<TODAY_PLAYCHECK_INFO>());
    *R27_GLOBAL::PLAY_CHECK_INFO() = notice.m_Info;
    // The event is pushed after the copy, so whoever handles it finds the new record in place.
    PushUIEvent(UI_EVENT::eUE_NOTIFY_CHECK_ATTENDANCE);
}

void NetworkClient::NOTIFY_GATHERING_EVENT() {
    const GatheringEventNotice notice = GatheringEventNotice::Read(*READER());
    // The account is looked up once, before either field is written, so a missing manager leaves
    // both unchanged.
    SD_GAME_ACCOUNT_INFO& info = AccountInfo("E_GATHERING_EVENT");
    info.m_CurrentEventType = notice.m_EventType;
    info.m_EventPlayCountMax = notice.m_EventPlayCountMax;
}

}  // namespace ballpark
