#pragma once
// The ball path tool's scene over the shipped sample tables: one object carrying the spline tool and
// the ball tool, their input fields, status text and lines, a pitched-ball template and the aim
// marker, on a virtual clock of 1/60 s frames. No figures stand unless the scene adds them.
#include <memory>
#include <string>

#include "engine/loop/PlayerLoop.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "foundation/DataReadManager.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/devtools/BallTool.h"
#include "match/physics/devtools/SplineTool.h"
#include "support/RegistryFixture.h"
#include "tables/SIBallDataTBL.h"
#include "tables/TBLManager.h"

namespace ballpark::test {

class BallToolScene : public RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        engine::Resources::root(std::string(BALLPARK_SOURCE_DIR) + "/assets");
        engine::GameObject::Create("DataReadManager")->AddComponent<DataReadManager>()->LOAD_BIN_TBL(false);
        ASSERT_TRUE(R27_GLOBAL::After_Patch_Initilaize());
        engine::Time::UseVirtualClock(1.0 / 60.0);

        GameObject* host = GameObject::Create("BallToolHost");
        spline = host->AddComponent<SplineTool>();
        for (Ref<engine::InputField>* field :
             {&spline->m_IField_UID, &spline->m_IField_Name, &spline->m_IField_NameTBL, &spline->m_IField_DESC,
              &spline->m_IField_MaxSpeed, &spline->m_IField_MinSpeed, &spline->m_IField_CenterRate,
              &spline->m_IField_EndRate})
            *field = Field();
        spline->m_MaxLine = host->AddComponent<LineRenderer>();
        spline->m_MinLine = GameObject::Create("MinLine")->AddComponent<LineRenderer>();

        GameObject::Create("PickerGroup")->transform()->position(Vector3(0.0f, 0.75f, 0.0f));
        tool = host->AddComponent<BallTool>();
        tool->m_CameraField = Field();
        tool->m_ThrowRateField = Field();
        tool->m_ThrowSpeed = Field();
        tool->m_FileLoadFiled = Field();
        tool->m_TBLLoadFiled = Field();
        tool->m_LogString = GameObject::Create("Status")->AddComponent<engine::Text>();
        tool->m_ThrowLine = GameObject::Create("ThrowLine")->AddComponent<LineRenderer>();
        GameObject* ballTemplate = GameObject::CreateTemplate("PitchedBall");
        ballTemplate->AddComponent<BBPithcerThrowBall>();
        tool->m_ThrowBallTemplate = ballTemplate;
        BeforeFirstFrame(host);
        engine::PlayerLoop::RunFrame();
    }
    void TearDown() override {
        engine::Time::UseRealClock();
        RegistryFixture::TearDown();
        engine::Resources::Reset();
    }

    // What a scene adds to the tool's object before the tool's first frame.
    virtual void BeforeFirstFrame(GameObject* /*host*/) {}

    engine::InputField* Field() {
        return GameObject::Create("Field" + std::to_string(++fields))->AddComponent<engine::InputField>();
    }
    const SIBallData& Row(std::uint32_t uid) const {
        const SIBallData* row = nullptr;
        const auto* table = R27_GLOBAL::TBL_MANAGER()->GetTable<SIBallDataTBL>(TBL::eTBL_BALLDTA_TBL);
        if (!table || !table->FindFromTBL(uid, row)) throw std::runtime_error("no sample ball row " + std::to_string(uid));
        return *row;
    }
    std::string Status() const { return tool->m_LogString->text(); }

    SplineTool* spline = nullptr;
    BallTool* tool = nullptr;
    int fields = 0;
};

}  // namespace ballpark::test
