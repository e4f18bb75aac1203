// The daily competition on the in-game client: the model's defaults, requests, answers and red
// dot, and the window's bands, gifts, count-down and payment.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <string>

#include <ctime>

#include "core/login_event_type.h"
#include "daily_compare.pb.h"
#include "engine/anim_sprite.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_data.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/daily_compare/cell/daily_compare_rank_render.h"
#include "game/daily_compare/daily_compare_cfg.h"
#include "game/daily_compare/daily_compare_view.h"
#include "game/login/agent_pay.h"
#include "game/mainui/mainui_team.h"
#include "game/role/entity_state.h"
#include "game/role/wardrobe_show.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "scene.pb.h"
#include "support/floated_texts.h"
#include "support/offered_windows.h"
#include "support/zone_scope.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/daily_compare/daily_compare_ctrl.h"
#include "game/daily_compare/daily_compare_data.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"

namespace {

// Drives the daily competition from the server's side: a test pushes an answer, lets the client
// step, then reads the model, the red dot, the requests sent or the nodes of the open window. The
// first tests work on the model and controller alone. The window tests build on the same fixture,
// open the controller's view and push rankings at it, so each check sees what a refresh made of
// the stored state. The model is a shared singleton, and what the window shows depends on the last
// answer pushed before the check.
class DailyCompareTest : public InGameTest {
 protected:
  DailyCompareData& Data() { return *DailyCompareData::Instance; }
  // Pushing is followed by one step, so callers can check the effects of the answer straight away.
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step();
  }
  // A complete answer whose values all differ from the model's starting ones, apart from the gift
  // state. The places are added as 2 then 1, so sorting on arrival would show.
  static SCDailyCompareDataBack Full() {
    SCDailyCompareDataBack msg;
    msg.set_compareid(2);
    msg.set_giftbag_state(0);
    msg.set_discount_gift_buy_num(1);
    msg.set_my_rank(3);
    msg.set_my_score(880);
    for (int r : {2, 1}) {
      DailyCompareRankItem* e = msg.add_rank_list();
      e->set_rank(r);
      // The explicit length of 4 covers the three UTF-8 bytes of the character plus 0xFF, a byte
      // that cannot occur in valid UTF-8.
      e->set_role_name(r == 1 ? std::string("王\xff", 4) : "甲");
    }
    return msg;
  }
};

// Ties the table to the team panel's icon list: the competitions are numbered from 1 without gaps,
// and both must have the same length.
TEST_F(DailyCompareTest, EveryCompetitionTheTeamPanelKnowsHasItsRowBandsConditionAndShowModel) {
  const std::size_t ids = MainuiTeam::DailyCompareShowIconResID.size();
  ASSERT_EQ(GetDailyCompareRows().size(), ids);
  for (int id = 1; id <= static_cast<int>(ids); ++id) {
    SCOPED_TRACE(id);
    const DailyCompareRow* row = DailyCompareRowAt(id, "test");
    ASSERT_TRUE(row);
    ASSERT_EQ(row->rankAwards.size(), 5u);
    // Compares neighbouring places, so the needed scores may stay level or fall from place 1 to
    // place 5 but not rise. The colour test for the bands relies on this order.
    for (std::size_t place = 1; place < row->rankAwards.size(); ++place)
      EXPECT_GE(row->rankAwards[place - 1].needMinValue, row->rankAwards[place].needMinValue) << "place " << place;
    const std::optional<std::string> cond = Language::Get("DailyCompare", "NeedCond", id);
    ASSERT_TRUE(cond);
    // A percent sign left after filling in a colour and a number would mean a placeholder the two
    // arguments did not cover.
    EXPECT_EQ(FormatText(*cond, "00ff00", 7).find("%"), std::string::npos) << *cond;
    EXPECT_TRUE(WardrobeShowModelForRole(row->showModelType, row->showModelId, 0)) << "no show model";
    EXPECT_GT(row->directBuy.rmb, 0);
    EXPECT_GT(row->discountGift.totalNum, 0);
  }
}

TEST_F(DailyCompareTest, BeforeAnyAnswerTheModelShowsCompetitionOneUnrankedWithTheEffectOn) {
  EXPECT_EQ(Data().GetDailyCompareId(), 1);
  // Rank 0 stands for unranked; the window turns it into its own text instead of printing the
  // number.
  EXPECT_EQ(Data().GetMyRankData(), (std::pair<int, std::int64_t>{0, 0}));
  EXPECT_TRUE(Data().GetDailyCompareRankList().empty());
  EXPECT_EQ(Data().isShowBtnEff, 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::DailyCompare), 0);
}

