#pragma once
// One owned hero: its last pushed message with its hero row, and the values and red-dot rules the
// server does not send. A record never changes once stored; a newer push makes a new one.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/tables/TC_HERO.pb.h"
#include "net/messages/street.pb.h"

class HeroData {
  public:
    moraline::HeroDataMsg data;

    static std::shared_ptr<HeroData> parse(const moraline::HeroDataMsg& _data);
    // The pushed message with every value outside its sense refused (logged) and taken from `held`, the
    // hero's last good message (or the defaults): the hero's, skills' and halos' levels have a next one,
    // the talent experience is a count, the fashion value lies within 0..int32 max and the gold speed is
    // an amount. Talent levels and the star level are checked where they are used.
    static moraline::HeroDataMsg checked(const moraline::HeroDataMsg& pushed,
                                         const moraline::HeroDataMsg* held);
    // A copy that shares nothing with this record (the cached row is the table's own).
    std::shared_ptr<HeroData> Clone() const;

    const vellGameData::TC_HERO* config() const;
    std::int64_t fashionValue() const { return data.fashionvalue(); }
    // The gold speed text as a number; 0 (logged) for a text that is none.
    std::int64_t profitSpeed() const;
    std::int64_t intimacy() const { return data.intimacy(); }
    // The intimacy level as the player reads it: "0" (logged) for one outside a count's range.
    std::string intimacyText() const;

    // Sum over the talents of level times the talent row's star.
    int talenValue() const;
    // The base the bonus formulas scale: from the hero's level and talent value.
    float talenValueAttr() const;
    // The accumulated intimacy experience at which a level begins: (level - b) * a, rounded half to even.
    static std::int64_t getHeroSkillIntimacyExp(std::int64_t level);
    // Progress within the current intimacy level (not clamped) and its "done/span" label.
    float intimacyProgress() const;
    std::string intimacyProgressLabel() const;
    // The personal halo's bonus: personal_halo_add / Rate times the first halo's level; 0 without one.
    float haloValue() const;
    // The star row's gold bonus in whole units of Rate.
    int getAddtion() const;
    int vehicle() const { return 10000; }
    int costume() const { return 10000; }

    // Throws std::out_of_range "No Find Talent Pos=" + pos when the hero has no such slot.
    const moraline::HeroTalentDataMsg& getTalentByPos(std::int32_t pos) const;
    const moraline::HeroSkillDataMsg* getSkillById(std::int32_t id) const;

    bool getHeroRedPoint() const;
    bool hasUpLevelRedPoint() const;
    bool hasTalentRedPoint() const;
    bool hasTalentRedPoint(const moraline::HeroTalentDataMsg& talent) const;
    bool hasSkillRedPoint() const;
    bool hasSkillRedPoint(std::int32_t skillId) const;

  private:
    // The experience done within the current intimacy level and the level's span; none (logged) when
    // the server's numbers leave no sense to show.
    struct IntimacySpan {
        std::int64_t done = 0;
        std::int64_t span = 0;
    };
    std::optional<IntimacySpan> intimacySpan() const;

    mutable const vellGameData::TC_HERO* config_ = nullptr;
};
