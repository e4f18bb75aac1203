#pragma once
// A notice table of five rows for the function-notice tests, and the server messages that move
// the role, the open-server day, the settings and the achievements.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "achieve.pb.h"
#include "config/named_tables.h"
#include "game/achieve/achieve_data.h"
#include "core/setting_event_type.h"
#include "game/common/obj_attr.h"
#include "other.pb.h"
#include "role.pb.h"
#include "setting.pb.h"
#include "support/first_charge_advert.h"
#include "support/in_game_test.h"

class FuncNoteFixture : public InGameTest {
 protected:
  // Rows 1, 2 and 4 pop up; 3 has no achievement; 4 needs circle 1 and day 3 and sits in the
  // region list; 5 has its own HUD text. Achievements 105-108 ship with one award each.
  static nlohmann::json Rows() {
    return nlohmann::json::parse(R"([
      {"id": 1, "open_level": 10, "open_circle": 0, "openDay": 1, "icon": 5, "funcPic": 1, "type": 2, "isMap": 0,
       "isShowOpenEff": 1, "saveIndex": 1, "desc": "", "desc2": "一", "teleId": 2, "targetBtn": "NAV_COMPOSE_BTN",
       "achieve": [105]},
      {"id": 2, "open_level": 20, "open_circle": 0, "openDay": 1, "icon": 54, "funcPic": 2, "type": 1, "isMap": 0,
       "isShowOpenEff": 1, "saveIndex": 2, "desc": "二", "desc2": "二", "teleId": 105, "targetBtn": "", "achieve": [106]},
      {"id": 3, "open_level": 30, "open_circle": 0, "icon": 8, "funcPic": 3, "type": 1, "isMap": 0,
       "isShowOpenEff": 0, "saveIndex": 3, "desc": "三", "desc2": "三", "teleId": 2, "targetBtn": "", "achieve": []},
      {"id": 4, "open_level": 40, "open_circle": 1, "openDay": 3, "icon": 55, "funcPic": 4, "type": 1, "isMap": 1,
       "isShowOpenEff": 1, "saveIndex": 4, "desc": "四", "desc2": "四", "teleId": 2, "targetBtn": "", "achieve": [107]},
      {"id": 5, "open_level": 50, "open_circle": 1, "openDay": 1, "icon": 9, "funcPic": 5, "type": 1, "isMap": 0,
       "isShowOpenEff": 0, "saveIndex": 5, "desc": "五", "desc2": "五", "teleId": 2, "targetBtn": "", "achieve": [108],
       "mainui_desc": "自有说明"}
    ])");
  }

  void SetUp() override {
    InGameTest::SetUp();
    saved_ = NamedTables::Get("ClientFuncNoteCfg");
    NamedTables::Set("ClientFuncNoteCfg", std::make_shared<const nlohmann::json>(Rows()));
    Day(1);
  }
  void TearDown() override {
    NamedTables::Set("ClientFuncNoteCfg", saved_);
    InGameTest::TearDown();
  }

  void Push(const google::protobuf::Message& msg, int frames = 2) {
    h.Push(msg);
    h.Step(frames);
  }
  void Role(std::int64_t level, std::int64_t circle = 0) {
    SCMainRoleAttrChange msg;
    auto* c = msg.add_attrs();
    c->set_key(OBJ_ATTR::ACTOR_CIRCLE);
    c->set_value(circle);
    auto* l = msg.add_attrs();
    l->set_key(OBJ_ATTR::CREATURE_LEVEL);
    l->set_value(level);
    Push(msg);
    test_support::CloseFirstChargeAdvert(h);
  }
  void Day(int day) {
    SCOpenServerDays msg;
    msg.set_open_server_day(day);
    Push(msg);
  }
  void Settings(int notice_index) {
    SCSystemSettings msg;
    auto* e = msg.add_entries();
    e->set_index(SETTING_INDEX::SYSTEM_NOTICE);
    e->set_value(notice_index);
    Push(msg);
  }
  // Achievements of the table by id: finished, fetched, and the progress of their events.
  void Achieve(const std::set<int>& finished, const std::set<int>& fetched, const std::map<int, int>& progress = {}) {
    SCAchieveInfo msg;
    std::vector<std::uint32_t> words(30, 0);
    for (int id : finished) words[static_cast<std::size_t>(id / 4)] |= 1u << (2 * (id % 4));
    for (int id : fetched) words[static_cast<std::size_t>(id / 4)] |= 1u << (2 * (id % 4) + 1);
    for (std::uint32_t w : words) msg.add_reward_flag_t(w);
    // Progress is counted on the achievement's own event.
    for (const auto& [achieve, count] : progress) {
      const std::optional<AchieveConfig> def = AchieveData::GetAchieveConfig(achieve);
      if (!def || def->conds.empty()) {
        ADD_FAILURE() << "achievement " << achieve << " has no event";
        continue;
      }
      auto* e = msg.add_type_flag_t();
      e->set_eventid(def->conds.front().eventId);
      e->set_count(count);
    }
    Push(msg);
  }

 private:
  TablePtr saved_;
};
