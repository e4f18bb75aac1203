// The wish meteor: the act record with its capped lists and pending awards, and its window's
// wish button, choice grid, summons, featured stamps, result panel with its switch, records,
// self-close and HUD icon.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "back_stage_fixture.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "game/back_stage_activity/kinds/wish_meteor_kind.h"
#include "game/back_stage_activity/national_day_acts/wish_explore_view.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "support/list_lead.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace E = BackStageActivityEventType;
using View = WishExploreView;

// Opening, configuration, records and closing all use this one command, and a summon has to send
// it back.
constexpr int kCmd = 9;

// Two costs for the two summon buttons, two treasure pools of different size so that the chosen
// pool shows, and four wish types whose times lie around the default count of 5: 0, 5 and 6, plus
// type 10.
std::string WishCfg() {
  std::string pool;
  // Item ids cycle 1002, 1003, 1001, so 1002 lands at places 1, 4 and 7. The count equals the
  // place, which lets a test check the order of the cells.
  for (int i = 1; i <= 8; ++i)
    pool += "{type = 0, id = " + std::to_string(1000 + (i % 3) + 1) + ", count = " + std::to_string(i) + "},";
  return "{act_name = 'wish', act_desc = 'rules', end_time = 4102444800, config = {"
         "consume = {{{type = 0, id = 0, count = 100}}, {{type = 0, id = 0, count = 900}}},"
         "treasure = {{items = {{type = 0, id = 1003, count = 1}}}, {items = {" +
         pool +
         "}}},"
         "itemList = {{wishType = 1, typeName = 'A', times = 0}, {wishType = 10, typeName = 'X', times = 0},"
         " {wishType = 2, typeName = 'B', times = 5}, {wishType = 3, typeName = 'C', times = 6}}}}";
}

// An empty name leaves the field unset instead of setting it to an empty text; the player's own
// rows are built that way, and has_player_name can tell the difference.
BsWishRecord Rec(std::string name, int item = 1001, int num = 1, int special = 0) {
  BsWishRecord r;
  if (!name.empty()) r.set_player_name(std::move(name));
  r.set_item_id(item);
  r.set_num(num);
  r.set_is_special(special);
  return r;
}

// pool_i 2 selects the eight-item pool of WishCfg. World rows are told apart by name, w0 onwards,
// and own rows by their amount, 1 onwards, so a test can see which end of a list was cut.
BsActData Wish(int world, std::int64_t callnum = 5, int today = 0, std::vector<int> specials = {}, int mine = 0) {
  BsActData d;
  d.set_act_id(ID::WISH_METEOR);
  d.set_cmd_id(kCmd);
  BsWishMeteorInfo* w = d.mutable_wish_meteor_info();
  w->set_my_callnum(callnum);
  w->set_today_id(today);
  w->set_pool_i(2);
  for (int id : specials) (*w->mutable_my_special_record())[id] = 1;
  for (int i = 0; i < world; ++i) *w->add_world_record() = Rec("w" + std::to_string(i));
  for (int i = 0; i < mine; ++i) *w->add_my_record() = Rec("", 1002, i + 1);
  return d;
}

// Amounts count up from 1 and item ids cycle from 1001 to 1003. Only the first award is special,
// so a flag on the second would show up as an error.
BsActResult Awards(int n) {
  BsActResult r;
  r.set_act_id(ID::WISH_METEOR);
  for (int i = 0; i < n; ++i) {
    BsWishAward* a = r.mutable_wish_meteor()->add_get_awards();
    a->set_item_id(1001 + i % 3);
    a->set_num(i + 1);
    a->set_is_special(i == 0 ? 1 : 0);
  }
  return r;
}

