#pragma once
// The models of the pet room and of the rare pet room: one slot per pet, remembered for the whole run
// in each room's own list, the adoption card counter, adoption and merge. A reply that names a pet whose
// record has not come yet is logged; the pet is shown when its record arrives.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Types.h"
#include "model/PetData.h"
#include "net/messages/street.pb.h"
#include "ui/framework/BaseWindowContextData.h"

class PetCottageCxtData : public vell::ui::BaseWindowContextData {
  public:
    enum class PosStatus { Empty = 0, Using = 1 };

    struct PetItemCxtData {
        std::string spineUrl;
        std::int64_t petId = 0;
        std::int64_t petNo = 0;
        std::int32_t star = 0;
        std::int32_t idx = 0;
        float scale = 0;
        engine::ui::Vec2 size{};
    };

    class PetPosData {
      public:
        std::int32_t postId = 0;
        engine::ui::Vec2 pos{};
        engine::ui::Vec2 originalPos{};
        PetItemCxtData petData;
        PosStatus status = PosStatus::Empty;
    };
    using Slot = std::shared_ptr<PetPosData>;
    using SlotList = std::vector<Slot>;

    // Every slot made by a room in this run (logout keeps them).
    struct SavedSlots {
        SlotList list;
    };

    PetCottageCxtData() = default;
    ~PetCottageCxtData() override;

    std::string title, label, descriptLabel, buttonLabel1, buttonLabel2, buttonLabel3;
    std::string card_num, need_num;
    SlotList petPosList;
    std::int32_t page = 0;
    std::int32_t pageNum = 1;
    std::int32_t pageCell = 999999;
    std::vector<std::int64_t> currentDelList;
    SlotList newPetList;
    std::int64_t lastId1 = 0;
    std::int64_t lastId2 = 0;

    // The view-model's own data; runs init (C++ cannot reach an override from the base constructor).
    void initData() override;
    virtual void init();
    virtual void setPosData(PetType type);
    virtual Slot getPetPos(std::int64_t petId);
    virtual Slot CreateNewPos();
    virtual void addPet(std::int64_t petId, std::int64_t petNo);
    // The class's own list of slots made in this run.
    virtual SlotList& savePetPosList();

    void updateItemNusm();
    void removePos(PetPosData& slot);
    void removePos(std::int64_t petId);
    SlotList getPetDataList(std::int32_t page) const;
    void AdoptPetReq();
    void AdoptPetResp(const moraline::AdoptPetResp& resp);
    void PetComposeReq(std::int64_t petId1, std::int64_t petId2, std::int64_t petNo);
    void PetComposeResp(const moraline::PetComposeResp& resp);
    static bool PetIsMaxLevelOrNot(std::int64_t petNo);
    void cleaTempData();
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;

    // The grid place of the c-th slot of a room with the jitter (jx, jy).
    static engine::ui::Vec2 gridPlace(std::int32_t c, std::int32_t jx, std::int32_t jy);
    // Whether a guide is playing (drops and new pets then keep to the grid).
    static bool guidePlaying();

  protected:
    // The slot that holds the pet in this room, or null.
    Slot slotOf(std::int64_t petId) const;
    // Fills a slot with the figure of a held pet that has its row.
    static void fillSlot(PetPosData& slot, const PetData& pet, std::int32_t star);
    // addPet for the record itself (the store may hand it out before the manager lists it).
    void placePet(const PetData& pet);

  private:
    // A reply named a pet not yet in the store: `arrived` runs once when its record comes.
    void waitForPet(std::int64_t petId, std::function<void(const PetData&)> arrived);
    void showAdopted(const PetData& pet);
    void showComposed(const PetData& pet, const Slot& target);
    std::map<std::int64_t, bool> waiting_;
};

class RarePetCottageCxtData : public PetCottageCxtData {
  public:
    // The rare room's own slots of the run.
    struct SavedRareSlots {
        SlotList list;
    };

    void init() override;
    Slot getPetPos(std::int64_t petId) override;
    Slot CreateNewPos() override;
    SlotList& savePetPosList() override;
    void updateRatePet();
    void dispose() override;
    const vell::core::MethodTable& eventMethods() const override;
};
