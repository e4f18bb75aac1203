/*
 * Checks the job change data kept by RoleData without opening the window. Messages are pushed
 * through the harness, and the tests then read the stored record and count the events fired to
 * tell an accepted message from a refused one. The skill text is read straight from RoleData.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/events/other_event_type.h"
#include "runtime/status.h"
#include "change_job_fixture.h"

namespace {

class JobChangeRecordTest : public ChangeJobFixture {};

TEST_F(JobChangeRecordTest, TheRecordKeepsTheDungeonEndOnTheClientClockAndRefusesUnknownJobs) {
  int fired = 0;
  // Declared after fired, so the handler is unbound before the counter it refers to goes away.
  ScopedBinding count(GlobalEventSystem::Bind(OtherEventType::ROLE_JOB_CHANGE_DATA_BACK, [&fired] { ++fired; }));
  h.Push([] {
    SCJobChangeData msg;
    msg.set_job(2);
    msg.set_progress(3);
    msg.set_fuben_cd_left(90);
    return msg;
  }());
  h.Step();
  const double received = Status::NowTime;
  const RoleData::JobChangeData& data = RoleData::Instance->GetJobChangeData();
  EXPECT_EQ(data.job, 2);
  EXPECT_EQ(data.progress, 3);
  // The 90 seconds left are stored as an end time, not as a countdown.
  EXPECT_NEAR(data.fuben_cd, received + 90, 0.05);
  EXPECT_EQ(fired, 1);
  // Job 4 is just past the highest valid job, 3. Refused data keeps job 2 and fires no event.
  for (int job : {-1, 4, 1000}) {
    JobData(job, 9, 9);
    EXPECT_EQ(RoleData::Instance->GetJobChangeData().job, 2) << job;
  }
  EXPECT_EQ(fired, 1);
}

TEST_F(JobChangeRecordTest, GiftDataKeepsListedPacksAndTheOfferEndsBelowZero) {
  EXPECT_FALSE(RoleData::Instance->IsJobChangeGiftShow());
  EXPECT_LT(RoleData::Instance->GetJobChangeGiftCd(), 0);
  int fired = 0;
  ScopedBinding count(GlobalEventSystem::Bind(OtherEventType::ROLE_JOB_CHANGE_GIFT_BACK, [&fired] { ++fired; }));
  // Purchases are pairs of pack number, counted from 1, and amount. Packs 7 and -1 are not listed
  // and are dropped.
  Gifts({{8, 3, 100}, {6, 2, 300}}, {{2, 1}, {7, 5}, {-1, 2}}, 0);
  EXPECT_EQ(fired, 1);
  ASSERT_EQ(RoleData::Instance->GetJobChangeGiftCfg().size(), 2u);
  EXPECT_EQ(RoleData::Instance->GetJobChangeGiftCfg()[1].yuanbao, 300);
  EXPECT_EQ(RoleData::Instance->GetJobChangeOneGiftData(1)->bought_num, 0);
  EXPECT_EQ(RoleData::Instance->GetJobChangeOneGiftData(2)->bought_num, 1);
  EXPECT_FALSE(RoleData::Instance->GetJobChangeOneGiftData(3));
  EXPECT_FALSE(RoleData::Instance->GetJobChangeOneGiftData(7));
  // Zero seconds left is still on; a second later it is over.
  EXPECT_TRUE(RoleData::Instance->IsJobChangeGiftShow());
  h.Advance(1);
  EXPECT_FALSE(RoleData::Instance->IsJobChangeGiftShow());
  // Time is left here, but no pack.
  Gifts({}, {}, 600);
  EXPECT_FALSE(RoleData::Instance->IsJobChangeGiftShow());  // an offer without packs
}

TEST_F(JobChangeRecordTest, TheSkillChangeNamesTaughtAndForgottenSkills) {
  const std::string text = RoleData::Instance->GetSkillChangeStr(1);
  EXPECT_EQ(text, "\n获得技能：破天斩、霸气、野蛮冲撞、烈火剑法\n遗忘技能：烈火护体、刺杀剑术、半月弯刀");
}

}  // namespace
