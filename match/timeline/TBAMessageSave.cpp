/*
 * Turns a list of statuses into bytes and back, and into lines of text. TBAStatus knows the bytes
 * of one record and TimelineListFormat the header and block around them; the code here joins the
 * two. Saving and loading must therefore keep the same order, header first and then the records.
 * The text form is only written.
 */
#include "match/timeline/TBAMessageSave.h"

#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "engine/io/Stream.h"
#include "engine/text/Format.h"
#include "match/timeline/TimelineListFormat.h"

namespace ballpark {

namespace {

const std::string kWhat = "status list";

}  // namespace

std::string TBAMessageSave::CheckStatus(const TBAStatus& tMsg) { return tMsg.CheckRecord(); }

void TBAMessageSave::BuildTBAMessageBinary(BinaryWriter& bw, const TBAStatus& tMsg) { tMsg.WriteRecord(bw); }

void TBAMessageSave::BuildTBAMessageFromBinary(BinaryReader& br, TBAStatus& tMsg) { tMsg.ReadRecord(br); }

void TBAMessageSave::SaveTBAMsg2MemStream(Stream& mStream, const TBAStatusList& saveList) {
    BinaryWriter bw;
    TimelineListFormat::WriteHeader(bw, static_cast<int32_t>(saveList.size()));
    // Records are gathered in memory first, so one that throws halfway leaves the stream
    // untouched.
    for (const auto& status : saveList) BuildTBAMessageBinary(bw, *status);
    TimelineListFormat::WriteBlock(mStream, bw.ToArray(), "the " + kWhat);
}

void TBAMessageSave::LoadTBAMessageBin(TBAStatusList& loadList, Stream& mStream) {
    // Closes the stream on every way out, also when the header or a record throws.
    struct CloseAtEnd {
        Stream& s;
        ~CloseAtEnd() { s.Close(); }
    } closer{mStream};
    BinaryReader br(mStream);
    int32_t count = TimelineListFormat::ReadHeader(br, kWhat);
    TimelineListFormat::ReadRecords<TBAStatus>(
        br, count, loadList, kWhat, PopStatusFromCache,
        [this](BinaryReader& r, TBAStatus& s) { BuildTBAMessageFromBinary(r, s); }, CheckStatus, PushStatusToCache);
}

void TBAMessageSave::BuildTBAMessageString(std::string& wString, const TBAStatus& tMsg) {
    wString.clear();
    const std::string sep = kTextSeparator;
    wString += Enum<TBA_STATUS>::ToString(tMsg.m_eStatus);
    wString += sep + engine::ToString(tMsg.m_fStartTime);
    wString += sep + engine::ToString(tMsg.m_fTargetTime);
    wString += sep + std::to_string(tMsg.m_PlayerKey);
    wString += sep + Enum<TBA_STATUS_APPLY_TYPE>::ToString(tMsg.m_ApplyType);
    wString += sep + Enum<TBE_DATA_TYPE>::ToString(tMsg.eDType);
    // The payload type goes along because it tells which fields D holds.
    tMsg.D.AppendText(wString, tMsg.eDType, sep);
}

void TBAMessageSave::SaveTBAMessageTxt(const TBAStatusList& saveList, const std::string& fileName) {
    std::string text;
    std::string line;
    for (const auto& status : saveList) {
        // The line buffer is reused; BuildTBAMessageString clears it each time, so nothing carries
        // over from the previous status.
        BuildTBAMessageString(line, *status);
        text += line;
        text += '\n';
    }
    File::WriteAllText(fileName, text);
}

}  // namespace ballpark
