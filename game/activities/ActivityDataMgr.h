/*
 * Declares the activities' network singleton, taking all behaviour from its base.
 */
#pragma once
// The activities.

#include "net/BaseNet.h"

class ActivityDataMgr : public BaseNetSingleton<ActivityDataMgr> {};
