#pragma once
// The red-dot badge: the class of the common package's RedPointItem. Bound to one key or a list of
// keys, it shows its images while the key (or any key of the list) is shown. A badge named
// "red_<key>" binds itself to <key> when it first reaches the stage.

#include <optional>
#include <string>
#include <vector>

#include "core/SubscriptionMap.h"
#include "model/RedPointSys.h"
#include "ui/bindings/common/commonBindings.h"

class RedPointUI : public Bnd::common::UIRedPointItem {
  public:
    std::string keyName;
    std::optional<std::vector<std::string>> keyNames;
    bool isInited = false;
    std::string effectName;

    // The badge an object is, or the badge `mc` of a red-dot holder; null for anything else.
    static RedPointUI* of(engine::ui::UiObject* holder);

    void setName(const std::string& name);
    // A null or empty list only hides the images and keeps the binding.
    void setNames(const std::vector<std::string>& param);
    void onRedPointChanged(const RedPointData& lastValue, const RedPointData& currentValue, bool isFirst);
    void setRedPointVisible(bool b, int num);
    void dispose() override;

  protected:
    void handleAddedToStage() override;
    // The key and the effect named by the component's name ("key#effect").
    void updateRes();

  private:
    void starListener();
    void removeListener();

    vell::core::SubscriptionMap<std::string> listeners_;
};
