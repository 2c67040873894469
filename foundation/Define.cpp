/*
 * Supplies shared colour and vector constants and works out the data folder for the running
 * platform. The folder is written as a pair of strings, either into the client context's state or
 * into strings the caller passes.
 */
#include "foundation/Define.h"

#include "engine/context/EngineContext.h"
#include "engine/io/Application.h"

namespace ballpark {

Define::State& Define::S() { return EngineContext::Current().Get<State>(); }

const Color Define::GRADE_2_COLOR(0.25f, 0.83f, 0.95f, 1.0f);
const Color Define::GRADE_3_COLOR(1.0f, 0.42f, 0.44f, 1.0f);
const Color Define::GRADE_4_COLOR(0.6f, 0.329f, 1.0f, 1.0f);
const Color Define::GRADE_5_COLOR(1.0f, 0.96f, 0.24f, 1.0f);

const Vector3 Define::VECTOR_ZERO(0.0f, 0.0f, 0.0f);
const Vector2 Define::VECTOR2_ZERO(0.0f, 0.0f);
const Vector3 Define::VECTOR_SCALE_DEFAULT(1.0f, 1.0f, 1.0f);

void Define::SetFilePath() { SetFilePath(S().m_directoryPath, S().m_filePath); }

// Both strings are set together, with and without a trailing slash: a folder "/data" gives
// directory "/data" and file "/data/".
void Define::SetFilePath(std::string& directory, std::string& file) {
    std::string folder;
    // The editor is tested first, so the platform is not consulted there.
    if (Application::isEditor()) {
        folder = Application::dataPath();
    } else {
        switch (Application::platform()) {
            case RuntimePlatform::IPhonePlayer:
                folder = Application::dataPath();
                break;
            case RuntimePlatform::Android:
            // The desktop players stand in for the phone build: their data lives in the
            // persistent folder too, never in the working folder.
            case RuntimePlatform::LinuxPlayer:
            case RuntimePlatform::WindowsPlayer:
            case RuntimePlatform::OSXPlayer:
                folder = Application::persistentDataPath();
                break;
            default:
                // On any other platform both strings keep their previous values.
                return;
        }
    }
    directory = folder;
    file = folder + "/";
}

std::string Define::GetiPhoneDocumentsPath() { return Application::dataPath(); }

}  // namespace ballpark
