/*
 * Moves a fielding layout between the scene's figures and a one-line text file. Start fills
 * m_PlayerList from the templates, and the list index then ties everything together: the same k
 * picks a figure, its name, its point in FormationLayout and its animation. Saving gathers the
 * figures into a layout before formatting it, and loading parses a whole layout before it touches
 * the scene. The file functions throw, while OnSave and OnLoad turn an exception into a logged
 * line and false. While the list is empty, a save writes default points and a load moves nothing.
 */
#include "match/team/devtools/FormationTool.h"

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/physics/Physics.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBMath.h"
#include "match/physics/SCENE_LAYER.h"

namespace ballpark {

namespace {

// Keeps empty fields, so n separators give n + 1 fields: "7,,0" gives "7", "" and "0", and an
// empty line gives one empty field. The views point into the caller's text and must not outlive
// it.
std::vector<std::string_view> Split(std::string_view line, char separator) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(separator, start);
        fields.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

std::string Number(float value) { return engine::Format("{0}", value); }

}  // namespace

// Gives 2 + 9 * 2 + 1 = 21 fields. The description goes in unescaped, so a caller has to keep
// commas and line breaks out of it, as Save2File does.
std::string FormationLayout::ToLine() const {
    std::string line = std::to_string(m_UID) + "," + m_Desc + ",";
    for (const Vector2& p : m_Points) line += Number(p.x) + "," + Number(p.y) + ",";
    return line + "0\n";
}

FormationLayout FormationLayout::Parse(const std::string& name, std::string_view text) {
    FormationLayout layout;
    int lineNumber = 0;
    bool any = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Also ends the loop after a last line without a break: end is then text.size() and start
        // lies one past it.
        start = end + 1;
        // Counted before blank lines are skipped, so the number in an error is the line's real
        // place in the file.
        ++lineNumber;
        // A CRLF file leaves the carriage return on the line, where it would spoil the last field
        // and make a blank line look filled.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        auto fail = [&](const std::string& why) {
            return FormationFileError(name + ": line " + std::to_string(lineNumber) + ": " + why);
        };
        const std::vector<std::string_view> fields = Split(line, ',');
        // Id, description and nine pairs make 20 fields; the 21st, the "0" that ToLine puts last,
        // may be missing and its value is not read.
        if (fields.size() != 20 && fields.size() != 21)
            throw fail("a formation line has 20 or 21 fields, not " + std::to_string(fields.size()));
        FormationLayout read;
        try {
            read.m_UID = engine::ParseUInt32(fields[0]);
            read.m_Desc = std::string(fields[1]);
            // For k = 0 this reads fields 2 and 3, for k = 8 fields 18 and 19, the last ones a
            // 20-field line has.
            for (std::size_t k = 0; k < kFigureCount; ++k)
                read.m_Points[k] = Vector2(engine::ParseFloat(fields[2 + 2 * k]), engine::ParseFloat(fields[3 + 2 * k]));
        } catch (const std::exception& e) {
            throw fail(e.what());
        }
        layout = std::move(read);
        any = true;
    }
    // Without this check a blank text would pass as a default layout, and a load would move the
    // figures to its points.
    if (!any) throw FormationFileError(name + ": the formation file has no line");
    return layout;
}

const std::array<const char*, FormationLayout::kFigureCount>& FormationTool::FigureNames() {
    static const std::array<const char*, FormationLayout::kFigureCount> names = {
        "m_CATCHER", "m_PITCHER", "m_FBMAN", "m_SBMAN", "m_TBMAN", "m_SSMAN", "m_LFMAN", "m_CFMAN", "m_RFMAN"};
    return names;
}

void FormationTool::Awake() { R27_GLOBAL::Initilaize(); }

void FormationTool::Start() {
    // The order must match FigureNames and the points of FormationLayout, since only the index
    // links them.
    const std::array<GameObject*, FormationLayout::kFigureCount> templates = {
        m_CATCHER.get(), m_PITCHER.get(), m_FBMAN.get(), m_SBMAN.get(), m_TBMAN.get(),
        m_SSMAN.get(),   m_LFMAN.get(),   m_CFMAN.get(), m_RFMAN.get()};
    m_PlayerList.clear();
    // A missing template still adds a null entry, so the figures after it keep their index; code
    // that walks the list has to test for null.
    for (std::size_t k = 0; k < templates.size(); ++k) m_PlayerList.emplace_back(CreateObject(templates[k], FigureNames()[k]));
}

