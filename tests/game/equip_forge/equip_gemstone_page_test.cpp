// The gem page on a host window that loads only its layout entry ("equipforge_ui_cfg" 10), as
// the forge window's gem tab does. Tables as in gemstone_test.cpp; 2412 composes into 2413,
// which fits no socket.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/obj_attr.h"
#include "game/common/xui_base_view.h"
#include "game/equip_forge/equip_gemstone_page.h"
#include "game/equip_forge/gem_messages.h"
#include "game/equip_forge/gemstone_ctrl.h"
#include "game/role/role_data.h"
#include "item_process.pb.h"
#include "runtime/format_text.h"
#include "support/in_game_test.h"

namespace {
// Hosts the page the way a window does: the loaded layout is handed to InitPage, a flush is
// forwarded to UpdateData, and release ends in DeleteMe. The page is a plain member, so it lives
// exactly as long as the host and a reference to it dies with the host.
class GemHostView : public XuiBaseView {
 public:
  GemHostView() {
    // The fixture flushes right after opening, so the load is not left asynchronous.
    is_async_load = false;
    config_tab = {XuiConfigEntry{"equipforge_ui_cfg", 10, {0}}};
  }
  EquipGemstonePage page;
  nlohmann::json last;

 protected:
  void LoadCallBack(int, int) override { page.InitPage(this); }
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& param_t, int) override {
    last = param_t;
    page.UpdateData(param_t);
  }
  void ReleaseCallBack() override { page.DeleteMe(); }
};

// Joins the text of the segments and leaves out their styling, so tests compare words alone; a
// null node gives an empty string.
std::string Plain(const engine::RichText* r) {
  std::string out;
  if (r)
    for (const engine::RichSegment& s : r->GetElements()) out += s.text;
  return out;
}
}  // namespace

// Drives the page as a player would: server messages first, then Open, then clicks, with the sent
// requests and the node states read back. What is pushed before Open is the state the page starts
// from; what is pushed later tests how an open page refreshes.
class EquipGemstonePageTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // Circle 0 and level 10 keep slot 9 (circle 2) and slot 8 (level 60) locked in these tests,
    // while slot 0 is open.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 0);
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 100);
  }
  void TearDown() override {
    // Without this reset the view would live until the fixture's destructor, after
    // InGameTest::TearDown has already run.
    host.reset();
    InGameTest::TearDown();
  }
  // Steps two frames after the message, so that work the page puts off to a later frame is done
  // before a test looks at it.
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step(2);
  }
  // Null params open the page on its default sub-tab. An array such as [2] is flushed under the
  // key "sub_index" and opens sub-tab 2. The call replaces the previous host, so a page reference
  // from an earlier call must not be used afterwards.
  EquipGemstonePage& Open(const nlohmann::json& params = nullptr) {
    host = MakeView<GemHostView>();
    host->Open(0);
    if (!params.is_null()) host->Flush(0, "sub_index", params);
    h.Step(2);
    return host->page;
  }
  // The pointer form of any_cast gives null for a row of another type, and such a row is skipped.
  // The positions returned match the cell indexes as long as the list holds GemRow entries
  // throughout.
  std::vector<int> GemIds(BaseGrid* list) {
    std::vector<int> ids;
    for (const std::any& a : list->GetDataList())
      if (const auto* r = std::any_cast<GemRow>(&a)) ids.push_back(r->item.item_id);
    return ids;
  }
  // Gives an empty title when the node is missing or is no button, so a wrong name fails a
  // comparison instead of crashing the test.
  std::string Title(std::string_view node) {
    auto* b = host->GetNode<engine::Button>(node);
    return b ? b->GetTitleText() : "";
  }
  // Sets 2411 in socket 3 of slot 0 and 2401 in socket 1 of slot 9; a 0 stands for an empty
  // socket. At circle 0 slot 9 is locked, yet its record counts.
  void Full() {
    SCRoleDiamondData msg;
    *msg.add_slot_data() = Sockets(0, {0, 0, 2411});
    *msg.add_slot_data() = Sockets(9, {2401});
    Push(msg);
  }
  // The gold line's text as shown, for that much gold.
  static std::string GoldLine(std::int64_t gold) {
    // The expected line goes through the rich text parser and Plain, as the shown node does, so
    // markup drops out on both sides of the comparison.
    auto r = engine::RichText::Create();
    RichTextUtil::ParseRichText(r.get(), FormatText(Language::Text("EquipForge", "NeedGoldGemstoneText"), gold));
    return Plain(r.get());
  }
  // The compose list's rows by gem id, and the id of the selected one (0 without one).
  int SelectedGem(EquipGemstonePage& page) {
    // The index counts from 0, and one that is negative or past the end gives 0 rather than
    // reading outside the list.
    const int i = page.GetComposeList()->GetSelectIndex();
    const std::vector<int> ids = GemIds(page.GetComposeList());
    return i >= 0 && i < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(i)] : 0;
  }
  // A cell that is missing or of another type reads as no dot.
  bool BtnDot(EquipGemstonePage& page, int i) {
    auto* b = dynamic_cast<EquipGemstoneBtnCell*>(page.GetBtnList()->GetCell(i));
    return b && b->IsRemindShown();
  }
  // Gives -1 for a gem that is not listed. Tests look rows up by gem because two gems of the same
  // level may stand in either order.
  int RowOf(EquipGemstonePage& page, int gem) {
    const std::vector<int> ids = GemIds(page.GetComposeList());
    auto it = std::find(ids.begin(), ids.end(), gem);
    return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
  }
  ViewPtr<GemHostView> host;
};

