// The goddess blessing on the in-game client: its requests, model and entry rule, and the offer
// window's two layouts, bubbles, count-down and purchase.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <string>

#include "audio/audio_manager.h"
#include "core/login_event_type.h"
#include "engine/audio.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/goddess_blessing/goddess_blessing_ctrl.h"
#include "game/goddess_blessing/goddess_blessing_data.h"
#include "game/goddess_blessing/goddess_blessing_view.h"
#include "game/login/agent_pay.h"
#include "game/common/alert.h"
#include "goddess_blessing.pb.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "runtime/time_util.h"
#include "scene.pb.h"

namespace {

// `rest_time` carries the moment the blessing ends, in epoch seconds, not a length of time: the
// tests pass values such as `now + 3700`. State 1 is a running blessing and state 0 one not
// bought.
SCGoddessBlessingDataBack State(int state, std::int64_t rest_time) {
  SCGoddessBlessingDataBack msg;
  msg.set_state(state);
  msg.set_rest_time(rest_time);
  return msg;
}

// The login request has already gone out when a test body starts, so tests that count requests
// take a count beforehand and compare against it, or begin from 1.
class GoddessBlessingTest : public InGameTest {
 protected:
  void TearDown() override {
    // A purchase can leave the pay alert up, and a failed ASSERT can end a test before its own
    // clean-up, so the alert is closed here while the client still runs.
    if (Alert* alert = DesktopPayAlert()) alert->Close();
    InGameTest::TearDown();
  }
  GoddessBlessingData& Data() { return *GoddessBlessingData::Instance; }
  // One step follows the delivery, so a test can check the effects on its very next line.
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  // Counts every request since the client started, not those since the last call.
  std::size_t Requests() { return h.Sent<CSGoddessBlessingDataReq>().size(); }
  // The server clock at `t` epoch seconds.
  void ServerAt(std::int64_t t) {
    SCServerTime time;
    time.set_server_time(t);
    Push(time);
  }
  // Three frames pass before the pointer is returned, because callers look up nodes and read their
  // texts at once.
  GoddessBlessingView* Open() {
    GoddessBlessingView* v = GoddessBlessingCtrl::Instance->GetView();
    v->Open();
    h.Step(3);
    return v;
  }
  // A missing node counts as hidden, so a false result means something for names that another
  // state shows, as `text_2` and `layout_state` are while the blessing runs.
  bool Visible(GoddessBlessingView* v, const char* name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
  // A missing text reads as empty, so a check for non-empty text also proves that the node exists.
  std::string TextOf(GoddessBlessingView* v, const char* name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "";
  }
};

TEST_F(GoddessBlessingTest, ItAsksAtLoginAndEachDayAndStoresStateAndEndBeforeItsListenersHear) {
  EXPECT_EQ(Requests(), 1u) << "at the main role's information";
  EXPECT_EQ(Data().GetGoddessBlessingBuyState(), 0);
  EXPECT_EQ(Data().GetGoddessBlessingRestTime(), 0);
  EXPECT_EQ(Data().is_need_show_qipao, 1);
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::GoddessBlessingView));

  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(Requests(), 1u) << "the login binding is gone";
  // The day change has a binding of its own that outlasts the login one, so the count goes from 1
  // to 2.
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(Requests(), 2u);

  // Filled inside the listener, not after the push: had the event fired before the data was
  // stored, this would hold {0, 0}.
  std::pair<int, std::int64_t> heard;
  auto handle = GlobalEventSystem::Bind(WelfareEventType::GODDESS_BLESSING_DATA_CHANGE, [&] {
    heard = {Data().GetGoddessBlessingBuyState(), Data().GetGoddessBlessingRestTime()};
  });
  Push(State(1, 1706436000));
  // The listener captures `heard` by reference, so it is unbound before that local goes out of
  // scope.
  GlobalEventSystem::UnBind(handle);
  EXPECT_EQ(heard, (std::pair<int, std::int64_t>{1, 1706436000}));
  EXPECT_FALSE(Data().IsShowGoddessBlessingIcon());
  EXPECT_FALSE(ViewManager::Instance->CanShowUi(ViewName::GoddessBlessingView)) << "the icon hides while it runs";
}

