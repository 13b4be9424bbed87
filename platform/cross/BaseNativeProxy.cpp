/*
 * Releases the Java object when its proxy is destroyed and gives proxies the context for their
 * calls, both through a weak pointer that does not keep the bridge open.
 */
#include "platform/cross/BaseNativeProxy.h"

#include <stdexcept>

#include "core/DebugTool.h"
#include "platform/cross/CrossContext.h"

namespace Parral::Cross::Impl {

BaseNativeProxy::~BaseNativeProxy() {
    std::shared_ptr<CrossContext> context = _crossContext.lock();
    if (!context || !context->RemotePlatform) return;
    // An exception leaving a destructor would end the program through std::terminate.
    try {
        context->RemotePlatform->UnRef(nativeRef);
    } catch (const std::exception& e) {
        vell::core::DebugTool::LogError(std::string("release of a Java object failed: ") + e.what());
    }
}

CrossContext& BaseNativeProxy::context() const {
    std::shared_ptr<CrossContext> context = _crossContext.lock();
    if (!context) throw std::runtime_error("the bridge of this proxy is closed");
    return *context;  // the context outlives the call: its owner holds it
}

}  // namespace Parral::Cross::Impl
