/*
 * Turns folders of built tables, UI descriptions and sound clips into hot-update bundles and
 * serves them through the local server. The three bundle functions each wrap one source file per
 * bundle and return records. versionFileText lists those records as JSON, and publishHotUpdate
 * registers one route for the list and one per record, so both describe the same bytes.
 * linkBuiltInResources works apart from this: it lays out the built folders as a resource tree
 * through links, without making bundles.
 */
#include "tools/devserver/HotUpdateSite.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Digest.h"
#include "engine/assets/Files.h"

namespace devserver {

std::filesystem::path builtTablesFolder() {
    return VELL_DEVDATA_TABLES;
}

std::vector<HotUpdateFile> tableBundles(const std::filesystem::path& folder, const std::string& revision) {
    std::vector<HotUpdateFile> files;
    for (const auto& file : engine::assets::listFiles(folder)) {
        const std::string name = file.filename().string();
        auto bytes = engine::assets::readFile(file);
        // A file that cannot be read is left out of the result, so it is neither listed in the
        // version file nor served.
        if (!bytes) continue;
        std::string bundle =
            engine::assets::encodeBundle({{name, engine::assets::AssetKind::Text, *bytes}}, name);
        // The extension stays in the name here: a file "a.json" with revision "1" is served as
        // "a.json_1".
        files.push_back({name + "_" + revision, "Resources/data/", std::move(bundle)});
    }
    return files;
}

std::filesystem::path builtPackagesFolder() {
    return VELL_DEVDATA_UI_PACKAGES;
}

std::vector<HotUpdateFile> uiPackageBundles(const std::filesystem::path& folder,
                                            const std::string& revision) {
    constexpr std::string_view suffix = ".ui.json";
    std::vector<HotUpdateFile> files;
    for (const auto& file : engine::assets::listFiles(folder / "bnd")) {
        const std::string fileName = file.filename().string();
        if (!fileName.ends_with(suffix)) continue;
        auto bytes = engine::assets::readFile(file);
        if (!bytes) continue;
        // The whole suffix goes, not just the last extension: "main.ui.json" has 12 characters,
        // the suffix 8, which leaves "main". The asset inside the bundle keeps the full file name.
        const std::string name = fileName.substr(0, fileName.size() - suffix.size());
        std::string bundle =
            engine::assets::encodeBundle({{fileName, engine::assets::AssetKind::Text, *bytes}}, fileName);
        files.push_back({name + "_" + revision, "Resources/bnd/", std::move(bundle)});
    }
    return files;
}

std::filesystem::path builtSoundsFolder() {
    return VELL_DEVDATA_SOUNDS;
}

std::vector<HotUpdateFile> soundBundles(const std::filesystem::path& folder, const std::string& revision) {
    std::vector<HotUpdateFile> files;
    for (const auto& file : engine::assets::listFiles(folder / "audio", ".wav")) {
        auto bytes = engine::assets::readFile(file);
        if (!bytes) continue;
        const std::string name = file.stem().string();
        // The kind is the name of the folder directly holding the clip: "audio/a/b.wav" gives kind
        // "a", server name "b_1" for revision "1" and folder "Resources/audio/a/".
        const std::string kind = file.parent_path().filename().string();
        std::string bundle =
            engine::assets::encodeBundle({{name, engine::assets::AssetKind::AudioClip, *bytes}}, name);
        files.push_back({name + "_" + revision, "Resources/audio/" + kind + "/", std::move(bundle)});
    }
    return files;
}

std::string versionFileText(const std::string& version, const std::vector<HotUpdateFile>& files) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& f : files) {
        nlohmann::json entry{{"resPath", f.resPath}, {"assetsPath", f.assetsPath}};
        if (f.withDigest) {
            // Digest and size are taken from the finished bundle, the bytes a client downloads,
            // and not from the source file inside it.
            entry["sha256"] = engine::assets::sha256Hex(f.bytes);
            entry["size"] = f.bytes.size();
        }
        list.push_back(std::move(entry));
    }
    return nlohmann::json{{"Version", version}, {"files", list}}.dump();
}

void publishHotUpdate(DevServer& server, const std::string& line, const std::string& version,
                      const std::vector<HotUpdateFile>& files) {
    const std::string base = "/hotfix/" + line + "/";
    const std::string text = versionFileText(version, files);
    // The handlers own copies of the text and bytes, because the server calls them long after this
    // function and its arguments are gone.
    server.addRoute(base + "version.txt", [text](const HttpCall&) {
        return HttpReply{200, "application/json", text};
    });
    for (const auto& f : files) {
        server.addRoute(base + f.resPath, [bytes = f.bytes](const HttpCall&) {
            return HttpReply{200, "application/octet-stream", bytes};
        });
    }
}

void linkBuiltInResources(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    // Creating a link throws when its name is already taken, so `folder` may exist beforehand but
    // must not yet hold these entries. Being links, they show later changes of the built folders
    // at once.
    fs::create_directory_symlink(fs::path(VELL_DEVDATA_UI_PACKAGES) / "bnd", folder / "bnd");
    fs::create_directory_symlink(VELL_DEVDATA_TABLES, folder / "data");
    fs::create_directory_symlink(VELL_DEVDATA_EFFECTS, folder / "Effects");
    fs::create_directory_symlink(VELL_DEVDATA_SPINE, folder / "spine");
    fs::create_directory_symlink(fs::path(VELL_DEVDATA_SOUNDS) / "audio", folder / "audio");
    fs::create_directory_symlink(fs::path(VELL_DEVDATA_PICTURES) / "ui", folder / "ui");
}

std::vector<HotUpdateFile> builtResourceBundles() {
    auto files = tableBundles(builtTablesFolder(), "1");
    for (auto& f : uiPackageBundles(builtPackagesFolder(), "1")) files.push_back(std::move(f));
    for (auto& f : soundBundles(builtSoundsFolder(), "1")) files.push_back(std::move(f));
    return files;
}

void publishBuiltResources(DevServer& server) {
    publishHotUpdate(server, "1.0", "1.0.09", builtResourceBundles());
}

}  // namespace devserver