TEST_F(DailyCompareTest, ItAsksAtTheFirstRoleInformationAndEachDay) {
  // The one request counted here was sent while the fixture brought the client into the game.
  // Firing the role information again must not add a second; only the passing of a day does.
  EXPECT_EQ(h.Sent<CSDailyCompareDataReq>().size(), 1u);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(h.Sent<CSDailyCompareDataReq>().size(), 1u);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(h.Sent<CSDailyCompareDataReq>().size(), 2u);
  DailyCompareCtrl::Instance->DailyCompareGetAwardReq(2);
  ASSERT_EQ(h.Sent<CSDailyCompareGetAwardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSDailyCompareGetAwardReq>()[0].giftbag_type(), 2);
}

TEST_F(DailyCompareTest, TheStateIsStoredBeforeItsEventAndAnAwardResultChangesTheTwoGiftFieldsOnly) {
  int heard_id = -1;
  // The handler reads the id out of the model while the event is being fired, so it hears 2 only
  // if the answer was stored first. With the opposite order it would hear the default 1.
  auto handle = GlobalEventSystem::Bind(WelfareEventType::DAILY_COMPARE_DATA_CHANGE,
                                        [&] { heard_id = Data().GetDailyCompareId(); });
  Push(Full());
  EXPECT_EQ(heard_id, 2);
  ASSERT_EQ(Data().GetDailyCompareRankList().size(), 2u);
  EXPECT_EQ(Data().GetDailyCompareRankList()[0].rank, 2) << "as sent, not sorted";
  EXPECT_NE(Data().GetDailyCompareRankList()[1].role_name, std::string("王\xff", 4)) << "made valid text";
  SCDailyCompareAwardResult result;
  result.set_giftbag_state(1);
  result.set_discount_gift_buy_num(2);
  // Back to -1, a value the model does not hold, so the later check proves that the award result
  // fired the event too. That message carries no id, hence the 2 expected again.
  heard_id = -1;
  Push(result);
  GlobalEventSystem::UnBind(handle);
  EXPECT_EQ(heard_id, 2);
  EXPECT_EQ(Data().GetGiftBagState(), 1);
  EXPECT_EQ(Data().GetDiscountGiftBuyNum(), 2);
  // Rank, score and list still come from the full answer: the award result must not reset what it
  // does not carry.
  EXPECT_EQ(Data().GetMyRankData(), (std::pair<int, std::int64_t>{3, 880}));
  EXPECT_EQ(Data().GetDailyCompareRankList().size(), 2u);
}

TEST_F(DailyCompareTest, TheRedDotShowsOnlyForAPaidGiftNotYetFetched) {
  // State 0 is unbought, 1 is paid and waiting to be fetched, 2 is fetched. Only the middle one
  // lights the dot, and the group has to agree with the single reminder.
  for (auto [state, dot] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 0}}) {
    SCDailyCompareAwardResult result;
    result.set_giftbag_state(state);
    Push(result);
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::DailyCompare), dot) << state;
    EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::DailyCompare), dot) << state;
  }
}

// Zero is stored as it came and does not fall back to the default of 1. The window has to cope
// with it, which a later test checks.
TEST_F(DailyCompareTest, AnIdOfZeroIsKeptAsSent) {
  SCDailyCompareDataBack msg = Full();
  msg.set_compareid(0);
  Push(msg);
  EXPECT_EQ(Data().GetDailyCompareId(), 0);
}

// ---- the window ----

SCDailyCompareDataBack Ranking(int id, std::vector<std::pair<int, std::string>> ranks, int my_rank = 0,
                               std::int64_t my_score = 0, int state = 0, int bought = 0) {
  // Builds an answer with the places in the order given. The defaults describe a player with no
  // rank, no score, an unbought gift and no discount purchases, so a test names only what it is
  // about.
  SCDailyCompareDataBack msg;
  msg.set_compareid(id);
  msg.set_giftbag_state(state);
  msg.set_discount_gift_buy_num(bought);
  msg.set_my_rank(my_rank);
  msg.set_my_score(my_score);
  for (auto& [rank, name] : ranks) {
    DailyCompareRankItem* e = msg.add_rank_list();
    e->set_rank(rank);
    e->set_role_name(name);
  }
  return msg;
}

