/*
 * Turns a control's name into its id, throwing for unknown text instead of returning a default.
 */
#include "foundation/BTC_TYPE.h"

namespace ballpark {

BTC_TYPE ParseControlId(const std::string& name) {
    BTC_TYPE id;
    if (!engine::Enum<BTC_TYPE>::TryParse(name, id)) throw UnknownControlError("Unknown control id '" + name + "'");
    return id;
}

}  // namespace ballpark