TEST_F(GoddessBlessingTest, TheOfferLayoutShowsThePriceAndBobsItsBubblesInTurn) {
  GoddessBlessingView* v = Open();
  ASSERT_TRUE(v->IsLoaded());
  EXPECT_TRUE(Visible(v, "text_1"));
  EXPECT_TRUE(Visible(v, "desc"));
  EXPECT_FALSE(Visible(v, "text_2"));
  EXPECT_FALSE(Visible(v, "layout_state"));
  ASSERT_TRUE(v->GetPriceBar());
  EXPECT_TRUE(v->GetPriceBar()->IsVisible());
  EXPECT_EQ(v->GetPriceBar()->GetNumber(), GetGoddessBlessingConfig().rechargeMoney);
  // The check above would hold for whatever price the table gave, so the amount itself is pinned
  // too.
  EXPECT_EQ(GetGoddessBlessingConfig().rechargeMoney, 30);
  EXPECT_EQ(TextOf(v, "gold_num"), "300");
  EXPECT_FALSE(TextOf(v, "qipao_name_2").empty());

  // Each bubble reaches 3 above or below where it began, neighbours opposite (the frames step
  // past the turning point by a little).
  const char* bubbles[] = {"layout_qipao_1", "layout_qipao_2", "layout_qipao_3", "layout_qipao_gold"};
  // The signs give the direction of each bubble's first swing, in the order of `bubbles`.
  const double dy[] = {3, -3, 3, -3};
  double y0[4];
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(v->GetNode(bubbles[i]));
    EXPECT_EQ(v->GetNode(bubbles[i])->GetNumberOfRunningActions(), 1u) << bubbles[i];
    y0[i] = v->GetNode(bubbles[i])->GetPosition().y;
  }
  // Keeps the furthest signed offset of each bubble, so the direction can be checked as well as
  // the distance.
  double far[4] = {0, 0, 0, 0};
  // 90 steps of 1/60 s cover 1.5 s. Sampling after each one finds the turning point without
  // knowing when it comes.
  for (int step = 0; step < 90; ++step) {
    h.Advance(1.0 / 60);
    for (int i = 0; i < 4; ++i) {
      const double d = v->GetNode(bubbles[i])->GetPosition().y - y0[i];
      if (std::abs(d) > std::abs(far[i])) far[i] = d;
    }
  }
  // A bubble that set off the wrong way would give about -3 where 3 is expected, far outside the
  // 0.35 allowed for overshoot.
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(far[i], dy[i], 0.35) << bubbles[i];
  h.Advance(2.5);
  EXPECT_EQ(v->GetNode(bubbles[0])->GetNumberOfRunningActions(), 1u) << "for as long as the window lives";
  v->Close();
}

TEST_F(GoddessBlessingTest, ABlessingBoughtWhileOpenStillsTheBubblesAndCountsDownOnTheServerClock) {
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  // Server and device clocks agree here, so an end at `now + 3700` leaves 3700 seconds.
  ServerAt(now);
  GoddessBlessingView* v = Open();
  Push(State(1, now + 3700));
  EXPECT_FALSE(Visible(v, "text_1"));
  EXPECT_FALSE(Visible(v, "desc"));
  EXPECT_FALSE(v->GetPriceBar()->IsVisible());
  EXPECT_TRUE(Visible(v, "text_2"));
  EXPECT_TRUE(Visible(v, "layout_state"));
  for (const char* b : {"layout_qipao_1", "layout_qipao_2", "layout_qipao_3", "layout_qipao_gold"})
    EXPECT_EQ(v->GetNode(b)->GetNumberOfRunningActions(), 0u) << b;
  EXPECT_TRUE(v->CountDownRuns());
  // 1.2 s passes one whole second with some margin and stays short of the next, so 3700 has become
  // 3699.
  h.Advance(1.2);
  EXPECT_EQ(TextOf(v, "time_text"), TimeUtil::FormatSecond2Str(3699, 1, 1));

  // Back to not bought: the offer again, its bubbles left still.
  Push(State(0, 0));
  EXPECT_TRUE(Visible(v, "text_1"));
  EXPECT_FALSE(Visible(v, "layout_state"));
  EXPECT_EQ(v->GetNode("layout_qipao_1")->GetNumberOfRunningActions(), 0u);
  v->Close();
}

TEST_F(GoddessBlessingTest, APastEndAsksOncePerEndTheServerNames) {
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  ServerAt(now);
  GoddessBlessingView* v = Open();
  // Taken after the window opens, so only requests caused by the answers below are counted.
  const std::size_t before = Requests();
  Push(State(1, now - 5));
  // The end is 5 seconds gone, so the count-down's first turn finds no time left, asks the server
  // once and stops.
  h.Advance(1.2);
  EXPECT_EQ(Requests(), before + 1);
  EXPECT_FALSE(v->CountDownRuns()) << "it stops at the end";
  // If each answer led to another question, client and server would go on for ever; three repeats
  // of one end must leave the count alone.
  for (int i = 0; i < 3; ++i) {
    Push(State(1, now - 5));  // the same answer again
    h.Advance(1.2);
  }
  EXPECT_EQ(Requests(), before + 1) << "identical answers ask nothing";
  // Still in the past but a different value, so the end already asked about no longer matches.
  Push(State(1, now - 4));
  h.Advance(1.2);
  EXPECT_EQ(Requests(), before + 2) << "a new end asks once more";
  // The furthest past end the server can send is one more passed end, not an overflow.
  Push(State(1, std::numeric_limits<std::int64_t>::min()));
  h.Advance(1.2);
  EXPECT_EQ(Requests(), before + 3);

  // After a release the window asks again for the same end.
  v->Close();
  // Six seconds after closing, the window has been released and the end it had asked about is
  // forgotten, while the data still holds the past end.
  h.Advance(6);
  v = Open();
  h.Advance(1.2);
  EXPECT_EQ(Requests(), before + 4);
  v->Close();
}

