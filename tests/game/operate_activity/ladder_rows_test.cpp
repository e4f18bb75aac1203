// The ladder rows, the consume gift tile and the race and ranking rows: what a tier shows in
// each state and what its buttons send.
#include <gtest/gtest.h>

#include <memory>

#include "agent/agent_adapter.h"
#include "agent/dev_agent_adapter.h"
#include "engine/anim_sprite.h"
#include "engine/platform/utf8.h"
#include "engine/text.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/item_series.h"
#include "game/equip/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/operate_activity_items.h"
#include "operate_activity_fixture.h"
#include "runtime/format_text.h"
#include "support/floated_texts.h"
#include "support/rich_plain.h"
#include "support/pay_recorder.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

// Builds single rows and tiles outside their pages, gives them data by hand and checks their child
// nodes by name, the claims they send and, for one row, the payment it starts. Some values come
// from the tier passed to SetData and others from the act's pushed data, so several tests
// schedule, load and push an act before filling the row. Rows are often filled again with changed
// data, which shows whether a refill leaves something stale. Place comes before SetData, because
// it gives the row its index and builds it.
class LadderRowTest : public OperateActTest {
 protected:
  // Takes the rows off the UI root and drops the references before the base fixture is torn down,
  // since the root outlives a single row.
  void TearDown() override {
    for (auto& c : hosted_) c->RemoveFromParent();
    hosted_.clear();
    OperateActTest::TearDown();
  }
  // Puts a row under the UI root, where it can be clicked, and builds it. The index is set first
  // because rows use it: the money rank shows it as the place, and the daily recharge row claims
  // by it. The reference kept in hosted_ lets TearDown detach the row.
  template <class Cell>
  engine::RefPtr<Cell> Place(engine::RefPtr<Cell> cell, int index = 1) {
    cell->SetIndex(index);
    cell->SetPosition(100, 100);
    XuiBaseView::GetUiRoot()->AddChild(cell, 500);
    hosted_.push_back(cell);
    cell->Build();
    return cell;
  }
  static std::vector<ItemDataWrapper> Items(int n) {
    std::vector<ItemDataWrapper> out;
    for (int i = 0; i < n; ++i) {
      ItemDataWrapper item;
      item.item_id = 1001 + i;
      item.num = 1;
      out.push_back(item);
    }
    return out;
  }
  // A missing node counts as hidden, so a false result does not prove that the node exists.
  static bool Shown(const engine::Node& row, const std::string& name) {
    const engine::Node* n = row.FindDescendantByName(name);
    return n && n->IsVisible();
  }
  // Gives a marker for a missing label, so a check for "" fails when the label is absent and not
  // merely empty.
  static std::string Text(const engine::Node& row, const std::string& name) {
    const auto* t = dynamic_cast<const engine::Text*>(row.FindDescendantByName(name));
    return t ? t->GetString() : std::string("<none>");
  }
  // Null when the node is missing or of another type, so one check covers both.
  template <class T>
  static T* Node(const engine::Node& row, const std::string& name) {
    return dynamic_cast<T*>(row.FindDescendantByName(name));
  }

  // Holds a reference to each placed row until TearDown has detached it.
  std::vector<engine::RefPtr<engine::Node>> hosted_;
};

