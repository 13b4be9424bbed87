/*
 * Binds FileHelper to scripts, mostly through wrappers that check the arguments before the native
 * member runs. A wrapper resolves the script's folder with scriptDataPath or dataFolder, and calls
 * the member with the resolved folder and the script's own file name. Because the members join
 * folder and name in different ways, each wrapper repeats its member's join for the check. Members
 * with a result return an optional, so that a refusal stays distinct from an ordinary value.
 */
#pragma once
// What scripts see of the file helper: vell.content.FileHelper() places a helper on an object of its
// own, and every static and instance operation is replaceable under "FileHelper.<member>". A script's
// paths stay inside the data folder (ScriptFiles.h): a refused one is logged, touches nothing and
// gives nil.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/resources/FileHelper.h"
#include "content/resources/ScriptFiles.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/GameObject.h"
#include "engine/script/ScriptClass.h"

namespace vell::content::script {

// The folder inside the data folder when both it and the path the member makes of it are.
template <class Join>
std::optional<std::string> dataFolder(std::string_view member, std::string_view folder, Join join) {
    // The folder is resolved first, and join then builds from it the path that the native member
    // will build. Checking this second path catches a name that leads elsewhere: with the name
    // "../x" the folder alone passes, but the joined path is judged with its "..".
    auto inside = scriptDataPath(member, folder);
    // A refused folder ends the test at once, so join runs only on a resolved one.
    if (!inside || !scriptDataPath(member, join(*inside))) return std::nullopt;
    // Returns the folder and not the joined path, because the native members append the name
    // themselves.
    return inside;
}

// A routine that ends at once: what a refused routine member gives.
inline engine::runtime::Routine nothing() {
    // The co_return makes this function a coroutine, so the caller gets a real routine that
    // finishes without doing work.
    co_return;
}

// A component T on an object of its own in the running engine, for a script.
template <class T>
T* placed(const char* name) {
    // A component needs an engine to hold its object, so without one the script gets an error
    // instead of a null helper.
    auto* engine = engine::runtime::Engine::current();
    if (engine == nullptr) throw engine::script::ScriptError(std::string(name) + ": no engine is running");
    // The pointer refers to the component on the new object; nothing here deletes it, and the
    // script receives no ownership through it.
    return &engine->createObject(name).addComponent<T>();
}

}  // namespace vell::content::script

