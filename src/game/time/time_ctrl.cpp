#include "game/time/time_ctrl.h"

#include "config/startup_config.h"
#include "runtime/status.h"

TimeCtrl::TimeCtrl() {
  REGISTER_PROTOCOL(SCServerTime, OnServerTime);
}

std::pair<double, bool> TimeCtrl::GetServerTime() const {
  if (synced_) return {sync_server_time_ + Status::NowTime - sync_client_time_, true};
  return {GLOBAL_CONFIG().ServerNow(Status::NowTime), false};
}

double TimeCtrl::ServerNow() {
  if (Instance) return Instance->GetServerTime().first;
  return GLOBAL_CONFIG().ServerNow(Status::NowTime);
}

void TimeCtrl::OnServerTime(const SCServerTime& msg) {
  if (msg.server_time() <= 0) {
    Log("TimeCtrl: server time ", msg.server_time(), " ignored");
    return;
  }
  synced_ = true;
  sync_server_time_ = static_cast<double>(msg.server_time());
  sync_client_time_ = Status::NowTime;
}
