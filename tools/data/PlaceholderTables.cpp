// The smallest valid file of each registry table that has no generator yet: empty for plain row
// tables, and the exact size the fixed forms require (value lists, positions, the in-game grid, the
// spline image, the per-language name files).
#include <string>
#include <vector>

#include "tables/TBL.h"
#include "tables/TBLManager.h"
#include "tools/data/SampleTables.h"

namespace ballpark::sampledata {

namespace {

// Fills the gaps in a table set by walking the registry ids from 0 to TBL_COUNT - 1 and asking the
// set which names it has. Names already present are left alone, so the filling belongs after the
// real generators. The listing function makes the same walk but only reports names, and the row
// counts here steer the filling, with 0 meaning the table is no value list.
int ValueListSize(TBL id) {
    switch (id) {
        case TBL::eTBL_SIRULE_DEFINE_TBL: return 124;
        case TBL::eTBL_SIPITCHER_RULE_TBL: return 49;
        case TBL::eTBL_SIBATTER_RULE_TBL: return 24;
        case TBL::eTBL_SIDEFENSE_RULE_TBL: return 21;
        case TBL::eTBL_SIADJUST_RULE_TBL: return 19;
        default: return 0;
    }
}

const char* const kNameLanguages[] = {"_KR", "_JP", "_EN", "_CN"};

}  // namespace

std::vector<std::string> PlaceholderTables(const SampleTableSet& out) {
    std::vector<std::string> names;
    for (int i = 0; i < TBL_COUNT; ++i) {
        const TBL id = static_cast<TBL>(i);
        const std::string name = TBLManager::GetName(id);
        // The language table is looked up under its suffixed names, so its "_KR" entry stands for
        // all four here, and the name reported has no suffix.
        const std::string probe = id == TBL::eTBL_GLOBAL_LANGUAGE_TBL ? name + kNameLanguages[0] : name;
        if (!out.Has(probe)) names.push_back(name);
    }
    return names;
}

void AddPlaceholderTables(SampleTableSet& out) {
    for (int i = 0; i < TBL_COUNT; ++i) {
        const TBL id = static_cast<TBL>(i);
        const std::string name = TBLManager::GetName(id);
        if (id == TBL::eTBL_GLOBAL_LANGUAGE_TBL) {
            for (const char* language : kNameLanguages)
                if (!out.Has(name + language)) out.Table(name + language);
            // Skips the code below, which would add a table under the name without a suffix.
            continue;
        }
        if (out.Has(name)) continue;
        if (id == TBL::eTBL_SPLINE_DATA) {
            out.Raw(name, std::vector<std::uint8_t>(5596, 0));
        } else if (const int n = ValueListSize(id)) {
            SampleTable& t = out.Table(name);
            for (int k = 0; k < n; ++k) t.Row(0);
        } else if (id == TBL::eTBL_SIOBJPOSITION_TBL) {
            SampleTable& t = out.Table(name);
            for (int k = 0; k < 15; ++k) t.Row("pos", 0, 0, 0);
        } else if (id == TBL::eTBL_SIINGAME_UI_TBL) {
            SampleTable& t = out.Table(name);
            for (int k = 0; k < 8; ++k) t.Row(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        } else {
            out.Table(name);
        }
    }
}

}  // namespace ballpark::sampledata
