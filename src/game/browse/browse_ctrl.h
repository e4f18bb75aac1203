#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class BrowseCtrl : public BaseController, public Singleton<BrowseCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[BrowseCtrl] Attemp to create a singleton twice !";
};
