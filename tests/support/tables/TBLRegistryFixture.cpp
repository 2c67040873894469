/*
 * Fills a memory source by walking the table ids from 0 to TBL_COUNT - 1, once for the text form
 * and once for the binary form. The text walk takes most of its contents from RegistryTextRows,
 * while the binary walk builds its images by hand. Both must describe the same tables, so a
 * changed row or size has to be changed on both sides; only the value list sizes are shared,
 * through ValueListSize.
 */
#include "support/tables/TBLRegistryFixture.h"

#include "engine/io/Binary.h"
#include "engine/io/File.h"
#include "tables/TBLBinary.h"
#include "tables/TBLForms.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

using Bytes = std::vector<std::uint8_t>;

std::vector<std::string> Repeat(const std::string& line, int count) { return std::vector<std::string>(count, line); }

// The count includes the first field: Fields("0", "0", 11) gives eleven zeros and ten separators.
std::string Fields(const std::string& first, const std::string& other, int count) {
    std::string row = first;
    for (int i = 1; i < count; ++i) row += std::string(TBL_FIELD_SEPARATOR) + other;
    return row;
}

// Number of values in a value list table. 0 means the id is no such table, and the callers use it
// as false to go on to their own switch.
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

Bytes Image(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes Int32(std::int32_t value) {
    engine::BinaryWriter writer;
    writer.WriteInt32(value);
    return writer.ToArray();
}

// One row of a string table: the id, then the texts with no count before them. The number of texts
// must therefore match the table's language columns, five for SIStringTBL and six for NMStringTBL.
Bytes Strings(std::uint32_t id, const std::vector<std::string>& texts) {
    engine::BinaryWriter writer(engine::Encoding::Unicode);
    writer.WriteUInt32(id);
    for (const std::string& text : texts) writer.WriteString(text);
    return writer.ToArray();
}

}  // namespace

std::vector<std::string> RegistryTextRows(TBL id) {
    // One value per line: a list of 24 becomes 24 lines of "0".
    if (const int n = ValueListSize(id)) return Repeat("0", n);
    switch (id) {
        case TBL::eTBL_SIOBJPOSITION_TBL:
            return Repeat(TBLTestRow({"pos", "0", "0", "0"}), 15);
        case TBL::eTBL_SIINGAME_UI_TBL:
            return Repeat(Fields("0", "0", 11), 8);
        case TBL::eTBL_SISTRING_TBL:
            // The second row holds a backslash and the letter n. A real line end there would split
            // the row in two when the rows are joined into lines.
            return {TBLTestRow({"7", "pack KR", "pack EN", "pack JP", "pack CN1", "pack CN2"}),
                    TBLTestRow({"8", "A\\nB", "A\\nB", "A\\nB", "A\\nB", "A\\nB"})};
        case TBL::eTBL_NMSTRING_TBL:
            return {TBLTestRow({"1101379", "quit KR", "quit EN", "quit JP", "quit ESP", "quit CN1", "quit CN2"}),
                    TBLTestRow({"20", "A\\nB", "A\\nB", "A\\nB", "A\\nB", "A\\nB", "A\\nB"})};
        default:
            // No rows still means a stored file of zero bytes, so a lookup finds it.
            return {};
    }
}

std::vector<std::string> SystemStringRows() {
    return {TBLTestRow({"1101351", "sys KR", "sys EN", "sys JP", "sys ESP", "sys CN1", "sys CN2"}),
            TBLTestRow({"30", "A\\nB", "A\\nB", "A\\nB", "A\\nB", "A\\nB", "A\\nB"})};
}

void AddSystemStringFile(TBLMemorySource& files) { files.Text("SISystemStringTBL", SystemStringRows()); }

// Replaces files already stored under these names, so a test adds its own rows after this call, as
// GameUtilFixture::StartRegistry does.
void AddRegistryTextFiles(TBLMemorySource& files) {
    for (int i = 0; i < TBL_COUNT; ++i) {
        const TBL id = static_cast<TBL>(i);
        const std::string name = TBLManager::GetName(id);
        if (id == TBL::eTBL_SPLINE_DATA) {
            // A raw image with no header and no rows, the same 5596 zero bytes in both forms.
            files.Put(name, Bytes(5596, 0));
        } else if (id == TBL::eTBL_GLOBAL_LANGUAGE_TBL) {
            // Only the four suffixed names are stored; the bare name is not.
            for (const char* suffix : {"_KR", "_JP", "_EN", "_CN"}) files.Text(name + suffix, {});
        } else {
            files.Text(name, RegistryTextRows(id));
        }
    }
}

