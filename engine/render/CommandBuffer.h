#pragma once
// CommandBuffer: a named list of rendering commands that a camera runs at a point of its frame
// (Camera::AddCommandBuffer). Headless the one command is a copy of the camera's current render
// target into a render texture, which the capture backend carries out by drawing the camera's view
// at the texture's size.
//
//     engine::CommandBuffer buffer;
//     buffer.name("noeffect");
//     buffer.Blit(engine::BuiltinRenderTextureType::CurrentActive, &texture);
//     camera->AddCommandBuffer(engine::CameraEvent::AfterEverything, &buffer);
//
// The buffer does not own the textures it copies into; a texture must outlive the buffer's runs.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class RenderTexture;

enum class BuiltinRenderTextureType { CurrentActive };
enum class CameraEvent { BeforeEverything, AfterEverything };

class CommandBuffer {
public:
    const std::string& name() const { return m_name; }
    void name(std::string value) { m_name = std::move(value); }

    void Blit(BuiltinRenderTextureType source, RenderTexture* destination) {
        if (destination != nullptr) m_copies.push_back({source, destination});
    }
    void Clear() { m_copies.clear(); }

    struct Copy {
        BuiltinRenderTextureType source;
        RenderTexture* destination;
    };
    const std::vector<Copy>& copies() const { return m_copies; }

private:
    std::string m_name;
    std::vector<Copy> m_copies;
};

}  // namespace engine
