#include "platform/mock/MockInfra.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/runtime/JsonText.h"
#include "engine/script/MethodHooks.h"

namespace Orrin::Mock {

MockMainThreadManager& MockMainThreadManager::Instance() {
    static MockMainThreadManager instance;
    return instance;
}

std::string Md5Helper::Md5(const std::string& value) {
    SCRIPT_HOOK_STATIC(Md5Helper, Md5, value);
    if (value.empty()) return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(value.data(), value.size(), digest, &len, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

bool Md5Helper::VerifyMd5Hash(const std::string& input, const std::string& hash) {
    SCRIPT_HOOK_STATIC(Md5Helper, VerifyMd5Hash, input, hash);
    std::string computed = Md5(input);
    return std::equal(computed.begin(), computed.end(), hash.begin(), hash.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

namespace {

bool isSecretKey(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::array<const char*, 8> secrets{"sessiontoken", "session_token", "user_token",
                                                    "token",        "x-ca-token",    "x-ca-gw-key",
                                                    "gwkey",        "password"};
    return std::find(secrets.begin(), secrets.end(), key) != secrets.end();
}

void redact(nlohmann::json& j) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (isSecretKey(it.key()))
                *it = "***";
            else
                redact(*it);
        }
    } else if (j.is_array()) {
        for (auto& item : j) redact(item);
    } else if (j.is_string()) {
        // A member that holds JSON text (a request's body) is masked inside as well.
        nlohmann::json inner = engine::runtime::parseJson(j.get<std::string>());
        if (!inner.is_discarded() && inner.is_structured()) {
            redact(inner);
            j = inner.dump();
        }
    }
}

}  // namespace

std::string redactSecrets(const std::string& text) {
    nlohmann::json j = engine::runtime::parseJson(text);
    if (j.is_discarded()) {
        std::string summary(1, '<');
        summary += std::to_string(text.size());
        summary += " bytes, not JSON>";
        return summary;
    }
    redact(j);
    return j.dump();
}

}  // namespace Orrin::Mock
