#pragma once
// The device platform the game plays as ("Android", "iPhone", ...), among the layer's globals: a
// setting on desktop, the phone's own on a phone. The recharge shop chooses its packs by it.
#include <string>

#include "runtime/script_globals.h"

struct DevicePlatform {
  std::string PLATFORM = "Android";
};

inline std::string& PLATFORM() { return Globals().Slot<DevicePlatform>().PLATFORM; }
