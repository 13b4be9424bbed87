#pragma once
// The call path of every proxy method: arguments to texts by their declared types, one remote
// invocation, and the result text read as the declared result type.

#include <cstdint>
#include <string>

#include "platform/cross/CrossContext.h"

namespace Parral::Cross::Impl {

struct NativeInvocationHandler {
    template <class R, class... A>
    static R Invoke(CrossContext& context, std::int64_t objRef, const std::string& methodName,
                    const std::type_identity_t<A>&... args) {
        ArgTexts texts{context.Converter->ValueToString<A>(args)...};
        return InnerInvoke<R>(context, objRef, methodName, texts);
    }

    template <class R>
    static R InnerInvoke(CrossContext& context, std::int64_t objRef, const std::string& methodName,
                         const ArgTexts& strings) {
        std::optional<std::string> text = context.RemotePlatform->Invoke(objRef, methodName, strings);
        return context.Converter->StringToValue<R>(text);
    }
};

}  // namespace Parral::Cross::Impl
