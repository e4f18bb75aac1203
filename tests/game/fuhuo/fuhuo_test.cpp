// Death and revive on the road's role (HP 100) in scene 1.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "boss.pb.h"
#include "config/named_tables.h"
#include "consign.pb.h"
#include "core/render_unit.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "fuhuo.pb.h"
#include "game/shop/quick_buy_view.h"
#include "game/shop/shop_data.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/mainui/mainui_cross_service_3v3_revive_pane.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/fuhuo/realive_type.h"
#include "game/scene/scene.h"
#include "game/scene/scene_type.h"
#include "role.pb.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {
// Carries the HP attribute alone. The revive windows follow this value: a change from above 0 to 0
// is a death, and a change from 0 to above 0 is a revive.
SCMainRoleAttrChange Hp(std::int64_t hp) {
  SCMainRoleAttrChange msg;
  auto* a = msg.add_attrs();
  a->set_key(OBJ_ATTR::CREATURE_HP);
  a->set_value(hp);
  return msg;
}
// Sets what the cost line counts: with left 2 and max 3 it reports 2 free revives remaining.
SCDailyTimeIss FreeRevives(int left, int max) {
  SCDailyTimeIss msg;
  msg.set_type(1);
  msg.set_maxnum(max);
  msg.set_sy_num(left);
  return msg;
}
// A death record needs just its time, so the item id may stay 0. Records of lost items must name
// the item.
ConsignRecord Record(std::int64_t time, int item_id = 0) {
  ConsignRecord r;
  r.set_time(time);
  r.set_itemid(item_id);
  return r;
}
// Adds a single record to a list already held by the client. In these tests type 5 feeds the drop
// pane, and type 6 is split between the cuiyuan and hunji panes by the item's family.
SCOneConsignRecordIss OneRecord(int type, std::int64_t time, int item_id) {
  SCOneConsignRecordIss msg;
  msg.set_type(type);
  *msg.mutable_record() = Record(time, item_id);
  return msg;
}
// close_time is a wait in seconds, not a clock time. The client stores it as now plus the wait,
// and a negative wait counts as 0.
SCFuhuoAck Ack(int close_time, const std::string& killer) {
  SCFuhuoAck msg;
  msg.set_close_time(close_time);
  msg.set_killer_name(killer);
  return msg;
}
}  // namespace

class FuhuoTest : public InGameTest {
 protected:
  // Tests merge rows into these tables; each later test reads them as shipped.
  static constexpr const char* kMergedTables[] = {"SceneForClientConfig", "Config_scenelist", "CrossMutilArenaCfg",
                                                  "CrossEndlessTrialsConfig"};
  // The tables are taken before a merge can touch them. A derived fixture must therefore merge
  // after calling this SetUp, or its own rows would be put back as if they were shipped.
  void SetUp() override {
    InGameTest::SetUp();
    for (const char* name : kMergedTables) shipped_.emplace_back(name, NamedTables::Get(name));
  }
  // Restores just the names in kMergedTables, so a test that merges into another table has to add
  // it there. googletest runs TearDown even after a failed assertion, so a broken test does not
  // leave its rows to the next one.
  void TearDown() override {
    for (const auto& [name, table] : shipped_) NamedTables::Set(name, table);
    InGameTest::TearDown();
  }
  FuhuoCtrl& ctrl() { return *FuhuoCtrl::Instance; }
  // The view object exists while its window is closed, so tests may ask it for IsOpen or the
  // killer's name at that time.
  FuhuoView& view() { return *FuhuoCtrl::Instance->GetReviveView(); }
  // The one step lets the game handle the message. Rich text filled by an ack is read after a
  // further Step, because the view redraws later than the data changes.
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  void EnterScene(int scene_id) {
    SCEnterScene enter;
    enter.set_scene_id(scene_id);
    enter.set_pos_x(5);
    enter.set_pos_y(5);
    Push(enter);
  }
  // The item name and the words after it are separate segments, so they are joined before
  // comparing. A missing node gives an empty string, which fails the comparison instead of
  // crashing.
  std::string CostText() {
    auto* rich = view().GetNode<engine::RichText>("rich_manhuo");
    std::string text;
    if (!rich) return text;
    for (const auto& seg : rich->GetElements()) text += seg.text;
    return text;
  }
  double Middle() const { return HandleRenderUnit::Instance->GetHeight() / 2; }
  // y grows upwards: a value under Middle() means the window's root sits below the screen's
  // centre.
  double RootY() { return view().GetRootNode()->GetPosition().y; }
  // Counts from the start of the test, not since the last call. That a request is sent once shows
  // as the number staying at 1.
  std::size_t BackHomeReqs() {
    std::size_t n = 0;
    for (const CSFuhuoReq& r : h.Sent<CSFuhuoReq>())
      if (r.fuhuo_type() == REALIVE_TYPE::REALIVE_TYPE_BACK_HOME) ++n;
    return n;
  }