GameObject* FormationTool::CreateObject(GameObject* figureTemplate, const std::string& name) {
    if (figureTemplate == nullptr) return nullptr;
    GameObject* figure = Object::Instantiate(figureTemplate);
    figure->name(name);
    return figure;
}

std::string FormationTool::FilePath() const {
    return engine::Application::persistentDataPath() + "/tools/F" + std::to_string(m_UID) + ".txt";
}

bool FormationTool::OnSave() {
    try {
        Save2File(FilePath());
        return true;
    } catch (const std::exception& e) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, e.what());
        return false;
    }
}

bool FormationTool::OnLoad() {
    try {
        LoadFromFile(FilePath());
        return true;
    } catch (const std::exception& e) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, e.what());
        return false;
    }
}

void FormationTool::Save2File(const std::string& fileName) {
    if (m_Desc.find_first_of(",\r\n") != std::string::npos)
        throw FormationFileError(fileName + ": the description must not hold a comma or a line break");
    FormationLayout layout;
    layout.m_UID = m_UID;
    layout.m_Desc = m_Desc;
    // A missing figure keeps its default point, so the line still has all its fields.
    for (std::size_t k = 0; k < layout.m_Points.size() && k < m_PlayerList.size(); ++k)
        if (GameObject* figure = m_PlayerList[k].get()) {
            const Vector3 p = figure->transform()->position();
            // The height is dropped: the world's z is stored as the point's y, and LoadFromFile
            // turns it back.
            layout.m_Points[k] = Vector2(p.x, p.z);
        }
    // The error code is not looked at; a folder that could not be made shows up as the failed
    // write below.
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(fileName).parent_path(), ec);
    try {
        engine::File::WriteAllText(fileName, layout.ToLine());
    } catch (const std::exception& e) {
        throw FormationFileError(fileName + ": cannot be written: " + e.what());
    }
    LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_WHITE, fileName + " Save Complete!!");
}

void FormationTool::LoadFromFile(const std::string& fileName) {
    const auto bytes = engine::File::TryReadAllBytes(fileName);
    if (!bytes) throw FormationFileError(fileName + ": the formation file cannot be read");
    const FormationLayout layout =
        FormationLayout::Parse(fileName, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    m_UID = layout.m_UID;
    m_Desc = layout.m_Desc;
    // Every figure lands at height 0, the pitcher too; ApplyPosition can then put those in the
    // mound box onto its surface.
    for (std::size_t k = 0; k < layout.m_Points.size() && k < m_PlayerList.size(); ++k)
        if (GameObject* figure = m_PlayerList[k].get())
            figure->transform()->position(Vector3(layout.m_Points[k].x, 0.0f, layout.m_Points[k].y));
    LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_WHITE, fileName + " Load Complete!!");
}

void FormationTool::LookAt(GameObject* figure, const Vector3& point) {
    if (figure == nullptr) return;
    Transform* t = figure->transform();
    // Aims at the figure's own height, so he turns about the vertical axis and does not tilt
    // towards the ground.
    t->LookAt(Vector3(point.x, t->position().y, point.z));
}

void FormationTool::ApplyLook() {
    for (const auto& figure : m_PlayerList) LookAt(figure.get(), Vector3(0.0f, 0.0f, 0.0f));
}

void FormationTool::SetPosition(GameObject* figure, const Vector3& point) {
    if (figure == nullptr) return;
    Vector3 at = point;
    // The ray starts at height 100 and runs 200 down, so it finds a surface between 100 and -100,
    // on the mound layer alone. When it misses, the figure gets the point as given, height
    // included.
    if (BBMath::CheckMoundPosition(point)) {
        RaycastHit hit;
        if (Physics::Raycast(Vector3(point.x, 100.0f, point.z), Vector3(0.0f, -1.0f, 0.0f), 200.0f,
                             1 << static_cast<int>(SCENE_LAYER::eSL_MOUND), hit))
            at = hit.point;
    }
    figure->transform()->position(at);
}

void FormationTool::ApplyPosition() {
    for (const auto& figure : m_PlayerList)
        if (GameObject* f = figure.get()) SetPosition(f, f->transform()->position());
}

void FormationTool::SetUpAnimation() {
    for (std::size_t k = 0; k < m_PlayerList.size(); ++k) {
        GameObject* figure = m_PlayerList[k].get();
        Animator* animator = figure ? figure->GetComponent<Animator>() : nullptr;
        if (animator == nullptr) continue;
        // Index 0 is the catcher and 1 the pitcher; the other seven share the defence wait.
        animator->Play(k == 0 ? "C_catch_ready_5" : k == 1 ? "P_RO_wait_1" : "DI_Defense_wait");
    }
}

}  // namespace ballpark
