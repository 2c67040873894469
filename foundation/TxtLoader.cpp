/*
 * Reads a whole text into memory when it is opened and then hands it out line by line, split into
 * fields. Asset text goes to string_reader and file text to stream_reader, and each read method is
 * tied to one of them or picks by the editor flag, so a text must be read with the counterpart of
 * the method that opened it. The saver works the other way round: fields gather in strWrite until
 * Write() sends them off as one line.
 */
#include "foundation/TxtLoader.h"

#include <filesystem>
#include <sstream>

#include "engine/io/Application.h"
#include "engine/io/Stream.h"
#include "engine/text/Format.h"
#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"

namespace ballpark {

namespace {

// Left in place, the three bytes would become part of the first field of the first line.
std::string DropBom(std::string text) {
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF)
        text.erase(0, 3);
    return text;
}

}  // namespace

std::optional<std::string> LineReader::ReadLine() {
    if (m_pos >= m_text.size()) return std::nullopt;
    std::size_t end = m_text.find_first_of("\r\n", m_pos);
    if (end == std::string::npos) {
        std::string line = m_text.substr(m_pos);
        m_pos = m_text.size();
        return line;
    }
    std::string line = m_text.substr(m_pos, end - m_pos);
    m_pos = end + 1;
    // "\r\n" is one line end, so its "\n" is skipped here: in "a\r\nb" the break is found at 1,
    // m_pos becomes 2 and then 3, and the next line is "b" rather than an empty one.
    if (m_text[end] == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n') ++m_pos;
    return line;
}

bool TxtLoader::IsPlaying() { return !Application::isEditor(); }

bool TxtLoader::FileSide() { return !IsPlaying() || Application::isEditor(); }

bool TxtLoader::Open(const std::string& file) { return IsPlaying() ? OpenPlay(file) : OpenStream(file); }

bool TxtLoader::OpenPlay(const std::string& name) {
    DataReadManager* data = TINFO::data();
    txt_asset = data ? data->LoadTable(name) : nullptr;
    if (!txt_asset) return false;
    string_reader = std::make_unique<LineReader>(DropBom(txt_asset->text()));
    return true;
}

bool TxtLoader::OpenStream(const std::string& path) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable path a plain false instead of an
    // exception.
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    file_stream = std::make_unique<std::ifstream>(path, std::ios::binary);
    if (!*file_stream) {
        file_stream.reset();
        return false;
    }
    std::ostringstream all;
    // An empty file gives an empty text; opening still succeeds and the first read reports the
    // end.
    all << file_stream->rdbuf();
    stream_reader = std::make_unique<LineReader>(DropBom(all.str()));
    return true;
}

bool TxtLoader::OpenOnTool(const std::string& file) { return OpenStream(Application::dataPath() + "/" + file); }

bool TxtLoader::OpenFastChange(const std::string& name) {
    // The editor reads the source file, so the folder and ".txt" are added here; the player passes
    // the bare name on to the table loader.
    if (FileSide()) return OpenStream(Application::dataPath() + "/Resources/" + name + ".txt");
    return OpenPlay(name);
}

// An empty line still yields one empty field and returns 1, so 0 means only the end of the text or
// that no reader is open. "1;;x" is cut at 1 and 2 into "1", "" and "x" and returns 3.
int32_t TxtLoader::Split(LineReader* reader, std::vector<std::string>& list) {
    list.clear();
    strRead = reader ? reader->ReadLine() : std::nullopt;
    if (!strRead) return 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t sep = strRead->find(fSep, start);
        if (sep == std::string::npos) {
            list.push_back(strRead->substr(start));
            break;
        }
        list.push_back(strRead->substr(start, sep - start));
        start = sep + 1;
    }
    return static_cast<int32_t>(list.size());
}

int32_t TxtLoader::ReadLinePlay(std::vector<std::string>& list) { return Split(string_reader.get(), list); }
int32_t TxtLoader::ReadLineDebugPlay(std::vector<std::string>& list) { return Split(string_reader.get(), list); }
int32_t TxtLoader::ReadStreamLine(std::vector<std::string>& list) { return Split(stream_reader.get(), list); }
int32_t TxtLoader::ReadStreamDebugLine(std::vector<std::string>& list) { return Split(stream_reader.get(), list); }
int32_t TxtLoader::ReadLine(std::vector<std::string>& list) {
    return IsPlaying() ? ReadLinePlay(list) : ReadStreamLine(list);
}
int32_t TxtLoader::ReadDebugLine(std::vector<std::string>& list) {
    return IsPlaying() ? ReadLineDebugPlay(list) : ReadStreamDebugLine(list);
}
int32_t TxtLoader::ReadLineOnTool(std::vector<std::string>& list) { return ReadStreamLine(list); }
int32_t TxtLoader::ReadLineFastChange(std::vector<std::string>& list) {
    return FileSide() ? ReadStreamLine(list) : ReadLinePlay(list);
}

std::optional<std::string> TxtLoader::ReadString() {
    LineReader* reader = FileSide() ? stream_reader.get() : string_reader.get();
    strRead = reader ? reader->ReadLine() : std::nullopt;
    return strRead;
}

// Starts from the current position, so lines already read are not repeated; a text opened as an
// asset gives 0.
int32_t TxtLoader::AddReadLine(std::vector<std::string>& list) {
    list.clear();
    if (!stream_reader) return 0;
    while (std::optional<std::string> line = stream_reader->ReadLine()) list.push_back(std::move(*line));
    return static_cast<int32_t>(list.size());
}

void TxtLoader::Close() {
    stream_reader.reset();
    if (file_stream) file_stream->close();
    file_stream.reset();
    string_reader.reset();
    txt_asset.reset();
}

bool TxtSaver::OpenStream(const std::string& path) {
    // Closing first ends an earlier file and drops any line built but not written.
    Close();
    file_stream = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*file_stream) {
        file_stream.reset();
        throw IoError("Cannot write " + path);
    }
    strWrite.clear();
    return true;
}

void TxtSaver::Field(const std::string& text) {
    if (!strWrite.empty()) strWrite += ";";
    strWrite += text;
}

void TxtSaver::Add(int32_t value) { Field(std::to_string(value)); }
void TxtSaver::Add(bool value) { Field(value ? "True" : "False"); }
void TxtSaver::Add(float value) { Field(engine::ToString(value)); }
void TxtSaver::Add(const std::string& value) { Field(value); }
void TxtSaver::Add(const Color& value) {
    Add(value.r);
    Add(value.g);
    Add(value.b);
    Add(value.a);
}
void TxtSaver::Add(const Vector3& value) {
    Add(value.x);
    Add(value.y);
    Add(value.z);
}
void TxtSaver::Add(const Vector2& value) {
    Add(value.x);
    Add(value.y);
}
// Continues the last field: Add("Item") and then AddData(7) leave "Item7".
void TxtSaver::AddData(int32_t value) { strWrite += std::to_string(value); }

void TxtSaver::Write(const std::string& text) {
    if (file_stream) *file_stream << text << '\n';
}

// The line is emptied even when no file is open.
void TxtSaver::Write() {
    Write(strWrite);
    strWrite.clear();
}

void TxtSaver::Close() {
    strWrite.clear();
    if (file_stream) file_stream->close();
    file_stream.reset();
}

}  // namespace ballpark
