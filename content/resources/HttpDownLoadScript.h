/*
 * Registers HttpDownLoad with the script layer. Members that take a URL or a path go through a
 * checking wrapper, while the state properties and Close are bound straight to the native ones. A
 * download starts only after both the URL and the complete target path have passed.
 */
#pragma once
// What scripts see of the resumable download: vell.content.HttpDownLoad() makes one the script owns;
// DownLoad, GetLength, Close and error are replaceable under "HttpDownLoad.<member>". A script's URL
// is http(s) and its file stays inside the data folder (ScriptFiles.h); a refused one is logged and
// starts nothing.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/resources/HttpDownLoad.h"
#include "content/resources/ScriptFiles.h"
#include "engine/script/ScriptClass.h"

template <>
struct engine::script::ScriptClass<vell::content::HttpDownLoad> {
    static constexpr const char* name = "vell.content.HttpDownLoad";
    static constexpr const char* hook = "HttpDownLoad";
    template <class D>
    static void members(D& d) {
        using H = vell::content::HttpDownLoad;
        namespace es = engine::script;
        // The unique_ptr hands over ownership; when it is released, the destructor stops the
        // transfer and joins its worker.
        d.constructor([] { return std::make_unique<H>(); });
        d.value("ReadWriteTimeOut", [] { return H::ReadWriteTimeOut; });
        d.value("TimeOutWait", [] { return H::TimeOutWait; });
        // Reads an atomic, so a script can poll it while the worker runs; no setter is registered.
        d.property("progress", [](const H& self) { return self.progress(); });
        d.property("isDone", [](const H& self) { return self.isDone(); });
        d.property("error", &H::error);
        d.body(
            es::MemberKind::Method, "DownLoad",
            es::methodThunk([](H& self, std::string url, std::string savePath, std::string fileName,
                               std::optional<std::function<void()>> callBack,
                               std::optional<int> threadPriority) {
                const char* m = "HttpDownLoad.DownLoad";
                if (!vell::content::scriptDownloadUrl(m, url)) return;
                auto folder = vell::content::scriptDataPath(m, savePath);
                // Folder and file name are joined as run joins them, so a name with ".." or an
                // absolute one is judged by the path it really leads to.
                if (!folder ||
                    !vell::content::scriptDataPath(m, (std::filesystem::path(*folder) / fileName).string()))
                    return;
                // Omitted arguments become an empty callback and priority 0, the same as
                // DownLoad's own defaults.
                self.DownLoad(url, *folder, fileName, callBack.value_or(nullptr), threadPriority.value_or(0));
            }),
            &H::DownLoad);
        d.body(es::MemberKind::Function, "GetLength",
               es::functionThunk([](std::string url) -> std::optional<std::uint64_t> {
                   // A refused URL and an unknown length both give no value.
                   if (!vell::content::scriptDownloadUrl("HttpDownLoad.GetLength", url)) return std::nullopt;
                   return H::GetLength(url);
               }),
               &H::GetLength);
        d.method("Close", &H::Close);
    }
};
