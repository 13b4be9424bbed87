/*
 * Wraps the standard file system and the engine's asset calls into small operations on folders,
 * text files and asset bundles. The static members stand alone, except that getFileDir supplies
 * the folder for CreateDirIfNotExists. On the instance side, loadassetbundle downloads a bundle
 * and hands its bytes to CreateassetbundleFile, while LoadAssetbundleFromLocal opens a bundle from
 * disk and instantiates its main asset. The class adds no fields, so the disk is what the calls
 * share.
 */
#include "content/resources/FileHelper.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "content/resources/ResMgr.h"
#include "content/resources/ResUpdate.h"
#include "core/DebugTool.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Files.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Prefab.h"
#include "engine/script/FormHooks.h"
#include "engine/script/MethodHooks.h"

namespace vell::content {

namespace {

namespace fs = std::filesystem;
namespace assets = engine::assets;
using vell::core::DebugTool;

}  // namespace

std::string FileHelper::getFileDir(std::string_view path) {
    SCRIPT_HOOK_STATIC(FileHelper, getFileDir, path);
    std::string p(path);
    for (char& c : p)
        if (c == '\\') c = '/';
    // Cuts at the last slash: "a\b/c.txt" gives "a/b", "a/b/" gives "a/b", and "/x" gives an empty
    // string because its slash is at position 0.
    const auto slash = p.rfind('/');
    if (slash == std::string::npos) return {};
    return p.substr(0, slash);
}

void FileHelper::CreateDirIfNotExists(std::string_view path) {
    SCRIPT_HOOK_STATIC(FileHelper, CreateDirIfNotExists, path);
    // The last segment counts as a file name: "a/b/c.txt" creates a and a/b, while "a/b" creates
    // just a. End a folder path with a slash to create all of it.
    const std::string dir = getFileDir(path);
    if (dir.empty()) return;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) DebugTool::LogError("cannot create the folder " + dir + ": " + ec.message());
}

std::string FileHelper::CreateFolder(const std::string& path, const std::string& FolderName) {
    SCRIPT_HOOK_STATIC(FileHelper, CreateFolder, path, FolderName);
    // Plain concatenation: "data/" and "x" give "data/x", but "data" and "x" give "datax".
    const std::string folder = path + FolderName;
    std::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}

void FileHelper::CopyFile(const std::string& sourcePath, const std::string& targetPath, bool isRewrite) {
    SCRIPT_HOOK_STATIC(FileHelper, CopyFile, sourcePath, targetPath, isRewrite);
    // The temporary stream only tests that the source can be opened. This must come before the
    // remove below, or a missing source would cost the target folder its existing file.
    if (!std::ifstream(sourcePath)) {
        DebugTool::LogWarning("sourcePath File is none ");
        return;
    }
    std::error_code ec;
    if (!fs::is_directory(targetPath, ec)) DebugTool::LogWarning("nofind this path = " + targetPath);
    DebugTool::LogWarning("find this path = " + targetPath);
    // Only the source's file name is carried over: "a/b.txt" copied into "c" becomes "c/b.txt".
    const fs::path target = fs::path(targetPath) / fs::path(sourcePath).filename();
    fs::remove(target, ec);
    DebugTool::LogWarning("copy file start");
    // This call resets ec, so the test below reports the copy and not the earlier remove, which
    // also sets ec.
    fs::copy_file(sourcePath, target, fs::copy_options::overwrite_existing, ec);
    if (ec) DebugTool::LogError("cannot copy " + sourcePath + " to " + target.string() + ": " + ec.message());
    DebugTool::LogWarning("copy file end");
}

void FileHelper::CreateFile(const std::string& path, const std::string& name, const std::string& info) {
    SCRIPT_HOOK_STATIC(FileHelper, CreateFile, path, name, info);
    // Append mode creates a missing file but not a missing folder, and keeps the lines written by
    // earlier calls.
    std::ofstream out(path + name, std::ios::app);
    out << info << '\n';
}

