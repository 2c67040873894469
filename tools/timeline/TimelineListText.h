#pragma once
// The text of a message list or a status list, one line per record, fields separated by "ㆍ":
// a message as time line (ms), duration (s), kind name, slot, notification name, payload-type name
// and its payload's fields; a status in the status list's own text form (status name, start and
// target, player key, apply-type name, payload-type name, payload fields). Numbers are invariant.
#include <cstdint>
#include <string>
#include <vector>

#include "match/players/TBEMessage.h"

namespace ballpark::tools {

enum class TimelineListKind { Messages, Statuses };

// One message's line (no line end).
std::string MessageLine(const TBEMessage& tMsg);
// The lines of the list in the bytes, each ended by "\n", appended to `text`. A list that cannot
// be read throws what its reader throws; `text` then holds the lines of the whole records read
// before the end of a cut list, and nothing of a corrupt one.
void AppendListText(TimelineListKind eKind, const std::vector<uint8_t>& bytes, std::string& text);

}  // namespace ballpark::tools
