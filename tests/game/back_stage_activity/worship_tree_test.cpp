// The worship tree: the tree record with its dropped slot and capped lists, and its window's
// costs, card and shake shows, award panel with its switch, countdown, records and HUD icon.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_worship_tree.h"
#include "game/back_stage_activity/kinds/worship_tree_kind.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"
#include "support/list_lead.h"
#include "app/autopilot.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace E = BackStageActivityEventType;
using View = BackStageWorshipTreeView;

// A Lua table with costs 100 and 900, thresholds 10, 30 and 60, and items in the fourth itemList
// alone. Item ids cycle: slot 1 gets 1002, slot 2 gets 1003, slot 3 gets 1001. Each count equals
// its slot number.
std::string TreeCfg() {
  std::string hanging;
  for (int i = 1; i <= 10; ++i)
    hanging += "{type = 0, id = " + std::to_string(1001 + i % 3) + ", count = " + std::to_string(i) + "},";
  return "{act_name = 'w', act_desc = 'd', end_time = 4102444800, config = {consume = {{{type = 0, id = 0, count = "
         "100}},"
         " {{type = 0, id = 0, count = 900}}}, gold = {10, 30, 60}, itemList = {{}, {}, {}, {" +
         hanging + "}}}}";
}

// A rest of -1 means no countdown and 0 means one that has run out. Rows are named p0, p1 and so
// on, so a test can tell which ones survived a cap.
BsActData Tree(std::vector<int> shown, int rest = -1, int rows = 0, int free = 0, std::int64_t worships = 0) {
  BsActData d;
  d.set_act_id(ID::WORSHIP_TREE);
  BsWorshipTreeData* t = d.mutable_worship_tree_info();
  t->set_rest_time(rest);
  for (int s : shown) t->add_shake_show(s);
  t->set_my_worship_cnt(worships);
  t->set_my_shake_cnt(1);
  t->set_free_worship_cnt(free);
  for (int i = 0; i < rows; ++i) {
    BsWorshipTreeRow* r = t->add_record_list();
    r->set_player_name("p" + std::to_string(i));
    r->set_item_id(1001);
    r->set_num(1);
  }
  return d;
}

// The count of each award is its place from 1, which lets a test see which ones were kept or
// shown. Just the first is special, and the ids cycle through first_id and the two after it.
BsActResult Awards(int n, int first_id = 1001) {
  BsActResult r;
  r.set_act_id(ID::WORSHIP_TREE);
  for (int i = 0; i < n; ++i) {
    BsWorshipTreeRow* a = r.mutable_worship_tree()->add_worship_get_awards();
    a->set_item_id(first_id + i % 3);
    a->set_num(i + 1);
    a->set_is_special(i == 0 ? 1 : 0);
  }
  return r;
}

// Both ends are included, so Slots(1, 10) is a full tree.
std::vector<int> Slots(int from, int to) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}

class BackStageWorshipTreeTest : public BackStageTest {
 protected:
  // The window is left closed, so a test can feed gold and a record first and see what the window
  // makes of them when it opens.
  void OpenTree(bool cfg = true) {
    OpenActs({{ID::WORSHIP_TREE, 8}});
    if (cfg) Config(ID::WORSHIP_TREE, 8, TreeCfg());
  }
  // EXPECT is used because ASSERT cannot stand in a function that returns a value. Callers
  // therefore assert the returned pointer themselves.
  View* OpenWindow() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::BackStageWorshipTree));
    h.Step(5);
    return h.Window<View>(ViewName::BackStageWorshipTree);
  }
  void Gold(std::int64_t g) { RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, g); }
  // Requests() hands over the whole queue, so requests that do not match are dropped here as well.
  // Asking for one handle type and then another would find nothing the second time.
  std::vector<CSBackStageActivityReq> Of(int handle) {
    std::vector<CSBackStageActivityReq> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == handle && r.act_id() == ID::WORSHIP_TREE) out.push_back(r);
    return out;
  }
  engine::Text* TextNode(View* v, std::string_view n) { return v->GetNode<engine::Text>(n); }
  // A missing node counts as hidden.
  bool PanelShown(View* v) {
    engine::Node* p = v->GetNode("layout_touch_worshiptree");
    return p && p->IsVisible();
  }
  // A null node gives the same "" as an empty text.
  static std::string Plain(const engine::RichText* r) {
    std::string s;
    if (r)
      for (const auto& seg : r->GetElements()) s += seg.text;
    return s;
  }
};

