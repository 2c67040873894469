/*
 * Drops the count together with the handle once the object is gone.
 */
#include "foundation/ImageData.h"

namespace ballpark {

bool ImageData::IsValid() {
    if (gameObj) return true;
    Destroy();
    return false;
}

void ImageData::Destroy() {
    m_nRefeCnt = 0;
    gameObj = nullptr;
}

}  // namespace ballpark
