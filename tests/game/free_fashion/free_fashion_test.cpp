// The free fashions on the in-game client: requests, the entry rule, the red dot and the return
// count-down.
#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "core/login_event_type.h"
#include "free_fashion.pb.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/free_fashion/free_fashion_ctrl.h"
#include "game/free_fashion/free_fashion_data.h"
#include "scene.pb.h"
#include "support/in_game_test.h"

namespace {

// Wall-clock seconds. The tests push this as the server time and build end times from it, so both
// are on one clock.
std::int64_t Device() { return static_cast<std::int64_t>(std::time(nullptr)); }

// The purchase record. In buy, 0 is not bought, 1 is bought with its award to claim, and 2 is
// claimed; ret becomes 1 once the return was given. The end goes out as rest_time, yet it is a
// point in time on the server clock, not a remaining span.
struct Direct {
  int buy = 0;
  int ret = 0;
  std::int64_t end = 0;
};

// Builds the server's answer. A free state is 0 for not yet, 1 for claimable and 2 for claimed;
// each record gets a single condition, finished for states above 0. Empty lists leave out the
// records.
SCFreeFashionDataBack States(std::vector<int> free_states, std::vector<Direct> direct) {
  SCFreeFashionDataBack msg;
  for (int s : free_states) {
    FreeFashionItem* r = msg.add_free_fashion_data();
    r->set_state(s);
    r->add_conddata()->set_finish_state(s > 0 ? 1 : 0);
  }
  for (const Direct& d : direct) {
    DirectFashionItem* r = msg.add_direct_fashion_data();
    r->set_buy_award_state(d.buy);
    r->set_return_award_state(d.ret);
    r->set_rest_time(d.end);
  }
  return msg;
}

class FreeFashionTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    ServerAt(Device());
  }
  FreeFashionData& Data() { return *FreeFashionData::Instance; }
  FreeFashionCtrl& Ctrl() { return *FreeFashionCtrl::Instance; }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  // Counts all requests since the client started, the one at login included, so most checks
  // compare with an earlier count.
  std::size_t Requests() { return h.Sent<CSFreeFashionDataReq>().size(); }
  void ServerAt(std::int64_t t) {
    SCServerTime time;
    time.set_server_time(t);
    Push(time);
  }
};

TEST_F(FreeFashionTest, ItAsksAtLoginAndEachDayAndAnswersFromDefaultsBefore) {
  EXPECT_EQ(Requests(), 1u);
  EXPECT_FALSE(Data().IsShowFreeFashionIcon());
  EXPECT_EQ(Ctrl().CheckFreeFashion(), 0);
  EXPECT_EQ(Data().GetDirectFashionBuyState(), 0);
  EXPECT_EQ(Data().GetDirectFashionRestTime(), 0);
  EXPECT_FALSE(ViewManager::Instance->CanShowUi(ViewName::FreeFashionView));
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  // The role info event fired again does not ask a second time; only the new day raises the total,
  // from 1 to 2.
  EXPECT_EQ(Requests(), 1u);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(Requests(), 2u);

  int heard = 0;
  auto handle = GlobalEventSystem::Bind(WelfareEventType::FREE_FASHION_DATA_CHANGE, [&] {
    EXPECT_EQ(Data().GetFreeFashionData().size(), 4u) << "stored before it is announced";
    ++heard;
  });
  Push(States({1, 0, 0, 2}, {Direct{0, 0, 0}}));
  // The handler refers to the local counter, so it must be unbound before the test returns.
  GlobalEventSystem::UnBind(handle);
  EXPECT_EQ(heard, 1);
  EXPECT_TRUE(ViewManager::Instance->CanShowUi(ViewName::FreeFashionView));
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::FreeFashion), 1);
}