TEST_F(GoddessBlessingTest, AServerClockBehindTheDeviceKeepsTheBlessingRunning) {
  const std::int64_t device = static_cast<std::int64_t>(std::time(nullptr));
  ServerAt(device - 600);
  GoddessBlessingView* v = Open();
  const std::size_t before = Requests();
  // The end is 300 s ahead for the server but 300 s gone for the device. A count-down on the
  // device clock would stop and send a request here.
  Push(State(1, device - 600 + 300));
  h.Advance(2.2);
  EXPECT_EQ(Requests(), before);
  EXPECT_TRUE(v->CountDownRuns());
  EXPECT_EQ(TextOf(v, "time_text"), TimeUtil::FormatSecond2Str(298, 1, 1));
  v->Close();
}

TEST_F(GoddessBlessingTest, BuyingPaysTheTablePriceInBothLayoutsAndNothingWithoutTheServerId) {
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  GoddessBlessingView* v = Open();
  // The whole log line is matched, so role id, name, price 30 and server id 7 are checked
  // together.
  const std::string paid = "充值接口调用:" + std::to_string(GameVoManager::Instance->GetUserVo().GetNowRole()) + " " +
                           GameVoManager::Instance->GetMainRoleVo().name + " 30 7";
  {
    // Each purchase has a capture of its own scope, so the first payment cannot be counted for the
    // second.
    engine::logging::Capture cap;
    ASSERT_TRUE(h.Click(v->GetNode("layout_btn")));
    EXPECT_EQ(cap.Count(paid), 1u) << paid;
  }
  if (Alert* alert = DesktopPayAlert()) alert->Close();
  h.Step();
  Push(State(1, static_cast<std::int64_t>(std::time(nullptr)) + 600));
  {
    engine::logging::Capture cap;
    ASSERT_TRUE(h.Click(v->GetNode("layout_btn")));
    EXPECT_EQ(cap.Count(paid), 1u) << "the running layout pays again";
  }
  if (Alert* alert = DesktopPayAlert()) alert->Close();
  h.Step();
  EXPECT_TRUE(v->IsOpen()) << "the window stays";

  // An id of 0 stands for no server: the click must raise one error text and never reach the pay
  // call.
  GameVoManager::Instance->GetUserVo().real_server_id = 0;
  engine::logging::Capture cap;
  const std::size_t floats = test_support::FloatedErrorTexts().size();
  ASSERT_TRUE(h.Click(v->GetNode("layout_btn")));
  EXPECT_FALSE(cap.Contains("充值接口调用"));
  ASSERT_EQ(test_support::FloatedErrorTexts().size(), floats + 1);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值操作失败！");
  v->Close();
}

TEST_F(GoddessBlessingTest, ClosingPlaysTheWindowSoundOnceAndEndsTheBubbleForTheRun) {
  const std::string sound = AudioManager::GetAudioEffectResPath(AudioEffect::CloseWindow);
  // Sounds played while the client came in game are dropped, so the counts cover this window
  // alone.
  h.Audio().ClearCalls();
  GoddessBlessingView* v = Open();
  EXPECT_EQ(h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, sound), 0u) << "no sound on opening";
  EXPECT_EQ(Data().is_need_show_qipao, 1);
  v->Close();
  h.Step();
  EXPECT_EQ(h.Audio().Count(engine::HeadlessAudio::Op::PlayEffect, sound), 1u);
  // The flag lives in the data rather than the window, so it stays 0 after the window has gone.
  EXPECT_EQ(Data().is_need_show_qipao, 0);
}

TEST_F(GoddessBlessingTest, TheHeadBarButtonOpensTheRunningBlessingTheUnlockCheckRefuses) {
  Push(State(1, static_cast<std::int64_t>(std::time(nullptr)) + 600));
  // With the unlock check shown to refuse, the click below proves that the button opens the window
  // without passing through it.
  ASSERT_FALSE(ViewManager::Instance->CanShowUi(ViewName::GoddessBlessingView));
  ASSERT_TRUE(h.Click("btn_goddess_blessing"));
  h.Step(3);
  GoddessBlessingView* v = GoddessBlessingCtrl::Instance->GetView();
  EXPECT_TRUE(v->IsOpen());
  EXPECT_TRUE(Visible(v, "layout_state"));
  v->Close();
}

}  // namespace