// Feeds records and summon results through the base fixture and reads back the window's nodes or
// the requests sent. The window is fetched anew by OpenWindow, since its pointer does not last
// beyond the window's release.
class WishMeteorTest : public BackStageTest {
 protected:
  void OpenWish(bool cfg = true) {
    OpenActs({{ID::WISH_METEOR, kCmd}});
    if (cfg) Config(ID::WISH_METEOR, kCmd, WishCfg());
  }
  // The window needs a few frames after opening before its nodes and lists are read. Callers
  // assert the pointer, because only EXPECT can be used in a function that returns a value.
  View* OpenWindow() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::BackStageWishExplore));
    h.Step(5);
    return h.Window<View>(ViewName::BackStageWishExplore);
  }
  // Takes everything sent since the last look and keeps this act's operations, so two calls in a
  // row do not report the same summon twice.
  std::vector<CSBackStageActivityReq> Summons() {
    std::vector<CSBackStageActivityReq> out;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE && r.act_id() == ID::WISH_METEOR) out.push_back(r);
    return out;
  }
  // A node missing from the window reads as hidden.
  static bool Shown(View* v, std::string_view n) {
    engine::Node* p = v->GetNode(n);
    return p && p->IsVisible();
  }
  static std::string TextOf(View* v, std::string_view n) {
    auto* t = v->GetNode<engine::Text>(n);
    return t ? t->GetString() : "<missing>";
  }
  // Joins the text of the segments and leaves out their styling, so a markup tag that was parsed
  // would no longer be found in the result. Null gives an empty text.
  static std::string Plain(const engine::RichText* r) {
    std::string s;
    if (r)
      for (const auto& seg : r->GetElements()) s += seg.text;
    return s;
  }
};

// One running story: a summon, the first record, a later record, another summon, then the act's
// close. The event count and list sizes are totals over all steps so far.
TEST_F(WishMeteorTest, TheFirstRecordIsTakenWholeLaterOnesMergeAndTheListsKeepTheNewestFifty) {
  OpenWish();
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(E::WISH_METEOR_DATA, [&] { ++fired; }));

  // A summon before any record: its awards wait, no record is made.
  Result(Awards(2));
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(data->Kind<BsWishMeteorKind>().GetWishMeteorGetAwards().size(), 2u);
  EXPECT_FALSE(data->Kind<BsWishMeteorKind>().GetWishMeteorData());

  // 60 + 1 world rows are over the limit of 50 on purpose, while 49 own rows stay one below it, so
  // the next summon has to push some out.
  BsActData first = Wish(60, 5, 0, {}, 49);
  *first.mutable_wish_meteor_info()->add_world_record() = Rec("bad\xff");
  Data(first);
  EXPECT_EQ(fired, 2);
  ASSERT_TRUE(data->Kind<BsWishMeteorKind>().GetWishMeteorData());
  EXPECT_EQ(data->Kind<BsWishMeteorKind>().GetWishMeteorData()->world_record_size(), 61)
      << "the first record keeps every row";
  // The lone byte 0xff is not valid UTF-8 and is replaced by U+FFFD, whose three bytes are EF BF
  // BD.
  EXPECT_EQ(data->Kind<BsWishMeteorKind>().GetWishMeteorData()->world_record(60).player_name(), "bad\xEF\xBF\xBD")
      << "names made valid";

  // Brings ten own rows as well, which must be ignored, and changes each single field so that its
  // merge can be seen.
  BsActData later = Wish(3, 7, 1002, {1001}, 10);
  later.mutable_wish_meteor_info()->mutable_world_record(2)->set_player_name("newest");
  Data(later);
  // A reference to the stored record, read only until the next answer arrives.
  const BsWishMeteorInfo& s = *data->Kind<BsWishMeteorKind>().GetWishMeteorData();
  EXPECT_EQ(s.my_callnum(), 7);
  EXPECT_EQ(s.today_id(), 1002);
  EXPECT_TRUE(s.my_special_record().contains(1001));
  ASSERT_EQ(s.world_record_size(), 50) << "appended, then cut from the front";
  EXPECT_EQ(s.world_record(0).player_name(), "w14") << "61 + 3 rows: the 14 oldest left";
  EXPECT_EQ(s.world_record(49).player_name(), "newest");
  // Still the 49 of the first record: neither the ten rows just sent nor the two awards from
  // before the record were added.
  EXPECT_EQ(s.my_record_size(), 49) << "later records never replace the player's own list";

  Result(Awards(3));
  EXPECT_EQ(fired, 4) << "the summon's result fires the window's event itself";
  EXPECT_EQ(data->Kind<BsWishMeteorKind>().GetWishMeteorGetAwards().size(), 3u) << "replacing the awards still pending";
  // A summon adds its awards to the player's own list: 49 + 3 = 52, cut to 50. The rows with
  // amounts 1 and 2 leave, so the first now has 3.
  ASSERT_EQ(data->Kind<BsWishMeteorKind>().GetWishMeteorData()->my_record_size(), 50);
  EXPECT_EQ(data->Kind<BsWishMeteorKind>().GetWishMeteorData()->my_record(0).num(), 3)
      << "the two oldest own rows left";
  // The last of the three awards is item 1001 + 2 = 1003, stored without a name like the other own
  // rows.
  EXPECT_EQ(data->Kind<BsWishMeteorKind>().GetWishMeteorData()->my_record(49).item_id(), 1003);
  EXPECT_FALSE(data->Kind<BsWishMeteorKind>().GetWishMeteorData()->my_record(49).has_player_name());
  EXPECT_FALSE(data->Kind<BsWishMeteorKind>().IsWishMeteorNeedRemind());

  // The act's close drops the record; the awards still wait.
  Entry(OT::DEL_ACT, ID::WISH_METEOR, kCmd);
  EXPECT_FALSE(data->Kind<BsWishMeteorKind>().GetWishMeteorData());
  EXPECT_EQ(data->Kind<BsWishMeteorKind>().GetWishMeteorGetAwards().size(), 3u);
}