 private:
  std::vector<std::pair<std::string, TablePtr>> shipped_;
};

TEST_F(FuhuoTest, TheWindowOpensOnDeathAndClosesWhenTheHpReturns) {
  ASSERT_TRUE(FuhuoCtrl::Instance);
  struct Step {
    std::int64_t hp;
    bool open;
  };
  // 100 -> 5 nothing, 5 -> 0 opens, 0 -> 0 nothing, 0 -> 5 closes.
  const Step steps[] = {{5, false}, {0, true}, {0, true}, {5, false}, {5, false}};
  engine::logging::Capture cap;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.hp);
    Push(Hp(s.hp));
    EXPECT_EQ(view().IsOpen(), s.open);
  }
  // The log is counted because IsOpen cannot tell a repeated 0 that was ignored from one handled
  // as a second death; both leave the window open.
  EXPECT_EQ(cap.Count("FuhuoCtrl: role died"), 1u);
  EXPECT_EQ(cap.Count("FuhuoCtrl: role revived"), 1u);
}

TEST_F(FuhuoTest, TheAckNamesTheKillerAndTheCountdownSendsTheRevivePointRequestOnce) {
  Push(Hp(0));
  ASSERT_TRUE(view().IsOpen());
  // The name holds markup characters on purpose: if it were parsed as rich text, the tags would
  // vanish from the first segment.
  Push(Ack(10, "s1.<b>山贼</b>"));
  h.Step();
  auto* tips = view().GetNode<engine::RichText>("rich_tips");
  ASSERT_NE(tips, nullptr);
  ASSERT_FALSE(tips->GetElements().empty());
  EXPECT_EQ(tips->GetElements()[0].text, "s1.<b>山贼</b>");  // shown as typed, never as markup
  // Just past the first one-second tick of the countdown, so the label has been rewritten once and
  // nothing has been sent.
  h.Advance(1.05);
  auto* time = view().GetNode<engine::Text>("txt_fhtime");
  ASSERT_NE(time, nullptr);
  EXPECT_NE(time->GetString().find('9'), std::string::npos) << time->GetString();  // 9.x seconds left
  EXPECT_EQ(BackHomeReqs(), 0u);
  // 1.05 + 9 = 10.05 seconds, just past the ack's 10, so the countdown has run out.
  h.Advance(9);
  EXPECT_EQ(BackHomeReqs(), 1u);
  // Several more ticks pass with the window still open and the time used up; a countdown that did
  // not remember its request would send again here.
  h.Advance(3);
  EXPECT_EQ(BackHomeReqs(), 1u);
  EXPECT_TRUE(view().IsOpen());  // until the HP comes back
  Push(Hp(100));
  EXPECT_FALSE(view().IsOpen());
}

TEST_F(FuhuoTest, ANegativeCloseTimeCountsAsZeroAndAnInvalidKillerNameIsMadeValid) {
  Push(Hp(0));
  // The bytes ff and fe cannot occur in UTF-8, so the name is invalid as text. The character after
  // them must survive the repair.
  Push(Ack(-5, std::string("s1.\xff\xfe") + "贼"));
  EXPECT_LE(ctrl().Data().GetCloseTime(), Status::NowTime);
  h.Step();
  auto* tips = view().GetNode<engine::RichText>("rich_tips");
  ASSERT_NE(tips, nullptr);
  ASSERT_FALSE(tips->GetElements().empty());
  EXPECT_NE(tips->GetElements()[0].text.find("贼"), std::string::npos);
  // With no wait left, the first tick already sends the revive-point request.
  h.Advance(1.1);
  EXPECT_EQ(BackHomeReqs(), 1u);
}

