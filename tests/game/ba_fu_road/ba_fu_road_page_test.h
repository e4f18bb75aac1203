#pragma once
// The overlord road's page tests: the window opened on one tab of the in-game client, pushes
// stepped through, closed at the end.
#include <cstdint>

#include "engine/text.h"
#include "game/ba_fu_road/ba_fu_road_ctrl.h"
#include "game/ba_fu_road/ba_fu_road_view.h"
#include "role.pb.h"
#include "support/in_game_test.h"

class BaFuRoadPageTest : public InGameTest {
 protected:
  void TearDown() override {
    if (BaFuRoadCtrl::Instance && BaFuRoadCtrl::Instance->GetView()) BaFuRoadCtrl::Instance->GetView()->Close();
    InGameTest::TearDown();
  }
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step();
  }
  void Attr(int key, std::int64_t value) {
    SCMainRoleAttrChange msg;
    auto* a = msg.add_attrs();
    a->set_key(key);
    a->set_value(value);
    Push(msg);
  }
  template <class Page>
  Page* OpenTab(int tab) {
    view_ = BaFuRoadCtrl::Instance->GetView();
    view_->Open();
    h.Step(3);
    view_->SelectTabCallback(tab);
    h.Step(3);
    return dynamic_cast<Page*>(view_->GetPage(tab));
  }
  engine::Text* Text(const char* n) { return view_->GetNode<engine::Text>(n); }
  BaFuRoadView* view_ = nullptr;
};
