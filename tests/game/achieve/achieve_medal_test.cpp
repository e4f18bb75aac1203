// The medal over the shipped tables (EquipFurnaceCfg type 5: ten steps of ten stars, the raise to
// step s star t costing s * 100 + t * 10 points; the step items 601, 611-619, step s asking level
// 1 + 20 (s - 1)): step and star, costs, the red dot, and the medal tab with its buttons, cost,
// stars, attributes, preview and floating picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "achieve.pb.h"
#include "compose.pb.h"
#include "config/named_tables.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "game/achieve/achieve_medal_page.h"
#include "game/achieve/achieve_view.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/equip/equip_data.h"
#include "game/role/role_data.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"
#include "achieve_window_fixture.h"

namespace {

// Checks the medal in two ways: the first tests pass tables of cases straight to the static rules
// of AchieveData, ComposeData and AchieveMedalPage, while the later ones open the achieve view on
// its medal tab and read its widgets by name. The fixture's helpers look through the view the
// controller holds at that moment, so the view has to be opened before they are used. Role and
// Wear change the role's attributes and the worn medal level, and h steps frames, clicks nodes,
// pushes server messages and lists the requests sent so far.
class AchieveMedalTest : public AchieveWindowTest {
 protected:
  // Runs three frames before returning, so a test reads the page after them and not in the frame
  // of the open call.
  AchieveView* Open() {
    ViewManager::Instance->Open(ViewName::Achieve, TabIndex::achieve_medal);
    h.Step(3);
    return AchieveCtrl::Instance->GetView();
  }
  // Looks the node up anew at each call and uses the current view directly, so Open has to come
  // first.
  engine::Node* Node(const std::string& name) { return AchieveCtrl::Instance->GetView()->GetNode(name); }
  std::string Text(const std::string& name) {
    auto* t = dynamic_cast<engine::Text*>(Node(name));
    return t ? t->GetString() : "<none>";
  }
  // A node that does not exist counts as not shown.
  bool Shown(const std::string& name) {
    engine::Node* n = Node(name);
    return n && n->IsVisible();
  }
  // A star counts as lit only if it is visible and its picture is the selected one; a visible star
  // with another picture adds nothing.
  int LitStars() {
    int n = 0;
    for (int i = 1; i <= 10; ++i) {
      auto* img = dynamic_cast<engine::ImageView*>(Node("img_medal_star_" + std::to_string(i)));
      n += img && img->IsVisible() && img->GetPath().find("star_4_select") != std::string::npos ? 1 : 0;
    }
    return n;
  }
  // The glow is searched for below the button, and one that is absent counts as unlit just like a
  // hidden one.
  bool Glow() {
    engine::Node* btn = Node("btn_upgrade");
    engine::Node* glow = btn ? btn->FindDescendantByName("medal_upgrade_glow") : nullptr;
    return glow && glow->IsVisible();
  }
  // Reads the item ids from the rows' own data, top to bottom; GetItemAt counts from 1. No list
  // gives an empty vector.
  std::vector<int> PreviewItems() {
    std::vector<int> out;
    ListView* list = AchieveCtrl::Instance->GetView()->GetMedalPage()->GetStepList();
    for (int i = 1; list && i <= list->GetCount(); ++i)
      if (const auto* r = list->GetItemAt(i)->GetDataAs<MedalStepRow>()) out.push_back(r->config.itemId);
    return out;
  }
};

TEST_F(AchieveMedalTest, StepsStarsAndTheCostOfEachLevel) {
  // The step is (level - 1) / 10 + 1 and the star (level - 1) % 10 + 1: level 10 gives 9 / 10 + 1
  // = 1 and star 10, level 11 gives step 2 star 1. Zero and negative levels answer as level 1
  // does.
  const struct {
    int level;
    AchieveData::StepStar ss;
  } steps[] = {{0, {1, 1}}, {1, {1, 1}}, {10, {1, 10}}, {11, {2, 1}}, {100, {10, 10}}, {-3, {1, 1}}};
  for (const auto& c : steps) EXPECT_EQ(AchieveData::GetStepStar(c.level), c.ss) << c.level;
  // ComposeData answers level 0 with 0, 0 where AchieveData answers 1, 1; from level 11's case on
  // the two agree.
  EXPECT_EQ(ComposeData::GetStepStar(0), (std::pair{0, 0}));
  EXPECT_EQ(ComposeData::GetStepStar(11), (std::pair{2, 1}));
  // Reduces a cost to its first entry's count; -1 stands both for no cost at all and for an empty
  // list.
  auto cost = [](int level) -> std::int64_t {
    const auto c = AchieveData::GetConsume(5, level);
    return c && !c->empty() ? c->front().count : -1;
  };
  // A star uses its own entry only while below the entry count: star 10 takes the next step's first.
  const struct {
    int level;
    std::int64_t cost;
  } costs[] = {{1, 110}, {9, 190}, {10, 210}, {11, 210}, {12, 220}, {91, 1010}, {99, 1090}, {100, -1}, {101, -1}};
  // Level 9 costs 1 * 100 + 9 * 10 = 190. Level 10 already takes step 2's first entry, 2 * 100 +
  // 10 = 210, the same as level 11. Level 100 would need a step 11, so it has no cost.
  for (const auto& c : costs) EXPECT_EQ(cost(c.level), c.cost) << c.level;
  EXPECT_FALSE(AchieveData::GetConsume(4, 1)) << "no rows for another type";
  // Level 11 is step 2, whose item asks role level 1 + 20 * 1 = 21. Level 61 is step 7, where a
  // rebirth circle is asked as well.
  const auto need = AchieveData::GetEquipLevel(11);
  ASSERT_TRUE(need);
  EXPECT_EQ(need->level, 21);
  EXPECT_EQ(need->circle, 0);
  EXPECT_EQ(AchieveData::GetEquipLevel(61)->circle, 2);
  EXPECT_EQ(AchieveData::GetAttr(100).size(), 4u);
  EXPECT_TRUE(AchieveData::GetAttr(101).empty()) << "past the table";
}

TEST_F(AchieveMedalTest, TheRedDotWantsAMedalOrAPaidAndAllowedNextLevel) {
  // Read before anything is worn: having no medal lights the dot by itself, whatever the points.
  EXPECT_EQ(AchieveData::GetMedalData(), 1) << "no medal";
  Role(OBJ_ATTR::CREATURE_LEVEL, 10);
  Wear(1);
  // With level 1 worn the dot prices level 2, which is 1 * 100 + 2 * 10 = 120 points, so 119 falls
  // one short.
  Role(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 119);
  EXPECT_EQ(AchieveData::GetMedalData(), 0);
  Role(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 120);
  EXPECT_EQ(AchieveData::GetMedalData(), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::AchieveMedal), 1) << "points re-evaluate it";
  Wear(10);  // the raise to 11 needs step 2's item, level 21
  // Far more points than the 210 needed, so the role's level 10 is the only thing holding the
  // raise back.
  Role(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 100000);
  EXPECT_EQ(AchieveData::GetMedalData(), 0);
  Role(OBJ_ATTR::CREATURE_LEVEL, 21);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::AchieveMedal), 1) << "the level re-evaluates it";
  // Level, circle and points are all ample here, so the dot can only be out because level 100, the
  // one after 99, has no cost entry.
  Role(OBJ_ATTR::CREATURE_LEVEL, 500);
  Role(OBJ_ATTR::ACTOR_CIRCLE, 10);
  Wear(99);
  EXPECT_EQ(AchieveData::GetMedalData(), 0) << "the last level";
}

