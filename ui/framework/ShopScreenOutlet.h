#pragma once
// The shop screen's answers to the store, which the UI manager passes on while the screen exists
// (the screen's class lives above this layer).
#include <string>

namespace ballpark {

class ShopScreenOutlet {
public:
    virtual ~ShopScreenOutlet() = default;
    virtual void onPurchaseSuccess(const std::string& productId, const std::string& orderId) = 0;
    virtual void onPurchaseFailure() = 0;
    virtual void onPurchaseCancel() = 0;
};

}  // namespace ballpark
