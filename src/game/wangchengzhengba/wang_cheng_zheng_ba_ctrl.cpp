#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"

WangChengZhengBaCtrl::WangChengZhengBaCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<WangChengZhengBaData>();
}

WangChengZhengBaCtrl::~WangChengZhengBaCtrl() = default;
