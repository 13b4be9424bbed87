#pragma once
// The player's pets.

#include "net/BaseNet.h"

class PetDataMgr : public BaseNetSingleton<PetDataMgr> {};
