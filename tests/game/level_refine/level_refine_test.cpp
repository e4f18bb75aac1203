// Level refining: what each band offers, when the feature is offered, its red dot and the
// window's buy button and countdown.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/sheet_cache.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/level_refine/level_refine_ctrl.h"
#include "game/level_refine/level_refine_view.h"
#include "game/other/other_data.h"
#include "game/role/entity_state.h"
#include "game/role/role_data.h"
#include "level_refine.pb.h"
#include "runtime/script_globals.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

// Bands 10-19 (max 20), 30-39 (max 40), 50-59 (max 60).
nlohmann::json Config() {
  // Builds one refining: the levels it adds and, under count, what it costs.
  auto refining = [](int add, int price) {
    return nlohmann::json{{"addlevel", add}, {"consume", {{"type", 3}, {"count", price}}}};
  };
  // The json library turns a braced list into an object when each entry is a pair that begins with
  // a string, so the outer list becomes an object while {10, 19} stays an array. The refinings of
  // a band are listed in buying order: in band 1 the first costs 100 and the second 200.
  return {
      {"OpenDay", {1, 7}},
      {"LevelRefining",
       {{{"cond", {10, 19}}, {"maxLevel", 20}, {"Refining", {refining(5, 100), refining(5, 200)}}},
        {{"cond", {30, 39}}, {"maxLevel", 40}, {"Refining", {refining(3, 300)}}},
        {{"cond", {50, 59}}, {"maxLevel", 60}, {"Refining", {refining(2, 50), refining(2, 60), refining(2, 70)}}}}}};
}

// Entry i of done is the number of refinings already bought in band i + 1. A vector shorter than
// the table leaves the later bands out of the answer.
SCRefineLevelUpBack Back(const std::vector<int>& done) {
  SCRefineLevelUpBack msg;
  for (std::size_t i = 0; i < done.size(); ++i) {
    RefineBand* e = msg.add_level_list();
    e->set_band(static_cast<int>(i) + 1);
    e->set_has_level_index(done[i]);
  }
  return msg;
}

// Each test starts from a state in which the offer is good: day 3 of 7, level 12 in band 1 and
// 1000 diamonds. What the server has answered is left to the test, because several of them depend
// on a short or absent answer.
class LevelRefineTest : public InGameTest {
 protected:
  void SetUp() override {
    // The base class comes first, as the lines after it write into singletons of the running
    // client.
    InGameTest::SetUp();
    table_.Set(std::make_shared<const nlohmann::json>(Config()));
    OtherData::Instance->open_server_day = 3;
    Role(OBJ_ATTR::CREATURE_LEVEL, 12);
    Role(OBJ_ATTR::ACTOR_GOLD, 1000);
  }
  void Role(int key, std::int64_t v) { RoleData::Instance->SetAttr(key, v); }
  void Answer(const std::vector<int>& done) {
    h.Push(Back(done));
    h.Step();
  }
  LevelRefineCtrl& ctrl() { return *LevelRefineCtrl::Instance; }
  int Dot() {
    // The tests write the day and the role's attributes directly, so the reminder is recounted
    // before it is read.
    RemindManager::Instance->DoRemind(RemindName::LevelRefineLevelUp);
    return RemindManager::Instance->GetRemind(RemindName::LevelRefineLevelUp);
  }
  LevelRefineView* Open() {
    test_support::OpenEveryWindow();
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::LevelRefineView));
    h.Step(3);
    return h.Window<LevelRefineView>(ViewName::LevelRefineView);
  }
  int Buys() {
    int n = 0;
    // The same message can carry another index, so only requests with kBuy count as purchases.
    for (const CSRefineLevelUpReq& r : h.Sent<CSRefineLevelUpReq>()) n += r.index() == LevelRefineCtrl::kBuy ? 1 : 0;
    return n;
  }
  template <class T>
  T* Node(LevelRefineView* v, const char* name) {
    return v->GetNode<T>(name);
  }

  ScopedNamedTable table_{"LevelRefiningConfig"};
};