TEST_F(LadderRowTest, ADayNumberSpendTierShowsItsAwardsStateAndNeed) {
  nlohmann::json row = OpenDay(1, 7);
  row["Rewards"] = {{{{"type", 0}, {"id", 1001}, {"count", 1}}}};
  row["Days"] = {5};
  Schedule(ID::DAY_NUM_SPEND, row);
  Load(ID::DAY_NUM_SPEND);
  OperateActData d;
  d.set_act_id(ID::DAY_NUM_SPEND);
  // The reached day count comes from the act's data, while the tier below brings only the days it
  // asks for.
  d.mutable_day_num()->set_day_num(2);
  PushData(d);
  auto cell = Place(engine::MakeRef<OperateDayNumSpendRender>(), 1);
  LadderTier t;
  t.idx = 1;
  t.day_cond = 5;
  t.awards = Items(3);
  t.state = 0;
  cell->SetData(t);
  EXPECT_EQ((std::vector<bool>{Shown(*cell, "item_1"), Shown(*cell, "item_3"), Shown(*cell, "item_4"),
                               Shown(*cell, "item_5")}),
            (std::vector<bool>{true, true, false, false}));
  // The tier asks for 5 days and 2 are reached, so the text counts 3.
  EXPECT_EQ(Text(*cell, "txt_need"), FormatText(*Language::Get("OperateActivity", "DayNumTexts", 2), 3));
  struct Case {
    // Optional, because a tier may have no state yet; the last case expects such a tier to look
    // like state 0.
    std::optional<int> state;
    bool enabled;
    const char* stamp;
    bool grey;
  };
  for (const Case& c : {Case{0, false, "stamp_46", true}, Case{1, true, "stamp_48", false},
                        Case{2, false, "stamp_47", true}, Case{std::nullopt, false, "stamp_46", true}}) {
    SCOPED_TRACE(c.stamp);
    t.state = c.state;
    cell->SetData(t);
    auto* btn = Node<engine::Button>(*cell, "btn_claim");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->IsEnabled(), c.enabled);
    auto* stamp = Node<engine::ImageView>(*cell, std::string("img_") + c.stamp);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->GetPath(), ResPath::GetCommon(c.stamp));
    EXPECT_EQ(stamp->IsGrey(), c.grey);
    // The need shows while the tier is not reached, and a tier without a state counts as not
    // reached.
    EXPECT_EQ(Text(*cell, "txt_need").empty(), c.state.value_or(0) != 0);
  }
  // A later flush of the same row with five awards shows all five.
  t.awards = Items(5);
  cell->SetData(t);
  EXPECT_TRUE(Shown(*cell, "item_5"));
  // The claim sends the tier once per click.
  t.state = 1;
  // The row was placed at index 1, so a claim for 2 shows that it sends the tier's own idx and not
  // its position.
  t.idx = 2;
  cell->SetData(t);
  // The row has been filled many times by now. Exactly one more claim must follow one click, so
  // refilling must not add further click handlers.
  const std::size_t before = Handles().size();
  ASSERT_TRUE(h.Click(cell->FindDescendantByName("btn_claim")));
  h.Step();
  const auto sent = Handles();
  ASSERT_EQ(sent.size(), before + 1);
  EXPECT_EQ(sent.back().act_id(), ID::DAY_NUM_SPEND);
  EXPECT_EQ(sent.back().award_index(), 2);
}

TEST_F(LadderRowTest, TheOtherLadderRowsShowTheirStateByTheirStyle) {
  LadderTier t;
  t.money = 100;
  t.awards = Items(2);
  // The accumulated rows show the need panel, the button or the stamp; the daily rows hide the
  // button once claimed.
  auto accu = Place(engine::MakeRef<OperateActAccumuChargeRender>(), 2);
  // Both rows are placed at index 2 and the tier's idx is left unset, so the claim at the end can
  // take its 2 only from the position.
  auto daily = Place(engine::MakeRef<OperateActDailyAccuChargeRender>(), 2);
  for (int state : {0, 1, 2}) {
    SCOPED_TRACE(state);
    t.state = state;
    accu->SetData(t);
    daily->SetData(t);
    EXPECT_EQ(Shown(*accu, "layout_not_reach"), state == 0);
    EXPECT_EQ(Shown(*accu, "btn_claim"), state == 1);
    EXPECT_EQ(Shown(*accu, "img_stamp"), state == 2);
    // The daily row keeps its button in state 0 but disabled; the accumulated row hides its button
    // and shows the need panel instead.
    EXPECT_EQ(Shown(*daily, "btn_claim"), state != 2);
    EXPECT_EQ(Node<engine::Button>(*daily, "btn_claim")->IsEnabled(), state == 1);
    EXPECT_EQ(Shown(*daily, "img_stamp"), state == 2);
  }
  // These rows claim by their position.
  t.state = 1;
  daily->SetData(t);
  ASSERT_TRUE(h.Click(daily->FindDescendantByName("btn_claim")));
  h.Step();
  EXPECT_EQ(Handles().back().act_id(), ID::DAILY_CHARGE);
  EXPECT_EQ(Handles().back().award_index(), 2);
}

