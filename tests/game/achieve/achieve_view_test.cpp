// The achievement window over the shipped catalogue (group 24 = 1-5, 10-48, group 25 = 49-52
// with 49 under 26, groups 1-12 empty, every group asking level 1): the group buttons and their
// order, locked groups, the claim and the reordering it brings, the cells' texts and the tabs'
// red dots.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "achieve.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_achievement_page.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_renders.h"
#include "game/achieve/achieve_view.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/tabbar.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/equip/equip_data.h"
#include "game/guide/client_guide_types.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_view.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/script_globals.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/list_lead.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"
#include "achieve_window_fixture.h"

namespace {

// Drives the achievement window with pushed server messages and clicks, then reads back what its
// rows show. A test pushes a whole award state, opens the window, and looks at the group buttons
// in one list and the selected group's entries in the other, both counted from 1. A click produces
// a claim request and the answer is pushed by hand, so the two halves of a claim are tested apart.
// Data, role level and view are singletons, so state and level must be set before the step they
// decide.
class AchieveViewTest : public AchieveWindowTest {
 protected:
  // Ids missing from `states` go out with both bits zero. `counts` carries progress by event id,
  // not by achievement id.
  void FullState(const std::map<int, AchieveAwardState>& states, const std::map<int, int>& counts = {}) {
    SCAchieveInfo info;
    // 251 words of four ids reach 4 * 250 + 3 = 1003; a higher id in `states` would not be sent.
    for (int w = 0; w < 251; ++w) {
      std::uint32_t word = 0;
      // Two bits an id, finish below reward. Id 30 is word 7, j 2, so {1, 0} sets bit 4; id 11 is
      // word 2, j 3, so {1, 1} sets bits 6 and 7.
      for (int j = 0; j < 4; ++j)
        if (auto it = states.find(4 * w + j); it != states.end())
          word |= static_cast<std::uint32_t>(it->second.finish) << (2 * j) |
                  static_cast<std::uint32_t>(it->second.reward) << (2 * j + 1);
      info.add_reward_flag_t(word);
    }
    for (const auto& [event, count] : counts) {
      AchieveEventCount* c = info.add_type_flag_t();
      c->set_eventid(event);
      c->set_count(count);
    }
    h.Push(info);
    h.Step();
  }
  // Hands back the controller's view after three steps without checking that it opened; a test
  // that depends on that asserts it.
  AchieveView* Open(int tab = TabIndex::achieve_achievement) {
    ViewManager::Instance->Open(ViewName::Achieve, tab);
    h.Step(3);
    return AchieveCtrl::Instance->GetView();
  }
  // Follows both pointers unchecked, so the view must exist first. It still works after Close,
  // which the last test needs to read the reset selection.
  AchieveAChieveMentPage& Page() { return *AchieveCtrl::Instance->GetView()->GetAchievePage(); }
  // Group numbers in row order. A missing list gives an empty vector and a row without group data
  // is skipped, so result[0] is row 1 as long as the rows carry their data.
  std::vector<int> ButtonGroups() {
    std::vector<int> out;
    ListView* list = Page().GetBtnList();
    for (int i = 1; list && i <= list->GetCount(); ++i)
      if (const auto* b = list->GetItemAt(i)->GetDataAs<AchieveGroupBtn>()) out.push_back(b->type);
    return out;
  }
  std::vector<int> Listed() {
    std::vector<int> out;
    ListView* list = Page().GetAchieveList();
    for (int i = 1; list && i <= list->GetCount(); ++i)
      if (const auto* e = list->GetItemAt(i)->GetDataAs<AchieveEntry>()) out.push_back(e->id);
    return out;
  }
  // A node that is missing or not a text gives a marker, so an expected "" proves that the text is
  // there and blank.
  static std::string TextOf(engine::Node* cell, const char* name) {
    auto* t = cell ? dynamic_cast<engine::Text*>(cell->FindDescendantByName(name)) : nullptr;
    return t ? t->GetString() : "<none>";
  }
  // False for a missing node as well as for a hidden one.
  static bool Shown(engine::Node* cell, const char* name) {
    engine::Node* n = cell ? cell->FindDescendantByName(name) : nullptr;
    return n && n->IsVisible();
  }
  // Plays the server's answer: 1 grants the claim, 0 refuses it. No request has to be sent first.
  void Claimed(int id, int result = 1) {
    SCAchieveRewardResult r;
    r.set_achieve_id(id);
    r.set_result(result);
    h.Push(r);
    h.Step();
  }
};

TEST_F(AchieveViewTest, BeforeAnyStateOneButtonAndAnEmptyListThenEveryGroupClaimableFirst) {
  AchieveView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  EXPECT_EQ(ButtonGroups(), (std::vector<int>{1}));
  EXPECT_TRUE(Listed().empty());
  EXPECT_NE(ClientCommonButtonDic::Get(CommonButtonType::ACHIEVE_AWARD_LIST_VIEW), nullptr)
      << "the list is registered for the tutorial";
  // 30 lies in group 24 and 52 in group 25, both unclaimed, which brings those groups to the
  // front. 26 and 11 are claimed and sink to the end of group 24 in id order.
  FullState({{30, {1, 0}}, {52, {1, 0}}, {26, {1, 1}}, {11, {1, 1}}}, {{2, 3}});
  const std::vector<int> groups = ButtonGroups();
  ASSERT_EQ(groups.size(), 31u);
  EXPECT_EQ(groups[0], 24);
  EXPECT_EQ(groups[1], 25);
  EXPECT_EQ(groups[2], 1) << "then by number";
  EXPECT_EQ(Page().GetCurrentType(), 24) << "the state's arrival selects the first button";
  const std::vector<int> listed = Listed();
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed.front(), 30) << "finished and unclaimed first";
  ASSERT_GE(listed.size(), 2u);
  EXPECT_EQ(listed[listed.size() - 2], 11) << "claimed last";
  EXPECT_EQ(listed.back(), 26);
}

