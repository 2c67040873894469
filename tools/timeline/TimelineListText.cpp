/*
 * Turns the bytes of a stored message or status list into text by handing them to the match code's
 * own list readers and formatting the records they yield. AppendListText picks the reader and the
 * line builder for the kind, and ReadAndPrint joins the two and keeps the finished lines even when
 * a read throws.
 */
#include "tools/timeline/TimelineListText.h"

#include <functional>

#include "engine/io/Stream.h"
#include "engine/text/Format.h"
#include "match/timeline/TBAMessageSave.h"
#include "match/timeline/TBEMessageSave.h"

namespace ballpark::tools {

namespace {

// Appends the lines of the records read, also when the read ends in an error.
template <class List, class LineOf>
void ReadAndPrint(List& list, std::string& text, const std::function<void(List&)>& read, LineOf lineOf) {
    auto print = [&] {
        for (const auto& record : list) text += lineOf(*record) + "\n";
    };
    try {
        read(list);
    } catch (...) {
        // Whatever the reader left in the list is printed before the error goes on, so the caller
        // can still show the part that was read.
        print();
        throw;
    }
    print();
}

}  // namespace

std::string MessageLine(const TBEMessage& tMsg) {
    const std::string sep = TBAMessageSave::kTextSeparator;
    std::string line = std::to_string(tMsg.tLine);
    line += sep + engine::ToString(tMsg.fDur);
    line += sep + Enum<TBE_MSG>::ToString(tMsg.eTMsg);
    line += sep + std::to_string(tMsg.RoleIndex);
    line += sep + Enum<NOTIFY_COMMAND>::ToString(tMsg.eNotify);
    line += sep + Enum<TBE_DATA_TYPE>::ToString(tMsg.eDType);
    // The payload type picks the fields that follow, so lines of different payload types can have
    // different numbers of fields.
    tMsg.D.AppendText(line, tMsg.eDType, sep);
    return line;
}

void AppendListText(TimelineListKind eKind, const std::vector<uint8_t>& bytes, std::string& text) {
    if (eKind == TimelineListKind::Messages) {
        TBEMessageList list;
        ReadAndPrint<TBEMessageList>(
            list, text, [&](TBEMessageList& l) { TBEMessageSave().LoadTBEMessageromBufferBin(l, bytes); },
            [](const TBEMessage& m) { return MessageLine(m); });
    } else {
        TBAStatusList list;
        ReadAndPrint<TBAStatusList>(
            list, text,
            [&](TBAStatusList& l) {
                MemoryStream stream(bytes);
                TBAMessageSave().LoadTBAMessageBin(l, stream);
            },
            [](const TBAStatus& s) {
                std::string line;
                TBAMessageSave().BuildTBAMessageString(line, s);
                return line;
            });
    }
}

}  // namespace ballpark::tools
