#pragma once
// Holder of the current main-task id, kept in the store entry "mainTaskID".

#include <memory>

#include "core/Property.h"

class MainTaskData {
  public:
    static constexpr int kFirstTask = 1001;

    MainTaskData() : curID(Property<int>::getProperty("mainTaskID")) { curID->Value(kFirstTask); }

    std::shared_ptr<Property<int>> curID;
};
