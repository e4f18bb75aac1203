#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class RankingListCtrl : public BaseController, public Singleton<RankingListCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[RankingListCtrl]:Attempt to create singleton twice!";
};
