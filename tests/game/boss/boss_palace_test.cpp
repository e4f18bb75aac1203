// The palace windows (cards, count-downs and the shared timer request) and the welkin rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autopilot.h"
#include "boss.pb.h"
#include "engine/text.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_palace_view.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_welkin_view.h"
#include "game/common/base_cell.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/view_name.h"
#include "game/common/model_animate.h"
#include "game/role/role_data.h"
#include "engine/list_view.h"
#include "game/common/colours.h"
#include "game/common/res_path.h"
#include "runtime/format_text.h"
#include "other.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// Drives the palace windows and the welkin reward window with pushed server messages and role
// attributes, then checks the nodes found by path, the views' getters and the client messages
// sent. A pushed message needs a step before its effect can be read, so the helpers push and step
// together. Timed behaviour is reached by advancing the clock. Sent messages add up over a test,
// so the timer tests compare against a count taken earlier. The cross-palace tests build on the
// same fixture but set the home server's day and the gold before they open their window.
template <class T>
T* Find(const std::string& path) {
  // Null means either no node at the path or a node of another class, so the absence checks ask
  // for the base engine::Node.
  return dynamic_cast<T*>(Autopilot::FindNode(path));
}

// Every test here starts on open-server day 3, and the gates of the home palace are judged against
// that day.
class BossPalaceTest : public InGameTest {
 protected:
  void SetUp() override {
    // The base set-up runs first because the pushes below already use h.
    InGameTest::SetUp();
    SCOpenServerDays days;
    days.set_open_server_day(3);
    h.Push(days);
    // Handles the day before a test opens a window, so cards built later see day 3.
    h.Step();
    test_support::OpenEveryWindow();
  }
  // Record k for card k.
  void PushTimes(std::initializer_list<int> fresh_times) {
    // The message has no card number: a record's place in the list decides its card, and a short
    // list says nothing about the later cards.
    SCHuanMieBossDataBack msg;
    for (int fresh : fresh_times) msg.add_info()->set_fresh_time(fresh);
    h.Push(msg);
    h.Step();
  }
  // Counts from the start of the test, including the request a window makes by itself on opening.
  std::size_t Requests() { return h.Sent<CSReqMeiHunMoGongInfo>().size(); }
};

TEST_F(BossPalaceTest, CardsGateByOpenDayShowAtMostThreeAwardsAndEnterByIndex) {
  ViewManager::Instance->Open(ViewName::HuanMieMoGongView);
  h.Step(2);
  auto* view = h.Window<HuanMieMoGongView>(ViewName::HuanMieMoGongView);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->GetCard(3), nullptr);
  auto* wait = Find<engine::Text>("palace_card_3/text_not_open");
  ASSERT_NE(wait, nullptr);
  // The text gives the days still to wait, 5 - 3 = 2, not the opening day.
  EXPECT_NE(wait->GetString().find('2'), std::string::npos);  // day 5 on day 3
  // A closed card has no enter button at all, so there is nothing to click before its day.
  EXPECT_EQ(Find<engine::Node>("palace_card_3/go_btn"), nullptr);
  EXPECT_NE(Find<engine::Node>("palace_card_1/palace_award_3"), nullptr);  // five records fill three cells
  EXPECT_NE(Find<engine::Node>("palace_card_2/palace_award_1"), nullptr);
  // Cells are made per award: card 2 has one, so no empty second cell may appear.
  EXPECT_EQ(Find<engine::Node>("palace_card_2/palace_award_2"), nullptr);
  ASSERT_TRUE(h.Click("palace_card_2/go_btn"));
  const auto sent = h.Sent<CSEnterHuanMieBoss>();
  ASSERT_EQ(sent.size(), 1u);
  // The index sent is the card's position counted from 1.
  EXPECT_EQ(sent[0].index(), 2);
  h.Advance(0.4);
  EXPECT_EQ(Requests(), 1u);  // asked once the cards exist
}