// Each ladder row counts its need from its own amount: every act gets another amount, so a row
// reading another act's amount shows the wrong shortfall.
TEST_F(LadderRowTest, TheLadderRowsCountTheirNeedFromTheirOwnAmount) {
  const nlohmann::json awards = {{{{"type", 0}, {"id", 1001}, {"count", 1}}}};
  // Schedules, loads and fills one act with a single tier of 100, so that the acts differ only in
  // the amount reached.
  auto ladder = [&](int act, int count) {
    nlohmann::json row = OpenDay(1, 7);
    row["Rewards"] = awards;
    row["Gold"] = {100};
    Schedule(act, row);
    Load(act);
    OperateActData d;
    d.set_act_id(act);
    d.mutable_ladder()->set_count(count);
    d.mutable_ladder()->add_state_t(0);
    PushData(d);
  };
  // The shortfalls are 100 less the amount: 70, 60, 90 and 80. No two are alike, so a row that
  // reads another act's amount gives a wrong number. The four acts are all loaded before the first
  // row is filled.
  ladder(ID::ACCUMULATE_RECHARGE, 30);
  ladder(ID::ACCUMULATE_SPEND, 40);
  ladder(ID::DAILY_CHARGE, 10);
  ladder(ID::DAILY_SPEND, 20);
  nlohmann::json days = OpenDay(1, 7);
  days["Rewards"] = awards;
  days["Days"] = {5};
  // Here Gold is a single number for the whole act, unlike the list with one amount per tier
  // above.
  days["Gold"] = 880;
  Schedule(ID::DAY_NUM_CHARGE, days);
  Load(ID::DAY_NUM_CHARGE);
  OperateActData d;
  d.set_act_id(ID::DAY_NUM_CHARGE);
  d.mutable_day_num()->set_day_num(2);
  d.mutable_day_num()->add_state_t(0);
  PushData(d);

  // Runs the expected title through the same rich text parser as the game, so that markup does not
  // count in the comparison.
  auto plain = [](const std::string& rich_text) {
    auto rich = engine::MakeRef<engine::RichText>();
    RichTextUtil::ParseRichText(rich.get(), rich_text, 20);
    return test_support::RichPlain(rich.get());
  };
  // An index above 0 picks one entry of a text list, and 0 reads the key as a plain text. A
  // missing list entry turns into "?", which fails the comparison without dereferencing an empty
  // value.
  auto entry = [](std::string_view module, std::string_view key, int i) {
    return i > 0 ? Language::Get(module, key, i).value_or("?") : Language::Text(module, key);
  };
  struct Case {
    engine::RefPtr<OperateLadderRender> row;
    std::int64_t need;  // what the tier still lacks
    std::string title;
    // Set for the two daily rows, which clear their need text once the tier is reached.
    bool daily;
  };
  const Case cases[] = {
      {engine::MakeRef<OperateActAccumuChargeRender>(), 70,
       FormatText(entry("OperateActivity", "NeedMoneyCond", 1), 100), false},
      {engine::MakeRef<OperateAccumuSpendRender>(), 60, FormatText(entry("OperateActivity", "NeedMoneyCond", 2), 100),
       false},
      {engine::MakeRef<OperateActDailyAccuChargeRender>(), 90, FormatText(entry("Limited", "Reward", 0), 100), true},
      {engine::MakeRef<OperateDailySpendRender>(), 80, FormatText(entry("Limited", "Consume", 0), 100), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row->Kind());
    Place(c.row, 1);
    LadderTier t;
    t.idx = 1;
    t.money = 100;
    t.awards = Items(1);
    for (int state : {0, 1, 2}) {
      t.state = state;
      c.row->SetData(t);
      const std::string need = FormatText(entry("Limited", "Need", 0), c.need);
      // The accumulated rows keep the text in states 1 and 2 as well; the daily rows show it in
      // state 0 and empty it afterwards.
      EXPECT_EQ(Text(*c.row, "txt_need"), c.daily && state != 0 ? "" : need) << state;
      EXPECT_EQ(test_support::RichPlain(Node<engine::RichText>(*c.row, "rich_title")), plain(c.title)) << state;
      EXPECT_FALSE(c.row->FindDescendantByName("txt_cond")) << "no condition line";
    }
  }
  // The day-number recharge counts days, and names the amount a day needs.
  auto day_row = Place(engine::MakeRef<OperateDayNumChargeRender>(), 1);
  LadderTier t;
  t.idx = 1;
  t.day_cond = 5;
  t.state = 0;
  t.awards = Items(1);
  day_row->SetData(t);
  // 5 days asked for less 2 reached leaves 3.
  EXPECT_EQ(Text(*day_row, "txt_need"), FormatText(entry("OperateActivity", "DayNumTexts", 2), 3));
  EXPECT_EQ(test_support::RichPlain(Node<engine::RichText>(*day_row, "rich_title")),
            plain(FormatText(entry("OperateActivity", "DayNumTexts", 3), 5)));
  // The 880 is the act's configured amount; the tier passed to the row does not contain it.
  EXPECT_EQ(Text(*day_row, "txt_cond"), FormatText(entry("OperateActivity", "DayNumTexts", 8), 5, 880));
}