std::optional<std::vector<std::string>> FileHelper::LoadFile(const std::string& path,
                                                             const std::string& name) {
    SCRIPT_HOOK_STATIC(FileHelper, LoadFile, path, name);
    std::ifstream in(path + name);
    if (!in) {
        DebugTool::Log("LoadFile = cannot open " + path + name);
        return std::nullopt;
    }
    std::vector<std::string> lines;
    // An empty file gives an empty vector, which differs from the nullopt of a file that cannot be
    // opened. A final newline adds no extra empty line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

engine::runtime::Routine FileHelper::loadassetbundle(std::string url) {
    SCRIPT_HOOK_ROUTINE(FileHelper, loadassetbundle, url);
    // The answer is shared with the callback, so a reply that arrives after this routine has been
    // destroyed still writes into live memory.
    auto done = std::make_shared<std::optional<engine::transport::HttpResponse>>();
    engine::transport::HttpRequest request;
    request.url = url;
    ResUpdate::httpClient().send(std::move(request),
                                 [done](engine::transport::HttpResponse r) { *done = std::move(r); });
    co_await engine::runtime::waitUntil([d = done.get()] { return d->has_value(); });
    const auto& r = **done;
    // Both a transport failure and a status outside 200 to 299 end the routine before anything is
    // written.
    if (!r.ok() || r.status < 200 || r.status >= 300) {
        DebugTool::LogError("cannot download " + url + ": " +
                            (r.error.empty() ? std::to_string(r.status) : r.error));
        co_return;
    }
    // CreateassetbundleFile leaves an existing file alone, so a Model.assetbundle already in the
    // folder is kept.
    CreateassetbundleFile(ResMgr::store().persistentFolder().string(), "Model.assetbundle", r.body,
                          r.body.size());
}

std::uint64_t FileHelper::GetAllFileSize(const std::string& filePath) {
    SCRIPT_HOOK(FileHelper, GetAllFileSize, filePath);
    std::uint64_t kb = 0;
    // Each length is rounded down before it is added: files of 1500 and 600 bytes count 1 + 0 = 1,
    // although together they exceed 2 KB.
    for (const auto& file : assets::listFiles(filePath)) kb += assets::fileSize(file).value_or(0) / 1024;
    return kb;
}

std::uint64_t FileHelper::GetFileSize(const std::string& FilePath, const std::string& FileName) {
    SCRIPT_HOOK(FileHelper, GetFileSize, FilePath, FileName);
    std::error_code ec;
    if (!fs::is_directory(FilePath, ec)) return 0;
    // Rounds down, so 2047 bytes give 1. A file under 1024 bytes and a missing one both give 0.
    return assets::fileSize(FilePath + FileName).value_or(0) / 1024;
}

void FileHelper::CreateassetbundleFile(const std::string& path, const std::string& name,
                                       std::string_view info, std::size_t length) {
    SCRIPT_HOOK(FileHelper, CreateassetbundleFile, path, name, info, length);
    const fs::path file = path + "//" + name;
    if (assets::isFile(file)) return;
    // A length beyond the data is cut to its size: 10 with 4 bytes of info writes 4.
    if (!assets::writeFileAtomic(file, info.substr(0, std::min(length, info.size()))))
        DebugTool::LogError("cannot write " + file.string());
}

engine::runtime::Routine FileHelper::LoadAssetbundleFromLocal(std::string path, std::string name) {
    SCRIPT_HOOK_ROUTINE(FileHelper, LoadAssetbundleFromLocal, path, name);
    const std::string file = path + "/" + name;
    DebugTool::Log("file:///" + file);
    // The load advances one step per frame until step() reports the end; take() then yields the
    // bundle, or null with the reason in error().
    assets::BundleLoad load(file);
    while (!load.step()) co_await engine::runtime::nextFrame();
    auto bundle = load.take();
    if (!bundle) {
        DebugTool::LogError(load.error());
        co_return;
    }
    // The main asset is fetched before the bundle is unloaded; from here on only this handle is
    // used.
    auto main = bundle->mainAsset();
    bundle->unload(false);
    // Stays null both for a bundle without a main asset and for one whose main asset is of another
    // type.
    auto prefab = main ? main->as<engine::runtime::Prefab>() : nullptr;
    auto* engine = engine::runtime::Engine::current();
    if (!prefab || !engine) {
        DebugTool::LogError(file + ": the main asset is no object template");
        co_return;
    }
    prefab->instantiate(*engine);
}

void FileHelper::DeleteFile(const std::string& path, const std::string& name) {
    SCRIPT_HOOK(FileHelper, DeleteFile, path, name);
    assets::removeFile(path + name);
}

bool FileHelper::DeleteFiles(const std::string& path, const std::string& filesName) {
    SCRIPT_HOOK(FileHelper, DeleteFiles, path, filesName);
    std::error_code ec;
    const fs::path file = fs::path(path) / filesName;
    if (!fs::is_directory(path, ec) || !fs::exists(file, ec)) return false;
    // remove takes one file or an empty folder. A folder with content sets ec and gives false.
    return fs::remove(file, ec) && !ec;
}

}  // namespace vell::content
