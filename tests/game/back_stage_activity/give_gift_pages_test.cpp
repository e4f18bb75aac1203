// The give-gift pages: the day strip's placement, the fetch of today's gift, the first day's
// countdown to midnight, the day boxes of each kind and the festival copies' parents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_give_gift_pages.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/kinds/give_gift_kind.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/events/other_event_type.h"
#include "game/time/time_ctrl.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"
#include "scene.pb.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Day d gives the special award 2000 + d and one normal award.
std::string Cfg(int days) {
  // Builds the configuration as text. Cfg(3) gives three rows, the last holding award 2003 once
  // and award 1001 three times, so the id of the special award tells a test which day the page is
  // previewing.
  std::string rows;
  for (int d = 1; d <= days; ++d)
    rows += "{{type = 0, id = " + std::to_string(2000 + d) + ", count = 1, is_special = 1}, {type = 0, id = 1001, " +
            "count = " + std::to_string(d) + "}},";
  return "{act_name = 'g', end_time = 4102444800, config = {rechargeGoldNum = 680, dailyReward = {" + rows + "}}}";
}

// A page outside any window that creates it: the charge page's layout, with the festival parent
// added where the copy looks for it.
class GiftHost : public XuiBaseView {
 public:
  // Keeps a reference to the page, so the page must outlive the host. An empty extra_parent makes
  // LoadCallBack add no node.
  GiftHost(TabPage& page, int entry, std::string root, std::string extra_parent)
      : page_(page), root_(std::move(root)), extra_(std::move(extra_parent)) {
    is_async_load = false;
    config_tab = {XuiConfigEntry{"backstage_activity_ui_cfg", entry, {0}}};
  }
  void LoadCallBack(int /*tab*/, int /*loaded_times*/) override {
    // The parent goes in ahead of InitPage so that the page can find it while it builds. AddNode
    // registers the name, which lets a later GetNode return the new layout; a node that already
    // bears the name is left as it is.
    if (!extra_.empty() && !GetNode(extra_)) {
      auto parent = engine::MakeRef<engine::Layout>();
      parent->SetName(extra_);
      if (engine::Node* root = GetNode(root_)) {
        root->AddChild(parent.get(), 5);
        AddNode(extra_, parent, "layout");
      }
    }
    page_.InitPage(this);
  }
  void OnFlush(const nlohmann::json& param_t, int /*tab*/) override { page_.UpdateData(param_t); }
  // The page belongs to the test, not to the host. DeleteMe undoes what InitPage set up, and the
  // same page object can then be put into another host.
  void ReleaseCallBack() override { page_.DeleteMe(); }

 private:
  TabPage& page_;
  std::string root_, extra_;
};

class BackStageGiveGiftPagesTest : public BackStageTest {
 protected:
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  // The number 4 ties the opened act to its configuration, and a later DEL_ACT entry has to name
  // the same pair.
  void Open(int act, int days) {
    OpenActs({{act, 4}});
    Config(act, 4, Cfg(days));
  }
  // Builds a progress record whose states are listed from day 1. In these tests 0 is a day not
  // reached, 1 a gift waiting to be fetched and 2 a gift already fetched; flag says whether the
  // standard is met.
  static BsActData Progress(int act, int opened_day, int flag, const std::vector<int>& states,
                            std::int64_t money = 300) {
    BsActData d;
    d.set_act_id(act);
    BsGiveGiftData* g = d.mutable_give_gift();
    g->set_my_money(money);
    g->set_opened_day(opened_day);
    g->set_standard_flag(flag);
    int pos = 0;
    for (int s : states) {
      BsPosState* e = g->add_fetch_state_t();
      e->set_pos(++pos);
      e->set_state(s);
    }
    return d;
  }
  // Opens the hub on the act and steps five times so that the page is built. The cast gives null
  // for a page of another class, so callers assert the result before using it.
  BsGiveGiftPage* OpenPage(int act) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, act));
    h.Step(5);
    return dynamic_cast<BsGiveGiftPage*>(Hub()->GetPage(act));
  }
  // Today's server clock at hh:mm:ss.
  void ClockAt(int hh, int mm, int ss) {
    SCServerTime t;
    // The clock is set relative to midnight of the current server day, so the date never matters.
    // 23:00:00 becomes midnight plus 82800 seconds, which leaves 3600 to the next midnight. The
    // server's opening is put one day earlier.
    const std::int64_t zero = TimeCtrl::ZeroTimeOf(TimeCtrl::ServerNowSeconds());
    t.set_server_time(zero + (hh * 60 + mm) * 60 + ss);
    t.set_open_server_time(zero - 86400);
    h.Push(t);
    h.Step(2);
  }
};