// The record is sent again for each case while the window stays open, so this also covers the
// redraw on a data event.
TEST_F(WishMeteorTest, TheWishButtonFollowsTodaysWishAndTheFeaturedCellsTheirStamps) {
  OpenWish();
  // Zero and below mean no wish made today, so the button is open. 999999 counts as a wish already
  // made although no such item exists: the button is shut, yet the label has no item to name. 1002
  // is a wish with a real item.
  const struct {
    int today;
    bool enabled;
    std::string label;
  } cases[] = {{0, true, "暂无"}, {-3, true, "暂无"}, {999999, false, "暂无"}, {1002, false, ""}};
  Data(Wish(0, 5, 0, {1002}));
  View* v = OpenWindow();
  ASSERT_TRUE(v);
  ASSERT_TRUE(v->Built());
  for (const auto& c : cases) {
    Data(Wish(0, 5, c.today, {1002}));
    auto* btn = v->GetNode<engine::Button>("btn_wishexplore3");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->IsEnabled(), c.enabled) << c.today;
    EXPECT_EQ(Shown(v, "img_wishexplore_ques"), c.enabled) << c.today;
    // The cell's item must be cleared as well as set; an id without an item leaves it null, not
    // showing the previous one.
    const ItemDataWrapper* item = v->GetWishCell()->GetItem();
    if (c.label.empty()) {
      ASSERT_TRUE(item) << c.today;
      EXPECT_EQ(item->item_id, 1002);
      EXPECT_EQ(item->num, 1);
      EXPECT_NE(TextOf(v, "txt_wishexplore_curstate"), "暂无");
    } else {
      EXPECT_FALSE(item) << c.today;
      EXPECT_EQ(TextOf(v, "txt_wishexplore_curstate"), c.label) << c.today;
    }
  }
  // Pool 2's eight items; the special one already won (1002) carries its stamp.
  for (int i = 1; i <= 8; ++i) {
    // Cells are numbered from 1. Item 1002 stands at 1, 4 and 7, and each of the three gets the
    // stamp, since it goes by item id and not by place.
    WishExploreShowCell* cell = v->GetShowCell(i);
    ASSERT_TRUE(cell && cell->GetItem()) << i;
    EXPECT_EQ(cell->GetItem()->num, i);
    EXPECT_EQ(cell->Stamped(), cell->GetItem()->item_id == 1002) << i;
  }
  // The two labels come from the first and second consume entries, and the 5 below is the player's
  // summon count from the record.
  EXPECT_EQ(TextOf(v, "txt_wishexplore_cost1"), "100钻石");
  EXPECT_EQ(TextOf(v, "txt_wishexplore_cost2"), "900钻石");
  EXPECT_EQ(TextOf(v, "txt_wishexplore_2"), "5");
}

