// The bag's compose tabs on a recipe table of the test's own: the recipe cell (have/need, the
// largest number, the chance, the stepper and keypad), the equipment check with its
// confirmation and the worn-equipment picker, and the three pages (jump links, the four-symbol
// tab's day, the worn-equipment toggle, prestige, the tutorial's grid).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "config/named_tables.h"
#include "core/setting_event_type.h"
#include "engine/text.h"
#include "equip.pb.h"
#include "game/bag/bag_view.h"
#include "game/bag/compose/cell/compose_cells.h"
#include "game/bag/compose/cell/compose_item_cell.h"
#include "game/bag/compose/compose_item_ctrl.h"
#include "game/bag/compose/compose_pages.h"
#include "game/bag/compose/select_compose_eq_view.h"
#include "game/bag/item_data.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "item.pb.h"
#include "item_process.pb.h"
#include "role.pb.h"
#include "setting.pb.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

using json = nlohmann::json;

// Items: 1501 ore (a material), 1001 sword (slot 0), 1305 bracelet (slots 4 and 5), 703 a
// four-symbol piece, 1003, 1309 and 2301 plain products. Money 3 is bound coins, 50 prestige.
constexpr const char* kTable = R"([
  [
    {"name": "材料", "id": [1501], "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
     "synthesis": [[{"awardId": 1001, "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
                     "consume": [{"type": 0, "id": 1501, "count": 3}], "rate": 2550}]]},
    {"name": "木剑", "id": [1001], "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
     "synthesis": [[{"awardId": 1003, "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
                     "consume": [{"type": 0, "id": 1001, "count": 1}]}]]},
    {"name": "手镯", "id": [1305], "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
     "synthesis": [[{"awardId": 1309, "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
                     "consume": [{"type": 0, "id": 1305, "count": 1}]}]]},
    {"name": "四象", "id": [703], "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
     "synthesis": [[{"awardId": 703, "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
                     "consume": [{"type": 0, "id": 1001, "count": 1}]}]]},
    {"name": "经验", "id": [2301], "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
     "synthesis": [[{"awardId": 2301, "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 10],
                     "consume": [{"type": 0, "id": 1501, "count": 2}, {"type": 3, "id": 0, "count": 100}]},
                    {"awardId": 2301, "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
                     "consume": [{"type": 0, "id": 1501, "count": 1}]},
                    {"awardId": 2301, "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
                     "consume": [{"type": 0, "id": 1305, "count": 2}]}]]}
  ],
  [],
  [
    {"name": "三甲", "page": 2, "id": [1], "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
     "synthesis": [[{"awardId": 2301, "openday": 1, "circle": [0, 10], "level": [1, 999], "consume": [{"type": 0, "id": 1501, "count": 1}]}]]},
    {"name": "三乙", "page": 1, "id": [2], "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
     "synthesis": [[{"awardId": 2301, "openday": 1, "circle": [0, 10], "level": [1, 999], "consume": [{"type": 0, "id": 1501, "count": 1}]}]]},
    {"name": "三丙", "page": 2, "id": [3], "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
     "synthesis": [[{"awardId": 2301, "openday": 1, "circle": [0, 10], "level": [1, 999], "consume": [{"type": 0, "id": 1501, "count": 1}]}]]},
    {"name": "三丁", "page": 2, "id": [4], "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
     "synthesis": [[{"awardId": 2301, "openday": 1, "circle": [0, 10], "level": [1, 999], "consume": [{"type": 0, "id": 1501, "count": 1}]}]]},
    {"name": "三戊", "page": 1, "id": [5], "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
     "synthesis": [[{"awardId": 2301, "openday": 1, "circle": [0, 10], "level": [1, 999], "consume": [{"type": 0, "id": 1501, "count": 1}]}]]}
  ],
  [], [], [], [], [], [], [], [], [],
  [
    {"name": "四象合成", "page": 2, "id": [1309], "openday": 1, "combineday": 0, "circle": [0, 10], "level": [1, 999],
     "synthesis": [[{"awardId": 703, "openday": 1, "circle": [0, 10], "level": [1, 999],
                     "consume": [{"type": 0, "id": 1305, "count": 1}], "mainConsume": [{"type": 50, "id": 0, "count": 10}]}]]}
  ]
])";

// Date and code together form the serial. Tests give each item a code of its own, so a request can
// be traced back to the exact copy.
ItemRecord Record(int id, std::uint32_t code, int num, int date = 7) {
  ItemRecord r;
  r.mutable_series()->set_date(date);
  r.mutable_series()->set_code(code);
  r.set_item_id(id);
  r.set_num(num);
  return r;
}

