/*
 * Plays the back-stage server to a logged-in client by wrapping each kind of answer in one message
 * type, then pushing it and stepping once. A test opens an act first, then sends its configuration
 * and then its data. Requests sent by the client are read through a shared cursor: Requests()
 * returns what is new since the last read, and ActsOf() goes through it, so either one uses up the
 * entries for both. The paying fixture adds a payment recorder, a server id and a fixed exchange
 * rate on top.
 */
#pragma once
// A logged-in client with helpers that play the back-stage server's messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/agent_adapter.h"
#include "agent/dev_agent_adapter.h"
#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_activity_ctrl.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/common/game_vo_manager.h"
#include "support/in_game_test.h"
#include "support/pay_recorder.h"
#include "support/scoped_named_table.h"

class BackStageTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    ctrl = BackStageActivityCtrl::Instance;
    ASSERT_TRUE(ctrl);
    data = ctrl->GetData();
    ASSERT_TRUE(data);
    // Reads and drops what login sent, so a test's first read starts with its own traffic.
    Requests();
  }

  void Push(const SCIssueBackStageActivity& m) {
    h.Push(m);
    h.Step();
  }
  void OpenActs(const std::vector<std::pair<int, int>>& acts) {
    SCIssueBackStageActivity m;
    m.set_handle_type(BACK_STAGE_OPERATE_TYPE::ALL_OPEN_ACTS);
    // Each act goes into the list and into the map keyed by act id. If an act id came twice, the
    // list would hold both entries and the map only the last.
    for (const auto& [act, cmd] : acts) {
      BsOpenActEntry* e = m.add_open_acts_list();
      e->set_act_id(act);
      e->set_cmd_id(cmd);
      (*m.mutable_open_acts_rec_map())[act] = *e;
    }
    Push(m);
  }
  void Config(int act_id, int cmd_id, const std::string& text) {
    SCIssueBackStageActivity m;
    m.set_handle_type(BACK_STAGE_OPERATE_TYPE::ACT_CONFIG);
    m.set_act_id(act_id);
    m.set_cmd_id(cmd_id);
    m.set_act_config(text);
    Push(m);
  }
  void Entry(int handle_type, int act_id, int cmd_id) {
    SCIssueBackStageActivity m;
    m.set_handle_type(handle_type);
    BsOpenActEntry e;
    e.set_act_id(act_id);
    e.set_cmd_id(cmd_id);
    // The entry is put in the field that belongs to the handle type. With a type other than these
    // three the message goes out without an entry.
    if (handle_type == BACK_STAGE_OPERATE_TYPE::ADD_ACT) *m.mutable_add_act_info() = e;
    if (handle_type == BACK_STAGE_OPERATE_TYPE::DEL_ACT) *m.mutable_del_act_info() = e;
    if (handle_type == BACK_STAGE_OPERATE_TYPE::UPDATE_CONFIG) *m.mutable_update_config_info() = e;
    Push(m);
  }
  void Data(const BsActData& d) {
    SCIssueBackStageActivity m;
    m.set_handle_type(BACK_STAGE_OPERATE_TYPE::ACT_DATA);
    *m.mutable_act_data() = d;
    Push(m);
  }
  void Result(const BsActResult& r) {
    SCIssueBackStageActivity m;
    m.set_handle_type(BACK_STAGE_OPERATE_TYPE::ACT_HANDLE);
    *m.mutable_act_op_result_list() = r;
    Push(m);
  }
  static BsActData DailyData(int grade, int state, int cmd = 3) {
    BsActData d;
    d.set_act_id(BACK_STAGE_ACT_ID::DAILY_RECHARGE);
    d.set_cmd_id(cmd);
    d.mutable_daily_recharge()->set_grade(grade);
    d.mutable_daily_recharge()->set_state(state);
    return d;
  }
  // A daily recharge of two tiers, open and configured.
  void OpenDailyRecharge() {
    OpenActs({{BACK_STAGE_ACT_ID::DAILY_RECHARGE, 3}});
    Config(BACK_STAGE_ACT_ID::DAILY_RECHARGE, 3, kDailyCfg);
  }
  static constexpr const char* kDailyCfg =
      "{act_id = 1, act_name = '每日充值', end_time = 4102444800, config = {Gold = {60, 300}, Rewards = {"
      "{{type = 0, id = 1001, count = 2}}, {{type = 0, id = 1002, count = 1}, {type = 0, id = 1003, count = 1}}}}}";

  // The back-stage requests sent since the last call, as (handle type, act id, cmd id).
  std::vector<CSBackStageActivityReq> Requests() {
    std::vector<CSBackStageActivityReq> all = h.Sent<CSBackStageActivityReq>();
    // The minimum keeps the start inside the list even if the history has become shorter than the
    // cursor.
    std::vector<CSBackStageActivityReq> out(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, all.size())),
                                            all.end());
    seen_ = all.size();
    return out;
  }
  std::vector<int> ActsOf(int handle_type) {
    std::vector<int> ids;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == handle_type) ids.push_back(r.act_id());
    return ids;
  }

  // Both pointers are borrowed from the running client and set in SetUp.
  BackStageActivityCtrl* ctrl = nullptr;
  BackStageActivityData* data = nullptr;

 private:
  std::size_t seen_ = 0;
};

// Pages that pay: payments go to a recorder on server 7, at 10 diamonds to the yuan.
class BackStagePayTest : public BackStageTest {
 protected:
  void SetUp() override {
    BackStageTest::SetUp();
    auto owned = std::make_unique<PayRecorder>();
    // The raw pointer is taken before ownership moves to the adapter slot, and it is good only
    // while the recorder stays the current adapter.
    pay = owned.get();
    AgentAdapter::SetCurrent(std::move(owned));
    GameVoManager::Instance->GetUserVo().real_server_id = 7;
    rate.Set(std::make_shared<const nlohmann::json>(10));
  }
  void TearDown() override {
    // The development adapter takes the recorder's place before the client is torn down, so later
    // tests do not pay into it.
    AgentAdapter::SetCurrent(std::make_unique<DevAgentAdapter>());
    BackStageTest::TearDown();
  }
  PayRecorder* pay = nullptr;
  ScopedNamedTable rate{"GameMoneyExchangeRate"};
};
