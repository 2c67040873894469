#pragma once
// RenderTexture: a texture a camera renders into instead of the screen. Headless it holds its size.
//
//     engine::RenderTexture preview(512, 512);
//     camera->targetTexture(&preview);
namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height) : m_width(width), m_height(height) {}

    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    int m_width;
    int m_height;
};

}  // namespace engine
