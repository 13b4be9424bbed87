#pragma once
// The hot-update files of the local server: a version file and the ".assetbundle" files it lists,
// served under "/hotfix/<version line>/". The built config tables are offered as bundles of the
// resource folder "data/", so a client updates its tables from here.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/devserver/DevServer.h"

namespace devserver {

struct HotUpdateFile {
    std::string resPath;     // name on the server: local name + "_" + revision
    std::string assetsPath;  // folder below the client's persistent "Assets/", ending in "/"
    std::string bytes;       // the file as served
    bool withDigest = true;  // list its "sha256" and "size" in the version file
};

// The folder of the table files built from the readable test tables.
std::filesystem::path builtTablesFolder();

// Every file of `folder` as a bundle of resource "data/<name>" (its main asset), revision `revision`.
std::vector<HotUpdateFile> tableBundles(const std::filesystem::path& folder, const std::string& revision);

// The folder of the built-in UI packages generated from the package descriptions.
std::filesystem::path builtPackagesFolder();

// Every "<folder>/bnd/<name>.ui.json" as the bundle of UI package "bnd/<name>" (its description is the
// main asset), revision `revision`.
std::vector<HotUpdateFile> uiPackageBundles(const std::filesystem::path& folder, const std::string& revision);

// The folder of the sound clips generated at build time.
std::filesystem::path builtSoundsFolder();

// Every "<folder>/audio/<kind>/<name>.wav" as the bundle of resource "audio/<kind>/<name>" (the clip is
// its main asset), revision `revision`.
std::vector<HotUpdateFile> soundBundles(const std::filesystem::path& folder, const std::string& revision);

// The version file listing `files` as version `version` (for example "1.0.09").
std::string versionFileText(const std::string& version, const std::vector<HotUpdateFile>& files);

// Serves `files` and their version file under "/hotfix/<line>/" (replacing what was published there).
void publishHotUpdate(DevServer& server, const std::string& line, const std::string& version,
                      const std::vector<HotUpdateFile>& files);

// The built-in resources the program ships with (the UI packages, the tables, the particle templates,
// the figures' skeletons, the sound clips and the pictures loaded by path), linked into `folder`, which
// is made.
void linkBuiltInResources(const std::filesystem::path& folder);

// The built tables, UI packages and sound clips as bundles of revision "1".
std::vector<HotUpdateFile> builtResourceBundles();

// Publishes builtResourceBundles() as version "1.0.09" of the version line "1.0".
void publishBuiltResources(DevServer& server);

}  // namespace devserver
