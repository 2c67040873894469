#pragma once
// FormationTool: the developer scene script that lays out the nine fielders and keeps their ground
// positions as a formation file. At scene start it makes a copy of each figure template (catcher,
// pitcher, first, second and third baseman, shortstop, left, centre and right fielder). OnSave writes
// "F<id>.txt" and OnLoad reads it back, both in the tools folder of the data folder (made on demand).
//
// The file is one line: id, description, the x and z of each figure in that order, and "0", every
// field but the last followed by ",". A description holding a comma or a line break is refused
// (it would shift the fields). A load reads every line whole before it moves a figure: the last
// line decides; a missing file or a bad line (not 20 or 21 fields, a field that does not parse) is
// an error naming the file and the line, and nothing changes.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/Engine.h"

namespace ballpark {

class FormationFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One formation: its id, its description and the ground point (x, z) of each of the nine figures.
struct FormationLayout {
    static constexpr std::size_t kFigureCount = 9;
    std::uint32_t m_UID = 0;
    std::string m_Desc;
    std::array<Vector2, kFigureCount> m_Points{};

    // The file's line, line break included.
    std::string ToLine() const;
    // The layout of a file's text: its last line; a FormationFileError naming the file and the line
    // for a text without lines or with a bad one.
    static FormationLayout Parse(const std::string& name, std::string_view text);
};

class FormationTool : public Cloneable<FormationTool> {
public:
    // The object names of the figures, in list order.
    static const std::array<const char*, FormationLayout::kFigureCount>& FigureNames();

    std::uint32_t m_UID = 0;
    std::string m_Desc;
    Ref<GameObject> m_CATCHER, m_PITCHER, m_FBMAN, m_SBMAN, m_TBMAN, m_SSMAN, m_LFMAN, m_CFMAN, m_RFMAN;
    std::vector<Ref<GameObject>> m_PlayerList;

    void Awake() override;
    void Start() override;

    // "<data folder>/tools/F<id>.txt".
    std::string FilePath() const;
    // Save2File / LoadFromFile of FilePath(); false (and an error line) when it fails.
    bool OnSave();
    bool OnLoad();
    // Writes the figures' layout; a refused description or a file that cannot be written throws.
    void Save2File(const std::string& fileName);
    // Reads a formation file and places the figures at height 0; a bad file throws and moves nothing.
    void LoadFromFile(const std::string& fileName);
    void ApplyLook();
    void ApplyPosition();
    void SetUpAnimation();
    static void LookAt(GameObject* figure, const Vector3& point);
    // Puts the figure at the point, dropped onto the mound surface when the point is in the mound box.
    static void SetPosition(GameObject* figure, const Vector3& point);
    static GameObject* CreateObject(GameObject* figureTemplate, const std::string& name);
};

}  // namespace ballpark