TEST_F(LadderRowTest, AOnceChargeTierPaysItsPriceThenClaims) {
  auto owned = std::make_unique<PayRecorder>();
  // Taken before ownership moves to the agent adapter, so that the recorded payments can still be
  // read.
  PayRecorder* adapter = owned.get();
  AgentAdapter::SetCurrent(std::move(owned));
  GameVoManager* vo = GameVoManager::Instance;
  ASSERT_TRUE(vo && vo->HasMainRoleVo());
  // A value of the test's own, to be found again in the payment.
  vo->GetUserVo().real_server_id = 7;
  const std::int64_t role_id = vo->GetUserVo().GetNowRole();
  const std::string role_name = vo->GetMainRoleVo().name;
  // A zero id or an empty name would let the payment checks below pass on fields that were never
  // filled.
  ASSERT_GT(role_id, 0);
  ASSERT_FALSE(role_name.empty());
  auto cell = Place(engine::MakeRef<OperateActTimeLimitOnceRender>(), 1);
  LadderTier t;
  // Differs from the row's index 1, so the claim further down shows which of the two is sent.
  t.idx = 2;
  t.money = 30;
  t.state = 0;
  t.desc = "三十元礼包";
  cell->SetData(t);
  auto* btn = Node<engine::Button>(*cell, "btn_buy");
  ASSERT_TRUE(btn);
  EXPECT_EQ(btn->GetTitleText(), "￥ 30");
  ASSERT_TRUE(h.Click(btn));
  h.Step();
  ASSERT_EQ(adapter->pays.size(), 1u);
  // The price goes to the payment as it stands, 30 for 30, with no conversion.
  EXPECT_EQ(adapter->pays[0].amount_yuan, 30);
  EXPECT_EQ(adapter->pays[0].role_id, role_id);
  EXPECT_EQ(adapter->pays[0].role_name, role_name);
  EXPECT_EQ(adapter->pays[0].server_id, 7);
  // Claimable once the server says it was bought.
  t.state = 1;
  // The same button changes from paying to claiming, so the pointer taken above is used on.
  cell->SetData(t);
  EXPECT_EQ(btn->GetTitleText(), *Language::Get("OperateActivity", "FetchStateTexts", 1));
  ASSERT_TRUE(h.Click(btn));
  h.Step();
  EXPECT_EQ(Handles().back().act_id(), ID::TIME_LIMIT_ONCE_CHARGE);
  EXPECT_EQ(Handles().back().award_index(), 2);
  // A price of 0 pays nothing and says so.
  t.state = 0;
  t.money = 0;
  cell->SetData(t);
  EXPECT_EQ(btn->GetTitleText(), "￥ 0");
  ASSERT_TRUE(h.Click(btn));
  h.Step();
  // Still the one payment from the first click.
  EXPECT_EQ(adapter->pays.size(), 1u);
  const std::vector<std::string> floated = test_support::FloatedErrorTexts();
  // Makes sure that there is a floated text before the last one is read.
  ASSERT_FALSE(floated.empty());
  EXPECT_EQ(floated.back(), "充值失败!!!");
  // Claimed: the button does nothing.
  t.state = 2;
  cell->SetData(t);
  EXPECT_FALSE(btn->IsEnabled());
  // Installing another adapter ends the recorder's turn as the current one; the adapter pointer is
  // not used after this.
  AgentAdapter::SetCurrent(std::make_unique<DevAgentAdapter>());
}