// The award list is a list for the tutorial: a list step frames the row at its place, from 1.
TEST_F(AchieveViewTest, ATutorialListStepOnTheAwardListFramesTheRowAtItsPlace) {
  FullState({{30, {1, 0}}, {52, {1, 0}}});
  ASSERT_TRUE(Open());
  ListView* list = Page().GetAchieveList();
  ASSERT_TRUE(list && list->GetCount() >= 2);
  EXPECT_EQ(ClientCommonButtonDic::GetNode(CommonButtonType::ACHIEVE_AWARD_LIST_VIEW), list->GetView());
  ScopedNamedTable guides("ClientGuideCfg");
  // A guide of one step. Its `data` is the row's place counted from 1, so 2 must frame
  // GetItemAt(2).
  guides.Set(std::make_shared<const nlohmann::json>(
      nlohmann::json::array({{{"id", 90},
                              {"max_level", 300},
                              {"ignore_close_module", "Achieve"},
                              {"steps",
                               {{{"type", ClientGuideStepType::ListView},
                                 {"view_name", "Achieve"},
                                 {"node_name", CommonButtonType::ACHIEVE_AWARD_LIST_VIEW},
                                 {"arrow", "down"},
                                 {"is_modal", true},
                                 {"data", 2}}}}}})));
  GuideCtrl::Instance->TestGuide(90);
  h.Step(3);
  GuideView& mask = *GuideCtrl::Instance->GetGuideView();
  ASSERT_TRUE(GuideCtrl::Instance->IsFuncGuideing());
  ASSERT_TRUE(mask.IsOpen());
  EXPECT_EQ(mask.GetCenter()->GetPosition(), list->GetItemAt(2)->ConvertToWorldSpace({0, 0}));
  // Ended while `guides` is still in scope, so the guide stops before its table is released.
  GuideCtrl::Instance->EndGuide();
}