TEST_F(FuhuoTest, TheButtonsSendTheirReviveKinds) {
  Push(Hp(0));
  // A 30 second wait keeps the countdown from sending a request of its own, so the exact count of
  // 2 below covers the two clicks alone.
  Push(Ack(30, "s1.山贼"));
  ASSERT_TRUE(h.Click(view().GetNode("btn_fuhuodian")));
  ASSERT_TRUE(h.Click(view().GetNode("btn_manhuo")));
  const auto sent = h.Sent<CSFuhuoReq>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].fuhuo_type(), REALIVE_TYPE::REALIVE_TYPE_BACK_HOME);
  EXPECT_EQ(sent[1].fuhuo_type(), REALIVE_TYPE::REALIVE_TYPE_HERE_GOLD);
  // Titles of an ordinary scene; the root a little below the screen's middle.
  EXPECT_EQ(view().GetNode<engine::Button>("btn_manhuo")->GetTitleText(), "原地复活");
  EXPECT_EQ(view().GetNode<engine::Button>("btn_fuhuodian")->GetTitleText(), "回城复活");
  EXPECT_EQ(view().GetRootNode()->GetPosition().y,
            HandleRenderUnit::Instance->GetHeight() / 2 - FuhuoView::kRootBelowMiddle);
}

// In a crystal-war scene the no-button window shows instead.
class FuhuoNoBtnTest : public FuhuoTest {
 protected:
  void SetUp() override {
    FuhuoTest::SetUp();
    // A fatal assertion in the base SetUp returns from that function only, so without this check
    // the merge would run on a game that did not start.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(NamedTables::Merge(
        "Config_scenelist",
        {{"1", {{"id", 1}, {"name", "水晶战场"}, {"res_id", 1}, {"sceneType", SceneType::ShuiJing}}}}));
    // The role is already in scene 1, so this holds only if the scene type is read from the table
    // now and not remembered from the time of entry.
    ASSERT_EQ(Scene::Instance->GetSceneType(), SceneType::ShuiJing);
  }
  FuhuoNoBtnView& no_btn() { return *FuhuoCtrl::Instance->GetNoBtnView(); }
};

TEST_F(FuhuoNoBtnTest, ItShowsTheKillerAndCountsDownInItsOwnLabel) {
  Push(Hp(0));
  ASSERT_TRUE(no_btn().IsOpen());
  EXPECT_FALSE(view().IsOpen());
  Push(Ack(10, "s1.山贼"));
  h.Step();
  auto* tips = no_btn().GetNode<engine::RichText>("rich_nobtn_tips");
  ASSERT_NE(tips, nullptr);
  ASSERT_FALSE(tips->GetElements().empty());
  EXPECT_EQ(tips->GetElements()[0].text, "你被s1.山贼击败了");
  // Centred on x 435 from its top-left corner.
  EXPECT_DOUBLE_EQ(tips->GetPosition().x + tips->GetLaidOutSize().width / 2, FuhuoNoBtnView::kTipCentreX);
  // Started after the window opened, so it records what the countdown ticks log. txt_fhtime is the
  // label of the ordinary revive window, which this window must not look for.
  engine::logging::Capture cap;
  // Two ticks have passed, 10 - 2 = 8.
  h.Advance(2.05);
  auto* label = no_btn().GetNode<engine::Text>("lbl_tips2");
  ASSERT_NE(label, nullptr);
  EXPECT_NE(label->GetString().find('8'), std::string::npos) << label->GetString();
  // Every tick wrote only through nodes the window has.
  EXPECT_EQ(cap.Count("txt_fhtime"), 0u);
  Push(Hp(100));
  EXPECT_FALSE(no_btn().IsOpen());
}

TEST_F(FuhuoNoBtnTest, ThePurchaseQuestionWaitsForAShopPrice) {
  Push(Hp(0));
  ASSERT_TRUE(no_btn().IsOpen());
  // No shop entry prices the item here, so the lookup comes back empty rather than as 0, and the
  // window opens without preparing a question.
  EXPECT_FALSE(FuhuoNoBtnView::GetItemGold(FuhuoNoBtnView::kGoldItem));
  EXPECT_EQ(no_btn().GetBuyAlert(), nullptr);
}