// With 5 summons made, a type asking for 5 is open and one asking for 6 is locked: the limit is
// reached at equality.
TEST_F(WishMeteorTest, WishTypesUnlockAtTheirCountAndASummonSendsTheChosenType) {
  OpenWish();
  Data(Wish(0, 5));
  View* v = OpenWindow();
  ASSERT_TRUE(v);
  GridScroll* grid = v->GetChoiceGrid();
  ASSERT_TRUE(grid);
  // Type 10 stands second in the configuration, so leaving it out also shows that the later types
  // close up without a gap.
  ASSERT_EQ(grid->GetCount(), 3) << "type 10 is never offered";
  const struct {
    int type;
    bool can;
  } rows[] = {{1, true}, {2, true}, {3, false}};  // times 0, 5 (= the count), 6
  // Grid places start at 1, the expected rows at 0.
  for (int i = 1; i <= 3; ++i) {
    auto* cell = dynamic_cast<WishExploreChooseItem*>(grid->GetItemAt(i));
    ASSERT_TRUE(cell) << i;
    const WishChoice* c = cell->GetDataAs<WishChoice>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->wish_type, rows[i - 1].type);
    EXPECT_EQ(c->can, rows[i - 1].can);
    EXPECT_EQ(cell->Locked(), !rows[i - 1].can);
    auto* tip = dynamic_cast<engine::Text*>(cell->GetChildByName("txt_tip"));
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetString(), rows[i - 1].can ? "" : "召唤次数达到6次解锁");
  }

  // No choice yet: award_index 0; each button its own operation.
  Requests();
  // Handlers are called directly here; the test of the window's buttons goes through real clicks.
  // Without a choice a summon is still sent, carrying 0.
  v->OnClickOperate(1);
  v->OnClickOperate(2);
  std::vector<CSBackStageActivityReq> sent = Summons();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].award_index(), 0);
  EXPECT_EQ(sent[0].oper_type(), 1);
  EXPECT_EQ(sent[0].cmd_id(), kCmd);
  EXPECT_EQ(sent[1].oper_type(), 2);

  // A locked type is not taken; an unlocked one is, and goes with every summon.
  v->OnClickWish();
  EXPECT_TRUE(Shown(v, "layout_wishexplore_chooselist"));
  // Place 3 is locked because it needs 6 summons, so the choice stays at 0; place 2 needs 5 and is
  // taken.
  v->SelectItemCallBack(grid->GetItemAt(3));
  EXPECT_EQ(v->GetChooseI(), 0);
  v->SelectItemCallBack(grid->GetItemAt(2));
  EXPECT_EQ(v->GetChooseI(), 2);
  EXPECT_EQ(TextOf(v, "txt_wishexplore_3"), "B");
  // Closing the list keeps the choice, as the summon that follows still carries 2.
  v->OnCloseWish();
  EXPECT_FALSE(Shown(v, "layout_wishexplore_chooselist"));
  v->OnClickOperate(1);
  sent = Summons();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 2);

  // Closed: nothing goes out.
  Entry(OT::DEL_ACT, ID::WISH_METEOR, kCmd);
  Requests();
  // The window object is still in hand after the act is gone, so both handlers have to notice the
  // closed act themselves.
  v->OnClickOperate(1);
  v->OnClickOperate(2);
  EXPECT_TRUE(Summons().empty());
}

// Same rules as above but through clicks and taps, so a button that is covered, unbound or bound
// to the wrong handler fails here.
TEST_F(WishMeteorTest, TheWindowsButtonsChooseSummonAndCloseEachPanelEveryWay) {
  OpenWish();
  Data(Wish(0, 5));
  View* v = OpenWindow();
  ASSERT_TRUE(v && v->GetChoiceGrid());
  // Every way out of a panel: its buttons and a touch on the panel's own corner.
  auto close_every_way = [&](const char* panel, std::vector<const char*> buttons, const std::function<void()>& open) {
    for (const char* b : buttons) {
      SCOPED_TRACE(b);
      open();
      ASSERT_TRUE(Shown(v, panel));
      ASSERT_TRUE(h.Click(b));
      EXPECT_FALSE(Shown(v, panel));
    }
    open();
    ASSERT_TRUE(Shown(v, panel));
    // Measured while the panel is open. The tap lands 4 units inside its corner, away from the
    // buttons.
    const engine::Rect box = v->GetNode(panel)->GetBoundingBoxInWorld();
    h.TapAt({box.MinX() + 4, box.MinY() + 4});
    EXPECT_FALSE(Shown(v, panel)) << "a touch on the panel";
  };
  close_every_way("layout_wishexplore_chooselist", {"btn_close_chooselist", "btn_wishexplore_confirm"},
                  [&] { ASSERT_TRUE(h.Click("btn_wishexplore3")); });

  // A tap on a locked type keeps the choice; an unlocked one is taken and sent with each summon.
  ASSERT_TRUE(h.Click("btn_wishexplore3"));
  ASSERT_TRUE(h.Click(v->GetChoiceGrid()->GetItemAt(3)));
  EXPECT_EQ(v->GetChooseI(), 0);
  ASSERT_TRUE(h.Click(v->GetChoiceGrid()->GetItemAt(2)));
  EXPECT_EQ(v->GetChooseI(), 2);
  EXPECT_EQ(TextOf(v, "txt_wishexplore_3"), "B");
  // The list is closed first, so that the summon buttons are clicked with no panel open.
  ASSERT_TRUE(h.Click("btn_wishexplore_confirm"));
  Requests();
  for (int oper : {1, 2}) {
    // The button's number is also the operation it must send, 1 or 2.
    ASSERT_TRUE(h.Click("btn_wishexplore" + std::to_string(oper)));
    const std::vector<CSBackStageActivityReq> sent = Summons();
    ASSERT_EQ(sent.size(), 1u) << oper;
    EXPECT_EQ(sent[0].award_index(), 2) << oper;
    EXPECT_EQ(sent[0].oper_type(), oper);
  }

  // This panel has no button to open it; a summon's result does, as long as the switch is off.
  close_every_way("layout_wishexplore_result", {"btn_result_close", "btn_resconfirm"}, [&] { Result(Awards(2)); });

  // The result panel's check box flips the no-result switch and its tick.
  Result(Awards(2));
  ASSERT_TRUE(h.Click("img_check1"));
  EXPECT_TRUE(v->NoAwardTip());
  EXPECT_TRUE(Shown(v, "img_setting_hook1"));
  ASSERT_TRUE(h.Click("img_check1"));
  EXPECT_FALSE(v->NoAwardTip());
  EXPECT_FALSE(Shown(v, "img_setting_hook1"));
}

