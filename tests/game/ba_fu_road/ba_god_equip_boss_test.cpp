// The overlord road's god-equipment bosses: floors by open day and circle, the entries line, the
// entry purchase, the suit line and the enter request with the row's position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ba_fu_road.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/ba_fu_road/ba_fu_road_ctrl.h"
#include "game/ba_fu_road/ba_fu_road_view.h"
#include "game/ba_fu_road/page/ba_god_equip_boss_page.h"
#include "game/common/alert.h"
#include "game/common/obj_attr.h"
#include "game/bag/item_data.h"
#include "game/common/tab_index.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "role.pb.h"
#include "ba_fu_road_page_test.h"
#include "support/rich_plain.h"

namespace {

// Needs no client: the floor filter and the suit rule are static functions that work on the values
// passed in.
TEST(GodEquipBossFloorsTest, FloorsNeedTheirOpenDayAndCircleAndTheSuitNeedsEveryPosition) {
  GodEquipBossType type;
  for (auto [day, circle] : std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {5, 1}, {8, 2}}) {
    GodEquipBossFloor f;
    f.openday = day;
    f.circle = circle;
    f.floorName = std::to_string(day) + "/" + std::to_string(circle);
    type.floors.push_back(f);
  }
  // Both limits include their own value and both must hold. On day 5 at circle 1 the floor "5/1"
  // is listed and "8/2" is not; on day 4 at circle 0 the floor "1/1" has reached its day but fails
  // on the circle.
  auto names = [&](int day, int circle) {
    std::vector<std::string> out;
    for (const GodEquipBossFloor& f : BaGodEquipBossPage::Floors(type, day, circle)) out.push_back(f.floorName);
    return out;
  };
  EXPECT_EQ(names(5, 1), (std::vector<std::string>{"1/0", "1/1", "5/1"}));
  EXPECT_EQ(names(4, 0), (std::vector<std::string>{"1/0"}));
  EXPECT_EQ(names(9, 2).size(), 4u);
  struct Case {
    int need, worn, positions, lowest;
    bool met;
  };
  // The suit counts when every position is worn and the lowest level reaches the need. Three of
  // four worn fails even with a lowest level of 5, and need 3 fails on a lowest level of 2. With
  // no positions at all, 0 of 0 does not count as complete.
  for (const Case& c :
       {Case{2, 4, 4, 2, true}, Case{2, 3, 4, 5, false}, Case{3, 4, 4, 2, false}, Case{1, 0, 0, 0, false}})
    EXPECT_EQ(BaGodEquipBossPage::SuitMet(c.need, c.worn, c.positions, c.lowest), c.met)
        << c.need << " " << c.worn << "/" << c.positions << " " << c.lowest;
}

class GodEquipBossTest : public BaFuRoadPageTest {
 protected:
  // Plays the server's counters for one boss type: entries used and entries bought.
  void Counter(int type, int enter, int buy) {
    SCBaFuGodEquipBossDataBack msg;
    msg.set_boss_type(type);
    msg.set_enter_num(enter);
    msg.set_buy_num(buy);
    Push(msg);
  }
  BaGodEquipBossPage* Open() { return OpenTab<BaGodEquipBossPage>(TabIndex::ba_fu_god_equip_boss); }
};

TEST_F(GodEquipBossTest, TheListedFloorsFollowTheDayAndCircleAndEnterNamesTheRowPosition) {
  // Day, circle and gold are set before the page opens, because the first fill already depends on
  // them.
  OtherData::Instance->open_server_day = 5;
  Attr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  Attr(OBJ_ATTR::ACTOR_GOLD, 1000);
  BaGodEquipBossPage* page = Open();
  ASSERT_TRUE(page && page->GetList());
  EXPECT_EQ(page->GetList()->GetCount(), 3) << "the fourth floor opens on day 8";
  EXPECT_EQ(page->GetFloor(), 1);
  EXPECT_FALSE(view_->GetNode("enter_cond")->IsVisible()) << "suit level 0";
  EXPECT_EQ(Text("boss_need_gold_num")->GetString(), "100");
  EXPECT_EQ(Text("boss_need_gold_num")->GetTextColor(), (engine::Color3B{255, 255, 255})) << "affordable: white";
  EXPECT_EQ(Text("bossName")->GetString(), "霸主雷兽");
  // Drop cells past the end of the floor's list are hidden, so the third shows here and the fourth
  // does not.
  ASSERT_TRUE(page->GetDrop(3) && page->GetDrop(3)->IsVisible());
  EXPECT_FALSE(page->GetDrop(4)->IsVisible());
  page->GetList()->SelectIndex(2);
  h.Step();
  EXPECT_EQ(page->GetFloor(), 2);
  ASSERT_TRUE(view_->GetNode("enter_cond")->IsVisible()) << "suit level 1";
  EXPECT_EQ(Text("enter_cond")->GetTextColor(), (engine::Color3B{255, 0, 0})) << "nothing worn";
  EXPECT_EQ(Text("enter_cond")->GetString(), "灵器套装初阶");
  // Floor 2 costs 200. The pushed gold of 150 has to recolour the price on the open page without
  // selecting the floor again.
  Attr(OBJ_ATTR::ACTOR_GOLD, 150);
  EXPECT_EQ(Text("boss_need_gold_num")->GetTextColor(), (engine::Color3B{255, 0, 0})) << "200 needed";
  page->GetList()->SelectIndex(3);
  h.Step();
  // No entries left: red, and the request still goes.
  Counter(1, 3, 0);
  // Three entries used and none bought leave 0 of 3.
  EXPECT_EQ(Text("enter_cnt")->GetString(), "0/3");
  EXPECT_EQ(Text("enter_cnt")->GetTextColor(), (engine::Color3B{255, 0, 0}));
  ASSERT_TRUE(h.Click(view_->GetNode("btn_enter")));
  h.Step();
  ASSERT_FALSE(h.Sent<CSBaFuGodEquipBossEnterReq>().empty());
  EXPECT_EQ(h.Sent<CSBaFuGodEquipBossEnterReq>().back().boss_type(), 1);
  EXPECT_EQ(h.Sent<CSBaFuGodEquipBossEnterReq>().back().floor(), 3);
  // The second type's tab lists its own floors, and entering names that type.
  ASSERT_TRUE(h.Click("god_boss_tab_2"));
  h.Step();
  EXPECT_EQ(page->GetType(), 2);
  // Floor 3 was selected under the first type; changing the type must put the selection back to
  // the first floor.
  EXPECT_EQ(page->GetFloor(), 1);
  ASSERT_TRUE(h.Click(view_->GetNode("btn_enter")));
  h.Step();
  EXPECT_EQ(h.Sent<CSBaFuGodEquipBossEnterReq>().back().boss_type(), 2);
  EXPECT_EQ(h.Sent<CSBaFuGodEquipBossEnterReq>().back().floor(), 1);
}

