#pragma once
// Authoring helpers for semicolon-separated text files: TxtLoader reads lines and splits them at
// ";" (empty fields kept), TxtSaver builds and writes such lines. While the game plays, TxtLoader
// reads table assets through the resource facade; otherwise (the authoring tools, which run as the
// editor) it reads files. Files are UTF-8; a byte-order mark is dropped.
//
//     TxtSaver saver;  saver.OpenStream(path);
//     saver.Add(1); saver.Add(true); saver.Add(-7); saver.Write();   // "1;True;-7"
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Asset.h"
#include "foundation/Engine.h"

namespace ballpark {

// Lines of a text in the runtime's way: "\n", "\r" and "\r\n" end a line; a final line break adds
// no empty line.
class LineReader {
public:
    LineReader() = default;
    explicit LineReader(std::string text) : m_text(std::move(text)) {}
    // The next line, or none at the end.
    std::optional<std::string> ReadLine();

private:
    std::string m_text;
    std::size_t m_pos = 0;
};

class TxtLoader {
public:
    TxtLoader() = default;
    ~TxtLoader() { Close(); }
    TxtLoader(const TxtLoader&) = delete;
    TxtLoader& operator=(const TxtLoader&) = delete;

    std::shared_ptr<TextAsset> txt_asset;
    std::unique_ptr<LineReader> string_reader;
    std::optional<std::string> strRead;
    char fSep = ';';
    std::unique_ptr<std::ifstream> file_stream;
    std::unique_ptr<LineReader> stream_reader;

    // True while the game plays: in the player, not in the authoring editor.
    static bool IsPlaying();

    bool Open(const std::string& file);
    bool OpenPlay(const std::string& name);
    bool OpenStream(const std::string& path);
    bool OpenOnTool(const std::string& file);
    bool OpenFastChange(const std::string& name);

    // Each clears the list, reads one line and appends its fields; the field count, 0 at the end.
    int32_t ReadLinePlay(std::vector<std::string>& list);
    int32_t ReadLineDebugPlay(std::vector<std::string>& list);
    int32_t ReadStreamLine(std::vector<std::string>& list);
    int32_t ReadStreamDebugLine(std::vector<std::string>& list);
    int32_t ReadLine(std::vector<std::string>& list);
    int32_t ReadDebugLine(std::vector<std::string>& list);
    int32_t ReadLineOnTool(std::vector<std::string>& list);
    int32_t ReadLineFastChange(std::vector<std::string>& list);

    // The next whole line: from the file when not playing or in the editor, else from the asset.
    std::optional<std::string> ReadString();
    // Clears the list and appends every remaining line of the file unsplit; the count.
    int32_t AddReadLine(std::vector<std::string>& list);

    void Close();

private:
    int32_t Split(LineReader* reader, std::vector<std::string>& list);
    static bool FileSide();
};

class TxtSaver {
public:
    TxtSaver() = default;
    ~TxtSaver() { Close(); }
    TxtSaver(const TxtSaver&) = delete;
    TxtSaver& operator=(const TxtSaver&) = delete;

    std::string strWrite;
    std::unique_ptr<std::ofstream> file_stream;

    // Creates or truncates the file (IoError when it cannot be written) and empties the line.
    bool OpenStream(const std::string& path);

    // One field, after ";" unless the line is empty.
    void Add(int32_t value);
    void Add(bool value);
    void Add(float value);
    void Add(const std::string& value);
    void Add(const char* value) { Add(std::string(value)); }
    void Add(const Color& value);
    void Add(const Vector3& value);
    void Add(const Vector2& value);
    // The number appended with no separator.
    void AddData(int32_t value);

    // Writes the text as a line.
    void Write(const std::string& text);
    // Writes the built line and empties it.
    void Write();

    void Close();
    void DeleteFile(const std::string& path) { (void)path; }

private:
    void Field(const std::string& text);
};

}  // namespace ballpark
