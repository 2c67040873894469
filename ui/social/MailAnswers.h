#pragma once
// The mail box's two answers, each read whole before anything is applied, so a cut body changes
// nothing (PacketReadError):
//
//   A_MAIL_LIST 4023   uint8 result; with result 0: uint8 page, uint32 total mails, uint8 count n,
//                      n mails (uint32 mail id, uint8 kind, string title, string body, uint32 item
//                      table id, uint32 item count, uint32 random-grade table id, uint16 hours left)
//   A_MAIL_RECV 4025   uint8 result; with result 0: uint32 gold total, uint32 gem total, uint8 k,
//                      k int32 removed mail ids, uint8 m, m item records, uint32 play tickets,
//                      uint32 ticket recharge seconds, uint32 further amount
//
// An item record is the pack answers' layout (OpenPackAnswer::ReadItem): more than four training
// pairs is refused.
#include <cstdint>
#include <vector>

#include "data/ITEM_BASE.h"
#include "net/MAILCONTENTS.h"

namespace ballpark {

class PacketReader;

class MailListAnswer {
public:
    std::uint8_t m_Result = 0;
    std::uint8_t m_Page = 0;
    std::uint32_t m_Total = 0;
    std::vector<MAILCONTENTS> m_Mails;

    static MailListAnswer Read(PacketReader& r);
};

class MailRecvAnswer {
public:
    std::uint8_t m_Result = 0;
    std::uint32_t m_Point = 0;  // gold total
    std::uint32_t m_Cash = 0;   // gem total
    std::vector<std::int32_t> m_RemovedMails;
    std::vector<ITEM_BASE> m_Items;
    std::uint32_t m_PlayTicket = 0;
    std::uint32_t m_PlayTicketRechargeSec = 0;
    std::uint32_t m_FurtherAmount = 0;

    static MailRecvAnswer Read(PacketReader& r);
};

}  // namespace ballpark
