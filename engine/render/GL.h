#pragma once
// GL: immediate-mode drawing, for components that draw straight after a camera has rendered
// (Behaviour::OnPostRender). A material pass is made current with Material::SetPass; vertices given
// between Begin and End are drawn with it, through the matrices on the stack: the camera's view and
// projection, or after LoadOrtho the unit square (x and y 0..1 across the render target, z -1..100).
//
//     GL::PushMatrix();
//     GL::LoadOrtho();
//     material->SetPass(0);
//     GL::Begin(GL::QUADS);
//     GL::Vertex3(0, 0, 0.1f); GL::Vertex3(1, 0, 0.1f); GL::Vertex3(1, 1, 0.1f); GL::Vertex3(0, 1, 0.1f);
//     GL::End();
//     GL::PopMatrix();
//
// Each End goes into the frame's draw list (Graphics::FrameDraws) as one draw: a mesh of two
// triangles per four vertices (a trailing group of fewer is dropped), the current pass's material
// and index, the camera that is rendering (Camera::current; none outside a render) and, after
// LoadOrtho, the orthographic projection the vertices are given in. A window's renderer draws the
// list; headless it is what the frame drew. QUADS is the one primitive drawn; another mode throws
// std::invalid_argument. Vertex outside Begin/End, Begin twice, End without Begin and PopMatrix of
// an empty stack throw std::logic_error. The state belongs to the current engine context. Main thread
// only.
#include <memory>

namespace engine {

class Material;

class GL {
public:
    static constexpr int QUADS = 7;

    static void PushMatrix();
    static void PopMatrix();
    static void LoadOrtho();
    static void Begin(int mode);
    static void Vertex3(float x, float y, float z);
    static void End();

private:
    friend class Material;
    // The pass that following draws use (Material::SetPass): a copy of the material as it stood.
    static void UsePass(std::shared_ptr<Material> material, int pass);
};

}  // namespace engine
