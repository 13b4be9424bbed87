#pragma once
// Daily, main-line and achievement tasks.

#include "net/BaseNet.h"

class TaskDataMgr : public BaseNetSingleton<TaskDataMgr> {};
