#pragma once
// The windows of street and player that have no screen yet.

#include "ui/framework/PlaceholderWindow.h"
