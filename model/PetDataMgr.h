#pragma once
// The player's pets as the server pushes them: one store entry per held pet ("PetData" + pet id) in
// arrival order, and the pet numbers entered in the handbook.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Property.h"
#include "model/PetData.h"
#include "net/BaseNet.h"
#include "net/messages/street.pb.h"

class PetDataMgr : public BaseNetSingleton<PetDataMgr> {
  public:
    using PetEntry = Property<std::shared_ptr<const PetData>>;
    static constexpr std::string_view kPetKey = "PetData";

    std::vector<std::shared_ptr<PetEntry>> petDataList;
    // The last handbook push; none before the first.
    std::optional<moraline::PetHandBookMsg> IllstrateInfo;

    void SyncPetMsg(const moraline::SyncPetMsg& msg);
    void updatePetData(const moraline::PetDataMsg& msg);
    void PetHandBookMsg(const moraline::PetHandBookMsg& msg);

    bool hasInIllustare(std::int32_t petNo) const;
    static const vellGameData::TC_PET* getConfig(std::int32_t petNo);
    std::vector<std::shared_ptr<const PetData>> getPetByHeroId(std::int32_t heroId) const;
    std::shared_ptr<const PetData> getPetByHeroShow(std::int32_t heroId) const;
    std::shared_ptr<const PetData> getPetByPos(std::int32_t heroId, std::int32_t pos) const;
    std::shared_ptr<const PetData> getData(std::int64_t petId) const;
    std::shared_ptr<const PetData> getData(std::int32_t petNo) const;
    std::vector<std::shared_ptr<const PetData>> getData() const;
    // The free pets of a type (every type for All); pets on heroes never.
    std::vector<std::shared_ptr<const PetData>> getData(PetType type) const;

    void initEvent() override;
    void clear() override;
    const vell::core::MethodTable& eventMethods() const override;
};