// Runs the same checks for three and for seven days, one on each side of the five that fill the
// strip's placeholder.
TEST_F(BackStageGiveGiftPagesTest, TheStripCentresFewerThanFiveDaysAndStartsMoreAtItsPlaceholder) {
  struct Case {
    int days;
    bool centred;
  };
  for (const Case& c : {Case{3, true}, Case{7, false}}) {
    Open(ID::CHARGE_GIVE_GIFT, c.days);
    Data(Progress(ID::CHARGE_GIVE_GIFT, 1, 0, std::vector<int>(static_cast<std::size_t>(c.days), 0)));
    BsGiveGiftPage* page = OpenPage(ID::CHARGE_GIVE_GIFT);
    ASSERT_TRUE(page && page->GetDayList() && page->GetDayList()->GetView()) << c.days;
    const std::optional<XuiPlaceholder> ph = Hub()->GetPlaceholder("ph_fetch_state_list");
    const std::optional<XuiPlaceholder> item = Hub()->GetPlaceholder("ph_fetch_state_item");
    ASSERT_TRUE(ph && item);
    // Five boxes and four gaps fill the placeholder exactly, which fixes the gap s. With a width
    // of 500 and boxes of 80, s is 25; three days then take 290 and start 105 to the right, while
    // seven days start at the left edge.
    const double w = item->w, s = (ph->w - 5 * w) / 4;
    const double want = c.centred ? ph->x + (ph->w - (c.days * w + (c.days - 1) * s)) / 2 : ph->x;
    EXPECT_DOUBLE_EQ(page->GetDayList()->GetView()->GetPosition().x, want) << c.days;
    EXPECT_EQ(page->GetDayList()->GetCount(), c.days);
    ASSERT_TRUE(page->GetGoldBar() && page->GetDayBar());
    EXPECT_EQ(page->GetGoldBar()->GetNumber(), 680);
    EXPECT_EQ(page->GetDayBar()->GetNumber(), c.days);
    // A flush previews day 1; a picked day previews its own gift.
    ASSERT_TRUE(page->GetSpecialCell());
    EXPECT_EQ(page->GetSpecialCell()->GetItem()->item_id, 2001);
    // The list counts from 1, so index 3 is day 3 and must preview award 2003 in both cases.
    page->GetDayList()->SelectIndex(3);
    EXPECT_EQ(page->GetSpecialCell()->GetItem()->item_id, 2003);
    ASSERT_TRUE(page->GetNormalList());
    EXPECT_EQ(page->GetNormalList()->GetCount(), 1);
    // The hub is closed and the act removed before the next round, so that the seven-day
    // configuration meets a newly opened act and page.
    ViewManager::Instance->Close(ViewName::BackStageActivity);
    h.Step(3);
    Entry(OT::DEL_ACT, ID::CHARGE_GIVE_GIFT, 4);
  }
}

