/*
 * Size, wrap mode and filter mode are taken from the target once, at construction; pixels are
 * fetched from it on each read.
 */
#include "engine/render/RenderTargetTexture.h"

#include <stdexcept>

namespace engine {

namespace {

// The target, checked before anything reads it (a constructor's arguments are read in any order).
const RenderTexture& Checked(const std::shared_ptr<RenderTexture>& target) {
    if (!target) throw std::invalid_argument("RenderTargetTexture: no render texture to follow");
    return *target;
}

}  // namespace

RenderTargetTexture::RenderTargetTexture(std::string name, std::shared_ptr<RenderTexture> target)
    : Texture(std::move(name), Checked(target).width(), Checked(target).height()), m_target(std::move(target)) {
    wrapMode(m_target->wrapMode());
    filterMode(m_target->filterMode());
}

std::vector<std::uint8_t> RenderTargetTexture::GetPixels32() const {
    // m_target points to a non-const texture, so pixels() would allocate here; this check keeps a
    // read from creating the target.
    if (!m_target->IsCreated()) return std::vector<std::uint8_t>(static_cast<std::size_t>(width()) * height() * 4, 0);
    return m_target->pixels();
}

std::shared_ptr<Asset> RenderTargetTexture::Clone() const {
    auto copy = std::make_shared<RenderTargetTexture>(name(), m_target);
    // The constructor gave the copy the target's modes, while this texture's may have changed
    // since.
    copy->wrapMode(wrapMode());
    copy->filterMode(filterMode());
    return copy;
}

}  // namespace engine