// Everything is pushed before Open, so this checks the first build of the page. Fitting is decided
// by socket and not by tier: 2402 is listed although it needs tier 3 and the worn item has tier 1,
// while 2411 is left out because it does not go into socket 1.
TEST_F(EquipGemstonePageTest, OpeningShowsTheFirstSlotAndSocketOneWithFittingGemsHighestFirst) {
  Push(WearMsg(GemItem(1001, 1, 1, 0)));  // tier 1
  Push(BagAdd(GemItem(2401, 50)));
  Push(BagAdd(GemItem(2402, 51)));  // needs tier 3
  Push(BagAdd(GemItem(2411, 52)));  // sockets 3-5 only
  EquipGemstonePage& page = Open();
  EXPECT_EQ(page.GetSubTab(), 1);
  EXPECT_EQ(page.GetPos(), 0);
  EXPECT_EQ(page.GetCurSocket(), 1);
  EXPECT_TRUE(page.GetSocketCell(1)->IsHighlighted());
  EXPECT_EQ(GemIds(page.GetBagList()), (std::vector<int>{2402, 2401}));
  // The level-2 gem shows the tier it needs instead of its attributes.
  auto* row = dynamic_cast<EquipGemstoneBagCell*>(page.GetBagList()->GetCell(0));
  ASSERT_NE(row, nullptr);
  EXPECT_NE(Plain(row->GetAttrText()).find("3"), std::string::npos) << Plain(row->GetAttrText());
  EXPECT_TRUE(engine::OutlineOf(*row->GetAttrText())) << "the attribute text wears a ring";
  // A tap on a row sends the wear request for the current socket, unchecked.
  ASSERT_TRUE(h.Click(page.GetBagList()->GetCell(0)));
  const auto sent = h.Sent<CSWearDiamondReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].equipslot_pos(), 0);
  EXPECT_EQ(sent[0].diamond_pos(), 1);
  // Row 0 is the 2402 stack, pushed with code 51; the request names the stack by its series.
  EXPECT_EQ(sent[0].series().code(), 51u);
  // Another socket: its own fitting gems; reselecting the slot after an answer keeps it.
  ASSERT_TRUE(h.Click(page.GetSocketCell(3)));
  EXPECT_EQ(GemIds(page.GetBagList()), (std::vector<int>{2411}));
  SCWearDiamondData wear;
  *wear.mutable_diamond_data() = Sockets(0, {2402});
  // The answer fills socket 1 of the selected slot while socket 3 is current, so the refresh must
  // redraw one socket and keep the highlight on another.
  Push(wear);
  EXPECT_EQ(page.GetCurSocket(), 3);
  EXPECT_TRUE(page.GetSocketCell(3)->IsHighlighted());
  EXPECT_FALSE(page.GetSocketCell(1)->IsHighlighted());
  // The set gem's attribute lines stand over a backing ten taller than the text.
  EquipGemstoneItemCell* set = page.GetSocketCell(1);
  ASSERT_TRUE(set->GetAttrText()->IsVisible());
  EXPECT_FALSE(Plain(set->GetAttrText()).empty());
  ASSERT_TRUE(set->GetAttrBacking()->IsVisible());
  EXPECT_DOUBLE_EQ(set->GetAttrBacking()->GetContentSize().height, set->GetAttrText()->GetLaidOutSize().height + 10);
  EXPECT_FALSE(page.GetSocketCell(2)->GetAttrBacking()->IsVisible()) << "an empty socket shows no lines";
}

