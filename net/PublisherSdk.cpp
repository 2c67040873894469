/*
 * Answers every SDK operation locally and on the spot, calling the listener before the operation
 * returns. Logins and purchases take their result from queues filled beforehand by ScriptLogin and
 * ScriptPurchase, except a guest login, which uses the device id. Each operation updates the
 * object's own state before it calls the listener, so a listener that reads the SDK back, or calls
 * it again, meets the new state. Initialize has to come first: without a listener, Login, Coupon
 * and Purchase return without using up a script or a coupon.
 */
#include "net/PublisherSdk.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/guid/Guid.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "net/SdkSettings.h"

namespace ballpark {

namespace {

// A store never gives two purchases one order id, and the game server grants an order id once: the
// stand-in keeps the last number it gave in the data folder, written (atomically) before the purchase
// is confirmed, so the purchases of a later run on the same device get new ones. A file that is there
// but cannot be read as a number leaves the numbers given before unknown: the purchase gets an order
// id of its own (a new GUID) in place of a number that may have been given. A number that cannot be
// kept gives nothing, with the reason: a later purchase would get it again, so this one fails
// uncharged.
std::optional<std::string> NextOrderId(std::string& why) {
    const std::string folder = engine::Application::persistentDataPath();
    const std::string path = engine::Path::Combine(folder.empty() ? "." : folder, "publisher-last-order");
    // Stays 0 when the read returns nothing, so the first purchase on a fresh folder gets
    // "order-1".
    std::int64_t last = 0;
    try {
        if (const auto bytes = engine::File::TryReadAllBytes(path)) {
            const char* first = reinterpret_cast<const char*>(bytes->data());
            const char* end = first + bytes->size();
            const auto read = std::from_chars(first, end, last);
            // The whole content must be one number: "41" passes, while "41" followed by a line
            // break, or an empty file, does not, since read.ptr must reach the end. INT64_MAX is
            // turned away because last + 1 below would overflow. The file is left as it is, so
            // later purchases take the GUID path too.
            if (read.ec != std::errc() || read.ptr != end || last < 0 || last == INT64_MAX) {
                engine::Console::LogWarning("The store stand-in's last order number is damaged; the purchase gets an order id of its own");
                return "order-" + engine::Guid::NewGuid().ToString();
            }
        }
        // Written before the id is returned: with 41 in the file, 42 is stored first and
        // "order-42" is then given. If the write throws, the number has not been handed to anyone.
        engine::File::WriteAllText(path, std::to_string(last + 1));
    } catch (const std::exception& e) {
        why = e.what();
        return std::nullopt;
    }
    return "order-" + std::to_string(last + 1);
}

}  // namespace

// Every failure or cancel returns before the member id and last login type are touched, so an
// earlier login stays in place.
void LocalPublisherSdk::Login(GAMEPOT_LOGIN_TYPE type) {
    if (!m_Listener) return;
    GamePotUserInfo info;
    if (type == GAMEPOT_LOGIN_TYPE::GUEST) {
        const std::string device = SdkSettings::DeviceId();
        if (device.empty()) {
            m_Listener->onLoginFailure({"The device id is not set", -1});
            return;
        }
        // A guest carries nothing but the member id; name, token and the other fields stay empty.
        // A guest login is not added to m_Linked either.
        info.memberid = device;
    } else {
        std::deque<LoginScript>& scripts = m_LoginScripts[type];
        if (scripts.empty()) {
            m_Listener->onLoginFailure({"This login type is not available", -2});
            return;
        }
        LoginScript script = std::move(scripts.front());
        // Removed before the listener is called, so a listener that logs in again from its
        // callback gets the next scripted answer.
        scripts.pop_front();
        if (script.outcome == Outcome::Cancel) {
            m_Listener->onLoginCancel();
            return;
        }
        if (script.outcome == Outcome::Failure) {
            m_Listener->onLoginFailure({"The login was refused", -3});
            return;
        }
        info = std::move(script.info);
        // A repeated login with the same provider keeps a single entry, so LinkedAccounts lists
        // each type once.
        if (std::find(m_Linked.begin(), m_Linked.end(), type) == m_Linked.end()) m_Linked.push_back(type);
    }
    m_MemberId = info.memberid;
    m_LastLoginType = type;
    m_Listener->onLoginSuccess(info);
}

// Forgets the member id alone. The last login type and the linked accounts survive a logout, while
// DeleteMember clears them as well.
void LocalPublisherSdk::Logout() {
    m_MemberId.clear();
    if (m_Listener) m_Listener->onLogoutSuccess();
}

void LocalPublisherSdk::DeleteMember() {
    m_MemberId.clear();
    m_LastLoginType = GAMEPOT_LOGIN_TYPE::NONE;
    m_Linked.clear();
    if (m_Listener) m_Listener->onDeleteMemberSuccess();
}

void LocalPublisherSdk::SetPush(bool on) {
    m_bPush = on;
    if (m_Listener) m_Listener->onPushSuccess();
}

void LocalPublisherSdk::SetNightPush(bool on) {
    m_bNightPush = on;
    if (m_Listener) m_Listener->onPushNightSuccess();
}

void LocalPublisherSdk::Coupon(const std::string& code) {
    if (!m_Listener) return;
    // Codes are compared exactly, and one redemption erases one entry, so a code issued twice can
    // be redeemed twice. An empty code is refused even if it was issued.
    auto it = std::find(m_Coupons.begin(), m_Coupons.end(), code);
    if (code.empty() || it == m_Coupons.end()) {
        m_Listener->onCouponFailure({"The coupon is not valid", -1});
        return;
    }
    m_Coupons.erase(it);
    m_Listener->onCouponSuccess();
}

// Passes the notice on and changes no state here: CreateLinkingSuccess, for instance, adds nothing
// to m_Linked. Notices that take neither error nor text ignore those arguments.
void LocalPublisherSdk::Raise(Notice notice, const GamePotError& error, const std::string& text) {
    if (!m_Listener) return;
    PublisherSdkListener& l = *m_Listener;
    switch (notice) {
        case Notice::AppClose: l.onAppClose(); return;
        case Notice::ReceiveScheme: l.onReceiveScheme(text); return;
        case Notice::NeedUpdate: l.onNeedUpdate(text); return;
        case Notice::Mainternance: l.onMainternance(text); return;
        case Notice::LoadAchievementSuccess: l.onLoadAchievementSuccess(); return;
        case Notice::LoadAchievementFailure: l.onLoadAchievementFailure(error); return;
        case Notice::LoadAchievementCancel: l.onLoadAchievementCancel(); return;
        case Notice::PushStatusSuccess: l.onPushStatusSuccess(); return;
        case Notice::PushStatusFailure: l.onPushStatusFailure(error); return;
        case Notice::PushAdSuccess: l.onPushAdSuccess(); return;
        case Notice::PushAdFailure: l.onPushAdFailure(error); return;
        case Notice::CreateLinkingSuccess: l.onCreateLinkingSuccess(); return;
        case Notice::CreateLinkingFailure: l.onCreateLinkingFailure(error); return;
        case Notice::CreateLinkingCancel: l.onCreateLinkingCancel(); return;
        case Notice::DeleteLinkingSuccess: l.onDeleteLinkingSuccess(); return;
        case Notice::DeleteLinkingFailure: l.onDeleteLinkingFailure(error); return;
        case Notice::AgreeDialogSuccess: l.onAgreeDialogSuccess(); return;
        case Notice::AgreeDialogFailure: l.onAgreeDialogFailure(error); return;
    }
}

// Replaces the content of out with the types in the order of their first successful login; out is
// left untouched when the answer is false.
bool LocalPublisherSdk::LinkedAccounts(std::vector<GAMEPOT_LOGIN_TYPE>& out) const {
    if (m_Linked.empty()) return false;
    out = m_Linked;
    return true;
}

// Answers queue up per login type and are used in the order they were scripted. Those queued for
// GUEST are never read, because Login takes the device id for that type.
void LocalPublisherSdk::ScriptLogin(GAMEPOT_LOGIN_TYPE type, Outcome outcome, GamePotUserInfo info) {
    m_LoginScripts[type].push_back({outcome, std::move(info)});
}

// One queue serves all products: the next Purchase takes the front entry whatever its product id,
// and the success reports the id passed to Purchase.
void LocalPublisherSdk::ScriptPurchase(Outcome outcome, std::string price, std::string productName) {
    m_PurchaseScripts.push_back({outcome, std::move(price), std::move(productName)});
}

void LocalPublisherSdk::Purchase(const std::string& productId) {
    if (!m_Listener) return;
    if (m_PurchaseScripts.empty()) {
        m_Listener->onPurchaseFailure({"The store is not available", -1});
        return;
    }
    PurchaseScript script = std::move(m_PurchaseScripts.front());
    m_PurchaseScripts.pop_front();
    switch (script.outcome) {
        case Outcome::Success: {
            std::string why;
            const std::optional<std::string> orderId = NextOrderId(why);
            // The script is already used up here, so a retry after this failure takes the next
            // scripted answer.
            if (!orderId) {
                m_Listener->onPurchaseFailure({"The store could not keep its order number: " + why, -3});
                return;
            }
            m_Listener->onPurchaseSuccess({productId, *orderId, script.price, script.productName});
            return;
        }
        case Outcome::Failure: m_Listener->onPurchaseFailure({"The purchase was refused", -2}); return;
        case Outcome::Cancel: m_Listener->onPurchaseCancel(); return;
    }
}

}  // namespace ballpark