class DailyCompareWindowTest : public DailyCompareTest {
 protected:
  // Paying can leave an alert open; it is closed while the client still exists, before the base
  // fixture takes it down.
  void TearDown() override {
    if (Alert* alert = DesktopPayAlert()) alert->Close();
    DailyCompareTest::TearDown();
  }
  // Opening takes several steps before the nodes can be read. The view belongs to the controller,
  // so callers close it but do not delete it.
  DailyCompareView* Open() {
    DailyCompareView* v = DailyCompareCtrl::Instance->GetView();
    v->Open();
    h.Step(3);
    return v;
  }
  static std::string Text(engine::Node* n) {
    auto* t = dynamic_cast<engine::Text*>(n);
    return t ? t->GetString() : "<none>";
  }
  // Looks below one panel because names repeat: both the discount panel and the gift panel have a
  // btn_buy.
  static engine::Node* In(DailyCompareView* v, const char* panel, const char* name) {
    engine::Node* p = v->GetNode(panel);
    return p ? p->FindDescendantByName(name) : nullptr;
  }
  // Reads the node's own flag, and a missing node counts as hidden.
  static bool Shown(engine::Node* n) { return n && n->IsVisible(); }
  static std::string NoPost() { return Language::Text("DailyCompare", "NoPost"); }
  // The bands' holder names in place order.
  static std::vector<std::string> Holders(DailyCompareView* v) {
    std::vector<std::string> out;
    for (BaseRender* r : v->GetBandList()->GetAllItems())
      if (const auto* row = r->GetDataAs<DailyCompareRankRow>()) out.push_back(row->name);
    return out;
  }
  // Cells stay in the list when they are not needed and are merely hidden, so the visible ones
  // that carry an item are what the player sees, in order.
  static std::vector<int> ShownItemIds(const std::vector<engine::RefPtr<BaseCell>>& cells) {
    std::vector<int> ids;
    for (const auto& c : cells)
      if (c->IsVisible())
        if (const auto* item = c->GetDataAs<ItemDataWrapper>()) ids.push_back(item->item_id);
    return ids;
  }
  // Dereferences the lookup without a check, so the id must have a table row.
  static const DailyCompareRow& Row(int id) { return *DailyCompareRowAt(id, "test"); }
};

TEST_F(DailyCompareWindowTest, BandsTakeTheirHoldersByRankAndTheFirstPlaceLineFallsBackToNoHolder) {
  DailyCompareView* v = Open();
  ASSERT_TRUE(v->IsLoaded());
  // One request went out on entering the game, and opening the window adds at least one more.
  EXPECT_GE(h.Sent<CSDailyCompareDataReq>().size(), 2u) << "opening asks again";
  // Sent out of order, with places past the five bands and a gap at 3; no first place.
  Push(Ranking(1, {{5, "戊"}, {2, "乙"}, {7, "庚"}, {4, "丁"}, {6, "己"}}, 0, 700));
  ASSERT_TRUE(v->GetBandList());
  // Holders are matched by their rank and not by their position in the message: places 1 and 3
  // were not sent and show the no-holder text, while 6 and 7 have no band and are dropped.
  EXPECT_EQ(Holders(v), (std::vector<std::string>{NoPost(), "乙", NoPost(), "丁", "戊"}));
  EXPECT_EQ(Text(v->GetNode("top_name")), FormatText(Language::Text("DailyCompare", "TopNameText"), NoPost()));
  // The rank pushed was 0, so the text for no rank appears, yet the score of 700 is still shown.
  EXPECT_EQ(Text(v->GetNode("text_my_rank")), Language::Text("DailyCompare", "NoRank"));
  EXPECT_EQ(Text(v->GetNode("text_my_score")), "700");
  ASSERT_TRUE(v->GetPowerBar());
  EXPECT_EQ(v->GetPowerBar()->GetNumber(), Row(1).fightValue);

  Push(Ranking(1, {{2, "乙"}, {1, "<b>甲</b>"}}, 3, 880));
  EXPECT_EQ(Text(v->GetNode("top_name")), FormatText(Language::Text("DailyCompare", "TopNameText"), "<b>甲</b>"))
      << "plain text, shown as sent";
  EXPECT_EQ(Holders(v).front(), "<b>甲</b>");
  EXPECT_EQ(Text(v->GetNode("text_my_rank")), "3");
  v->Close();
}