TEST_F(AchieveViewTest, CellsShowProgressAwardsAndTheirStampsAndButtonsTheirCounts) {
  // The count goes under the event of 12's first condition, read from the config so that the test
  // needs no fixed event id. 30 is claimable, 11 claimed and 12 unfinished, one row for each look
  // of a cell.
  FullState({{30, {1, 0}}, {11, {1, 1}}}, {{AchieveCtrl::Instance->Data().FindConfig(12)->conds.front().eventId, 3}});
  Open();
  ListView* list = Page().GetAchieveList();
  ASSERT_NE(list, nullptr);
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(list), 3) << "the first achievement sits 3 inside its list";
  EXPECT_DOUBLE_EQ(test_support::FirstRowLead(Page().GetBtnList()), 2) << "the first group button sits 2 inside";
  const AchieveConfig& c30 = *AchieveCtrl::Instance->Data().FindConfig(30);
  const AchieveConfig& c12 = *AchieveCtrl::Instance->Data().FindConfig(12);
  BaseRender* finished = list->GetItemAt(1);
  ASSERT_EQ(finished->GetDataAs<AchieveEntry>()->id, 30);
  const std::string need30 = std::to_string(c30.conds.front().count);
  EXPECT_EQ(TextOf(finished, "txt_achieve_progress"), need30 + "/" + need30);
  EXPECT_TRUE(Shown(finished, "btn_achieve_claim"));
  EXPECT_FALSE(Shown(finished, "img_achieve_claimed"));
  EXPECT_FALSE(Shown(finished, "img_achieve_unfinished"));
  EXPECT_EQ(TextOf(finished, "txt_achieve_award"), std::to_string(c30.awards.at(0).count));
  // With a single award in the config the second text reads "0" instead of staying blank.
  EXPECT_EQ(TextOf(finished, "txt_achieve_award_2"), c30.awards.size() > 1 ? std::to_string(c30.awards[1].count) : "0");
  BaseRender* claimed = list->GetItemAt(list->GetCount());
  ASSERT_EQ(claimed->GetDataAs<AchieveEntry>()->id, 11);
  EXPECT_FALSE(Shown(claimed, "btn_achieve_claim"));
  EXPECT_TRUE(Shown(claimed, "img_achieve_claimed"));
  EXPECT_FALSE(Shown(claimed, "img_achieve_unfinished"));
  // The place of 12 depends on the sorting, so its row is found by id; `open` stays null if it is
  // not listed.
  BaseRender* open = nullptr;
  for (int i = 1; i <= list->GetCount(); ++i)
    if (list->GetItemAt(i)->GetDataAs<AchieveEntry>()->id == 12) open = list->GetItemAt(i);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(TextOf(open, "txt_achieve_progress"), "3/" + std::to_string(c12.conds.front().count)) << "count/need";
  EXPECT_TRUE(Shown(open, "img_achieve_unfinished"));
  EXPECT_FALSE(Shown(open, "btn_achieve_claim"));
  // The group button: its red mark, its claimable count and claimed / listed.
  BaseRender* btn = Page().GetBtnList()->GetItemAt(1);
  ASSERT_EQ(btn->GetDataAs<AchieveGroupBtn>()->type, 24);
  EXPECT_TRUE(Shown(btn, "img_achieve_flag"));
  EXPECT_EQ(TextOf(btn, "txt_achieve_flag_num"), "1");
  // 11 is the one claimed entry, hence the leading 1. 30 counts in the flag number above, not
  // here, until it is claimed.
  EXPECT_EQ(TextOf(btn, "txt_achieve_group_progress"),
            "1 / " + std::to_string(AchieveCtrl::Instance->Data().GetAchieveListData(24).size()));
  EXPECT_EQ(TextOf(btn, "txt_achieve_open_cond"), "");
  // Group 25 has nothing to claim here, so the order is 24, 1, 2 and on, and row 2 is group 1.
  BaseRender* empty = Page().GetBtnList()->GetItemAt(2);
  EXPECT_FALSE(Shown(empty, "img_achieve_flag"));
  EXPECT_EQ(TextOf(empty, "txt_achieve_flag_num"), "");
  EXPECT_EQ(TextOf(empty, "txt_achieve_group_progress"), "0 / 0") << "a group without entries";
  // Four backgrounds repeat by place: 8 gives (8 - 1) % 4 + 1 = 4 and 9 is back at 1. Place 0 is a
  // case of its own, since that sum would give 0.
  const struct {
    int position;
    int bg;
  } bgs[] = {{1, 1}, {4, 4}, {5, 1}, {8, 4}, {9, 1}, {0, 1}};
  for (const auto& c : bgs) EXPECT_EQ(BtnRender::BgNumber(c.position), c.bg) << c.position;
}

