#pragma once
// What scripts see of the download in parts: vell.content.MultiHttpDownLoad() places one on an object
// of its own, which starts fetching resourceURL into savePath/FileName on its first frame. What a
// script sets stays inside the data folder and downloads over http(s) (ScriptFiles.h): a refused value
// is logged and leaves the field as it was (an empty resourceURL downloads nothing). Init, DeleteCacheFiles
// and DownDoad (called on start, not by scripts) are replaceable under "MultiHttpDownLoad.<member>".

#include <filesystem>
#include <string>

#include "content/resources/FileHelperScript.h"
#include "content/resources/MultiHttpDownLoad.h"
#include "content/resources/ScriptFiles.h"
#include "engine/script/ScriptClass.h"

template <>
struct engine::script::ScriptClass<vell::content::MultiHttpDownLoad> {
    static constexpr const char* name = "vell.content.MultiHttpDownLoad";
    static constexpr const char* hook = "MultiHttpDownLoad";
    template <class D>
    static void members(D& d) {
        using M = vell::content::MultiHttpDownLoad;
        using vell::content::scriptDataPath;
        namespace es = engine::script;
        namespace fs = std::filesystem;
        d.body(es::MemberKind::Constructor, "new",
               es::functionThunk([] { return vell::content::script::placed<M>("MultiHttpDownLoad"); }));
        d.accessor(
            "savePath", [](const M& self) { return self.savePath; },
            [](M& self, std::string path) {
                const char* m = "MultiHttpDownLoad.savePath";
                auto p = scriptDataPath(m, path);
                if (p && scriptDataPath(m, (fs::path(*p) / self.FileName).string())) self.savePath = *p;
            });
        d.accessor(
            "FileName", [](const M& self) { return self.FileName; },
            [](M& self, std::string file) {
                if (scriptDataPath("MultiHttpDownLoad.FileName", (fs::path(self.savePath) / file).string()))
                    self.FileName = file;
            });
        d.accessor(
            "resourceURL", [](const M& self) { return self.resourceURL; },
            [](M& self, std::string url) {
                if (url.empty() || vell::content::scriptDownloadUrl("MultiHttpDownLoad.resourceURL", url))
                    self.resourceURL = url;
            });
        d.accessor(
            "ThreadNum", [](const M& self) { return self.ThreadNum(); },
            [](M& self, int n) { self.setThreadNum(n); });
        d.property("saveFile", [](const M& self) { return self.saveFile; });
        d.property("Url", [](const M& self) { return self.Url; });
        d.property("IsMerge", [](const M& self) { return self.IsMerge(); });
        d.property("succeeded", [](const M& self) { return self.succeeded(); });
        d.property("buffSize", [](const M& self) { return self.buffSize; });
        d.property("FileNames", [](const M& self) { return self.FileNames(); });
        d.property("StartPos", [](const M& self) { return self.StartPos(); });
        d.property("FileSize", [](const M& self) { return self.FileSize(); });
        d.method("Init", &M::Init);
        d.body(es::MemberKind::Method, "DeleteCacheFiles", es::methodThunk([](M& self) {
                   for (const auto& file : self.FileNames())
                       if (!scriptDataPath("MultiHttpDownLoad.DeleteCacheFiles", file)) return;
                   self.DeleteCacheFiles();
               }),
               &M::DeleteCacheFiles);
        d.slot("DownDoad", &M::DownDoad);
    }
};
