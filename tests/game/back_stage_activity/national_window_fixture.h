#pragma once
// The national-day window opened on one act of command 6 with its configuration, and what its
// page tests read of it: texts and shown nodes by name, the data requests sent, a touch outside
// every panel.
#include <cstdint>
#include <string>

#include "back_stage_fixture.h"
#include "game/bag/item_data.h"
#include "item.pb.h"
#include "engine/game_scene.h"
#include "engine/input.h"
#include "engine/text.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"

class NationalWindowTest : public BackStageTest {
 protected:
  void OpenOn(int act, const std::string& cfg) {
    OpenActs({{act, 6}});
    Config(act, 6, cfg);
    Requests();
    view()->Open(act);
    h.Step(6);
    ASSERT_TRUE(view()->IsOpen());
  }
  NationalDayActsView* view() { return ctrl->GetNationalView(); }
  std::string Text(const char* name) {
    auto* t = view()->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  bool Shown(const char* name) {
    engine::Node* n = view()->GetNode(name);
    return n && n->IsVisible();
  }
  // Data requests of the act sent since the last read of the requests.
  int Asks(int act) {
    int n = 0;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == BACK_STAGE_OPERATE_TYPE::ACT_DATA && r.act_id() == act) ++n;
    return n;
  }
  // Puts a stack of the item into the bag, as the server's item message would.
  static void AddToBag(int id, int num, std::uint32_t code) {
    ItemRecord r;
    r.mutable_series()->set_date(11);
    r.mutable_series()->set_code(code);
    r.set_item_id(id);
    r.set_num(num);
    ItemData::Instance->AddOneItem(ItemData::FromRecord(r), 0);
  }
  // A touch at the screen's corner, outside every panel.
  void TouchCorner() {
    h.TapAt({3, 3});
    h.Step();
  }
};
