// The gift ladder page on its host against a gift table of the test's own: the ladders' step
// pictures and stamps, the selected ladder's header and its eight reward cells, the buy button,
// the selection kept across refreshes and moved by a step or from outside.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bag.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/openserviceacitivity/open_service_acitivity_pages.h"
#include "openserviceacitivity.pb.h"
#include "other.pb.h"
#include "support/in_game_test.h"
#include "support/open_server_page_host.h"
#include "support/scoped_named_table.h"
#include "support/zone_scope.h"

namespace {
using json = nlohmann::json;
constexpr int kGiftEntry = 4;
constexpr std::int64_t kOpenUtc = test_support::kOpenServerUtc;

// Ids run upward from first_id, so a test can read from a cell which bag and which place it came
// from: Awards(1101, 3) gives 1101, 1102, 1103.
json Awards(int first_id, int n) {
  json list = json::array();
  for (int i = 0; i < n; ++i) list.push_back({{"type", 0}, {"id", first_id + i}, {"count", 1}});
  return list;
}

// The second price is three times the first, so cost 100 must show 300 as the old price. The
// openDay key is written only when a day is given; a bag without one has no such key, not a null.
json Bag(std::int64_t cost, int onsale, json awards, std::optional<int> open_day = std::nullopt) {
  json row = {{"yuanbao", cost}, {"yuanbao2", cost * 3}, {"onsale", onsale}, {"sItemName", "bag"}, {"awards", awards}};
  if (open_day) row["openDay"] = *open_day;
  return row;
}

std::string PathOf(engine::Node* n) {
  auto* img = dynamic_cast<engine::ImageView*>(n);
  return img ? img->GetPath() : "<none>";
}

std::string TextOf(engine::Node* n) {
  auto* t = dynamic_cast<engine::Text*>(n);
  return t ? t->GetString() : "<none>";
}

// Null counts as not shown, so a false result does not tell an absent node from a hidden one.
bool Shown(engine::Node* n) { return n && n->IsVisible(); }

}  // namespace

// Ladder 1 has six bags (nine awards, then three, then two each; bag 1 and 3 on sale), ladder 2
// two bags, ladder 3 two bags from open-server day 3.
class OpenServerGiftPageTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    json ladder1 = json::array();
    ladder1.push_back(Bag(100, 1, Awards(1001, 9)));
    ladder1.push_back(Bag(200, 0, Awards(1101, 3)));
    // Bags 3 to 6 derive everything from their position: bag 3 costs 300 and awards 1300 and 1301,
    // bag 6 costs 600 and awards 1600 and 1601.
    for (int i = 3; i <= 6; ++i) ladder1.push_back(Bag(100 * i, i == 3 ? 1 : 0, Awards(1000 + 100 * i, 2)));
    // Braces around two JSON objects build an array here; nlohmann makes an object only when each
    // element is a two-entry array starting with a string.
    const json ladder2 = {Bag(680, 0, Awards(2001, 6)), Bag(980, 1, Awards(2101, 6))};
    const json ladder3 = {Bag(1280, 0, Awards(3001, 4), 3), Bag(1980, 0, Awards(3101, 4), 3)};
    Ladders(json::array({ladder1, ladder2, ladder3}));
  }
  // Works on a copy of the current table and replaces only its "gift" entry, so the other entries
  // stay as they were. The gift data is initialised again after the swap, and this has to happen
  // before a page is hosted on it.
  void Ladders(const json& gift_data) {
    json doc = *OpenServiceAcitivityData::OpenServerCfg();
    doc["gift"] = {{"giftData", gift_data}};
    cfg_.Set(std::make_shared<const json>(std::move(doc)));
    Data().InitGiftData();
  }
  OpenServiceAcitivityData& Data() { return *OpenServiceAcitivityData::Instance; }
  void Day(int day) { test_support::PushOpenServerDay(h, day, kOpenUtc); }
  // The server's answer: the next bag to buy of each ladder given (state 1 with the last
  // position: the ladder is bought out).
  void Gifts(std::vector<std::array<int, 3>> groups) {
    // Each triple is {ladder, position, state}. Ladders left out of a message keep what they had:
    // one bought out earlier stays gone when a later message names only another. An empty vector
    // sends a message without groups, which still refreshes the page.
    SCGetOpenServerGift msg;
    for (const auto& [type, index, state] : groups) {
      OpenServerBuyInfoGroup* g = msg.add_buy_info_group();
      g->set_gift_type(type);
      g->set_index(index);
      g->set_state(state);
    }
    h.Push(msg);
    h.Step(2);
  }
  // Node, BuyEnabled and Select reach the page through host_, so they need this call first. The
  // tests push the day before it, so the page opens with the day's ladders already decided.
  OpenServiceAcitivityGiftPage* Host() {
    host_ = test_support::HostOpenServerPage<OpenServiceAcitivityGiftPage>(kGiftEntry);
    h.Step(4);
    return host_->PageAs<OpenServiceAcitivityGiftPage>();
  }
  // Keeps the list's order, so the result checks positions as well as membership. The pointer form
  // of any_cast gives null on another type, so such an entry is skipped and does not throw.
  std::vector<int> ListedTypes(OpenServiceAcitivityGiftPage* page) {
    std::vector<int> out;
    for (const std::any& a : page->GetList()->GetDataList())
      if (const auto* g = std::any_cast<const OpenServerGiftGroup*>(&a)) out.push_back((*g)->gift_type);
    return out;
  }
  // The award ids the eight cells show, 0 for an empty cell.
  static std::vector<int> CellIds(OpenServiceAcitivityGiftPage* page) {
    std::vector<int> out;
    for (const auto& c : page->GetAwardCells()) out.push_back(c && c->GetItem() ? c->GetItem()->item_id : 0);
    return out;
  }
  engine::Node* Node(std::string_view name) { return host_->GetNode(name); }
  // Both flags must hold: a button that takes clicks but looks grey, or the reverse, counts as not
  // enabled. Visibility is left out and checked separately where it matters.
  bool BuyEnabled() {
    auto* b = dynamic_cast<engine::Button*>(Node("btn_buy_gift"));
    return b && b->IsEnabled() && b->IsBright();
  }
  // Goes through the host's Flush, as a caller outside the page would, and not through the list.
  // One step is not enough for the selection to move; the caller has to advance the time.
  void Select(int key) {
    host_->Flush(0, "SelectData", json{{"key", key}});
    h.Step();
  }

  // Members are destroyed in reverse order, so host_ goes before cfg_ and the view is released
  // while the test's table is still held.
  ScopedNamedTable cfg_{"OpenServerCfg"};
  ViewPtr<PageHostView> host_;
  const test_support::ZoneScope zone_{"UTC"};
};