// The button looks at today's state alone, while the reminder looks at the other days too. The
// record is on day 2 with states 1, 0, 0: the button hides although day 1 keeps the reminder lit.
TEST_F(BackStageGiveGiftPagesTest, TheFetchFollowsTodayWhileAPastClaimableDayKeepsTheDot) {
  Open(ID::CHARGE_GIVE_GIFT, 3);
  Data(Progress(ID::CHARGE_GIVE_GIFT, 2, 1, {1, 0, 0}));
  BsGiveGiftPage* page = OpenPage(ID::CHARGE_GIVE_GIFT);
  ASSERT_TRUE(page);
  auto* fetch = Hub()->GetNode<engine::Button>("btn_charge_give_fetch");
  ASSERT_TRUE(fetch);
  EXPECT_FALSE(fetch->IsVisible()) << "today (day 2) is not reached";
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActChargeGiveGift), 1) << "day 1 still waits";
  EXPECT_FALSE(Hub()->GetNode("btn_charge_give_tip")->IsVisible());
  auto* money = Hub()->GetNode<engine::Text>("txt_charge_give_charge_money");
  ASSERT_TRUE(money);
  EXPECT_EQ(money->GetString(), FormatText(Language::Text("BackStageActivity", "ChargeGiveMyMoney"), 300));
  // The same open page takes the second record, so the button and text fetched earlier are checked
  // again without reopening. Day 2 is now at state 1.
  Data(Progress(ID::CHARGE_GIVE_GIFT, 2, 1, {1, 1, 0}, 900));
  EXPECT_TRUE(fetch->IsVisible());
  EXPECT_EQ(money->GetString(), FormatText(Language::Text("BackStageActivity", "ChargeGiveMyMoney"), 900));
  // Requests() hands over what was sent since its last call, so calling it here discards the
  // traffic caused by opening the page.
  Requests();
  ASSERT_TRUE(h.Click(fetch));
  h.Step(2);
  std::vector<CSBackStageActivityReq> sent;
  for (const CSBackStageActivityReq& r : Requests())
    if (r.handle_type() == OT::ACT_HANDLE) sent.push_back(r);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].act_id(), ID::CHARGE_GIVE_GIFT);
  // Today is day 2, yet the index sent is 1: it names the operation, not the day.
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_FALSE(sent[0].has_oper_type());
  // The answer marks today fetched: the button goes.
  BsActResult r;
  r.set_act_id(ID::CHARGE_GIVE_GIFT);
  r.mutable_give_gift()->set_opened_day(2);
  r.mutable_give_gift()->set_state(2);
  Result(r);
  EXPECT_FALSE(fetch->IsVisible());
}

// The ACT_HANDLE check leaves room for other requests that closing one view and opening another
// may cause.
TEST_F(BackStageGiveGiftPagesTest, TheRechargeButtonClosesTheHubAndOpensTheRechargeSendingNothing) {
  Open(ID::CHARGE_GIVE_GIFT, 3);
  Data(Progress(ID::CHARGE_GIVE_GIFT, 2, 1, {1, 0, 0}));
  ASSERT_TRUE(OpenPage(ID::CHARGE_GIVE_GIFT));
  Requests();
  ASSERT_TRUE(h.Click("btn_charge_give_charge"));
  h.Step(3);
  for (const CSBackStageActivityReq& r : Requests()) EXPECT_NE(r.handle_type(), OT::ACT_HANDLE);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::BackStageActivity));
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

// Follows one act through two day changes. The first happens with the standard flag at 0 and
// removes the act from the list; the second happens with the flag at 1 and keeps it.
TEST_F(BackStageGiveGiftPagesTest, TheFirstDayCountsDownToMidnightAndADayChangeWithoutTheStandardDropsTheAct) {
  Open(ID::CHARGE_GIVE_GIFT, 3);
  Data(Progress(ID::CHARGE_GIVE_GIFT, 1, 0, {0, 0, 0}));
  // The clock is set before the page opens, so the first flush already reads 3600 seconds to
  // midnight.
  ClockAt(23, 0, 0);
  BsGiveGiftPage* page = OpenPage(ID::CHARGE_GIVE_GIFT);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->FirstDayLeft(), 3600);
  auto* time = Hub()->GetNode<engine::Text>("text_charge_give_time");
  ASSERT_TRUE(time);
  EXPECT_EQ(time->GetString(),
            RemainTimeTimer::PrefixText(RemainTimeTimer::Prefix::FullColon) + TimeUtil::FormatSecond2Str(3600, 1));
  EXPECT_TRUE(page->TimerRunning());
  EXPECT_TRUE(data->GetCommonShowActList().act_to_idx.count(ID::CHARGE_GIVE_GIFT));
  // The day changes without the standard met: day 2 leaves the hub's list, the time empties and
  // its timer stops.
  Requests();
  // No new record arrives here. The kind itself moves opened_day from 1 to 2 on the event, and for
  // the dropped act it asks for no data.
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  h.Step(2);
  EXPECT_EQ(data->Kind<BsGiveGiftKind>().GetChargeGiveOpenInfo().opened_day, 2);
  EXPECT_FALSE(data->GetCommonShowActList().act_to_idx.count(ID::CHARGE_GIVE_GIFT));
  EXPECT_TRUE(ActsOf(OT::ACT_DATA).empty());
  page->FlushTime();
  EXPECT_EQ(time->GetString(), "");
  EXPECT_FALSE(page->TimerRunning());
  // With the standard met it stays and asks for its data.
  Data(Progress(ID::CHARGE_GIVE_GIFT, 2, 1, {2, 0, 0}));
  Requests();
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  h.Step(2);
  EXPECT_TRUE(data->GetCommonShowActList().act_to_idx.count(ID::CHARGE_GIVE_GIFT));
  EXPECT_EQ(ActsOf(OT::ACT_DATA), (std::vector<int>{ID::CHARGE_GIVE_GIFT}));
}