// The shown competition's wardrobe look: a garment for the role's sex, looping, placed by the row.
TEST_F(DailyCompareWindowTest, TheModelShowsTheCompetitionsLookForTheRolesSexWhereItsRowPlacesIt) {
  int clothes = 0;
  // Stops at the first competition that shows a garment, because the check needs a look that
  // depends on the role's sex.
  for (int id = 1; id <= static_cast<int>(GetDailyCompareRows().size()) && !clothes; ++id)
    if (Row(id).showModelType == FASHION_TYPE::Clothes) clothes = id;
  ASSERT_NE(clothes, 0) << "no competition shows a garment";
  const DailyCompareRow& row = Row(clothes);
  const std::optional<int> male = WardrobeShowModelForRole(row.showModelType, row.showModelId, 0);
  const std::optional<int> female = WardrobeShowModelForRole(row.showModelType, row.showModelId, 1);
  ASSERT_TRUE(male && female);
  // If both sexes shared one model, the loop below would pass even when the window ignored the
  // sex.
  ASSERT_NE(*male, *female) << "the garment differs by sex";
  DailyCompareView* v = Open();
  for (auto [sex, model] : {std::pair{0, *male}, std::pair{1, *female}}) {
    SCOPED_TRACE(sex);
    // The sex is set before the push, so the refresh caused by the answer already picks the model
    // for it.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SEX, sex);
    Push(Ranking(clothes, {}));
    ASSERT_TRUE(v->GetModel());
    const AnimPath look = RoleData::GetFasionEffectShow(row.showModelType, model);
    ASSERT_FALSE(look.empty());
    EXPECT_EQ(v->GetModel()->GetSheetPath(), look.path);
    EXPECT_EQ(v->GetModel()->GetAnimationName(), look.name);
    // The row's position is an offset from the window's own spot: 90 is added to x and 80 taken
    // from y, so a row with 10 and 100 puts the model at 100 and 20.
    EXPECT_DOUBLE_EQ(v->GetModel()->GetPosition().x, 90 + row.modelPosX);
    EXPECT_DOUBLE_EQ(v->GetModel()->GetPosition().y, row.modelPosY - 80);
  }
  v->Close();
}

TEST_F(DailyCompareWindowTest, ABandIsGreenFromTheScoreItNeedsAndPlacesFourAndFiveShowTheirNumber) {
  // One below, exactly at and one above the needed score: reaching 500 is enough, so the
  // comparison includes equality.
  for (auto [need, score, colour] :
       {std::tuple{500, 499, "ff0000"}, std::tuple{500, 500, "00ff00"}, std::tuple{500, 501, "00ff00"}})
    EXPECT_STREQ(DailyCompareRankRender::CondColour(need, score), colour) << need << " " << score;

  DailyCompareView* v = Open();
  const DailyCompareRow& row = Row(1);
  ASSERT_GE(row.rankAwards.size(), 5u);
  Push(Ranking(1, {}, 0, row.rankAwards[3].needMinValue));  // exactly what band 4 needs
  std::vector<BaseRender*> bands = v->GetBandList()->GetAllItems();
  ASSERT_EQ(bands.size(), 5u);
  for (int place = 1; place <= 5; ++place) {
    BaseRender* band = bands[static_cast<std::size_t>(place - 1)];
    engine::Node* medal = band->FindDescendantByName("rank_icon");
    engine::Node* rank = band->FindDescendantByName("rank");
    // The first three places show a medal picture and the others a number text, never both on one
    // band.
    EXPECT_EQ(Shown(medal), place <= 3) << place;
    EXPECT_EQ(Shown(rank), place > 3) << place;
    if (place > 3) {
      EXPECT_EQ(Text(rank), FormatText(Language::Text("DailyCompare", "Rank"), place));
    }
    auto* cond = dynamic_cast<engine::RichText*>(band->FindDescendantByName("text_cond"));
    ASSERT_TRUE(cond) << place;
    // The score equals what band 4 needs. Band 5 needs no more than that, so both are green; bands
    // 1 to 3 are expected red, which requires the first competition's third place to need strictly
    // more than its fourth.
    const engine::Color3B want = place >= 4 ? engine::Color3B{0, 255, 0} : engine::Color3B{255, 0, 0};
    bool coloured = false;
    // The needed score must be a text segment of its own for its colour to be found. Without an
    // exact match the flag stays false and the band fails.
    for (const engine::RichSegment& seg : cond->GetElements())
      if (seg.text == std::to_string(row.rankAwards[static_cast<std::size_t>(place - 1)].needMinValue))
        coloured = seg.color.r == want.r && seg.color.g == want.g && seg.color.b == want.b;
    EXPECT_TRUE(coloured) << "band " << place;
  }
  v->Close();
}