// Day 3 is needed for ladder 3 to be listed. The picture's step is the next position capped at 4,
// so positions 4, 5 and 6 share one picture, while the stamp follows the onsale flag of the bag at
// that position.
TEST_F(OpenServerGiftPageTest, ALadderStepsItsPictureUpToFourAndShowsTheStampOfItsNextBag) {
  Day(3);
  OpenServiceAcitivityGiftPage* page = Host();
  ASSERT_TRUE(page && page->GetList());
  // Three ladders in four slots: the fourth, never filled, shows no picture of the template's.
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  // The count covers ladders, not slots, so an item exists at 4 although the count is 3.
  ASSERT_TRUE(page->GetList()->GetItemAt(4));
  EXPECT_FALSE(Shown(page->GetList()->GetItemAt(4)->FindDescendantByName("img_gift_cell")));
  // The selected ladder's filled frame is drawn behind its picture, not over it.
  BaseRender* selected = page->GetList()->GetItemAt(1);
  ASSERT_TRUE(Shown(selected->FindDescendantByName("gift_select")));
  std::vector<std::string> drawn;
  // Only the two names are collected, in the order they are drawn. The exact comparison below
  // therefore also fails if either is missing or drawn twice.
  engine::VisitInDrawOrder(selected, [&drawn](engine::Node* n) {
    if (n->GetName() == "gift_select" || n->GetName() == "img_gift_cell") drawn.push_back(n->GetName());
  });
  EXPECT_EQ(drawn, (std::vector<std::string>{"gift_select", "img_gift_cell"}));
  // Next bag of ladder 1 at position 1..6: the step picture, the stamp of that bag.
  struct Case {
    int next;
    int step;
    bool stamp;
  };
  for (const Case& c : {Case{1, 1, true}, Case{2, 2, false}, Case{3, 3, true}, Case{4, 4, false}, Case{5, 4, false},
                        Case{6, 4, false}}) {
    SCOPED_TRACE(c.next);
    Gifts({{1, c.next, 0}});
    // Fetched again after each push, so the check does not depend on the refresh keeping the same
    // item.
    BaseRender* cell = page->GetList()->GetItemAt(1);
    ASSERT_TRUE(cell);
    EXPECT_EQ(PathOf(cell->FindDescendantByName("img_gift_cell")),
              ResPath::GetBigPainting("gift_bg_1_" + std::to_string(c.step)));
    EXPECT_EQ(Shown(cell->FindDescendantByName("img_stamp")), c.stamp);
  }
  EXPECT_EQ(ListedTypes(page), (std::vector<int>{1, 2, 3}));
  // Position 6 was still on offer in the last case above; only the state differs now, and that
  // alone takes the ladder off the list.
  Gifts({{1, 6, 1}});
  EXPECT_EQ(ListedTypes(page), (std::vector<int>{2, 3})) << "bought out: gone at the refresh";
  // The list keeps four slots; a slot without a ladder shows nothing.
  BaseRender* empty = page->GetList()->GetItemAt(3);
  ASSERT_TRUE(empty);
  EXPECT_FALSE(Shown(empty->FindDescendantByName("img_gift_cell")));
  EXPECT_FALSE(Shown(empty->FindDescendantByName("img_stamp")));
}

