// RSA with PKCS#1 v1.5 padding over keys in the XML key format (<RSAKeyValue> holding base-64
// <Modulus>, <Exponent> and, for a private key, <P>, <Q>, <DP>, <DQ>, <InverseQ>, <D>).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vell::core::rsa {

// Throw std::runtime_error with the crypto library's reason on a bad key, a too long text or a
// cipher text that is not for that key.
std::string encrypt(std::string_view publicKeyXml, std::string_view plain);
std::string decrypt(std::string_view privateKeyXml, std::string_view cipher);

std::string toBase64(std::string_view bytes);
// None when text is not Base64.
std::optional<std::string> fromBase64(std::string_view text);

}  // namespace vell::core::rsa
