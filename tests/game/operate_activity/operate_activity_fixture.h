#pragma once
// A logged-in client whose operated-activity schedules are the test's own tables, with the
// open-server day, week day and time of day in the test's hands.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/config_manager.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "operate_activity.pb.h"
#include "runtime/status.h"
#include "support/in_game_test.h"

class OperateActTest : public InGameTest {
 protected:
  static constexpr std::string_view kRoot = "scripts/config/server/config/";

  void SetUp() override {
    InGameTest::SetUp();
    ctrl = OperateActivityCtrl::Instance;
    ASSERT_TRUE(ctrl);
    data = ctrl->GetData();
    ASSERT_TRUE(data);
    data->SetClock({[this] { return day; }, [this] { return week_day; }, [this] { return short_time; },
                    [this] { return server_now; }, [this] { return today_zero; }});
  }
  void TearDown() override {
    for (const std::string& p : tables_) ConfigManager::Instance->Drop(p);
    InGameTest::TearDown();
  }

  // The act's schedule: row 1 of its table (record form).
  void Schedule(int act_id, nlohmann::json row) {
    row["act_id"] = act_id;
    if (!row.contains("act_name")) row["act_name"] = "act" + std::to_string(act_id);
    Table(std::string(OperateActivityData::kTablePrefix) + std::to_string(act_id) + "_Config",
          nlohmann::json::array({row}));
  }
  void Table(const std::string& path, nlohmann::json doc) {
    const std::string full = std::string(kRoot) + path;
    ConfigManager::Instance->Put(full, std::make_shared<const nlohmann::json>(std::move(doc)));
    tables_.push_back(full);
  }
  // Loads and files the act's schedule as the login does.
  void Load(int act_id) { data->SetOperateActCfg(act_id); }

  void PushData(const OperateActData& d) {
    SCIssueOperateActivity m;
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_DATA);
    *m.mutable_act_data() = d;
    h.Push(m);
    h.Step();
  }
  void PushResult(const OperateActResult& r) {
    SCIssueOperateActivity m;
    m.set_handle_type(OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE);
    *m.mutable_act_op_result_list() = r;
    h.Push(m);
    h.Step();
  }
  // Every act operation sent so far, in order.
  std::vector<CSOperateActivityReq> Handles() {
    std::vector<CSOperateActivityReq> out;
    for (const CSOperateActivityReq& r : h.Sent<CSOperateActivityReq>())
      if (r.handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_HANDLE) out.push_back(r);
    return out;
  }
  // The act ids of the data requests sent since the last call.
  std::vector<int> DataRequests() {
    std::vector<int> ids;
    const std::vector<CSOperateActivityReq> sent = h.Sent<CSOperateActivityReq>();
    for (std::size_t i = seen_; i < sent.size(); ++i)
      if (sent[i].handle_type() == OPERATE_ACT_OPERATE_TYPE::ACT_DATA) ids.push_back(sent[i].act_id());
    seen_ = sent.size();
    return ids;
  }

  static nlohmann::json Week(int a, int b) { return {{"week", {a, b}}}; }
  static nlohmann::json OpenDay(int a, int b) { return {{"openday", {a, b}}}; }

  OperateActivityCtrl* ctrl = nullptr;
  OperateActivityData* data = nullptr;
  int day = 3;
  int week_day = 3;
  int short_time = 15 * 3600;
  double server_now = 1'700'000'000;
  std::int64_t today_zero = 1'699'990'000;

 private:
  std::vector<std::string> tables_;
  std::size_t seen_ = 0;
};
