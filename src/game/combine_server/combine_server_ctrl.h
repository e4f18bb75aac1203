#pragma once
#include <memory>

#include "game/combine_server/combine_server_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CombineServerCtrl : public BaseController, public Singleton<CombineServerCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CombineServerCtrl]:Attempt to create singleton twice!";

  CombineServerCtrl();
  ~CombineServerCtrl() override;

 private:
  std::unique_ptr<CombineServerData> data_;
};
