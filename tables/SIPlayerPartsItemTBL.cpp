/*
 * Loads part rows by id and turns a folder and mesh number into a model path and back. Reading a
 * row joins the two through MakeFolder, and writing cuts the number off again with FolderOf, so a
 * saved table can be loaded without the number being added twice.
 */
#include "tables/SIPlayerPartsItemTBL.h"

#include <charconv>

#include "engine/text/Format.h"
#include "tables/TBLRows.h"

namespace ballpark {

std::string SI_PARTS_ITEM_INFO::MakeFolder(const std::string& folder, std::uint32_t meshIndex) {
    // Built in one string of its final size: every row of the table makes one.
    char digits[10];
    // Ten characters hold the largest uint32, 4294967295. to_chars writes no terminator, so the
    // length is taken from the end pointer.
    const std::size_t count = static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, meshIndex).ptr - digits);
    std::string path;
    path.reserve(folder.size() + 1 + count);
    path.append(folder).append(1, '/').append(digits, count);
    return path;
}

std::string SI_PARTS_ITEM_INFO::FolderOf(const std::string& path) {
    // Searching from the end keeps slashes inside the folder: "A/B/3" gives "A/B".
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(0, slash);
}

bool SIPlayerPartsItemTBL::Initialize(const std::string& tblName) {
    TBLRows::LoadText(tblName, m_PartsItemListTBL, &SI_PARTS_ITEM_INFO::m_UID);
    return true;
}

void SIPlayerPartsItemTBL::SaveDataBin(const std::string& tblName) { TBLRows::SaveBinary(tblName, m_PartsItemListTBL); }

void SIPlayerPartsItemTBL::LoadDataBin(const std::string& tblName) {
    TBLRows::LoadBinary(tblName, m_PartsItemListTBL, &SI_PARTS_ITEM_INFO::m_UID);
}

bool SIPlayerPartsItemTBL::FindFromTBL(std::uint32_t itemID, const SI_PARTS_ITEM_INFO*& pData) const {
    pData = m_PartsItemListTBL.Find(itemID);
    return pData != nullptr;
}

std::string SIPlayerPartsItemTBL::GetFolder(std::uint32_t itemID) {
    // A found part returns early and leaves m_strTemp as it was.
    if (const SI_PARTS_ITEM_INFO* part = m_PartsItemListTBL.Find(itemID)) return part->m_strFolder;
    m_strTemp = engine::Format("ItemA/{0}", itemID);
    return m_strTemp;
}

}  // namespace ballpark