TEST_F(FuhuoNoBtnTest, AStorePriceOfTheReviveItemPreparesThePurchaseQuestion) {
  ASSERT_NE(ShopData::Instance, nullptr);
  // An entry without a price does not count; the first priced entry of the item does.
  ShopData::Instance->SetItemCfg(1, FuhuoNoBtnView::kGoldItem, ShopItemCfg{11, FuhuoNoBtnView::kGoldItem, {}});
  // Entry 11 has an empty price list and is passed over; entry 12 gives 30. Both are set before
  // the death, so the price is there when the window opens.
  ShopData::Instance->SetItemCfg(2, FuhuoNoBtnView::kGoldItem, ShopItemCfg{12, FuhuoNoBtnView::kGoldItem, {{30}}});
  EXPECT_EQ(FuhuoNoBtnView::GetItemGold(FuhuoNoBtnView::kGoldItem), 30);
  // A neighbouring item id finds nothing: the price belongs to the exact item.
  EXPECT_FALSE(FuhuoNoBtnView::GetItemGold(FuhuoNoBtnView::kGoldItem + 1));
  Push(Hp(0));
  ASSERT_TRUE(no_btn().IsOpen());
  EXPECT_NE(no_btn().GetBuyAlert(), nullptr);
}

TEST_F(FuhuoNoBtnTest, ArrowsScrollOneHeadAndHideAtEitherEnd) {
  Push(Hp(0));
  ASSERT_TRUE(no_btn().IsOpen());
  engine::Node* left = no_btn().GetNode("btn_arrow_l");
  engine::Node* right = no_btn().GetNode("btn_arrow_r");
  ASSERT_TRUE(left && right);
  EXPECT_FALSE(left->IsVisible());
  EXPECT_TRUE(right->IsVisible());
  // The last possible first head is 5 - 4 = 1, so a single click goes from one end to the other
  // and both arrows change.
  ASSERT_TRUE(h.Click(right));
  EXPECT_EQ(no_btn().GetFirstShown(), 1);
  EXPECT_TRUE(left->IsVisible());
  EXPECT_FALSE(right->IsVisible());  // four of the five heads fit the view
  ASSERT_TRUE(h.Click(left));
  EXPECT_EQ(no_btn().GetFirstShown(), 0);
  EXPECT_FALSE(left->IsVisible());
}

TEST_F(FuhuoTest, TheCostLineNamesFreeRevivesThenTheItemsThenTheGoldPrice) {
  ASSERT_TRUE(ItemData::Config(FuhuoView::FUHUO_ITEM));
  const std::string item_name = ItemData::Config(FuhuoView::FUHUO_ITEM)->name;
  struct Case {
    const char* what;
    int free_left;
    bool cross;
    const char* shown;
  };
  // The road's role holds no revive item, so without free revives the gold price shows.
  const Case cases[] = {
      {"two free revives left", 2, false, "今日剩余免费复活次数：2"},
      {"free revives do not count on a cross server", 2, true, "原地复活需要20元宝"},
      {"none left", 0, false, "原地复活需要20元宝"},
  };
  Push(Hp(0));
  ASSERT_TRUE(view().IsOpen());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the messages, because the cost line is built while they are handled.
    Globals().IS_ON_CROSSSERVER = c.cross;
    Push(FreeRevives(c.free_left, 3));
    Push(Ack(30, "s1.山贼"));
    h.Step();
    EXPECT_EQ(CostText(), item_name + c.shown);
  }
  // The fixture puts back tables, not this global. The loop above uses EXPECT only, so this line
  // is reached even after a mismatch.
  Globals().IS_ON_CROSSSERVER = false;
  auto* rich = view().GetNode<engine::RichText>("rich_manhuo");
  ASSERT_TRUE(rich && !rich->GetElements().empty());
  EXPECT_EQ(rich->GetElements()[0].color, (engine::Color3B{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b}));
  // The item's name is a link to the quick-buy window, which offers the store entry selling it.
  const RichTextLink* link = nullptr;
  // Segment 0 is the item name. The point lies one unit inside the corner of its laid-out box, so
  // it does not fall on the edge; if the name wraps, the last piece is used.
  for (const auto& placed : rich->GetPlaced())
    if (placed.segment == 0) link = RichTextUtil::LinkAt(rich, {placed.rect.MinX() + 1, placed.rect.MinY() + 1});
  ASSERT_NE(link, nullptr);
  EXPECT_TRUE(RichTextUtil::DoLink(*link));
  // The link only asks for the window, which needs a few frames to appear.
  h.Step(2);
  auto* quick = h.Window<QuickBuyView>(ViewName::QuickBuy);
  ASSERT_NE(quick, nullptr);
  EXPECT_TRUE(quick->IsOpen());
  ASSERT_TRUE(quick->GetEntry());
  EXPECT_EQ(quick->GetEntry()->item, FuhuoView::FUHUO_ITEM);
}

