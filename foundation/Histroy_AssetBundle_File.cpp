/*
 * Keeps a table of names and write times that Load fills from disk and Save writes back, while
 * Compare and AddNew work on it in memory. AddNew changes nothing on disk, so a Save must follow
 * for a new time to last. Errors while Load reads or Save writes the file end in the log, and the
 * caller gets no result to test.
 */
#include "foundation/Histroy_AssetBundle_File.h"

#include "engine/io/Application.h"
#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "foundation/Debug.h"

namespace ballpark {

std::string Histroy_AssetBundle_File::FilePath(const std::string& fileName) {
    return Application::dataPath() + "/" + fileName;
}

Histroy_AssetBundle_FileData* Histroy_AssetBundle_File::operator[](const std::string& name) {
    Histroy_AssetBundle_FileData* data = m_List.Find(name);
    if (!data && Application::isEditor())
        Debug::LogWarning("Histroy_AssetBundle_File count = " + std::to_string(m_List.Count()) + " name = " + name);
    return data;
}

bool Histroy_AssetBundle_File::Compare(const std::string& name, int64_t time) const {
    const Histroy_AssetBundle_FileData* data = m_List.Find(name);
    // An equal time counts as up to date: a record of 200 passes for 200 and fails for 201. An
    // unknown name fails.
    return data && data->m_last_write_time >= time;
}

void Histroy_AssetBundle_File::AddNew(const std::string& name, int64_t time) {
    if (Histroy_AssetBundle_FileData* data = m_List.Find(name)) {
        // The given time replaces the old one even when it is earlier.
        data->m_last_write_time = time;
        return;
    }
    m_List.Add(name, Histroy_AssetBundle_FileData{name, time});
}

void Histroy_AssetBundle_File::Load(const std::string& fileName) {
    m_List.Clear();
    const std::string path = FilePath(fileName);
    if (!File::Exists(path)) return;
    try {
        BinaryReader reader(File::ReadAllBytes(path));
        int32_t count = reader.ReadInt32();
        for (int32_t i = 0; i < count; ++i) {
            Histroy_AssetBundle_FileData data;
            data.m_strName = reader.ReadString();
            data.m_last_write_time = reader.ReadInt64();
            m_List.Add(data.m_strName, data);
        }
    } catch (const std::exception& e) {
        Debug::Log(std::string("Histroy_AssetBundle_File Load Error ") + e.what());
    }
}

void Histroy_AssetBundle_File::Save(const std::string& fileName) const {
    BinaryWriter writer;
    writer.WriteInt32(m_List.Count());
    for (const auto& [name, data] : m_List) {
        // Load rebuilds the key from this stored name, so m_strName has to stay equal to the
        // entry's key.
        writer.WriteString(data.m_strName);
        writer.WriteInt64(data.m_last_write_time);
    }
    try {
        File::WriteAllBytes(FilePath(fileName), writer.ToArray());
    } catch (const std::exception& e) {
        Debug::Log(std::string("Histroy_AssetBundle_File Save Error ") + e.what());
    }
}

}  // namespace ballpark