TEST_F(OpenServerGiftPageTest, ALadderWithAnOpenDayJoinsTheListOnThatDay) {
  Day(2);
  OpenServiceAcitivityGiftPage* page = Host();
  ASSERT_TRUE(page && page->GetList());
  EXPECT_EQ(ListedTypes(page), (std::vector<int>{1, 2}));
  Day(3);
  // The message names no ladder; it is there to make the page refresh on the new day.
  Gifts({});
  EXPECT_EQ(ListedTypes(page), (std::vector<int>{1, 2, 3}));
}

TEST_F(OpenServerGiftPageTest, TheHeaderShowsTheSelectedLadderWithEightCellsAndBuysItsNextBag) {
  Day(3);
  OpenServiceAcitivityGiftPage* page = Host();
  ASSERT_TRUE(page && page->GetList());
  // Nothing has been selected yet: the page opens on the first ladder by itself.
  EXPECT_EQ(page->GetSelectedPosition(), 1);
  EXPECT_GT(Node("img_gift_bg")->GetNumberOfRunningActions(), 0u) << "the big picture jumps";
  ASSERT_TRUE(Node("layout_gift"));
  EXPECT_TRUE(Node("layout_gift")->GetChildByName("gift_down_effect")) << "the effect below the picture";

  EXPECT_EQ(PathOf(Node("img_gift_bg")), ResPath::GetBigPainting("gift_effect_1"));
  EXPECT_EQ(PathOf(Node("img_gift_box_desc")), ResPath::GetBigPainting("openser_gift_word1"));
  EXPECT_EQ(TextOf(Node("gift_txt_price")), "100");
  EXPECT_EQ(TextOf(Node("gift_txt_old_price")), "300");
  auto* line = dynamic_cast<engine::DrawNode*>(Node("gift_txt_old_price")->GetChildByName("xui_strikethrough"));
  ASSERT_TRUE(line) << "the old price is struck through";
  ASSERT_FALSE(line->GetPrimitives().empty());
  EXPECT_EQ(line->GetPrimitives().front().fill, (engine::Color4F{1, 0, 0, 1}));
  ASSERT_EQ(page->GetAwardCells().size(), 8u);
  // The bag awards 1001 to 1009; the ninth has no cell and is dropped.
  EXPECT_EQ(CellIds(page), (std::vector<int>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008})) << "eight of nine";
  EXPECT_TRUE(BuyEnabled());

  ASSERT_TRUE(h.Click(Node("btn_buy_gift")));
  auto buys = h.Sent<CSBuyOpenServerGiftReq>();
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys.back().type(), 1);
  EXPECT_EQ(buys.back().index(), 1);
  Gifts({{1, 2, 0}});
  // Cells four to eight showed 1004 to 1008 a moment ago, so this fails if a refresh fills the new
  // awards without emptying the rest.
  EXPECT_EQ(CellIds(page), (std::vector<int>{1101, 1102, 1103, 0, 0, 0, 0, 0})) << "three after nine";
  for (std::size_t k = 3; k < 8; ++k) EXPECT_TRUE(Shown(page->GetAwardCells()[k].get())) << "an empty cell stays";
  ASSERT_TRUE(h.Click(Node("btn_buy_gift")));
  // Sent returns everything sent since the test began, so the first purchase is still counted and
  // the new one is at the back.
  buys = h.Sent<CSBuyOpenServerGiftReq>();
  ASSERT_EQ(buys.size(), 2u);
  EXPECT_EQ(buys.back().index(), 2);

  // Ladder 2 from a tap on its cell: its pictures, prices and awards.
  page->GetList()->SelectIndex(2);
  EXPECT_EQ(page->GetGiftType(), 2);
  EXPECT_EQ(PathOf(Node("img_gift_bg")), ResPath::GetBigPainting("gift_effect_2"));
  EXPECT_EQ(PathOf(Node("img_gift_box_desc")), ResPath::GetBigPainting("openser_gift_word2"));
  // No message has named ladder 2, so it stands at its first bag: 680, not 980.
  EXPECT_EQ(TextOf(Node("gift_txt_price")), "680");
  EXPECT_EQ(CellIds(page), (std::vector<int>{2001, 2002, 2003, 2004, 2005, 2006, 0, 0}));
}

