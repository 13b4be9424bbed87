#include "core/kpUtility.h"

#include <cstdio>
#include <regex>
#include <stdexcept>

#include "core/NumberText.h"

namespace vell::core {

namespace {

bool isOperator(char c) {
    return c == '*' || c == '/' || c == '+' || c == '-';
}

// Float in general format with at most 7 significant digits.
std::string floatText(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    return buf;
}

bool matches(std::string_view text, const std::regex& pattern) {
    return std::regex_search(text.begin(), text.end(), pattern);
}

}  // namespace

std::string kpUtility::calcsExpression(std::string_view text) {
    std::string expression;
    for (char c : text) {
        if (c != ' ') expression.push_back(c);
    }
    std::string output;
    std::vector<char> ops;
    auto emit = [&output](char op) {
        output.push_back(op);
        output.push_back('|');
    };
    std::size_t i = 0;
    while (i < expression.size()) {
        char c = expression[i];
        if (isNumber(c)) {
            while (i < expression.size() && isNumber(expression[i])) output.push_back(expression[i++]);
            output.push_back('|');
            continue;
        }
        if (c == '(') {
            ops.push_back(c);
        } else if (c == ')') {
            while (!ops.empty() && ops.back() != '(') {
                emit(ops.back());
                ops.pop_back();
            }
            if (!ops.empty()) ops.pop_back();
        } else if (isOperator(c)) {
            while (!ops.empty() && ops.back() != '(' &&
                   !verifyOP(std::string_view(&expression[i], 1), std::string_view(&ops.back(), 1))) {
                emit(ops.back());
                ops.pop_back();
            }
            ops.push_back(c);
        }
        ++i;
    }
    while (!ops.empty()) {
        emit(ops.back());
        ops.pop_back();
    }
    if (!output.empty() && output.back() == '|') output.pop_back();
    return calcuExpressionEx(output);
}

std::string kpUtility::calcuExpressionEx(std::string_view expression) {
    if (expression.empty() || expression == "0") return "1";
    std::vector<std::string> stack;
    for (const std::string& raw : SplitWithString(expression, "|")) {
        std::string item;
        for (char c : raw) {
            if (c != ' ') item.push_back(c);
        }
        if (item.empty()) continue;
        if (isNumber(item.front())) {
            stack.push_back(item);
            continue;
        }
        if (stack.empty()) continue;
        float operand2 = requireFloat(stack.back());
        stack.pop_back();
        if (stack.empty()) continue;
        float operand1 = requireFloat(stack.back());
        stack.pop_back();
        stack.push_back(floatText(calculate(operand1, operand2, item)));
    }
    if (stack.empty())
        throw std::invalid_argument("expression has no value: \"" + std::string(expression) + "\"");
    return stack.front();
}

bool kpUtility::verifyOP(std::string_view operator1, std::string_view operator2) {
    return (operator1 == "*" || operator1 == "/") && (operator2 == "+" || operator2 == "-");
}

float kpUtility::calculate(float operand1, float operand2, std::string_view op) {
    if (op == "*") return operand1 * operand2;
    if (op == "/") return operand1 / operand2;
    if (op == "+") return operand1 + operand2;
    if (op == "-") return operand1 - operand2;
    return operand1;
}

std::vector<std::string> kpUtility::SplitWithString(std::string_view sourceString,
                                                    std::string_view splitString) {
    if (splitString.empty()) return {std::string(sourceString)};
    std::vector<std::string> pieces;
    std::size_t pos = 0;
    while (true) {
        std::size_t at = sourceString.find(splitString, pos);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(sourceString.substr(pos, at - pos));
        pos = at + splitString.size();
    }
    pieces.emplace_back(sourceString.substr(pos));
    return pieces;
}

std::vector<std::int32_t> kpUtility::calcMask(std::int32_t val) {
    if (val <= 0) return {};
    std::vector<std::int64_t> arr;
    std::int64_t p = 1;
    while (p <= val) {
        arr.push_back(p);
        p <<= 1;
    }
    arr.push_back(p);
    std::vector<std::int64_t> powers;
    recursiveCalcMask(val, arr, powers);
    std::vector<std::int32_t> bits;
    bits.reserve(powers.size());
    for (std::int64_t power : powers) {
        std::int32_t bit = 0;
        while ((std::int64_t{1} << bit) < power) ++bit;
        bits.push_back(bit);
    }
    return bits;
}

void kpUtility::recursiveCalcMask(std::int32_t val, const std::vector<std::int64_t>& arr,
                                  std::vector<std::int64_t>& outArr) {
    for (std::size_t i = 0; i < arr.size(); ++i) {
        if (arr[i] == val) {
            outArr.push_back(val);
            return;
        }
        if (arr[i] < val && i + 1 < arr.size() && arr[i + 1] > val) {
            recursiveCalcMask(static_cast<std::int32_t>(val - arr[i]), arr, outArr);
            outArr.push_back(arr[i]);
            return;
        }
    }
}

bool kpUtility::IsTelephone(std::string_view s) {
    static const std::regex pattern(R"(^(\d{3,4}-)?\d{6,8}$)");
    return matches(s, pattern);
}

bool kpUtility::IsHandset(std::string_view s) {
    static const std::regex pattern(R"(^[1]+[3,4,5,7,8]+\d{9})");
    return matches(s, pattern);
}

bool kpUtility::IsIDcard(std::string_view s) {
    static const std::regex pattern(R"((^\d{18}$)|(^\d{15}$))");
    return matches(s, pattern);
}

bool kpUtility::IsNumber(std::string_view s) {
    static const std::regex pattern(R"(^[0-9]*$)");
    return matches(s, pattern);
}

bool kpUtility::IsPostalcode(std::string_view s) {
    static const std::regex pattern(R"(^\d{6}$)");
    return matches(s, pattern);
}

bool kpUtility::IsEmail(std::string_view s) {
    static const std::regex pattern(R"(\w+@\w+\.\w+)");
    return matches(s, pattern);
}

std::string kpUtility::encode(std::string_view src, std::string_view key) {
    if (key.empty()) return std::string(src);
    std::string out;
    for (std::size_t i = 0; i < src.size(); ++i) {
        int sum = static_cast<unsigned char>(key[i % key.size()]) + static_cast<unsigned char>(src[i]);
        out += '@';
        out += std::to_string(sum);
    }
    return out;
}

std::string kpUtility::decode(std::string_view src, std::string_view key) {
    if (src.empty() || key.empty()) return std::string(src);
    std::string out;
    std::size_t i = 0;
    std::size_t index = 0;
    bool any = false;
    while (i < src.size()) {
        if (!isNumber(src[i])) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i < src.size() && isNumber(src[i])) ++i;
        std::int32_t number = 0;
        try {
            number = requireInt32(src.substr(start, i - start));
        } catch (const std::exception&) {
            return std::string(src);
        }
        int byte = number - static_cast<unsigned char>(key[index % key.size()]);
        out.push_back(static_cast<char>(byte & 0xFF));
        ++index;
        any = true;
    }
    return any ? out : std::string(src);
}

}  // namespace vell::core
