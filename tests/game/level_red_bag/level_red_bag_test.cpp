// The level red packets on the in-game client: the login-only request, the model, the red dot,
// the HUD entry rule and the claim request, and the window's grid, amount, records and level.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/login_event_type.h"
#include "engine/platform/utf8.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/view_name.h"
#include "game/level_red_bag/level_red_bag_view.h"
#include "game/role/role_data.h"
#include "role.pb.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/level_red_bag/level_red_bag_ctrl.h"
#include "game/level_red_bag/level_red_bag_data.h"
#include "level_red_bag.pb.h"
#include "support/in_game_test.h"

namespace {

// Drives the level red packets through server messages and checks what is stored, announced, drawn
// and sent back. Packets builds the server's answer, Push delivers it and steps the client, and
// the tests then read the data, the reminder and the window. The states are matched to packets by
// position, the first one belonging to packet 1: 2 is claimed, 1 is claimable and 0 is not
// reached. The window tests build on the plain fixture, mostly push their data before opening, and
// push again to see an open window follow.
SCLevelRedBagDataBack Packets(std::vector<int> states, int amount,
                              std::vector<std::pair<std::string, int>> records = {}) {
  SCLevelRedBagDataBack msg;
  for (int s : states) msg.add_level_red_bag_data_list(s);
  for (const auto& [name, id] : records) {
    LevelRedBagClaim* r = msg.add_record_data_list();
    r->set_name(name);
    r->set_award_id(id);
  }
  msg.set_already_get_rmb_num(amount);
  return msg;
}

class LevelRedBagTest : public InGameTest {
 protected:
  // Both accessors dereference a singleton, so they may be used only while the in-game fixture is
  // up.
  LevelRedBagData& Data() { return *LevelRedBagData::Instance; }
  LevelRedBagCtrl& Ctrl() { return *LevelRedBagCtrl::Instance; }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  // Counts from the fixture's own login on, so a test body already starts with one request.
  std::size_t Requests() { return h.Sent<CSLevelRedBagDataReq>().size(); }
  // No recount is asked for here; the dot is read as it stands after the push.
  int Dot() { return RemindManager::Instance->GetRemind(RemindName::LevelRedBag); }
};

TEST_F(LevelRedBagTest, ItAsksOnceAfterLoginAndNeverAtADayChange) {
  EXPECT_EQ(Requests(), 1u);
  // The main role's information arriving a second time and both day events must leave the count at
  // one.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
  EXPECT_EQ(Requests(), 1u);
  // Before any answer the lists are empty and the amount is 0, which must give neither a dot nor
  // an icon.
  EXPECT_TRUE(Data().GetLevelRedBagData().empty());
  EXPECT_TRUE(Data().GetLevelRedRecordData().empty());
  EXPECT_EQ(Data().GetAlreadyGetRmbNum(), 0);
  EXPECT_EQ(Dot(), 0);
  EXPECT_FALSE(Data().IsShowLevelRedBagIcon());

  // No state has been stored yet and the claim still goes out, with its number unchanged: 3 in,
  // award_idx 3 out.
  Ctrl().LevelRedBagGetRewardReq(3);
  ASSERT_EQ(h.Sent<CSLevelRedBagGetAwardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSLevelRedBagGetAwardReq>()[0].award_idx(), 3);
}

TEST_F(LevelRedBagTest, StatesLightTheDotAndTheIconWhileAPacketIsLeft) {
  struct Case {
    std::vector<int> states;
    int dot;
    bool icon;
  };
  // The dot needs a 1 in the list, while the icon only needs something other than 2. So {2, 0} has
  // no dot but keeps the icon, {2, 2, 2, 2} loses both, and an empty list counts as nothing left.
  for (const Case& c : {Case{{2, 2, 1, 0}, 1, true}, Case{{1, 1, 1}, 1, true}, Case{{2, 0}, 0, true},
                        Case{{2, 2, 2, 2}, 0, false}, Case{{}, 0, false}}) {
    int heard = 0;
    auto handle = GlobalEventSystem::Bind(WelfareEventType::LEVEL_RED_BAG_DATA_CHANGE, [&] {
      // The comparison runs inside the handler, so it fails if the event is fired before the new
      // states are stored.
      EXPECT_EQ(Data().GetLevelRedBagData(), c.states) << "stored before it is announced";
      ++heard;
    });
    Push(Packets(c.states, 15));
    // The handler captures locals of this round by reference, so it has to be unbound before the
    // round ends.
    GlobalEventSystem::UnBind(handle);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Dot(), c.dot) << c.states.size();
    // The group's value has to follow the single reminder in every case.
    EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::LevelRedBag), c.dot);
    EXPECT_EQ(Data().IsShowLevelRedBagIcon(), c.icon) << c.states.size();
  }
  // This check refuses every window, so packet 1 being claimable is no longer enough for the icon.
  ViewManager::Instance->RegisterCheckFunOpen([](std::string_view, std::optional<int>) {
    return ViewManager::FunOpenAnswer{false, ""};
  });
  Push(Packets({1}, 15));
  EXPECT_FALSE(Data().IsShowLevelRedBagIcon()) << "the window may not show";
  // Takes the refusing check out again, so that it does not outlast this test.
  ViewManager::Instance->RegisterCheckFunOpen(nullptr);
}

