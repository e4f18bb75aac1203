#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/explore/explore_data.h"
#include "runtime/singleton_slot.h"

class ExploreCtrl : public BaseController, public Singleton<ExploreCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ExploreCtrl] Attemp to create a singleton twice !";

  ExploreCtrl() {
    if (Instance == this) data_ = std::make_unique<ExploreData>();
  }

 private:
  std::unique_ptr<ExploreData> data_;
};
