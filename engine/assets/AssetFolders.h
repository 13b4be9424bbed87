// The two asset folders of the program: the built-in resources shipped with it and the persistent
// data folder where downloads and settings live.
#pragma once

#include <filesystem>

namespace engine::assets {

class AssetFolders {
  public:
    AssetFolders(std::filesystem::path builtin, std::filesystem::path persistent)
        : builtin_(std::move(builtin)), persistent_(std::move(persistent)) {}

    // The folders of this machine: the built-in folder is $VELL_RESOURCES when set, otherwise the
    // folder "resources" next to the program; the persistent folder is $VELL_DATA when set, otherwise
    // $XDG_DATA_HOME/vell or ~/.local/share/vell.
    static AssetFolders fromEnvironment();

    const std::filesystem::path& builtin() const { return builtin_; }
    // Without a trailing separator.
    const std::filesystem::path& persistent() const { return persistent_; }

  private:
    std::filesystem::path builtin_;
    std::filesystem::path persistent_;
};

}  // namespace engine::assets
