#pragma once
// The built-in resources as the program has them next to it, and an empty data folder, in a scratch
// folder of this process (named from `prefix`) that goes with the object; for the benchmarks that run
// the program's main job.

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

struct BuiltFolders {
    explicit BuiltFolders(const std::string& prefix) {
        namespace fs = std::filesystem;
        root = fs::temp_directory_path() / (prefix + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "builtin");
        fs::create_directories(root / "data");
        fs::create_directory_symlink(fs::path(VELL_DEVDATA_UI_PACKAGES) / "bnd", root / "builtin" / "bnd");
        fs::create_directory_symlink(VELL_DEVDATA_TABLES, root / "builtin" / "data");
        fs::create_directory_symlink(VELL_DEVDATA_EFFECTS, root / "builtin" / "Effects");
        fs::create_directory_symlink(VELL_DEVDATA_SPINE, root / "builtin" / "spine");
        ::setenv("VELL_RESOURCES", (root / "builtin").c_str(), 1);
        ::setenv("VELL_DATA", (root / "data").c_str(), 1);
    }
    ~BuiltFolders() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    BuiltFolders(const BuiltFolders&) = delete;
    BuiltFolders& operator=(const BuiltFolders&) = delete;
    std::filesystem::path root;
};

}  // namespace bench
