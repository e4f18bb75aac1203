#pragma once
// The in-game fixture for the first job change: the server messages that move the role, the day
// and the job-change record, and the job-change windows reached through the role controller.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "changejob.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_data.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/changejob/first_change_job_view.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_data.h"
#include "other.pb.h"
#include "role.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

class ChangeJobFixture : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }

  void Push(const google::protobuf::Message& msg, int frames = 2) {
    h.Push(msg);
    h.Step(frames);
  }
  void Attrs(const std::map<int, std::int64_t>& attrs) {
    SCMainRoleAttrChange msg;
    for (const auto& [key, value] : attrs) {
      auto* a = msg.add_attrs();
      a->set_key(key);
      a->set_value(value);
    }
    Push(msg);
  }
  // Level and circle at the shipped thresholds (60, 1) unless given.
  void Role(std::int64_t level = 60, std::int64_t circle = 1) {
    Attrs({{OBJ_ATTR::CREATURE_LEVEL, level}, {OBJ_ATTR::ACTOR_CIRCLE, circle}});
  }
  void Day(int day) {
    SCOpenServerDays msg;
    msg.set_open_server_day(day);
    Push(msg);
  }
  void JobData(int job, int progress = 0, int fuben_cd_left = 0) {
    SCJobChangeData msg;
    msg.set_job(job);
    msg.set_progress(progress);
    msg.set_fuben_cd_left(fuben_cd_left);
    Push(msg);
  }
  // One pack per row {discount, time, yuanbao} with two awards, bought counts by position.
  void Gifts(const std::vector<std::array<int, 3>>& rows, const std::map<int, int>& bought, int seconds_left) {
    SCJobChangeGiftData msg;
    int pos = 0;
    for (const auto& r : rows) {
      auto* row = msg.add_rows();
      row->set_pos(++pos);
      row->set_discount(r[0]);
      row->set_time(r[1]);
      row->set_yuanbao(r[2]);
      for (int id : {10003, 10001}) {
        auto* a = row->add_awards();
        a->set_id(id);
        a->set_count(1);
      }
    }
    for (const auto& [p, n] : bought) {
      auto* s = msg.add_states();
      s->set_pos(p);
      s->set_bought_num(n);
    }
    msg.set_seconds_left(seconds_left);
    Push(msg);
  }

  template <class T>
  T* OpenWindow(std::string_view name, std::optional<int> tab = std::nullopt) {
    EXPECT_TRUE(ViewManager::Instance->Open(name, tab)) << name;
    h.Step(8);
    return h.Window<T>(name);
  }
  FirstChangeJobView* OpenChangeJob() { return OpenWindow<FirstChangeJobView>(ViewName::FirstChangeJobView); }

  static bool Shown(engine::Node* n) {
    for (; n; n = n->GetParent())
      if (!n->IsVisible()) return false;
    return true;
  }
  static std::string TextOf(engine::Node* n) {
    if (auto* t = dynamic_cast<engine::Text*>(n)) return t->GetString();
    if (auto* b = dynamic_cast<engine::Button*>(n)) return b->GetTitleText();
    if (auto* r = dynamic_cast<engine::RichText*>(n)) {
      std::string out;
      for (const auto& s : r->GetElements()) out += s.text;
      return out;
    }
    return {};
  }
  // The names of the cells of a list, in row order.
  static std::vector<std::string> CellNames(const ListView* list) {
    std::vector<std::string> out;
    if (list)
      for (BaseRender* cell : list->GetAllItems()) out.push_back(cell->GetName());
    return out;
  }
  // The shown node of that name inside a cell.
  static engine::Node* InCell(engine::Node* cell, std::string_view name) {
    if (!cell) return nullptr;
    if (cell->GetName() == name) return cell;
    for (const auto& c : cell->GetChildren())
      if (engine::Node* n = InCell(c.get(), name)) return n;
    return nullptr;
  }
};