TEST_F(BackStageWorshipTreeTest, TheTreeRecordDropsTheLowestMissingSlotAndCapsItsLists) {
  OpenTree();
  std::vector<std::pair<int, std::set<int>>> plays;
  int datas = 0;
  // Both bindings are declared after the locals their lambdas capture by reference, so they are
  // destroyed before them.
  ScopedBinding a(GlobalEventSystem::Bind(E::WORSHIP_TREE_PLAY, [&](int slot, const std::set<int>& before) {
    plays.push_back({slot, before});
  }));
  ScopedBinding b(GlobalEventSystem::Bind(E::WORSHIP_TREE_DATA, [&] { ++datas; }));
  // 0, 11 and -4 lie outside the ten slots, and 60 rows exceed the cap of 50 that later records
  // meet.
  BsActData first = Tree({1, 2, 3, 0, 11, -4}, 30, 60);
  Data(first);
  EXPECT_TRUE(plays.empty()) << "a first record never plays";
  EXPECT_EQ(datas, 1);
  ASSERT_TRUE(data->Kind<BsWorshipTreeKind>().GetWorshipTreeData());
  EXPECT_EQ(data->Kind<BsWorshipTreeKind>().GetWorshipTreeData()->shake_show, (std::set<int>{1, 2, 3}))
      << "slots outside 1-10 are ignored";
  EXPECT_EQ(data->Kind<BsWorshipTreeKind>().GetWorshipTreeData()->record_list.size(), 60u)
      << "the first list is taken whole";
  EXPECT_TRUE(data->Kind<BsWorshipTreeKind>().IsWorshipTreeNeedRemind());

  Data(Tree(Slots(1, 10), 30, 0));
  EXPECT_TRUE(plays.empty()) << "slots shown again drop nothing";
  // Slot 4 hung in the record before and is missing now, so the event names 4 together with the
  // full set from before the change. The three new rows go behind the old ones, and the list is
  // cut from the front to 50, which leaves p2 last.
  Data(Tree({1, 2, 3, 5, 6, 7, 8, 9, 10}, 30, 3));
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].first, 4);
  EXPECT_EQ(plays[0].second, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(data->Kind<BsWorshipTreeKind>().GetWorshipTreeCurI(), 4);
  EXPECT_EQ(data->Kind<BsWorshipTreeKind>().GetWorshipTreeData()->record_list.size(), 50u)
      << "later rows append with the cap";
  EXPECT_EQ(data->Kind<BsWorshipTreeKind>().GetWorshipTreeData()->record_list.back().player_name, "p2");

  // Own records start on the first result and keep the newest 50.
  EXPECT_FALSE(data->Kind<BsWorshipTreeKind>().GetWorshipTreeMyRecord());
  // The first result brings counts 1 to 50, and the second adds one more row. The 51st pushes out
  // count 1, so the front reads 2 and the back is the new 1003. The awards waiting to be shown are
  // replaced by each result rather than collected.
  Result(Awards(50));
  Result(Awards(1, 1003));
  ASSERT_TRUE(data->Kind<BsWorshipTreeKind>().GetWorshipTreeMyRecord());
  EXPECT_EQ(data->Kind<BsWorshipTreeKind>().GetWorshipTreeMyRecord()->size(), 50u);
  EXPECT_EQ(data->Kind<BsWorshipTreeKind>().GetWorshipTreeMyRecord()->front().num, 2) << "the oldest left";
  EXPECT_EQ(data->Kind<BsWorshipTreeKind>().GetWorshipTreeMyRecord()->back().item_id, 1003);
  EXPECT_EQ(data->Kind<BsWorshipTreeKind>().GetWorshipTreeGetAwards().size(), 1u) << "the last result's awards to show";

  // The act's clear drops the tree record only.
  Entry(OT::DEL_ACT, ID::WORSHIP_TREE, 8);
  EXPECT_FALSE(data->Kind<BsWorshipTreeKind>().GetWorshipTreeData());
  EXPECT_FALSE(data->Kind<BsWorshipTreeKind>().IsWorshipTreeNeedRemind());
  EXPECT_TRUE(data->Kind<BsWorshipTreeKind>().GetWorshipTreeMyRecord());
}

