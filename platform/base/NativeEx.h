#pragma once
// The error of a failed Java call, built from the error record the Java side sends.

#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/cross/DefaultConverter.h"

namespace Orrin::Base {

struct NativeExData {
    int Code = 0;
    std::string Msg;
    int SdkCode = 0;
    std::string CodeStack;
};

class NativeEx : public std::exception, public Parral::Cross::IJsonError {
  public:
    static constexpr const char* kUnknown = "NativeEx 未知错误";

    NativeEx() : message_(kUnknown) {}
    explicit NativeEx(std::string msg) : Msg(msg), message_(std::move(msg)) {}
    explicit NativeEx(std::exception_ptr cause)
        : Msg(kUnknown), message_(kUnknown), cause_(std::move(cause)) {}
    explicit NativeEx(const NativeExData& data)
        : Code(data.Code),
          Msg(data.Msg),
          SdkCode(data.SdkCode),
          CodeStack(data.CodeStack),
          message_(data.Msg) {}

    // The error of a Java error text; an unreadable text gives NativeEx() and a console line.
    static NativeEx CreateNativeEx(const std::string& text);

    const char* what() const noexcept override { return message_.c_str(); }
    const std::exception_ptr& Cause() const { return cause_; }
    nlohmann::json ToJson() const override;

    int Code = 0;
    std::string Msg;
    int SdkCode = 0;
    std::string CodeStack;

  private:
    std::string message_;
    std::exception_ptr cause_;
};

// Reads the four members of an error; the code stack may be null.
void from_json(const nlohmann::json& j, NativeExData& data);

// Nothing in the client raises it; kept for conversions that fail by order.
class ConvertEx : public std::exception {
  public:
    enum class Order { ToSingleString = 0, ToArrayString = 1, ToSingleObject = 2, ToObjectArray = 3 };
    ConvertEx(Order order, std::exception_ptr cause);
    ConvertEx(Order order, const std::string& info);
    const char* what() const noexcept override { return message_.c_str(); }
    Order order;

  private:
    std::string message_;
    std::exception_ptr cause_;
};

}  // namespace Orrin::Base
