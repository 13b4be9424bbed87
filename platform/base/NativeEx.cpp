/*
 * Turns the JSON error text that Java sends into a NativeEx and back, and builds the messages of
 * ConvertEx. CreateNativeEx parses the text, from_json fills a NativeExData, and the NativeEx
 * constructor copies it and takes Msg as what(). A parse or type failure on that path ends in
 * CreateNativeEx, so the caller still gets an error object.
 */
#include "platform/base/NativeEx.h"

#include <iostream>
#include <stdexcept>

#include "engine/script/MethodHooks.h"

namespace Orrin::Base {

namespace {

// A member that is there is read (a wrong type throws); an absent one keeps its default, and a null
// text reads as empty.
void readInt(const nlohmann::json& j, const char* key, int& out) {
    // Unlike a text, a number may not be null: a null Code throws a type error.
    if (auto it = j.find(key); it != j.end()) out = it->get<int>();
}

void readText(const nlohmann::json& j, const char* key, std::string& out) {
    if (auto it = j.find(key); it != j.end()) out = it->is_null() ? std::string() : it->get<std::string>();
}

}  // namespace

void from_json(const nlohmann::json& j, NativeExData& data) {
    // find() on a non-object finds nothing, so without this check a text such as 7 or [] would
    // pass as an error with Code 0 and empty texts.
    if (!j.is_object()) throw std::invalid_argument("a Java error is an object");
    readInt(j, "Code", data.Code);
    readText(j, "Msg", data.Msg);
    readInt(j, "SdkCode", data.SdkCode);
    readText(j, "CodeStack", data.CodeStack);
}

NativeEx NativeEx::CreateNativeEx(const std::string& text) {
    SCRIPT_HOOK_STATIC(NativeEx, CreateNativeEx, text);
    try {
        // For example, {"Code":7,"Msg":null} gives Code 7, SdkCode 0 and an empty what().
        return NativeEx(nlohmann::json::parse(text).get<NativeExData>());
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return NativeEx();
    }
}

nlohmann::json NativeEx::ToJson() const {
    SCRIPT_HOOK(NativeEx, ToJson);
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
    // Reached only for a value cast from outside the four enumerators.
    return "";
}
}  // namespace

ConvertEx::ConvertEx(Order o, std::exception_ptr cause)
    : order(o), message_(orderName(o)), cause_(std::move(cause)) {}

ConvertEx::ConvertEx(Order o, const std::string& info)
    : order(o), message_(std::string("order: ") + orderName(o) + ", info: " + info) {}

}  // namespace Orrin::Base
