#pragma once
#include <memory>

#include "game/collect_task/collect_task_data.h"
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class CollectTaskCtrl : public BaseController, public Singleton<CollectTaskCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CollectTaskCtrl] Attemp to create a singleton twice !";

  CollectTaskData& Data() { return *data_; }

 private:
  std::unique_ptr<CollectTaskData> data_ = std::make_unique<CollectTaskData>();
};