TEST_F(LadderRowTest, TheGodWeaponProgressCountsWornTiersAndTheConsumeTileItsState) {
  // Slot 0 wears a piece whose tier meets the condition; slot 1 is empty.
  ItemDataWrapper worn;
  worn.item_id = 1010;
  worn.num = 1;
  // The slot that the condition pairs below refer to.
  worn.deport_id = 0;
  worn.series = ItemSeries(7, 99);
  EquipData::Instance->SetDataList({worn});
  // The conditions are built from the item's configured tier, so the test holds if that tier
  // changes in the configuration.
  const ItemConfigPtr cfg = ItemData::Config(1010);
  ASSERT_TRUE(cfg);
  auto cell = Place(engine::MakeRef<GodWeaponStandardRender>(), 1);
  GodWeaponStandardRow row;
  row.idx = 2;
  // Each pair is a slot and the lowest tier it needs. Slot 0 meets its pair exactly and slot 1 is
  // empty, so one of two counts.
  row.cond = {{0, cfg->tier}, {1, 1}};
  cell->SetData(row);
  auto* progress = Node<engine::Text>(*cell, "txt_progress");
  ASSERT_TRUE(progress);
  // The game and the engine have colour types of their own; this turns one into the other for the
  // comparison.
  auto colour = [](const COLOR3B& c) { return engine::Color3B{c.r, c.g, c.b}; };
  EXPECT_EQ(progress->GetString(), "1/2");
  EXPECT_EQ(progress->GetTextColor(), colour(COLOR3B::RED));
  // Both pairs name slot 0, so the one worn piece counts twice and the progress is full, which
  // also turns the text green.
  row.cond = {{0, cfg->tier}, {0, cfg->tier}};
  cell->SetData(row);
  EXPECT_EQ(progress->GetString(), "2/2");
  EXPECT_EQ(progress->GetTextColor(), colour(COLOR3B::GREEN));
  // Asking for one tier more than the piece has fails the first pair, while the second still
  // counts.
  row.cond = {{0, cfg->tier + 1}, {0, cfg->tier}};
  cell->SetData(row);
  EXPECT_EQ(progress->GetString(), "1/2") << "a tier too low does not count";

  // The consume tile: the stamp only in state 2, the box effect only while selected.
  nlohmann::json sched = OpenDay(1, 7);
  // The configuration has no ladder of its own: the tiles get their entries by hand and need only
  // the act's pushed states.
  Schedule(ID::ADDUP_CONSUME_GIFT, sched);
  Load(ID::ADDUP_CONSUME_GIFT);
  OperateActData d;
  d.set_act_id(ID::ADDUP_CONSUME_GIFT);
  for (int s : {2, 1}) {
    auto* e = d.mutable_addup_consume_gift()->add_state_t();
    // Read after the entry was added, so the states 2 and 1 belong to tiers 1 and 2.
    e->set_idx(d.addup_consume_gift().state_t_size());
    e->set_state(s);
  }
  PushData(d);
  auto tile1 = Place(engine::MakeRef<OperactAddupConsumeGiftCell>(), 1);
  auto tile2 = Place(engine::MakeRef<OperactAddupConsumeGiftCell>(), 2);
  // The entry holds no state. Its last field, the tier number, links it to the pushed state, so
  // tile 1 finds state 2 and shows the stamp.
  tile1->SetData(ConsumeGiftEntry{100, nlohmann::json::array(), 1});
  tile2->SetData(ConsumeGiftEntry{200, nlohmann::json::array(), 2});
  EXPECT_TRUE(Shown(*tile1, "img_stamp"));
  EXPECT_FALSE(Shown(*tile2, "img_stamp"));
  EXPECT_FALSE(tile2->GetBoxEffect()->IsVisible());
  tile2->SetSelect(true);
  EXPECT_TRUE(tile2->GetBoxEffect()->IsVisible());
  EXPECT_TRUE(Shown(*tile2, "img_select"));
  // Deselecting is checked as well, so that the frame and the effect do not stay on after a tap
  // elsewhere.
  tile2->SetSelect(false);
  EXPECT_FALSE(tile2->GetBoxEffect()->IsVisible());
  EXPECT_FALSE(Shown(*tile2, "img_select"));
}

