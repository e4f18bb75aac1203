#pragma once
// Loads player head images into image nodes and cancels such loads.
#include "runtime/singleton_slot.h"

class AvatarManager : public Singleton<AvatarManager, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[AvatarManager]:Attempt to create singleton twice!";
};
