// The talent tab of the primordial-spirit window: the three lines of forge type 28 as the
// server pushes them, the raise and reset questions, the skill cells and the talent tip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bag.pb.h"
#include "compose.pb.h"
#include "config/config_manager.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "equip_forge.pb.h"
#include "game/common/alert.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/yuanshen/yuanshen_page2.h"
#include "game/compose/yuanshen/yuanshen_view.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/role/role_data.h"
#include "game/skill/skill_data.h"
#include "runtime/status.h"
#include "support/rich_plain.h"
#include "growth_window_fixture.h"

namespace {

using test_support::RichPlain;

class TalentPageTest : public GrowthWindowTest {
 protected:
  // The three talent lines at these levels.
  void Lines(int l1, int l2, int l3) {
    SCEqpForgeDataIss msg;
    msg.set_type(28);
    int key = 1;
    for (int lv : {l1, l2, l3}) {
      ForgeSlotEntry* e = msg.add_data_list();
      e->set_key(key);
      e->set_pos(key);
      e->set_idx(key);
      e->set_lv(lv);
      ++key;
    }
    h.Push(msg);
    h.Step(2);
  }
  void Counter(int value) {
    SCGeneralFunctionLeftTimes msg;
    msg.set_type(1);
    msg.set_value(value);
    h.Push(msg);
    h.Step(2);
  }
  YuanShenPage2* Open() {
    // EXPECT, because gtest's ASSERT macros cannot stand in a function that returns a value;
    // callers check the result for null.
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::YuanShenView, TabIndex::yuanshen_idx2));
    h.Step(8);
    view = h.Window<YuanShenView>(ViewName::YuanShenView);
    return view ? dynamic_cast<YuanShenPage2*>(view->GetPage(TabIndex::yuanshen_idx2)) : nullptr;
  }
  engine::Node* Node(std::string_view name) { return view ? view->GetNode(name) : nullptr; }
  bool Shown(std::string_view name) {
    engine::Node* n = Node(name);
    return n && n->IsVisible();
  }
  std::string Plain(std::string_view name) {
    engine::Node* n = Node(name);
    if (auto* r = dynamic_cast<engine::RichText*>(n)) return RichPlain(r);
    if (auto* t = dynamic_cast<engine::Text*>(n)) return t->GetString();
    return "<none>";
  }
  engine::Button* UpBtn() { return view ? view->GetNode<engine::Button>("btn_up2") : nullptr; }
  YuanShenView* view = nullptr;
};

TEST_F(TalentPageTest, NoLinesActiveShowsTheHintsAndTheFirstPressAsksWithTheLevelOneCost) {
  Lines(0, 0, 0);
  YuanShenPage2* page = Open();
  ASSERT_TRUE(page);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(Shown("layout_firstBall_" + std::to_string(i))) << i;
  ASSERT_TRUE(page->GetAttrList());
  EXPECT_EQ(page->GetAttrList()->GetCount(), 0);
  EXPECT_TRUE(Shown("txt_not_active_2"));
  ASSERT_TRUE(page->GetPowerBar());
  // The 0 is a computed figure: the bar is built showing 100, as the test of a page without data
  // checks.
  EXPECT_EQ(page->GetPowerBar()->GetNumber(), 0);
  ASSERT_TRUE(UpBtn());
  EXPECT_EQ(UpBtn()->GetTitleText(), "激 活");
  EXPECT_FALSE(view->GetNode<engine::Button>("btn_reset2")->IsEnabled());
  // Line 2's level 1 costs 2 points; its label closes the question.
  ASSERT_TRUE(h.Click(page->GetLineList()->GetItemAt(2)));
  h.Step(2);
  EXPECT_EQ(page->GetSelectIndex(), 2);
  ASSERT_TRUE(h.Click("btn_up2"));
  h.Step(4);
  EXPECT_TRUE(h.Sent<CSEqpForgeDataReq>().empty()) << "the first activation asks first";
  ASSERT_TRUE(page->GetActiveAlert() && page->GetActiveAlert()->IsOpen());
  EXPECT_EQ(RichPlain(page->GetActiveAlert()->GetNode<engine::RichText>("rich_alert_content")),
            "激活需消耗2天赋点，确定激活敏捷天赋吗？");
  ASSERT_TRUE(h.Click("btn_alert_ok"));
  h.Step(4);
  const auto sent = h.Sent<CSEqpForgeDataReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 28);
  EXPECT_EQ(sent[0].idx(), 2);
  // An activated line raises at once.
  Lines(0, 1, 0);
  EXPECT_EQ(UpBtn()->GetTitleText(), "升 级");
  EXPECT_FALSE(Shown("layout_firstBall_1"));
  ASSERT_TRUE(h.Click("btn_up2"));
  h.Step(2);
  // Sent keeps the earlier request in its result, so 2 means one new request from this press, with
  // no question in between.
  EXPECT_EQ(h.Sent<CSEqpForgeDataReq>().size(), 2u);
}

