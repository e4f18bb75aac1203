#pragma once
#include <memory>

#include "game/common/base_controller.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"
#include "runtime/singleton_slot.h"

class WangChengZhengBaCtrl : public BaseController,
                             public Singleton<WangChengZhengBaCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[WangChengZhengBaCtrl]:Attempt to create singleton twice!";

  WangChengZhengBaCtrl();
  ~WangChengZhengBaCtrl() override;

 private:
  std::unique_ptr<WangChengZhengBaData> data_;
};
