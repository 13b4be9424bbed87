// The UI package host over the UI toolkit's packages.
#pragma once

#include "content/resources/UiPackageHost.h"
#include "engine/ui/Package.h"

namespace vell::content {

class UiToolkitPackages : public UiPackageHost {
  public:
    explicit UiToolkitPackages(engine::ui::Packages& packages) : packages_(&packages) {}

    // Reads the description through `loader` (a text asset named by the toolkit).
    void addPackage(std::string_view path, const ItemLoader& loader) override;
    // The description is the bundle's main asset, else its asset named like the description file.
    void addPackage(std::string_view path, engine::assets::AssetBundle& bundle) override;
    void removePackage(std::string_view path) override;

  private:
    engine::ui::Packages* packages_;
};

}  // namespace vell::content