TEST_F(OpenServerGiftPageTest, AnEmptyListKeepsTheLastHeaderAndGreysTheButton) {
  Day(3);
  OpenServiceAcitivityGiftPage* page = Host();
  ASSERT_TRUE(page && page->GetList());
  page->GetList()->SelectIndex(2);
  // Each ladder is sent with its own last position, 6, 2 and 2, and state 1, so all three leave in
  // one refresh.
  Gifts({{1, 6, 1}, {2, 2, 1}, {3, 2, 1}});
  EXPECT_EQ(page->GetList()->GetCount(), 0);
  EXPECT_EQ(page->GetSelectedPosition(), 0);
  EXPECT_EQ(page->GetGiftType(), 2) << "nothing selected, the last ladder kept";
  EXPECT_EQ(PathOf(Node("img_gift_bg")), ResPath::GetBigPainting("gift_effect_2"));
  EXPECT_EQ(TextOf(Node("gift_txt_price")), "680");
  EXPECT_FALSE(BuyEnabled());
  auto* buy = dynamic_cast<engine::Button*>(Node("btn_buy_gift"));
  ASSERT_TRUE(buy);
  EXPECT_TRUE(buy->IsVisible()) << "greyed, not hidden";
  // Picking a position in the empty list must not bring the button back to life, so the click that
  // follows still sends nothing.
  page->GetList()->SelectIndex(1);
  h.Click(buy);
  EXPECT_TRUE(h.Sent<CSBuyOpenServerGiftReq>().empty());
}

TEST_F(OpenServerGiftPageTest, WithoutAnyLadderTheCellsAreEmptyAndNothingIsBought) {
  // Replaces the table from SetUp and has to come before Host, so that the page never has a ladder
  // whose header it could keep.
  Ladders(json::array());
  Day(3);
  OpenServiceAcitivityGiftPage* page = Host();
  ASSERT_TRUE(page && page->GetList());
  EXPECT_EQ(page->GetList()->GetCount(), 0);
  // The parentheses matter: they build eight zeros, while braces would build the two values 8 and
  // 0.
  EXPECT_EQ(CellIds(page), std::vector<int>(8, 0));
  EXPECT_FALSE(BuyEnabled());
  h.Click(Node("btn_buy_gift"));
  EXPECT_TRUE(h.Sent<CSBuyOpenServerGiftReq>().empty());
}

TEST_F(OpenServerGiftPageTest, TheSelectionStepsWithinTheListAndOutlivesRefreshes) {
  Day(3);
  OpenServiceAcitivityGiftPage* page = Host();
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 3);
  struct Step {
    bool right;
    int position;
  };
  // Starting from 1, the repeated 3 and the repeated 1 are the steps past either end, where the
  // selection stays put and does not wrap round.
  for (const Step& s : {Step{true, 2}, Step{true, 3}, Step{true, 3}, Step{false, 2}, Step{false, 1}, Step{false, 1}}) {
    if (s.right) page->MoveRight();
    else page->MoveLeft();
    EXPECT_EQ(page->GetSelectedPosition(), s.position);
    EXPECT_EQ(page->GetList()->GetCurSelectIndex(), s.position);
    // Position and ladder number agree only while all three ladders are listed; further down they
    // part.
    EXPECT_EQ(page->GetGiftType(), s.position);
  }

  page->GetList()->SelectIndex(2);
  // The selection is kept by position, not by ladder.
  Gifts({{1, 6, 1}});
  // Ladder 1 left: ladder 3 moves into position 2 and takes the selection.
  EXPECT_EQ(ListedTypes(page), (std::vector<int>{2, 3}));
  EXPECT_EQ(page->GetSelectedPosition(), 2);
  EXPECT_EQ(page->GetGiftType(), 3);
  EXPECT_EQ(PathOf(Node("img_gift_bg")), ResPath::GetBigPainting("gift_effect_3"));
  // Only ladder 2 remains, so position 2 no longer exists and is pulled back to 1.
  Gifts({{3, 2, 1}});
  EXPECT_EQ(page->GetSelectedPosition(), 1) << "the list became shorter: its last ladder";
  EXPECT_EQ(page->GetGiftType(), 2);
}