TEST_F(FuhuoTest, ButtonTitlesFollowTheScene) {
  struct Case {
    int scene;
    const char* here;
    const char* home;
    bool here_enabled;
  };
  // 5 is a land-war scene with its own revive, 154 one that keeps the ordinary revive, 122 a
  // scene whose on-the-spot button carries the third title; 1 is ordinary.
  const Case cases[] = {
      {1, "原地复活", "回城复活", true},
      {5, "原地复活", "复活点复活", false},
      {154, "原地复活", "回城复活", true},
      {122, "立即复活", "回城复活", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    EnterScene(c.scene);
    // The previous case leaves the role dead, and a second 0 in a row is no new death. Raising the
    // HP first closes the window and makes the next 0 open it for the new scene.
    Push(Hp(100));
    Push(Hp(0));
    ASSERT_TRUE(view().IsOpen());
    Push(Ack(30, "s1.山贼"));
    h.Step();
    auto* here = view().GetNode<engine::Button>("btn_manhuo");
    auto* home = view().GetNode<engine::Button>("btn_fuhuodian");
    ASSERT_TRUE(here && home);
    EXPECT_EQ(here->GetTitleText(), c.here);
    EXPECT_EQ(home->GetTitleText(), c.home);
    EXPECT_EQ(here->IsEnabled(), c.here_enabled);
    // With its on-the-spot button disabled, the land-war scene's line stops before naming an
    // amount.
    if (c.scene == 5) {
      EXPECT_EQ(CostText(), ItemData::Config(FuhuoView::FUHUO_ITEM)->name + "原地复活需要消耗");
    }
  }
}

TEST(FuhuoLandWar, OnlyLandWarScenesOutsideTheOrdinaryNineUseTheLandWarRevive) {
  // False has more than one reason: 154 is a land-war scene that keeps the ordinary revive, while
  // 1 is no land-war scene at all.
  const std::pair<int, bool> cases[] = {{5, true},    {213, true}, {263, false}, {154, false},
                                        {204, false}, {244, true}, {1, false},   {0, false}};
  for (const auto& [scene, used] : cases)
    EXPECT_EQ(CrossServiceZongHengDaLuCtrl::IsUseZongHengDaLuFuHuo(scene), used) << scene;
}

TEST(FuhuoLostItems, EveryRecordOfTheDeathsSecondCountsWhateverTheListsOrder) {
  // The death is at 1000; list 6 keeps the server's order, so an older record does not end it.
  const std::vector<ConsignRecordInfo> list = {
      {5, 1003, 1}, {5, 1001, 2}, {5, 1000, 3}, {5, 999, 4}, {5, 998, 5}, {5, 1000, 6},
  };
  // 1003 is a later death's, 999 and 998 are older ones'.
  EXPECT_EQ(FuhuoView::LostItems(list, 1000), (std::vector<int>{2, 3, 6}));
  const std::vector<ConsignRecordInfo> oldest_first = {{6, 10, 7}, {6, 1000, 8}, {6, 1001, 9}};
  // The first record, at 10, is too old but must only be skipped; stopping there would lose items
  // 8 and 9.
  EXPECT_EQ(FuhuoView::LostItems(oldest_first, 1000), (std::vector<int>{8, 9}));
  EXPECT_TRUE(FuhuoView::LostItems({}, 1000).empty());
  // Times at the ends of the range compare without overflow.
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  // Adding 1 to kMax, or subtracting kMin from kMax, overflows a signed 64-bit value, which is
  // undefined in C++. These cases fail if the match is computed in such a way.
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(FuhuoView::LostItems({{5, kMax, 1}, {5, kMin, 2}}, kMax), (std::vector<int>{1}));
  EXPECT_EQ(FuhuoView::LostItems({{5, kMax, 1}, {5, kMin, 2}}, kMin), (std::vector<int>{2}));
}

TEST(FuhuoLostItems, RowsAreCentredWhileNarrowerThanTheirPlace) {
  struct Case {
    int n;
    double drop_x;  // placeholder at x 20, 600 wide
    double pane_x;  // pane 600 wide
  };
  // Cells 90 wide, 11 apart: one cell is 90, four are 393, five 494, seven 696.
  const Case cases[] = {
      {1, 20 + 255, 255},
      {4, 20 + 103.5, 103.5},
      {5, 20, 53},  // the drop list starts at the left from five cells on
      {7, 20, 0},   // wider than the pane: from its left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    // A row of n cells is 90n + 11(n - 1) wide. For four that is 393, leaving (600 - 393) / 2 =
    // 103.5 on each side, added to the placeholder's x of 20. Five cells would still fit, yet the
    // drop list then starts at 20.
    EXPECT_DOUBLE_EQ(FuhuoView::DropListX(20, 600, c.n, 90), c.drop_x);
    // The result is relative to the pane. Seven cells give (600 - 696) / 2 = -48, which is held at
    // 0 so that the first cell stays visible.
    EXPECT_DOUBLE_EQ(FuhuoView::PaneListX(600, c.n, 90), c.pane_x);
  }
}

TEST_F(FuhuoTest, LostItemPanesStackUnderTheWindowAndTheNextFlushPutsItBack) {
  // The split of list 6 further down rests on this family lookup, so a change in the item data
  // shows up here first.
  ASSERT_EQ(EquipData::GetTaoZhuanTypeByItemType(92).value_or(0), FuhuoView::kHunJiFamily);
  Push(Hp(0));
  ASSERT_TRUE(view().IsOpen());
  Push(Ack(30, "s1.山贼"));
  h.Step();
  constexpr std::int64_t kDeath = 1'700'000'000;
  SCConsignAllRecordIss all;
  // List 4 holds the deaths, given here oldest first. The newest one must be picked: measured from
  // the death 50 seconds earlier, the items below would be too late to count.
  auto* deaths = all.add_record_list();
  deaths->set_type(4);
  *deaths->add_records() = Record(kDeath - 50);
  *deaths->add_records() = Record(kDeath);  // sorted newest first on arrival
  Push(all);
  engine::Node* drop = view().GetNode("layout_die_drop");
  engine::Node* cuiyuan = view().GetNode("layout_die_cuiyuan");
  engine::Node* hunji = view().GetNode("layout_die_hunji");
  ASSERT_TRUE(drop && cuiyuan && hunji);
  // One second after the death is still within its reach.
  Push(OneRecord(5, kDeath + 1, FuhuoView::FUHUO_ITEM));
  EXPECT_FALSE(drop->IsVisible());  // the market tells 0.3 s later
  h.Advance(0.35);
  EXPECT_TRUE(drop->IsVisible());
  EXPECT_DOUBLE_EQ(RootY(), Middle() - 50);
  // Single records go to the front, so the earliest comes first.
  Push(OneRecord(6, kDeath - 2, FuhuoView::FUHUO_ITEM));  // an earlier death's
  Push(OneRecord(6, kDeath, 1092));                       // a hunji-family item
  Push(OneRecord(6, kDeath, FuhuoView::FUHUO_ITEM));      // any other
  // Long enough for the delayed notice after the last of the three records.
  h.Advance(0.45);
  ASSERT_TRUE(cuiyuan->IsVisible() && hunji->IsVisible());
  // Each lost item shows as one unbound piece, the earlier death's in no list.
  auto cells = [](ListView* list) {
    std::vector<std::string> out;
    for (BaseRender* cell : list ? list->GetAllItems() : std::vector<BaseRender*>{})
      if (const auto* item = cell->GetDataAs<ItemDataWrapper>())
        out.push_back(std::to_string(item->item_id) + " x" + std::to_string(item->num) + " bind " +
                      std::to_string(item->is_bind));
    return out;
  };
  const std::vector<std::string> one_revive_item{"682 x1 bind 0"};
  EXPECT_EQ(cells(view().GetDropList()), one_revive_item);
  EXPECT_EQ(cells(view().GetCuiYuanList()), one_revive_item);
  EXPECT_EQ(cells(view().GetHunJiList()), std::vector<std::string>{"1092 x1 bind 0"});
  EXPECT_DOUBLE_EQ(cuiyuan->GetPosition().y, drop->GetPosition().y - 170);
  // Panes stand 170 apart, so the third is 2 * 170 = 340 below the first. The root rises in turn,
  // from 50 below the middle with one pane to 220 above it with three.
  EXPECT_DOUBLE_EQ(hunji->GetPosition().y, drop->GetPosition().y - 340);
  EXPECT_DOUBLE_EQ(RootY(), Middle() + 220);
  // Moving the root for the panes is temporary: an ordinary refresh sets the window's usual place
  // again.
  view().Flush(0, "stuff_change");
  h.Step();
  EXPECT_DOUBLE_EQ(RootY(), Middle() - FuhuoView::kRootBelowMiddle);
}

TEST_F(FuhuoTest, ALostItemListWithoutADeathRecordChangesNothing) {
  Push(Hp(0));
  ASSERT_TRUE(view().IsOpen());
  h.Step();
  // Read after a step, once the opening window has taken its place.
  const double before = RootY();
  Push(OneRecord(5, 1000, FuhuoView::FUHUO_ITEM));
  // Longer than the 0.3 second delay of the notice, so a late reaction would have shown by now.
  h.Advance(0.5);
  EXPECT_FALSE(view().GetNode("layout_die_drop")->IsVisible());
  EXPECT_DOUBLE_EQ(RootY(), before);
}

// Listing the current scene's id in the arena table is enough to make it count as a 3v3 arena; the
// role does not have to change scene.
class FuhuoArenaTest : public FuhuoTest {
 protected:
  void SetUp() override {
    FuhuoTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(NamedTables::Merge("CrossMutilArenaCfg", {{"sceneId", Scene::Instance->GetSceneId()}}));
  }
  // The pane is the third part of the HUD's 3v3 view. Null means the HUD controller is absent, so
  // a test has to check the result before using it.
  MainuiCrossService3v3RevivePane* Pane() {
    return MainuiCtrl::Instance ? std::get<2>(MainuiCtrl::Instance->GetView()->Get3v3View()) : nullptr;
  }
};

TEST_F(FuhuoArenaTest, ADeathInThe3v3ArenaShowsTheHudPaneForTheAcksSeconds) {
  ASSERT_NE(Pane(), nullptr);
  Push(Hp(0));
  EXPECT_FALSE(view().IsOpen());
  EXPECT_FALSE(ctrl().GetNoBtnView()->IsOpen());
  Push(Ack(3, "s1.山贼"));
  EXPECT_TRUE(Pane()->IsShown());
  h.Advance(1.5);
  EXPECT_TRUE(Pane()->IsShown());
  // Half of the 3 seconds is gone, so the bar is near 50; the tolerance allows for the length of a
  // frame.
  EXPECT_NEAR(Pane()->GetPercent(), 50, 5);
  h.Advance(2);
  EXPECT_FALSE(Pane()->IsShown());
  // No seconds to wait, also during a running wait: the pane goes at once.
  Push(Ack(3, "s1.山贼"));
  EXPECT_TRUE(Pane()->IsShown());
  // An ack of 0 must cancel the wait in progress, not merely start none. The 3 seconds that follow
  // show that the old wait does not bring the pane back.
  Push(Ack(0, "s1.山贼"));
  EXPECT_FALSE(Pane()->IsShown());
  h.Advance(3);
  EXPECT_FALSE(Pane()->IsShown());
}

TEST_F(FuhuoTest, ASceneThatOpensNoWindowStillTakesTheAck) {
  ASSERT_TRUE(NamedTables::Merge("SceneForClientConfig", {{"1", {{"isNotOpenFuhuoView", true}}}}));
  Push(Hp(0));
  EXPECT_FALSE(view().IsOpen());
  // The killer's name and the close time are stored whether or not a window is open, so data
  // handling must not depend on IsOpen.
  Push(Ack(10, "s1.山贼"));
  EXPECT_EQ(view().GetKillerName(), "s1.山贼");
  EXPECT_DOUBLE_EQ(ctrl().Data().GetCloseTime(), Status::NowTime + 10);
}

TEST_F(FuhuoTest, BeforeThisDeathsAckTheCountdownReadsThePreviousCloseTime) {
  // No ack yet: the close time is still 0, so the first tick sends the revive-point request.
  Push(Hp(0));
  ASSERT_TRUE(view().IsOpen());
  EXPECT_EQ(ctrl().Data().GetCloseTime(), 0);
  h.Advance(1.05);
  EXPECT_EQ(BackHomeReqs(), 1u);
}

TEST_F(FuhuoTest, InAnActivityReviveSceneTheOnTheSpotButtonAsksForTheCrystalRevive) {
  ASSERT_TRUE(NamedTables::Merge("SceneForClientConfig", {{"5", {{"activityRelive", true}}}}));
  EnterScene(5);  // a land-war scene: its on-the-spot button is enabled only here
  Push(Hp(0));
  Push(Ack(30, "s1.山贼"));
  h.Step();
  auto* here = view().GetNode<engine::Button>("btn_manhuo");
  ASSERT_NE(here, nullptr);
  // Scene 5 disables this button without the activityRelive flag, so the flag both enables it and
  // changes the kind of revive it asks for.
  EXPECT_TRUE(here->IsEnabled());
  ASSERT_TRUE(h.Click(here));
  const auto sent = h.Sent<CSFuhuoReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].fuhuo_type(), REALIVE_TYPE::REALIVE_TYPE_SHUIJING);
}

