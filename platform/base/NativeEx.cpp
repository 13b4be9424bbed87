#include "platform/base/NativeEx.h"

#include <iostream>

namespace Orrin::Base {

void from_json(const nlohmann::json& j, NativeExData& data) {
    data.Code = j.at("Code").get<int>();
    data.Msg = j.at("Msg").get<std::string>();
    data.SdkCode = j.at("SdkCode").get<int>();
    const auto& stack = j.at("CodeStack");
    data.CodeStack = stack.is_null() ? std::string() : stack.get<std::string>();
}

NativeEx NativeEx::CreateNativeEx(const std::string& text) {
    try {
        return NativeEx(nlohmann::json::parse(text).get<NativeExData>());
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return NativeEx();
    }
}

nlohmann::json NativeEx::ToJson() const {
    return nlohmann::json{{"Code", Code}, {"Msg", Msg}, {"SdkCode", SdkCode}, {"CodeStack", CodeStack}};
}

namespace {
const char* orderName(ConvertEx::Order order) {
    switch (order) {
        case ConvertEx::Order::ToSingleString:
            return "ToSingleString";
        case ConvertEx::Order::ToArrayString:
            return "ToArrayString";
        case ConvertEx::Order::ToSingleObject:
            return "ToSingleObject";
        case ConvertEx::Order::ToObjectArray:
            return "ToObjectArray";
    }
    return "";
}
}  // namespace

ConvertEx::ConvertEx(Order o, std::exception_ptr cause)
    : order(o), message_(orderName(o)), cause_(std::move(cause)) {}

ConvertEx::ConvertEx(Order o, const std::string& info)
    : order(o), message_(std::string("order: ") + orderName(o) + ", info: " + info) {}

}  // namespace Orrin::Base
