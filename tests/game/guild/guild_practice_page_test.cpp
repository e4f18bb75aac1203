/*
 * Drives the guild practice page through server messages, role attributes and clicks, then
 * compares the drawn nodes with the page's own rule functions. The fixture sets up a guild member
 * with 1000 contribution in a level 2 guild, and the tests add slot levels or book ownership on
 * top of that. Rule checks call gp::ShowSlot, gp::ShowLock and ShowUpgrade on a context built from
 * the current data, so some need no open page; node checks need Open first. Every push or
 * attribute change that the page must draw is followed by frame steps or a click before the nodes
 * are read. Types 29, 30 and 31 are the ones exercised, the last being locked behind a book.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "equip_forge.pb.h"
#include "game/common/colours.h"
#include "game/common/number_bar.h"
#include "game/common/common_data_manager.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/equip/equip_data.h"
#include "game/guild/cell/guild_practice_render.h"
#include "game/guild/guild_child_view/guild_practice_page.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/role/role_data.h"
#include "guild.pb.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/list_lead.h"

namespace {

namespace gp = guild_practice;
using test_support::FloatedErrorTexts;

class GuildPracticePageTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 7);
    // Enough for the level 1 cost of 100 that the tests meet, so a slot is held back by its
    // conditions and not by its price until a test lowers this.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 1000);
    SCGuildDetailedInfo info;
    info.mutable_info()->set_guild_name("龙腾");
    // One below the guild level 3 that the top level of type 29 slot 1 asks for, which gives the
    // upgrade test an unmet condition.
    info.mutable_info()->set_cur_guild_level(2);
    h.Push(info);
    h.Step(2);
  }
  GuildView* View() { return GuildCtrl::Instance->GetView(); }
  GuildPracticePage* Page() { return dynamic_cast<GuildPracticePage*>(View()->GetPage(TabIndex::guild_practice)); }
  void Open() {
    ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_practice);
    h.Step(4);
  }
  // Plays the server's level message for one type, with each pair read as slot index and level.
  // Slots left out of the list get no entry in the message, and the tests rely on such slots
  // counting as level 0.
  void Levels(int type, std::initializer_list<std::pair<int, int>> idx_lv) {
    SCEqpForgeDataIss msg;
    msg.set_type(type);
    for (auto [idx, lv] : idx_lv) {
      auto* e = msg.add_data_list();
      e->set_idx(idx);
      e->set_lv(lv);
    }
    h.Push(msg);
    h.Step(2);
  }
  // Ownership is bit 14 of the attribute, whatever the other bits hold. The low bits stay at 3 in
  // both cases, so the value is 16387 when owned and 3 when not, and a plain non-zero check would
  // take both for owned.
  void Book(bool owned) { RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME, owned ? (1 << 14) | 3 : 3); }
  // List items count from 1, so types 29, 30 and 31 are items 1, 2 and 3. The page must be open,
  // since its list is read without a null check.
  GuildPracticeRender* Row(int type) {
    return dynamic_cast<GuildPracticeRender*>(Page()->GetTypeList()->GetItemAt(type - 28));
  }
  // Searches direct children only and returns the nth one with that name, counting from 1, or null
  // when there are fewer. The count is needed because the slots of a row share node names.
  engine::Node* In(engine::Node* parent, const std::string& name, int nth = 1) {
    int seen = 0;
    for (const auto& c : parent->GetChildren())
      if (c->GetName() == name && ++seen == nth) return c.get();
    return nullptr;
  }
  // A node that can't be found counts as not visible, so only a true result also proves that the
  // node exists.
  bool Visible(const char* name) {
    engine::Node* n = View()->GetNode(name);
    return n && n->IsVisible();
  }
};

// The third field of a CfgAttr is the profession: 0 is shared by all, any other value belongs to
// that profession alone. For profession 1 the records 10 and 5 stay and the 7 of profession 2
// goes. The texts must equal those of FormatRoleAttrStr, and the raised flag is copied to each
// entry without changing them.
TEST_F(GuildPracticePageTest, JobAttrEntriesKeepTheSharedAndOwnProfessionsRecordsAndMarkRaised) {
  const std::vector<CfgAttr> list = {{1, 10, 0, false}, {2, 5, 1, false}, {3, 7, 2, false}};
  const std::vector<AttrRecord> mine = {{1, 10}, {2, 5}};
  const std::vector<RoleData::AttrStr> expect = RoleData::FormatRoleAttrStr(mine);
  for (const bool raised : {false, true}) {
    const std::vector<JobAttrStr> got = CommonDataManager::setMyJobAttrByAttr(list, 1, raised);
    ASSERT_EQ(got.size(), 2u) << "profession 2's record is dropped";
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].type_str, expect[i].type_str);
      EXPECT_EQ(got[i].value_str, expect[i].value_str);
      EXPECT_EQ(got[i].raised, raised);
    }
  }
  EXPECT_TRUE(CommonDataManager::setMyJobAttrByAttr({}, 1, true).empty());
}

TEST_F(GuildPracticePageTest, ASlotWaitingForAnotherShowsTheRedConditionUntilThatSlotReachesIt) {
  // Type 30 slot 2 level 1 needs type 29 slot 1 at level 3.
  Levels(29, {{1, 2}});
  // Only slot 1 is sent, so slot 2 is at level 0 and its next level is 1, the one whose condition
  // is tested.
  Levels(30, {{1, 1}});
  gp::Context c = gp::Context::Now();
  gp::SlotShow s = gp::ShowSlot(30, 2, c);
  EXPECT_FALSE(s.open);
  EXPECT_TRUE(s.show_cond);
  EXPECT_FALSE(s.show_lv);
  EXPECT_FALSE(s.remind);
  EXPECT_EQ(s.cond_text, gp::SlotAttrName(29, 1) + "3级开启");
  EXPECT_TRUE(s.grey);

  Levels(29, {{1, 3}});
  // The context is taken again after the push, because the earlier one was built while type 29
  // slot 1 was still at level 2.
  s = gp::ShowSlot(30, 2, gp::Context::Now());
  EXPECT_TRUE(s.open);
  EXPECT_FALSE(s.show_cond);
  EXPECT_TRUE(s.show_lv);
  EXPECT_TRUE(s.remind) << "level 1 costs 100 of the 1000 held";

  // The drawn row follows the same rules.
  Open();
  ASSERT_TRUE(Page() && Page()->GetTypeList());
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(Page()->GetTypeList()), 2) << "the first type sits 2 inside the list";
  GuildPracticeRender* row = Row(30);
  ASSERT_TRUE(row);
  // The second node of this name belongs to slot 2, which is open now but not yet learned and so
  // reads level 0.
  auto* lv = dynamic_cast<engine::Text*>(In(row, "txt_attr_lv", 2));
  ASSERT_TRUE(lv);
  EXPECT_TRUE(lv->IsVisible());
  EXPECT_EQ(lv->GetString(), "0级");
}

TEST_F(GuildPracticePageTest, TheBookLocksTheThirdTypeAndItsBitHidesTheBuyButton) {
  Book(false);
  // Type 31 gets data of its own, so its slots are held shut by the missing book and not by
  // missing records.
  Levels(31, {{1, 0}});
  const gp::LockShow lock = gp::ShowLock(31, gp::Context::Now());
  EXPECT_TRUE(lock.show_lock_img);
  EXPECT_EQ(lock.light, "img_light_0");
  EXPECT_TRUE(lock.show_book_btn);
  EXPECT_TRUE(lock.show_glow);
  for (int i = 1; i <= gp::kSlots; ++i) {
    const gp::SlotShow s = gp::ShowSlot(31, i, gp::Context::Now());
    EXPECT_FALSE(s.open) << i;
    EXPECT_FALSE(s.remind) << i;
  }
  EXPECT_FALSE(GuildPracticePage::ShowUpgrade(31, 1, gp::Context::Now()).remind);

  Open();
  ASSERT_TRUE(Page());
  EXPECT_TRUE(Visible("layout_btn_buy"));
  EXPECT_FALSE(Visible("buy_state"));
  EXPECT_FALSE(Page()->IsBookPaneShown());

  // The book button opens the pane, and its glow goes for good.
  GuildPracticeRender* row = Row(31);
  ASSERT_TRUE(row);
  ASSERT_TRUE(h.Click(In(row, "layout_practice_book")));
  h.Step(3);
  EXPECT_TRUE(Page()->IsBookPaneShown());
  // The click clears this flag in the guild data, not in the row, so the glow stays away after the
  // pane closes and ShowLock sees the change too.
  EXPECT_EQ(GuildData::Instance->is_show_practice_book_eff, 0);
  EXPECT_FALSE(gp::ShowLock(31, gp::Context::Now()).show_glow);
  ASSERT_TRUE(h.Click("btn_close_book_pane"));
  EXPECT_FALSE(Page()->IsBookPaneShown());

  // The page stays open and nothing is reselected, so the attribute change alone must swap the buy
  // button for the bought state.
  Book(true);
  h.Step(2);
  EXPECT_FALSE(Visible("layout_btn_buy"));
  EXPECT_TRUE(Visible("buy_state"));
  const gp::LockShow owned = gp::ShowLock(31, gp::Context::Now());
  EXPECT_FALSE(owned.show_lock_img);
  EXPECT_EQ(owned.light, "img_light_3");
  EXPECT_TRUE(gp::ShowSlot(31, 1, gp::Context::Now()).open);
}

TEST_F(GuildPracticePageTest, OnlyAnUpdateAfterTheFirstDataPlaysTheLevelUpEffect) {
  Open();
  ASSERT_TRUE(Page());
  // The page is already open when this arrives. Going from no data to level 1 must not look like a
  // level gain, while the next push from 1 to 2 must.
  Levels(29, {{1, 1}});
  EXPECT_EQ(Page()->GetUpEffect(), nullptr) << "the first data of a type plays nothing";
  Levels(29, {{1, 2}});
  ASSERT_TRUE(Page()->GetUpEffect());
  EXPECT_EQ(Page()->GetUpEffect()->GetPosition().x, 500);
  EXPECT_EQ(Page()->GetUpEffect()->GetPosition().y, 300);
  EXPECT_EQ(Page()->GetUpEffect()->GetAnimationName(), "effect_ui_413");
  EXPECT_EQ(Page()->GetUpEffect()->GetLoops(), 1);
}

TEST_F(GuildPracticePageTest, UpgradeSendsTheSelectedSlotAndTheTopLevelShowsItsOwnConditions) {
  Open();
  ASSERT_TRUE(Page());
  GuildPracticeRender* row = Row(29);
  ASSERT_TRUE(row);
  ASSERT_TRUE(h.Click(In(row, "icon_practice_2")));
  EXPECT_EQ(Page()->GetSelectType(), 29);
  EXPECT_EQ(Page()->GetSelectIdx(), 2);
  ASSERT_TRUE(h.Click("btn_up_practice"));
  // Exactly one request may leave, and it must carry the slot picked by the icon click, not the
  // page's default selection.
  const auto sent = h.Sent<CSEqpForgeDataReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 29);
  EXPECT_EQ(sent[0].idx(), 2);

  // Slot 1 at its top level 3: no next list, no upgrade area, the conditions of level 3 (guild
  // level 3 against the guild's 2, in red).
  Levels(29, {{1, 3}});
  // The click above left slot 2 selected, so slot 1 has to be chosen before its top level state
  // can be read.
  Page()->SelectSlot(29, 1);
  EXPECT_TRUE(Visible("practiceMaxText"));
  EXPECT_EQ(Page()->GetNextList()->GetCount(), 0);
  EXPECT_FALSE(Visible("layout_upgrade"));
  const GuildPracticePage::UpgradeShow u = GuildPracticePage::ShowUpgrade(29, 1, gp::Context::Now());
  // Each line pairs a text with whether the condition is met; here guild level 2 against 3 gives
  // false.
  ASSERT_EQ(u.lines.size(), 1u);
  EXPECT_EQ(u.lines[0].first, "需要行会等级3级");
  EXPECT_FALSE(u.lines[0].second);
  EXPECT_FALSE(u.show_upgrade);

  // A contribution change alone recolours the cost.
  Page()->SelectSlot(29, 2);
  // Slot 2 is unlearned and costs 100, so 50 held falls short, which turns the text red and hides
  // the upgrade mark.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 50);
  h.Step(2);
  auto* cost = View()->GetNode<engine::Text>("donate_consume");
  ASSERT_TRUE(cost);
  EXPECT_EQ(cost->GetString(), "50/100");
  EXPECT_EQ(cost->GetTextColor().r, COLOR3B::RED.r);
  EXPECT_FALSE(Visible("up_remind"));
}

TEST_F(GuildPracticePageTest, TheTotalPowerAddsEverySlotAndTheListsFollowTheSelectedLevel) {
  Levels(29, {{1, 2}});
  Levels(30, {{1, 1}});
  Open();
  ASSERT_TRUE(Page() && Page()->GetPowerBar() && Page()->GetCurList() && Page()->GetNextList());
  // Sum the two learned slots by attribute type, as the page should.
  const auto a = GuildData::GetOneGuildParcticeLvAttr(29, 1, 2);
  const auto b = GuildData::GetOneGuildParcticeLvAttr(30, 1, 1);
  ASSERT_TRUE(a && b && !a->empty() && !b->empty());
  std::vector<AttrRecord> sum;
  // Records of the same type are merged into one entry before the power is computed, so 10 and 5
  // of one type count as a single 15.
  for (const auto* list : {&*a, &*b})
    for (const AttrRecord& r : *list) {
      auto it = std::find_if(sum.begin(), sum.end(), [&](const AttrRecord& x) { return x.type == r.type; });
      if (it == sum.end()) sum.push_back(r);
      else it->value += r.value;
    }
  const int prof = static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF));
  const auto power = static_cast<std::int64_t>(EquipData::Instance->GetFightNumByAttrs(prof, sum));
  EXPECT_GT(power, 0);
  EXPECT_EQ(Page()->GetPowerBar()->GetNumber(), power);

  // Slot 1 of type 29 at level 2: both lists filled, neither text shown.
  const std::size_t cur = CommonDataManager::setMyJobAttrByAttr(
                              [&] {
                                std::vector<CfgAttr> l;
                                for (const AttrRecord& r : *a) l.push_back({r.type, r.value, 0, false});
                                return l;
                              }(),
                              prof, false)
                              .size();
  EXPECT_GT(cur, 0u);
  EXPECT_EQ(static_cast<std::size_t>(Page()->GetCurList()->GetCount()), cur);
  EXPECT_FALSE(Visible("practiceNotText"));
  // Level 2 is below the top level 3, so there is still a next level to list.
  EXPECT_GT(Page()->GetNextList()->GetCount(), 0);
  EXPECT_FALSE(Visible("practiceMaxText"));
  // An unlearned slot: no current list, the not-learned text.
  Page()->SelectSlot(29, 3);
  EXPECT_EQ(Page()->GetCurList()->GetCount(), 0);
  EXPECT_TRUE(Visible("practiceNotText"));
  EXPECT_GT(Page()->GetNextList()->GetCount(), 0);

  // The book pane shows the price in yuan and the diamonds that come with the book.
  auto* price = dynamic_cast<NumberBar*>(In(View()->GetNode("layout_btn_buy"), "practice_book_price_num"));
  ASSERT_TRUE(price);
  EXPECT_EQ(price->GetNumber(), 68);
  auto* gold = View()->GetNode<engine::Text>("gold_num");
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->GetString(), "680");
}

TEST_F(GuildPracticePageTest, BuyingWithoutAServerIdFloatsTheFailureAndStartsNoPurchase) {
  Book(false);
  Open();
  ASSERT_TRUE(Page());
  // Opens the book pane through the page's update data, without a click on the row.
  Page()->UpdateData(nlohmann::json{{"OpenBookPane", nlohmann::json{{"index", 1}}}});
  ASSERT_TRUE(Page()->IsBookPaneShown());
  GameVoManager::Instance->GetUserVo().real_server_id = 0;
  engine::logging::Capture cap;
  // Counting from here keeps texts floated earlier out of the check.
  const std::size_t floats = FloatedErrorTexts().size();
  ASSERT_TRUE(h.Click("layout_btn_buy"));
  ASSERT_EQ(FloatedErrorTexts().size(), floats + 1);
  EXPECT_EQ(FloatedErrorTexts().back(), "充值操作失败！");
  EXPECT_EQ(cap.Count("充值接口调用"), 0u);

  GameVoManager::Instance->GetUserVo().real_server_id = 2;
  ASSERT_TRUE(h.Click("layout_btn_buy"));
  // The capture has run since before the failed click, so a count of 1 covers both clicks and
  // shows that the first one logged no purchase.
  EXPECT_EQ(cap.Count("充值接口调用"), 1u) << "the book's 68 yuan go to the adapter";
  EXPECT_EQ(cap.Count(" 68 2"), 1u);
}

}  // namespace
