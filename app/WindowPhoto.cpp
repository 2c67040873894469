#include "app/WindowPhoto.h"

#include <exception>

#include "app/WindowDressing.h"
#include "app/WindowOutfit.h"
#include "cards/PlayerCard.h"
#include "data/ItemManager.h"
#include "engine/render/SceneDrawer.h"
#include "engine/scene/Object.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "presentation/animation/PlayerBones.h"

namespace ballpark::app {

bool WindowPhoto::RenderFace(const engine::Camera& camera, GameObject* model, const PlayerCard& card,
                             engine::RenderTexture& target) {
    // The figure stands only for the picture: the body goes back to the pool without it, so a model
    // made from it later is dressed for its own use.
    Transform* figure = nullptr;
    if (model) {
        if (Transform* old = PlayerBones::Find(model, PlayerBones::eRoot)) Object::DestroyImmediate(old->gameObject());
        ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
        const WindowOutfit::Outfit outfit =
            items ? WindowOutfit::Of(items->GetPlayerPartsIDListByPhoto(card.PARTS_WEARER()), card, TEAM_TYPE::eTM_HOME,
                                     false, false)
                  : WindowOutfit::Plain(WindowOutfit::kHomeCloth, WindowOutfit::kCap);
        figure = WindowDressing::MakeFigure(model, outfit);
    }
    bool drawn = true;
    try {
        m_Drawer.DrawInto(camera, target);
    } catch (const std::exception& e) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("WindowPhoto: the face photo cannot be drawn: ") + e.what());
        drawn = false;
    }
    if (figure) Object::DestroyImmediate(figure->gameObject());
    return drawn;
}

}  // namespace ballpark::app