ItemDataWrapper Bag(int id, std::uint32_t code, int num) { return ItemData::FromRecord(Record(id, code, num)); }

// What one compose request carried; the worn serial by its code (0: none).
struct SentCompose {
  // The first three are the place in the table: type, group in the type and recipe in the group,
  // each from 1. item_id is the product, not the input.
  int type, index, item_index, item_id, num, use_gold, use_role_eq;
  std::uint32_t worn_code;
  // Lets whole lists of requests be compared with EXPECT_EQ, so an extra or missing one fails as
  // well.
  bool operator==(const SentCompose&) const = default;
};

// GoogleTest finds this by name and prints the fields when a comparison fails, instead of raw
// bytes.
void PrintTo(const SentCompose& s, std::ostream* os) {
  *os << "{" << s.type << "," << s.index << "," << s.item_index << "," << s.item_id << "," << s.num << "," << s.use_gold
      << "," << s.use_role_eq << "," << s.worn_code << "}";
}

// Place and product are fixed, since the cell tests vary just the inputs and the rate. The rate
// counts in ten-thousandths: 10000 is certain.
ComposeRecipePtr Recipe(std::vector<ComposeInput> all, int rate = 10000) {
  ComposeRecipe r;
  r.compose_type = 1;
  r.compose_index = 1;
  r.item_index = 1;
  r.award_id = 1003;
  r.all_consume = std::move(all);
  r.rate = rate;
  return std::make_shared<const ComposeRecipe>(std::move(r));
}

// A rare line of attribute 9.
constexpr std::uint32_t kRareLine = 9u | (100u << 16);

std::string Plain(const engine::RichText* t) {
  std::string out;
  if (t)
    for (const auto& seg : t->GetElements()) out += seg.text;
  return out;
}

// The colour of the first segment stands for the text. A null or empty text gives a default
// colour, so it does not count as green.
engine::Color3B SegColour(const engine::RichText* t) {
  return t && !t->GetElements().empty() ? t->GetElements().front().color : engine::Color3B{};
}

class BagComposeTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    // The table is shared by the whole process, so the one found here is kept and put back in
    // TearDown.
    saved_ = NamedTables::Get("EquipSynthesisConfig");
    NamedTables::Set("EquipSynthesisConfig", std::make_shared<const json>(json::parse(kTable)));
    ctrl = ComposeItemCtrl::Instance;
    ASSERT_TRUE(ctrl);
    RoleData& role = *RoleData::Instance;
    // Circle 0 and level 50 fit the table's wide ranges but miss the one recipe that ends at level
    // 10. Coins and prestige start at 0, so a test has to grant what it wants to spend.
    role.SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 0);
    role.SetAttr(OBJ_ATTR::CREATURE_LEVEL, 50);
    role.SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, 0);
    role.SetAttr(OBJ_ATTR::PROP_ACTOR_PRESTIGE, 0);
    OtherData::Instance->open_server_day = 10;
    OtherData::Instance->combined_server_day = 0;
    h.Push(SCSystemSettings());  // the role's settings block, so the worn-equipment flag is kept
    h.Step();
    SetUseRoleEq(false);
    ItemData::Instance->SetDataList({});
    // The controller is told about the role once table, attributes, days, setting and an empty bag
    // are in place, and then counts its tips from them.
    ctrl->OnRecvMainRoleInfo();
    ctrl->CheackAllTips();
    h.Step();
  }
  // Without this, later tests in the same process would read this file's small table.
  void TearDown() override { NamedTables::Set("EquipSynthesisConfig", saved_); }

  static void SetUseRoleEq(bool on) {
    SettingCtrl::Instance->SetGameDicRemindData({{MY_DIC_REMIND_TYPE::Compose_User_RoleEq_State, on}});
  }
  // The slot is written into deport_id of a copy, and the item arrives as a server message, on the
  // same way as in play.
  void Wear(int slot, ItemRecord r) {
    r.set_deport_id(slot);
    SCOneEquip msg;
    *msg.mutable_equip() = r;
    h.Push(msg);
    h.Step(2);
  }

  // Returns null when the window is missing or the tab holds another kind of page, so each caller
  // asserts it before use.
  ComposePage* OpenPage(int tab = TabIndex::bag_compose) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Bag, tab));
    h.Step(4);
    BagView* view = h.Window<BagView>(ViewName::Bag);
    EXPECT_TRUE(view && view->IsOpen());
    return view ? dynamic_cast<ComposePage*>(view->GetPage(tab)) : nullptr;
  }
  // Taps a second-level entry (from 1) of the page.
  void ChooseGroup(ComposePage* page, int entry) {
    // A failed ASSERT leaves this helper and not the calling test.
    ASSERT_TRUE(page && page->GetBtnList());
    ASSERT_TRUE(h.Click(page->GetBtnList()->GetItemAt(entry)));
    h.Step();
  }
  // The harness keeps what was sent, so each call lists the requests since the start of the test.
  // A later size of 1 therefore means that nothing was added.
  std::vector<SentCompose> Sent() {
    std::vector<SentCompose> out;
    for (const CSComposeEquipGem& m : h.Sent<CSComposeEquipGem>())
      out.push_back({m.compose_type(), m.compose_index(), m.item_index(), m.item_id(), m.num(), m.use_gold(),
                     m.use_role_eq(), m.has_role_eq_series() ? m.role_eq_series().code() : 0u});
    return out;
  }

  ComposeItemCtrl* ctrl = nullptr;
  TablePtr saved_;
};

