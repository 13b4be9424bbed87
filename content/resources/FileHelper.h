// Small file-system operations for the script layer and tools; the hot update uses
// CreateDirIfNotExists. Paths are joined as given (callers pass folders ending in "/").
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/runtime/Component.h"

namespace vell::content {

class FileHelper : public engine::runtime::Component {
  public:
    // `path` with every "\\" turned into "/", cut before its last "/"; empty when it has none.
    static std::string getFileDir(std::string_view path);
    // Creates the folder of the file `path` (with missing parents) unless it exists.
    static void CreateDirIfNotExists(std::string_view path);
    // Creates the folder path + FolderName unless it exists; returns that path.
    static std::string CreateFolder(const std::string& path, const std::string& FolderName);
    // Copies the file into the folder targetPath, replacing a file of the same name there.
    static void CopyFile(const std::string& sourcePath, const std::string& targetPath, bool isRewrite);
    // Appends `info` as a line to the text file path + name, creating it when missing.
    static void CreateFile(const std::string& path, const std::string& name, const std::string& info);
    // The lines of the text file path + name; none (logged) when it cannot be opened.
    static std::optional<std::vector<std::string>> LoadFile(const std::string& path, const std::string& name);

    // Routine: GETs `url` and stores its bytes as "Model.assetbundle" in the persistent folder.
    virtual engine::runtime::Routine loadassetbundle(std::string url);
    // Sum over every file below the folder of its length in whole kilobytes; 0 when it is missing.
    virtual std::uint64_t GetAllFileSize(const std::string& filePath);
    // The length of FilePath + FileName in whole kilobytes; 0 when the folder is missing.
    virtual std::uint64_t GetFileSize(const std::string& FilePath, const std::string& FileName);
    // Writes the first `length` bytes of `info` to the new file path + "//" + name; never overwrites.
    virtual void CreateassetbundleFile(const std::string& path, const std::string& name,
                                       std::string_view info, std::size_t length);
    // Routine: opens the bundle path + "/" + name over frames and places a copy of its main asset,
    // an object template, in the scene.
    virtual engine::runtime::Routine LoadAssetbundleFromLocal(std::string path, std::string name);
    virtual void DeleteFile(const std::string& path, const std::string& name);
    // Deletes path + "/" + filesName when the folder and the file exist; false otherwise or on error.
    virtual bool DeleteFiles(const std::string& path, const std::string& filesName);
};

}  // namespace vell::content
