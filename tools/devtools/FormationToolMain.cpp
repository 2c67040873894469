// formation_tool: the formation tool of the developer scenes as a program. It makes the nine
// figures (catcher, pitcher, first, second and third baseman, shortstop, left, centre and right
// fielder) with the registry's first-stage start-up, and reads or writes the formation file
// "F<id>.txt" of the tools folder of the data folder.
//
//     formation_tool [--data-dir DIR] show <id>
//     formation_tool [--data-dir DIR] save <id> <description> [<figure>=<x>,<z> ...]
//
// show prints "figure,x,z" for each figure of the file. save starts from the file when it is there
// (else every figure at the origin), moves the figures named (m_CATCHER, m_PITCHER, m_FBMAN, m_SBMAN,
// m_TBMAN, m_SSMAN, m_LFMAN, m_CFMAN, m_RFMAN) and writes the file. A bad file, a refused
// description or a bad move is one line on stderr and exit 1; a bad command line exits 2.
#include <array>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "match/team/devtools/FormationTool.h"

using namespace ballpark;

namespace {

int Usage() {
    std::cerr << "usage: formation_tool [--data-dir DIR] show <id>\n"
                 "       formation_tool [--data-dir DIR] save <id> <description> [<figure>=<x>,<z> ...]\n";
    return 2;
}

FormationTool* MakeTool() {
    GameObject* host = GameObject::Create("FormationTool");
    host->SetActive(false);
    auto* tool = host->AddComponent<FormationTool>();
    Ref<GameObject>* slots[] = {&tool->m_CATCHER, &tool->m_PITCHER, &tool->m_FBMAN, &tool->m_SBMAN, &tool->m_TBMAN,
                                &tool->m_SSMAN,   &tool->m_LFMAN,   &tool->m_CFMAN, &tool->m_RFMAN};
    for (std::size_t k = 0; k < FormationLayout::kFigureCount; ++k)
        *slots[k] = GameObject::CreateTemplate(FormationTool::FigureNames()[k]);
    host->SetActive(true);          // Awake: the first-stage start-up
    engine::PlayerLoop::RunFrame();  // Start: the figures
    return tool;
}

// "<figure>=<x>,<z>" onto the tool's figure of that name.
void Move(FormationTool& tool, std::string_view move) {
    const std::size_t eq = move.find('=');
    const std::size_t comma = move.find(',', eq == std::string_view::npos ? 0 : eq);
    if (eq == std::string_view::npos || comma == std::string_view::npos)
        throw std::invalid_argument("a move is <figure>=<x>,<z>: " + std::string(move));
    const std::string_view name = move.substr(0, eq);
    const float x = engine::ParseFloat(move.substr(eq + 1, comma - eq - 1));
    const float z = engine::ParseFloat(move.substr(comma + 1));
    for (std::size_t k = 0; k < FormationLayout::kFigureCount; ++k)
        if (name == FormationTool::FigureNames()[k]) {
            FormationTool::SetPosition(tool.m_PlayerList[k].get(), Vector3(x, 0.0f, z));
            return;
        }
    throw std::invalid_argument("no figure " + std::string(name));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string dataDir;
    if (args.size() >= 2 && args[0] == "--data-dir") {
        dataDir = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2 || (args[0] != "show" && args[0] != "save") || (args[0] == "show" && args.size() != 2) ||
        (args[0] == "save" && args.size() < 3))
        return Usage();
    std::uint32_t uid = 0;
    if (!engine::TryParseUInt32(args[1], uid)) return Usage();
    try {
        if (!dataDir.empty()) engine::Application::persistentDataPath(dataDir);
        FormationTool* tool = MakeTool();
        tool->m_UID = uid;
        if (args[0] == "show") {
            tool->LoadFromFile(tool->FilePath());
            std::cout << "id," << tool->m_UID << "\ndescription," << tool->m_Desc << "\nfigure,x,z\n";
            for (std::size_t k = 0; k < FormationLayout::kFigureCount; ++k) {
                const Vector3 p = tool->m_PlayerList[k]->transform()->position();
                std::cout << FormationTool::FigureNames()[k] << ',' << engine::Format("{0},{1}", p.x, p.z) << '\n';
            }
            return 0;
        }
        if (engine::File::Exists(tool->FilePath())) tool->LoadFromFile(tool->FilePath());
        tool->m_UID = uid;
        tool->m_Desc = args[2];
        for (std::size_t k = 3; k < args.size(); ++k) Move(*tool, args[k]);
        tool->Save2File(tool->FilePath());
        std::cout << tool->FilePath() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "formation_tool: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
