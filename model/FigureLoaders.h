#pragma once
// The figure widgets of package "common": a pet's animation (PetLoader), one hero as its still image,
// its own animation or the layered main role (HeroLoader), and a hero beside a pet (HeroPetLoader).
// release() gives back the animations and the image and leaves the widget in its tree, ready for new
// data; the owning window calls it when it is destroyed. dispose() is the toolkit's, which destroys
// the widget; a PetLoader and a HeroPetLoader release first.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/bindings/common/commonBindings.h"

class PetLoader : public Bnd::common::UIPetBigLoader {
  public:
    // 0 hides the widget; another number shows its row's animation.
    void setData(std::int32_t petNo);
    void setData(const std::string& url);
    void dispose() override;
    // The animation only, leaving the widget in its tree.
    void release();
};

class HeroLoader : public Bnd::common::UIHeroImageLoader {
  public:
    // 0 keeps what is shown; an id without a hero row is taken as a character art id.
    void setData(std::int32_t heroId);
    void setDataRes(std::int32_t resId);
    void setSpine(const std::string& spineUrl);
    void setImage(const std::string& url);
    void setSkinList(const std::vector<std::string>& skinList);
    void setMask();
    void release();
};

class HeroPetLoader : public Bnd::common::UIHeroPetLoaderMc {
  public:
    void setData(std::int32_t heroId, std::int32_t petNo);
    void setData(const std::vector<std::string>& skinList, std::int32_t petNo);
    void setData(const std::string& heroSpineURL, const std::string& petSpineURL);
    void setHero(std::int32_t heroId);
    void setSkins(const std::vector<std::string>& skinList);
    void setHeroSpine(const std::string& url);
    void setHeroImage(const std::string& url);
    void setHeroMask();
    void setPet(std::int32_t petNo);
    void setPet(const std::string& url);
    void release();
    void dispose() override;

  private:
    HeroLoader* hero() const;
    PetLoader* pet() const;
};
