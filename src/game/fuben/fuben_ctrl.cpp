#include "game/fuben/fuben_ctrl.h"

#include <algorithm>

#include "engine/platform/utf8.h"
#include "fuben.pb.h"
#include "game/events/main_ui_event_type.h"
#include "game/guide/guide_hooks.h"
#include "runtime/status.h"

namespace {

ActivityGuidePanelRecord RecordOf(const SCCommonActivityFubenOpen& msg) {
  using engine::utf8::Valid;
  ActivityGuidePanelRecord r;
  r.type = msg.type();
  r.actId = msg.id();
  r.title = Valid(msg.title());
  r.remainTitle = Valid(msg.remaintitle());
  r.panel_type = msg.panel_type();
  r.canshu_1 = msg.canshu_1();
  // Seconds left become the client-clock instant the instance ends; a negative count ends now.
  r.remainTime = Status::NowTime + std::max(0, msg.remaintime());
  r.contentTitle = Valid(msg.contenttitle());
  for (const std::string& line : msg.contentlist()) r.contentList.push_back(Valid(line));
  r.awardTitle = Valid(msg.awardtitle());
  for (const auto& a : msg.awardlist()) r.awardList.push_back({a.item_id(), a.count(), a.type(), a.id(), a.quality()});
  for (const auto& b : msg.btnstypet()) r.btnsTypeT.push_back({b.btntype(), b.btnparam()});
  r.page = msg.subid();
  r.state = msg.state();
  return r;
}

}  // namespace

FubenCtrl::FubenCtrl() {
  if (Instance != this) return;
  REGISTER_PROTOCOL(SCCommonActivityFubenOpen, OnCommonActivityFubenOpen);
  REGISTER_PROTOCOL(SCCommonActivityFubenClose, OnCommonActivityFubenClose);
  AttachGuideAction(kMaterialFbGuide, [this] { EnterMaterialFbReq(1); });
}

void FubenCtrl::EnterMaterialFbReq(int fb_index) {
  auto& req = NewProtocol<CSEnterOneMaterialFbReq>();
  req.set_fb_index(fb_index);
  SendProtocol(req);
}

void FubenCtrl::OnCommonActivityFubenOpen(const SCCommonActivityFubenOpen& msg) {
  const ActivityGuidePanelRecord record = RecordOf(msg);
  // Readers of the event may ask the controller for the record, so it is stored first.
  SetFubenInitShowData(record);
  Fire(CommonpanelOpenOrCloseEvent::OPEN_PANEL, record);
  fuben_opened_ = true;
  act_id_ = record.actId;
  page_ = record.page;
  if (msg.id() != ACTIVITY_DEFINE_SECRETTREASURE && msg.id() != ACTIVITY_DEFINE_NIFHTFIFHTING) return;
  Fire(MainUIEventType::TARGET_TOGGLE_STATE, false);
  Fire(MainUIEventType::TARGET_CloseWin);
}

void FubenCtrl::OnCommonActivityFubenClose(const SCCommonActivityFubenClose& /*msg*/) {
  Fire(CommonpanelOpenOrCloseEvent::CLOSE_PANEL);
  Fire(MainUIEventType::TARGET_TOGGLE_STATE, true);
  fuben_opened_ = false;
}
