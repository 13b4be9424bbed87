#pragma once
// The root of the game state: creates the data managers in their fixed order, keeps the player's
// account record, the main-task id, the investment record and the server clock offset.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Property.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Object.h"
#include "model/MainTaskData.h"
#include "model/UserData.h"
#include "net/BaseNet.h"
#include "net/messages/login.pb.h"

class Data : public engine::runtime::Component {
  public:
    using InvestmentEntry = Property<std::shared_ptr<moraline::InvestmentDataMsg>>;

    // The instance, or null before it is created (and once it is destroyed).
    static Data* getInstance() { return instance().get(); }

    // lastLoginTime of the login success (Unix seconds).
    std::int64_t lastLoginTime = 0;
    // The server's time at the last login success or heartbeat reply.
    std::int64_t serverTime = 0;
    // Server clock minus device clock in whole seconds; 0 until the first login success.
    std::int64_t offServerTime = 0;
    std::unique_ptr<MainTaskData> mainTaskData;
    // The data managers in creation order (components of this object).
    std::vector<BaseNet*> dataMgrList;

    UserData& userData() const { return *_userData; }
    const std::shared_ptr<InvestmentEntry>& investData() const { return _investData; }

    void initData();
    // Adds a data manager to this object (its set-up runs at once) and appends it to dataMgrList.
    // initData adds the managers the areas declare, in their fixed order.
    template <typename T>
    T& addDataMgr() {
        T& mgr = gameObject().addComponent<T>();
        dataMgrList.push_back(&mgr);
        return mgr;
    }
    // The logout reset: every manager's clear in creation order, then the account record, the
    // main-task id and the investment record.
    void clear();
    // The value of an unlock-condition key; 0 for an unknown key.
    int getValue(std::string_view key) const;

  protected:
    void onCreate() override;

  private:
    // The run's instance.
    static engine::runtime::Weak<Data>& instance() {
        return vell::core::Run::state<engine::runtime::Weak<Data>>();
    }
    std::unique_ptr<UserData> _userData;
    std::shared_ptr<InvestmentEntry> _investData;
};
