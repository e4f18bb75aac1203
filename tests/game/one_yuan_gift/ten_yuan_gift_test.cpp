// The ten-yuan gift's window: its controls by the buy state, the title's attribute lines in
// their colours, the item tip of the touch area, and a rebuild after the release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/one_yuan_gift/one_yuan_gift_ctrl.h"
#include "game/one_yuan_gift/one_yuan_gift_data.h"
#include "game/one_yuan_gift/ten_yuan_gift_view.h"
#include "game/events/welfare_event_type.h"
#include "game/role/role_data.h"
#include "one_yuan_gift.pb.h"
#include "support/in_game_test.h"
#include "runtime/event_system.h"
#include "support/pay_checks.h"
#include "game/common/game_vo_manager.h"

namespace {

class TenYuanGiftTest : public InGameTest {
 protected:
  // The buy state lives in a shared data object and is set by hand in these tests, so it goes back
  // to 0 once the tip and the window are closed.
  void TearDown() override {
    if (ViewManager::Instance->IsOpen(ViewName::ItemTip)) ViewManager::Instance->Close(ViewName::ItemTip);
    if (V()->IsOpen()) V()->Close();
    OneYuanGiftData::Instance->SetTenYuanGiftData(0);
    InGameTest::TearDown();
  }
  TenYuanGiftView* V() { return OneYuanGiftCtrl::Instance->GetTenYuanView(); }
  // Opening goes through the view manager, and three steps follow so that the page and its list
  // are ready when read.
  TenYuanGiftView* Opened() {
    ViewManager::Instance->Open(ViewName::TenYuanGiftView);
    h.Step(3);
    return V();
  }
  bool Visible(const char* name) {
    engine::Node* n = V()->GetNode(name);
    return n && n->IsVisible();
  }
  // Collects the rows that carry an attribute. Items of another type or without data are left out,
  // and before the list exists the result is empty, so the count of lines is the count of
  // attributes shown.
  std::vector<TenYuanAttrRender*> Lines() {
    std::vector<TenYuanAttrRender*> out;
    if (GridScroll* list = V()->GetAttrList())
      for (BaseRender* r : list->GetAllItems())
        if (auto* line = dynamic_cast<TenYuanAttrRender*>(r); line && line->GetData().has_value()) out.push_back(line);
    return out;
  }
};

TEST_F(TenYuanGiftTest, TheBuyStateShowsExactlyOneControl) {
  ASSERT_TRUE(Opened()->IsLoaded());
  struct Case {
    int state;
    bool buy, get, stamp;
  };
  for (const Case& c : {Case{0, true, false, false}, Case{1, false, true, false}, Case{2, false, false, true}}) {
    // Storing the state is kept apart from drawing it: the window is redrawn by the UpdateData
    // call that follows.
    OneYuanGiftData::Instance->SetTenYuanGiftData(c.state);
    V()->UpdateData();
    EXPECT_EQ(Visible("btn_buy"), c.buy) << c.state;
    EXPECT_EQ(Visible("btn_get"), c.get) << c.state;
    EXPECT_EQ(Visible("buy_state"), c.stamp) << c.state;
  }
  OneYuanGiftData::Instance->SetTenYuanGiftData(1);
  V()->UpdateData();
  ASSERT_TRUE(h.Click(V()->GetNode("btn_get")));
  ASSERT_FALSE(h.Sent<CSTenYuanGiftOpReq>().empty());
  EXPECT_EQ(h.Sent<CSTenYuanGiftOpReq>().back().op_type(), 1);
}

TEST_F(TenYuanGiftTest, TheBuyButtonPaysTheGiftsPriceAndAStateChangeRedrawsTheControls) {
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  ASSERT_TRUE(Opened()->IsLoaded());
  ASSERT_TRUE(Visible("btn_buy"));
  const int price = GetOneYuanGiftConfig().tenGiftCfg.rmb;
  ASSERT_GT(price, 0);
  test_support::ExpectPaysThenRefusesWithoutServer(
      h, price, [&] { ASSERT_TRUE(h.Click(V()->GetNode("btn_buy"))); },
      [&] { ASSERT_TRUE(h.Click(V()->GetNode("btn_buy"))); });
  // The server's answer redraws the open window: the claim replaces the purchase.
  OneYuanGiftData::Instance->SetTenYuanGiftData(1);
  // The state is stored before the event is fired, because the redraw that the event starts reads
  // the stored value.
  GlobalEventSystem::Fire(WelfareEventType::TEN_YUAN_GIFT_CHANGE);
  h.Step();
  EXPECT_FALSE(Visible("btn_buy"));
  EXPECT_TRUE(Visible("btn_get"));
}

TEST_F(TenYuanGiftTest, ThreeAttributesGiveThreeLinesAndTheSpecialOneIsWhollyOrange) {
  const std::vector<AttrRecord>& attrs = GetOneYuanGiftConfig().tenGiftCfg.titleAttr;
  ASSERT_EQ(attrs.size(), 3u);
  // Makes sure that the third attribute is one of the special kinds, since the colour checks below
  // rest on it.
  ASSERT_TRUE(SPECIAL_COLOR_PROPERTY_M.contains(attrs[2].type));
  Opened();
  const std::vector<TenYuanAttrRender*> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  const std::vector<RoleData::AttrStr> shown = RoleData::FormatRoleAttrStr(attrs);
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string& line = lines[i]->GetLine();
    EXPECT_NE(line.find(shown[i].type_str), std::string::npos) << line;
    EXPECT_NE(line.find(shown[i].value_str), std::string::npos) << line;
    const bool special = i == 2;
    // The orange ff8533 appears in the third line only; the other two lines use a8a58b and feffe6
    // instead, so none of the three mixes the two schemes.
    EXPECT_EQ(line.find("ff8533") != std::string::npos, special) << line;
    EXPECT_EQ(line.find("a8a58b") != std::string::npos, !special) << line;
    EXPECT_EQ(line.find("feffe6") != std::string::npos, !special) << line;
  }
  EXPECT_EQ(lines[2]->GetLine(),
            "{wordcolor;ff8533;" + shown[2].type_str + "}：{wordcolor;ff8533;" + shown[2].value_str + "}");
  // Two columns: the third line starts the second row.
  EXPECT_EQ(lines[0]->GetPosition().y, lines[1]->GetPosition().y);
  // The y axis points up, so a lower row has the smaller y.
  EXPECT_LT(lines[2]->GetPosition().y, lines[0]->GetPosition().y);
}

TEST_F(TenYuanGiftTest, TheTouchAreaOpensTheGiftItemsTipAndAReleaseRebuildsThePage) {
  Opened();
  ASSERT_TRUE(h.Click(V()->GetNode("layout_click_eff_pane")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ItemTip));
  ViewManager::Instance->Close(ViewName::ItemTip);
  // The pointer tells a kept page from a rebuilt one: Close leaves the list in place, while
  // Release drops it and the next opening builds it anew.
  GridScroll* before = V()->GetAttrList();
  V()->Close();
  Opened();
  EXPECT_EQ(V()->GetAttrList(), before) << "reopened before the release";
  V()->Close();
  V()->Release();
  EXPECT_FALSE(V()->GetAttrList());
  Opened();
  ASSERT_TRUE(V()->GetAttrList());
  // The rebuilt list must be filled again, not just created.
  EXPECT_EQ(Lines().size(), 3u);
}

}  // namespace
