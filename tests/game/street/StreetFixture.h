#pragma once
// The street on small tables: the built-in UI packages and the client's window table, the
// game-state root with its data managers, the effect service, and a connection manager on a fake
// socket that records the requests sent; pushes and replies are delivered by hand.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/tables/TC_BUILD_BASE.pb.h"
#include "content/tables/TC_BUILD_STAR_UPGRADE.pb.h"
#include "content/tables/TC_BUILD_UPGRADE.pb.h"
#include "content/tables/TC_ITEM.pb.h"
#include "model/BuildeDataMgr.h"
#include "model/Data.h"
#include "model/DungeonDataMgr.h"
#include "net/Event.h"
#include "net/NetBroadcast.h"
#include "net/NetFakes.h"
#include "net/SocketMgr.h"
#include "net/messages/ProtocolCMDList.h"
#include "net/messages/shop.pb.h"
#include "tests/login/LoginWindowFixture.h"
#include "ui/framework/EffectMgr.h"

namespace streettest {

struct Shop {
    std::int32_t id;
    std::int32_t unlockDungeon;
};
struct Star {
    std::int32_t shop, star, slots, bonus, maxLevel;
    const char* needItem;
};
struct Level {
    std::int32_t shop, level;
    std::int64_t needGold;
};

class StreetFixture : public logintest::LoginWindowFixture {
  protected:
    StreetFixture() {
        auto fakeUi = std::make_unique<nettest::FakeUi>();
        netUi = fakeUi.get();
        vell::core::NetServices::setUi(std::move(fakeUi));
        auto fakeSockets = std::make_unique<nettest::FakeSockets>();
        sockets = fakeSockets.get();
        vell::core::NetServices::setWebSockets(std::move(fakeSockets));
    }

    // The shop tables, then the game-state root, the effects and an open connection in game.
    void start(std::initializer_list<Shop> shops, std::initializer_list<Star> stars,
               std::initializer_list<Level> levels) {
        vellGameData::TC_BUILD_BASE_ARRAY base;
        for (const auto& s : shops) {
            auto* row = base.add_items();
            row->set_id(s.id);
            row->set_unlock_dungeon_id(s.unlockDungeon);
            row->set_key_name("build_name_" + std::to_string(s.id));
        }
        vell::test::putTable(base);
        vellGameData::TC_BUILD_STAR_UPGRADE_ARRAY starRows;
        for (const auto& s : stars) {
            auto* row = starRows.add_items();
            row->set_build_id(s.shop);
            row->set_star(s.star);
            row->set_unlock_hero_slot_num(s.slots);
            row->set_gold_speed_add(s.bonus);
            row->set_max_level(s.maxLevel);
            row->set_need_item(s.needItem);
        }
        vell::test::putTable(starRows);
        vellGameData::TC_BUILD_UPGRADE_ARRAY levelRows;
        for (const auto& l : levels) {
            auto* row = levelRows.add_items();
            row->set_build_id(l.shop);
            row->set_level(l.level);
            row->set_need_gold(l.needGold);
        }
        vell::test::putTable(levelRows);
        vellGameData::TC_ITEM_ARRAY items;
        for (int id : {2, 4004}) {
            auto* row = items.add_items();
            row->set_id(id);
            row->set_item_type(id == 2 ? 1 : 5);
        }
        vell::test::putTable(items);

        // Store entries other tests of the process may have filled.
        DungeonDataMgr::DungeonEntry::getProperty(DungeonDataMgr::kDungeonKey)->Value(nullptr);
        Property<std::shared_ptr<moraline::SyncPrivilegeMsg>>::getProperty("privilege_card_info")
            ->Value(nullptr);

        auto& root = engine().createObject("vellGameCore");
        socket = &root.addComponent<vell::core::SocketMgr>();
        ProtocolCMDList::initProtocol(socket->cmdList);
        socket->playerID = 77;
        socket->connectTo("ws://gate", {});
        sockets->last()->raiseOpen();
        socket->curConState = vell::core::ConnectState::CS_INGAME;
        root.addComponent<vell::ui::EffectMgr>();
        data = &root.addComponent<Data>();
        shopsMgr = BuildeDataMgr::getInstance();
        frames(1);
    }

    // A request as sent: its id and body; none for fewer bytes than a header.
    struct SentFrame {
        std::int32_t id;
        std::string body;
    };
    static std::optional<SentFrame> readSent(const std::vector<std::uint8_t>& bytes) {
        if (bytes.size() < 18) return std::nullopt;
        return SentFrame{
            static_cast<std::int32_t>((std::uint32_t(bytes[6]) << 24) | (std::uint32_t(bytes[7]) << 16) |
                                      (std::uint32_t(bytes[8]) << 8) | bytes[9]),
            std::string(bytes.begin() + 18, bytes.end())};
    }
    // The requests sent so far, in order.
    std::vector<SentFrame> sentFrames() const {
        std::vector<SentFrame> frames;
        for (auto* s : sockets->live())
            for (const auto& bytes : s->sent)
                if (auto frame = readSent(bytes)) frames.push_back(std::move(*frame));
        return frames;
    }
    // The message ids of the requests sent so far.
    std::vector<std::int32_t> sent() const {
        std::vector<std::int32_t> ids;
        for (const auto& frame : sentFrames()) ids.push_back(frame.id);
        return ids;
    }
    bool sentAny(std::int32_t id) const {
        const auto ids = sent();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    // The body of the last request sent with that id, parsed as T.
    template <class T>
    std::optional<T> lastSent(std::int32_t id) const {
        std::optional<T> found;
        for (const auto& frame : sentFrames()) {
            T message;
            if (frame.id == id && message.ParseFromString(frame.body)) found = message;
        }
        return found;
    }
    std::size_t sentCount(std::int32_t id) const {
        const auto ids = sent();
        return static_cast<std::size_t>(std::count(ids.begin(), ids.end(), id));
    }
    // A push or a reply arriving under its command id.
    void deliver(std::int32_t id, const google::protobuf::Message& message) {
        std::shared_ptr<google::protobuf::Message> copy(message.New());
        copy->CopyFrom(message);
        vell::core::broadcastNetListenner(*socket->getProtocolData(id), copy);
        vell::core::Event::processInEvents();
        vell::core::Event::processOutEvents();
    }
    // The shop push with these {id, level, star, total speed} entries.
    void pushShops(
        std::initializer_list<std::tuple<std::int32_t, std::int32_t, std::int32_t, const char*>> shops) {
        moraline::BuildingDataListMsg push;
        for (const auto& [id, level, star, speed] : shops) {
            auto* shop = push.add_buildingdata();
            shop->set_buildingid(id);
            shop->set_level(level);
            shop->set_star(star);
            shop->set_basegoldspeed(speed);
            shop->set_totalgoldspeed(speed);
        }
        deliver(205, push);
    }
    void setGold(const std::string& gold) {
        data->userData().gold->Value(gold);
        moraline::CurrencyMsg value;
        value.set_itemid(2);
        value.set_value(std::stoll(gold));
        data->userData().updateData(value);
    }
    bool loggedError(std::string_view text) const {
        for (const auto& e : errors)
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

    nettest::FakeUi* netUi = nullptr;
    nettest::FakeSockets* sockets = nullptr;
    vell::core::SocketMgr* socket = nullptr;
    Data* data = nullptr;
    BuildeDataMgr* shopsMgr = nullptr;
};

}  // namespace streettest