TEST_F(AchieveMedalTest, CostBarPreviewAndFloatRules) {
  using Cost = std::optional<std::vector<ComposeConsume>>;
  // The cost is optional so that no cost, an empty list and a count of zero or less can each be
  // tried; all of them must give an empty bar with no text and no glow.
  const struct {
    Cost cost;
    std::int64_t points;
    double percent;
    const char* text;
    bool glow;
  } cases[] = {
      {Cost{{{0, 0, 200}}}, 200, 100, "200/200", true},
      {Cost{{{0, 0, 200}}}, 199, 99.5, "199/200", false},
      {Cost{{{0, 0, 200}}}, 500, 100, "500/200", true},
      {Cost{{{0, 0, 200}}}, 0, 0, "0/200", false},
      {std::nullopt, 50, 0, "", false},
      {Cost{std::vector<ComposeConsume>{}}, 50, 0, "", false},
      {Cost{{{0, 0, 0}}}, 50, 0, "", false},  // a cost of nothing divides by nothing
      {Cost{{{0, 0, -7}}}, 50, 0, "", false},
  };
  for (const auto& c : cases) {
    // The percentage is points * 100 / cost held to 100: 199 of 200 gives 99.5, and 500 of 200
    // gives 100 while the text keeps the real 500. The glow needs the full cost.
    const AchieveMedalPage::CostShow s = AchieveMedalPage::Cost(c.cost, c.points);
    EXPECT_DOUBLE_EQ(s.percent, c.percent) << c.text;
    EXPECT_EQ(s.text, c.text);
    EXPECT_EQ(s.glow, c.glow) << c.text;
  }
  // A window of five steps starts at the current step and is pulled back at the end of the table:
  // with 10 steps at step 8 it starts at 10 - 5 + 1 = 6. Shorter tables show whole, from 1. A
  // length of 0 gives 1 to 0, a range that a counting loop does not enter.
  const struct {
    int length, step, first, last;
  } previews[] = {{10, 0, 1, 5}, {10, 1, 1, 5}, {10, 3, 3, 7}, {10, 6, 6, 10}, {10, 8, 6, 10}, {10, 10, 6, 10},
                  {3, 2, 1, 3},  {4, 4, 1, 4},  {5, 5, 1, 5},  {1, 1, 1, 1},   {0, 0, 1, 0}};
  for (const auto& c : previews)
    EXPECT_EQ(AchieveMedalPage::PreviewSteps(c.length, c.step), (std::pair{c.first, c.last}))
        << c.length << " steps at step " << c.step;
  // Up from rest to 21 above, then down to 21 below, then up again.
  double offset = 0;
  int dir = 1, peak = 0, trough = 0, turns = 0;
  for (int frame = 0; frame < 200; ++frame) {
    const int before = dir;
    // FloatStep keeps no state of its own: offset and direction go in and come back, and the
    // caller carries them from frame to frame.
    std::tie(offset, dir) = AchieveMedalPage::FloatStep(offset, dir);
    turns += before != dir ? 1 : 0;
    // The cast drops the fraction, so a peak of 21 means the offset reached 21 but not 22, and the
    // trough is cut towards zero in the same way.
    peak = std::max(peak, static_cast<int>(offset));
    trough = std::min(trough, static_cast<int>(offset));
  }
  EXPECT_EQ(peak, 21);
  EXPECT_EQ(trough, -21);
  // Four turns take about 21 + 3 * 42 = 147 units of travel, so this also sets a least speed for
  // the 200 frames.
  EXPECT_GE(turns, 4);
}

