// The market's record lists and their delayed events.
#include <gtest/gtest.h>

#include <vector>

#include "consign.pb.h"
#include "game/consign/consign_ctrl.h"
#include "game/consign/consign_data.h"
#include "game/consign/consign_event_type.h"
#include "support/in_game_test.h"

namespace {

ConsignRecord Record(std::int64_t time, int item_id = 0) {
  ConsignRecord r;
  r.set_time(time);
  r.set_itemid(item_id);
  return r;
}

std::vector<std::int64_t> Times(const std::vector<ConsignRecordInfo>& list) {
  std::vector<std::int64_t> t;
  for (const auto& r : list) t.push_back(r.time);
  return t;
}

class ConsignTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    if (HasFatalFailure()) return;
    update_ = ScopedBinding(GlobalEventSystem::Bind(ConsignEventType::RECORD_DATA_UPDATE, [this] { ++updates_; }));
    drop_ = ScopedBinding(GlobalEventSystem::Bind(ConsignEventType::RECORD_DROP_DATE, [this] { ++drops_; }));
    cuiyuan_ = ScopedBinding(GlobalEventSystem::Bind(ConsignEventType::RECORD_CUIYUAN_DATE, [this] { ++cuiyuans_; }));
  }
  void One(int type, std::int64_t time) {
    SCOneConsignRecordIss msg;
    msg.set_type(type);
    *msg.mutable_record() = Record(time);
    h.Push(msg);
  }
  int updates_ = 0, drops_ = 0, cuiyuans_ = 0;
  ScopedBinding update_, drop_, cuiyuan_;
};

TEST_F(ConsignTest, TheRecordListsAreAskedOnceAfterTheLogin) {
  const auto sent = h.Sent<CSGetConsignRecordReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 0);
}

TEST_F(ConsignTest, AFullAnswerSortsDeathsAndDropsNewestFirstAndKeepsTheRest) {
  SCConsignAllRecordIss all;
  for (int type : {4, 5, 6}) {
    auto* list = all.add_record_list();
    list->set_type(type);
    for (std::int64_t t : {10, 30, 20}) *list->add_records() = Record(t);
    list->add_records()->set_itemid(7);  // no time: skipped
  }
  h.Push(all);
  h.Step();
  const ConsignData& data = *ConsignData::Instance;
  EXPECT_EQ(Times(data.GetRecordList(4)), (std::vector<std::int64_t>{30, 20, 10}));
  EXPECT_EQ(Times(data.GetRecordList(5)), (std::vector<std::int64_t>{30, 20, 10}));
  EXPECT_EQ(Times(data.GetRecordList(6)), (std::vector<std::int64_t>{10, 30, 20}));
  EXPECT_TRUE(data.GetRecordList(1).empty());
  ASSERT_TRUE(data.GetRecordDropData());
  EXPECT_EQ(data.GetRecordDropData()->time, 30);
  EXPECT_EQ(updates_, 1);
  One(6, 5);
  h.Step();
  EXPECT_EQ(Times(data.GetRecordList(6)).front(), 5);  // a single record goes to the front
}

TEST_F(ConsignTest, SingleDropRecordsTellTheirEventsLaterOneEach) {
  EXPECT_FALSE(ConsignData::Instance->GetRecordDropData());
  One(5, 1);
  One(5, 2);
  One(5, 3);
  One(6, 4);
  One(1, 5);
  h.Step();
  EXPECT_EQ(updates_, 5);
  EXPECT_EQ(drops_, 0);
  h.Advance(0.32);
  EXPECT_EQ(drops_, 3);
  EXPECT_EQ(cuiyuans_, 0);
  h.Advance(0.1);
  EXPECT_EQ(cuiyuans_, 1);
  h.Advance(1);
  EXPECT_EQ(drops_, 3);
  // A record without a time is left out and tells nothing.
  SCOneConsignRecordIss bare;
  bare.set_type(5);
  h.Push(bare);
  h.Advance(0.5);
  EXPECT_EQ(updates_, 5);
  EXPECT_EQ(drops_, 3);
}

}  // namespace
