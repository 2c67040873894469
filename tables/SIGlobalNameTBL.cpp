/*
 * Keeps one name dictionary per language and builds lists of distinct random names from them.
 * Loading and saving walk the language files, each tied to the dictionary at its language's index.
 * A draw first sorts the names of one country type into first and second parts, then tries random
 * combinations, and falls back to listing what is left when the tries run out.
 */
#include "tables/SIGlobalNameTBL.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/text/Utf.h"
#include "foundation/Debug.h"
#include "tables/TBLForms.h"
#include "tables/TBLRows.h"

namespace ballpark {

namespace {

bool JoinsSecondName(std::uint8_t countryType) { return countryType == 1 || countryType == 5 || countryType == 6; }

struct NameParts {
    std::vector<const SI_GLOBAL_NAME_DATA*> first;
    std::vector<const SI_GLOBAL_NAME_DATA*> second;
};

// The parts point into the dictionary's own entries, so it must not be changed while they are in
// use.
NameParts CollectParts(const SIGlobalNameTBL::NameList& names, std::uint8_t countryType) {
    NameParts parts;
    for (const auto& [id, name] : names) {
        if (name.m_CountryType != countryType) continue;
        if (name.m_NameType == SI_NAME_TYPE::E_FIRST_NAME) parts.first.push_back(&name);
        if (name.m_NameType == SI_NAME_TYPE::E_SECOND_NAME) parts.second.push_back(&name);
    }
    return parts;
}

// Compares with the names already accepted in this call, so names are distinct within one result
// but may recur in the next.
bool Usable(const std::string& name, const std::vector<SI_RANDOM_NAME_DATA>& result) {
    if (engine::Utf16Length(name) > SIGlobalNameTBL::kMaxNameLength) return false;
    return std::none_of(result.begin(), result.end(), [&](const SI_RANDOM_NAME_DATA& r) { return r.m_Name == name; });
}

}  // namespace

bool SIGlobalNameTBL::Initialize(const std::string& tblName) {
    NameLists& lists = m_GlobalNameList();
    for (const TBLLanguageFile& file : TBLPerLanguage::LoadFiles()) {
        TBLRows::LoadText(TBLPerLanguage::FileName(tblName, file), lists[static_cast<int>(file.language)],
                          &SI_GLOBAL_NAME_DATA::m_UID);
    }
    return true;
}

void SIGlobalNameTBL::SaveDataBin(const std::string& tblName) {
    NameLists& lists = m_GlobalNameList();
    for (const TBLLanguageFile& file : TBLPerLanguage::SaveFiles()) {
        const std::string path = TBLPerLanguage::SavePath(tblName, file);
        TBLRows::SaveBinary(path, lists[static_cast<int>(file.language)]);
        Debug::Log(path + " Save Complete!!");
    }
}

void SIGlobalNameTBL::LoadDataBin(const std::string& tblName) {
    NameLists& lists = m_GlobalNameList();
    for (const TBLLanguageFile& file : TBLPerLanguage::LoadFiles()) {
        TBLRows::LoadBinary(TBLPerLanguage::FileName(tblName, file), lists[static_cast<int>(file.language)],
                            &SI_GLOBAL_NAME_DATA::m_UID);
    }
}

const SIGlobalNameTBL::NameList& SIGlobalNameTBL::GetNameList(SI_LANGUAGE_TYPE language) {
    // Static because the function returns a reference, which must outlive the call.
    static const NameList empty;
    const int index = static_cast<int>(language);
    if (index < 0 || index >= static_cast<int>(SI_LANGUAGE_TYPE::E_MAX)) return empty;
    return m_GlobalNameList()[index];
}

std::vector<SI_RANDOM_NAME_DATA> SIGlobalNameTBL::GetRandomNameData(std::uint8_t languageType,
                                                                    std::uint8_t countryType, std::int32_t count) {
    std::vector<SI_RANDOM_NAME_DATA> result;
    if (count <= 0) return result;
    const NameParts parts = CollectParts(GetNameList(static_cast<SI_LANGUAGE_TYPE>(languageType)), countryType);
    const bool join = JoinsSecondName(countryType);
    // Second names matter just for joined types; for the others an empty second list must not stop
    // the draw.
    if (parts.first.empty() || (join && parts.second.empty())) return result;

    const int firstCount = static_cast<int>(parts.first.size());
    const int secondCount = static_cast<int>(parts.second.size());
    auto candidate = [&](int i, int j) {
        return join ? parts.first[i]->m_Name + parts.second[j]->m_Name : parts.first[i]->m_Name;
    };

    while (static_cast<std::int32_t>(result.size()) < count) {
        bool found = false;
        for (int draw = 0; draw < kMaxDrawsPerName && !found; ++draw) {
            const int i = engine::Random::Range(0, firstCount);
            // When names are not joined, j is drawn but candidate ignores it, so an empty second
            // list is never indexed.
            const int j = engine::Random::Range(0, secondCount);
            std::string name = candidate(i, j);
            if (!Usable(name, result)) continue;
            result.push_back({std::move(name), parts.first[i]->m_BackName});
            found = true;
        }
        if (found) continue;
        // The pool is (nearly) used up: pick among the candidates that are still usable.
        std::vector<SI_RANDOM_NAME_DATA> left;
        for (int i = 0; i < firstCount; ++i) {
            // One pass suffices without joining; looping over second names would repeat each first
            // name, or list none if there are no second names.
            for (int j = 0; j < (join ? secondCount : 1); ++j) {
                std::string name = candidate(i, j);
                if (Usable(name, result)) left.push_back({std::move(name), parts.first[i]->m_BackName});
            }
        }
        // This ends the loop on a small pool: with 3 usable single names and a count of 5, the
        // fourth round finds nothing and 3 names are returned.
        if (left.empty()) break;
        // Candidates are checked against result, not against each other, so a name that two pairs
        // spell alike is listed twice and is twice as likely here.
        result.push_back(left[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(left.size())))]);
    }
    return result;
}

}  // namespace ballpark