TEST_F(OpenServerGiftPageTest, AnOutsideSelectionWaitsAMomentAndOnlyAListedPositionCounts) {
  Day(3);
  OpenServiceAcitivityGiftPage* page = Host();
  ASSERT_TRUE(page && page->GetList());
  Select(2);
  h.Advance(0.05);
  Select(3);
  EXPECT_EQ(page->GetSelectedPosition(), 1) << "not before the delay";
  // At least 0.11 has passed since the first call but little more than 0.06 since the second,
  // which tells a restarted delay from one still running from the first.
  h.Advance(0.06);
  EXPECT_EQ(page->GetSelectedPosition(), 1) << "the second call started the delay again";
  h.Advance(0.1);
  EXPECT_EQ(page->GetSelectedPosition(), 3) << "only the second";
  EXPECT_EQ(page->GetGiftType(), 3);

  // Nothing listed there: the selection and its header stay together.
  for (int key : {0, 4, -1, 99}) {
    SCOPED_TRACE(key);
    Select(key);
    h.Advance(0.2);
    EXPECT_EQ(page->GetSelectedPosition(), 3);
    EXPECT_EQ(page->GetList()->GetCurSelectIndex(), 3);
    EXPECT_EQ(page->GetGiftType(), 3);
    EXPECT_EQ(PathOf(Node("img_gift_bg")), ResPath::GetBigPainting("gift_effect_3"));
    EXPECT_EQ(TextOf(Node("gift_txt_price")), "1280");
  }
}

// A shortage of a special item whose row names a gift ladder on offer opens the special tip on
// the way of that ladder's next bag; a ladder not on offer, or a merged server, leaves the
// plain shortage tip.
TEST_F(OpenServerGiftPageTest, ASpecialShortageLeadsToTheNextBagOfItsLadderOnOffer) {
  ScopedNamedTable special{"SpecialItem_Cfg"};
  // Writes one row for item type 16, id 0, whose three ways name the same ladder and differ only
  // in their labels. The label that comes back thus tells which position was chosen.
  auto rows = [&special](int gift_type) {
    json ways = json::array();
    for (const char* name : {"first", "second", "third"})
      ways.push_back({{"btn_name", name},
                      {"name", name},
                      {"desc", ""},
                      {"fun", {{"name", "OpenServiceAcitivity"}, {"index", 1}, {"def_index", gift_type}}}});
    special.Set(std::make_shared<const json>(json::array({{{"item", {{"type", 16}, {"id", 0}}}, {"way", ways}}})));
  };
  auto shortage = [this] {
    // Both tips are closed first, so one left open by an earlier round cannot pass for the answer
    // to this one.
    ViewManager::Instance->Close(ViewName::ItemSpecialShortageTip);
    ViewManager::Instance->Close(ViewName::ShortageItem);
    SCItemsShortage msg;
    msg.mutable_notice()->set_item_type(16);
    msg.mutable_notice()->set_item_id(0);
    msg.mutable_notice()->set_consume_num(3);
    h.Push(msg);
    h.Step(2);
    const auto& way = BagCtrl::Instance->Bag().GetSpecialCfg();
    // The condition groups as (open and way) ? name : empty. An empty result therefore means that
    // the special tip did not open or has no way.
    return ViewManager::Instance->IsOpen(ViewName::ItemSpecialShortageTip) && way ? way->btn_name : std::string();
  };
  OtherData::Instance->combined_server_day = 0;
  Day(3);
  // Ladder 2 moves to its second bag, hence "second" below; ladder 1 gets no message and stays at
  // its first, hence "first".
  Gifts({{2, 2, 0}});
  rows(2);
  EXPECT_EQ(shortage(), "second");
  rows(1);
  EXPECT_EQ(shortage(), "first");
  rows(9);  // no such ladder
  EXPECT_EQ(shortage(), "");
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ShortageItem));
  // The same row gave "second" earlier, so the merged day is the only thing that can turn the
  // result empty.
  rows(2);
  OtherData::Instance->combined_server_day = 4;
  EXPECT_EQ(shortage(), "");
  // OtherData is shared beyond this test, so the value is put back. The EXPECT checks above do not
  // return on failure, so this line is still reached.
  OtherData::Instance->combined_server_day = 0;
}