TEST_F(BagComposeTest, TheLargestNumberIsWhatEveryShownInputCoversAtMostThirty) {
  // Each input allows have / need compositions, rounded down, and the smallest decides. 7 / 3
  // gives 2, and 100 / 3 = 33 is cut to 30. With 5 ores at 2 each and 150 coins at 100 each, 2 and
  // 1 give 1.
  struct Case {
    const char* what;
    std::vector<ComposeInput> inputs;
    int ore, coins;
    int largest;
    std::string first_text;
  } cases[] = {
      {"need 3 of 7", {{0, 1501, 3}}, 7, 0, 2, "黑铁矿石(7/3)"},
      {"need 3 of 100", {{0, 1501, 3}}, 100, 0, 30, "黑铁矿石(100/3)"},
      // The table lists the money first; the item shows first all the same.
      {"2 of 5 and 100 of 250 coins", {{3, 0, 100}, {0, 1501, 2}}, 5, 250, 2, "黑铁矿石(5/2)"},
      {"2 of 5 and 100 of 150 coins", {{3, 0, 100}, {0, 1501, 2}}, 5, 150, 1, "黑铁矿石(5/2)"},
      {"2 of 5 and 100 of 50 coins", {{3, 0, 100}, {0, 1501, 2}}, 5, 50, 0, "黑铁矿石(5/2)"},
      {"an input without config", {{0, 99999, 1}}, 0, 0, 0, "没有道具99999(0/1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ItemData::Instance->SetDataList({Bag(1501, 1, c.ore)});
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, c.coins);
    // The cell is built without a page, so its numbers come from the recipe, the bag and the
    // role's money alone.
    auto cell = engine::MakeRef<ComposeItemCell>();
    cell->Build();
    cell->SetData(Recipe(c.inputs));
    EXPECT_EQ(cell->GetMaxComposeNum(), c.largest);
    EXPECT_EQ(Plain(cell->GetInputText(1)), c.first_text);
    // Button, stepper and effect follow one condition. A cell without an effect node counts as
    // having it hidden.
    const bool open = c.largest > 0;
    EXPECT_EQ(cell->GetComposeBtn()->IsEnabled(), open);
    EXPECT_EQ(cell->GetStepper()->IsVisible(), open);
    EXPECT_EQ(cell->GetBtnEffect() && cell->GetBtnEffect()->IsVisible(), open);
    // Money leaves the row of inputs for a pane of its own, so the second input text stays hidden.
    // The pane shows the need of 100, whatever the role owns.
    if (c.inputs.size() == 2) {
      EXPECT_FALSE(cell->GetInputText(2)->IsVisible());
      ASSERT_TRUE(cell->GetMoneyPane()->IsVisible());
      EXPECT_EQ(cell->GetMoneyText()->GetString(), "100");
    } else {
      EXPECT_FALSE(cell->GetMoneyPane()->IsVisible());
    }
    // The hint has two wordings: text 1 when the cap of 30 sets the limit, text 2 when the inputs
    // do.
    if (c.largest == 30 || c.largest == 2) {
      cell->OnOpenKeypadWin();
      auto* hint = dynamic_cast<engine::Text*>(cell->GetKeypad()->GetChildByName("keypad_lbl_hint"));
      ASSERT_TRUE(hint);
      EXPECT_EQ(hint->GetString(), Language::Get("Bag", "MaxComposeAddText", c.largest == 30 ? 1 : 2).value_or("?"));
    }
  }
}