TEST_F(DailyCompareWindowTest, PurchasesLeftStopAtZeroAndDisableTheDiscountButton) {
  DailyCompareView* v = Open();
  const int total = Row(1).discountGift.totalNum;
  // With a limit of 1 the case of one purchase left would be the same as nothing bought.
  ASSERT_GT(total, 1);
  struct Case {
    int bought;
    int left;
  };
  // The last case has four purchases more than the limit, which must read as 0 left and not as -4.
  for (Case c : {Case{0, total}, Case{total - 1, 1}, Case{total, 0}, Case{total + 4, 0}}) {
    Push(Ranking(1, {}, 0, 0, 0, c.bought));
    EXPECT_EQ(Text(In(v, "layout_discount_gift", "rest_times")),
              FormatText(Language::Text("DailyCompare", "RestCount"), c.left))
        << c.bought;
    auto* buy = dynamic_cast<engine::Button*>(In(v, "layout_discount_gift", "btn_buy"));
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->IsEnabled(), c.left != 0) << c.bought;
  }
  // The loop ended with the button disabled, so the count goes back to 0 before the click.
  Push(Ranking(1, {}, 0, 0, 0, 0));
  const std::size_t before = h.Sent<CSDailyCompareGetAwardReq>().size();
  ASSERT_TRUE(h.Click(In(v, "layout_discount_gift", "btn_buy")));
  ASSERT_EQ(h.Sent<CSDailyCompareGetAwardReq>().size(), before + 1);
  // Type 1 buys the discount gift; type 2, used by the gift panel, fetches the paid one.
  EXPECT_EQ(h.Sent<CSDailyCompareGetAwardReq>().back().giftbag_type(), 1);
  v->Close();
}

// Every competition's purchase limit at `total`.
TablePtr LimitsAt(int total) {
  // Works on a copy of the loaded table, or on an empty object if there is none, so the loaded
  // table itself is not changed.
  TablePtr shipped = NamedTables::Get("DailyCompareConfig");
  nlohmann::json doc = shipped ? *shipped : nlohmann::json::object();
  // Held in a std::function so that it can call itself. It walks objects and arrays at any depth
  // and overwrites each totalNum it meets.
  std::function<void(nlohmann::json&)> set = [&](nlohmann::json& j) {
    if (j.is_object() && j.contains("totalNum")) j["totalNum"] = total;
    if (j.is_structured())
      for (nlohmann::json& child : j) set(child);
  };
  set(doc);
  return std::make_shared<const nlohmann::json>(std::move(doc));
}

TEST_F(DailyCompareWindowTest, PurchasesLeftAtEitherEndOfTheLimitOrTheCountStayBetweenZeroAndTheTop) {
  DailyCompareView* v = Open();
  ScopedNamedTable table("DailyCompareConfig");
  struct Case {
    int total;
    int bought;  // below 0 is refused: the count before it (0) stays
    int left;
  };
  // The extremes are chosen because a plain int subtraction would overflow: INT_MIN - 1 falls
  // below the range, and INT_MAX - (-1) goes above it.
  for (Case c : {Case{INT_MIN, 1, 0}, Case{INT_MIN, INT_MAX, 0}, Case{INT_MAX, 0, INT_MAX}, Case{INT_MAX, INT_MAX, 0},
                 Case{0, INT_MAX, 0}, Case{INT_MAX, INT_MIN, INT_MAX}, Case{INT_MAX, -1, INT_MAX}, Case{3, INT_MIN, 3},
                 Case{INT_MIN, INT_MIN, 0}}) {
    table.Set(LimitsAt(c.total));
    // Confirms that the row is read from the replaced table before anything is concluded from the
    // window.
    ASSERT_EQ(Row(1).discountGift.totalNum, c.total);
    // Puts the stored count at 0 first. A negative count is refused, so without this the previous
    // case's count would remain.
    Push(Ranking(1, {}, 0, 0, 0, 0));
    Push(Ranking(1, {}, 0, 0, 0, c.bought));
    // For a refused count the expected value is the 0 pushed just before, which is why the maximum
    // with 0 describes both outcomes.
    EXPECT_EQ(Data().GetDiscountGiftBuyNum(), std::max(c.bought, 0)) << c.total << " " << c.bought;
    EXPECT_EQ(Text(In(v, "layout_discount_gift", "rest_times")),
              FormatText(Language::Text("DailyCompare", "RestCount"), c.left))
        << c.total << " " << c.bought;
    auto* buy = dynamic_cast<engine::Button*>(In(v, "layout_discount_gift", "btn_buy"));
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->IsEnabled(), c.left != 0) << c.total << " " << c.bought;
  }
  // The answer to a purchase refuses a count below 0 the same way.
  table.Set(LimitsAt(5));
  // Starting from 2 tells a refused count from one raised to 0: after INT_MIN the model must still
  // say 2.
  Push(Ranking(1, {}, 0, 0, 0, 2));
  SCDailyCompareAwardResult result;
  result.set_giftbag_state(1);
  result.set_discount_gift_buy_num(INT_MIN);
  Push(result);
  EXPECT_EQ(Data().GetDiscountGiftBuyNum(), 2);
  // Only the bad count is refused; the gift state in the same message is still taken.
  EXPECT_EQ(Data().GetGiftBagState(), 1);
  v->Close();
}

