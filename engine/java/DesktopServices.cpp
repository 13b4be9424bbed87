// The platform SDK's services as the desktop answers them.

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/java/DesktopInternal.h"

namespace engine::java {

using nlohmann::json;

namespace {

std::string hex(const unsigned char* bytes, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// A device id that stays the same across runs on one machine, without exposing the machine id.
std::string machineDeviceId() {
    // The whole file goes into the seed, trailing newline included, so trimming it would change
    // the id. Without a readable, non-empty file the host name takes its place, and the id then
    // changes when the host is renamed.
    std::string seed;
    std::ifstream in("/etc/machine-id");
    if (in) seed.assign(std::istreambuf_iterator<char>(in), {});
    if (seed.empty()) {
        // Zero-filled, with the last byte kept out of the call's reach, so a host name cut to fit
        // still ends in a null.
        char host[256] = {};
        if (gethostname(host, sizeof host - 1) == 0) seed = host;
    }
    seed = "desktop-device:" + seed;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(seed.data(), seed.size(), digest, &len, EVP_sha256(), nullptr);
    // Keeps the first 16 of the digest's 32 bytes, which gives an id of 32 hex digits.
    return hex(digest, 16);
}

// Returns 32 hex digits made from 16 random bytes. RAND_bytes reports success with 1 alone; on any
// other result the bytes can't be used, so this throws.
std::string newToken() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw JavaException("no random source for the token");
    return hex(bytes, sizeof bytes);
}

std::string list(const std::vector<std::string>& items) {
    return json(items).dump();
}

std::string boolean(bool b) {
    return b ? "true" : "false";
}

// Tries `name` first and then `alt`. A key whose value isn't a string counts as absent, but an
// empty string is returned as found. The result is empty when neither key fits.
std::string field(const json& record, const char* name, const char* alt) {
    for (const char* key : {name, alt}) {
        auto it = record.find(key);
        if (it != record.end() && it->is_string()) return it->get<std::string>();
    }
    return {};
}

void recordEvent(Impl& impl, const DesktopService& s, std::string name, std::string id, const json& data) {
    impl.events.push_back(AnalyticsEvent{s.target(), std::move(name), std::move(id), data.dump()});
}

void installPackage(Impl& impl) {
    const DesktopConfig& c = impl.config;
    impl.service("PackageService")
        .plain("getLoginServiceProviders", [&c](const Texts&) { return list(c.loginProviders); })
        .plain("getShareServiceProviders", [](const Texts&) { return list({}); })
        .plain("getPayServiceProviders", [&c](const Texts&) { return list(c.payProviders); })
        .plain("getServiceProviders", [](const Texts&) { return list({}); })
        .plain("isQoAccountAvailable", [](const Texts&) { return boolean(false); })
        .promise("getVersionInfo", [&impl](const Texts&) { return impl.resolved(literal("desktop")); })
        .plain("isServiceExists",
               [&impl](const Texts& a) {
                   // The map is read at call time, so services installed after this one are found
                   // too. Both parts of the key must match: a name that is only installed with an
                   // extra isn't found without it.
                   return boolean(impl.services.count({textArg(a, 0), textArg(a, 1)}) > 0);
               })
        .promise("initializeSDK", [&impl](const Texts&) { return impl.resolved(std::nullopt); })
        .plain("setEngineLanguage",
               [&impl](const Texts& a) {
                   impl.engineLanguage = textArg(a, 0);
                   return std::nullopt;
               })
        .plain("setGDPRPermission", [](const Texts&) { return std::nullopt; })
        .promise("getPackageLanguageList",
                 [&impl](const Texts&) { return impl.resolved(list(impl.config.languages)); })
        .plain("getRetailId", [&c](const Texts&) { return literal(c.retailId); })
        .plain("getAppKey", [&c](const Texts&) { return literal(c.appKey); })
        .plain("provideExitUI", [](const Texts&) { return boolean(false); })
        .plain("getRecommendedLanguage",
               [&c](const Texts&) { return literal(c.languages.empty() ? "" : c.languages.front()); });
}

// The account service reads what the login services below write: the token, the login type and the
// list of bound channels.
void installAccount(Impl& impl) {
    impl.service("AccountService")
        .promise("getBindingList", [&impl](const Texts&) { return impl.resolved(list(impl.bound)); })
        .promise("bind",
                 [&impl](const Texts& a) {
                     std::string platform = textArg(a, 0);
                     if (std::find(impl.bound.begin(), impl.bound.end(), platform) == impl.bound.end())
                         impl.bound.push_back(platform);
                     return impl.resolved(std::nullopt);
                 })
        .plain("getUserToken",
               [&impl](const Texts&) -> std::optional<std::string> {
                   if (impl.token.empty()) return std::nullopt;
                   return literal(impl.token);
               })
        .plain("getCurrentLoginType", [&impl](const Texts&) { return literal(impl.loginType); })
        .promise("tokenLogin",
                 [&impl](const Texts&) {
                     // Needs a token that a login has set; it keeps that token and doesn't issue a
                     // new one.
                     if (impl.token.empty())
                         return impl.rejected(
                             JavaError{kTokenExpiredCode, "token expired", kTokenExpiredCode, ""});
                     return impl.resolved(std::nullopt);
                 })
        .plain("getUserType", [](const Texts&) { return std::string("0"); });

    // A login service per offered channel, and the device's: each login gives a new token and binds
    // its channel.
    std::vector<std::string> channels = impl.config.loginProviders;
    // Device login is installed even when the config leaves it out, though
    // getLoginServiceProviders still lists just the configured channels. With an empty list,
    // `channels` becomes {"device"}.
    if (std::find(channels.begin(), channels.end(), "device") == channels.end()) channels.push_back("device");
    for (const std::string& channel : channels)
        impl.service("LoginService", channel).promise("login", [&impl, channel](const Texts&) {
            // The token comes first because newToken can throw; the login type and bindings then
            // stay as they were.
            impl.token = newToken();
            impl.loginType = channel;
            if (std::find(impl.bound.begin(), impl.bound.end(), channel) == impl.bound.end())
                impl.bound.push_back(channel);
            return impl.resolved(literal(channel));
        });
}

void installDevice(Impl& impl) {
    const DesktopConfig& c = impl.config;
    // The device id comes from the Impl, not the config, whose own value may be empty. Only top
    // and bottom insets count as a notch: safeLeft = 40 with the others 0 answers "false".
    impl.service("DeviceService")
        .plain("hideBar", [](const Texts&) { return std::nullopt; })
        .plain("getQoDeviceId", [&impl](const Texts&) { return literal(impl.deviceId); })
        .plain("getDeviceType", [&c](const Texts&) { return literal(c.deviceType); })
        .plain("getDeviceOs", [&c](const Texts&) { return literal(c.deviceOs); })
        .plain("getOsVersion", [&c](const Texts&) { return literal(c.osVersion); })
        .plain("getNetworkType", [&c](const Texts&) { return literal(c.networkType); })
        .plain("getDeviceLanguage", [&c](const Texts&) { return literal(c.deviceLanguage); })
        .plain("isStorageEnough", [](const Texts&) { return boolean(true); })
        .plain("isNotchScreen", [&c](const Texts&) { return boolean(c.safeTop > 0 || c.safeBottom > 0); })
        .plain("copyClipboard",
               [&impl](const Texts& a) {
                   impl.clipboard = textArg(a, 0);
                   return std::nullopt;
               })
        .plain("pasteClipboard", [&impl](const Texts&) { return literal(impl.clipboard); })
        .plain("exit",
               [&impl](const Texts&) {
                   impl.exitRequested = true;
                   return std::nullopt;
               })
        .plain("getNetworkCode", [](const Texts&) { return literal(""); })
        .plain("getDeviceCountryCode", [](const Texts&) { return literal(""); })
        .plain("getSafeRectArea", [&c](const Texts&) {
            return json{
                {"left", c.safeLeft}, {"right", c.safeRight}, {"top", c.safeTop}, {"bottom", c.safeBottom}}
                .dump();
        });

    impl.service("ObbService")
        .plain("isObbExist", [](const Texts&) { return boolean(true); })
        .plain("downloadObb", [&impl](const Texts& a) {
            // The arguments are ids of two game-side objects. The call on the second is queued
            // first, with "1" and "1", and then the call on the first, with "0". Both go through
            // the queue, so neither runs inside this handler.
            impl.enqueue(refArg(a, 1), MessageType::Call, "call", {"1", "1"}, 0);
            impl.enqueue(refArg(a, 0), MessageType::Call, "call", {"0"}, 0);
            return std::nullopt;
        });

    auto& log = impl.service("EngineLogService");
    log.plain("log", [](const Texts&) { return std::nullopt; });
    log.plain("logCrash", [](const Texts&) { return std::nullopt; });
    impl.service("FAQService").plain("showFAQ", [](const Texts&) { return std::nullopt; });
    impl.service("StaffService").plain("showStaffWindow", [](const Texts&) { return std::nullopt; });
}

void installAnalytics(Impl& impl) {
    for (const char* extra : {"", "cavo", "appsflyer"}) {
        // `s` names the service object itself, not a loop local, so the handler can keep the
        // reference after the loop moves on.
        auto& s = impl.service("MonitorService", extra);
        s.plain("doMonitor", [&impl, &s](const Texts& a) {
            recordEvent(impl, s, textArg(a, 0), textArg(a, 1), jsonArg(a, 2));
            return std::nullopt;
        });
    }
    auto& events = impl.service("EventService");
    events.plain("sendEvent", [&impl, &events](const Texts& a) {
        recordEvent(impl, events, textArg(a, 0), "", jsonArg(a, 1));
        return std::nullopt;
    });
}

void installAdverts(Impl& impl) {
    impl.service("AdService", "facebook")
        .promise("getStatus", [&impl](const Texts&) { return impl.resolved(std::nullopt); })
        .promise("show", [&impl](const Texts&) {
            // The promise is already resolved when it gets its delay. That order works because the
            // game receives the promise only after this handler returns, so it has no awaiter yet.
            auto p = impl.resolved(std::nullopt);
            p->setDelay(impl.config.advertFrames);
            return p;
        });
}

void installPay(Impl& impl) {
    // Each provider gets its own service, but they all work on the same purchases and unconsumed
    // orders in the Impl, so an order paid through one can be consumed through another.
    for (const auto& provider : impl.config.payProviders) {
        impl.service("PayService", provider)
            .plain("getProductLocalPrice",
                   [](const Texts& a) {
                       json out = json::array();
                       json ids = jsonArg(a, 0);
                       if (ids.is_array())
                           for (const auto& id : ids)
                               out.push_back({{"productId", id}, {"amount", "1.00"}, {"currency", "USD"}});
                       return out.dump();
                   })
            .promise("pay",
                     [&impl](const Texts& a) {
                         Purchase p;
                         json product = jsonArg(a, 0);
                         if (product.is_object()) p.productId = field(product, "ProductId", "productId");
                         p.role = jsonArg(a, 1).dump();
                         p.payload = jsonArg(a, 2).dump();
                         p.outcome = impl.nextPurchase;
                         // The record must be stored before the index is taken and before settle
                         // runs, as settle writes the outcome and order number to
                         // purchases[index], not to the local copy. The first purchase gets index
                         // 0.
                         impl.purchases.push_back(p);
                         PendingPurchase pending{impl.purchases.size() - 1, impl.pending()};
                         // A Pending outcome parks the promise for a later settle; the other
                         // outcomes settle it here, before the game has it.
                         if (p.outcome == PurchaseOutcome::Pending)
                             impl.pendingPurchases.push_back(pending);
                         else
                             impl.settle(pending, p.outcome);
                         return pending.promise;
                     })
            .promise("checkUnconsumedOrder",
                     [&impl](const Texts& a) {
                         return impl.resolved(boolean(impl.unconsumed.count(textArg(a, 0)) > 0));
                     })
            .promise("consumeOrder", [&impl](const Texts& a) {
                // Looks up by product id, not order number. Consuming removes the entry, so a
                // second call for the same product is rejected until another purchase of it is
                // approved.
                auto it = impl.unconsumed.find(textArg(a, 0));
                if (it == impl.unconsumed.end())
                    return impl.rejected(JavaError{107002, "no unconsumed order", 107002, ""});
                // Copied first, because erase destroys the entry that holds it.
                std::string order = it->second;
                impl.unconsumed.erase(it);
                impl.consumed.push_back(order);
                return impl.resolved(literal(order));
            });
    }
}

}  // namespace

// Records the outcome and passes it on to the promise; "pay" calls it at once unless the purchase
// is parked. `pending.index` must be a valid position in purchases.
void Impl::settle(const PendingPurchase& pending, PurchaseOutcome outcome) {
    Purchase& p = purchases[pending.index];
    p.outcome = outcome;
    switch (outcome) {
        case PurchaseOutcome::Approve:
            // Approvals alone use up numbers: approve, cancel, approve gives "TS1", none, "TS2".
            // The map has one entry a product, so a repeat purchase before consuming replaces the
            // order number there.
            p.orderNo = "TS" + std::to_string(++orderSeq);
            unconsumed[p.productId] = p.orderNo;
            pending.promise->resolve(literal(p.orderNo));
            break;
        case PurchaseOutcome::Cancel:
            pending.promise->reject(
                JavaError{kPayCancelledCode, "purchase cancelled", kPayCancelledCode, ""});
            break;
        case PurchaseOutcome::Fail:
            pending.promise->reject(JavaError{kPayFailedCode, "payment failed", kPayFailedCode, ""});
            break;
        case PurchaseOutcome::Pending:
            break;
    }
}

// Login channels and pay providers are read from the config once, here, so later changes to those
// lists add no services. An empty configured id is replaced by the machine's; handlers read either
// one through impl.deviceId.
void installDesktopServices(Impl& impl) {
    impl.deviceId = impl.config.deviceId.empty() ? machineDeviceId() : impl.config.deviceId;
    installPackage(impl);
    installAccount(impl);
    installDevice(impl);
    installAnalytics(impl);
    installAdverts(impl);
    installPay(impl);
}

}  // namespace engine::java
