#pragma once
// Shared constants: grade colours, reset vectors, pause limits, and the platform data folder where
// the patch record file lives.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "foundation/Engine.h"

namespace ballpark {

class Define {
public:
    static const Color GRADE_2_COLOR;
    static const Color GRADE_3_COLOR;
    static const Color GRADE_4_COLOR;
    static const Color GRADE_5_COLOR;

    static const Vector3 VECTOR_ZERO;
    static const Vector2 VECTOR2_ZERO;
    static const Vector3 VECTOR_SCALE_DEFAULT;

    // Seconds in the background after which a reconnect is not tried.
    static constexpr int32_t MAX_GSERVER_PAUSE_TIME = 300;
    static constexpr int32_t MAX_BATTLE_PAUSE_TIME = 25;

    // The state of the current client (a slot of its context).
    struct State {
        // The data folder, and the same with "/" appended; empty until SetFilePath.
        std::string m_directoryPath;
        std::string m_filePath;
    };
    static State& S();

    static void SetFilePath();
    static void SetFilePath(std::string& directory, std::string& file);
    static std::string GetiPhoneDocumentsPath();
};

}  // namespace ballpark
