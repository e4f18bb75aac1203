// The skin lease window against pushed skin masks and patched lease rows, its payments through
// the development channel, the end date; the spirit trial's two pop-ups.
#include "game/pet/pet_zulin_view.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/number_bar.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/pet/pet_ctrl.h"
#include "game/pet/pet_data.h"
#include "game/pet/pet_gift_bag.h"
#include "game/pet/spirit_ty_end_view.h"
#include "game/pet/spirit_ty_start_view.h"
#include "game/login/agent_pay.h"
#include "other.pb.h"
#include "pet_fixture.h"
#include "runtime/script_globals.h"
#include "support/first_charge_advert.h"
#include "support/floated_texts.h"
#include "support/scoped_named_table.h"
#include "support/zone_scope.h"

namespace {

using json = nlohmann::json;

// The fixture puts the player at level 280 on open-server day 2 with an open time of 0 before a
// test body runs. Tests then move the server's state by pushing messages and read the result from
// the window's nodes.
class PetZuLinTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 280);
    Day(2, 0);
  }
  // Pushes the day message and runs one step, so the new day is in force when this returns. The
  // open time is in Unix seconds, and 0 leaves it unknown.
  void Day(int day, std::int64_t open_time) {
    SCOpenServerDays msg;
    msg.set_open_server_day(day);
    msg.set_open_server_time(open_time);
    h.Push(msg);
    h.Step();
  }
  // Bit i - 1 of either mask stands for skin i, so 0b010 is skin 2. The first mask holds the
  // activated skins, the second those paid for and waiting for activation.
  void Skins(std::uint64_t active, std::uint64_t paid) {
    SCGetPetFashionData msg;
    msg.set_pet_skin_active_state(active);
    msg.set_pet_skin_can_active_state(paid);
    h.Push(msg);
    h.Step();
  }
  // The three steps give the window time to load before its nodes are read. A function that
  // returns a value cannot use ASSERT, so a failure here is only recorded, and each caller must
  // check for null before going on.
  PetZuLin* Open() {
    ViewManager::Instance->Open(ViewName::PetZuLin);
    h.Step(3);
    auto* v = h.Window<PetZuLin>(ViewName::PetZuLin);
    EXPECT_TRUE(v && v->IsOpen() && v->IsLoaded());
    return v;
  }
  // The lease rows (and the all-three offer) with these costs and bonuses.
  void LeaseRows(std::initializer_list<std::pair<int, int>> rows, std::pair<int, int> all = {9800, 980}) {
    // Edits a copy of the whole table, so every field that is not named here keeps its value.
    json c = *NamedTables::Get("NewHeroConfig");
    std::size_t i = 0;
    // Rows are matched by position: the first pair goes to fashion[0], which is skin 1. The cost
    // is in diamonds, and the bonus is the count of the first extra award.
    for (auto [cost, bonus] : rows) {
      c["fashion"][i]["cost"] = cost;
      c["fashion"][i]["extraAward"][0]["count"] = bonus;
      ++i;
    }
    c["fashionAllBuy"][0]["cost"] = all.first;
    c["fashionAllBuy"][0]["extraAward"][0]["count"] = all.second;
    patched_.Set(std::make_shared<const json>(std::move(c)));
  }
  // A node that is not found counts as hidden, so a false result does not prove that the name
  // exists.
  static bool Visible(PetZuLin* v, const std::string& name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
  static std::string Text(PetZuLin* v, const std::string& name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  static engine::Button* Btn(PetZuLin* v, const std::string& name) { return v->GetNode<engine::Button>(name); }
  // The index is the skin's number from 1. An effect that does not exist counts as off.
  static bool EffectOn(PetZuLin* v, int i) { return v->GetBtnEffect(i) && v->GetBtnEffect(i)->IsVisible(); }
  // Being a fixture member, it lives until after TearDown, so the patched rows stay held as long
  // as a test's window may read them.
  ScopedNamedTable patched_{"NewHeroConfig"};
};

// Takes one open window through four states by mask alone: nothing bought, skin 2 paid, all three
// activated, nothing again. The window is never reopened, so each push has to refresh it by
// itself.
TEST_F(PetZuLinTest, APaidSkinOffersItsActivationAndLocksTheOfferOfAllThree) {
  PetZuLin* v = Open();
  ASSERT_NE(v, nullptr);
  // Skins count from 1 in the node names and in the models: skin 1 shows model 5101 and skin 3
  // shows 5103.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(Visible(v, "layout_zulin_price_" + std::to_string(i))) << i;
    EXPECT_FALSE(Visible(v, "btn_zulin_active_" + std::to_string(i))) << i;
    EXPECT_FALSE(EffectOn(v, i)) << i;
    ASSERT_NE(v->GetModel(i), nullptr);
    EXPECT_EQ(v->GetModel(i)->GetModelId(), 5100 + i);
  }
  EXPECT_TRUE(Btn(v, "btn_zulin_all")->IsEnabled());

  Skins(0, 0b010);  // skin 2 paid for, waiting to be activated
  EXPECT_TRUE(Visible(v, "layout_zulin_price_1"));
  EXPECT_FALSE(Visible(v, "layout_zulin_price_2"));
  ASSERT_TRUE(Visible(v, "btn_zulin_active_2"));
  EXPECT_TRUE(Btn(v, "btn_zulin_active_2")->IsEnabled());
  EXPECT_EQ(Btn(v, "btn_zulin_active_2")->GetTitleText(), "激活");
  EXPECT_TRUE(EffectOn(v, 2));
  EXPECT_FALSE(EffectOn(v, 1));
  EXPECT_FALSE(EffectOn(v, 3));
  // One paid skin is enough to disable the offer of all three, even though skins 1 and 3 are still
  // for sale.
  EXPECT_FALSE(Btn(v, "btn_zulin_all")->IsEnabled());
  ASSERT_TRUE(h.Click(Btn(v, "btn_zulin_active_2")));
  ASSERT_EQ(h.Sent<CsActivePetSkinReq>().size(), 1u);
  // The request carries the skin's number, 2, not its bit position 1 or its mask value.
  EXPECT_EQ(h.Sent<CsActivePetSkinReq>()[0].active_id(), 2);

  // An activated skin keeps its button visible but disabled, with the title changed and the effect
  // gone, so the button's visibility alone does not tell paid from activated.
  Skins(0b111, 0);
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_FALSE(Visible(v, "layout_zulin_price_" + n)) << i;
    ASSERT_TRUE(Visible(v, "btn_zulin_active_" + n)) << i;
    EXPECT_FALSE(Btn(v, "btn_zulin_active_" + n)->IsEnabled()) << i;
    EXPECT_EQ(Btn(v, "btn_zulin_active_" + n)->GetTitleText(), "已激活") << i;
    EXPECT_FALSE(EffectOn(v, i)) << i;
  }
  EXPECT_FALSE(Btn(v, "btn_zulin_all")->IsEnabled());

  // Nothing taken any more (a mask the server may send after expiry): the offer is back.
  Skins(0, 0);
  EXPECT_TRUE(Visible(v, "layout_zulin_price_3"));
  EXPECT_TRUE(Btn(v, "btn_zulin_all")->IsEnabled());
}

