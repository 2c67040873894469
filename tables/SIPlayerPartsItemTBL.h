#pragma once
// SIPlayerPartsItemTBL: every part that dresses a 3D player: the resource path of its model, made of
// the model folder and the mesh number ("Body" and 3 give "Body/3") (table 6, ETBL_SIPLAYER_PARTSITEM).
//
//     std::string path = table->GetFolder(partID);   // "ItemA/<id>" for an absent part
#include <cstdint>
#include <string>

#include "engine/collections/OrderedMap.h"
#include "foundation/Engine.h"
#include "tables/TBLObject.h"

namespace ballpark {

struct SI_PARTS_ITEM_INFO {
    std::uint32_t m_UID = 0;
    std::uint32_t m_MeshIndex = 0;
    std::string m_strFolder;  // "<folder>/<mesh number>"

    // Both forms store the folder and the mesh number; the path is rebuilt from them on reading, and
    // the writer stores the path cut before its last slash.
    template <class IO>
    void Serialize(IO& io) {
        io(m_UID)(m_MeshIndex);
        if constexpr (IO::IsReading) {
            std::string folder;
            io(folder);
            m_strFolder = MakeFolder(folder, m_MeshIndex);
        } else {
            io(FolderOf(m_strFolder));
        }
    }
    // "{0}/{1}" of the folder and the mesh number.
    static std::string MakeFolder(const std::string& folder, std::uint32_t meshIndex);
    // The text before the last slash; the whole text when it has none.
    static std::string FolderOf(const std::string& path);

    bool operator==(const SI_PARTS_ITEM_INFO&) const = default;
};

class SIPlayerPartsItemTBL : public TBLObject {
public:
    SIPlayerPartsItemTBL() = default;

    bool Initialize(const std::string& tblName) override;
    void Destroy() override {}
    void SaveDataBin(const std::string& tblName) override;
    void LoadDataBin(const std::string& tblName) override;

    // The part row; false and nullptr when absent.
    bool FindFromTBL(std::uint32_t itemID, const SI_PARTS_ITEM_INFO*& pData) const;
    // The part's model path; for an absent part "ItemA/{0}" with the id (also kept in m_strTemp).
    std::string GetFolder(std::uint32_t itemID);

    OrderedMap<std::uint32_t, SI_PARTS_ITEM_INFO> m_PartsItemListTBL;
    std::string m_strTemp;
};

}  // namespace ballpark
