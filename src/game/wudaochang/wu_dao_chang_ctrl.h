#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class WuDaoChangCtrl : public BaseController, public Singleton<WuDaoChangCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[WuDaoChangCtrl]:Attempt to create singleton twice!";
};
