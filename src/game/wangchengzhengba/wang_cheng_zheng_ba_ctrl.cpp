#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"

#include "engine/log.h"

WangChengZhengBaCtrl::WangChengZhengBaCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<WangChengZhengBaData>();
}

WangChengZhengBaCtrl::~WangChengZhengBaCtrl() = default;

void WangChengZhengBaCtrl::SendManagerReq() { Log("[WangChengZhengBaCtrl] no siege manager request yet"); }

void WangChengZhengBaCtrl::GetWCZBMsg() {
  ++wczb_msg_asks;
  Log("[WangChengZhengBaCtrl] no siege state request yet");
}

void WangChengZhengBaCtrl::SendGetGongChengGuildList() {
  ++gong_cheng_list_asks;
  Log("[WangChengZhengBaCtrl] no siege guild list request yet");
}