TEST_F(EquipGemstonePageTest, ALockedSlotShowsItsBadgeAndLeavesTheGemListInPlace) {
  Push(BagAdd(GemItem(2401, 50)));
  EquipGemstonePage& page = Open();
  ASSERT_EQ(GemIds(page.GetBagList()), (std::vector<int>{2401}));
  // The grid index is the slot position, so cell 9 is slot 9.
  auto* locked = dynamic_cast<EquipGemstoneEqCell*>(page.GetEqGrid()->GetCell(9));  // circle 2
  ASSERT_NE(locked, nullptr);
  EXPECT_TRUE(locked->GetLockBadge()->IsVisible());
  EXPECT_EQ(locked->GetLockBadge()->GetNumber(), 2);
  // The badge's number is the threshold of the open condition and its word image tells the kind:
  // "zuantxt" for a circle, "jitxt" for a level.
  EXPECT_NE(locked->GetLockBadge()->GetWordImage().find("zuantxt"), std::string::npos);
  auto* level_locked = dynamic_cast<EquipGemstoneEqCell*>(page.GetEqGrid()->GetCell(8));  // level 60
  EXPECT_EQ(level_locked->GetLockBadge()->GetNumber(), 60);
  EXPECT_NE(level_locked->GetLockBadge()->GetWordImage().find("jitxt"), std::string::npos);
  auto* open = dynamic_cast<EquipGemstoneEqCell*>(page.GetEqGrid()->GetCell(0));
  // Filled sockets over the five a slot has; no socket record was pushed, so none is filled.
  EXPECT_EQ(open->GetCountText()->GetString(), "0/5");
  EXPECT_FALSE(open->IsRemindShown()) << "nothing is worn in slot 0";
  ASSERT_TRUE(h.Click(locked));
  // The tap does move the selection to the locked slot, but no socket becomes current, and the
  // list built for socket 1 of slot 0 stays as it was.
  EXPECT_EQ(page.GetPos(), 9);
  EXPECT_FALSE(page.GetSocketCell(1)->IsHighlighted());
  EXPECT_EQ(GemIds(page.GetBagList()), (std::vector<int>{2401}));
}

TEST_F(EquipGemstonePageTest, TheTakeOffButtonSendsItsSocketAndTheDotsFollowTheBag) {
  // The socket dot needs a worn item in the slot; without this push the dot on sub-tab 1 would
  // stay out whatever the bag holds.
  Push(WearMsg(GemItem(1001, 1, 1, 0)));  // tier 1 in slot 0
  Full();                                 // slot 0 holds 2411 in socket 3
  EquipGemstonePage& page = Open();
  // Looks the toggle up on every call, so the same lambda reads the state before and after the bag
  // changes.
  auto dot = [&page](int sub) { return page.GetTabbar()->GetToggleByIndex(sub)->GetRemind(); };
  auto hint = [this] { return host->GetNode("img_gem_hint")->IsVisible(); };
  // The bag is still empty here, so there is nothing to set or compose.
  EXPECT_FALSE(dot(1));
  EXPECT_FALSE(hint());
  EXPECT_FALSE(page.GetSocketCell(1)->FindDescendantByName("takeOffBtn")->IsVisible()) << "an empty socket";

  // The page opened on socket 1, so the 3 in the request has to come from the cell whose button
  // was tapped and not from the current socket.
  ASSERT_TRUE(h.Click(page.GetSocketCell(3)->FindDescendantByName("takeOffBtn")));
  const auto sent = h.Sent<CSGetOffDiamondReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].diamond_type(), 0);
  EXPECT_EQ(sent[0].equipslot_pos(), 0);
  EXPECT_EQ(sent[0].diamond_pos(), 3);

  // A better bag gem for an open socket lights sub-tab 1 and the hint; enough of one gem to
  // compose lights sub-tab 2.
  Push(BagAdd(GemItem(2401, 50, 3)));
  // One push lights both: 2401 fits the empty sockets 1 and 2 of slot 0 and its tier need of 1 is
  // met, and three copies make one 2402.
  EXPECT_TRUE(dot(1));
  EXPECT_TRUE(hint());
  EXPECT_TRUE(dot(2));
}