// Sets two amounts one after the other: the first alone could also pass if the text were read only
// once.
TEST_F(WishMeteorTest, TheDiamondsShownFollowTheRolesGoldWhileTheWindowIsOpen) {
  OpenWish();
  Data(Wish(0, 5));
  View* v = OpenWindow();
  ASSERT_TRUE(v);
  auto* money = v->GetNode<engine::Text>("txt_wishexplore_1");
  ASSERT_TRUE(money);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 1234);
  h.Step();
  EXPECT_EQ(money->GetString(), "1234");
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 56);
  h.Step();
  EXPECT_EQ(money->GetString(), "56");
}

// Cells 1 to 10 serve a summon of several awards and cell 11 a single one, so exactly one of the
// two groups is visible at a time.
TEST_F(WishMeteorTest, TheResultPanelShowsOneOrTheFirstTenAndTheSwitchKeepsAwardsPending) {
  OpenWish();
  Data(Wish(0));
  View* v = OpenWindow();
  ASSERT_TRUE(v);
  EXPECT_FALSE(Shown(v, "layout_wishexplore_result")) << "loaded hidden";
  // One award more than the cells can hold. Cell 11 must stay hidden, as it is not the place for
  // an eleventh award.
  Result(Awards(11));
  ASSERT_TRUE(Shown(v, "layout_wishexplore_result"));
  for (int i = 1; i <= 10; ++i) EXPECT_TRUE(v->GetResultCell(i)->IsVisible()) << i;
  EXPECT_EQ(v->GetResultCell(10)->GetItem()->num, 10) << "the first ten";
  EXPECT_FALSE(v->GetResultCell(11)->IsVisible());
  EXPECT_TRUE(v->GetResultCell(1)->GetFlag()->IsVisible()) << "special";
  EXPECT_FALSE(v->GetResultCell(2)->GetFlag()->IsVisible());
  // Showing the awards takes them out of the pending list, including the eleventh, which had no
  // cell.
  EXPECT_TRUE(data->Kind<BsWishMeteorKind>().GetWishMeteorGetAwards().empty());
  v->OnCloseResult();
  EXPECT_FALSE(Shown(v, "layout_wishexplore_result"));

  Result(Awards(1));
  ASSERT_TRUE(Shown(v, "layout_wishexplore_result")) << "one award";
  EXPECT_TRUE(v->GetResultCell(11)->IsVisible());
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(v->GetResultCell(i)->IsVisible()) << i;

  // Ticked: later summons show nothing and their awards stay pending.
  v->OnCheckBoxClick();
  EXPECT_TRUE(v->NoAwardTip());
  EXPECT_TRUE(Shown(v, "img_setting_hook1"));
  v->OnCloseResult();
  Result(Awards(3));
  EXPECT_FALSE(Shown(v, "layout_wishexplore_result"));
  EXPECT_EQ(data->Kind<BsWishMeteorKind>().GetWishMeteorGetAwards().size(), 3u);
  // The box outlives the window's release.
  ViewManager::Instance->Close(ViewName::BackStageWishExplore);
  // Lets enough time pass for the closed window to be released, so the next open builds a new one
  // and the old pointer must not be used again.
  h.Advance(12);
  v = OpenWindow();
  ASSERT_TRUE(v);
  // The tick is kept across the rebuild while the chosen type starts again at 0, and the three
  // awards still pending do not open the panel.
  EXPECT_TRUE(v->NoAwardTip());
  EXPECT_EQ(v->GetChooseI(), 0);
  EXPECT_FALSE(Shown(v, "layout_wishexplore_result"));
}