TEST_F(LevelRefineTest, TheOfferFollowsTheBandOfTheLevel) {
  // One of band 1's two refinings is bought, band 2's only one is bought, and band 3 is untouched.
  Answer({1, 1, 0});
  struct Case {
    int level;
    std::int64_t next;
    std::optional<std::int64_t> price;
    bool can_buy;
    std::optional<int> left;
  };
  // The next level is the level plus the refining's gain, cut at the band's cap: 12 + 5 = 17, but
  // 18 + 5 = 23 becomes 20. A level in no band has no price at all, whereas a band fully bought
  // has the price 0 and 0 left.
  const std::vector<Case> cases = {
      {5, 5, std::nullopt, false, std::nullopt},    // below the first band
      {25, 25, std::nullopt, false, std::nullopt},  // between bands
      {70, 60, std::nullopt, false, std::nullopt},  // above the last: its cap
      {12, 17, 200, true, 1},                       // second refining of band 1
      {18, 20, 200, true, 1},                       // would pass the cap
      {35, 35, 0, false, 0},                        // band 2 fully bought
      {55, 57, 50, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const LevelRefineCtrl::Offer o = ctrl().GetOffer(c.level, 1000);
    EXPECT_EQ(o.next_level, c.next);
    EXPECT_EQ(o.price, c.price);
    EXPECT_EQ(o.can_buy, c.can_buy);
    EXPECT_EQ(o.left, c.left);
  }
}

TEST_F(LevelRefineTest, ShortAnswersReadNothingOutOfRange) {
  // Level 55 belongs to the third band, and neither an empty answer nor one with two entries
  // reaches it.
  for (const std::vector<int>& done : {std::vector<int>{}, std::vector<int>{0, 0}}) {
    SCOPED_TRACE(done.size());
    Answer(done);
    // A band without an entry is unknown: the level itself, nothing to buy, no dot.
    const LevelRefineCtrl::Offer o = ctrl().GetOffer(55, 1000);
    EXPECT_EQ(o.next_level, 55);
    EXPECT_FALSE(o.can_buy);
    EXPECT_FALSE(ctrl().GetLevelUpFunIsOpen());
    Role(OBJ_ATTR::CREATURE_LEVEL, 55);
    EXPECT_EQ(Dot(), 0);
    // Puts the role back into band 1 before the next, longer answer is delivered.
    Role(OBJ_ATTR::CREATURE_LEVEL, 12);
  }
}

TEST_F(LevelRefineTest, TheFeatureClosesWhileOneRefiningOfTheLastBandIsUnbought) {
  EXPECT_FALSE(ctrl().GetLevelUpFunIsOpen());  // no answer yet
  // The last band has three refinings. One bought leaves two and the feature stays open; two
  // bought leave one and it closes.
  Answer({0, 0, 1});
  EXPECT_TRUE(ctrl().GetLevelUpFunIsOpen());
  Answer({0, 0, 2});
  EXPECT_FALSE(ctrl().GetLevelUpFunIsOpen());
  // Nothing is bought now, so only the level can close the feature.
  Answer({0, 0, 0});
  Role(OBJ_ATTR::CREATURE_LEVEL, 60);  // at the last band's cap
  EXPECT_FALSE(ctrl().GetLevelUpFunIsOpen());
  // With the level back at 12, the day is the only thing left that can close the feature.
  Role(OBJ_ATTR::CREATURE_LEVEL, 12);
  OtherData::Instance->open_server_day = 0;  // the server's age is still unknown
  EXPECT_FALSE(ctrl().GetLevelUpFunIsOpen());
}

TEST_F(LevelRefineTest, TheDotNeedsTheOfferAndTheDiamonds) {
  Answer({0, 0, 0});
  EXPECT_EQ(Dot(), 1);
  // The first refining costs 100, so 99 is one short and exactly 100 is enough.
  Role(OBJ_ATTR::ACTOR_GOLD, 99);
  EXPECT_EQ(Dot(), 0);
  Role(OBJ_ATTR::ACTOR_GOLD, 100);
  EXPECT_EQ(Dot(), 1);
  // Affordable, but the offer is over.
  OtherData::Instance->open_server_day = 8;
  EXPECT_EQ(Dot(), 0);
  // The day is back inside the range, so the dot that follows goes out only because the band is
  // bought up.
  OtherData::Instance->open_server_day = 3;
  Answer({2, 0, 0});  // band 1 fully bought
  EXPECT_EQ(Dot(), 0);
}

TEST_F(LevelRefineTest, TheWindowShowsTheBandAndBuysAtMostTwiceASecond) {
  Answer({0, 0, 0});
  LevelRefineView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  EXPECT_EQ(v->title_path, "res/xui/refiningexp/title.png");
  EXPECT_EQ(v->GetCurLevelBar()->GetNumber(), 12);
  EXPECT_EQ(v->GetNextLevelBar()->GetNumber(), 17);
  EXPECT_EQ(Node<engine::Text>(v, "txt_refine_price")->GetString(), "100");
  EXPECT_EQ(Node<engine::Text>(v, "txt_refine_left")->GetString(), "2");
  // Day 3 of a range ending on day 7 leaves 7 - 3 = 4 days.
  EXPECT_EQ(Node<engine::Text>(v, "txt_refine_time")->GetString(), "剩余4天后结束");

  ASSERT_TRUE(h.Click(Node<engine::Button>(v, "btn_refine_buy")));
  // The second click comes without any time passing and must not send a second request.
  ASSERT_TRUE(h.Click(Node<engine::Button>(v, "btn_refine_buy")));
  EXPECT_EQ(Buys(), 1);
  // A little over half a second lets the next click through.
  h.Advance(0.6);
  ASSERT_TRUE(h.Click(Node<engine::Button>(v, "btn_refine_buy")));
  EXPECT_EQ(Buys(), 2);

  // In PK the click only floats the refusal.
  h.Advance(0.6);
  // The state attribute is a set of bits, so the PK state is given as its bit, shifted in 64 bits
  // to match the attribute's type.
  Role(OBJ_ATTR::CREATURE_STATE, std::int64_t{1} << EntityState::StatePk);
  ASSERT_TRUE(h.Click(Node<engine::Button>(v, "btn_refine_buy")));
  // The wait before had already run out the click limit, so it is the PK state that holds this
  // request back.
  EXPECT_EQ(Buys(), 2);
  const std::vector<std::string> floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_EQ(floated.back(), "PK状态下不能使用该物品");
}

TEST_F(LevelRefineTest, TheStoreReviewBuildShowsItsOwnShippedBackground) {
  Globals().IS_AUDIT_VERSION = true;
  Answer({0, 0, 0});
  LevelRefineView* v = Open();
  // The flag is needed only while the window opens. It is reset before the first fatal assertion,
  // which would otherwise leave the test with the flag still set.
  Globals().IS_AUDIT_VERSION = false;
  ASSERT_TRUE(v && v->IsOpen());
  const std::string& path = Node<engine::ImageView>(v, "img_refine_bg")->GetPath();
  EXPECT_EQ(path, "res/xui/painting/refiningexp_bg_ios.jpg");
  // The path alone could name an absent picture; the lookup has to find something better than the
  // placeholder.
  EXPECT_NE(engine::SheetCache::Current()->LookupImage(path).kind, engine::ImageLookup::Kind::Placeholder)
      << "the painting is shipped";
}

TEST_F(LevelRefineTest, ABandFullyBoughtShowsNothingToBuy) {
  Answer({2, 0, 0});
  LevelRefineView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  // With no refining left the next level falls back to the current one, 12.
  EXPECT_EQ(v->GetNextLevelBar()->GetNumber(), 12);
  auto* price = Node<engine::Text>(v, "txt_refine_price");
  EXPECT_EQ(price->GetString(), "0");
  EXPECT_EQ(price->GetTextColor(), (engine::Color3B{1, 226, 6}));
  EXPECT_FALSE(Node<engine::Button>(v, "btn_refine_buy")->IsEnabled());
  EXPECT_EQ(Node<engine::Text>(v, "txt_refine_left")->GetString(), "0");
}

TEST_F(LevelRefineTest, TheWindowClosesWhenTheOfferEnds) {
  Answer({0, 0, 0});
  LevelRefineView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  // The day moves out of the range first, and the same answer is then pushed again, so that the
  // closing cannot come from changed purchases.
  OtherData::Instance->open_server_day = 0;
  Answer({0, 0, 0});
  h.Step(2);
  EXPECT_FALSE(v->IsOpen());
}

TEST_F(LevelRefineTest, OnTheLastDayTheCountdownClosesTheWindowAtZero) {
  OtherData::Instance->open_server_day = 7;
  Answer({0, 0, 0});
  LevelRefineView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  // On day 7 the window counts seconds to midnight, so the number depends on when the test runs
  // and is read rather than fixed.
  const std::int64_t left = v->GetSecondsLeft();
  ASSERT_GT(left, 0);
  EXPECT_FALSE(v->GetNode<engine::Text>("txt_refine_time")->GetString().empty());
  // Two seconds beyond the remaining time carry the countdown past zero.
  h.Advance(static_cast<double>(left) + 2);
  h.Step(2);
  EXPECT_FALSE(v->IsOpen());
}

}  // namespace