TEST_F(AchieveMedalTest, AStepOfALongTableIsItsOwnRow) {
  // Twelve steps, two more than the shipped table has, with item 600 + s in step s, so the item id
  // tells which row was picked.
  nlohmann::json rows = nlohmann::json::array();
  for (int s = 1; s <= 12; ++s)
    rows.push_back({{"itemId", 600 + s}, {"icon", s}, {"upgradeConsumes", nlohmann::json::array()}});
  ScopedNamedTable table("EquipFurnaceCfg");
  table.Set(std::make_shared<const nlohmann::json>(nlohmann::json{{"5", rows}}));
  // Step 0 falls back to the first row. Steps 10, 11 and 12 must each find their own row and not
  // be folded back into the first ten.
  const struct { int step, item; } cases[] = {{0, 601}, {1, 601}, {10, 610}, {11, 611}, {12, 612}};
  for (const auto& c : cases) {
    const auto row = AchieveData::GetStepStarConfig(c.step);
    ASSERT_TRUE(row) << c.step;
    EXPECT_EQ(row->itemId, c.item) << c.step;
  }
  // A step past the last row gives nothing; it is not held to row 12.
  EXPECT_FALSE(AchieveData::GetStepStarConfig(13));
}

TEST_F(AchieveMedalTest, WithoutAMedalTheActivationPanelAndItsRequest) {
  Role(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 50);
  AchieveView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  EXPECT_TRUE(Shown("layout_medal_active"));
  EXPECT_FALSE(Shown("layout_medal_attr"));
  EXPECT_FALSE(Shown("layout_medal_pic"));
  EXPECT_FALSE(Shown("img_medal_star_1"));
  // The first raise is step 1 star 1, 1 * 100 + 1 * 10 = 110.
  EXPECT_EQ(Text("txt_medal_cost"), "50/110") << "the level-0 cost";
  // Without a medal the preview starts at step 1, and the shipped items go from 601 straight to
  // 611 for step 2.
  EXPECT_EQ(PreviewItems(), (std::vector<int>{601, 611, 612, 613, 614}));
  EXPECT_NE(ClientCommonButtonDic::GetNode(CommonButtonType::COMPOSE_XZ_ACTIVATE_BTN), nullptr);
  Globals().IS_ON_CROSSSERVER = true;
  // The click itself still lands while the flag is set; it is the request that is held back.
  ASSERT_TRUE(h.Click(Node("btn_medal_active")));
  EXPECT_TRUE(h.Sent<CSComposeUpReq>().empty()) << "refused on a cross server";
  Globals().IS_ON_CROSSSERVER = false;
  ASSERT_TRUE(h.Click(Node("btn_medal_active")));
  const auto sent = h.Sent<CSComposeUpReq>();
  // Exactly one request shows that the refused click was dropped and not kept for later.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 5);
}