// Both rules are static functions of the config, so no window or fixture is needed.
TEST(BackStageWorshipTreeRules, TheNextThresholdAndTheCosts) {
  // nlohmann::json turns a brace list of pairs that start with a string into an object, so the
  // first consume entry is a list holding one object. The second is spelled as an explicit empty
  // array.
  const nlohmann::json cfg = {{"gold", {10, 30, 60}},
                              {"consume", {{{{"type", 0}, {"id", 0}, {"count", 100}}}, nlohmann::json::array()}}};
  const struct { std::int64_t mine, gap; } cases[] = {{0, 10}, {10, 20}, {30, 30}, {59, 1}, {60, 0}, {99, 0}};
  // A threshold already reached no longer counts: at 10 the next one is 30 and the gap 20, at 59
  // it is 60 and the gap 1. From 60 on nothing is left and the gap is 0.
  for (const auto& c : cases) EXPECT_EQ(View::NextThresholdGap(&cfg, c.mine), c.gap) << c.mine;
  // The index runs from 1. An empty entry, an index past the end and a null config each give 0
  // instead of failing.
  EXPECT_EQ(View::Cost(&cfg, 1), 100);
  EXPECT_EQ(View::Cost(&cfg, 2), 0) << "an empty entry";
  EXPECT_EQ(View::Cost(&cfg, 3), 0);
  EXPECT_EQ(View::Cost(nullptr, 1), 0);
}

TEST_F(BackStageWorshipTreeTest, CostsCountsAndHangingSlotsFollowTheRecord) {
  OpenTree();
  Gold(50);
  // With 50 diamonds neither 100 nor 900 is affordable, so the green first cost below can come
  // from the free worship alone.
  Data(Tree(Slots(1, 9), -1, 0, /*free=*/1, /*worships=*/30));
  View* v = OpenWindow();
  ASSERT_TRUE(v);
  engine::Text* cost1 = TextNode(v, "txt_worshiptree_3");
  ASSERT_TRUE(cost1);
  EXPECT_EQ(cost1->GetString(), "免费");
  EXPECT_EQ(cost1->GetTextColor(), (engine::Color3B{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b}));
  engine::Text* cost2 = TextNode(v, "txt_worshiptree_6");
  EXPECT_EQ(cost2->GetTextColor(), (engine::Color3B{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b})) << "50 < 900";
  EXPECT_NE(cost2->GetString().find("900"), std::string::npos);
  EXPECT_EQ(TextNode(v, "txt_worshiptree_1")->GetString(), "50");
  EXPECT_EQ(TextNode(v, "txt_worshiptree_2")->GetString(), "30");
  EXPECT_NE(Plain(v->GetNode<engine::RichText>("rich_worshiptree_des")).find("30"), std::string::npos) << "60 - 30";
  // Slot 10 is absent from the record and stays hidden.
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(v->GetSlot(i)->IsVisible(), i <= 9) << i;
  ASSERT_TRUE(v->GetSlot(3)->GetItemCell()->GetItem());
  // Slot 3 holds item 1001 + 3 % 3 = 1001 of the config.
  EXPECT_EQ(v->GetSlot(3)->GetItemCell()->GetItem()->item_id, 1001);

  // No free worship left: the cost reads in diamonds and its colour follows the money.
  Data(Tree(Slots(1, 9), -1, 0, 0, 60));
  EXPECT_NE(cost1->GetString().find("100"), std::string::npos);
  EXPECT_EQ(cost1->GetTextColor(), (engine::Color3B{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b}));
  EXPECT_EQ(Plain(v->GetNode<engine::RichText>("rich_worshiptree_des")), "") << "past the last threshold";
  // No new record arrives here: the change of the role attribute is enough to redraw the amount
  // and turn the cost green, since 1000 covers 100.
  Gold(1000);
  h.Step();
  EXPECT_EQ(cost1->GetTextColor(), (engine::Color3B{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b}));
  EXPECT_EQ(TextNode(v, "txt_worshiptree_1")->GetString(), "1000");
}