TEST_F(GodEquipBossTest, TheRechargeLineComparesTodaysYuanWithTheBossAndFollowsARecharge) {
  OtherData::Instance->open_server_day = 5;
  BaGodEquipBossPage* page = Open();
  ASSERT_TRUE(page);
  auto* line = view_->GetNode<engine::RichText>("need_charge_text");
  ASSERT_TRUE(line);
  // The day's yuan segment is coloured by whether it reaches the boss's 6 yuan.
  auto check = [&](std::int64_t diamonds) {
    // The expected yuan comes from the game's own conversion, so the check does not depend on a
    // fixed rate.
    const std::int64_t yuan = ItemData::DiamondToRmbYuan(diamonds);
    EXPECT_EQ(test_support::RichPlain(line), "今日充值：" + std::to_string(yuan) + "/6元") << diamonds;
    const engine::Color3B want = yuan >= 6 ? engine::Color3B{0, 255, 0} : engine::Color3B{255, 0, 0};
    // The colour is checked only on a segment whose whole text is the yuan number. The flag makes
    // the test fail if no such segment exists, where the loop alone would pass without checking
    // anything.
    bool found = false;
    for (const auto& seg : line->GetElements())
      if (seg.text == std::to_string(yuan)) {
        found = true;
        EXPECT_EQ(seg.color, want) << diamonds;
      }
    EXPECT_TRUE(found) << diamonds;
  };
  RoleData::Instance->real_charge_gold_today = 0;
  Attr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 1);
  check(0);
  // Changing the day's total does not redraw the line by itself. The gold change that follows must
  // leave it at the old amount, and only the draw-gold count brings in the new one.
  RoleData::Instance->real_charge_gold_today = 100000;
  Attr(OBJ_ATTR::ACTOR_GOLD, 7);
  check(0);  // a diamond change leaves the line alone
  Attr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 2);
  check(100000);
  // Searches upwards for the boundary amount, where the line must turn green. The cap of 100000
  // keeps the loop finite, and the assertion after it confirms that some amount gives exactly 6
  // yuan.
  std::int64_t six = 0;  // the fewest diamonds worth exactly the 6 yuan asked
  while (ItemData::DiamondToRmbYuan(six) < 6 && six < 100000) ++six;
  ASSERT_EQ(ItemData::DiamondToRmbYuan(six), 6);
  RoleData::Instance->real_charge_gold_today = six;
  Attr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 3);
  check(six);
}

TEST_F(GodEquipBossTest, BuyingAnEntryAsksWithThePriceAndAtTheLimitOnlyFloatsATip) {
  OtherData::Instance->open_server_day = 5;
  BaGodEquipBossPage* page = Open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(h.Click(view_->GetNode("btn_add")));
  h.Step();
  EXPECT_FALSE(page->GetAlert()) << "no counters yet: nothing";
  // Three bought entries are the limit, so a further click may open no alert.
  Counter(1, 0, 3);
  ASSERT_TRUE(h.Click(view_->GetNode("btn_add")));
  h.Step();
  EXPECT_FALSE(page->GetAlert() && page->GetAlert()->IsOpen());
  std::string floated;
  // A tip can be split into several text segments, so they are joined before the search.
  for (const engine::RichText* t : SysMsgCtrl::Instance->GetTopRightTexts())
    for (const auto& seg : t->GetElements()) floated += seg.text;
  EXPECT_NE(floated.find("上限"), std::string::npos) << floated;
  Counter(1, 0, 2);
  // Login has already sent this message type to ask for the counters, so the purchase is measured
  // as one more than the count before the click.
  const std::size_t before = h.Sent<CSBaFuGodEquipBossOpReq>().size();
  ASSERT_TRUE(h.Click(view_->GetNode("btn_add")));
  h.Step(2);
  ASSERT_TRUE(page->GetAlert() && page->GetAlert()->IsOpen());
  // Two entries are already bought, so the third costs 100 + 2 x 50 = 200, and the alert must name
  // that price.
  EXPECT_NE(page->GetAlert()->GetLableString().find("200"), std::string::npos) << "100 + 2 x 50";
  // Nothing may be sent until the alert is confirmed; the confirmation sends op type 1 for the
  // boss type shown.
  page->GetAlert()->OnClickOk();
  h.Step();
  const auto sent = h.Sent<CSBaFuGodEquipBossOpReq>();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().boss_type(), 1);
  EXPECT_EQ(sent.back().op_type(), 1);
}

}  // namespace
