#pragma once
// The player head widget: a head icon drawn inside a head frame, wherever a package places the
// common head component.

#include <cstdint>
#include <string>

#include "ui/bindings/common/commonBindings.h"

class HeadIconLoader : public Bnd::common::UIHeadIcomMc {
  public:
    std::int32_t headId = 0;
    std::int32_t frameId = 0;

    // By ids: an id without a config row shows no picture for that part (logged).
    void setHeadAllData(std::int32_t headId, std::int32_t frameId);
    // By picture paths; the ids stay.
    void setHeadAllData(const std::string& headURL, const std::string& frameURL);
    void setHeadData(const std::string& headURL);
    void setFrameData(const std::string& frameURL);
    void dispose() override;

    // The picture paths of a head icon and a frame id; empty for an id without a row.
    static std::string headIconPath(std::int32_t headId);
    static std::string headFramePath(std::int32_t frameId);
    // A decimal id from a store text or the server; 0 (logged with `what`) when it is not one.
    static std::int32_t parseId(const std::string& text, const char* what);

  private:
    engine::ui::Loader* portrait() const { return poto ? poto->loader_img : nullptr; }
};