// The title counts down from 9 to 0, one second each, and loses its suffix when the tenth second
// is over. The checks land at 5, 9.05 and 10.1 seconds; the extra 0.05 puts them just past a tick
// instead of on it.
TEST_F(EquipGemstonePageTest, OneKeyWearCoolsDownTenSeconds) {
  EquipGemstonePage& page = Open();
  // Read before the first tap, while the title has no countdown suffix.
  const std::string plain = Title("btn_onekey");
  ASSERT_TRUE(h.Click(host->GetNode("btn_onekey")));
  EXPECT_EQ(h.Sent<CSGemstoneOneKeyTakeOnReq>().size(), 1u);
  EXPECT_EQ(Title("btn_onekey"), plain + "(9s)");
  h.Advance(5);
  ASSERT_TRUE(h.Click(host->GetNode("btn_onekey")));
  // Sent returns all requests since the start and is not emptied by reading, so an unchanged size
  // means that nothing new went out.
  EXPECT_EQ(h.Sent<CSGemstoneOneKeyTakeOnReq>().size(), 1u) << "a tap while cooling sends nothing";
  h.Advance(4.05);
  // The counter reaches 0 one second before the title is plain again.
  EXPECT_EQ(page.GetOnekeyCd(), 0);
  EXPECT_EQ(Title("btn_onekey"), plain + "(0s)");
  h.Advance(1.05);
  EXPECT_EQ(Title("btn_onekey"), plain);
  ASSERT_TRUE(h.Click(host->GetNode("btn_onekey")));
  EXPECT_EQ(h.Sent<CSGemstoneOneKeyTakeOnReq>().size(), 2u);
}

// The maximum is the whole number of composes the bag covers, but one when the bag holds two of
// the three gems: 7 copies give 7 / 3 = 2, and 2 copies give 1 with a gem missing.
TEST_F(EquipGemstonePageTest, TheComposeCountFollowsTheBagAndGoldPricesTheMissingGems) {
  Push(BagAdd(GemItem(2401, 50, 7)));
  Push(BagAdd(GemItem(2411, 51, 2)));
  Push(BagAdd(GemItem(2412, 52, 3)));
  EquipGemstonePage& page = Open(nlohmann::json::array({2}));
  EXPECT_EQ(page.GetSubTab(), 2);
  // Rows by gem level: 2401 and 2411 (level 1, in either order), then 2412.
  ASSERT_EQ(GemIds(page.GetComposeList()).size(), 3u);
  EXPECT_EQ(GemIds(page.GetComposeList())[2], 2412);
  // The two level 1 gems have no fixed order, so the test finds the row of 2401 first; 1 - seven
  // is then the row of 2411.
  const int seven = GemIds(page.GetComposeList())[0] == 2401 ? 0 : 1;
  ASSERT_TRUE(h.Click(page.GetComposeList()->GetCell(seven)));
  EXPECT_EQ(page.canComposeMaxNum, 2);
  ASSERT_TRUE(h.Click(host->GetNode("btn_max")));
  EXPECT_EQ(*page.nowComposeNum, 2);
  ASSERT_TRUE(h.Click(host->GetNode("btn_add")));
  EXPECT_EQ(*page.nowComposeNum, 2) << "not above the maximum";
  // Two composes use 6 of the 7 copies, so no gem is missing and the price is 0.
  EXPECT_EQ(Plain(host->GetNode<engine::RichText>("rich_need_gold")), GoldLine(0)) << "the bag covers both";
  ASSERT_TRUE(h.Click(host->GetNode("btn_compose")));
  auto sent = h.Sent<CSComposeEquipGem>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].compose_type(), 8);
  EXPECT_EQ(sent[0].compose_index(), 1);
  EXPECT_EQ(sent[0].item_index(), 1);
  // The id in the request is that of the gem produced, 2402, not of the 2401 used up.
  EXPECT_EQ(sent[0].item_id(), 2402);
  EXPECT_EQ(sent[0].num(), 2);
  EXPECT_EQ(sent[0].use_gold(), 0);
  // Two gems of three: one compose, the missing gem at 10 gold; the tick sends gold.
  ASSERT_TRUE(h.Click(page.GetComposeList()->GetCell(1 - seven)));
  EXPECT_EQ(page.canComposeMaxNum, 1);
  EXPECT_EQ(*page.nowComposeNum, 1);
  // One compose needs 3 copies of 2411 and the bag has 2, so 1 missing gem x 10 = 10 gold.
  EXPECT_EQ(Plain(host->GetNode<engine::RichText>("rich_need_gold")), GoldLine(10));
  ASSERT_TRUE(h.Click(host->GetNode("layout_need_gold")));
  EXPECT_TRUE(host->GetNode("img_gold_tick")->IsVisible());
  ASSERT_TRUE(h.Click(host->GetNode("btn_compose")));
  // Tapped again, the tick hides and the request stops spending gold.
  ASSERT_TRUE(h.Click(host->GetNode("layout_need_gold")));
  EXPECT_FALSE(host->GetNode("img_gold_tick")->IsVisible());
  ASSERT_TRUE(h.Click(host->GetNode("btn_compose")));
  sent = h.Sent<CSComposeEquipGem>();
  // The list still begins with the compose of 2402, so index 1 is the request sent with the tick
  // on and index 2 the one after it was taken off.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1].use_gold(), 1);
  EXPECT_EQ(sent[2].use_gold(), 0);
  // 2413 fits no socket: its tier reads 0.
  ASSERT_TRUE(h.Click(page.GetComposeList()->GetCell(2)));
  auto* tier = host->GetNode<engine::Text>("txt_gem_tier");
  ASSERT_NE(tier, nullptr);
  EXPECT_NE(tier->GetString().find("0"), std::string::npos) << tier->GetString();
}