// The rows are patched before the window opens, so its first fill already uses them. Row 1 shows
// 600 + 600 = 1200 diamonds, and the offer of all three shows 3000 + 1200 = 4200.
TEST_F(PetZuLinTest, PricesBadgesAndDiamondsFollowTheLeaseRows) {
  LeaseRows({{600, 600}, {600, 500}, {0, 600}}, {3000, 1200});
  PetZuLin* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Text(v, "txt_zulin_gold_1"), "1200");
  auto* rate = v->GetNode<engine::ImageView>("img_zulin_rate_1");
  ASSERT_TRUE(rate && rate->IsVisible());
  // The badge number is the total over the cost: 1200 / 600 = 2.
  EXPECT_EQ(rate->GetPath(), "res/xui/pet/rate_2.png");
  EXPECT_EQ(v->GetNode<engine::ImageView>("img_zulin_rate_2")->GetPath(), "res/xui/pet/rate_1.png")
      << "1100 / 600 rounded down";
  EXPECT_FALSE(Visible(v, "img_zulin_rate_3")) << "a cost of 0 has no ratio";
  // Without a cost the total is the bonus alone, 0 + 600.
  EXPECT_EQ(Text(v, "txt_zulin_gold_3"), "600");
  EXPECT_EQ(Btn(v, "btn_zulin_buy_1")->GetTitleText(), "6元购买");
  ASSERT_NE(v->GetAllBuyDigits(), nullptr);
  EXPECT_EQ(v->GetAllBuyDigits()->GetNumber(), 4200);
  // The button shows yuan, the table holds diamonds: 3000 / 100 = 30.
  EXPECT_EQ(Btn(v, "btn_zulin_all")->GetTitleText(), "30元");

  // Payment needs a server id other than 0. The 7 set here comes back as the last number of the
  // logged payment line.
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  engine::logging::Capture cap;
  ASSERT_TRUE(h.Click(Btn(v, "btn_zulin_buy_3")));
  EXPECT_EQ(cap.Count("充值接口调用"), 0u) << "nothing is sold at no price";
  EXPECT_EQ(cap.Count("lease skin 3 has no price"), 1u);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值操作失败！");
  const std::string name = GameVoManager::Instance->GetMainRoleVo().name;
  ASSERT_TRUE(h.Click(Btn(v, "btn_zulin_buy_2")));
  EXPECT_EQ(cap.Count(name + " 6 7"), 1u) << "600 diamonds at 100 a yuan";
  // A payment puts up an alert. It is closed, and a step run, before the next tap so that it
  // cannot cover the button.
  ASSERT_NE(DesktopPayAlert(), nullptr);
  DesktopPayAlert()->Close();
  h.Step();
  ASSERT_TRUE(h.Click(Btn(v, "btn_zulin_all")));
  EXPECT_EQ(cap.Count(name + " 30 7"), 1u);
  // The capture spans all three taps, so the total of 2 also confirms that the unpriced skin 3
  // added no payment.
  EXPECT_EQ(cap.Count("充值接口调用"), 2u);
}

