/*
 * Encrypts and decrypts short texts with RSA keys written as XML, using PKCS#1 v1.5 padding and
 * Base64 for the cipher text. A key's elements are cut out of the XML, decoded to big numbers and
 * assembled into an OpenSSL key, which one shared routine then uses in either direction. Errors
 * end in std::runtime_error. The key is parsed anew on each call, so no key is kept between calls.
 */
#include "core/RsaXmlKey.h"

#include <fmt/format.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace vell::core::rsa {

namespace {

// The free function is a template argument, so the deleter has no state and unique_ptr calls it
// only for non-null pointers.
template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T* p) const {
        Free(p);
    }
};
using Bignum = std::unique_ptr<BIGNUM, Deleter<BN_free>>;
using ParamBuilder = std::unique_ptr<OSSL_PARAM_BLD, Deleter<OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, Deleter<OSSL_PARAM_free>>;
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, Deleter<EVP_PKEY_CTX_free>>;

// Reports the oldest error in OpenSSL's queue, if there is one, and then empties the queue so that
// leftovers can't show up in a later, unrelated message.
[[noreturn]] void fail(std::string_view what) {
    std::string reason;
    if (unsigned long code = ERR_get_error()) {
        char buf[256];
        ERR_error_string_n(code, buf, sizeof buf);
        reason = std::string(": ") + buf;
    }
    ERR_clear_error();
    throw std::runtime_error("RSA " + std::string(what) + reason);
}

// A plain text search, not an XML parser: the first exact opening tag counts, and one with
// attributes isn't found. The angle brackets keep P from matching inside DP.
std::optional<std::string> element(std::string_view xml, std::string_view name) {
    const std::string open = fmt::format("<{}>", name);
    const std::string close = fmt::format("</{}>", name);
    std::size_t start = xml.find(open);
    if (start == std::string_view::npos) return std::nullopt;
    start += open.size();
    std::size_t end = xml.find(close, start);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(xml.substr(start, end - start));
}

// A missing element gives null, so the caller decides whether it was required; one that is present
// but empty or undecodable throws.
Bignum number(std::string_view xml, std::string_view name) {
    auto text = element(xml, name);
    if (!text) return nullptr;
    auto bytes = fromBase64(*text);
    if (!bytes || bytes->empty()) fail("key: <" + std::string(name) + "> is not Base64");
    return Bignum(BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes->data()),
                            static_cast<int>(bytes->size()), nullptr));
}

Key readKey(std::string_view xml, bool needPrivate) {
    struct Part {
        const char* element;
        const char* param;
    };
    static constexpr Part kPublic[] = {{"Modulus", OSSL_PKEY_PARAM_RSA_N},
                                       {"Exponent", OSSL_PKEY_PARAM_RSA_E}};
    // D must stay first, since readKey requires index 0 and treats the rest as optional.
    static constexpr Part kPrivate[] = {
        {"D", OSSL_PKEY_PARAM_RSA_D},          {"P", OSSL_PKEY_PARAM_RSA_FACTOR1},
        {"Q", OSSL_PKEY_PARAM_RSA_FACTOR2},    {"DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
        {"DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2}, {"InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1},
    };
    ParamBuilder builder(OSSL_PARAM_BLD_new());
    // The builder keeps only pointers to the pushed numbers, so they must live until
    // OSSL_PARAM_BLD_to_param has copied them.
    std::vector<Bignum> numbers;
    auto push = [&](const Part& part, bool required) {
        Bignum n = number(xml, part.element);
        if (!n) {
            if (required) fail("key: no <" + std::string(part.element) + ">");
            return;
        }
        if (!OSSL_PARAM_BLD_push_BN(builder.get(), part.param, n.get())) fail("key");
        numbers.push_back(std::move(n));
    };
    for (const Part& part : kPublic) push(part, true);
    if (needPrivate) {
        push(kPrivate[0], true);
        for (std::size_t i = 1; i < std::size(kPrivate); ++i) push(kPrivate[i], false);
    }
    Params params(OSSL_PARAM_BLD_to_param(builder.get()));
    KeyContext ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) <= 0 ||
        EVP_PKEY_fromdata(ctx.get(), &key, needPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY,
                          params.get()) <= 0) {
        fail("key");
    }
    return Key(key);
}

// Handles a single RSA block without splitting. Padding takes at least 11 bytes, so a 2048-bit key
// (256 bytes) encrypts at most 245 bytes, and longer input throws.
template <typename Init, typename Run>
std::string crypt(EVP_PKEY* key, std::string_view input, Init init, Run run, const char* what) {
    KeyContext ctx(EVP_PKEY_CTX_new(key, nullptr));
    if (!ctx || init(ctx.get()) <= 0 || EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) <= 0)
        fail(what);
    const auto* in = reinterpret_cast<const unsigned char*>(input.data());
    std::size_t length = 0;
    // Without an output buffer this call only reports the largest possible size.
    if (run(ctx.get(), nullptr, &length, in, input.size()) <= 0) fail(what);
    std::string out(length, '\0');
    if (run(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &length, in, input.size()) <= 0)
        fail(what);
    // The second call sets the real length: decrypting a 5-byte text with a 2048-bit key shrinks
    // the buffer from 256 to 5.
    out.resize(length);
    return out;
}

}  // namespace

// The padding contains random bytes, so the same text encrypts differently each time.
std::string encrypt(std::string_view publicKeyXml, std::string_view plain) {
    Key key = readKey(publicKeyXml, false);
    return toBase64(crypt(key.get(), plain, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, "encryption"));
}

std::string decrypt(std::string_view privateKeyXml, std::string_view cipher) {
    // Decoded before the key is read, so bad cipher text is reported even when the key is bad too.
    auto bytes = fromBase64(cipher);
    if (!bytes) throw std::runtime_error("RSA decryption: the text is not Base64");
    Key key = readKey(privateKeyXml, true);
    return crypt(key.get(), *bytes, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, "decryption");
}

std::string toBase64(std::string_view bytes) {
    // Four characters for each started group of 3 bytes: 4 bytes give 8. EVP_EncodeBlock also
    // writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

// Whitespace is skipped, so wrapped text decodes too. Empty input gives an empty string, not
// nullopt.
std::optional<std::string> fromBase64(std::string_view text) {
    std::string clean;
    for (char c : text) {
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') clean.push_back(c);
    }
    if (clean.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=') ++padding;
    std::string out(3 * clean.size() / 4, '\0');
    int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes, so they are cut here: QUI= decodes to 3 bytes,
    // and one padding sign leaves the 2 bytes AB.
    out.resize(static_cast<std::size_t>(n) - padding);
    return out;
}

}  // namespace vell::core::rsa
