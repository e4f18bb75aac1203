/*
 * Exercises four windows around the first job change: gift packs, skill preview, tip effect and
 * achievement awards. Server messages pushed through the fixture fill the role data, a window is
 * opened on it, and widgets are found by node name inside the list cells and compared by text,
 * colour and state. A click on a buy or claim button only sends a request. The gift window and the
 * tip effect also run on time, so their tests move the clock, and the tip effect ends by opening
 * the awards window.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "achieve.pb.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/tab_index.h"
#include "game/events/achievement_event_type.h"
#include "game/events/other_event_type.h"
#include "game/role/changejob/change_job_gift_view.h"
#include "game/role/changejob/first_job_change_tip_effect_view.h"
#include "game/role/changejob/job_change_achieve_view.h"
#include "game/role/changejob/job_change_skill_pre_view.h"
#include "runtime/format_text.h"
#include "change_job_fixture.h"

namespace {

class ChangeJobWindowsTest : public ChangeJobFixture {};

TEST_F(ChangeJobWindowsTest, GiftPacksBuyUpToTheirLimit) {
  // The second number of a row is its purchase limit. Pack 1 has 2 of 2 bought and 0 left, pack 2
  // has 1 of 2 and 1 left, pack 3 was never bought and has 1 left. The count for position 9
  // belongs to no pack and must have no effect.
  Gifts({{8, 2, 100}, {6, 2, 300}, {5, 1, 600}}, {{1, 2}, {2, 1}, {9, 1}}, 60);
  auto* view = OpenWindow<ChangeJobGiftView>(ViewName::ChangeJobGiftView, TabIndex::first_changejob_1);
  ASSERT_TRUE(view && view->GetList());
  ASSERT_EQ(CellNames(view->GetList()), (std::vector<std::string>{"gift_pack_1", "gift_pack_2", "gift_pack_3"}));
  struct Case {
    int pack;
    bool enabled;
    std::string rest;
    engine::Color3B colour;
  };
  // The shared colour constants are copied channel by channel into the type the widgets return, so
  // the two can be compared.
  const engine::Color3B red{COLOR3B::RED.r, COLOR3B::RED.g, COLOR3B::RED.b};
  const engine::Color3B green{COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b};
  for (const Case& c :
       {Case{1, false, "剩余次数：0", red}, Case{2, true, "剩余次数：1", green}, Case{3, true, "剩余次数：1", green}}) {
    BaseRender* cell = view->GetList()->GetItemAt(c.pack);
    auto* btn = dynamic_cast<engine::Button*>(InCell(cell, "btn_operate"));
    auto* rest = dynamic_cast<engine::Text*>(InCell(cell, "txt_rest"));
    ASSERT_TRUE(btn && rest) << c.pack;
    EXPECT_EQ(btn->IsEnabled(), c.enabled) << c.pack;
    EXPECT_EQ(rest->GetString(), c.rest) << c.pack;
    EXPECT_EQ(rest->GetTextColor(), c.colour) << c.pack;
  }
  // The result of this click is deliberately not checked; the single recorded request below, for
  // pack 2, proves that it sent nothing.
  h.Click(InCell(view->GetList()->GetItemAt(1), "btn_operate"));  // disabled: no request
  ASSERT_TRUE(h.Click(InCell(view->GetList()->GetItemAt(2), "btn_operate")));
  h.Step(2);
  const auto sent = h.Sent<CSBuyChangeJobShopGiftReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].index(), 2);
  EXPECT_EQ(sent[0].count(), 1);
  // Nothing changes before the server's answer; the answer redraws the cells.
  EXPECT_TRUE(dynamic_cast<engine::Button*>(InCell(view->GetList()->GetItemAt(2), "btn_operate"))->IsEnabled());
  // Pack 2 now stands at 2 of 2, so its button goes dead in the window that is already open.
  Gifts({{8, 2, 100}, {6, 2, 300}, {5, 1, 600}}, {{1, 2}, {2, 2}}, 60);
  EXPECT_FALSE(dynamic_cast<engine::Button*>(InCell(view->GetList()->GetItemAt(2), "btn_operate"))->IsEnabled());
}

TEST_F(ChangeJobWindowsTest, APacksPurchasesLeftStayBetweenZeroAndTheTopAtEitherEndOfItsNumbers) {
  struct Case {
    int limit;
    int bought;  // below 0 is refused: the pack counts as never bought
    int left;
    bool enabled;
  };
  // Limit minus bought would overflow an int for INT_MIN - 1, for 3 - INT_MIN and for INT_MAX -
  // (-1). The expected results are 0, 3 and INT_MAX: a negative count is taken as 0 and the
  // remainder never drops below 0. INT_MIN with INT_MIN must also give 0, because the refused
  // count leaves a negative limit.
  const std::vector<Case> cases{{INT_MIN, 1, 0, false},      {INT_MAX, 0, INT_MAX, true},  {0, INT_MAX, 0, false},
                                {3, INT_MIN, 3, true},       {INT_MAX, -1, INT_MAX, true}, {INT_MIN, INT_MIN, 0, false},
                                {INT_MAX, INT_MAX, 0, false}};
  std::vector<std::array<int, 3>> rows;
  std::map<int, int> bought;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    rows.push_back({8, cases[i].limit, 100});
    // Gifts numbers the packs from 1 in row order, so case i belongs to position i + 1.
    bought[static_cast<int>(i) + 1] = cases[i].bought;
  }
  Gifts(rows, bought, 60);
  auto* view = OpenWindow<ChangeJobGiftView>(ViewName::ChangeJobGiftView, TabIndex::first_changejob_1);
  ASSERT_TRUE(view && view->GetList());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    BaseRender* cell = view->GetList()->GetItemAt(static_cast<int>(i) + 1);
    auto* btn = dynamic_cast<engine::Button*>(InCell(cell, "btn_operate"));
    auto* rest = dynamic_cast<engine::Text*>(InCell(cell, "txt_rest"));
    ASSERT_TRUE(btn && rest) << i;
    // The expected text is built from the same language format, so only the number is under test.
    EXPECT_EQ(rest->GetString(), FormatText(Language::Text("Common", "RestCntStr"), c.left))
        << c.limit << " " << c.bought;
    EXPECT_EQ(btn->IsEnabled(), c.enabled) << c.limit << " " << c.bought;
  }
}

TEST_F(ChangeJobWindowsTest, AwardPanelsGatherWhenFewerThanFour) {
  SCJobChangeGiftData msg;
  // Packs of one to four awards, and one whose awards all fit another profession.
  for (int n : {1, 2, 3, 4, 0}) {
    auto* row = msg.add_rows();
    // The size already includes the row just added, so the positions run from 1 to 5.
    row->set_pos(msg.rows_size());
    row->set_time(1);
    // The case n = 0 still gets two awards, but both are marked for job 3 and none may show for
    // this role.
    for (int i = 0; i < (n == 0 ? 2 : n); ++i) {
      auto* a = row->add_awards();
      a->set_id(10003);
      a->set_count(1);
      if (n == 0) a->set_job(3);
    }
  }
  msg.set_seconds_left(60);
  Push(msg);
  auto* view = OpenWindow<ChangeJobGiftView>(ViewName::ChangeJobGiftView, TabIndex::first_changejob_1);
  ASSERT_TRUE(view && view->GetList());
  auto pos = [&](int pack, int panel) {
    engine::Node* p = InCell(view->GetList()->GetItemAt(pack), "panel_" + std::to_string(panel));
    // A missing panel gives a position outside the layout, so a comparison fails instead of
    // following a null pointer.
    return p ? p->GetPosition() : engine::Vec2{-1, -1};
  };
  auto shown = [&](int pack) {
    int n = 0;
    for (int i = 1; i <= 4; ++i)
      n += InCell(view->GetList()->GetItemAt(pack), "panel_" + std::to_string(i))->IsVisible();
    return n;
  };
  // The placeholder marks where panels gather. Pack 4 fills all four panels and therefore leaves
  // them where the layout puts them, which makes it the reference for the other packs.
  const engine::Vec2 adjust = InCell(view->GetList()->GetItemAt(1), "ph_adjust")->GetPosition();
  const engine::Vec2 laid1 = pos(4, 1), laid2 = pos(4, 2);
  EXPECT_EQ(shown(1), 1);
  // A single panel takes the whole placeholder position. With two, both take only its x and keep
  // their own y, which forms a column; with three, panel 1 moves while panel 2 stays as laid out.
  EXPECT_EQ(pos(1, 1), adjust);
  EXPECT_EQ(shown(2), 2);
  EXPECT_EQ(pos(2, 1), (engine::Vec2{adjust.x, laid1.y}));
  EXPECT_EQ(pos(2, 2), (engine::Vec2{adjust.x, laid2.y}));
  EXPECT_EQ(shown(3), 3);
  EXPECT_EQ(pos(3, 1), (engine::Vec2{adjust.x, laid1.y}));
  EXPECT_EQ(pos(3, 2), laid2);
  EXPECT_EQ(shown(4), 4);
  // If the laid-out x were equal to the placeholder's, the checks above would pass without any
  // panel having moved.
  EXPECT_NE(laid1.x, adjust.x);
  EXPECT_EQ(shown(5), 0);
}

TEST_F(ChangeJobWindowsTest, TheGiftWindowClosesAtTheFirstTickBelowZero) {
  Gifts({{8, 2, 100}}, {}, 1);
  auto* view = OpenWindow<ChangeJobGiftView>(ViewName::ChangeJobGiftView, TabIndex::first_changejob_1);
  ASSERT_TRUE(view);
  EXPECT_EQ(RoleData::Instance->GetJobChangeGiftCd(), 1);
  // The countdown goes 1, 0, then below zero. Reaching 0 does not close the window; the tick after
  // it does, and that also stops the counting and withdraws the offer.
  h.Advance(1);
  EXPECT_EQ(RoleData::Instance->GetJobChangeGiftCd(), 0);
  EXPECT_TRUE(view->IsOpen());  // the last second stays
  h.Advance(1);
  EXPECT_FALSE(view->IsOpen());
  EXPECT_FALSE(view->IsCounting());
  EXPECT_FALSE(RoleData::Instance->IsJobChangeGiftShow());
}

TEST_F(ChangeJobWindowsTest, TheSkillPreviewShowsFourTaughtAndTwoForgottenSkills) {
  auto* view = OpenWindow<JobChangeSkillPreView>(ViewName::JobChangeSkillPreView);
  ASSERT_TRUE(view && view->GetList());
  EXPECT_EQ(view->GetChangeSkills(), (std::vector<int>{161, 162, 118, 113, 101, 102}));
  EXPECT_EQ(CellNames(view->GetList()), (std::vector<std::string>{"job_skills_1", "job_skills_2", "job_skills_3"}));
  auto* bg = dynamic_cast<engine::ImageView*>(InCell(view->GetList()->GetItemAt(2), "img_colorbg"));
  ASSERT_TRUE(bg);
  EXPECT_EQ(bg->GetPath(), "res/xui/common/tips_bg_107.png");
  ASSERT_TRUE(h.Click(view->GetNode("img_page4_icon5")));
  h.Step(2);
  ASSERT_TRUE(DescTip::Instance && DescTip::Instance->IsOpen());
  EXPECT_NE(DescTip::Instance->GetContent().find("烈火护体"), std::string::npos);
  // Both buttons use the one shared tip instance. Closing it first means the title read below
  // comes from the help button and not from the skill.
  DescTip::Instance->Close();
  h.Step(2);
  ASSERT_TRUE(h.Click(view->GetNode("btn_page4_help")));
  h.Step(2);
  EXPECT_EQ(DescTip::Instance->GetTitle(), "技能变化");
}

TEST_F(ChangeJobWindowsTest, TheTipEffectAdvancesByTapsAfterEachEntrance) {
  auto* view = OpenWindow<FirstJobChangeTipEffectView>(ViewName::FirstJobChangeTipEffectView);
  ASSERT_TRUE(view);
  // A tap 0.1 s in is ignored and the step stays 1; another 0.3 s later the entrance is over and
  // taps count.
  h.Advance(0.1);  // still in the first card's entrance
  ASSERT_TRUE(h.Click(view->GetRealRootNode()));
  EXPECT_EQ(view->GetStep(), 1);
  h.Advance(0.3);
  EXPECT_FALSE(view->IsPlaying());
  // A tap 10 s in shows card 2 and restarts the 15 s.
  h.Advance(10);
  ASSERT_TRUE(h.Click(view->GetRealRootNode()));
  EXPECT_EQ(view->GetStep(), 2);
  // This is more than 24 s after opening, so the window could not still be open if the tap at 10 s
  // had left the first 15 s running.
  h.Advance(14);
  EXPECT_TRUE(view->IsOpen());
  ASSERT_TRUE(h.Click(view->GetRealRootNode()));
  EXPECT_EQ(view->GetStep(), 3);
  // Lets the entrance of card 3 finish. It is the last card, so the next tap closes the window,
  // disarms the timer and brings up the awards.
  h.Advance(0.4);
  ASSERT_TRUE(h.Click(view->GetRealRootNode()));
  EXPECT_FALSE(view->IsOpen());
  EXPECT_FALSE(view->IsAutoCloseArmed());
  h.Step(8);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::JobChangeAchieveView));
}

TEST_F(ChangeJobWindowsTest, TheTipEffectGivesWayToTheAwardsOnceWhenLeftAlone) {
  int opened = 0;
  // Counts each visibility change at which the awards window is open, so a second opening would
  // raise the number above 1.
  ScopedBinding count(GlobalEventSystem::Bind(OtherEventType::VIEW_VISIBLE_CHANGE, [&opened] {
    if (ViewManager::Instance->IsOpen(ViewName::JobChangeAchieveView)) ++opened;
  }));
  auto* view = OpenWindow<FirstJobChangeTipEffectView>(ViewName::FirstJobChangeTipEffectView);
  ASSERT_TRUE(view);
  // 14.5 s stays below the 15 s limit, and the further second crosses it.
  h.Advance(14.5);
  EXPECT_TRUE(view->IsOpen());
  h.Advance(1);
  EXPECT_FALSE(view->IsOpen());
  // Long enough for another full 15 s, so a timer left armed after the close would show up in the
  // count.
  h.Advance(20);
  EXPECT_EQ(opened, 1);
  ViewManager::Instance->Close(ViewName::JobChangeAchieveView);
  h.Step(2);
  // Reopened, it starts again at card 1.
  view = OpenWindow<FirstJobChangeTipEffectView>(ViewName::FirstJobChangeTipEffectView);
  EXPECT_EQ(view->GetStep(), 1);
  EXPECT_TRUE(view->IsPlaying());
}

TEST_F(ChangeJobWindowsTest, ClaimableAwardsComeFirstTheLaterBeforeTheEarlier) {
  Attrs({{OBJ_ATTR::ACTOR_PROF, 2}});
  // Achievements 895, 896 and 897 stand behind entries 1, 2 and 3. With the first two finished and
  // unclaimed the order is 2, 1, 3: among claimable entries the later one leads, and the
  // unfinished one comes last.
  AchieveData::Instance->SetFinish(895);
  AchieveData::Instance->SetFinish(896);
  std::vector<int> order;
  for (const ChangeJobAchieveEntry& e : JobChangeAchieveView::BuildEntries()) order.push_back(e.index);
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
  // Claiming 895 sends entry 1 from the claimable group to the very end, behind the unfinished
  // entry 3.
  AchieveData::Instance->SetReward(895, 1);
  // The count of 12 exceeds the target of 10 and is printed unclipped as 12/10. Entry 3 still
  // ranks as unfinished, because only the finish mark decides that and 897 never received one.
  AchieveData::Instance->SetEventCounts({{9000 + 897, 12}});
  auto* view = OpenWindow<JobChangeAchieveView>(ViewName::JobChangeAchieveView);
  ASSERT_TRUE(view && view->GetList());
  // Claimable 2, then the unfinished 3, then the claimed 1.
  EXPECT_EQ(CellNames(view->GetList()), (std::vector<std::string>{"job_award_2", "job_award_3", "job_award_1"}));
  BaseRender* third = view->GetList()->GetItemAt(2);
  EXPECT_EQ(TextOf(InCell(third, "txt_name")), "法神之路（12/10）");
  EXPECT_TRUE(InCell(view->GetList()->GetItemAt(3), "img_stamp")->IsVisible());
  // A profession without a replacement name leaves the name out.
  Attrs({{OBJ_ATTR::ACTOR_PROF, 9}});
  // Fired by hand so that the open window redraws its cells with the new profession.
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
  EXPECT_EQ(TextOf(InCell(view->GetList()->GetItemAt(2), "txt_name")), "（12/10）");
  Attrs({{OBJ_ATTR::ACTOR_PROF, 2}});
  GlobalEventSystem::Fire(AchievementEventType::ACHIEVE_DATA_CHANGE);
  auto* claim = dynamic_cast<engine::Button*>(InCell(view->GetList()->GetItemAt(1), "btn_operate"));
  ASSERT_TRUE(claim && claim->IsEnabled());
  ASSERT_TRUE(h.Click(claim));
  h.Step(2);
  const auto sent = h.Sent<CSAchieveRewardReq>();
  ASSERT_EQ(sent.size(), 1u);
  // The top cell is entry 2, so the claim must carry its achievement id 896 and not the row
  // number.
  EXPECT_EQ(sent[0].achieve_id(), 896);
}

}  // namespace