// Three cards run out together, and the shared timer has to turn that into one request, repeated
// each second until new times arrive.
TEST_F(BossPalaceTest, CardsAtZeroShareOneRequestASecondUntilAnAnswer) {
  ViewManager::Instance->Open(ViewName::HuanMieMoGongView);
  h.Step(2);
  auto* view = h.Window<HuanMieMoGongView>(ViewName::HuanMieMoGongView);
  ASSERT_NE(view, nullptr);
  // Lets the request made on opening go out first, so the baseline below already contains it.
  h.Advance(0.4);
  const std::size_t before = Requests();
  PushTimes({2, 2, 2});
  EXPECT_EQ(Find<engine::Text>("palace_card_1/djs")->GetString(),
            "00:00:02" + Language::Text("Boss", "BossRemainTimeTip"));
  h.Advance(2.05);  // all three reach 0 in the same tick
  // One more request, not one for each of the three cards.
  EXPECT_EQ(Requests(), before + 1);
  // A count-down that runs out locally leaves the text empty; the refreshed text waits for the
  // server to send 0.
  EXPECT_EQ(Find<engine::Text>("palace_card_1/djs")->GetString(), "");
  h.Advance(3);
  const std::size_t asked = Requests() - before;
  // One request at zero and about one in each of the next three seconds makes 4; the bounds leave
  // one either way for tick timing. Separate timers would give about 12.
  EXPECT_GE(asked, 3u);
  EXPECT_LE(asked, 5u);  // one a second, not three
  PushTimes({0, 0, 0});
  const std::size_t stopped = Requests();
  // Two seconds would show at least one more request if the answer had not stopped the repeat,
  // although the times are still 0.
  h.Advance(2);
  EXPECT_EQ(Requests(), stopped);
  EXPECT_EQ(Find<engine::Text>("palace_card_2/djs")->GetString(), "已刷新");
  // The records go to the cards in order.
  PushTimes({0, 40});
  // Card 1 takes the 0 and card 2 the 40, so a refreshed card does not shift the records after it.
  EXPECT_EQ(view->GetCard(1)->CountDown(), 0);
  EXPECT_EQ(Find<engine::Text>("palace_card_1/djs")->GetString(), "已刷新");
  EXPECT_EQ(Find<engine::Text>("palace_card_2/djs")->GetString(),
            "00:00:40" + Language::Text("Boss", "BossRemainTimeTip"));
  // A closed window gets nothing.
  ViewManager::Instance->Close(ViewName::HuanMieMoGongView);
  h.Step();
  PushTimes({50});
  // The view object outlives the close, so its card can still be read: it keeps 0 instead of
  // taking the 50.
  EXPECT_EQ(view->GetCard(1)->CountDown(), 0);
}

TEST_F(BossPalaceTest, WelkinParametersNeedTwoWholeNumbers) {
  struct Case {
    const char* text;
    // An empty optional means the text was refused, which differs from a pair whose second number
    // is 0.
    std::optional<std::pair<int, int>> want;
  } cases[] = {
      {"3 2", std::pair{3, 2}}, {"3 0", std::pair{3, 0}}, {"3", std::pair{3, 0}},           {"abc", std::nullopt},
      {"3 x", std::nullopt},    {"", std::nullopt},       {"-1 999999999999", std::nullopt}};
  // A lone number is accepted with 0 as the second, so "3" equals "3 0". A second word that is not
  // a number refuses the whole text, as does the last case, whose second number does not fit an
  // int.
  for (const Case& c : cases) EXPECT_EQ(WeKinView::ParseParam(c.text), c.want) << c.text;
}

TEST_F(BossPalaceTest, TheWelkinWindowListsTheFloorsExtraRewardsBeforeItsOwn) {
  // Opens the window the way the server does, by a message carrying the parameter text, so the
  // parsing and the filling of the cells are both covered.
  auto open = [&](const char* param) {
    SCOpenView msg;
    msg.set_view_type(608);
    msg.set_param_str(param);
    h.Push(msg);
    // Reopening with other parameters refills the window, so each result must be read before the
    // next call.
    h.Step(3);
    return h.Window<WeKinView>(ViewName::Welkin);
  };
  // The defaulted comparison lets whole reward lists be compared, order and amounts included.
  struct Shown {
    int id, num;
    bool operator==(const Shown&) const = default;
  };
  // Skips hidden cells, because a cell can exist without showing a reward in the present list.
  auto cells = [](WeKinView* view) {
    std::vector<Shown> out;
    for (int k = 1; k <= 4; ++k) {
      const BaseCell* cell = view->GetCell(k);
      if (cell && cell->IsVisible() && cell->GetItem()) out.push_back({cell->GetItem()->item_id, cell->GetItem()->num});
    }
    return out;
  };
  // If gold had no item, -1 would make the comparisons below fail instead of reading an empty
  // optional.
  const int gold = ItemData::GetVirtualItemId(2).value_or(-1);
  // Floor 3's extra index 2 (the dungeon's table), then the floor's own twelve-palace awards.
  WeKinView* view = open("3 2");
  ASSERT_TRUE(view && view->IsOpen());
  EXPECT_TRUE(view->IsMoveAutoClose());
  // The first two come from extra index 2 and the last two are the floor's own. Item 26 appears in
  // both parts and stays as two cells, 5 and 2, not one of 7.
  EXPECT_EQ(cells(view), (std::vector<Shown>{{26, 5}, {25, 1}, {26, 2}, {gold, 5000}}));
  // The format takes the extra index first and the floor second.
  EXPECT_EQ(Find<engine::Text>("txt_desc")->GetString(), FormatText(Language::Text("Boss", "Desc"), 2, 3));
  view = open("3 1");
  EXPECT_EQ(cells(view), (std::vector<Shown>{{25, 3}, {26, 2}, {gold, 5000}}));
  view = open("3 0");
  EXPECT_EQ(cells(view), (std::vector<Shown>{{26, 2}, {gold, 5000}})) << "index 0: the floor's own only";
  view = open("2 2");
  // An index without a row adds nothing and is no error: the floor's own rewards still show.
  EXPECT_EQ(cells(view), (std::vector<Shown>{{25, 2}, {26, 1}})) << "floor 2 has no index 2";

  view = open("1 0");
  ASSERT_NE(view->GetCell(1), nullptr);
  EXPECT_TRUE(view->GetCell(1)->IsVisible());
  // The second cell exists but is hidden, which is why the helper above tests visibility.
  EXPECT_FALSE(view->GetCell(2)->IsVisible());
  EXPECT_DOUBLE_EQ(view->GetCell(1)->GetPosition().x, 50 + 160);  // one reward sits 160 right
  // With index 0 the description names only the floor and does not use the two-number format.
  EXPECT_EQ(Find<engine::Text>("txt_desc")->GetString(), "十二宫第1层奖励");
}