// The rows follow the slots upwards, so slot 0 comes before slot 9, and the first row is selected
// without a tap. That is why the request names slot 0, socket 3.
TEST_F(EquipGemstonePageTest, TheUpgradeListWalksTheSocketsAndSendsTheUpgrade) {
  Push(BagAdd(GemItem(2401, 50, 2)));
  Full();
  EquipGemstonePage& page = Open(nlohmann::json::array({2}));
  ASSERT_NE(page.GetBtnList()->GetCell(1), nullptr);
  // Button 0 lists compose rows and button 1 upgrade rows.
  ASSERT_TRUE(h.Click(page.GetBtnList()->GetCell(1)));
  // 2401 in slot 9 (locked) and 2411 in slot 0 socket 3: both have upgrade rows.
  ASSERT_EQ(page.GetComposeList()->GetDataList().size(), 2u);
  // An upgrade handles one set gem, so the count control is hidden.
  EXPECT_FALSE(host->GetNode("layout_gem_num")->IsVisible());
  ASSERT_TRUE(h.Click(host->GetNode("btn_compose")));
  const auto up = h.Sent<CSUpgradeDiamondReq>();
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].equipslot_pos(), 0);
  EXPECT_EQ(up[0].diamond_pos(), 3);
}

// Takes the open compose list through three bag changes: a stack that grows, one that leaves above
// the selected row, and the last composable one leaving. The selection is held by row index, so it
// falls back to the first row when the list becomes too short.
TEST_F(EquipGemstonePageTest, ABagChangeRebuildsTheComposeRowsKeepingTheRowWhileItIsThere) {
  Push(BagAdd(GemItem(2401, 50, 2)));
  Push(BagAdd(GemItem(2411, 51, 2)));
  Push(BagAdd(GemItem(2412, 52, 2)));
  EquipGemstonePage& page = Open(nlohmann::json::array({2}));
  ASSERT_EQ(GemIds(page.GetComposeList()).size(), 3u);
  ASSERT_EQ(GemIds(page.GetComposeList())[2], 2412);
  EXPECT_FALSE(BtnDot(page, 0)) << "no gem has three of a kind";
  ASSERT_TRUE(h.Click(page.GetComposeList()->GetCell(2)));
  EXPECT_EQ(page.canComposeMaxNum, 1);

  // More of the selected gem: the same row stays selected, now with two composes.
  SCItemChangeNum more;
  // GemItem gives its stacks date 7, so date 7 with code 52 names the 2412 stack.
  more.mutable_series()->set_date(7);
  more.mutable_series()->set_code(52);
  more.set_num(6);
  Push(more);
  EXPECT_EQ(page.GetComposeList()->GetSelectIndex(), 2);
  EXPECT_EQ(SelectedGem(page), 2412);
  EXPECT_EQ(page.canComposeMaxNum, 2);
  EXPECT_TRUE(BtnDot(page, 0));
  EXPECT_FALSE(BtnDot(page, 1)) << "nothing is set to upgrade";

  // A shorter list than the selected row: row 1 is selected.
  SCDeleteOneItem gone;
  gone.mutable_series()->set_date(7);
  gone.mutable_series()->set_code(51);
  Push(gone);
  ASSERT_EQ(GemIds(page.GetComposeList()).size(), 2u);
  // Index 2 no longer exists in a list of two, so the selection goes to index 0.
  EXPECT_EQ(page.GetComposeList()->GetSelectIndex(), 0);
  EXPECT_EQ(SelectedGem(page), GemIds(page.GetComposeList())[0]);
  // The row now on top may be either gem: 2412 allows two composes, while two copies of 2401 allow
  // one.
  EXPECT_EQ(page.canComposeMaxNum, SelectedGem(page) == 2412 ? 2 : 1);
  EXPECT_TRUE(BtnDot(page, 0));

  // The last composable stack leaves: the type button's dot goes out.
  gone.mutable_series()->set_code(52);
  Push(gone);
  EXPECT_EQ(GemIds(page.GetComposeList()), (std::vector<int>{2401}));
  EXPECT_EQ(SelectedGem(page), 2401);
  // Two copies of 2401 remain, one short of a compose. The row is still listed, but the dot needs
  // a full three.
  EXPECT_FALSE(BtnDot(page, 0));
}