// Covers both ways to buy, one skin and all three, since each must stop at a server id of 0. The
// player sees the same error text as for a skin without a price.
TEST_F(PetZuLinTest, NoRealServerIdPaysNothing) {
  PetZuLin* v = Open();
  ASSERT_NE(v, nullptr);
  GameVoManager::Instance->GetUserVo().real_server_id = 0;
  engine::logging::Capture cap;
  ASSERT_TRUE(h.Click(Btn(v, "btn_zulin_buy_1")));
  ASSERT_TRUE(h.Click(Btn(v, "btn_zulin_all")));
  EXPECT_EQ(cap.Count("充值接口调用"), 0u);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值操作失败！");
}

TEST_F(PetZuLinTest, TheOfferEndsOnTheLocalDateOfOpenServerDayEight) {
  // In the POSIX form the sign is reversed, so "CST-8" is eight hours ahead of UTC. It must be in
  // force before any date is worked out, because the end date is a local one.
  test_support::ZoneScope zone("CST-8");
  EXPECT_EQ(PetZuLin::EndDateText(), "") << "no date while the open time is unknown";
  // 2026-12-31 20:00 UTC is 2027-01-01 04:00 here: day 1 is January 1st.
  Day(2, 1'798'747'200);
  // Day 8 is seven days after day 1, so January 1st gives January 8th. Counted in UTC, day 1 would
  // be December 31st and the result January 7th, which is why this moment tells the two apart.
  EXPECT_EQ(PetZuLin::EndDateText(), "活动结束时间：2027年1月8日");
  PetZuLin* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Text(v, "txt_zulin_time"), "活动结束时间：2027年1月8日");
}

// The shipped table's lease runs through day 7, the last day before the end date the window names.
TEST_F(PetZuLinTest, TheWindowIsOfferedBeforeItsGiveBackDayFromItsLevel) {
  // The opening level comes from the table, so the cases move with it. The give-back day is pinned
  // to 8 because the cases below have days 7 and 8 written in.
  const std::optional<int> open = PetData::HeroConfigInt("fationOpen");
  ASSERT_TRUE(open);
  ASSERT_EQ(PetData::HeroConfigInt("fationGiveBackDay"), 8);
  // The cases sit on the edges: one level short is refused, the exact level is enough, day 7 is
  // still offered and day 8 no longer is.
  const struct {
    int level, day;
    bool offered;
  } cases[] = {{*open - 1, 2, false}, {*open, 1, true}, {*open + 10, 7, true}, {*open + 10, 8, false}};
  for (const auto& c : cases) {
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    Day(c.day, 0);
    EXPECT_EQ(ViewManager::Instance->CanShowUi(ViewName::PetZuLin), c.offered) << c.level << " " << c.day;
  }
}

// ---- the spirit trial ----

class SpiritTrialTest : public PetTest {
 protected:
  // A missing table, section or key gives nullopt, which the caller's ASSERT turns into a clear
  // failure.
  static std::optional<int> NewHeroLevel(const char* key) {
    TablePtr t = NamedTables::Get("NewHeroConfig");
    const json* elf = t ? FindMember(*t, "ElfExperience") : nullptr;
    return elf ? FieldInt<int>(*elf, key) : std::nullopt;
  }
  // The advert is closed after the level is set, so one brought up by that change is gone too and
  // cannot cover the pop-ups.
  void SetUp() override {
    PetTest::SetUp();
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
    test_support::CloseFirstChargeAdvert(h);
  }
};