TEST_F(LevelRedBagTest, RecordsAreAppendedAndNamesMadeValidText) {
  Push(Packets({1, 0}, 5, {{"甲", 101}, {"乙", 102}}));
  // The bytes ff fe can never occur in UTF-8, so the fourth name arrives broken. The push also
  // shows the two ways of storing: records grow from two to four, while states and amount are
  // replaced.
  Push(Packets({2, 1}, 15, {{"丙", 103}, {std::string("\xff\xfe丁"), 104}}));
  const std::vector<LevelRedBagRecord>& records = Data().GetLevelRedRecordData();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].name, "甲");
  EXPECT_EQ(records[0].award_id, 101);
  EXPECT_EQ(records[2].name, "丙");
  // The readable character behind the broken bytes has to survive; what stands in for the bytes is
  // left open.
  EXPECT_NE(records[3].name.find("丁"), std::string::npos);
  EXPECT_TRUE(engine::utf8::IsValid(records[3].name));
  EXPECT_EQ(Data().GetLevelRedBagData(), (std::vector<int>{2, 1}));
  EXPECT_EQ(Data().GetAlreadyGetRmbNum(), 15);
}

TEST_F(LevelRedBagTest, TheTableListsFourPacketsByLevel) {
  // The table is read without an override, so a change to the configured first or last row shows
  // up here.
  const std::vector<LevelRedPackRow>& rows = GetLevelRedPackConfig();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].level, 50);
  EXPECT_EQ(rows[0].awardMoney, 5);
  EXPECT_EQ(rows[3].level, 200);
  EXPECT_EQ(rows[3].awardMoney, 30);
}

class LevelRedBagViewTest : public LevelRedBagTest {
 protected:
  void TearDown() override {
    // The window is closed while the fixture is still up, before the base class takes the client
    // down.
    if (View()->IsOpen()) View()->Close();
    LevelRedBagTest::TearDown();
  }
  LevelRedBagView* View() { return Ctrl().GetView(); }
  // The open is checked with a non-fatal EXPECT, so the view is returned even when opening failed.
  // The extra steps give the window time to load and lay out its cells.
  LevelRedBagView* Opened() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::LevelRedBagView));
    h.Step(3);
    return View();
  }
  // Items count from 1, so the index is the packet's number. The result is null when the item is
  // not a red packet cell.
  LevelRedBagCell* Cell(int i) { return dynamic_cast<LevelRedBagCell*>(View()->GetGrid()->GetItemAt(i)); }
  // A missing cell or node reads as hidden, so only a true result proves that the node exists.
  static bool Shown(engine::Node* cell, const char* name) {
    engine::Node* n = cell ? cell->FindDescendantByName(name) : nullptr;
    return n && n->IsVisible();
  }
  // A missing node and an empty text both give an empty string.
  static std::string TextIn(engine::Node* cell, const char* name) {
    auto* t = cell ? dynamic_cast<engine::Text*>(cell->FindDescendantByName(name)) : nullptr;
    return t ? t->GetString() : "";
  }
};