TEST_F(TalentPageTest, ALineAtItsTopLightsEveryBallAndDisablesTheRaise) {
  // Points are plentiful, so the disabled button and the missing glow below come from the level,
  // not from a lack of points.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GENIUS_POINT, 999);
  Lines(10, 4, 0);
  YuanShenPage2* page = Open();
  ASSERT_TRUE(page);
  for (int k = 1; k <= 10; ++k) {
    const TalentBall* ball = page->GetBall(1, k)->GetDataAs<TalentBall>();
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->state, 1) << k;
    const TalentBall* other = page->GetBall(2, k)->GetDataAs<TalentBall>();
    EXPECT_EQ(other->state, k <= 4 ? 1 : 0) << k;
  }
  for (int k = 1; k <= 9; ++k) EXPECT_TRUE(Node("g_line_" + std::to_string(k))->IsVisible()) << k;
  EXPECT_EQ(Plain("txt_cost_2"), "");
  EXPECT_EQ(Plain("text_costName2"), "已经达到最高级");
  EXPECT_FALSE(UpBtn()->IsEnabled());
  EXPECT_FALSE(page->IsBtnEffectOn());
  // The joined list sums lines 1 (10) and 2 (4): type 5 comes from both.
  std::vector<std::pair<int, std::string>> rows;
  // The pointer form of any_cast yields null for a row of another type instead of throwing, so
  // such a row is skipped.
  for (const auto& row : page->GetAttrList()->GetDataList())
    if (const auto* a = std::any_cast<RoleData::AttrStr>(&row)) rows.emplace_back(a->type, a->value_str);
  EXPECT_EQ(rows, (std::vector<std::pair<int, std::string>>{{4, "200"}, {5, "480"}, {6, "160"}}));
  EXPECT_GT(page->GetPowerBar()->GetNumber(), 0);
}

TEST_F(TalentPageTest, TheCostIsGreenWithTheGlowExactlyWhenThePointsCoverIt) {
  // Line 1's level 4 costs 4 points.
  struct Case {
    std::int64_t points;
    bool covered;
  };
  Lines(3, 0, 0);
  YuanShenPage2* page = Open();
  ASSERT_TRUE(page);
  // One short of the cost, the exact cost and one over it: having just 4 points already counts as
  // covered.
  for (const Case c : {Case{3, false}, Case{4, true}, Case{5, true}}) {
    // The points change while the page is open and no new levels are pushed, so the page has to
    // redraw on the attribute change alone.
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GENIUS_POINT, c.points);
    h.Step();
    EXPECT_EQ(Plain("text_tianfu"), std::to_string(c.points));
    EXPECT_EQ(Plain("txt_cost_2"), "4");
    const auto* rich = view->GetNode<engine::RichText>("txt_cost_2");
    ASSERT_TRUE(rich && !rich->GetElements().empty());
    const COLOR3B& want = c.covered ? COLOR3B::GREEN : COLOR3B::RED;
    EXPECT_EQ(rich->GetElements().front().color.g, want.g) << c.points;
    EXPECT_EQ(page->IsBtnEffectOn(), c.covered) << c.points;
    EXPECT_EQ(Plain("text_costName2"), "消耗天赋点：");
    // Too few points show in the colour and the glow but leave the button enabled, here with 3 of
    // 4.
    EXPECT_TRUE(UpBtn()->IsEnabled());
  }
  // Another attribute leaves the page as it is.
  view->GetNode<engine::Text>("text_tianfu")->SetString("marker");
  // A redraw would replace the marker with the point count, so finding it afterwards shows that
  // the spirit attribute did not refresh this label.
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_PERSON_SPIRIT, 5);
  h.Step();
  EXPECT_EQ(Plain("text_tianfu"), "marker");
}

TEST_F(TalentPageTest, TheResetQuotesTheFeeRowOfTheCounterAndTheLevelsReturn) {
  // Fee rows 50, 100, 200 diamonds; line 1 at level 4 returns 10 points.
  struct Case {
    std::optional<int> counter;
    int fee;
  };
  Lines(4, 0, 0);
  YuanShenPage2* page = Open();
  ASSERT_TRUE(page);
  // With no counter told the first row, 50, applies; counter 1 picks 100, 2 picks 200, and 7, past
  // the last row, stays at 200. The case without a counter has to come first, since the later ones
  // push a value.
  for (const Case& c : {Case{std::nullopt, 50}, Case{1, 100}, Case{2, 200}, Case{7, 200}}) {
    if (c.counter) Counter(*c.counter);
    ASSERT_TRUE(h.Click("btn_reset2"));
    h.Step(4);
    ASSERT_TRUE(page->GetResetAlert() && page->GetResetAlert()->IsOpen());
    EXPECT_EQ(RichPlain(page->GetResetAlert()->GetNode<engine::RichText>("rich_alert_content")),
              "重置需消耗" + std::to_string(c.fee) + "钻石，返还10天赋点，确定重置吗？");
    ASSERT_TRUE(h.Click("btn_alert_ok"));
    h.Step(4);
  }
  const auto sent = h.Sent<CSEqForgeDataReset>();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent.back().type(), 28);
  EXPECT_EQ(sent.back().idx(), 1);
}

