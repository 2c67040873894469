/*
 * Exempts an object from scene unloading in Awake, roots only.
 */
#include "foundation/DontDestory.h"

#include "engine/scene/Scene.h"

namespace ballpark {

void DontDestory::Awake() {
    if (transform()->parent() == nullptr) DontDestroyOnLoad(gameObject());
}

}  // namespace ballpark