TEST_F(DailyCompareWindowTest, TheDiscountPriceIsGreenWhileTheDiamondsReachIt) {
  DailyCompareView* v = Open();
  Push(Ranking(1, {}));
  const int price = Row(1).discountGift.nowCount;
  // Reads the colour afresh on each call, since it is compared before and after the diamonds
  // change.
  auto colour = [&] {
    auto* t = dynamic_cast<engine::Text*>(In(v, "layout_discount_gift", "new_price"));
    return t ? t->GetTextColor() : engine::Color3B{};
  };
  // Holding exactly the price is enough for green, and one diamond less turns it red. Nothing is
  // pushed or stepped in between, so the change of the attribute must recolour the text by itself.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, price);
  const engine::Color3B green = colour();
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, price - 1);
  const engine::Color3B red = colour();
  EXPECT_EQ(red.r, COLOR3B::RED.r);
  EXPECT_EQ(red.g, COLOR3B::RED.g);
  EXPECT_EQ(green.g, COLOR3B::GREEN.g);
  EXPECT_EQ(green.r, COLOR3B::GREEN.r);
  EXPECT_EQ(Text(In(v, "layout_discount_gift", "new_price")), std::to_string(price));
  v->Close();
}

TEST_F(DailyCompareWindowTest, GiftsLayOutOnlyTheirItemsAndTheDirectBuyLeadsWithItsDiamonds) {
  DailyCompareView* v = Open();
  // Finds the expected item id through the same award conversion the game uses, so the test does
  // not fix an id of its own.
  const auto diamonds = [](int count) {
    AwardRecord r;
    r.type = 10;
    r.id = 0;
    r.count = count;
    r.bind = 0;
    return ItemData::AwardsToItems({r}).front().item_id;
  };
  // Going from competition 1 to 2 also checks that cells filled for the first are hidden when the
  // second has fewer items.
  for (int id : {1, 2}) {
    Push(Ranking(id, {}));
    const DailyCompareRow& row = Row(id);
    const std::size_t discount_n = ItemData::AwardsToItems(row.discountGift.awards).size();
    EXPECT_EQ(ShownItemIds(v->GetDiscountCells()).size(), discount_n) << id;
    const std::vector<int> gift = ShownItemIds(v->GetGiftCells());
    // The extra one is the diamond item, which comes before the row's own awards. For competition
    // 2, with no such awards, the sum is 1 + 0.
    ASSERT_EQ(gift.size(), 1 + ItemData::AwardsToItems(row.directBuy.awards).size()) << id;
    EXPECT_EQ(gift.front(), diamonds(row.directBuy.diamond)) << id;
    ASSERT_TRUE(v->GetPriceBar());
    EXPECT_EQ(v->GetPriceBar()->GetNumber(), row.directBuy.rmb) << id;
  }
  // Competition 2 gives no direct-buy items: the diamonds stand alone. Competition 1's two
  // discount items stand centred in their pane.
  Push(Ranking(1, {}));
  ASSERT_EQ(ShownItemIds(v->GetDiscountCells()).size(), 2u);
  engine::Node* pane = In(v, "layout_discount_gift", "itemPane");
  const auto& cells = v->GetDiscountCells();
  // The gap before the first cell is compared with the gap after the second one's right edge;
  // equal gaps, within half a unit, mean the pair is centred.
  const double left = cells[0]->GetPosition().x;
  const double right = pane->GetContentSize().width - (cells[1]->GetPosition().x + cells[1]->GetContentSize().width);
  EXPECT_NEAR(left, right, 0.5);
  // The third cell exists but must be hidden, or it would be laid out with the other two.
  EXPECT_FALSE(cells[2]->IsVisible());
  v->Close();
}

