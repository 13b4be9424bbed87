#pragma once
// The red-dot store, keyed by type, id and sub-id.

#include "net/BaseNet.h"

class RedPointSys : public BaseNetSingleton<RedPointSys> {};