// The cross palace: five shipped bosses on days 5, 7, 9, 10 (cost 2, 4, 6, 8 gold), three cards
// in view.
class CrossPalaceTest : public BossPalaceTest {
 protected:
  // Both attributes are set before the window opens, so the cards are built with them. The home
  // day is separate from the day 3 pushed in the set-up.
  CrossHuanMieMoGongView* Open(int home_day, std::int64_t gold) {
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_NSERVER_OPENDAY, home_day);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, gold);
    ViewManager::Instance->Open(ViewName::CrossHuanMieMoGongView);
    h.Step(2);
    return h.Window<CrossHuanMieMoGongView>(ViewName::CrossHuanMieMoGongView);
  }
  // 0 is the start of the list; the value goes negative as later cards come into view.
  static double Offset(CrossHuanMieMoGongView* v) { return v->GetList()->GetView()->GetInnerContainerPosition().x; }
  // The pair is left arrow, then right arrow.
  static std::pair<bool, bool> Arrows(CrossHuanMieMoGongView* v) {
    return {v->GetNode("leftBtn")->IsVisible(), v->GetNode("rightBtn")->IsVisible()};
  }
};

TEST_F(CrossPalaceTest, CardsGateOnTheHomeServersDayAndColourTheCostByGold) {
  // Day 4 keeps card 2 closed (7 - 4 = 3 days to go), and 4 gold is exactly its cost, which tests
  // the limit of the colour rule.
  CrossHuanMieMoGongView* v = Open(4, 4);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->title_path, ResPath::GetCrossActivityPath("title11"));
  ASSERT_NE(v->GetCard(2), nullptr);
  auto* wait = Find<engine::Text>("palace_card_2/text_not_open");
  ASSERT_NE(wait, nullptr);
  EXPECT_TRUE(wait->IsVisible());
  EXPECT_EQ(wait->GetString(), FormatText(Language::Text("Common", "DayOpenCond"), 3)) << "day 7 on home day 4";
  EXPECT_EQ(Find<engine::Node>("palace_card_2/go_btn"), nullptr);
  // The text's colour and the colour constants have different types, so both are compared as
  // component tuples.
  const auto colour = [](const char* path) {
    const engine::Color3B c = Find<engine::Text>(path)->GetColor();
    return std::tuple{c.r, c.g, c.b};
  };
  const auto green = std::tuple{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b};
  const auto red = std::tuple{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b};
  EXPECT_EQ(colour("palace_card_2/count"), green) << "4 gold pays 4";
  EXPECT_EQ(colour("palace_card_3/count"), red) << "4 gold does not pay 6";
  // The cost is gold itself, not the home palace's token: its icon is the gold's.
  ASSERT_EQ(ItemData::Instance->GetItemNumInBagById(3002), 0);
  // The bag holds none of item 3002, so the green cost above cannot have come from that token.
  const std::optional<int> gold_item = ItemData::GetVirtualItemId(tagAwardType::qatYuanbao);
  ASSERT_TRUE(gold_item && ItemData::Config(*gold_item));
  ASSERT_NE(Find<engine::ImageView>("palace_card_2/moneyIcon"), nullptr);
  EXPECT_EQ(Find<engine::ImageView>("palace_card_2/moneyIcon")->GetPath(),
            ResPath::GetItem(ItemData::Config(*gold_item)->icon));
  // Paintings 1, 1, 2, 3 and the models placed by position.
  const auto painting = [](int card) {
    return Find<engine::ImageView>("palace_card_" + std::to_string(card) + "/cellbg")->GetPath();
  };
  EXPECT_EQ(painting(1), ResPath::GetBigPainting("huanmie_mogong_cross_1", true));
  EXPECT_EQ(painting(2), ResPath::GetBigPainting("huanmie_mogong_cross_1", true));
  EXPECT_EQ(painting(4), ResPath::GetBigPainting("huanmie_mogong_cross_3", true));
  const ModelAnimate* m1 = v->GetCard(1)->GetModel();
  const ModelAnimate* m3 = v->GetCard(3)->GetModel();
  const ModelAnimate* m4 = v->GetCard(4)->GetModel();
  ASSERT_TRUE(m1 && m3 && m4);
  EXPECT_DOUBLE_EQ(m3->GetScale(), 0.6);
  // Offsets are measured from card 1's model, so the check does not depend on where the models
  // stand as a group.
  EXPECT_DOUBLE_EQ(m3->GetPosition().x - m1->GetPosition().x, -50);
  EXPECT_DOUBLE_EQ(m3->GetPosition().y - m1->GetPosition().y, -55);
  EXPECT_DOUBLE_EQ(m4->GetScale(), 0.7);
  EXPECT_DOUBLE_EQ(v->GetCard(2)->GetModel()->GetPosition().y - m1->GetPosition().y, -75);
}

