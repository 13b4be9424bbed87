#pragma once
// One apprentice seat and one cooperation entry: the pushed record with its config rows.

#include <memory>
#include <optional>
#include <string>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_APPRENTICE_STAR.pb.h"
#include "content/tables/TC_TRAVEL_CHARACTER.pb.h"
#include "core/Language.h"
#include "net/messages/apprentices.pb.h"

enum class CooperationStatusEnum : std::int32_t {
    WAITE = 0,
    PUBLISH = 1,
    REJECT = 2,
    TIME_OUT = 3,
    SUCCESS = 4
};

class ApprenticeData {
  public:
    moraline::ApprenticeDataMsg data;

    // The travel character of the apprentice; null without a row.
    const vellGameData::TC_TRAVEL_CHARACTER* config() const {
        return vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_TRAVEL_CHARACTER>(
            data.apprenticeno());
    }
    // The star grade; null for an empty seat or without a row.
    const vellGameData::TC_APPRENTICE_STAR* starData() const {
        return vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPRENTICE_STAR>(
            data.talent());
    }
    std::string talentName() const {
        const auto* star = starData();
        return star ? vell::core::Language::getText(star->key_name()) : std::string();
    }
    std::shared_ptr<ApprenticeData> Clone() const { return std::make_shared<ApprenticeData>(*this); }
    static std::shared_ptr<ApprenticeData> parse(const moraline::ApprenticeDataMsg& msg) {
        auto record = std::make_shared<ApprenticeData>();
        record->data = msg;
        return record;
    }
};

class CooperationData {
  public:
    moraline::CooperationDataMsg data;

    // The travel character of the apprentice, looked up once; null without a row.
    const vellGameData::TC_TRAVEL_CHARACTER* config() const {
        if (!config_)
            config_ =
                vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_TRAVEL_CHARACTER>(
                    data.apprenticeno());
        return *config_;
    }
    std::shared_ptr<CooperationData> Clone() const {
        auto copy = std::make_shared<CooperationData>();
        copy->data = data;
        return copy;
    }
    static std::shared_ptr<CooperationData> parse(const moraline::CooperationDataMsg& msg) {
        auto record = std::make_shared<CooperationData>();
        record->data = msg;
        return record;
    }

  private:
    mutable std::optional<const vellGameData::TC_TRAVEL_CHARACTER*> config_;
};