TEST_F(BagComposeTest, TheChanceShowsInWholePercentsBelowCertainty) {
  // The percentage is cut, not rounded: 2550 gives 25%, and 9999 stays at 99%, so an uncertain
  // recipe does not read as certain. At 10000 the pane is hidden.
  for (const auto& [rate, shown] :
       std::vector<std::pair<int, std::string>>{{2550, "25%"}, {9999, "99%"}, {10000, ""}}) {
    auto cell = engine::MakeRef<ComposeItemCell>();
    cell->Build();
    cell->SetData(Recipe({{0, 1501, 1}}, rate));
    EXPECT_EQ(cell->GetRatePane()->IsVisible(), !shown.empty()) << rate;
    if (!shown.empty()) {
      EXPECT_EQ(cell->GetRateText()->GetString(), shown);
    }
  }
}

TEST_F(BagComposeTest, TheStepperAndKeypadStayWithinOneAndTheLargestAndFiveFallsBackToOne) {
  ItemData::Instance->SetDataList({Bag(1501, 1, 30)});  // ten times
  auto cell = engine::MakeRef<ComposeItemCell>();
  cell->Build();
  cell->SetData(Recipe({{0, 1501, 3}}));
  ASSERT_EQ(cell->GetMaxComposeNum(), 10);
  // The number starts at 1, and the minus button leaves it there.
  cell->OnClickReduceBtn();
  EXPECT_EQ(cell->GetNowComposeNum(), 1);
  cell->OnOpenKeypadWin();
  NumKeypad* keypad = cell->GetKeypad();
  ASSERT_TRUE(keypad && keypad->IsVisible());
  // The two digits would make 99, but the keypad holds at 10, and OK passes that on to the cell.
  keypad->PressDigit(9);
  keypad->PressDigit(9);  // capped at the largest
  keypad->PressOk();
  EXPECT_EQ(cell->GetNowComposeNum(), 10);
  cell->OnClickAddBtn();
  EXPECT_EQ(cell->GetNowComposeNum(), 10);
  // A 0 from the keypad is lifted to 1, since composing nothing is no choice.
  cell->OnNumCallBack(0);
  EXPECT_EQ(cell->GetNowComposeNum(), 1);
  cell->OnNumCallBack(5);
  cell->OnClickAddBtn();
  cell->OnClickReduceBtn();
  EXPECT_EQ(cell->GetNowComposeNum(), 5);
  EXPECT_EQ(cell->GetNumText()->GetString(), "5");
  // Fewer ores: 5 no longer fits under 3 and starts over at 1, while 2 would have stayed.
  ItemData::Instance->SetDataList({Bag(1501, 1, 9)});
  // Flush works out the largest again: 9 / 3 = 3. A number above it is reset to 1 rather than
  // lowered to 3, while one that still fits is kept, as the 2 below shows.
  cell->Flush();
  EXPECT_EQ(cell->GetMaxComposeNum(), 3);
  EXPECT_EQ(cell->GetNowComposeNum(), 1);
  cell->OnNumCallBack(2);
  cell->Flush();
  EXPECT_EQ(cell->GetNowComposeNum(), 2);
}

TEST_F(BagComposeTest, AWornCopyWithRareLinesIsConfirmedAndItsSerialSent) {
  SetUseRoleEq(true);
  ItemRecord sword = Record(1001, 41, 1, 9);
  // The rare line is what makes the cell ask. A plain worn sword goes without a question, as the
  // next test shows.
  sword.set_jipin_attribute1(kRareLine);
  Wear(0, sword);
  ComposePage* page = OpenPage();
  ASSERT_TRUE(page);
  ChooseGroup(page, 2);  // 木剑: one sword makes 1003
  ComposeItemCell* cell = page->GetItemCell(0);
  ASSERT_TRUE(cell && cell->GetRecipe());
  EXPECT_EQ(Plain(cell->GetInputText(1)), "木剑(1/1)");  // the worn copy counts
  ASSERT_TRUE(h.Click(cell->GetComposeBtn()));
  h.Step();
  Alert* dialog = cell->GetDialog();
  ASSERT_TRUE(dialog && dialog->IsOpen());
  const std::string text = Plain(dialog->GetNode<engine::RichText>("rich_alert_content"));
  EXPECT_NE(text.find("木剑"), std::string::npos) << text;
  EXPECT_NE(text.find("极品"), std::string::npos) << text;
  // The product 1003 is no four-symbol piece, so the box that would silence the question is not
  // offered.
  EXPECT_FALSE(dialog->GetNode("layout_nolonger")->IsVisible());
  EXPECT_TRUE(Sent().empty());
  ASSERT_TRUE(h.Click(dialog->GetNode("btn_alert_ok")));
  h.Step();
  // Type 1, group 2, recipe 1, product 1003, one time, no gold, the worn flag on and the code of
  // the worn sword.
  EXPECT_EQ(Sent(), (std::vector<SentCompose>{{1, 2, 1, 1003, 1, 0, 1, 41}}));
}