TEST_F(LadderRowTest, RaceAndRankRowsShowTheirCountIconAndStrip) {
  auto race = Place(engine::MakeRef<OperateSportsItem>(), 1);
  SportsTier t;
  t.act_id = ID::SCARE_RING_SPORTS;
  t.idx = 1;
  // A maximum of -1 stands for no limit, as the text checked below shows.
  t.max_cnt = -1;
  t.state = 0;
  t.desc = "达到10级";
  t.awards = Items(4);
  race->SetData(t);
  EXPECT_EQ(Text(*race, "txt_rest_cnt"), Language::Text("OpenServiceAcitivity", "NoLimit"));
  EXPECT_EQ(Node<engine::ImageView>(*race, "img_icon")->GetPath(), ResPath::GetOperateActsRes("icon_20"));
  // Four awards were given, yet the fourth cell must not exist at all, not just be hidden.
  EXPECT_FALSE(Shown(*race, "item_4") || race->FindDescendantByName("item_4"));
  EXPECT_EQ(Node<engine::ImageView>(*race, "img_stamp")->GetPath(), ResPath::GetCommon("stamp_3"));
  // A tier sent by mail to the first player: icon, awards and description only.
  SportsTier mail = t;
  // No known act has this id here, and the row falls back to icon_1.
  mail.act_id = 9999;
  mail.top1_name = "第一人";
  mail.top1_role_id = 7;
  // A limit, a rest count and a claimable state are set on purpose: a tier sent by mail must show
  // none of them.
  mail.max_cnt = 5;
  mail.rest_cnt = 2;
  mail.state = 1;
  mail.desc = "首位";
  race->SetData(mail);
  EXPECT_EQ(Node<engine::ImageView>(*race, "img_icon")->GetPath(), ResPath::GetOperateActsRes("icon_1"));
  EXPECT_EQ(Text(*race, "txt_name"), "首位");
  // The text is still the one the first tier left, since this kind of tier does not write the
  // count.
  EXPECT_EQ(Text(*race, "txt_rest_cnt"), Language::Text("OpenServiceAcitivity", "NoLimit"));
  EXPECT_FALSE(Shown(*race, "btn_fetch"));

  // A ranking row of the new ranks: its name in the second text, and an empty award list keeps
  // the cells shown before.
  auto rank = Place(engine::MakeRef<OperateSportsRankItem>(), 1);
  SportsRankTier r;
  r.act_id = ID::NEW_CHARGE_RANK;
  r.desc = "第1名";
  r.awards = Items(3);
  rank->SetData(r);
  EXPECT_FALSE(Shown(*rank, "txt_name_1"));
  EXPECT_TRUE(Shown(*rank, "txt_name_2"));
  EXPECT_EQ(Text(*rank, "txt_min"), "");
  EXPECT_EQ(rank->GetStrip().CellCount(), 3u);
  // The strip grows with its cells: three of them make 3 * 80 + 2 * 2 = 244.
  EXPECT_DOUBLE_EQ(rank->GetStrip().GetView()->GetContentSize().width, 3 * 80 + 2 * 2);
  r.awards.clear();
  rank->SetData(r);
  // The row keeps its three cells although the new list is empty, so an empty list does not clear
  // the strip.
  EXPECT_EQ(rank->GetStrip().CellCount(), 3u);

  // A great-recharge tier of the rank configuration always carries its minimum, 0 included: the
  // minimum line and the first name text show.
  SportsRankTier great;
  great.act_id = ID::GREATE_RECHARGE_RANK;
  great.desc = "第2名";
  // Zero is a real minimum here and must be written out, whereas the row before, of a new rank,
  // left this text empty.
  great.need_min_value = 0;
  great.need_min_charge = 0;
  rank->SetData(great);
  EXPECT_TRUE(Shown(*rank, "txt_name_1"));
  EXPECT_FALSE(Shown(*rank, "txt_name_2"));
  EXPECT_EQ(Text(*rank, "txt_min"),
            FormatText(Language::Get("OperateActivity", "RankMinTexts", 1).value_or("?"), std::int64_t{0}));
  // Another configuration rank shows its recharge minimum, 0 included.
  great.act_id = ID::RECHARGE_RANK;
  rank->SetData(great);
  // The same tier under another act takes another text, entry 3 where the great recharge took
  // entry 1.
  EXPECT_EQ(Text(*rank, "txt_min"),
            FormatText(Language::Get("OperateActivity", "RankMinTexts", 3).value_or("?"), std::int64_t{0}));
}