// The first half keeps both kinds open with different days; the second half puts the festival
// pages into GiftHost, with and without the parent they need.
TEST_F(BackStageGiveGiftPagesTest, EachKindGreysItsDaysByItsOwnDayAndTheFestivalCopiesUseTheirParents) {
  OpenActs({{ID::CHARGE_GIVE_GIFT, 4}, {ID::CONSUME_GIVE_GIFT, 5}});
  Config(ID::CHARGE_GIVE_GIFT, 4, Cfg(3));
  Config(ID::CONSUME_GIVE_GIFT, 5, Cfg(3));
  // The charge act stands on day 3 and the consume act on day 1. If the consume page read the
  // charge act's day, boxes 2 and 3 would not be grey.
  Data(Progress(ID::CHARGE_GIVE_GIFT, 3, 1, {2, 2, 0}));
  Data(Progress(ID::CONSUME_GIVE_GIFT, 1, 0, {0, 0, 0}));
  BsGiveGiftPage* page = OpenPage(ID::CONSUME_GIVE_GIFT);
  ASSERT_TRUE(page && page->GetDayList());
  auto grey = [&](int i) {
    auto* box = dynamic_cast<engine::ImageView*>(page->GetDayList()->GetItemAt(i)->GetChildByName("img_box"));
    return box && box->IsGrey();
  };
  EXPECT_FALSE(grey(1));
  EXPECT_TRUE(grey(2)) << "the consume act is on its day 1";
  EXPECT_TRUE(grey(3));
  ViewManager::Instance->Close(ViewName::BackStageActivity);
  h.Step(3);
  // The festival copies build the same widgets under their own parents, and nothing without one.
  struct Copy {
    BsGiveGiftPage* page;
    int entry;
    const char* root;
    const char* parent;
  };
  SpringBackStageChargeGiveGiftPage charge;
  SpringBackStageConsumeGiveGiftPage consume;
  for (const Copy& c : {Copy{&charge, 63, "layout_charge_give_gift", "layout_spring_charge_give_gift"},
                        Copy{&consume, 64, "layout_consume_give_gift", "layout_spring_consume_give_gift"}}) {
    for (bool with_parent : {true, false}) {
      // Without a parent the host receives an empty name and adds nothing, so the page finds no
      // place for its widgets and builds no day list.
      ViewPtr<GiftHost> host = MakeView<GiftHost>(*c.page, c.entry, c.root, with_parent ? c.parent : "");
      host->Open();
      h.Step(3);
      engine::Node* parent = host->GetNode(c.parent);
      if (with_parent) {
        ASSERT_TRUE(parent && c.page->GetDayList() && c.page->GetDayList()->GetView()) << c.parent;
        EXPECT_EQ(c.page->GetDayList()->GetView()->GetParent(), parent);
        ASSERT_TRUE(c.page->GetGoldBar());
        EXPECT_EQ(c.page->GetGoldBar()->GetParent(), parent);
      } else {
        EXPECT_FALSE(c.page->GetDayList()) << c.parent;
      }
      // The same page object enters the next host, so this one is closed and released first. The
      // second round then shows that no day list survives from the first.
      host->Close();
      host->Release();
      h.Step(2);
    }
  }
}

}  // namespace
