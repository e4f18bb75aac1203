/*
 * Carries the mount dungeon's messages between its windows and the server. Requests are filled and
 * sent without checks here, so callers settle count and price first. Answers are stored in
 * MountFubenData, then announced by an event that tells listeners to read it again.
 */
#include "game/mount_fuben/mount_fuben_ctrl.h"

#include <vector>

#include "game/fuben/fuben_event_type.h"
#include "game/mount_fuben/mount_fuben_data.h"
#include "game/mount_fuben/mount_fuben_views.h"
#include "mount_fuben.pb.h"

MountFubenCtrl::MountFubenCtrl() {
  data_ = std::make_unique<MountFubenData>();
  view_ = MakeView<MountFubenView>();
  result_view_ = MakeView<MountFubenResultView>();
  REGISTER_PROTOCOL(SCMountFubenDataBack, OnMountFubenDataBack);
  REGISTER_PROTOCOL(SCMountFubenBossAppear, OnMountFubenBossAppear);
}

MountFubenCtrl::~MountFubenCtrl() {
  // The views go before the data model they read.
  result_view_.reset();
  view_.reset();
  data_.reset();
}

void MountFubenCtrl::MountFubenEnterReq(int idx) {
  auto& req = NewProtocol<CSMountFubenEnterReq>();
  req.set_idx(idx);
  SendProtocol(req);
  // A new run: its boss has not come yet.
  if (data_) data_->SetBossAppeared(false);
}

void MountFubenCtrl::MountFubenSweepReq(int idx, int sign) {
  auto& req = NewProtocol<CSMountFubenSweepReq>();
  req.set_idx(idx);
  req.set_sign(sign);
  SendProtocol(req);
}

void MountFubenCtrl::MountFubenGetAwardReq(int sign) {
  auto& req = NewProtocol<CSMountFubenGetAwardReq>();
  req.set_sign(sign);
  SendProtocol(req);
}

void MountFubenCtrl::MountFubenFlyToBossReq() { SendProtocol(NewProtocol<CSMountFubenFlyToBossReq>()); }

// The new list replaces the stored stars whole. The floor window rebuilds its rows from the model
// in its handler, so the stars must be in place before the event fires.
void MountFubenCtrl::OnMountFubenDataBack(const SCMountFubenDataBack& msg) {
  if (data_) data_->SetMountFubenData(std::vector<int>(msg.data_list().begin(), msg.data_list().end()));
  Fire(MountFbEventType::MOUNT_FB_DATA_CHANGE);
}

void MountFubenCtrl::OnMountFubenBossAppear(const SCMountFubenBossAppear& /*msg*/) {
  if (data_) data_->SetBossAppeared(true);
  Fire(OtherEventType::MOUNT_FB_BOSS_CHANGE);
}
