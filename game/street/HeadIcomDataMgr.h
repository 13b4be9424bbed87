#pragma once
// The head icons and head frames the player owns: the last push of each kind in its store entry.

#include <memory>

#include "core/Property.h"
#include "net/BaseNet.h"
#include "net/messages/login.pb.h"

class HeadIcomDataMgr : public BaseNetSingleton<HeadIcomDataMgr> {
  public:
    using IconEntry = Property<std::shared_ptr<const moraline::SyncHeadIconMsg>>;
    using FrameEntry = Property<std::shared_ptr<const moraline::SyncHeadFrameMsg>>;

    std::shared_ptr<IconEntry> headData;
    std::shared_ptr<FrameEntry> frameData;

    void SyncHeadIconMsg(const moraline::SyncHeadIconMsg& msg);
    void SyncHeadFrameMsg(const moraline::SyncHeadFrameMsg& msg);

    void initEvent() override;
    const vell::core::MethodTable& eventMethods() const override;
};