TEST_F(AchieveViewTest, ARoleBelowAGroupSeesItGreyWithItsConditionAndCannotSelectIt) {
  FullState({{30, {1, 0}}});
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 0);
  Open();
  // At level 0 the buttons end with the locked 13. Group 24 is not among them, so its claimable 30
  // moves nothing and row n is group n.
  const std::vector<int> groups = ButtonGroups();
  ASSERT_EQ(groups.size(), 13u) << "groups 1-12 and the locked 13";
  EXPECT_EQ(groups.back(), 13);
  BaseRender* locked = Page().GetBtnList()->GetItemAt(13);
  EXPECT_EQ(TextOf(locked, "txt_achieve_open_cond"), "1级开启");
  EXPECT_EQ(TextOf(locked, "txt_achieve_group_progress"), "");
  engine::Node* bar = locked->FindDescendantByName("bar_achieve_group");
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->IsVisible());
  // The list calls the page as a touch would; the locked button lies below the list's fold.
  const int before = Page().GetCurrentType();
  Page().GetBtnList()->SelectIndex(13);
  h.Step();
  EXPECT_EQ(Page().GetCurrentType(), before) << "the list keeps its group";
  EXPECT_EQ(Page().GetBtnList()->GetCurSelectIndex(), 1) << "and its mark";
  // Row 13 is still group 13 because the buttons keep their level 0 order. Rebuilt with 24 in
  // front, row 13 would be group 12.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 1);
  Page().GetBtnList()->SelectIndex(13);
  h.Step();
  EXPECT_EQ(Page().GetCurrentType(), 13);
}

TEST_F(AchieveViewTest, ClaimingTheLastOfTheFirstGroupMovesItBackAndSelectsTheNewFirst) {
  FullState({{30, {1, 0}}, {52, {1, 0}}});
  Open();
  ASSERT_EQ(Page().GetCurrentType(), 24);
  // The click yields the request alone; the order changes once the granting answer is pushed.
  ASSERT_TRUE(h.Click(Page().GetAchieveList()->GetItemAt(1)->FindDescendantByName("btn_achieve_claim")));
  const auto sent = h.Sent<CSAchieveRewardReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].achieve_id(), 30);
  Claimed(30, 0);
  EXPECT_EQ(ButtonGroups().front(), 24) << "a refused claim changes nothing";
  Claimed(30);
  // With nothing left to claim in 24, the order is 25, 1, 2 and on to 23, 24, 26. Index 0 is 25
  // and index n is group n up to 24.
  const std::vector<int> groups = ButtonGroups();
  ASSERT_EQ(groups.size(), 31u);
  EXPECT_EQ(groups[0], 25);
  EXPECT_EQ(groups[24], 24) << "back at its place by number";
  EXPECT_EQ(Page().GetCurrentType(), 25);
  EXPECT_EQ(Page().GetCurrentBtnIndex(), 1);
  ASSERT_FALSE(Listed().empty());
  EXPECT_EQ(Listed().front(), 52);
  // Row 1 is now the claimable 52, so the flag is what holds the request back. The fixture's
  // TearDown clears it again.
  Globals().IS_ON_CROSSSERVER = true;
  h.Click(Page().GetAchieveList()->GetItemAt(1)->FindDescendantByName("btn_achieve_claim"));
  EXPECT_EQ(h.Sent<CSAchieveRewardReq>().size(), 1u) << "nothing claimed on a cross server";
  const auto floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_EQ(floated.back(), "跨服中无法进行此操作");
}

