/*
 * Pairs each service interface with its proxy class in one compile-time list. forEachService hands
 * the pairs to a callable as template arguments, with no runtime values, so results have to be
 * gathered through the callable's captures. The proxy map in AheadSetting and the name table in
 * ServiceManagerProxy are both filled from this list, so a pair added here reaches both.
 */
#pragma once
// Every service interface of the platform SDK with its forwarding proxy.

#include "platform/services/gen/GenClass_IAccountService.h"
#include "platform/services/gen/GenClass_IAdService.h"
#include "platform/services/gen/GenClass_IDeviceService.h"
#include "platform/services/gen/GenClass_IEngineLogService.h"
#include "platform/services/gen/GenClass_IEventService.h"
#include "platform/services/gen/GenClass_IFAQService.h"
#include "platform/services/gen/GenClass_IGatewayService.h"
#include "platform/services/gen/GenClass_ILoginService.h"
#include "platform/services/gen/GenClass_IMonitorService.h"
#include "platform/services/gen/GenClass_INetService.h"
#include "platform/services/gen/GenClass_INotifyService.h"
#include "platform/services/gen/GenClass_IObbService.h"
#include "platform/services/gen/GenClass_IPackageService.h"
#include "platform/services/gen/GenClass_IPayService.h"
#include "platform/services/gen/GenClass_IPluginUniqueService.h"
#include "platform/services/gen/GenClass_IPushService.h"
#include "platform/services/gen/GenClass_IShareService.h"
#include "platform/services/gen/GenClass_IStaffService.h"

namespace Orrin::Adapter {

// Calls f.template operator()<Interface, Proxy>() for each service.
template <class F>
void forEachService(F&& f) {
    using namespace Orrin::Services;
    using namespace Orrin::Services::Gen;
    // The template keyword is required because the type of f depends on F. Calls run in the order
    // written, which is also the order of the services in serviceMap.
    f.template operator()<IAccountService, GenClass_IAccountService>();
    f.template operator()<IAdService, GenClass_IAdService>();
    f.template operator()<IDeviceService, GenClass_IDeviceService>();
    f.template operator()<IEngineLogService, GenClass_IEngineLogService>();
    f.template operator()<IEventService, GenClass_IEventService>();
    f.template operator()<IFAQService, GenClass_IFAQService>();
    // Qualified to name the proxy in Orrin::Services itself, not one in the Gen namespace; the
    // net, obb, plugin and push entries do the same.
    f.template operator()<IGatewayService, Orrin::Services::GenClass_IGatewayService>();
    f.template operator()<ILoginService, GenClass_ILoginService>();
    f.template operator()<IMonitorService, GenClass_IMonitorService>();
    f.template operator()<INetService, Orrin::Services::GenClass_INetService>();
    f.template operator()<INotifyService, GenClass_INotifyService>();
    f.template operator()<IObbService, Orrin::Services::GenClass_IObbService>();
    f.template operator()<IPackageService, GenClass_IPackageService>();
    f.template operator()<IPayService, GenClass_IPayService>();
    f.template operator()<IPluginUniqueService, Orrin::Services::GenClass_IPluginUniqueService>();
    f.template operator()<IPushService, Orrin::Services::GenClass_IPushService>();
    f.template operator()<IShareService, GenClass_IShareService>();
    // A new interface needs a static NativeAlias and must work with aliasesOf, since the two users
    // of this list read those.
    f.template operator()<IStaffService, GenClass_IStaffService>();
}

}  // namespace Orrin::Adapter