TEST_F(TalentPageTest, ASkillCellShowsItsFirstLevelGreyUntilReachedThenTheHighestReached) {
  // Line 1 grants skill 30 at level 3 (skill level 1) and 7 (skill level 2).
  struct Case {
    int lv;
    int skill_level;
    bool lit;
  };
  Lines(0, 0, 0);
  YuanShenPage2* page = Open();
  ASSERT_TRUE(page && page->GetSkillCell(1));
  // At level 2 nothing is reached, so skill level 1 is shown grey; level 3 lights it, level 6 is
  // still short of the next grant, and level 7 moves on to skill level 2.
  for (const Case c : {Case{2, 1, false}, Case{3, 1, true}, Case{6, 1, true}, Case{7, 2, true}}) {
    Lines(c.lv, 0, 0);
    YuanShenSkillCell* cell = page->GetSkillCell(1);
    const auto* item = cell->GetDataAs<EquipForgeData::TalentSkill>();
    ASSERT_TRUE(item) << c.lv;
    EXPECT_EQ(item->skillId, 30);
    EXPECT_EQ(item->level, c.skill_level) << c.lv;
    ASSERT_TRUE(cell->GetPic() && cell->GetTip());
    EXPECT_EQ(cell->GetPic()->IsGrey(), !c.lit) << c.lv;
    if (!c.lit) {
      EXPECT_EQ(cell->GetTip()->GetString(), "天赋3级解锁");
      EXPECT_EQ(cell->GetTip()->GetTextColor().r, COLOR3B::RED.r);
    }
  }
  EXPECT_FALSE(page->GetSkillCell(2)->IsVisible()) << "line 1 grants one skill";
}

TEST_F(TalentPageTest, ABallOpensItsTipAndTheDarkLayerClosesIt) {
  Lines(3, 0, 0);
  YuanShenPage2* page = Open();
  ASSERT_TRUE(page);
  ASSERT_TRUE(h.Click(page->GetBall(1, 3)->GetBallBg()));
  h.Step(2);
  EXPECT_TRUE(Shown("tianFuTipsPane"));
  EXPECT_TRUE(Shown("closePane"));
  EXPECT_EQ(Plain("label_tianfu_tips_title"), "力量3阶（已激活）");
  EXPECT_EQ(Plain("get_skill_tips"), "技能：" + SkillData::GetSkillCfg(30).value_or(SkillCfg{}).name);
  EXPECT_TRUE(Shown("tianfu_tips_bg"));
  // A tap beside the tip lands on the dark layer, not on the ball under it.
  ASSERT_TRUE(h.Click(page->GetBall(1, 9)->GetBallBg()));
  h.Step(2);
  EXPECT_FALSE(Shown("tianFuTipsPane"));
  EXPECT_FALSE(Shown("closePane"));
  ASSERT_TRUE(h.Click(page->GetBall(1, 5)->GetBallBg()));
  h.Step(2);
  EXPECT_EQ(Plain("label_tianfu_tips_title"), "力量5阶（未激活）");
  EXPECT_EQ(Plain("get_skill_tips"), "");
  EXPECT_FALSE(Shown("tianfu_tips_bg"));
  EXPECT_TRUE(Shown("tianfu_tips_bg2"));
}

TEST_F(TalentPageTest, EveryFlushAsksForTheBarAndAPageWithoutDataKeepsItsState) {
  YuanShenPage2* page = Open();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetPowerBar()->GetNumber(), 100) << "no talent data yet: the built state";
  EXPECT_EQ(UpBtn()->GetTitleText(), "激 活");
  auto bars = h.Sent<CSComposeBarUpReq>();
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].type(), 28);
  view->Flush(TabIndex::yuanshen_idx2);
  h.Step(2);
  EXPECT_EQ(h.Sent<CSComposeBarUpReq>().size(), 2u);
}

TEST_F(TalentPageTest, ALineWithoutLevelRowsCountsAsAtItsTop) {
  using json = nlohmann::json;
  // The cache key has a longer path than the name given to GetServerConfig; the replacement is
  // stored under this full form.
  const std::string name = "scripts/config/server/config/smith/PropertyStrong/PropertyStrong28Config";
  TablePtr shipped = ConfigManager::Instance->GetServerConfig("smith/PropertyStrong/PropertyStrong28Config");
  ASSERT_TRUE(shipped);
  // Edits a copy, so the table behind `shipped` keeps its rows, and stores the result before Open
  // so that the page is built from it.
  json table = *shipped;
  table[0]["2"].erase("strong");
  ConfigManager::Instance->cfg_list[name] =
      ConfigManager::CfgRecord{std::make_shared<const json>(table), Status::NowTime};
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GENIUS_POINT, 999);
  Lines(0, 0, 0);
  YuanShenPage2* page = Open();
  ASSERT_TRUE(page);
  page->SelectLine(2);
  EXPECT_EQ(Plain("text_costName2"), "已经达到最高级");
  EXPECT_FALSE(UpBtn()->IsEnabled());
  page->SelectLine(1);
  EXPECT_TRUE(UpBtn()->IsEnabled());
}

}  // namespace
