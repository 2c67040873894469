#pragma once
// RenderTexture: a texture a camera renders into instead of the screen. Headless it holds its size
// and, once created, its pixels (8-bit RGBA, rows from the top), which the capture backend draws.
//
//     engine::RenderTexture preview(512, 512);
//     camera->targetTexture(&preview);
//
// Create allocates the pixels (a texture is created on its first use when not before); Release
// frees them again, and the texture can be created anew. RenderTexture::active() is the render
// target that reads of pixels take (none: the screen). Sizes below 1 are taken as 1. Main thread only.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/Asset.h"

namespace engine {

enum class RenderTextureFormat { ARGB32, Default };
enum class RenderTextureReadWrite { Default, Linear, sRGB };

class RenderTexture {
public:
    RenderTexture(int width, int height, int depth = 0, RenderTextureFormat format = RenderTextureFormat::ARGB32,
                  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default)
        : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_depth(depth), m_format(format),
          m_readWrite(readWrite) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    int depth() const { return m_depth; }
    RenderTextureFormat format() const { return m_format; }
    RenderTextureReadWrite readWrite() const { return m_readWrite; }

    const std::string& name() const { return m_name; }
    void name(std::string value) { m_name = std::move(value); }
    FilterMode filterMode() const { return m_filterMode; }
    void filterMode(FilterMode value) { m_filterMode = value; }
    TextureWrapMode wrapMode() const { return m_wrapMode; }
    void wrapMode(TextureWrapMode value) { m_wrapMode = value; }
    bool useMipMap() const { return m_useMipMap; }
    void useMipMap(bool value) { m_useMipMap = value; }
    // Kept out of saved scenes (a window's editor reads it; nothing is saved headless).
    bool dontSave() const { return m_dontSave; }
    void dontSave(bool value) { m_dontSave = value; }

    bool IsCreated() const { return !m_pixels.empty(); }
    void Create() {
        if (m_pixels.empty()) m_pixels.assign(static_cast<size_t>(m_width) * m_height * 4, 0);
    }
    void Release() { std::vector<std::uint8_t>().swap(m_pixels); }
    // Marks the contents as not needed; headless the pixels are cleared to transparent black.
    void DiscardContents() {
        if (!m_pixels.empty()) std::fill(m_pixels.begin(), m_pixels.end(), std::uint8_t{0});
    }

    // The pixels, created on first use.
    std::vector<std::uint8_t>& pixels() {
        Create();
        return m_pixels;
    }
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }

    // Kept per engine context.
    static RenderTexture* active();
    static void active(RenderTexture* value);

private:
    int m_width;
    int m_height;
    int m_depth;
    RenderTextureFormat m_format;
    RenderTextureReadWrite m_readWrite;
    std::string m_name;
    FilterMode m_filterMode = FilterMode::Bilinear;
    TextureWrapMode m_wrapMode = TextureWrapMode::Repeat;
    bool m_useMipMap = false;
    bool m_dontSave = false;
    std::vector<std::uint8_t> m_pixels;
};

}  // namespace engine