TEST_F(CrossPalaceTest, TheFirstTimersOfALoadBringTheNewestBossesIntoViewOnce) {
  CrossHuanMieMoGongView* v = Open(10, 0);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Arrows(v), std::pair(false, true)) << "at the start only the right arrow";
  // Taken after opening but before the delayed request is due.
  const std::size_t before = Requests();
  h.Advance(0.6);
  EXPECT_GT(Requests(), before) << "asked 0.5 s after the flush";
  PushTimes({0, 0});
  // The offset is the far end of the list, as the hidden right arrow confirms.
  EXPECT_DOUBLE_EQ(Offset(v), -334) << "four bosses, the last open";
  EXPECT_EQ(Arrows(v), std::pair(true, false));
  // The first timers use up the pending jump; while it stayed set, later timers could move a list
  // the player had scrolled.
  EXPECT_FALSE(v->IsShowNewBossPending());
  EXPECT_EQ(Find<engine::Text>("palace_card_2/djs")->GetString(), "已刷新");
  EXPECT_EQ(Find<engine::Text>("palace_card_3/djs")->GetString(), "") << "a short list leaves the rest";
  v->GetList()->GetView()->SetInnerContainerPosition({-100, 0});
  EXPECT_EQ(Arrows(v), std::pair(true, true)) << "between the ends both";
  PushTimes({0});
  EXPECT_DOUBLE_EQ(Offset(v), -100) << "later timers leave the list";
  // Closed and opened again before its release, the window keeps where the list stood.
  v->GetList()->GetView()->SetInnerContainerPosition({-334, 0});
  ViewManager::Instance->Close(ViewName::CrossHuanMieMoGongView);
  h.Step(2);
  // The same pointer shows that closing did not destroy the window, so this is a reopening and not
  // a new load.
  ASSERT_EQ(Open(10, 0), v);
  h.Advance(0.6);
  PushTimes({0, 0});
  EXPECT_DOUBLE_EQ(Offset(v), -334) << "a flush keeps the offset";
  EXPECT_EQ(Arrows(v), std::pair(true, false));
  // A new load jumps again; a last boss not open yet keeps the start.
  ViewManager::Instance->Close(ViewName::CrossHuanMieMoGongView);
  h.Step(2);
  // Releasing ends this load. The old pointer is replaced at once by the window opened next.
  v->Release();
  v = Open(9, 0);
  ASSERT_NE(v, nullptr);
  PushTimes({0});
  EXPECT_DOUBLE_EQ(Offset(v), 0) << "day 9 does not open the day-10 boss";
  // The flag clears even when there is no jump, so later timers in this load leave the list alone.
  EXPECT_FALSE(v->IsShowNewBossPending()) << "the jump is decided once either way";
}

TEST_F(CrossPalaceTest, TheEquipmentNeedCountsPiecesOfTheTierAndGoEntersByPosition) {
  Open(10, 0);
  // The role has no gold here, yet the click still sends the request: the cost colours the text
  // but does not block the button.
  ASSERT_TRUE(h.Click("palace_card_3/go_btn"));
  const auto sent = h.Sent<CSEnterHuanMieBoss>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].index(), 3);
  auto* need = Find<engine::RichText>("palace_card_1/need_text");
  ASSERT_NE(need, nullptr);
  std::string plain;
  // Rich text is split into placed pieces, so they are joined before the comparison.
  for (const engine::RichText::Placed& p : need->GetPlaced()) plain += p.text;
  EXPECT_EQ(plain, "0/8件5阶幻装或灭装") << "nothing worn";
}

}  // namespace
