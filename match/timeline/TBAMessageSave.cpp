#include "match/timeline/TBAMessageSave.h"

#include <cmath>

#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "engine/io/Stream.h"
#include "engine/text/Format.h"
#include "match/timeline/TimelineListFormat.h"

namespace ballpark {

namespace {

const std::string kWhat = "status list";

}  // namespace

std::string TBAMessageSave::CheckStatus(const TBAStatus& tMsg) {
    if (!std::isfinite(tMsg.m_fStartTime)) return "m_fStartTime is not a finite number";
    if (!std::isfinite(tMsg.m_fTargetTime)) return "m_fTargetTime is not a finite number";
    for (const std::string& why : {UndefinedValue("status", tMsg.m_eStatus), UndefinedValue("apply type", tMsg.m_ApplyType)})
        if (!why.empty()) return why;
    return tMsg.D.Validate(tMsg.eDType);
}

void TBAMessageSave::BuildTBAMessageBinary(BinaryWriter& bw, const TBAStatus& tMsg) {
    std::string why = CheckStatus(tMsg);
    if (!why.empty())
        throw InvalidDataError("the status " + Enum<TBA_STATUS>::ToString(tMsg.m_eStatus) + " cannot be written: " + why);
    bw.WriteUInt16(static_cast<uint16_t>(tMsg.m_eStatus));
    bw.WriteSingle(tMsg.m_fStartTime);
    bw.WriteSingle(tMsg.m_fTargetTime);
    bw.WriteUInt64(tMsg.m_PlayerKey);
    bw.WriteByte(static_cast<uint8_t>(tMsg.m_ApplyType));
    bw.WriteByte(static_cast<uint8_t>(tMsg.eDType));
    tMsg.D.Write(bw, tMsg.eDType);
}

void TBAMessageSave::BuildTBAMessageFromBinary(BinaryReader& br, TBAStatus& tMsg) {
    auto eStatus = static_cast<TBA_STATUS>(br.ReadUInt16());
    float fStart = br.ReadSingle();
    float fTarget = br.ReadSingle();
    uint64_t key = br.ReadUInt64();
    auto eApply = static_cast<TBA_STATUS_APPLY_TYPE>(br.ReadByte());
    auto eDType = static_cast<TBE_DATA_TYPE>(br.ReadByte());
    tMsg.D.Read(br, eDType);  // a type without a record reads nothing; the check names it
    tMsg.m_eStatus = eStatus;
    tMsg.m_fStartTime = fStart;
    tMsg.m_fTargetTime = fTarget;
    tMsg.m_PlayerKey = key;
    tMsg.m_ApplyType = eApply;
    tMsg.eDType = eDType;
}

void TBAMessageSave::SaveTBAMsg2MemStream(Stream& mStream, const TBAStatusList& saveList) {
    BinaryWriter bw;
    TimelineListFormat::WriteHeader(bw, static_cast<int32_t>(saveList.size()));
    for (const auto& status : saveList) BuildTBAMessageBinary(bw, *status);
    TimelineListFormat::WriteBlock(mStream, bw.ToArray(), "the " + kWhat);
}

void TBAMessageSave::LoadTBAMessageBin(TBAStatusList& loadList, Stream& mStream) {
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
    tMsg.D.AppendText(wString, tMsg.eDType, sep);
}

void TBAMessageSave::SaveTBAMessageTxt(const TBAStatusList& saveList, const std::string& fileName) {
    std::string text;
    std::string line;
    for (const auto& status : saveList) {
        BuildTBAMessageString(line, *status);
        text += line;
        text += '\n';
    }
    File::WriteAllText(fileName, text);
}

}  // namespace ballpark
