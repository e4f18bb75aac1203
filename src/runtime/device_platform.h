#pragma once
// The device platform the game plays as ("Android", "iPhone", ...), among the layer's globals: a
// setting on desktop, the phone's own on a phone. The recharge shop chooses its packs by it.
#include <string>

#include "runtime/script_globals.h"

struct DevicePlatform {
  std::string PLATFORM = "Android";
  // Whether the client itself runs on an Android phone (layouts nudged for its fonts); never on
  // the desktop, whatever PLATFORM plays as.
  bool PLATFORM_IS_ANDROID = false;
};

inline std::string& PLATFORM() { return Globals().Slot<DevicePlatform>().PLATFORM; }
inline bool& PLATFORM_IS_ANDROID() { return Globals().Slot<DevicePlatform>().PLATFORM_IS_ANDROID; }