void AddRegistryBinaryFiles(TBLMemorySource& files) {
    const Bytes header = TBLBinary::Header();
    for (int i = 0; i < TBL_COUNT; ++i) {
        const TBL id = static_cast<TBL>(i);
        const std::string name = TBLManager::GetBinName(id);
        if (const int n = ValueListSize(id)) {
            // Header, count, then four bytes per value: a list of 24 has 96 zero bytes after its
            // count.
            files.Put(name, Image({header, Int32(n), Bytes(4 * static_cast<std::size_t>(n), 0)}));
            continue;
        }
        switch (id) {
            case TBL::eTBL_SPLINE_DATA:
                files.Put(name, Bytes(5596, 0));
                break;
            case TBL::eTBL_GLOBAL_LANGUAGE_TBL:
                // A table without rows is the header alone in the binary form, where the text form
                // has an empty file.
                for (const char* suffix : {"_KR", "_JP", "_EN", "_CN"}) files.Put(name + suffix, header);
                break;
            case TBL::eTBL_BONE_TBL:
            case TBL::eTBL_MODULE_TIME_TBL:
            case TBL::eTBL_CHAT_MODE_TBL:  // one empty group, as the writer writes it
                files.Put(name, Image({header, Int32(0)}));
                break;
            case TBL::eTBL_SIOBJPOSITION_TBL:
                // 15 positions of three four-byte zeros, 15 x 3 x 4 = 180. The "pos" of the text
                // rows has no bytes here.
                files.Put(name, Image({header, Bytes(180, 0)}));
                break;
            case TBL::eTBL_SIINGAME_UI_TBL:
                // One byte per cell of the grid, 8 x 11 = 88.
                files.Put(name, Image({header, Bytes(88, 0)}));
                break;
            case TBL::eTBL_SIQRB9_PITCHING_AI_TBL: {
                // The writer always writes the levels 1 to 10: here ten default rows.
                engine::BinaryWriter row;
                // A row is 87 bytes: this byte, 21 floats (84 bytes) and two closing bytes.
                row.WriteByte(0);
                for (float v : {100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f, 100.0f,
                                100.0f, 100.0f, 25.0f, 25.0f, 25.0f, 25.0f, 0.25f, 0.5f, 1.0f, 1.3f})
                    row.WriteSingle(v);
                row.WriteByte(1);
                row.WriteByte(2);
                Bytes rows;
                // The level only counts the passes and is not written, so the ten rows are
                // identical, 870 bytes in all.
                for (int level = 1; level <= 10; ++level) {
                    const Bytes one = row.ToArray();
                    rows.insert(rows.end(), one.begin(), one.end());
                }
                files.Put(name, Image({header, rows}));
                break;
            }
            case TBL::eTBL_SISTRING_TBL:
                // The same ids and texts as in RegistryTextRows, in the same order.
                files.Put(name, Image({header, Strings(7, {"pack KR", "pack EN", "pack JP", "pack CN1", "pack CN2"}),
                                       Strings(8, {"A\\nB", "A\\nB", "A\\nB", "A\\nB", "A\\nB"})}));
                break;
            case TBL::eTBL_NMSTRING_TBL:
                files.Put(name, Image({header,
                                       Strings(1101379, {"quit KR", "quit EN", "quit JP", "quit ESP", "quit CN1",
                                                         "quit CN2"}),
                                       Strings(20, {"A\\nB", "A\\nB", "A\\nB", "A\\nB", "A\\nB", "A\\nB"})}));
                break;
            default:
                files.Put(name, header);
                break;
        }
    }
}

}  // namespace ballpark

namespace ballpark {

// Files in the folder that the source does not name are left as they are.
void WriteFilesToFolder(const TBLMemorySource& files, const std::string& folder) {
    for (const auto& [name, bytes] : files.Files()) {
        const std::string path = engine::Path::Combine(folder, name + ".txt");
        // A name can hold a slash: "TBL/X" goes to X.txt in the subfolder TBL, which has to exist
        // before the write.
        engine::Directory::CreateDirectory(engine::Path::GetDirectoryName(path));
        engine::File::WriteAllBytes(path, bytes);
    }
}

}  // namespace ballpark
