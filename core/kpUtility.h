// The client's static toolbox: duration and date texts, delayed calls, random picks, the expression
// evaluator, plane geometry and range tests, touch tests, validators, a keyed encoder and RSA.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vell::core {

class kpUtility {
  public:
    static inline std::int32_t randIdx = 1;

    // Expression evaluator: infix text to postfix, postfix items separated by '|'.
    static std::string calcsExpression(std::string_view expression);
    static std::string calcuExpressionEx(std::string_view expression);
    static bool verifyOP(std::string_view operator1, std::string_view operator2);
    static float calculate(float operand1, float operand2, std::string_view operator2);
    static bool isNumber(char c) { return c >= '0' && c <= '9'; }

    // Lists and texts.
    template <typename T>
    static void Swap(std::vector<T>& my, std::vector<T>& other) {
        std::swap(my, other);
    }
    static std::vector<std::string> SplitWithString(std::string_view sourceString,
                                                    std::string_view splitString);
    static std::vector<std::int32_t> calcMask(std::int32_t val);
    static void recursiveCalcMask(std::int32_t val, const std::vector<std::int64_t>& arr,
                                  std::vector<std::int64_t>& outArr);

    // Validators: true when the pattern finds a match in the text.
    static bool IsTelephone(std::string_view str_telephone);
    static bool IsHandset(std::string_view str_handset);
    static bool IsIDcard(std::string_view str_idcard);
    static bool IsNumber(std::string_view str_number);
    static bool IsPostalcode(std::string_view str_postalcode);
    static bool IsEmail(std::string_view str_Email);

    // Keyed text encoder: "@" + (key byte + text byte) per byte; any failure gives src back.
    static std::string encode(std::string_view src, std::string_view key);
    static std::string decode(std::string_view src, std::string_view key);
};

}  // namespace vell::core