TEST_F(LevelRedBagViewTest, EachPacketShowsItsLevelAmountAndState) {
  // Packet 4 has no stored state and shows as not reached.
  Push(Packets({2, 1, 0}, 5));
  LevelRedBagView* v = Opened();
  ASSERT_TRUE(v->IsLoaded());
  ASSERT_EQ(v->GetGrid()->GetCount(), 4);
  struct Case {
    int packet;
    bool ling, stamp, effect;
  };
  // A claimed packet shows only its stamp. The other two states both show the claim picture, and
  // the effect is what sets the claimable packet 2 apart from packets 3 and 4.
  for (const Case& c : {Case{1, false, true, false}, Case{2, true, false, true}, Case{3, true, false, false},
                        Case{4, true, false, false}}) {
    LevelRedBagCell* cell = Cell(c.packet);
    ASSERT_NE(cell, nullptr) << c.packet;
    EXPECT_EQ(Shown(cell, "img_ling"), c.ling) << c.packet;
    EXPECT_EQ(Shown(cell, "state"), c.stamp) << c.packet;
    EXPECT_EQ(cell->GetEffect()->IsVisible(), c.effect) << c.packet;
  }
  EXPECT_TRUE(Cell(2)->GetEffect()->IsEndless());
  // Packet 2 takes its texts from the second table row: level 100, amount 10.
  EXPECT_EQ(TextIn(Cell(2), "level_text"), "100级");
  EXPECT_EQ(TextIn(Cell(2), "money_text"), "10元");
  EXPECT_FALSE(v->GetNode("frame_window")->IsVisible());

  // The level line follows the role's level, and only that attribute touches it.
  SCMainRoleAttrChange msg;
  auto* a = msg.add_attrs();
  a->set_key(OBJ_ATTR::CREATURE_LEVEL);
  a->set_value(77);
  Push(msg);
  EXPECT_EQ(v->GetNode<engine::Text>("level_text")->GetString(), "77级");
}

TEST_F(LevelRedBagViewTest, ATouchOnTheClaimPictureClaimsThePacketWhateverItsState) {
  Push(Packets({2, 1, 0, 0}, 5));
  Opened();
  // Packet 3 is not reached and packet 2 is claimable, yet each touch has to send a claim; the
  // state is not consulted on the client.
  for (int packet : {3, 2}) {
    // Sent requests pile up over the test, so each round compares with the count taken just before
    // its click.
    const std::size_t before = h.Sent<CSLevelRedBagGetAwardReq>().size();
    ASSERT_TRUE(h.Click(Cell(packet)->FindDescendantByName("img_ling"))) << packet;
    h.Step();
    ASSERT_EQ(h.Sent<CSLevelRedBagGetAwardReq>().size(), before + 1) << packet;
    EXPECT_EQ(h.Sent<CSLevelRedBagGetAwardReq>().back().award_idx(), packet);
  }
}

TEST_F(LevelRedBagViewTest, TheGridScrollsToTheFirstClaimableElseTheFirstNotReached) {
  struct Case {
    std::vector<int> states;
    std::optional<int> target;
  };
  // A claimable packet wins even over an earlier one not reached: {0, 1, 1, 0} gives 2, not 1.
  // Without a 1 the first 0 is taken, as in {2, 2, 2, 0}, which gives 4. All claimed, or no states
  // at all, gives no target.
  for (const Case& c : {Case{{2, 2, 1, 0}, 3}, Case{{2, 2, 2, 0}, 4}, Case{{2, 2, 2, 2}, std::nullopt},
                        Case{{0, 1, 1, 0}, 2}, Case{{}, std::nullopt}})
    EXPECT_EQ(LevelRedBagView::ScrollTarget(c.states, 4), c.target) << c.states.size();
  // The second argument is the number of table rows, so the claimable fifth state is ignored.
  EXPECT_EQ(LevelRedBagView::ScrollTarget({2, 2, 2, 2, 1}, 4), std::nullopt) << "a state past the table";

  // On a grid taller than its view, the target's row comes to the top.
  ScopedNamedTable table("LevelRedPackConfig");
  nlohmann::json rows = nlohmann::json::array();
  // Twenty rows make the grid taller than its view; otherwise there would be nothing to scroll.
  for (int i = 1; i <= 20; ++i) rows.push_back({{"level", 10 * i}, {"awardMoney", i}});
  table.Set(std::make_shared<const nlohmann::json>(nlohmann::json{{"awardCfg", rows}}));
  std::vector<int> states(20, 2);
  states[12] = 1;  // packet 13, on the third row
  Push(Packets(states, 0));
  LevelRedBagView* v = Opened();
  EXPECT_EQ(v->GetScrolledTo(), 13);
  engine::ScrollView* grid = v->GetGrid()->GetView();
  // The container's y is 0 at the bottom end and view height minus content height at the top. With
  // a view of 300 and content of 700 the top is at -400, and scrolling down raises y towards 0.
  const double top = grid->GetContentSize().height - grid->GetInnerContainerSize().height;
  const double row_h = v->GetGrid()->GetItemAt(1)->GetContentSize().height;
  // Two rows lie above the third, so the container has moved up by two row heights from the top
  // position.
  EXPECT_NEAR(grid->GetInnerContainerPosition().y, top + 2 * row_h, 1e-6);
  states.assign(20, 2);
  Push(Packets(states, 0));
  EXPECT_EQ(v->GetScrolledTo(), std::nullopt);
  EXPECT_NEAR(grid->GetInnerContainerPosition().y, top + 2 * row_h, 1e-6) << "all claimed: it stays";
}

