/*
 * Keeps the inspire state of the tower and the endless battle in data_ from two server messages,
 * and fires an event after each update. The static request methods send through Instance and do
 * nothing without one. Messages open no overlay here; that happens only through the Open methods,
 * which build a view on first use and reuse it afterwards.
 */
#include "game/tumota/tumota_tower.h"

#include <algorithm>

#include "game/fuben/fuben_view/fuben_inspire_views.h"
#include "tumota.pb.h"

TumotaTowerCtrl::TumotaTowerCtrl() {
  // An instance that did not get the slot registers no handlers, so its data_ stays at the
  // defaults.
  if (Instance != this) return;
  REGISTER_PROTOCOL(SCTumotaInfo, OnTumotaInfo);
  REGISTER_PROTOCOL(SCEndlessBattleInfo, OnEndlessBattleInfo);
}

TumotaTowerCtrl::~TumotaTowerCtrl() {
  endless_inspire_.reset();
  tumota_inspire_.reset();
}

void TumotaTowerCtrl::ReqGetTumotaInfo(int op) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSTumotaInfoReq>();
  req.set_op(op);
  Instance->SendProtocol(req);
}

void TumotaTowerCtrl::ReqEndlessBattleInspire(int op) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSEndlessBattleInspire>();
  req.set_op(op);
  Instance->SendProtocol(req);
}

void TumotaTowerCtrl::OnTumotaInfo(const SCTumotaInfo& msg) {
  // Clamped so that a server value of -5 is stored as 0, keeping the time left non-negative.
  data_.leftTimes = std::max(0, msg.lefttimes());
  data_.curTimes = msg.has_curtimes() ? std::optional<int>(msg.curtimes()) : std::nullopt;
  Fire(TumotaEvent::TumotaDataChange);
}

void TumotaTowerCtrl::OnEndlessBattleInfo(const SCEndlessBattleInfo& msg) {
  data_.endless_leftTimes = std::max(0, msg.endless_lefttimes());
  // Nothing means the message carried no count, which readers can tell from 0.
  data_.endless_curTimes = msg.has_endless_curtimes() ? std::optional<int>(msg.endless_curtimes()) : std::nullopt;
  Fire(TumotaEvent::EndlessBattleDataChange);
}

void TumotaTowerCtrl::OpenTumotaInspireView() {
  if (!tumota_inspire_) tumota_inspire_ = MakeView<FubenTuMoTaInspireView>();
  tumota_inspire_->Open();
}

void TumotaTowerCtrl::CloseTumotaInspireView() {
  if (tumota_inspire_) tumota_inspire_->Close();
}

void TumotaTowerCtrl::OpenEndlessBattleInspireView() {
  if (!endless_inspire_) endless_inspire_ = MakeView<FubenEndlessBattleInspireView>();
  endless_inspire_->Open();
}

void TumotaTowerCtrl::CloseEndlessBattleInspireView() {
  if (endless_inspire_) endless_inspire_->Close();
}
