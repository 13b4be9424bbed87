#pragma once
// The travel data the server pushes (strength, fortune, their next recovery times, the VIP free
// recoveries) in one store entry, the travel red dot, and the travel-character lookups the apprentice
// screens share.

#include <cstdint>
#include <memory>
#include <string>

#include "content/ProtoDatabase.h"
#include "content/tables/TC_APPRENTICE_TITLE.pb.h"
#include "content/tables/TC_TRAVEL_CHARACTER.pb.h"
#include "core/Property.h"
#include "net/BaseNet.h"
#include "net/messages/apprentices.pb.h"

class JourneyDataMgr : public BaseNetSingleton<JourneyDataMgr> {
  public:
    struct TravelData {
        std::int32_t _strength = 0;
        std::int32_t _nextRecoverStrengthTime = 0;
        std::int32_t _fortune = 0;
        std::int32_t _nextRecoverFortuneTime = 0;
        std::int32_t _vipFreeRecoverTimes = 0;
        bool operator==(const TravelData&) const = default;
    };
    using Entry = Property<TravelData>;

    struct PropertyType {
        static constexpr const char* JourneyData = "JourneyData";
    };

    JourneyDataMgr();

    TravelData tdata;
    std::shared_ptr<Entry> travelData;

    TravelData TData() const { return tdata; }

    void TravelDataMsg(const moraline::TravelDataMsg& info);

    // The bare picture name of a travel character; empty for id 0 or a character without a picture.
    static std::string getApprenticeImg(std::int32_t apprenticeId);
    static const vellGameData::TC_TRAVEL_CHARACTER* getApprenticeData(std::int32_t apprenticeId) {
        return vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_TRAVEL_CHARACTER>(
            apprenticeId);
    }
    // The character's gender (1 male, 2 female); 0 without a row.
    static std::int32_t getApprenticeGender(std::int32_t apprenticeId);
    // The title text of a level for a gender (1 male, 2 female); empty without a row.
    static std::string getApprenticeTitle(std::int32_t level, std::int32_t gender);
    static const vellGameData::TC_APPRENTICE_TITLE* getApprenticeTitle(std::int32_t level) {
        return vell::content::ProtoDatabase::getInstance().GetTypeAndId<vellGameData::TC_APPRENTICE_TITLE>(
            level);
    }
    // The one reading of a character's gender for titles: the male key for 1, the female key otherwise.
    static const std::string& titleKey(const vellGameData::TC_APPRENTICE_TITLE& row, std::int32_t gender) {
        return gender == 1 ? row.key_male_apprentice_title() : row.key_female_apprentice_title();
    }

    void initEvent() override;
    // Hides the travel red dot and forgets the travel data, so no value reaches the next account.
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;

  protected:
    void onCreate() override;
};