TEST_F(BackStageWorshipTreeTest, AWorshipShowsItsCardOnlyWhenSentAndPaidAndThePanelFollowsTheSwitch) {
  OpenTree();
  Gold(50);
  Data(Tree(Slots(1, 10), -1, 0, /*free=*/1));
  View* v = OpenWindow();
  ASSERT_TRUE(v);
  Requests();
  // A free worship with too few diamonds: sent, no card show.
  v->OnOperateClick(1);
  std::vector<CSBackStageActivityReq> sent = Of(OT::ACT_HANDLE);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_EQ(sent[0].oper_type(), 1);
  EXPECT_EQ(sent[0].oper_time(), 1);
  EXPECT_FALSE(v->CardShowing());
  Result(Awards(1));
  EXPECT_FALSE(PanelShown(v)) << "no show, no panel";

  Gold(5000);
  // Operation 2 costs 900, which 5000 covers, so the show starts on the click, before any result
  // has come. The buttons stay locked while it runs.
  v->OnOperateClick(2);
  EXPECT_EQ(Of(OT::ACT_HANDLE).size(), 1u);
  EXPECT_TRUE(v->CardShowing());
  EXPECT_FALSE(v->ButtonsEnabled());
  Result(Awards(11));
  // The result came in during the show, and the panel waits for its end. The time is the sum of
  // the three phases plus 0.2 to get past the last one.
  h.Advance(View::kCardIn + View::kCardHold + View::kCardOut + 0.2);
  EXPECT_FALSE(v->CardShowing());
  EXPECT_TRUE(v->ButtonsEnabled());
  ASSERT_TRUE(PanelShown(v)) << "eleven awards";
  // Cells 1 to 10 serve results with several awards. The eleventh award gets no cell: cell 11 is
  // reserved for a result with a single award, as the next round shows.
  for (int i = 1; i <= 10; ++i) EXPECT_TRUE(v->GetAwardCell(i)->IsVisible()) << i;
  EXPECT_EQ(v->GetAwardCell(10)->GetItem()->num, 10) << "the first ten";
  EXPECT_FALSE(v->GetAwardCell(11)->IsVisible());
  EXPECT_TRUE(v->GetAwardCell(1)->GetFlag()->IsVisible()) << "special";
  EXPECT_FALSE(v->GetAwardCell(2)->GetFlag()->IsVisible());
  // Opening the panel takes the awards out of the data, so they cannot be shown a second time.
  EXPECT_TRUE(data->Kind<BsWorshipTreeKind>().GetWorshipTreeGetAwards().empty());
  v->HideAwardPanel();

  v->OnOperateClick(1);
  Result(Awards(1));
  h.Advance(2);
  ASSERT_TRUE(PanelShown(v)) << "one award";
  EXPECT_TRUE(v->GetAwardCell(11)->IsVisible());
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(v->GetAwardCell(i)->IsVisible()) << i;
  v->HideAwardPanel();

  // The switch on: no panel, and the awards are dropped.
  v->OnSwitchClick();
  EXPECT_TRUE(v->SwitchOn());
  EXPECT_TRUE(v->GetNode("img_setting_hook1")->IsVisible());
  v->OnOperateClick(1);
  Result(Awards(3));
  h.Advance(2);
  EXPECT_FALSE(PanelShown(v));
  EXPECT_TRUE(data->Kind<BsWorshipTreeKind>().GetWorshipTreeGetAwards().empty());
  v->OnSwitchClick();
  EXPECT_FALSE(v->SwitchOn());

  // A closed act sends nothing and shows nothing.
  Entry(OT::DEL_ACT, ID::WORSHIP_TREE, 8);
  // The queue is emptied after the act is deleted, so the check below sees just what the two
  // clicks would send.
  Requests();
  v->OnOperateClick(1);
  v->OnOperateClick(3);
  EXPECT_TRUE(Of(OT::ACT_HANDLE).empty());
  EXPECT_FALSE(v->CardShowing());
}