// Six copies of each gem allow 6 / 3 = 2 composes on both rows, so a count of 2 stays valid when
// the row changes. Passing through an upgrade row sets it to 1, and coming back does not restore
// the 2.
TEST_F(EquipGemstonePageTest, TheCountCarriesOverComposeRowsAndAnUpgradeRowResetsItToOne) {
  Push(BagAdd(GemItem(2401, 50, 6)));
  Push(BagAdd(GemItem(2411, 51, 6)));
  // Without set gems the upgrade list would be empty and no upgrade row could be selected.
  Full();  // set gems with upgrade rows
  EquipGemstonePage& page = Open(nlohmann::json::array({2}));
  const int a = RowOf(page, 2401), b = RowOf(page, 2411);
  ASSERT_TRUE(a >= 0 && b >= 0);
  ASSERT_TRUE(h.Click(page.GetComposeList()->GetCell(a)));
  ASSERT_TRUE(h.Click(host->GetNode("btn_max")));
  ASSERT_EQ(*page.nowComposeNum, 2);
  ASSERT_TRUE(h.Click(page.GetComposeList()->GetCell(b)));
  EXPECT_EQ(page.canComposeMaxNum, 2);
  EXPECT_EQ(*page.nowComposeNum, 2) << "the other gem allows two as well";
  EXPECT_EQ(host->GetNode<engine::Text>("txt_num")->GetString(), "2");

  ASSERT_TRUE(h.Click(page.GetBtnList()->GetCell(1)));
  ASSERT_FALSE(page.GetComposeList()->GetDataList().empty());
  EXPECT_EQ(*page.nowComposeNum, 1);
  ASSERT_TRUE(h.Click(page.GetBtnList()->GetCell(0)));
  EXPECT_TRUE(host->GetNode("layout_gem_num")->IsVisible());
  EXPECT_EQ(*page.nowComposeNum, 1) << "a compose row after an upgrade row starts at one";
  EXPECT_EQ(host->GetNode<engine::Text>("txt_num")->GetString(), "1");
}

TEST_F(EquipGemstonePageTest, TheTypeButtonsStandSideBySideTenApart) {
  EquipGemstonePage& page = Open(nlohmann::json::array({2}));
  BaseRender* first = page.GetBtnList()->GetCell(0);
  BaseRender* second = page.GetBtnList()->GetCell(1);
  ASSERT_TRUE(first && second);
  // World boxes put both cells in one coordinate space, so the gap is the second's left edge minus
  // the first's right edge: 200 and 210 would give 10.
  const engine::Rect l = first->GetBoundingBoxInWorld(), r = second->GetBoundingBoxInWorld();
  EXPECT_DOUBLE_EQ(r.MinY(), l.MinY());
  EXPECT_DOUBLE_EQ(r.MinX() - l.MaxX(), 10);
}