TEST_F(SpiritTrialTest, TheStartPopUpCountsDownAndClosesAfterTenSeconds) {
  const std::optional<int> start = NewHeroLevel("playerLevel");
  ASSERT_TRUE(start);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, *start - 5);
  h.Step(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::SpiritTyStart));
  // The level goes from 5 below the threshold to 5 above it, so a check for the exact level would
  // miss it.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, *start + 5);  // past it in one jump
  h.Step(3);
  auto* v = h.Window<SpiritTyStartView>(ViewName::SpiritTyStart);
  ASSERT_TRUE(v && v->IsOpen());
  auto* count = v->GetNode<engine::Text>("spirit_ty_cd");
  ASSERT_NE(count, nullptr);
  // The count starts from 10: one second gives 9, eight more give 1, and the tenth second brings 0
  // and closes the window.
  h.Advance(1);
  EXPECT_EQ(count->GetString(), "(9)");
  h.Advance(8);
  EXPECT_EQ(count->GetString(), "(1)");
  EXPECT_TRUE(v->IsOpen());
  h.Advance(1);
  EXPECT_FALSE(v->IsOpen()) << "closed on the tick that reaches 0";
  // The text is read through a pointer taken before the close, so the window's nodes have to
  // outlive its closing.
  EXPECT_EQ(count->GetString(), "(0)");
}

// Opens the pop-up directly, so the test does not depend on the level that normally brings it up.
TEST_F(SpiritTrialTest, ATouchClosesTheStartPopUpAndReachesWhatLiesBelow) {
  ViewManager::Instance->Open(ViewName::SpiritTyStart);
  h.Step(3);
  auto* v = h.Window<SpiritTyStartView>(ViewName::SpiritTyStart);
  ASSERT_TRUE(v && v->IsOpen());
  // A button under the pop-up's middle.
  auto below = engine::Button::Create("res/xui/common/btn_105.png");
  below->SetContentSize({100, 60});
  below->SetAnchorPoint({0.5, 0.5});
  // The button becomes a sibling of the pop-up's root, so the root's position can be used as it
  // is, in the same coordinates.
  below->SetPosition(v->GetRealRootNode()->GetPosition());
  int taps = 0;
  below->AddClickEventListener([&taps](engine::Node*) { ++taps; });
  // The low z-order puts the button underneath, so the tap has to pass the pop-up to reach it.
  v->GetRealRootNode()->GetParent()->AddChild(below, -1000);
  ASSERT_TRUE(h.Click(below.get()));
  h.Step();
  EXPECT_FALSE(v->IsOpen());
  EXPECT_EQ(taps, 1);
  // The click listener refers to the local taps, so the button must leave the scene before this
  // function ends.
  below->RemoveFromParent();
}

// The same message is pushed twice with only the cross-server flag changed, so the flag alone
// decides whether the pop-up opens.
TEST_F(SpiritTrialTest, TheEndPopUpOpensAtHomeOnlyAndLeadsToThePetOrTheSpiritPack) {
  Globals().IS_ON_CROSSSERVER = true;
  h.Push(SCLostSpiritTiYan());
  h.Step(3);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::SpiritTyEnd));
  Globals().IS_ON_CROSSSERVER = false;
  h.Push(SCLostSpiritTiYan());
  h.Step(3);
  auto* v = h.Window<SpiritTyEndView>(ViewName::SpiritTyEnd);
  ASSERT_TRUE(v && v->IsOpen());
  auto* explain = v->GetNode<engine::RichText>("spirit_ty_explain");
  ASSERT_NE(explain, nullptr);
  EXPECT_FALSE(explain->GetElements().empty());

  ASSERT_TRUE(h.Click(v->GetNode("btn_spirit_ty_pet")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Pet));
  EXPECT_TRUE(v->IsOpen()) << "the first button leaves the pop-up open";
  // Closes the pet window first so that it does not lie over the pop-up's second button.
  ViewManager::Instance->Close(ViewName::Pet);
  h.Step();

  ASSERT_TRUE(h.Click(v->GetNode("btn_spirit_ty_buy")));
  h.Step(3);
  EXPECT_FALSE(v->IsOpen());
  auto* pack = h.Window<PetGiftBag>(ViewName::PetGiftBag);
  ASSERT_TRUE(pack && pack->IsOpen());
  EXPECT_EQ(pack->GetShownIndex(), SpiritTyEndView::kSpiritSkillPack);
  h.Step(3);
  EXPECT_EQ(pack->GetShownIndex(), 3) << "the window's own refresh keeps the pack";
}

}  // namespace