TEST_F(DailyCompareWindowTest, TheDayLeftCountsFromTheServersMidnightAndTheBadgePulsesForThreeTicks) {
  // Midnight is worked out below as a multiple of 86400 seconds, which matches the local day only
  // in UTC.
  test_support::ZoneScope utc("UTC");
  // Integer division drops the time of day and one day is added. A clock at 100000 gives 86400 +
  // 86400 = 172800, the next midnight.
  const std::int64_t midnight = static_cast<std::int64_t>(std::time(nullptr)) / 86400 * 86400 + 86400;
  SCServerTime time;
  // The server's clock stands ten seconds into its day, so 86400 - 10 = 86390 seconds are left,
  // whatever time the machine has.
  time.set_server_time(midnight + 10);
  Push(time);
  DailyCompareView* v = Open();
  EXPECT_EQ(Text(v->GetNode("time_text")),
            FormatText(Language::Text("DailyCompare", "RestTimeText"), TimeUtil::FormatSecond2Str(86390)));
  // Opened (a flush) with the gift unbought: badge on ticks 4, 3 and 2, then off.
  Push(Ranking(1, {}));
  std::vector<bool> shown;
  engine::Node* badge = v->GetNode("img_buy_it");
  ASSERT_TRUE(badge);
  // Flushing again starts the badge's ticks afresh, so those used up since the window opened do
  // not count.
  v->Flush(0);
  h.Step();
  // The badge is read before each second passes, so the first reading is the state right after the
  // flush and the fourth, after three seconds, is the first one hidden.
  for (int tick = 0; tick < 5; ++tick) {
    shown.push_back(badge->IsVisible());
    h.Advance(1.0);
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(badge->GetNumberOfRunningActions(), 1u) << "the pulse loops";
  EXPECT_TRUE(v->CountDownRuns());
  v->Close();
  EXPECT_TRUE(v->CountDownRuns()) << "it runs until the release";
}

TEST_F(DailyCompareWindowTest, CompetitionZeroLeavesTheWindowAsItWasAndItsLinkDoesNothing) {
  DailyCompareView* v = Open();
  Push(Ranking(1, {{1, "甲"}}, 2, 90));
  // With a competition the link runs the row's teleport entry, which opens its window.
  test_support::OpenEveryWindow();
  // Follows the same chain as the link, from the competition's row through its teleport entry to
  // the name of the window, so the test holds no window name itself.
  const std::optional<CommonTeleCfg> tele = ActivityData::GetCommonTeleCfg(DailyCompareRowAt(1, "test")->teleId);
  ASSERT_TRUE(tele);
  const std::optional<OpenLinkCfg> link = RichTextUtil::GetOpenLinkCfg(tele->openWin[0]);
  ASSERT_TRUE(link && !link->view_name.empty());
  ASSERT_TRUE(h.Click(v->GetNode("txt_go_way")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(link->view_name)) << link->view_name;
  // The target is closed again; otherwise the later check that the link opens nothing would find
  // it still open.
  ViewManager::Instance->Close(link->view_name);
  h.Step(3);
  const std::string top = Text(v->GetNode("top_name"));
  // Holder, rank and score all differ from the previous answer, so any part of the window that
  // refreshed would show it. The score must stay at 90 and not become 1.
  Push(Ranking(0, {{1, "乙"}}, 9, 1));
  EXPECT_EQ(Text(v->GetNode("top_name")), top);
  EXPECT_EQ(Text(v->GetNode("text_my_score")), "90");
  engine::logging::Capture cap;
  ASSERT_TRUE(h.Click(v->GetNode("txt_go_way")));
  h.Step(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(link->view_name)) << "competition 0: the link does nothing";
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::DailyCompareView), v);
  // An id without a table row leaves everything too.
  Push(Ranking(10, {{1, "丙"}}, 4, 2));
  EXPECT_EQ(Text(v->GetNode("top_name")), top);
  v->Close();
}

