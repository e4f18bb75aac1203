#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/god_gift/god_gift_data.h"
#include "runtime/singleton_slot.h"

class GodGiftCtrl : public BaseController, public Singleton<GodGiftCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[GodGiftCtrl]:Attempt to create singleton twice!";
  GodGiftData* GetData() const { return data_.get(); }

 private:
  std::unique_ptr<GodGiftData> data_ = std::make_unique<GodGiftData>();
};
