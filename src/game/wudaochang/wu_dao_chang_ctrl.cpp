/*
 * Stores the buff push in the model, announces the change, then opens or closes the buff view.
 */
#include "game/wudaochang/wu_dao_chang_ctrl.h"

#include "game/fuben/fuben_ctrl.h"
#include "game/wudaochang/wu_dao_chang_data.h"
#include "wudaochang.pb.h"

WuDaoChangCtrl::WuDaoChangCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<WuDaoChangData>();
  REGISTER_PROTOCOL(SCWuDaoChangBuff, OnWuDaoChangBuff);
}

WuDaoChangCtrl::~WuDaoChangCtrl() = default;

void WuDaoChangCtrl::OnWuDaoChangBuff(const SCWuDaoChangBuff& msg) {
  WuDaoChangBuffData d;
  d.level = msg.level();
  d.buff = {msg.buff_1(), msg.buff_2(), msg.buff_3(), msg.buff_4()};
  // Stored before the event fires, so a listener that reads the model sees the new floor and
  // buffs.
  if (WuDaoChangData::Instance) WuDaoChangData::Instance->SetWuDaoChangBuffData(d);
  Fire(WuDaoChangEventType::WUDAOCHANG_BUFF_DATA_CHANGE);
  FubenCtrl* fb = FubenCtrl::Instance;
  if (!fb) return;
  // A level the table lacks, 0 included, closes the view.
  if (WuDaoChangData::GetFloor(d.level)) {
    fb->OpenWuDaoChangBuffView();
  } else {
    fb->CloseWuDaoChangBuffView();
  }
}
