/*
 * Loads, saves and looks up the bone names of each mesh, with records of varying length. The text
 * form has no fixed rows, so Initialize walks the lines with a single cursor, while the binary
 * form relies on a record count written ahead of the records. Both loaders add straight to the
 * dictionary, so records read before an error stay in it.
 */
#include "tables/SIBoneTBL.h"

#include "engine/io/File.h"
#include "tables/TBLBinary.h"
#include "tables/TBLForms.h"
#include "tables/TBLRows.h"
#include "tables/TBLText.h"

namespace ballpark {

bool SIBoneTBL::Initialize(const std::string& tblName) {
    const std::vector<std::uint8_t> bytes = TBLText::Load(tblName);
    const std::vector<std::string_view> lines = TBLText::SplitLines(TBLText::AsText(bytes));
    std::size_t next = 0;
    // The cursor moves past a name, a count and that many bones each time round. A count that is
    // one too high or too low makes the next record start on the wrong line.
    while (next < lines.size()) {
        const std::size_t nameLine = next++;
        const std::string meshName(lines[nameLine]);
        const int countLineNo = static_cast<int>(nameLine + 2);
        if (next >= lines.size()) {
            throw TBLLoadError::AtLine(tblName, countLineNo, "the file ends before the bone count of mesh \"" + meshName + "\"");
        }
        const TBLTextRow countLine(tblName, countLineNo, lines[next++]);
        const std::int32_t count = countLine.GetLine<std::int32_t>();
        if (count < 0) countLine.Fail("negative bone count " + std::to_string(count));
        const std::size_t left = lines.size() - next;
        // Both conditions must hold to reject a count. Ten bones with eight lines left are
        // accepted with two empty names, and a count above 65535 is accepted if the file has the
        // lines. The test precedes the resize, so a damaged count cannot ask for a huge list.
        if (static_cast<std::size_t>(count) > left && count > ciMaxMissingBones) {
            countLine.Fail("bone count " + std::to_string(count) + " runs past the end of the file (" +
                           std::to_string(left) + " lines left)");
        }
        // Records are counted here because this loader does not go through a shared row loop.
        TBLLoadStats::CountRow();
        MeshBoneData data;
        data.m_BoneList.resize(static_cast<std::size_t>(count));
        for (std::string& bone : data.m_BoneList) {
            if (next < lines.size()) bone = std::string(lines[next++]);
        }
        if (!m_BoneDataTBL.TryAdd(meshName, std::move(data))) {
            // The error names the line of the repeated mesh name, not the last bone line the
            // cursor has reached.
            throw TBLLoadError::AtLine(tblName, static_cast<int>(nameLine + 1), "duplicate id " + TBLKeyText(meshName));
        }
    }
    return true;
}

void SIBoneTBL::Destroy() {}

void SIBoneTBL::SaveDataBin(const std::string& tblName) {
    // The record count is given up front because the reader uses it to know when to stop.
    TBLCountedRows::Write(tblName, m_BoneDataTBL.Count(), [&](TBLBinaryOut& out) {
        for (const auto& [name, data] : m_BoneDataTBL) {
            out(name)(static_cast<std::int32_t>(data.m_BoneList.size()));
            for (const std::string& bone : data.m_BoneList) out(bone);
        }
    });
}

void SIBoneTBL::LoadDataBin(const std::string& tblName) {
    TBLCountedRows::ForEachRow(tblName, [&](TBLBinaryIn& in) {
        const std::string meshName = in.Read<std::string>();
        const std::int32_t count = in.Read<std::int32_t>();
        if (count < 0) in.Fail("negative bone count " + std::to_string(count));
        MeshBoneData data;
        // Each name takes at least one byte: a count the data cannot hold ends at the first cut name.
        for (std::int32_t i = 0; i < count; ++i) data.m_BoneList.push_back(in.Read<std::string>());
        TBLRows::Add(m_BoneDataTBL, meshName, std::move(data), in);
    });
}

bool SIBoneTBL::FindFromTBL(const std::string& meshName, const MeshBoneData*& data) const {
    data = m_BoneDataTBL.Find(meshName);
    return data != nullptr;
}

bool SIBoneTBL::AddMeshBoneData(const std::string& key, MeshBoneData data) {
    return m_BoneDataTBL.TryAdd(key, std::move(data));
}

void SIBoneTBL::SaveData(const std::string& path) const {
    std::string text;
    for (const auto& [name, data] : m_BoneDataTBL) {
        // The count is the size of the list, so names left empty by a short file are written as
        // empty lines and the record becomes complete.
        text += name + "\n" + std::to_string(data.m_BoneList.size()) + "\n";
        for (const std::string& bone : data.m_BoneList) text += bone + "\n";
    }
    engine::File::WriteAllText(path, text);
}

}  // namespace ballpark
