/*
 * Requests the ranking of the current day's race and passes the answers to the model it owns. A
 * day change sets two flags with separate uses: one makes the next answer reload the model's table
 * row, the other tells the reward rows to rebuild their cells.
 */
#include "game/openserviceacitivity/openserver_athletic_rank/open_server_athletic_rank_ctrl.h"

#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/openserviceacitivity/openserver_athletic_rank/open_server_athletic_rank_view.h"
#include "game/other/other_data.h"
#include "openserviceacitivity.pb.h"

OpenServerAthleticRankCtrl::OpenServerAthleticRankCtrl() : data_(std::make_unique<OpenSerAthleticRankData>()) {
  REGISTER_PROTOCOL(SCOpenServerDailyAthleticRankIss, OnOpenServerDailyAthleticRankIss);
  Bind(OtherEventType::PASS_DAY, [this] { OnPassDay(); });
  RegisterToDelayReq(this);
}

OpenServerAthleticRankCtrl::~OpenServerAthleticRankCtrl() = default;

void OpenServerAthleticRankCtrl::OnPassDay() {
  is_reset_ = true;
  is_day_pass_ = true;
  SendDayReq();
}

void OpenServerAthleticRankCtrl::SendDayReq() {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // A missing table counts 0 days, so nothing is sent from day 1 on; day 0 passes here but has no
  // race type.
  if (day > OpenSerAthleticRankData::GetTotalDay()) return;
  if (const std::optional<int> type = OpenSerAthleticRankData::DayToType(day)) SendMyRankingListDataReq(*type);
}

void OpenServerAthleticRankCtrl::SendMyRankingListDataReq(int act_type) {
  auto& req = NewProtocol<CSOpenSerDailyAthleticRankReq>();
  req.set_act_type(act_type);
  SendProtocol(req);
}

void OpenServerAthleticRankCtrl::OnOpenServerDailyAthleticRankIss(const SCOpenServerDailyAthleticRankIss& msg) {
  // The reset must run before SetRankData, since it zeroes the rank and value that the answer
  // brings. The flag starts true, so the first answer also loads the table row.
  if (is_reset_) {
    data_->InitRankData();
    is_reset_ = false;
  }
  data_->SetRankData(msg);
  if (!ViewManager::Instance) return;
  if (auto* view = dynamic_cast<OpenServerAthleticRankView*>(ViewManager::Instance->GetView(ViewName::SevenDayActView)))
    view->FlushRanking();
}

void OpenServerAthleticRankCtrl::CheckIconOpen() {
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::OpenSerDailyAthleticRank);
}