TEST_F(BagComposeTest, TheWornToggleCountsAWornCopyForTheCellAndTheDots) {
  // The bag is empty and the setting starts off, so the worn sword is the one possible input and
  // counts for nothing yet.
  Wear(0, Record(1001, 42, 1, 9));
  ComposePage* page = OpenPage();
  ASSERT_TRUE(page);
  ChooseGroup(page, 2);
  ComposeItemCell* cell = page->GetItemCell(0);
  ASSERT_TRUE(cell);
  auto* entry = dynamic_cast<ComposeBtnCell*>(page->GetBtnList()->GetItemAt(2));
  ASSERT_TRUE(entry);
  // The four values are the green input text, the enabled button, the dot on the group entry and
  // the dot on the first tab. The lambda captures by reference, so it reads whatever entry points
  // to at the time of the call.
  auto state = [&] {
    return std::vector<bool>{
        SegColour(cell->GetInputText(1)) == engine::Color3B{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b},
        cell->GetComposeBtn()->IsEnabled(), entry->IsRemindShown(),
        page->GetTabbar()->GetToggleByIndex(1)->GetRemind()};
  };
  EXPECT_EQ(state(), (std::vector<bool>{false, false, false, false}));
  BagView* view = h.Window<BagView>(ViewName::Bag);
  ASSERT_TRUE(h.Click(view->GetNode("layout_compose_role_eq")));
  h.Step();
  // The entry is fetched again because the toggle may have rebuilt the list, and a stale pointer
  // would be read by state().
  entry = dynamic_cast<ComposeBtnCell*>(page->GetBtnList()->GetItemAt(2));
  ASSERT_TRUE(entry);
  EXPECT_TRUE(view->GetNode("img_compose_role_eq_tick")->IsVisible());
  EXPECT_EQ(state(), (std::vector<bool>{true, true, true, true}));
  // The worn copy goes without a question.
  ASSERT_TRUE(h.Click(cell->GetComposeBtn()));
  h.Step();
  EXPECT_EQ(Sent(), (std::vector<SentCompose>{{1, 2, 1, 1003, 1, 0, 1, 42}}));

  // No answer to the request reaches the client here, so the sword is still worn and switching the
  // setting off is what turns the four values back.
  ASSERT_TRUE(h.Click(view->GetNode("layout_compose_role_eq")));
  h.Step();
  entry = dynamic_cast<ComposeBtnCell*>(page->GetBtnList()->GetItemAt(2));
  EXPECT_EQ(state(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(BagComposeTest, TwoWornCopiesAreChosenInThePicker) {
  SetUseRoleEq(true);
  // One bracelet is needed and two are worn, so the cell cannot tell which one to give and opens
  // the picker instead of sending.
  Wear(4, Record(1305, 51, 1, 9));
  Wear(5, Record(1305, 52, 1, 9));
  ComposePage* page = OpenPage();
  ASSERT_TRUE(page);
  ChooseGroup(page, 3);  // 手镯: one bracelet makes 1309
  ComposeItemCell* cell = page->GetItemCell(0);
  ASSERT_TRUE(cell && cell->GetRecipe());
  ASSERT_TRUE(h.Click(cell->GetComposeBtn()));
  h.Step(2);
  auto* picker = h.Window<SelectComposeEqView>(ViewName::SelectComposeEqView);
  ASSERT_TRUE(picker && picker->IsOpen());
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(picker->GetShowList().size(), 2u);
  // The selection counts from 1 and 0 means nothing chosen, while the grid's cells count from 0:
  // the second bracelet is GetCell(1).
  EXPECT_EQ(picker->GetSelectIndex(), 0);

  // OK without a choice floats an error text, sends nothing and keeps the picker open, so the role
  // can still choose.
  ASSERT_TRUE(h.Click(picker->GetNode("btn_select_compose_eq_ok")));
  h.Step();
  EXPECT_TRUE(picker->IsOpen());
  EXPECT_TRUE(Sent().empty());
  const auto floated = test_support::FloatedErrorTexts();
  EXPECT_NE(std::find(floated.begin(), floated.end(), Language::Text("Common", "SelectItemText")), floated.end());

  BaseRender* second = picker->GetGrid()->GetCell(1);
  ASSERT_TRUE(h.Click(second));
  h.Step();
  // The cell is fetched again after the click rather than reusing the pointer from before, and the
  // first one is checked too, as a choice must mark one cell alone.
  auto* marked = dynamic_cast<SelectComposeItemCell*>(picker->GetGrid()->GetCell(1));
  ASSERT_TRUE(marked);
  EXPECT_TRUE(marked->IsMarked());
  EXPECT_FALSE(dynamic_cast<SelectComposeItemCell*>(picker->GetGrid()->GetCell(0))->IsMarked());
  ASSERT_TRUE(h.Click(picker->GetNode("btn_select_compose_eq_ok")));
  h.Step();
  EXPECT_FALSE(picker->IsOpen());
  // Code 52 is the bracelet in slot 5, the second one shown, which proves that the choice and not
  // the first match is sent.
  EXPECT_EQ(Sent(), (std::vector<SentCompose>{{1, 3, 1, 1309, 1, 0, 1, 52}}));

  // Every opening starts with nothing chosen; a refresh without a request changes nothing.
  ASSERT_TRUE(h.Click(cell->GetComposeBtn()));
  h.Step(2);
  EXPECT_EQ(picker->GetSelectIndex(), 0);
  // The request belongs to the opening, so a plain refresh must leave its product in place. Losing
  // it would leave OK with nothing to send.
  picker->Flush(0, "all");
  h.Step();
  ASSERT_TRUE(picker->GetRequest());
  EXPECT_EQ(picker->GetRequest()->award_id, 1309);
  ASSERT_TRUE(h.Click(picker->GetNode("btn_select_compose_eq_cancel")));
  h.Step();
  EXPECT_FALSE(picker->IsOpen());
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(BagComposeTest, TheDoNotRemindBoxSilencesFourSymbolProductsOnly) {
  ItemRecord sword = Record(1001, 43, 1);
  // The sword lies in the bag and is strengthened, which is the second reason for a question. As
  // it is not worn, the request below carries neither the worn flag nor a serial.
  sword.set_strengthen_level(3);
  ItemData::Instance->SetDataList({ItemData::FromRecord(sword)});
  ComposePage* page = OpenPage();
  ASSERT_TRUE(page);
  ChooseGroup(page, 4);  // 四象: the sword makes the four-symbol 703
  ComposeItemCell* cell = page->GetItemCell(0);
  ASSERT_TRUE(cell && cell->GetRecipe());
  ASSERT_TRUE(h.Click(cell->GetComposeBtn()));
  h.Step();
  Alert* dialog = cell->GetDialog();
  ASSERT_TRUE(dialog && dialog->IsOpen());
  EXPECT_NE(Plain(dialog->GetNode<engine::RichText>("rich_alert_content")).find("强化"), std::string::npos);
  ASSERT_TRUE(dialog->GetNode("layout_nolonger")->IsVisible());
  ASSERT_TRUE(h.Click(dialog->GetNode("layout_nolonger")));
  // The box takes effect as soon as it is pressed, and cancelling the dialog afterwards does not
  // undo it.
  EXPECT_FALSE(ctrl->GetShowComposeAlert());
  ASSERT_TRUE(h.Click(dialog->GetNode("btn_alert_cancel")));
  h.Step();
  EXPECT_TRUE(Sent().empty());

  // The same click now sends at once.
  ASSERT_TRUE(h.Click(cell->GetComposeBtn()));
  h.Step();
  EXPECT_FALSE(dialog->IsOpen());
  EXPECT_EQ(Sent(), (std::vector<SentCompose>{{1, 4, 1, 703, 1, 0, 0, 0}}));

  // The silence is tied to the product and not to the sword, so making 1003 from it brings the
  // question back.
  ChooseGroup(page, 2);  // the same sword into 1003 still asks
  cell = page->GetItemCell(0);
  ASSERT_TRUE(h.Click(cell->GetComposeBtn()));
  h.Step();
  ASSERT_TRUE(cell->GetDialog() && cell->GetDialog()->IsOpen());
  EXPECT_FALSE(cell->GetDialog()->GetNode("layout_nolonger")->IsVisible());
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(BagComposeTest, AJumpLinkPicksItsTabAndAfterATenthOfASecondItsEntry) {
  struct Case {
    int tab;
    int type_tab;       // the bar position of type 3
    int compose_index;  // what page 2 = 2 lands on
  } cases[] = {
      {TabIndex::bag_compose, 2, 2},        // the group whose index is 2
      {TabIndex::bag_goldEqCompose, 1, 3},  // the second entry of the list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    ComposePage* page = OpenPage(c.tab);
    ASSERT_TRUE(page);
    // Kept to show that the tab changes at once while the entry waits: right after the flush the
    // group is still the old one.
    const int before = page->GetComposeIndex();
    ctrl->SetPage1Index(3);
    ctrl->SetPage2Index(2);
    ViewManager::Instance->FlushView(ViewName::Bag, c.tab, "all");
    h.Step();
    EXPECT_EQ(page->GetTabbar()->GetCurSelectIndex(), c.type_tab);
    EXPECT_EQ(page->GetSelectType(), 3);
    // Both links are cleared as soon as they are read, so a later flush does not jump again.
    EXPECT_EQ(ctrl->GetPage1Index(), 0);
    EXPECT_EQ(ctrl->GetPage2Index(), 0);
    EXPECT_TRUE(page->HasDelayedSelect());
    EXPECT_EQ(page->GetComposeIndex(), before);
    // The delayed choice falls due after exactly this time, and the step behind it lets the page
    // draw the new group.
    h.Advance(ComposePage::kSelectDelay);
    h.Step();
    EXPECT_EQ(page->GetComposeIndex(), c.compose_index);
    ASSERT_FALSE(page->GetItemList()->GetDataList().empty());
  }
  // A type without a tab here leaves the tab and still uses the link up.
  ComposePage* page = OpenPage(TabIndex::bag_compose);
  ASSERT_TRUE(page);
  // Type 1 is selected first, so an unchanged type can be told from a jump. Type 2 has an empty
  // list in the table and no tab.
  page->GetTabbar()->SelectIndex(1);
  ctrl->SetPage1Index(2);
  ctrl->SetPage2Index(1);
  ViewManager::Instance->FlushView(ViewName::Bag, TabIndex::bag_compose, "all");
  h.Step();
  EXPECT_EQ(page->GetSelectType(), 1);
  EXPECT_EQ(ctrl->GetPage1Index(), 0);
  EXPECT_EQ(ctrl->GetPage2Index(), 0);
}

TEST_F(BagComposeTest, EachPageListsTheTypesItsRowAllows) {
  ComposePage* gold = OpenPage(TabIndex::bag_goldEqCompose);
  ASSERT_TRUE(gold);
  BagView* view = h.Window<BagView>(ViewName::Bag);
  // Type 13 is missing on server day 21 and there on day 22. On day 5 it is there as well when the
  // combined server is on its third day, so either count can open it.
  struct Case {
    int open_day, merge_day;
    std::vector<int> types;
  } cases[] = {{21, 0, {3}}, {22, 0, {3, 13}}, {5, 3, {3, 13}}};
  for (const Case& c : cases) {
    OtherData::Instance->open_server_day = c.open_day;
    OtherData::Instance->combined_server_day = c.merge_day;
    // The list of types is built with the page, so a changed day shows after the page is taken
    // down and set up again.
    gold->DeleteMe();
    gold->InitPage(view);
    EXPECT_EQ(gold->GetIndexArr(), c.types) << c.open_day << "/" << c.merge_day;
  }
  ComposePage* compose = OpenPage(TabIndex::bag_compose);
  ASSERT_TRUE(compose);
  EXPECT_EQ(compose->GetIndexArr(), (std::vector<int>{1, 3}));  // neither the exchange nor the jobs
  // A group shows only the recipes the role may see: the first of 经验 stops at level 10.
  ChooseGroup(compose, 5);
  std::vector<int> shown;
  // The rows hold shared recipes inside std::any. A recipe keeps its place in the table when one
  // before it is hidden, so the list starts at 2, and that number is what a request would carry.
  for (const std::any& row : compose->GetItemList()->GetDataList())
    shown.push_back((*std::any_cast<ComposeRecipePtr>(&row))->item_index);
  EXPECT_EQ(shown, (std::vector<int>{2, 3}));
}

TEST_F(BagComposeTest, PrestigeOnTheGoldTabRedrawsThePointsAndTheCosts) {
  // The day is set before the window opens, because the page reads it when it builds its tabs.
  OtherData::Instance->open_server_day = 22;
  // The bracelet covers the item half of the cost, so the button waits for the 10 prestige alone.
  ItemData::Instance->SetDataList({Bag(1305, 1, 1)});
  ComposePage* page = OpenPage(TabIndex::bag_goldEqCompose);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetIndexArr(), (std::vector<int>{3, 13}));
  ASSERT_TRUE(h.Click(page->GetTabbar()->GetToggleByIndex(2)));
  h.Step();
  ComposeItemCell* cell = page->GetItemCell(0);
  ASSERT_TRUE(cell && cell->GetRecipe());
  BagView* view = h.Window<BagView>(ViewName::Bag);
  auto* points = view->GetNode<engine::Text>("txt_gold_compose_points");
  ASSERT_TRUE(points);
  EXPECT_EQ(points->GetString(), "0");
  EXPECT_FALSE(cell->GetComposeBtn()->IsEnabled());
  // The points come as a server message instead of through SetAttr, which tests the whole way from
  // the message to the open page.
  SCMainRoleAttrChange change;
  auto* attr = change.add_attrs();
  attr->set_key(OBJ_ATTR::PROP_ACTOR_PRESTIGE);
  attr->set_value(10);
  h.Push(change);
  h.Step(2);
  // Exactly the needed amount is enough: with 10 of 10 the button opens and the cost turns green.
  EXPECT_EQ(points->GetString(), "10");
  EXPECT_TRUE(cell->GetComposeBtn()->IsEnabled());
  EXPECT_EQ(cell->GetMoneyText()->GetTextColor(),
            (engine::Color3B{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b}));
}

TEST_F(BagComposeTest, TheTutorialFindsARecipeCellsButtonUntilTheWindowLetsGo) {
  ItemData::Instance->SetDataList({Bag(1501, 1, 5)});
  ComposePage* page = OpenPage();
  ASSERT_TRUE(page);
  const ClientCommonButtonDic::Entry* entry = ClientCommonButtonDic::Get(CommonButtonType::COMPOSE_SCROLL_GRID);
  ASSERT_TRUE(entry && entry->element);
  ComposeItemCell* cell = page->GetItemCell(0);
  ASSERT_TRUE(cell);
  // The tutorial asks by position and gets the compose button rather than the cell. The first
  // group has one recipe, so position 1 has no button to point at.
  EXPECT_EQ(entry->element->GetGuideView(0), cell->GetComposeBtn());
  EXPECT_EQ(entry->element->GetGuideView(1), nullptr);  // an empty cell
  BagView* view = h.Window<BagView>(ViewName::Bag);
  view->Close();
  // The window is released as well as closed, since its nodes go with the release and a kept entry
  // would point at nothing. The entry is looked up anew below and the old pointer left alone.
  view->Release();
  h.Step();
  EXPECT_EQ(ClientCommonButtonDic::Get(CommonButtonType::COMPOSE_SCROLL_GRID), nullptr);
}

TEST_F(BagComposeTest, WornCopiesCountOnceAndOnlyWithTheSetting) {
  // The key joins the recipe's place in its group and its product: the third recipe of group 5,
  // which makes 2301.
  const std::string key = "3_2301";  // two bracelets make 2301
  // Walks type, group and key. A missing type or group means not affordable, so nothing is
  // inserted by looking.
  auto affordable = [&] {
    auto t = ctrl->compose_tip_list.find(1);
    if (t == ctrl->compose_tip_list.end()) return false;
    auto i = t->second.find(5);
    return i != t->second.end() && i->second.contains(key);
  };
  Wear(4, Record(1305, 61, 1, 9));
  // One worn and one in the bag make the two that are needed, but with the setting off just the
  // one in the bag counts.
  ItemData::Instance->SetDataList({Bag(1305, 62, 1)});
  EXPECT_FALSE(affordable());
  SetUseRoleEq(true);
  // The tips are counted again by hand after the setting is changed directly.
  ctrl->CheackAllTips();
  EXPECT_TRUE(affordable());
  // A recipe can take one worn copy at most, since a request carries a single worn serial. The
  // second worn bracelet therefore does not replace the one gone from the bag.
  Wear(5, Record(1305, 63, 1, 9));
  ItemData::Instance->SetDataList({});
  EXPECT_FALSE(affordable());  // two worn, none in the bag: one
}

}  // namespace
