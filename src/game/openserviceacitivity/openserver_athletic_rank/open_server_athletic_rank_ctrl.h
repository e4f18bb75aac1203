#pragma once
// The stand-alone daily athletic rank's controller: asks for the day's race ranking after the
// main role's data, at every day change and when its window opens. No module creates it; the
// open-server controller keeps its own handler of the same answer, so both see every ranking.
#include <memory>

#include "game/common/base_controller.h"
#include "game/openserviceacitivity/openserver_athletic_rank/open_ser_athletic_rank_data.h"
#include "runtime/singleton_slot.h"

class SCOpenServerDailyAthleticRankIss;

class OpenServerAthleticRankCtrl : public BaseController,
                                   public Singleton<OpenServerAthleticRankCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OpenServerAthleticRankCtrl]:Attempt to create singleton twice!";

  OpenServerAthleticRankCtrl();
  ~OpenServerAthleticRankCtrl() override;

  void OnRecvMainRoleInfo() { SendDayReq(); }
  void OnPassDay();
  // The day's race ranking, while the open-server day is one of the table's days.
  void SendDayReq();
  void SendMyRankingListDataReq(int act_type);
  void OnOpenServerDailyAthleticRankIss(const SCOpenServerDailyAthleticRankIss& msg);
  bool GetIsDayPass() const { return is_day_pass_; }
  void ResetIsDayPass() { is_day_pass_ = false; }
  void CheckIconOpen();
  OpenSerAthleticRankData* GetData() const { return data_.get(); }

 private:
  std::unique_ptr<OpenSerAthleticRankData> data_;
  bool is_reset_ = true;
  bool is_day_pass_ = false;
};
