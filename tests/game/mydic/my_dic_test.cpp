/*
 * Drives the MyDic window through its two tabs and checks what the player sees against what is
 * sent to the server. Each test sets role data, worn equipment or setting flags, opens the window
 * through the fixture, then clicks or selects and steps the game before reading the nodes. State
 * that shapes the rows has to be in place before they are built. Topics, tree sections, entries
 * and cells are counted from 1. The tests share singletons such as RoleData and OtherData, so each
 * one sets the values it depends on.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/setting_event_type.h"
#include "equip.pb.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mydic/my_dic_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/mydic/my_dic_view.h"
#include "game/other/other_data.h"
#include "game/rankinglist/ranking_list_data.h"
#include "game/role/role_data.h"
#include "rankinglist.pb.h"
#include "scene.pb.h"
#include "setting.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"
#include "support/worn_equipment.h"

namespace {

using nlohmann::json;

class MyDicTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    ASSERT_NE(MyDicCtrl::Instance, nullptr);
  }
  // Both flags travel in one settings message. A value of 0 means the topic still shows its dot,
  // and selecting the topic sends 1.
  void Flags(int page2, int page3) {
    SCSystemSettings msg;
    for (auto [index, value] :
         {std::pair{MY_DIC_REMIND_TYPE::Remind_Page_2, page2}, std::pair{MY_DIC_REMIND_TYPE::Remind_Page_3, page3}}) {
      auto* e = msg.add_entries();
      e->set_index(index);
      e->set_value(value);
    }
    h.Push(msg);
    h.Step();
  }
  MyDicView* Open(std::optional<int> tab = std::nullopt) {
    // A helper that returns a value cannot use ASSERT, so a failed open is only recorded here and
    // callers must check the returned pointer.
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::MyDicView, tab));
    h.Step(5);
    return h.Window<MyDicView>(ViewName::MyDicView);
  }
  // Gives null when the row is not a MyDicBtnCell. The tests use the result unchecked, so i must
  // name an existing topic, 1 to 6.
  static MyDicBtnCell* Topic(MyDicView* v, int i) {
    return dynamic_cast<MyDicBtnCell*>(v->Page1().GetTopicList()->GetItemAt(i));
  }
};

TEST_F(MyDicTest, SelectingTopicTwoSendsItsFlagAndClearsOnlyItsDot) {
  // A flag that has not arrived is not the same as a flag of 0: without the settings message
  // nothing is reminded, while Flags(0, 0) raises both dots.
  EXPECT_EQ(MyDicCtrl::Instance->GetRemindNum(RemindName::MyDicPage2), 0) << "no flags yet";
  EXPECT_FALSE(MyDicCtrl::Instance->GetRemindNum(RemindName::Mail));
  Flags(0, 0);
  EXPECT_TRUE(MyDicCtrl::Instance->HasServerInfo());
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::MyDic), 2);

  MyDicView* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Page1().GetTopicList(), nullptr);
  ASSERT_EQ(view->Page1().GetTopicList()->GetCount(), 6);
  EXPECT_TRUE(Topic(view, 2)->GetTipsPic()->IsVisible());
  EXPECT_TRUE(Topic(view, 3)->GetTipsPic()->IsVisible());
  EXPECT_FALSE(Topic(view, 1)->GetTipsPic()->IsVisible());

  // Taken right before the click, so that settings sent while the window opened do not count.
  const std::size_t before = h.Sent<CSChangeSetting>().size();
  ASSERT_TRUE(h.Click(Topic(view, 2)));
  const auto sent = h.Sent<CSChangeSetting>();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().index(), MY_DIC_REMIND_TYPE::Remind_Page_2);
  EXPECT_EQ(sent.back().value(), 1);
  h.Step();
  // The test pushes no new settings message after the click, so the dot goes out on the client's
  // own update.
  EXPECT_FALSE(Topic(view, 2)->GetTipsPic()->IsVisible());
  EXPECT_TRUE(Topic(view, 3)->GetTipsPic()->IsVisible());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::MyDicPage2), 0);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::MyDicPage3), 1);
}

TEST_F(MyDicTest, AdviceRowsAreAvailableByDayAndAnyMetCondition) {
  struct Case {
    const char* row;
    int level, day;
    bool available;
  };
  // The day is a gate that must be passed first, then one met condition is enough. At level 99 on
  // day 2 a row with openday 3 is refused, and on day 3 it is offered. An empty conds list has
  // nothing to meet and refuses, while a row without conds is available. In the last row the level
  // alone satisfies the list.
  const Case cases[] = {
      {R"({"conds": [{"level": 50}]})", 49, 10, false},
      {R"({"conds": [{"level": 50}]})", 50, 10, true},
      {R"({"conds": []})", 99, 10, false},
      {R"({})", 1, 1, true},
      {R"({"openday": 3, "conds": [{"level": 1}]})", 99, 2, false},
      {R"({"openday": 3, "conds": [{"level": 1}]})", 99, 3, true},
      {R"({"conds": [{"vip": 5}, {"level": 10}]})", 10, 1, true},
  };
  for (const Case& c : cases) {
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    OtherData::Instance->open_server_day = c.day;
    EXPECT_EQ(IsAdviceAvailable(json::parse(c.row)), c.available) << c.row << " at " << c.level;
  }
}

TEST_F(MyDicTest, TopicsShowPagesOrAdviceAndAFlushCanAskForTheMapTopic) {
  // One level short of the 50 that the second advice row asks for.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 49);
  MyDicView* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Page1().GetTopicList()->GetCurSelectIndex(), 1);
  EXPECT_TRUE(view->GetNode("mainContent")->IsVisible());
  EXPECT_EQ(view->Page1().GetContentList()->GetCount(), 3);

  ASSERT_TRUE(h.Click(Topic(view, 4)));
  EXPECT_FALSE(view->GetNode("mainContent")->IsVisible());
  ASSERT_EQ(view->Page1().GetAdviceList()->GetCount(), 3);
  // Row 2 asks for level 50: disabled and red at 49; row 3 has no teleport and no go button.
  auto* boss = dynamic_cast<MyDicBeStrongDescCell*>(view->Page1().GetAdviceList()->GetItemAt(2));
  ASSERT_NE(boss, nullptr);
  EXPECT_FALSE(boss->GetGoBtn()->IsEnabled());
  EXPECT_EQ(boss->GetDesc()->GetTextColor(), (engine::Color3B{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b}));
  auto* circle = dynamic_cast<MyDicBeStrongDescCell*>(view->Page1().GetAdviceList()->GetItemAt(3));
  EXPECT_FALSE(circle->GetGoBtn()->IsVisible());

  // Topic 4 is selected at this point, so the move to 6 comes from the key passed to Flush.
  view->Flush(TabIndex::my_dic_1, "openMapBtn");
  h.Step(2);
  EXPECT_EQ(view->Page1().GetTopicList()->GetCurSelectIndex(), 6);
}

// The buttons that lead out: an advice row's go button and tab two's get button run the row's
// teleport and close the window; the header's recharge button opens the recharge window.
TEST_F(MyDicTest, TheGoGetAndRechargeButtonsLeadOutOfTheWindow) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 99);
  // Gives the teleport id only if exactly one request was added since before was counted. No
  // request and a double request both give -1, so the caller must take the count just before its
  // click.
  auto teleported = [this](std::size_t before) {
    const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
    return sent.size() == before + 1 ? sent.back().tele_id() : -1;
  };
  MyDicView* view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(h.Click(Topic(view, 4)));
  auto* row = dynamic_cast<MyDicBeStrongDescCell*>(view->Page1().GetAdviceList()->GetItemAt(1));
  ASSERT_TRUE(row && row->GetGoBtn()->IsEnabled());
  std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
  ASSERT_TRUE(h.Click(row->GetGoBtn()));
  h.Step();
  EXPECT_EQ(teleported(before), 5);
  EXPECT_FALSE(view->IsOpen());

  view = Open(TabIndex::my_dic_2);
  ASSERT_NE(view, nullptr);
  before = h.Sent<CSCommonSwitchTransmitScene>().size();
  ASSERT_TRUE(h.Click(view->GetNode("btn_get")));  // section 1, entry 1
  h.Step();
  EXPECT_EQ(teleported(before), 5);
  EXPECT_FALSE(view->IsOpen());

  view = Open();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(h.Click(view->GetNode("gotoRechargeBtn")));
  h.Step(2);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

// Section 2's get button hides only while all eight pieces of its set are worn at lowest suit
// level 3; section 5's entries name their symbol's gain.
TEST_F(MyDicTest, TheSetSectionHidesItsGetButtonOnceTheSetIsWornAtLevelThree) {
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(3);
  ASSERT_TRUE(slots && slots->size() == 8u);
  // Sends a full equipment list with one copy for each slot of the set except empty_slot. Only the
  // last slot gets the level under test and the others get 4, so that one piece decides the set's
  // lowest level. With lowest 2, seven pieces at 4 and one at 2 leave the set short of level 3.
  auto wear = [this, slots](int empty_slot, int lowest) {
    SCEquipList msg;
    std::uint32_t code = 100;
    // ++code gives the pieces of one message different codes, starting at 101.
    for (int slot : *slots) {
      if (slot == empty_slot) continue;
      test_support::AddWornCopy(msg, 9300 + slot, slot, ++code,
                                [&](ItemConfig& cfg) { cfg.suitLevel = slot == slots->back() ? lowest : 4; });
    }
    h.Push(msg);
    h.Step();
  };
  const struct {
    int empty_slot;  // -1: every slot worn
    int lowest;
    bool get_shown;
  } cases[] = {{-1, 3, false}, {slots->front(), 3, true}, {-1, 2, true}};
  // Each of the last two cases breaks one condition: a missing piece with the rest high enough,
  // then a full set with one piece too low.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.empty_slot) + " at " + std::to_string(c.lowest));
    wear(c.empty_slot, c.lowest);
    MyDicView* view = Open(TabIndex::my_dic_2);
    ASSERT_NE(view, nullptr);
    view->Page2().GetTree()->SetSelectChildIndex(2, 1);
    h.Step();
    EXPECT_EQ(view->GetNode("btn_get")->IsVisible(), c.get_shown);
    // The window is closed so that the next round builds it from the newly worn equipment.
    view->Close();
    h.Step();
  }
  MyDicView* view = Open(TabIndex::my_dic_2);
  ASSERT_NE(view, nullptr);
  view->Page2().GetTree()->SetSelectChildIndex(5, 2);
  h.Step();
  EXPECT_EQ(test_support::RichPlain(view->GetNode<engine::RichText>("desc")), "白虎：提升防御");
}

TEST_F(MyDicTest, TheItemTreeShowsTwelveItemsAtMostAndHidesEmptyCells) {
  MyDicView* view = Open(TabIndex::my_dic_2);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->Page2().GetTree(), nullptr);
  EXPECT_EQ(view->Page2().GetTree()->GetGroupCount(), 5);
  // Entry 1 of section 1 holds 13 items.
  for (int i = 1; i <= MyDicPage2::kCells; ++i) {
    ASSERT_NE(view->Page2().GetCell(i), nullptr);
    EXPECT_TRUE(view->Page2().GetCell(i)->IsVisible()) << i;
  }
  EXPECT_EQ(view->Page2().GetCell(12)->GetItem()->item_id, 1002) << "the twelfth of thirteen";
  // Twelve cells were filled before, so cell 3 stays hidden only if the ones left over from the
  // longer entry are cleared.
  view->Page2().GetTree()->SetSelectChildIndex(1, 2);  // two rings
  EXPECT_TRUE(view->Page2().GetCell(2)->IsVisible());
  EXPECT_FALSE(view->Page2().GetCell(3)->IsVisible());
  view->Page2().GetTree()->SetSelectChildIndex(4, 1);  // no items
  for (int i = 1; i <= MyDicPage2::kCells; ++i) EXPECT_FALSE(view->Page2().GetCell(i)->IsVisible()) << i;
}

TEST_F(MyDicTest, EachSectionOfTheTreeRemembersItsEntryAndItsArrowFollowsItsSelection) {
  MyDicView* view = Open(TabIndex::my_dic_2);
  ASSERT_NE(view, nullptr);
  Accordion* tree = view->Page2().GetTree();
  ASSERT_NE(tree, nullptr);
  // A missing row or arrow gives an empty path, which fails the comparison instead of crashing the
  // test.
  auto arrow = [tree](int section) {
    auto* row = dynamic_cast<MyDicPage2BtnCell*>(tree->GetGroupItem(section));
    return row && row->GetArrow() ? row->GetArrow()->GetPath() : std::string{};
  };
  auto chosen = [tree](int section, int entry) { return tree->GetChildItem(section, entry)->IsSelect(); };
  // A tap on a row, the tree scrolled so that the row is in view.
  auto tap = [this, tree](AccordionItemRender* row) {
    // The test taps rows of sections 1 and 5 only, so the two ends of the scroll range are enough.
    // A row in the middle might need a position of its own.
    if (row->GetGroupIndex() >= 4) tree->GetView()->JumpToBottom();
    else tree->GetView()->JumpToTop();
    return h.Click(row);
  };
  // Counts visible cells from the first up to the first hidden one, so a gap ends the count. The
  // bound is checked first, which keeps GetCell from being asked for a cell past the last.
  auto shown = [view] {
    int n = 0;
    while (n < MyDicPage2::kCells && view->Page2().GetCell(n + 1)->IsVisible()) ++n;
    return n;
  };
  EXPECT_TRUE(chosen(1, 1));
  EXPECT_EQ(arrow(1), ResPath::GetCommon("btn_down")) << "the opened first section";
  EXPECT_EQ(arrow(5), ResPath::GetCommon("btn_up"));

  ASSERT_TRUE(tap(tree->GetGroupItem(5)));
  h.Step();
  EXPECT_EQ(arrow(5), ResPath::GetCommon("btn_down"));
  ASSERT_TRUE(tap(tree->GetChildItem(5, 2)));
  h.Step();
  EXPECT_TRUE(chosen(5, 2));
  // The tree keeps one selection per section, so several entries can be selected at once although
  // the cells show the items of just one.
  EXPECT_TRUE(chosen(1, 1)) << "another section keeps its entry";

  ASSERT_TRUE(tap(tree->GetChildItem(1, 2)));  // two rings
  h.Step();
  EXPECT_FALSE(chosen(1, 1)) << "the other entry of the same section";
  EXPECT_TRUE(chosen(1, 2));
  EXPECT_TRUE(chosen(5, 2));
  EXPECT_EQ(shown(), 2);

  ASSERT_TRUE(tap(tree->GetGroupItem(5)));  // collapses, shows its entry
  h.Step();
  EXPECT_EQ(arrow(5), ResPath::GetCommon("btn_up"));
  // The cells drop from the two rings to the single item of section 5's remembered entry, even
  // though that section has just closed.
  EXPECT_EQ(shown(), 1);
  // Returning to the rings puts two cells back, so that the change to one below can only come from
  // reopening section 5.
  ASSERT_TRUE(tap(tree->GetChildItem(1, 2)));
  h.Step();
  EXPECT_EQ(shown(), 2);
  ASSERT_TRUE(tap(tree->GetGroupItem(5)));  // opens again on its entry
  h.Step();
  EXPECT_EQ(arrow(5), ResPath::GetCommon("btn_down"));
  EXPECT_TRUE(chosen(5, 2));
  EXPECT_EQ(shown(), 1);
}

TEST_F(MyDicTest, TheHeaderAsksForTheOwnRankingAndShowsUnrankedAsText) {
  MyDicView* view = Open();
  ASSERT_NE(view, nullptr);
  const auto asked = h.Sent<CSMyselfRankingListDataReq>();
  // Opening the window sends the request by itself, and only once.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].rankinglist_type(), RANKING_TYPE::RANKING_TYPE_WARRIOR_LV);
  struct Case {
    int rank;
    std::string shown;
  };
  // Rank 0 stands for unranked and is shown as the language text, not as the digit. The window
  // stays open between the cases, so the second reply must replace the first one's text.
  for (const Case& c : {Case{0, Language::Text("RankingList", "MyRanking")}, Case{7, "7"}}) {
    SCReturnMyRankinglistData back;
    back.set_rankinglist_type(1);
    back.set_myself_ranking(c.rank);
    h.Push(back);
    h.Step();
    EXPECT_EQ(view->GetNode<engine::Text>("rank")->GetString(), c.shown);
  }
}

}  // namespace
