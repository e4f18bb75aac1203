/*
 * Drives the first job change window through the test harness: fixture calls such as Day, Role,
 * JobData and Gifts put the player's state in place, the window is opened, widgets are clicked,
 * and the checks read the page shown, node visibility and the messages sent. The state is set
 * before the opening because the page shown first depends on the day and the chosen job. From
 * there the tests follow the path from preview to job choice, task list, change request and grant.
 * The data and view singletons are shared, so a test that opens the window again within its body
 * closes it first and gives the close some steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/named_tables.h"
#include "engine/list_view.h"
#include "game/common/desc_tip.h"
#include "game/common/tab_index.h"
#include "game/role/changejob/first_job_change_tip_effect_view.h"
#include "runtime/status.h"
#include "scene.pb.h"
#include "support/harness.h"
#include "change_job_fixture.h"

namespace {

// GetShowIndex is compared with these: one is the preview, two the choice of a job, three the task
// list.
constexpr int kPageOne = TabIndex::first_changejob_1;
constexpr int kPageTwo = TabIndex::first_changejob_2;
constexpr int kPageThree = TabIndex::first_changejob_3;

class FirstChangeJobTest : public ChangeJobFixture {
 protected:
  engine::Node* Node(FirstChangeJobView* v, std::string_view name) { return v ? v->GetNode(name) : nullptr; }
  // Rows count from 1, so row 1 is the first task. A missing view or page three gives null instead
  // of a crash.
  BaseRender* Task(FirstChangeJobView* v, int row) {
    ListView* list = v && v->GetPageThree() ? v->GetPageThree()->GetList() : nullptr;
    return list ? list->GetItemAt(row) : nullptr;
  }
};

TEST_F(FirstChangeJobTest, TheOpeningPageFollowsTheDayAndTheChosenJob) {
  Role();
  Day(3);  // one day before the shipped opening day 4
  FirstChangeJobView* view = OpenChangeJob();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->GetShowIndex(), kPageOne);
  ASSERT_TRUE(view->GetPageOne()->GetDaysBar());
  // Opening day 4 minus current day 3 leaves 1.
  EXPECT_EQ(view->GetPageOne()->GetDaysBar()->GetNumber(), 1);
  EXPECT_TRUE(Shown(Node(view, "layout_page1_desc1")));
  // Before the opening day the preview leads nowhere, so neither switch button shows.
  EXPECT_FALSE(Shown(Node(view, "btn_switch_2")));
  EXPECT_FALSE(Shown(Node(view, "btn_switch_1")));
  ViewManager::Instance->Close(ViewName::FirstChangeJobView);
  h.Step(2);

  Day(4);
  view = OpenChangeJob();
  EXPECT_EQ(view->GetShowIndex(), kPageTwo);
  // Without a job the two switch buttons move between pages one and two; page three is not reached
  // this way.
  ASSERT_TRUE(h.Click(Node(view, "btn_switch_1")));
  h.Step(4);
  EXPECT_EQ(view->GetShowIndex(), kPageOne);
  // The layout that was visible on day 3 is gone from the same page now that the day has come.
  EXPECT_FALSE(Shown(Node(view, "layout_page1_desc1")));
  ASSERT_TRUE(h.Click(Node(view, "btn_switch_2")));
  h.Step(4);
  EXPECT_EQ(view->GetShowIndex(), kPageTwo);
  ViewManager::Instance->Close(ViewName::FirstChangeJobView);
  h.Step(2);

  // A chosen job opens on the tasks; the left button leads to the preview, whose right button
  // leads back to the tasks.
  JobData(2);
  view = OpenChangeJob();
  EXPECT_EQ(view->GetShowIndex(), kPageThree);
  EXPECT_EQ(view->title_path, "res/xui/change_job/sub_title_2.png");
  ASSERT_TRUE(h.Click(Node(view, "btn_switch_1")));
  h.Step(4);
  EXPECT_EQ(view->GetShowIndex(), kPageOne);
  ASSERT_TRUE(h.Click(Node(view, "btn_switch_2")));
  h.Step(4);
  // Page two is skipped once a job is chosen: the button that led from page one to page two above
  // now leads to page three.
  EXPECT_EQ(view->GetShowIndex(), kPageThree);
}

TEST_F(FirstChangeJobTest, PageTwoShowsTheChoiceOnceEveryThresholdIsReached) {
  Day(4);
  // The first value is one short of 60 while the circle already meets its threshold of 1. The next
  // call swaps which of the two is short, so each threshold is seen to block the choice alone.
  Role(59, 1);
  FirstChangeJobView* view = OpenChangeJob();
  ASSERT_TRUE(view);
  ASSERT_EQ(view->GetShowIndex(), kPageTwo);
  ListView* list = view->GetPageTwo()->GetList();
  ASSERT_TRUE(list);
  EXPECT_EQ(CellNames(list), (std::vector<std::string>{"job_card_1", "job_card_2", "job_card_3"}));
  // Counts afresh at each call, so the same lambda can be used before and after the role's values
  // change under the open page.
  auto buttons_shown = [&] {
    int n = 0;
    for (BaseRender* cell : list->GetAllItems()) n += Shown(InCell(cell, "btn_operate")) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(buttons_shown(), 0);
  EXPECT_TRUE(Shown(Node(view, "img_page2_desc")));
  Role(60, 0);  // the circle is still short
  EXPECT_EQ(buttons_shown(), 0);
  Role(60, 1);  // both reached while the page shows: no refresh needed
  EXPECT_EQ(buttons_shown(), 3);
  EXPECT_FALSE(Shown(Node(view, "img_page2_desc")));
}

TEST_F(FirstChangeJobTest, ChoosingAJobConfirmsAfterTheDelayAndMovesToTheTasks) {
  Day(4);
  // The default values have to meet both thresholds, because the card's button is clicked below.
  Role();
  FirstChangeJobView* view = OpenChangeJob();
  ASSERT_TRUE(view);
  // The second card stands for job 2, which is the number expected in the request.
  auto* card = dynamic_cast<FirstChangeJobChoseItem*>(view->GetPageTwo()->GetList()->GetItemAt(2));
  ASSERT_TRUE(card);
  ASSERT_TRUE(h.Click(InCell(card, "btn_operate")));
  h.Step(2);
  Alert* alert = card->GetAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  auto* ok = alert->GetNode<engine::Button>("btn_alert_ok");
  ASSERT_TRUE(ok);
  EXPECT_FALSE(ok->IsEnabled());
  h.Click(ok);  // a disabled button takes no touch
  h.Step(2);
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_TRUE(h.Sent<CSChangeJobSetReq>().empty());
  // The confirm button was still disabled just after the alert opened; 3.1 more seconds carry it
  // past its delay.
  h.Advance(3.1);
  EXPECT_TRUE(ok->IsEnabled());
  ASSERT_TRUE(h.Click(ok));
  h.Step(2);
  const auto sent = h.Sent<CSChangeJobSetReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].job(), 2);

  // Sending the request does not turn the page. The move to the tasks happens when the job data
  // arrives, which the next call supplies.
  EXPECT_EQ(view->GetShowIndex(), kPageTwo);
  JobData(2);
  h.Step(6);
  EXPECT_EQ(view->GetShowIndex(), kPageThree);
}

TEST_F(FirstChangeJobTest, FinishedTasksSinkInListOrderAndTheDungeonCountsDown) {
  Day(4);
  // Both tasks are marked before the window opens, so the list is sorted with them from the start.
  AchieveData::Instance->SetFinish(886);
  AchieveData::Instance->SetFinish(888);
  JobData(1, 2, 5);
  FirstChangeJobView* view = OpenChangeJob();
  ASSERT_TRUE(view);
  ASSERT_EQ(view->GetShowIndex(), kPageThree);
  // Unfinished tasks come first and finished ones last, and both groups keep the configured order.
  // It is not an order by number: 894 stands before 889. With 886 and 888 sunk, 894 moves up from
  // row 5 to row 3.
  EXPECT_EQ(CellNames(view->GetPageThree()->GetList()),
            (std::vector<std::string>{"task_885", "task_887", "task_894", "task_889", "task_890", "task_891",
                                      "task_892", "task_893", "task_886", "task_888"}));
  EXPECT_FALSE(Shown(InCell(Task(view, 9), "btn_operate")));
  EXPECT_TRUE(Shown(InCell(Task(view, 9), "img_stamp")));
  // The 2 is the progress passed to JobData.
  EXPECT_EQ(TextOf(Node(view, "txt_page3")), "2/5");

  // Row 3 is task_894, the dungeon task. JobData's last argument gave it a cooldown of 5 seconds,
  // so a countdown stands where its button would be.
  BaseRender* fuben = Task(view, 3);
  EXPECT_FALSE(Shown(InCell(fuben, "btn_operate")));
  EXPECT_EQ(TextOf(InCell(fuben, "txt_cd")), "5秒");
  h.Advance(2);
  EXPECT_EQ(TextOf(InCell(fuben, "txt_cd")), "3秒");
  // Together with the 2 seconds before, 5.5 have passed, which is beyond the cooldown of 5.
  h.Advance(3.5);
  EXPECT_TRUE(Shown(InCell(fuben, "btn_operate")));
  EXPECT_EQ(TextOf(InCell(fuben, "txt_cd")), "");
  // Past the cooldown the go button enters the dungeon and closes the window.
  ASSERT_TRUE(h.Click(InCell(fuben, "btn_operate")));
  h.Step(2);
  EXPECT_EQ(h.Sent<CSEnterChangeJobFubenReq>().size(), 1u);
  EXPECT_FALSE(view->IsOpen());
}

// An ordinary task's go button runs its teleport, or opens the window its teleport names, and
// closes the window either way.
TEST_F(FirstChangeJobTest, AnOrdinaryTasksGoButtonTeleportsOrOpensItsWindowAndCloses) {
  Day(4);
  const struct {
    int row;
    const char* task;
    // No task is finished here, so the list keeps its configured order and task_889 is row 6,
    // behind 885 to 888 and 894. A nonzero tele is the id expected in the teleport message.
    int tele;  // 0: the teleport names a window
  } cases[] = {{1, "task_885", 1}, {6, "task_889", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.task);
    JobData(1, 2);
    FirstChangeJobView* view = OpenChangeJob();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->GetShowIndex(), kPageThree);
    BaseRender* task = Task(view, c.row);
    ASSERT_NE(task, nullptr);
    ASSERT_EQ(task->GetName(), c.task);
    if (c.row > 4) {  // the row scrolled wholly into the list's view
      engine::ListView* list = view->GetPageThree()->GetList()->GetView();
      list->JumpToBottom();
      const engine::Vec2 at = list->GetInnerContainerPosition();
      // The click is a touch, so the button has to lie inside the visible area. Taking 100 off y
      // backs the content away from its bottom end, toward the top.
      list->SetInnerContainerPosition({at.x, at.y - 100});
    }
    // Sent messages pile up over the cases, so the check compares with the count before this click
    // instead of with a fixed number.
    const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
    ASSERT_TRUE(h.Click(InCell(task, "btn_operate")));
    h.Step(2);
    const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
    if (c.tele) {
      ASSERT_EQ(sent.size(), before + 1);
      EXPECT_EQ(sent.back().tele_id(), c.tele);
      EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Boss));
    } else {
      EXPECT_EQ(sent.size(), before);
      EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Boss));  // link 603
      // Closed so that a case added after this one would not find the window already open.
      ViewManager::Instance->Close(ViewName::Boss);
    }
    EXPECT_FALSE(view->IsOpen());
    h.Step(2);
  }
}

TEST_F(FirstChangeJobTest, TheChangeButtonGlowsOnlyAtFullProgressBeforeTheChange) {
  Day(4);
  struct Case {
    int progress;
    bool glow;
  };
  // Progress 4 is one short of the 5 needed. No task is marked finished in this test, so the glow
  // follows the progress number and not the state of the list.
  for (const Case c : {Case{4, false}, Case{5, true}}) {
    JobData(1, c.progress);
    FirstChangeJobView* view = OpenChangeJob();
    ASSERT_TRUE(view);
    engine::Node* glow = view->GetPageThree()->GetGlow();
    // A glow node that was never made counts as not glowing, hence the null test before Shown.
    EXPECT_EQ(glow && Shown(glow), c.glow) << c.progress;
    ViewManager::Instance->Close(ViewName::FirstChangeJobView);
    h.Step(2);
  }
}

TEST_F(FirstChangeJobTest, TheGiftAdvertEndsInABlankRowAndLeavesWhenTheOfferRunsOut) {
  Day(4);
  JobData(1);
  // One pack, no purchases and 2 seconds left.
  Gifts({{8, 2, 100}}, {}, 2);
  FirstChangeJobView* view = OpenChangeJob();
  ASSERT_TRUE(view);
  ListView* list = view->GetPageThree()->GetList();
  // Ten tasks plus one blank row while the advert is up.
  ASSERT_EQ(list->GetCount(), 11);
  EXPECT_EQ(list->GetItemAt(11)->GetName(), "task_blank");
  for (const auto& child : list->GetItemAt(11)->GetChildren()) EXPECT_FALSE(child->IsVisible());
  // Row 10 is still a real task; the hidden children belong to the blank row alone.
  EXPECT_TRUE(Shown(InCell(list->GetItemAt(10), "txt_name")));
  EXPECT_TRUE(Shown(Node(view, "layout_shop_advert")));
  EXPECT_NE(TextOf(Node(view, "txt_shop_cd")).find("2秒"), std::string::npos);
  // The offer still stands at zero seconds left, so the wait has to go past 2 and below zero; 3.2
  // does. The advert and the blank row then leave together and the count falls from 11 to 10.
  h.Advance(3.2);
  EXPECT_FALSE(Shown(Node(view, "layout_shop_advert")));
  EXPECT_EQ(list->GetCount(), 10);
  EXPECT_FALSE(view->GetPageThree()->IsGiftCounting());
}

TEST_F(FirstChangeJobTest, AnEleventhTaskIsShownLikeTheOthers) {
  // Puts the configured table back when the test ends, also when an ASSERT returns early. The
  // table is process-wide, so the extra task would otherwise leak into later tests.
  struct Restore {
    TablePtr table = NamedTables::Get("VocationExchangeConfig");
    ~Restore() { NamedTables::Set("VocationExchangeConfig", table); }
  } shipped;
  ASSERT_TRUE(shipped.table);
  // A copy is extended, because the table held in shipped must stay as it was to be restored.
  nlohmann::json eleven = *shipped.table;
  // The two lists are matched by position, so the new task and its link are appended together as
  // entry 11 of each.
  eleven["preVocation"]["achieveList"].push_back(895);
  eleven["preVocation"]["openLinkList"].push_back(1);
  NamedTables::Set("VocationExchangeConfig", std::make_shared<const nlohmann::json>(eleven));
  Day(4);
  JobData(1);
  Gifts({{8, 2, 100}}, {}, 60);
  FirstChangeJobView* view = OpenChangeJob();
  ASSERT_TRUE(view);
  ListView* list = view->GetPageThree()->GetList();
  ASSERT_EQ(list->GetCount(), 12);
  // With ten tasks row 11 is the blank one; with eleven it must be a real task and the blank moves
  // to row 12. This guards against a blank tied to a fixed row.
  EXPECT_EQ(list->GetItemAt(11)->GetName(), "task_895");
  EXPECT_TRUE(Shown(InCell(list->GetItemAt(11), "txt_name")));
  EXPECT_TRUE(Shown(InCell(list->GetItemAt(11), "btn_operate")));
  EXPECT_EQ(list->GetItemAt(12)->GetName(), "task_blank");
}

TEST_F(FirstChangeJobTest, TheBuyButtonsDotStaysGoneAfterACloseAndARelease) {
  Day(4);
  JobData(1);
  // 600 seconds keep the offer running through the wait for the release further down.
  Gifts({{8, 2, 100}}, {}, 600);
  FirstChangeJobView* view = OpenChangeJob();
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->GetPageThree()->GetRemind());
  EXPECT_TRUE(Shown(view->GetPageThree()->GetRemind()));
  ASSERT_TRUE(h.Click(Node(view, "btn_go_shop_buy")));
  h.Step(8);
  EXPECT_FALSE(view->GetPageThree()->GetRemind()->IsVisible());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChangeJobGiftView));
  ViewManager::Instance->Close(ViewName::ChangeJobGiftView);
  ViewManager::Instance->Close(ViewName::FirstChangeJobView);
  // Waits past the delay after which a closed window gives up its widgets. The view object itself
  // stays usable.
  h.Advance(view->release_delay_time + 1);
  EXPECT_FALSE(view->GetPageThree()->GetRemind());  // released with the widgets
  view = OpenChangeJob();
  // The widgets are new here, so the dot must exist and yet be hidden: that it was seen has to be
  // remembered outside the widgets.
  ASSERT_TRUE(view->GetPageThree()->GetRemind());
  EXPECT_FALSE(view->GetPageThree()->GetRemind()->IsVisible());
}

TEST_F(FirstChangeJobTest, TheChangeRequestNamesTheJobAndTheGrantClosesTheWindow) {
  Day(4);
  // Job 3 at full progress.
  JobData(3, 5);
  FirstChangeJobView* view = OpenChangeJob();
  ASSERT_TRUE(view);
  ASSERT_TRUE(h.Click(Node(view, "btn_page3_oper")));
  h.Step(2);
  AlertChangeJob* alert = view->GetPageThree()->GetAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  const std::string label = TextOf(alert->GetNode("rich_alert_content"));
  EXPECT_NE(label.find("天尊"), std::string::npos) << label;
  EXPECT_NE(label.find("破天斩"), std::string::npos) << label;    // a taught skill
  EXPECT_NE(label.find("烈火护体"), std::string::npos) << label;  // a forgotten one
  ASSERT_TRUE(h.Click(alert->GetNode("btn_alert_ok")));
  h.Step(2);
  EXPECT_EQ(h.Sent<CSChangeJobReq>().size(), 1u);
  // The request alone leaves the window open; it closes when the vocation level rises to 1 below.
  EXPECT_TRUE(view->IsOpen());

  Attrs({{OBJ_ATTR::PROP_ACTOR_VOCATION_LEVEL, 1}});
  EXPECT_FALSE(view->IsOpen());
  h.Step(8);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::FirstJobChangeTipEffectView));
}

TEST_F(FirstChangeJobTest, PreviewIconsAndHelpOpenTheirTips) {
  // Before the opening day the window starts on page one, which holds the widgets clicked here.
  Day(3);
  FirstChangeJobView* view = OpenChangeJob();
  ASSERT_TRUE(view);
  ASSERT_TRUE(DescTip::Instance);
  ASSERT_TRUE(h.Click(Node(view, "page1_icon1")));
  h.Step(2);
  EXPECT_TRUE(DescTip::Instance->IsOpen());
  EXPECT_NE(DescTip::Instance->GetContent().find("破天斩"), std::string::npos);
  // Both tips use the one DescTip instance, so the first is closed before the second is opened.
  DescTip::Instance->Close();
  h.Step(2);
  ASSERT_TRUE(h.Click(Node(view, "btn_page1_2")));
  h.Step(2);
  EXPECT_EQ(DescTip::Instance->GetTitle(), "转职说明");
  DescTip::Instance->Close();
  h.Step(2);
  EXPECT_EQ(view->GetPageOne()->GetAttrList()->GetCount(), 5);
  ASSERT_TRUE(h.Click(Node(view, "btn_page1_1")));
  h.Step(8);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::JobChangeSkillPreView));
}

}  // namespace