TEST_F(DailyCompareWindowTest, TheGiftPanelPaysTheRowPriceFetchesAndKeepsItsEffectOffForTheRun) {
  // Set before paying, because the server id is the last part of the payment line checked below.
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  DailyCompareView* v = Open();
  Push(Ranking(1, {}));
  ASSERT_TRUE(v->GetBtnEffect());
  EXPECT_TRUE(v->GetBtnEffect()->IsVisible());
  EXPECT_LT(v->GetBtnEffect()->GetLocalZOrder(), 0) << "behind the button's pictures";
  EXPECT_FALSE(Shown(v->GetNode("layout_gift")));
  ASSERT_TRUE(h.Click(v->GetNode("btn_gift")));
  EXPECT_TRUE(Shown(v->GetNode("layout_gift")));
  // Opening the gift panel is what switches the button's effect off; the end of the test checks
  // that it stays off after reopening.
  EXPECT_FALSE(v->GetBtnEffect()->IsVisible());
  EXPECT_TRUE(Shown(In(v, "layout_gift", "btn_buy")));
  EXPECT_FALSE(Shown(In(v, "layout_gift", "btn_get")));

  // The expected log line joins the role id, the role's name, the price in the row and the server
  // id with single spaces.
  const std::string paid = "充值接口调用:" + std::to_string(GameVoManager::Instance->GetUserVo().GetNowRole()) + " " +
                           GameVoManager::Instance->GetMainRoleVo().name + " " + std::to_string(Row(1).directBuy.rmb) +
                           " 7";
  {
    engine::logging::Capture cap;
    ASSERT_TRUE(h.Click(In(v, "layout_gift", "btn_buy")));
    // Counted, not merely found: one click must start one payment.
    EXPECT_EQ(cap.Count(paid), 1u) << paid;
  }
  if (Alert* alert = DesktopPayAlert()) alert->Close();
  h.Step();
  // The payment's answer arrives with the panel open: it stays open and turns to fetching.
  Push(Ranking(1, {}, 0, 0, 1));
  EXPECT_TRUE(Shown(v->GetNode("layout_gift")));
  EXPECT_FALSE(Shown(In(v, "layout_gift", "btn_buy")));
  // State 1 swaps the buy button for the fetch button and lights two reminders, one inside the
  // panel and one outside it.
  EXPECT_TRUE(Shown(In(v, "layout_gift", "btn_get")));
  EXPECT_TRUE(Shown(In(v, "layout_gift", "get_remind")));
  EXPECT_TRUE(Shown(v->GetNode("gift_remind")));
  ASSERT_TRUE(h.Click(In(v, "layout_gift", "btn_get")));
  ASSERT_FALSE(h.Sent<CSDailyCompareGetAwardReq>().empty());
  EXPECT_EQ(h.Sent<CSDailyCompareGetAwardReq>().back().giftbag_type(), 2);
  SCDailyCompareAwardResult fetched;
  fetched.set_giftbag_state(2);
  Push(fetched);
  // State 2 replaces the fetch button with the mark for a finished gift.
  EXPECT_TRUE(Shown(In(v, "layout_gift", "buy_state")));
  EXPECT_FALSE(Shown(In(v, "layout_gift", "btn_get")));
  ASSERT_TRUE(h.Click(In(v, "layout_gift", "btn_close")));
  EXPECT_FALSE(Shown(v->GetNode("layout_gift")));

  v->Close();
  h.Step(2);
  // Opened a second time in the same run, to tell what a flush resets (the panel) from what is
  // remembered (the effect).
  v = Open();
  EXPECT_FALSE(Shown(v->GetNode("layout_gift"))) << "a flush closes the panel";
  EXPECT_FALSE(v->GetBtnEffect()->IsVisible()) << "for the rest of the run";
  v->Close();
}

TEST_F(DailyCompareWindowTest, PayingWithoutAPriceRowOrTheServerIdFloatsTheFailureAndPaysNothing) {
  DailyCompareView* v = Open();
  struct Case {
    int id;
    int real_server_id;
  };
  // Each case lacks one thing: competition 10 has no row and so no price, while competition 1 has
  // a price but the server id is 0.
  for (Case c : {Case{10, 7}, Case{1, 0}}) {
    GameVoManager::Instance->GetUserVo().real_server_id = c.real_server_id;
    // Sets the id straight in the model, without an answer, since the payment looks up its price
    // by the stored id.
    DailyCompareData::Instance->SetDailyCompareId(c.id);
    engine::logging::Capture cap;
    // Earlier texts stay in the list, so the count is taken first and exactly one more is
    // expected.
    const std::size_t floats = test_support::FloatedErrorTexts().size();
    // Calls the handler directly, so the case does not depend on the gift panel being open.
    v->ClickBuyGift();
    EXPECT_FALSE(cap.Contains("充值接口调用")) << c.id;
    ASSERT_EQ(test_support::FloatedErrorTexts().size(), floats + 1) << c.id;
    EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值操作失败！");
  }
  v->Close();
}

}  // namespace
