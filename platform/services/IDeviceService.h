/*
 * Declares how the program asks about the device and acts on it: identity, system, network,
 * memory, clipboard, permissions and the screen's safe area. Queries return plain values and not
 * awaitables. The permission request and the memory warning report back through callbacks instead.
 */
#pragma once
// The platform SDK's "DeviceService" service.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Promise.h"
#include "platform/services/Records.h"

namespace Orrin::Services {

class IDeviceService {
  public:
    static std::string CrossName() { return "Orrin.Services.IDeviceService"; }
    static constexpr const char* NativeAlias = "DeviceService";
    // The left name is the right one with its first letter lowered, so getCPUMaxFrequency goes
    // with GetCPUMaxFrequency. A method added below has no alias until a pair is written here.
    static Parral::Cross::AliasDict CrossAliases() {
        return {
            {"hideBar", "HideBar"},
            {"getQoDeviceId", "GetQoDeviceId"},
            {"getDeviceType", "GetDeviceType"},
            {"getDeviceOs", "GetDeviceOs"},
            {"getOsVersion", "GetOsVersion"},
            {"getNetworkType", "GetNetworkType"},
            {"getDeviceLanguage", "GetDeviceLanguage"},
            {"isStorageEnough", "IsStorageEnough"},
            {"isNotchScreen", "IsNotchScreen"},
            {"copyClipboard", "CopyClipboard"},
            {"pasteClipboard", "PasteClipboard"},
            {"getCurrentMemory", "GetCurrentMemory"},
            {"setMemoryWarningMonitor", "SetMemoryWarningMonitor"},
            {"exit", "Exit"},
            {"getCPUMaxFrequency", "GetCPUMaxFrequency"},
            {"getCPUMinFrequency", "GetCPUMinFrequency"},
            {"getNetworkCode", "GetNetworkCode"},
            {"isPermissionGranted", "IsPermissionGranted"},
            {"requestPermission", "RequestPermission"},
            {"getDeviceCountryCode", "GetDeviceCountryCode"},
            {"relaunchApplication", "RelaunchApplication"},
            {"getSafeRectArea", "GetSafeRectArea"},
        };
    }

    virtual ~IDeviceService() = default;
    virtual void HideBar() = 0;
    virtual std::string GetQoDeviceId() = 0;
    virtual std::string GetDeviceType() = 0;
    virtual std::string GetDeviceOs() = 0;
    virtual std::string GetOsVersion() = 0;
    virtual std::string GetNetworkType() = 0;
    virtual std::string GetDeviceLanguage() = 0;
    // The size is 64-bit because a file can be larger than the 2,147,483,647 bytes a 32-bit int
    // can count.
    virtual bool IsStorageEnough(std::int64_t fileSize) = 0;
    virtual bool IsNotchScreen() = 0;
    virtual void CopyClipboard(const std::string& data) = 0;
    virtual std::string PasteClipboard() = 0;
    // QoMemory carries its amounts as strings, so a caller that compares them must parse them
    // first.
    virtual QoMemory GetCurrentMemory() = 0;
    // The monitor arrives by const reference, so an implementation that calls it after this method
    // returns must keep its own copy.
    virtual void SetMemoryWarningMonitor(const std::function<void()>& warningMonitor) = 0;
    virtual void Exit() = 0;
    virtual std::int64_t GetCPUMaxFrequency() = 0;
    virtual std::int64_t GetCPUMinFrequency() = 0;
    virtual std::string GetNetworkCode() = 0;
    // Gives a single answer for the whole list, so a caller that needs to know about one
    // permission passes just that one.
    virtual bool IsPermissionGranted(const std::vector<std::string>& permissions) = 0;
    // The answer comes as one CrossBool through the callback, which has to be copied if it is
    // called after the return.
    virtual void RequestPermission(const std::vector<std::string>& permissions,
                                   const std::function<void(Base::Boxed::CrossBool)>& callback) = 0;
    virtual std::string GetDeviceCountryCode() = 0;
    virtual void RelaunchApplication() = 0;
    virtual SafeRectArea GetSafeRectArea() = 0;
};

}  // namespace Orrin::Services
