#pragma once
// UIStringIndex: sets its text to a UI string (NMStringTBL) by id as soon as the tables are
// loaded, trying again each frame until then, and removes itself a second after it has set it.
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"

namespace ballpark {

class UIStringIndex : public Cloneable<UIStringIndex> {
public:
    UIStringIndex() = default;

    uint32_t StringIndex = 0;
    Ref<engine::Text> TargetText;  // template setting; the object's own text when not set
    bool m_bSetted = false;

    void Start() override;
    void Update() override;

private:
    // Sets the text when the table manager exists, the id is not 0 and there is a text.
    void TrySet();
};

}  // namespace ballpark