// A badge list redraws the medal tab: a cost table changed behind the page shows only then.
TEST_F(AchieveMedalTest, ABadgeListRedrawsTheMedalTab) {
  Role(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 50);
  Open();
  ASSERT_EQ(Text("txt_medal_cost"), "50/110");
  nlohmann::json consumes = nlohmann::json::array();
  // All ten stars cost 300, so the new figure shows whichever star's entry the page reads.
  for (int star = 1; star <= 10; ++star) consumes.push_back({{{"type", 0}, {"id", 0}, {"count", 300}}});
  ScopedNamedTable table("EquipFurnaceCfg");
  table.Set(std::make_shared<const nlohmann::json>(
      nlohmann::json{{"5", {{{"itemId", 601}, {"icon", 601}, {"upgradeConsumes", consumes}}}}}));
  // Two frames pass with the new table in place, which shows that the label is not rewritten on
  // each frame.
  h.Step(2);
  EXPECT_EQ(Text("txt_medal_cost"), "50/110") << "nothing has asked for a redraw yet";
  SCAchieveBadgeList badges;
  badges.add_badge_list(3);
  h.Push(badges);
  h.Step(2);
  EXPECT_EQ(Text("txt_medal_cost"), "50/300");
}

TEST_F(AchieveMedalTest, AWornMedalShowsStepStarsCostAttributesAndUpgrades) {
  Role(OBJ_ATTR::CREATURE_LEVEL, 500);
  // One point short of the 210 that the raise from level 10 to 11 costs.
  Role(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 209);
  Wear(10);
  Open();
  EXPECT_FALSE(Shown("layout_medal_active"));
  EXPECT_TRUE(Shown("layout_medal_attr"));
  EXPECT_EQ(LitStars(), 10) << "level 10 is step 1 with ten stars";
  auto* step = dynamic_cast<engine::ImageView*>(Node("img_medal_step"));
  ASSERT_NE(step, nullptr);
  // The dot after the digit matters: "step_1" alone would also match a step_10 picture.
  EXPECT_NE(step->GetPath().find("step_1."), std::string::npos) << step->GetPath();
  EXPECT_EQ(Text("txt_medal_cost"), "209/210");
  EXPECT_FALSE(Glow());
  // No frame is stepped between this change and the reads below, so the refresh has to happen
  // within the attribute change.
  Role(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 210);
  EXPECT_EQ(Text("txt_medal_cost"), "210/210") << "the points refresh the page at once";
  EXPECT_TRUE(Glow());
  auto* bar = dynamic_cast<engine::LoadingBar*>(Node("bar_medal_cost"));
  ASSERT_NE(bar, nullptr);
  EXPECT_DOUBLE_EQ(bar->GetPercent(), 100);
  EXPECT_NE(Text("txt_medal_cur_1").find("："), std::string::npos);
  EXPECT_NE(Text("txt_medal_next_1"), "");
  EXPECT_TRUE(Shown("img_medal_arrow_1"));
  Wear(11);
  EXPECT_EQ(LitStars(), 1) << "level 11 is step 2 with one star; the equipment change flushes the tab";
  EXPECT_NE(step->GetPath().find("step_2."), std::string::npos);
  // Level 99 is step 10, and the window of five ends there: steps 6 to 10, items 615 to 619.
  Wear(99);
  EXPECT_EQ(PreviewItems(), (std::vector<int>{615, 616, 617, 618, 619})) << "the last five steps";
  // Steps down from 99 until the cost label shows something, so the glow is tested on a level that
  // still has a price.
  for (int level = 99; level >= 90 && Text("txt_medal_cost").empty(); --level) Wear(level);
  Role(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 1000000000);
  EXPECT_TRUE(Glow()) << "the next level is paid for: " << Text("txt_medal_cost");
  // At the top level the next attributes, their arrows, the cost text, the bar and the glow must
  // all be cleared, although the page had them filled just before.
  Wear(100);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(Text("txt_medal_next_" + std::to_string(i)), "") << i;
    EXPECT_FALSE(Shown("img_medal_arrow_" + std::to_string(i))) << i;
  }
  EXPECT_EQ(Text("txt_medal_cost"), "");
  EXPECT_DOUBLE_EQ(bar->GetPercent(), 0);
  EXPECT_FALSE(Glow()) << "lit one level below, it goes out with nothing left to raise";
  // The page does not hold the click back at the top level, so a request goes out as usual.
  ASSERT_TRUE(h.Click(Node("btn_upgrade")));
  auto sent = h.Sent<CSComposeUpReq>();
  ASSERT_EQ(sent.size(), 1u) << "the server refuses the top level itself";
  EXPECT_EQ(sent[0].type(), 5);
  EXPECT_EQ(sent[0].onekey(), 0);
  EXPECT_EQ(sent[0].is_use_diamond(), 0);
  Globals().IS_ON_CROSSSERVER = true;
  h.Click(Node("btn_upgrade"));
  // Sent returns the whole list so far, so a count still at 1 means that the click on a cross
  // server added nothing.
  EXPECT_EQ(h.Sent<CSComposeUpReq>().size(), 1u);
  // The picture floats while the page is set up.
  engine::Node* pic = Node("layout_medal_pic");
  ASSERT_NE(pic, nullptr);
  const double y0 = pic->GetPosition().y;
  // Compares the height before and after five frames only; the float's range is checked through
  // FloatStep.
  h.Step(5);
  EXPECT_NE(pic->GetPosition().y, y0);
}

}  // namespace