TEST_F(AchieveViewTest, AClaimInAGroupTheRoleNoLongerMeetsFloatsTheTipAndSendsNothing) {
  FullState({{30, {1, 0}}});
  Open();
  ASSERT_EQ(Page().GetCurrentType(), 24);
  // Lowered after opening, so the row of 30 and its button are still there to click and the level
  // is judged at the claim.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 0);  // group 24 asks level 1
  h.Step();
  ASSERT_TRUE(h.Click(Page().GetAchieveList()->GetItemAt(1)->FindDescendantByName("btn_achieve_claim")));
  EXPECT_TRUE(h.Sent<CSAchieveRewardReq>().empty());
  // A text is a run of segments, and a tip split over two would be missed if they were searched
  // one by one.
  std::string floated;
  for (const engine::RichText* t : SysMsgCtrl::Instance->GetTopRightTexts())
    for (const auto& seg : t->GetElements()) floated += seg.text;
  EXPECT_NE(floated.find(Language::Text("Achieve", "GetRewardTip")), std::string::npos) << floated;
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 1);
  h.Step();
  ASSERT_TRUE(h.Click(Page().GetAchieveList()->GetItemAt(1)->FindDescendantByName("btn_achieve_claim")));
  ASSERT_EQ(h.Sent<CSAchieveRewardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSAchieveRewardReq>()[0].achieve_id(), 30);
}

TEST_F(AchieveViewTest, TabsCarryTheRedDotsAndTheCloseGoesBackToTheFirstGroup) {
  FullState({{30, {1, 0}}});
  AchieveView* v = Open();
  ASSERT_TRUE(v->GetTabbar().IsCreated());
  TabbarToggle* achieve_tab = v->GetTabbar().GetBar()->GetToggle(1);
  TabbarToggle* medal_tab = v->GetTabbar().GetBar()->GetToggle(2);
  ASSERT_TRUE(achieve_tab && medal_tab);
  h.Step(2);
  EXPECT_TRUE(achieve_tab->GetRemind());
  // The medal tab follows the medal check: a worn medal whose next raise is paid and allowed.
  Role(OBJ_ATTR::CREATURE_LEVEL, 10);
  Wear(1);
  Role(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 120);
  EXPECT_EQ(v->GetMedalRemind(), 1);
  EXPECT_TRUE(medal_tab->GetRemind());
  // Medal and level stay the same, so the point between 120 and 119 alone turns the dot off.
  Role(OBJ_ATTR::ACTOR_ACHIEVE_VALUE, 119);
  EXPECT_EQ(v->GetMedalRemind(), 0);
  EXPECT_FALSE(medal_tab->GetRemind()) << "one point short";
  Claimed(30);
  h.Step(2);
  EXPECT_FALSE(achieve_tab->GetRemind()) << "nothing left to claim";
  ASSERT_TRUE(h.Click(medal_tab));
  h.Step(2);
  EXPECT_EQ(v->GetShowIndex(), TabIndex::achieve_medal);
  ASSERT_TRUE(h.Click(achieve_tab));
  h.Step(2);
  // Nothing is claimable any more, so the buttons run by number and row 5 is group 5.
  ASSERT_TRUE(h.Click(Page().GetBtnList()->GetItemAt(5)));
  h.Step();
  EXPECT_NE(Page().GetCurrentBtnIndex(), 1);
  v->Close();
  // The selection returns to row 1, which is now group 1 and not 24, because 30 has been claimed.
  h.Step();
  EXPECT_EQ(Page().GetCurrentBtnIndex(), 1);
  EXPECT_EQ(Page().GetCurrentType(), 1);
}

}  // namespace
