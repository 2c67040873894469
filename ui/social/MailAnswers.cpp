/*
 * Decodes the mail list and the mail receipt from the packet reader into plain records. Each read
 * depends on the one before it having taken exactly its bytes, so the statements must keep the
 * wire order.
 */
#include "ui/social/MailAnswers.h"

#include "net/PacketReader.h"
#include "ui/shop/OpenPackAnswer.h"

namespace ballpark {

MailListAnswer MailListAnswer::Read(PacketReader& r) {
    MailListAnswer a;
    a.m_Result = r.ReadByte();
    if (a.m_Result != 0) return a;
    a.m_Page = r.ReadByte();
    a.m_Total = r.ReadUInt32();
    const std::uint8_t count = r.ReadByte();
    // The count is one byte, so this reserves 255 records at the most.
    a.m_Mails.reserve(count);
    for (std::uint8_t i = 0; i < count; ++i) {
        MAILCONTENTS mail;
        // Runs before the fields are read, so it cannot overwrite what the packet brings.
        mail.Initialize();
        mail.nMailUID = r.ReadUInt32();
        mail.btMailType = r.ReadByte();
        mail.szTitle = r.ReadString();
        mail.szContents = r.ReadString();
        mail.nItemUID = r.ReadUInt32();
        mail.nItemCount = r.ReadUInt32();
        mail.nRandomGradeTBLID = r.ReadUInt32();
        mail.wRemainHour = r.ReadUInt16();
        a.m_Mails.push_back(std::move(mail));
    }
    return a;
}

MailRecvAnswer MailRecvAnswer::Read(PacketReader& r) {
    MailRecvAnswer a;
    a.m_Result = r.ReadByte();
    if (a.m_Result != 0) return a;
    a.m_Point = r.ReadUInt32();
    a.m_Cash = r.ReadUInt32();
    const std::uint8_t removed = r.ReadByte();
    // Read as signed, while a listed mail's nMailUID is unsigned; convert before comparing the
    // two.
    for (std::uint8_t i = 0; i < removed; ++i) a.m_RemovedMails.push_back(r.ReadInt32());
    const std::uint8_t items = r.ReadByte();
    for (std::uint8_t i = 0; i < items; ++i) a.m_Items.push_back(OpenPackAnswer::ReadItem(r));
    a.m_PlayTicket = r.ReadUInt32();
    a.m_PlayTicketRechargeSec = r.ReadUInt32();
    a.m_FurtherAmount = r.ReadUInt32();
    return a;
}

}  // namespace ballpark