TEST_F(FuhuoTest, InTheEndlessTrialTheAckCountsDownFromNineAndTheTipClosesItself) {
  ASSERT_TRUE(NamedTables::Merge("CrossEndlessTrialsConfig", {{"sceneId", Scene::Instance->GetSceneId()}}));
  test_support::OpenEveryWindow();
  EndlessTrainCdTipView* tip = CrossServiceZongHengDaLuCtrl::Instance->GetEndlessTrainCdTipView();
  ASSERT_NE(tip, nullptr);
  Push(Hp(0));
  EXPECT_FALSE(view().IsOpen());
  // The 30 seconds are not used by the tip, which starts from 9 whatever the ack says.
  Push(Ack(30, "s1.山贼"));
  ASSERT_TRUE(tip->IsOpen());
  EXPECT_EQ(tip->GetShownDigit(), 9);
  // Nine steps lead from 9 to 0. The 0 is shown for a further second before the tip closes itself.
  h.Advance(9.05);
  EXPECT_EQ(tip->GetShownDigit(), 0);
  EXPECT_TRUE(tip->IsOpen());
  h.Advance(1);
  EXPECT_FALSE(tip->IsOpen());
  EXPECT_FALSE(tip->IsCounting());
  ASSERT_TRUE(tip->GetBar());
  // The bar must still hang in its layout after the close, ready for the next count.
  EXPECT_EQ(tip->GetBar()->GetParent(), tip->GetNode("layout_endless_train_change_cd"));

  // A flush while it counts starts again from the top on the one timer; closed by hand, no timer runs.
  Push(Ack(30, "s1.山贼"));
  // Three steps, 9 - 3 = 6, so the restart at 9 after the flush can be told apart from a count
  // that simply went on.
  h.Advance(3.05);
  EXPECT_EQ(tip->GetShownDigit(), 6);
  tip->Flush();
  h.Step();
  EXPECT_EQ(tip->GetShownDigit(), 9);
  // If the flush had added a second timer beside the first, one second would take two steps and
  // show 7.
  h.Advance(1.0);
  EXPECT_EQ(tip->GetShownDigit(), 8) << "one second, one step";
  tip->Close();
  EXPECT_FALSE(tip->IsCounting());
  // After a close by hand the next ack opens a fresh count from 9, not from the 8 it was left at.
  Push(Ack(30, "s1.山贼"));
  EXPECT_EQ(tip->GetShownDigit(), 9);
}