TEST_F(FreeFashionTest, TheIconShowsWhileAnythingIsLeftToClaimOrReturn) {
  struct Case {
    std::vector<int> free;
    std::vector<Direct> direct;
    bool shown;
    int dot;
  };
  // The icon goes away only when every free state is 2 and the purchase is claimed and returned,
  // or when there are no records. The dot needs something to claim now, a 1 in a free state or in
  // buy: {2, 0} keeps the icon while the return is due but gives no dot.
  const std::vector<Case> cases = {
      {{}, {}, false, 0},
      {{2, 2, 2, 2}, {Direct{2, 1, 0}}, false, 0},
      {{2, 2, 2, 2}, {Direct{0, 0, 0}}, true, 0},
      {{2, 2, 2, 2}, {Direct{2, 0, 0}}, true, 0},
      {{2, 2, 2, 2}, {Direct{1, 0, 0}}, true, 1},
      {{2, 1, 2, 2}, {Direct{2, 1, 0}}, true, 1},
      {{2, 0, 2, 2}, {}, true, 0},
  };
  // The answers go to the same client one after another, so each must fully replace the one
  // before.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Push(States(cases[i].free, cases[i].direct));
    EXPECT_EQ(Data().IsShowFreeFashionIcon(), cases[i].shown) << "case " << i;
    EXPECT_EQ(Ctrl().CheckFreeFashion(), cases[i].dot) << "case " << i;
  }
}

TEST_F(FreeFashionTest, TheReturnCountDownAsksOncePerEndAndKeepsOneTimer) {
  const std::int64_t end = Device() + 90;
  Push(States({2, 2, 2, 2}, {Direct{1, 0, end}}));
  EXPECT_TRUE(Ctrl().CountDownRuns());
  Push(States({2, 2, 2, 2}, {Direct{1, 0, end}}));
  EXPECT_TRUE(Ctrl().CountDownRuns()) << "restarted, still one";
  std::size_t before = Requests();
  h.Advance(2.1);
  EXPECT_EQ(Requests(), before) << "the period still runs";

  // The server clock is moved past the end instead of waiting 90 seconds; the next tick notices
  // it.
  ServerAt(end + 1);
  h.Advance(1.1);
  EXPECT_EQ(Requests(), before + 1);
  EXPECT_FALSE(Ctrl().CountDownRuns()) << "it stops at the end";
  h.Advance(3.1);
  EXPECT_EQ(Requests(), before + 1);

  // The server has not given the return yet and names the same end: nothing more for it.
  Push(States({2, 2, 2, 2}, {Direct{1, 0, end}}));
  h.Advance(2.1);
  EXPECT_EQ(Requests(), before + 1);

  // Not bought, or the return given: the tick re-arms without asking.
  for (const Direct& d : {Direct{0, 0, end + 60}, Direct{2, 1, end + 60}}) {
    Push(States({2, 2, 2, 2}, std::vector<Direct>{d}));
    // Sixty seconds past this record's end, so time alone would allow a request and only the two
    // states hold it back.
    ServerAt(end + 120);
    before = Requests();
    h.Advance(2.1);
    EXPECT_EQ(Requests(), before) << d.buy << " " << d.ret;
    EXPECT_TRUE(Ctrl().CountDownRuns());
    // Sets the clock back so that the next record's end lies ahead again when it arrives.
    ServerAt(Device());
  }
}

// The arguments differ within each call, so a swap of op_type and fashion_type would be noticed.
TEST_F(FreeFashionTest, AClaimSendsItsTypes) {
  Ctrl().FreeFashionGetRewardReq(1, 3);
  Ctrl().FreeFashionGetRewardReq(2, 1);
  const std::vector<CSFreeFashionGetAwardReq> sent = h.Sent<CSFreeFashionGetAwardReq>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].op_type(), 1);
  EXPECT_EQ(sent[0].fashion_type(), 3);
  EXPECT_EQ(sent[1].op_type(), 2);
  EXPECT_EQ(sent[1].fashion_type(), 1);
}

}  // namespace
