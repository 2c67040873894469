// print_ball_path: the pitch path of one ball row of the sample tables as CSV: the max, min and rate
// curves sampled at a fixed rate step, then a test pitch of the ball path tool flown at a fixed time
// step.
//
//     print_ball_path <ball id> [--assets DIR] [--rate R] [--speed KMH] [--step S]
//
// Columns: part,t,x,y,z. For the curves t is the rate 0..1 (the last sample at 1); for the pitch it is
// seconds since the release. Tool space: home plate at the origin, the pitcher's plate at z = 18.44.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "engine/io/Application.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/time/Time.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/DataReadManager.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/devtools/BallTool.h"
#include "match/physics/devtools/SplineTool.h"

using namespace ballpark;

namespace {

struct Options {
    std::uint32_t uid = 0;
    std::string assets = "assets";
    std::string rate = "0.5";
    std::string speed = "120";
    float step = 0.02f;
};

int Usage() {
    std::cerr << "usage: print_ball_path <ball id> [--assets DIR] [--rate R] [--speed KMH] [--step S]\n";
    return 2;
}

void Row(const char* part, float t, const Vector3& p) {
    std::cout << part << ',' << engine::Format("{0},{1},{2},{3}", t, p.x, p.y, p.z) << '\n';
}

void PrintCurve(const char* part, const BBSpline& spline, float step) {
    for (int k = 0; static_cast<float>(k) * step < 1.0f; ++k) {
        const float t = static_cast<float>(k) * step;
        Row(part, t, spline.FindSplinePoint(t));
    }
    Row(part, 1.0f, spline.FindSplinePoint(1.0f));
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        if (argc < 2) return Usage();
        options.uid = engine::ParseUInt32(argv[1]);
        for (int k = 2; k < argc; ++k) {
            const std::string_view arg = argv[k];
            if (k + 1 >= argc) return Usage();
            const std::string value = argv[++k];
            if (arg == "--assets") options.assets = value;
            else if (arg == "--rate") options.rate = value;
            else if (arg == "--speed") options.speed = value;
            else if (arg == "--step") options.step = engine::ParseFloat(value);
            else return Usage();
        }
        if (!(options.step > 0.0f && options.step <= 1.0f)) throw std::invalid_argument("the step must be in (0, 1]");
    } catch (const std::exception& e) {
        std::cerr << "print_ball_path: " << e.what() << '\n';
        return Usage();
    }

    try {
        engine::Resources::root(options.assets);
        engine::GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
        R27_GLOBAL::After_Patch_Initilaize();
        // One fixed step a frame, so the pitched ball (which moves on the fixed steps) is sampled at the step.
        engine::Time::UseVirtualClock(options.step);
        engine::Time::fixedDeltaTime(options.step);

        GameObject* host = GameObject::Create("BallTool");
        auto* spline = host->AddComponent<SplineTool>();
        auto* tool = host->AddComponent<BallTool>();
        auto field = [] { return GameObject::Create("Field")->AddComponent<engine::InputField>(); };
        tool->m_CameraField = field();
        tool->m_TBLLoadFiled = field();
        tool->m_ThrowRateField = field();
        tool->m_ThrowSpeed = field();
        tool->m_LogString = GameObject::Create("Status")->AddComponent<engine::Text>();
        GameObject* ballTemplate = GameObject::CreateTemplate("PitchedBall");
        ballTemplate->AddComponent<BBPithcerThrowBall>();
        tool->m_ThrowBallTemplate = ballTemplate;
        // The aim marker at the middle of the zone.
        GameObject::Create("PickerGroup")->transform()->position(Vector3(0.0f, 0.75f, 0.0f));
        engine::PlayerLoop::RunFrame();  // the scene starts: it fills the rate and speed fields itself
        tool->m_TBLLoadFiled->text(std::to_string(options.uid));
        tool->m_ThrowRateField->text(options.rate);
        tool->m_ThrowSpeed->text(options.speed);

        const std::string cleared = GameUtil::ColorString(COLOR_TYPE::eCT_BLUE, "");
        tool->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_BALLTOOL_SPLINE_THROW_RATE_APPLY));
        if (tool->m_LogString->text() != cleared) throw std::invalid_argument("--rate: " + tool->m_LogString->text());
        tool->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_BALLTOOL_TBL_LOAD));
        if (!spline->SIBALL_DATA()) throw std::runtime_error("ball " + std::to_string(options.uid) + ": " + tool->m_LogString->text());

        std::cout << "part,t,x,y,z\n";
        PrintCurve("max", spline->SPLINE_MAX(), options.step);
        PrintCurve("min", spline->SPLINE_MIN(), options.step);
        PrintCurve("rate", spline->SPLINE_RATE(), options.step);

        tool->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_BALLTOOL_THROW_BALL));
        if (tool->m_LogString->text() != cleared) throw std::invalid_argument("--speed: " + tool->m_LogString->text());
        engine::PlayerLoop::RunFrame();  // released once the (empty) throw motion is over
        if (!tool->m_ThrowBall) throw std::runtime_error("the test pitch did not start: " + tool->m_LogString->text());
        for (int k = 0; tool->m_ThrowBall; ++k) {
            Row("pitch", static_cast<float>(k) * options.step, tool->m_ThrowBall->transform()->position());
            engine::PlayerLoop::RunFrame();
        }
    } catch (const std::exception& e) {
        std::cerr << "print_ball_path: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