TEST_F(BackStageWorshipTreeTest, TheButtonsSendTheirOperationsAndThePanelClosesEveryWay) {
  OpenTree();
  // With no diamonds and no free worship each press still sends its request: the window does not
  // hold one back for lack of money, it merely skips the show.
  Gold(0);
  Data(Tree(Slots(1, 10)));
  View* v = OpenWindow();
  ASSERT_TRUE(v);
  // The number in a button's name is not its operation: btn_worshiptree3 sends 2 and
  // btn_worshiptree2 sends 3. The operation travels in oper_type, while award_index is 1 for each
  // of them.
  const struct {
    const char* button;
    int oper;
  } presses[] = {{"btn_worshiptree1", 1}, {"btn_worshiptree3", 2}, {"btn_worshiptree2", 3}};
  for (const auto& p : presses) {
    Requests();
    ASSERT_TRUE(h.Click(p.button)) << p.button;
    const std::vector<CSBackStageActivityReq> sent = Of(OT::ACT_HANDLE);
    ASSERT_EQ(sent.size(), 1u) << p.button;
    EXPECT_EQ(sent[0].award_index(), 1);
    EXPECT_EQ(sent[0].oper_type(), p.oper) << p.button;
    EXPECT_FALSE(v->CardShowing()) << "too few diamonds for a show";
  }
  // A paid worship's show ends in the award panel; it closes by its buttons and by a touch on
  // its own layer.
  Gold(5000);
  // A failed ASSERT inside the lambda leaves the lambda and not the test, so callers check the
  // panel again afterwards.
  auto worship = [&] {
    ASSERT_TRUE(h.Click("btn_worshiptree1"));
    Result(Awards(2));
    h.Advance(View::kCardIn + View::kCardHold + View::kCardOut + 0.2);
  };
  for (const char* close : {"btn_worshiptree_close", "btn_worshiptree_resconfirm", "layout_touch_worshiptree"}) {
    SCOPED_TRACE(close);
    worship();
    ASSERT_TRUE(PanelShown(v));
    if (std::string_view(close) == "layout_touch_worshiptree") {
      // The layer is touched 4 inside the minimum corner of its box, away from its middle.
      const engine::Rect box = v->GetNode(close)->GetBoundingBoxInWorld();
      h.TapAt({box.MinX() + 4, box.MinY() + 4});
    } else {
      ASSERT_TRUE(h.Click(close));
    }
    EXPECT_FALSE(PanelShown(v));
  }
  // The panel's check box flips the switch and its tick.
  worship();
  ASSERT_TRUE(PanelShown(v));
  ASSERT_TRUE(h.Click("img_check1"));
  EXPECT_TRUE(v->SwitchOn());
  EXPECT_TRUE(v->GetNode("img_setting_hook1")->IsVisible());
  ASSERT_TRUE(h.Click("img_check1"));
  EXPECT_FALSE(v->SwitchOn());

  ASSERT_TRUE(DescTip::Instance);
  // The panel is still open after the two presses on the check box, so it is closed before the
  // help button is pressed.
  ASSERT_TRUE(h.Click("btn_worshiptree_close"));
  ASSERT_TRUE(h.Click("btn_worship_tree_help"));
  EXPECT_TRUE(DescTip::Instance->IsOpen());
  EXPECT_EQ(DescTip::Instance->GetTitle(), Language::Get("BackStageActivity", "Title", 1).value_or("?"));
}

TEST_F(BackStageWorshipTreeTest, AShakeSwingsTheTreeDropsItsSlotThenOpensThePanel) {
  OpenTree();
  Gold(0);
  Data(Tree(Slots(1, 10)));
  View* v = OpenWindow();
  ASSERT_TRUE(v);
  Requests();
  v->OnOperateClick(3);
  ASSERT_EQ(Of(OT::ACT_HANDLE).size(), 1u);
  EXPECT_FALSE(v->CardShowing()) << "a shake has no card show";
  // The result arrives before the record that lacks the slot, so the awards are already waiting
  // when the shake show ends.
  Result(Awards(1));
  const engine::Vec2 start = v->GetSlot(4)->GetPosition();
  std::vector<int> after = Slots(1, 10);
  // Index 3 is slot 4, so the new record shows nine slots and the tree has to drop the fourth.
  after.erase(after.begin() + 3);
  Data(Tree(after));
  EXPECT_TRUE(v->ShakeShowing());
  EXPECT_FALSE(v->ButtonsEnabled());
  EXPECT_TRUE(v->GetSlot(4)->IsVisible()) << "the dropped slot hangs until its show";
  // 0.35 seconds falls within the swing, where a slot that does not drop is turned as well. After
  // 1.85 seconds in total the show is over, the rotation is back to 0 and the buttons are free.
  h.Advance(0.35);
  EXPECT_NE(v->GetSlot(1)->GetRotation(), 0) << "swinging";
  h.Advance(1.5);
  EXPECT_FALSE(v->ShakeShowing());
  EXPECT_TRUE(v->ButtonsEnabled());
  EXPECT_FALSE(v->GetSlot(4)->IsVisible());
  EXPECT_DOUBLE_EQ(v->GetSlot(4)->GetPosition().x, start.x);
  // The dropped slot keeps its x and is left, hidden, at the height where its fall ended. It is
  // not moved back up here.
  EXPECT_DOUBLE_EQ(v->GetSlot(4)->GetPosition().y, View::kDropHeight);
  EXPECT_DOUBLE_EQ(v->GetSlot(1)->GetRotation(), 0);
  EXPECT_TRUE(PanelShown(v));
  EXPECT_TRUE(v->GetAwardCell(11)->IsVisible());
}

