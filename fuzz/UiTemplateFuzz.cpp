// The template text: the input is read as a JSON template with every engine and game component
// type registered (the UI's, the game camera's clip set, the players' motions and animation
// overriders, and the engine's skinned meshes). A good template instantiates and is
// freed; a bad one is a format error that leaves no scene object behind. Nothing may crash or leak.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/context/EngineContext.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "fuzz/FuzzSupport.h"
#include "match/players/BatterAnimOverrider.h"
#include "match/players/PitcherAnimOverrider.h"
#include "presentation/animation/PlayerMotionSet.h"
#include "presentation/camera/CameraClipSet.h"
#include "presentation/stadium/CrowdTemplateTypes.h"
#include "ui/framework/UITemplateComponents.h"
#include "ui/friend/FriendTemplateComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ballpark::fuzz::QuietConsole();
    static const bool registered = [] {
        ballpark::RegisterUITemplateComponents();
        ballpark::RegisterFriendTemplateComponents();
        ballpark::CameraClipSet::RegisterTemplateType();
        ballpark::PlayerMotionSet::RegisterTemplateType();
        ballpark::BatterAnimOverrider::RegisterTemplateType();
        ballpark::PitcherAnimOverrider::RegisterTemplateType();
        ballpark::CrowdTemplateTypes::Register();
        return true;
    }();
    (void)registered;
    engine::EngineContext client;
    engine::EngineContext::Scope scope(client);
    // A template may name another one (a shared mesh); none is found, so a parse never loads a
    // shipped file and every object it makes is its own.
    engine::Resources::root("/nonexistent/fuzz-ui-template");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int before = engine::Scene::objectCount();
    try {
        auto asset = engine::TemplateAsset::Parse("UIPrefabs/Fuzz", text);
        if (engine::GameObject* copy = asset->Instantiate()) engine::Object::DestroyImmediate(copy);
        if (engine::GameObject* root = asset->root()) engine::Object::DestroyImmediate(root);
    } catch (const engine::AssetFormatError&) {
        if (engine::Scene::objectCount() != before) std::abort();
    }
    return 0;
}