// Checks drawn rows for the name, the flag and the height, and then the text builder directly for
// cases that are easier to pass in by hand.
TEST_F(WishMeteorTest, RecordRowsShowMarkupNamesAsTextAndFlagSpecialWins) {
  OpenWish();
  // The world row is special and named with a colour tag; the own row is neither special nor
  // named, so each check has its opposite.
  BsActData d = Wish(0);
  *d.mutable_wish_meteor_info()->add_world_record() = Rec("{wordcolor;ff0000;hack}", 1002, 3, 1);
  *d.mutable_wish_meteor_info()->add_my_record() = Rec("", 1001, 2);
  Data(d);
  View* v = OpenWindow();
  ASSERT_TRUE(v);
  ListView* world = v->GetWorldRecords();
  ASSERT_TRUE(world);
  ASSERT_EQ(world->GetCount(), 1);
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(world), 1) << "the records start 1 inside their list";
  auto* row = dynamic_cast<BackStageWishExploreRecord*>(world->GetItemAt(1));
  ASSERT_TRUE(row);
  EXPECT_NE(Plain(row->GetText()).find("{wordcolor;ff0000;hack}"), std::string::npos) << Plain(row->GetText());
  // The height follows the laid-out text plus 2, so a name long enough to wrap makes its row
  // taller instead of running into the next.
  EXPECT_DOUBLE_EQ(row->GetContentSize().height, row->GetText()->GetLaidOutSize().height + 2);
  ASSERT_TRUE(row->GetFlag());
  EXPECT_TRUE(row->GetFlag()->IsVisible());
  auto* own = dynamic_cast<BackStageWishExploreRecord*>(v->GetMyRecords()->GetItemAt(1));
  ASSERT_TRUE(own);
  EXPECT_EQ(Plain(own->GetText()).find("【"), std::string::npos) << "a row without a name";
  // The flag may be missing or merely hidden on an ordinary row; either is accepted.
  EXPECT_FALSE(own->GetFlag() && own->GetFlag()->IsVisible());
  EXPECT_EQ(BackStageWishExploreRecord::RowText(Rec("a", 999999), "me"), "") << "an unknown item draws nothing";
  // The second argument is the player's own name: a row that matches it is coloured CCCCCC, any
  // other name FFFF00.
  EXPECT_NE(BackStageWishExploreRecord::RowText(Rec("me"), "me").find("CCCCCC"), std::string::npos);
  EXPECT_NE(BackStageWishExploreRecord::RowText(Rec("you"), "me").find("FFFF00"), std::string::npos);
}

// Opening succeeds even without a configuration; the window then closes itself within the frames
// that follow, so the check has to come after the steps.
TEST_F(WishMeteorTest, WithoutConfigurationTheWindowClosesAtOnceAndTheIconFollowsTheOpenList) {
  OpenWish(/*cfg=*/false);
  Data(Wish(0));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageWishExplore));
  h.Step(5);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::BackStageWishExplore));

  h.Step(3);
  // The icon depends on the act being in the open list, not on its configuration, so it is visible
  // although the window would not stay open.
  engine::Node* icon = Autopilot::FindNode("icon_BackStageWishExplore");
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->IsVisibleInTree());
  // The new open list names another act only, which takes the wish out of it.
  OpenActs({{ID::LUCKY_BUY, 3}});
  h.Step(3);
  icon = Autopilot::FindNode("icon_BackStageWishExplore");
  // The icon may be removed or just hidden, so a null node passes too.
  EXPECT_FALSE(icon && icon->IsVisibleInTree());
}

}  // namespace