TEST_F(BackStageWorshipTreeTest, APassedCountdownAsksOnceASecondWhileOpenAndNoneNever) {
  OpenTree();
  Data(Tree(Slots(1, 10), 0));
  View* v = OpenWindow();
  ASSERT_TRUE(v);
  Requests();
  // The first ask depends on where the second falls after the window opened, so a range of 2 to 4
  // is accepted for 3.2 seconds.
  h.Advance(3.2);
  const std::size_t asked = Of(OT::ACT_DATA).size();
  EXPECT_GE(asked, 2u) << "0 counts as passed";
  EXPECT_LE(asked, 4u) << "once a second";
  // A new record replaces the countdown and stops the asks. The queue is emptied after it, so
  // earlier asks are not counted.
  Data(Tree(Slots(1, 10), 100));
  Requests();
  h.Advance(2.2);
  EXPECT_TRUE(Of(OT::ACT_DATA).empty()) << "not yet due";
  EXPECT_FALSE(TextNode(v, "txt_worshiptree_4")->GetString().empty());
  Data(Tree(Slots(1, 10), -1));
  Requests();
  h.Advance(3.2);
  EXPECT_TRUE(Of(OT::ACT_DATA).empty()) << "-1: none";
  EXPECT_EQ(TextNode(v, "txt_worshiptree_4")->GetString(), "");
  ViewManager::Instance->Close(ViewName::BackStageWorshipTree);
  h.Step(3);
  Data(Tree(Slots(1, 10), 0));
  Requests();
  h.Advance(10);  // past the release delay
  // Asks may go on between closing and release. A timer that outlived the window would send about
  // ten in these 10 seconds, so at most 6 shows that it stopped.
  EXPECT_LE(Of(OT::ACT_DATA).size(), 6u) << "closed: asks stop once the window is released";
}

TEST_F(BackStageWorshipTreeTest, RecordRowsShowNamesAsTextGrowWithTheirTextAndFlagSpecialAwards) {
  OpenTree();
  Data(Tree(Slots(1, 10)));
  // The row comes with a second record and is appended to the empty list of the first. Its name
  // has the form of a rich text tag and must come out letter by letter.
  BsActData more = Tree(Slots(1, 10));
  BsWorshipTreeRow* odd = more.mutable_worship_tree_info()->add_record_list();
  odd->set_player_name("{openlink;x}");
  odd->set_item_id(1002);
  odd->set_num(3);
  odd->set_is_special(1);
  Data(more);
  Result(Awards(2));
  View* v = OpenWindow();
  ASSERT_TRUE(v);
  ListView* all = v->GetAllRecords();
  ASSERT_TRUE(all);
  ASSERT_EQ(all->GetCount(), 1);
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(all), 1) << "the records start 1 inside their list";
  auto* row = dynamic_cast<BackStageWorshipTreeRecord*>(all->GetItemAt(1));
  ASSERT_TRUE(row);
  EXPECT_NE(Plain(row->GetText()).find("{openlink;x}"), std::string::npos) << Plain(row->GetText());
  // The row is as high as its laid-out text plus 2, so a longer text makes a taller row.
  EXPECT_DOUBLE_EQ(row->GetContentSize().height, row->GetText()->GetLaidOutSize().height + 2);
  ASSERT_TRUE(row->GetFlag());
  EXPECT_TRUE(row->GetFlag()->IsVisible());
  ListView* mine = v->GetMyRecords();
  ASSERT_EQ(mine->GetCount(), 2);
  // The second of the two own awards is not special. Its flag may be missing or hidden, and either
  // passes.
  auto* own = dynamic_cast<BackStageWorshipTreeRecord*>(mine->GetItemAt(2));
  EXPECT_EQ(Plain(own->GetText()).find("【"), std::string::npos) << "own rows carry no name";
  EXPECT_FALSE(own->GetFlag() && own->GetFlag()->IsVisible());
  // A row the item table does not know draws nothing.
  EXPECT_EQ(BackStageWorshipTreeRecord::RowText({"a", 999999, 1, 0}, "me"), "");
}

TEST_F(BackStageWorshipTreeTest, TheHudIconShowsOnlyWhileTheActIsOpen) {
  OpenTree();
  h.Step(3);
  engine::Node* icon = Autopilot::FindNode("icon_BackStageWorshipTree");
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->IsVisibleInTree());
  // The new act list no longer holds the tree, which closes it. The icon is looked up again
  // because its node may have been taken away, and a missing icon passes too.
  OpenActs({{ID::LUCKY_BUY, 3}});
  h.Step(3);
  icon = Autopilot::FindNode("icon_BackStageWorshipTree");
  EXPECT_FALSE(icon && icon->IsVisibleInTree());
}

}  // namespace
