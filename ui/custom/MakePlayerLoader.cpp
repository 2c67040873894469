/*
 * Turns text with one player card a line into card records, one per call. Opening by resource
 * fetches the bytes and passes them to the opening by bytes, which sets up the line reader. Each
 * read counts its line and hands it to a static parser that uses no loader state, so an error can
 * name the place. Both ways of opening close first, which drops the old reader and restarts the
 * count.
 */
#include "ui/custom/MakePlayerLoader.h"

#include "engine/resources/Resources.h"
#include "engine/text/Parse.h"
#include "engine/text/StringUtil.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"
#include "tables/TBLText.h"

namespace ballpark {

bool MakePlayerLoader::Open() {
    Close();
    std::shared_ptr<Asset> asset;
    // With a data reader present its answer is final: a miss there does not fall back to the plain
    // resources folder.
    if (DataReadManager* reader = TINFO::data()) asset = reader->LoadResource(kResource, BundleType::Invalid);
    else asset = engine::Resources::Load<TextAsset>(kResource);
    // The cast gives null for a missing asset and for one that is not text, so both end as false
    // with the loader closed.
    auto text = std::dynamic_pointer_cast<TextAsset>(asset);
    if (!text) return false;
    Open(kResource, text->bytes());
    return true;
}

void MakePlayerLoader::Open(const std::string& name, std::vector<std::uint8_t> bytes) {
    Close();
    m_Name = name;
    m_MemoryStream = std::make_unique<engine::MemoryStream>(std::move(bytes));
    std::vector<std::uint8_t> held = m_MemoryStream->ToArray();
    std::string text(held.begin(), held.end());
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    m_Reader = std::make_unique<LineReader>(std::move(text));
}

std::optional<MAKE_PLAYERCARD_INFO> MakePlayerLoader::ReadData() {
    if (!m_Reader) return std::nullopt;
    std::optional<std::string> line = m_Reader->ReadLine();
    if (!line) return std::nullopt;
    // The count rises before parsing, so a line that throws is still consumed and the next call
    // goes on with the one after it. A blank line throws too, having too few fields.
    return ParseLine(m_Name, ++m_Line, *line);
}

void MakePlayerLoader::Close() {
    m_Reader.reset();
    m_MemoryStream.reset();
    m_Line = 0;
}

MAKE_PLAYERCARD_INFO MakePlayerLoader::ParseLine(const std::string& name, int line, std::string_view text) {
    const std::vector<std::string> fields = engine::Split(text, TBL_FIELD_SEPARATOR);
    const std::string where = name + ":" + std::to_string(line) + ": ";
    if (static_cast<int>(fields.size()) < kFieldCount)
        throw MakePlayerLoaderError(where + "a card row needs " + std::to_string(kFieldCount) + " fields, this one has " +
                                    std::to_string(fields.size()));
    // The setter of each field, in field order.
    using Setter = void (*)(MAKE_PLAYERCARD_INFO&, std::string_view);
    // The order here is the file's column order. A new column needs both a setter and a higher
    // kFieldCount, since a missing setter would be a null pointer.
    static constexpr Setter kSetters[kFieldCount] = {
        [](MAKE_PLAYERCARD_INFO& i, std::string_view t) { i.m_CardType = engine::ParseByte(t); },
        [](MAKE_PLAYERCARD_INFO& i, std::string_view t) { i.m_CardUID = engine::ParseUInt32(t); },
        [](MAKE_PLAYERCARD_INFO& i, std::string_view t) { i.m_TblCardID = engine::ParseUInt32(t); },
        [](MAKE_PLAYERCARD_INFO& i, std::string_view t) { i.m_Level = engine::ParseByte(t); },
        [](MAKE_PLAYERCARD_INFO& i, std::string_view t) { i.m_CardExp = engine::ParseUInt32(t); },
        [](MAKE_PLAYERCARD_INFO& i, std::string_view t) { i.m_BattingOrder = engine::ParseByte(t); },
        [](MAKE_PLAYERCARD_INFO& i, std::string_view t) { i.m_teamID = engine::ParseUInt32(t); },
        [](MAKE_PLAYERCARD_INFO& i, std::string_view t) { i.m_DefPosition = engine::ParseByte(t); },
    };
    MAKE_PLAYERCARD_INFO info;
    for (int field = 0; field < kFieldCount; ++field) {
        const std::string& value = fields[static_cast<std::size_t>(field)];
        try {
            kSetters[field](info, value);
        } catch (const std::exception& e) {
            throw MakePlayerLoaderError(where + "field " + std::to_string(field) + " ('" + value + "'): " + e.what());
        }
    }
    return info;
}

}  // namespace ballpark
