#pragma once
// The login pop-up queue.

#include "net/BaseNet.h"

class ActivityPopupMgr : public BaseNetSingleton<ActivityPopupMgr> {};