// Tells the script layer how to expose FileHelper. The constants give its script name and the
// prefix for replacements; members() registers the operations on the binder d.
template <>
struct engine::script::ScriptClass<vell::content::FileHelper> {
    static constexpr const char* name = "vell.content.FileHelper";
    static constexpr const char* hook = "FileHelper";
    template <class D>
    static void members(D& d) {
        using F = vell::content::FileHelper;
        using vell::content::scriptDataPath;
        using vell::content::script::dataFolder;
        namespace es = engine::script;
        // Makes the join for dataFolder: plus("//", "a") turns "d" into "d//a". The text between
        // must equal what the native member inserts, otherwise the checked path and the opened
        // path differ. The inner lambda copies name, since the reference ends with this call.
        const auto plus = [](std::string_view between, const std::string& name) {
            return
                [between, name](const std::string& folder) { return folder + std::string(between) + name; };
        };
        // Each construction goes through placed, so every script helper sits on a new object.
        d.body(es::MemberKind::Constructor, "new",
               es::functionThunk([] { return vell::content::script::placed<F>("FileHelper"); }));
        // Bound directly because it only cuts text and touches no disk.
        d.function("getFileDir", &F::getFileDir);
        d.body(es::MemberKind::Function, "CreateDirIfNotExists", es::functionThunk([](std::string path) {
                   // One path and no separate name, so scriptDataPath alone is enough. The member
                   // drops the last segment, so the folder it creates is the parent of the checked
                   // path.
                   if (auto p = scriptDataPath("FileHelper.CreateDirIfNotExists", path))
                       F::CreateDirIfNotExists(*p);
               }),
               &F::CreateDirIfNotExists);
        d.body(es::MemberKind::Function, "CreateFolder",
               es::functionThunk([plus](std::string path, std::string folder) -> std::optional<std::string> {
                   // The empty separator mirrors CreateFolder, which joins path and FolderName as
                   // they are.
                   auto p = dataFolder("FileHelper.CreateFolder", path, plus("", folder));
                   if (!p) return std::nullopt;
                   return F::CreateFolder(*p, folder);
               }),
               &F::CreateFolder);
        d.body(es::MemberKind::Function, "CopyFile",
               es::functionThunk([](std::string source, std::string target, bool isRewrite) {
                   const char* m = "FileHelper.CopyFile";
                   // The source goes first because the target's check needs its file name; once it
                   // is refused, the target is not looked at.
                   auto s = scriptDataPath(m, source);
                   auto t = s ? dataFolder(m, target,
                                           [&](const std::string& folder) {
                                               // The same join as in CopyFile: a source ending in
                                               // "a.txt" and a folder "d" are checked as "d/a.txt".
                                               return (std::filesystem::path(folder) /
                                                       std::filesystem::path(*s).filename())
                                                   .string();
                                           })
                              : std::nullopt;
                   if (t) F::CopyFile(*s, *t, isRewrite);
               }),
               &F::CopyFile);
        d.body(es::MemberKind::Function, "CreateFile",
               es::functionThunk([plus](std::string path, std::string name, std::string info) {
                   // The script's info text goes through unchecked; just the place it is written
                   // to matters here.
                   if (auto p = dataFolder("FileHelper.CreateFile", path, plus("", name)))
                       F::CreateFile(*p, name, info);
               }),
               &F::CreateFile);
        d.body(es::MemberKind::Function, "LoadFile",
               es::functionThunk(
                   [plus](std::string path, std::string name) -> std::optional<std::vector<std::string>> {
                       // An empty result has two causes here, a refused path or a file that
                       // LoadFile could not open.
                       auto p = dataFolder("FileHelper.LoadFile", path, plus("", name));
                       if (!p) return std::nullopt;
                       return F::LoadFile(*p, name);
                   }),
               &F::LoadFile);
        d.body(es::MemberKind::Method, "loadassetbundle", es::methodThunk([](F& self, std::string url) {
                   // The URL is checked instead of a path, since the member itself fixes where the
                   // bytes go. A refusal still returns a routine, so the script can treat both
                   // cases alike.
                   if (!vell::content::scriptDownloadUrl("FileHelper.loadassetbundle", url))
                       return vell::content::script::nothing();
                   return self.loadassetbundle(url);
               }),
               &F::loadassetbundle);
        d.body(es::MemberKind::Method, "GetAllFileSize",
               es::methodThunk([](F& self, std::string filePath) -> std::optional<std::uint64_t> {
                   // The optional separates a refusal, which has no value, from 0, the sum for a
                   // missing or empty folder.
                   auto p = scriptDataPath("FileHelper.GetAllFileSize", filePath);
                   if (!p) return std::nullopt;
                   return self.GetAllFileSize(*p);
               }),
               &F::GetAllFileSize);
        d.body(es::MemberKind::Method, "GetFileSize",
               es::methodThunk(
                   [plus](F& self, std::string path, std::string name) -> std::optional<std::uint64_t> {
                       // GetFileSize joins without a separator, so the folder needs its trailing
                       // slash to survive in the resolved path.
                       auto p = dataFolder("FileHelper.GetFileSize", path, plus("", name));
                       if (!p) return std::nullopt;
                       return self.GetFileSize(*p, name);
                   }),
               &F::GetFileSize);
        d.body(es::MemberKind::Method, "CreateassetbundleFile",
               es::methodThunk(
                   [plus](F& self, std::string path, std::string name, std::string info, std::size_t length) {
                       // CreateassetbundleFile puts "//" between folder and name, so the check
                       // does too.
                       if (auto p = dataFolder("FileHelper.CreateassetbundleFile", path, plus("//", name)))
                           self.CreateassetbundleFile(*p, name, info, length);
                   }),
               &F::CreateassetbundleFile);
        d.body(es::MemberKind::Method, "LoadAssetbundleFromLocal",
               es::methodThunk([plus](F& self, std::string path, std::string name) {
                   // LoadAssetbundleFromLocal joins with a single "/", unlike the other bundle
                   // member above.
                   auto p = dataFolder("FileHelper.LoadAssetbundleFromLocal", path, plus("/", name));
                   if (!p) return vell::content::script::nothing();
                   return self.LoadAssetbundleFromLocal(*p, name);
               }),
               &F::LoadAssetbundleFromLocal);
        d.body(es::MemberKind::Method, "DeleteFile",
               es::methodThunk([plus](F& self, std::string path, std::string name) {
                   // Checked with the bare join that DeleteFile uses, so the path judged is the
                   // path removed.
                   if (auto p = dataFolder("FileHelper.DeleteFile", path, plus("", name)))
                       self.DeleteFile(*p, name);
               }),
               &F::DeleteFile);
        d.body(es::MemberKind::Method, "DeleteFiles",
               es::methodThunk([](F& self, std::string path, std::string name) -> std::optional<bool> {
                   // Uses the path operator as DeleteFiles does. It differs from plain joining
                   // when name is absolute: the folder is then dropped and name alone is checked.
                   auto p = dataFolder("FileHelper.DeleteFiles", path, [&](const std::string& folder) {
                       return (std::filesystem::path(folder) / name).string();
                   });
                   // No value means refused; false means the path was accepted but nothing was
                   // deleted.
                   if (!p) return std::nullopt;
                   return self.DeleteFiles(*p, name);
               }),
               &F::DeleteFiles);
    }
};