TEST_F(LadderRowTest, MoneyRankLinesCrownTheFirstThreeAndNameAValidText) {
  MoneyRankLine line;
  line.act_id = ID::SPEND_RANK;
  // The byte 0xFF cannot occur in UTF-8, so the name is invalid text until the row has dealt with
  // it.
  line.name = std::string("s1.\xff豪客");
  line.need_min_value = 1000;
  line.awards = Items(2);
  // The index is the place in the ranking: 3 is the last place with a crown, and 4 the first that
  // shows its number.
  auto third = Place(engine::MakeRef<OperateMoneyRankItem>(), 3);
  auto fourth = Place(engine::MakeRef<OperateMoneyRankItem>(), 4);
  third->SetData(line);
  fourth->SetData(line);
  EXPECT_TRUE(Shown(*third, "img_crown"));
  EXPECT_EQ(Node<engine::ImageView>(*third, "img_crown")->GetPath(), ResPath::GetRankingList("bg_crowns_3"));
  EXPECT_EQ(Text(*third, "txt_rank"), "");
  EXPECT_FALSE(Shown(*fourth, "img_crown"));
  EXPECT_EQ(Text(*fourth, "txt_rank"), "4");
  EXPECT_TRUE(engine::utf8::IsValid(Text(*fourth, "txt_name")));
  // An empty text would be valid as well, so the readable part of the name must also have
  // survived.
  EXPECT_NE(Text(*fourth, "txt_name").find("豪客"), std::string::npos);

  // The minimum: a spend rank's in diamonds, a recharge rank's in yuan.
  auto desc = [](const engine::Node& row) {
    const auto* rich = dynamic_cast<const engine::RichText*>(row.FindDescendantByName("rich_desc"));
    return rich ? test_support::RichPlain(rich) : "<none>";
  };
  line.need_min_value = 1005;
  fourth->SetData(line);
  EXPECT_EQ(desc(*fourth), "上榜需消费1005元宝");
  // The expected amount comes from the game's own conversion, so the test does not fix a rate.
  const std::int64_t yuan = ItemData::DiamondToRmbYuan(1005);
  ASSERT_GT(yuan, 0);
  // Were the two amounts equal, a row showing the wrong unit's number would go unnoticed.
  ASSERT_LT(yuan, 1005) << "diamonds and yuan differ";
  // Only the act changes; the same minimum of 1005 must now come out in yuan.
  line.act_id = ID::RECHARGE_RANK;
  fourth->SetData(line);
  EXPECT_EQ(desc(*fourth), "上榜需充值" + std::to_string(yuan) + "元");
}

}  // namespace
