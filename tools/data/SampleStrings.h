#pragma once
// Texts of the sample string tables in every language column, for the generators that own them:
//
//     LobbyString(out, 1200001, {"젬 60개", "60 Gems", "ジェム60個", "60 gemas", "60 宝石", "60 寶石"});
//
// A family adds the lobby texts its rows name next to those rows; ids must not repeat across families.
#include <cstdint>
#include <string>

#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

// One text in the six languages: Korean, English, Japanese, Spanish, simplified and traditional Chinese.
struct Texts6 {
    std::string kr, en, jp, esp, cn1, cn2;
};

// A row of the lobby string table (NMStringTBL): id, KR, EN, JP, ESP, CN1, CN2.
inline void LobbyString(SampleTableSet& out, std::uint32_t id, const Texts6& t) {
    out.Table("TBL/NMStringTBL").Row(id, t.kr, t.en, t.jp, t.esp, t.cn1, t.cn2);
}

// A lobby string by its id, for the families that list their texts in a table.
struct NamedText {
    std::uint32_t id;
    Texts6 t;
};

// A row of the system string table, the built-in "SISystemStringTBL": id and the six languages.
inline void SystemString(SampleTableSet& out, std::uint32_t id, const Texts6& t) {
    out.Table("SISystemStringTBL").Row(id, t.kr, t.en, t.jp, t.esp, t.cn1, t.cn2);
}

// A row of the older pack-opening table (SIStringTBL, file "SIStringKRTBL"): it has no Spanish column.
inline void PackString(SampleTableSet& out, std::uint32_t id, const Texts6& t) {
    out.Table("TBL/SIStringKRTBL").Row(id, t.kr, t.en, t.jp, t.cn1, t.cn2);
}

}  // namespace ballpark::sampledata