TEST_F(LevelRedBagViewTest, TheAmountLineCountsEveryRowOfTheTable) {
  ScopedNamedTable table("LevelRedPackConfig");
  table.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(
      R"({"awardCfg": [{"level": 1, "awardMoney": 5}, {"level": 2, "awardMoney": 10}, {"level": 3, "awardMoney": 20}]})")));
  // All three packets are claimed but the amount sent is 0. The left number must come from the
  // message and not from the states, while the right one is the table's sum, 5 + 10 + 20 = 35.
  Push(Packets({2, 2, 2}, 0));
  LevelRedBagView* v = Opened();
  EXPECT_EQ(v->GetNode<engine::Text>("get_rmb_text")->GetString(), "0/35元");
  Push(Packets({2, 2, 2}, 35));
  EXPECT_EQ(v->GetNode<engine::Text>("get_rmb_text")->GetString(), "35/35元");
}

TEST_F(LevelRedBagViewTest, RecordsAddUpAndOtherPlayersNamesStayPlainText) {
  // Names that look like the rich text's own tags, a colour one among them.
  const std::vector<std::string> names = {"{openlink;http://x}甲", "{color;ff0000;乙}"};
  // Both records carry the same item, so the two lines differ only in the player's name.
  Push(Packets({1}, 5, {{names[0], 2001}, {names[1], 2001}}));
  LevelRedBagView* v = Opened();
  ListView* list = v->GetRecordList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetCount(), 2);
  for (int i = 1; i <= 2; ++i) {
    auto* rich = dynamic_cast<engine::RichText*>(list->GetItemAt(i)->FindDescendantByName("record_text"));
    ASSERT_NE(rich, nullptr);
    const std::string plain = test_support::RichPlain(rich);
    // The name must come out character for character, braces included; a name parsed as a tag
    // would lose part of its text.
    EXPECT_NE(plain.find(names[static_cast<std::size_t>(i - 1)]), std::string::npos) << plain;
    EXPECT_NE(plain.find(ItemData::Config(2001)->name), std::string::npos) << plain;
  }

  // A second message adds its records after the first's; the list keeps its bottom in view.
  std::vector<std::pair<std::string, int>> more;
  for (int i = 0; i < 8; ++i) more.push_back({"乙" + std::to_string(i), 2001});
  // Two records are there already and eight are added, so the last name, 乙7, has to be in row 10.
  Push(Packets({2}, 10, more));
  ASSERT_EQ(list->GetCount(), 10);
  EXPECT_NE(
      test_support::RichPlain(dynamic_cast<engine::RichText*>(list->GetItemAt(10)->FindDescendantByName("record_text")))
          .find("乙7"),
      std::string::npos);
  // Every name keeps the record text's colour, the cells drawn again included.
  for (int i = 1; i <= 10; ++i) {
    auto* rich = dynamic_cast<engine::RichText*>(list->GetItemAt(i)->FindDescendantByName("record_text"));
    ASSERT_NE(rich, nullptr);
    ASSERT_FALSE(rich->GetElements().empty());
    // Had the second name been parsed, its ff0000 tag would have turned this text red instead of
    // ffd800.
    const engine::Color3B c = rich->GetElements().front().color;
    EXPECT_EQ(std::tuple(c.r, c.g, c.b), std::tuple(0xff, 0xd8, 0x00)) << i << " " << rich->GetElements().front().text;
  }
  engine::ListView* view = list->GetView();
  // A y of 0 means that the content's lower edge sits on the view's lower edge, so the newest
  // record is in sight.
  EXPECT_NEAR(view->GetInnerContainerPosition().y, 0, 1e-6) << "at the bottom end";
  // A record whose item has no row names the item's id.
  EXPECT_NE(LevelRedBagRecordCell::RecordText({"丙", 987654}).find("987654"), std::string::npos);
}

}  // namespace
