/*
 * Draws a material over the camera's finished picture: Start looks up the shared material once,
 * and OnPostRender copies it on first use and draws with the copy.
 */
#include "presentation/camera/RTPostRender.h"

#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace ballpark {

void RTPostRender::Start() {
    const GameObject* source = GameObject::Find(kSourceObjectName);
    const Renderer* renderer = source ? source->GetComponent<Renderer>() : nullptr;
    m_ShaderMaterial = renderer ? renderer->sharedMaterial() : nullptr;
}

void RTPostRender::OnPostRender() {
    if (!m_Mat) {
        if (!m_ShaderMaterial) return;
        // A copy is made so that the flag set next does not land on the shared material.
        m_Mat = std::make_shared<Material>(*m_ShaderMaterial);
        m_Mat->dontSave(true);
        if (const std::shared_ptr<Shader> shader = m_Mat->shader()) shader->dontSave(true);
    }
    GL::PushMatrix();
    GL::LoadOrtho();
    // SetPass must precede the quad it applies to.
    for (int pass = 0; pass < m_Mat->passCount(); ++pass) {
        m_Mat->SetPass(pass);
        GL::Begin(GL::QUADS);
        GL::Vertex3(0.0f, 0.0f, 0.1f);
        GL::Vertex3(1.0f, 0.0f, 0.1f);
        GL::Vertex3(1.0f, 1.0f, 0.1f);
        GL::Vertex3(0.0f, 1.0f, 0.1f);
        GL::End();
    }
    // Restores the matrices that LoadOrtho replaced.
    GL::PopMatrix();
}

}  // namespace ballpark
