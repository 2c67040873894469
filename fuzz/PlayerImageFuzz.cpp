// A stored player or team picture: the input is read as the PNG bytes of an image column. A picture
// that decodes becomes a texture of its size; any other bytes count as missing. Nothing may crash.
#include <cstdlib>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "ui/custom/CustomizeSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ballpark::fuzz::QuietConsole();
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::shared_ptr<engine::Texture2D> texture = ballpark::CustomizeSystem::ReadImage(bytes, "f_face fuzz");
    if (texture && (texture->width() < 1 || texture->height() < 1 || texture->encoded() != bytes)) std::abort();
    return 0;
}
