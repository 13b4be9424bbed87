#pragma once
// The chat.

#include "net/BaseNet.h"

class TalkDataMgr : public BaseNetSingleton<TalkDataMgr> {};
