/*
 * Runs the mail feature inside the in-game harness: a test pushes server messages, steps the
 * harness, and compares the mail list, the tip icon on the main UI, the reminder dot and the
 * number of Mail_Change events. These four do not move together: a message may change the list and
 * announce it while the dot keeps its count, so the cases check them separately. Requests going
 * the other way are read back with h.Sent.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/mail/mail_ctrl.h"
#include "game/mail/mail_data.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/society/society_event_type.h"
#include "mail_test_support.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

using mail_test::DelAck;
using mail_test::Load;
using mail_test::Mail;
using mail_test::ReadAck;
using mail_test::RewardAck;

// The helpers ask the live singletons on each call, so they reflect the state after the latest
// step and nothing has to be refreshed between checks.
class MailCtrlTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
  }
  static MainUiIcon* Tip() { return MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::MAIL); }
  // A missing icon counts as not shown. Code that uses Tip() directly should assert TipShown()
  // first, as the first test does.
  static bool TipShown() { return Tip() && Tip()->IsVisible(); }
  static int Dot() { return RemindManager::Instance->GetRemind(RemindName::Mail); }
  static std::vector<std::int64_t> Ids() {
    std::vector<std::int64_t> ids;
    for (const MailInfo& m : MailData::Instance->GetMailContent()) ids.push_back(m.mailId);
    return ids;
  }

  // Declared before the binding whose callback increments it, so it is initialised first and
  // destroyed last. Counting starts when the fixture is constructed; tests set it back to 0 just
  // before the message they measure.
  int changes = 0;
  ScopedBinding on_change{GlobalEventSystem::Bind(SocietyEventType::Mail_Change, [this] { ++changes; })};
};

TEST_F(MailCtrlTest, AnUnreadLoadRaisesOneTipAndCountsTheDotAReadLowersIt) {
  Load(h, {Mail(1, MainState::NotRead), Mail(2, MainState::NotRead), Mail(3, MainState::Read)});
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(Tip()->GetRemindNumTxt(), 1) << "one tip whatever the number of unread mails";
  EXPECT_EQ(Dot(), 2);
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::MailView), 2) << "the HUD's mail button";
  EXPECT_EQ(changes, 2) << "the load's and the tip's";

  // One unread mail remains, so the dot drops from 2 to 1 and the tip stays.
  ReadAck(h, 1, MainState::Read);
  EXPECT_EQ(Dot(), 1);
  EXPECT_TRUE(TipShown());
  EXPECT_EQ(MailData::Instance->GetMailInfoById(1)->state, MainState::Read);

  // Taking attachments re-evaluates too.
  RewardAck(h, {{2, MainState::Get}, {3, MainState::Get}});
  // Mail 2 goes straight from unread to taken, which lowers the dot from 1 to 0; mail 3 was
  // already read and did not count.
  EXPECT_EQ(Dot(), 0);
  EXPECT_EQ(MailData::Instance->GetMailInfoById(2)->state, MainState::Get);
  EXPECT_EQ(MailData::Instance->GetMailInfoById(3)->state, MainState::Get);
}

TEST_F(MailCtrlTest, ALoadWithoutUnreadMailRaisesNoTipAndLeavesTheDot) {
  Load(h, {Mail(1, MainState::NotRead)});
  ASSERT_EQ(Dot(), 1);
  // A count of 0 removes the tip. Without this the tip of the first load would still be up, and
  // the check below could not tell whether the second load raised one.
  MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::MAIL, 0);
  changes = 0;
  Load(h, {Mail(2, MainState::Read), Mail(3, MainState::Get)});
  EXPECT_FALSE(TipShown());
  EXPECT_EQ(Dot(), 1) << "a load without unread mail does not re-evaluate";
  // Only the load announces itself; the second event seen in the previous test belongs to raising
  // a tip.
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Ids(), (std::vector<std::int64_t>{2, 3})) << "a load replaces the list";
}

TEST_F(MailCtrlTest, ADeleteRemovesExactlyTheListedMailsInOrderWithoutReevaluating) {
  Load(h, {Mail(10, MainState::NotRead), Mail(11, MainState::NotRead), Mail(12, MainState::NotRead),
           Mail(13, MainState::NotRead), Mail(14, MainState::NotRead)});
  ASSERT_EQ(Dot(), 5);
  changes = 0;
  // Takes the first, a middle and the last mail, so a removal that loses its place as the list
  // shrinks would show. Id 99 matches nothing and is passed over.
  DelAck(h, {10, 12, 14, 99});
  EXPECT_EQ(Ids(), (std::vector<std::int64_t>{11, 13}));
  // The count from the load stands although two mails are left, because a delete does not recount.
  EXPECT_EQ(Dot(), 5);
  EXPECT_EQ(changes, 1);
}

TEST_F(MailCtrlTest, ANewMailNoteFiresThenAsksThenRaisesTheTip) {
  std::vector<std::string> order;
  // Each entry records how many requests had gone out and whether the tip was visible at the
  // moment of the event, which turns the order of the steps into text that can be compared.
  ScopedBinding watch{GlobalEventSystem::Bind(SocietyEventType::Mail_Change, [&] {
    order.push_back("change:" + std::to_string(h.Sent<CSNewMailReq>().size()) + (TipShown() ? ":tip" : ":none"));
  })};
  h.Push(SCGetNewMailNote());
  h.Step();
  // The first event comes before the request, the second after it but before the tip is visible.
  EXPECT_EQ(order, (std::vector<std::string>{"change:0:none", "change:1:none"}));
  EXPECT_EQ(h.Sent<CSNewMailReq>().size(), 1u);
  EXPECT_TRUE(TipShown());
  EXPECT_TRUE(MailData::Instance->GetMailContent().empty()) << "only a later message brings the mails";

  // A new mail is appended after the loaded ones and raises the tip even when read.
  Load(h, {Mail(1, MainState::Read)});
  // The note's tip is still up, so it is removed to make the last check prove that the new mail
  // raises it.
  MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::MAIL, 0);
  SCMailInfo info;
  *info.mutable_maininfo() = Mail(2, MainState::Read);
  h.Push(info);
  h.Step();
  EXPECT_EQ(Ids(), (std::vector<std::int64_t>{1, 2}));
  EXPECT_TRUE(TipShown());
}

TEST_F(MailCtrlTest, WhileTheSocietyWindowIsOpenATipRequestRemovesTheTip) {
  Load(h, {Mail(1, MainState::NotRead)});
  ASSERT_TRUE(TipShown());
  // A plain base view registered under the Society name is enough here, as the rule depends on
  // that name being open. The pointer is kept until the checks are done.
  ViewPtr<XuiBaseView> society = MakeView<XuiBaseView>(ViewName::Society);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Society));
  h.Step(2);
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::Society));
  // The same note raises the tip in the test above; here it takes away the one already showing.
  h.Push(SCGetNewMailNote());
  h.Step();
  EXPECT_FALSE(TipShown());
  society.reset();
}

TEST_F(MailCtrlTest, ATapOnTheTipOpensTheMailboxAndClearsTheTip) {
  Load(h, {Mail(1, MainState::NotRead)});
  ASSERT_TRUE(TipShown());
  h.Advance(2);  // past the fly-in
  // The icon's node name ends in the number of its tip type.
  ASSERT_TRUE(h.Click("tip_icon_" + std::to_string(MAINUI_TIP_TYPE::MAIL)));
  h.Step(5);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Mail));
  // Opening the mailbox raises the tip, so the tap's removal must come after the open.
  EXPECT_FALSE(TipShown());
}

TEST_F(MailCtrlTest, AcknowledgementsForUnknownIdsChangeNothingButStillAnnounce) {
  Load(h, {Mail(1, MainState::NotRead), Mail(2, MainState::Read)});
  changes = 0;
  ReadAck(h, 77, MainState::Read);
  RewardAck(h, {{78, MainState::Get}});
  DelAck(h, {79});
  // One event for each acknowledgement, even though no mail matched.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(Ids(), (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(MailData::Instance->GetMailInfoById(1)->state, MainState::NotRead);
  EXPECT_EQ(MailData::Instance->GetMailInfoById(2)->state, MainState::Read);
  EXPECT_EQ(Dot(), 1);
}

TEST_F(MailCtrlTest, TheWireRecordBecomesTheModelsOwnWithValidText) {
  // The byte ff never occurs in valid UTF-8, and c3 needs a continuation byte that the next
  // character does not supply. Each becomes one U+FFFD, written EF BF BD, and the characters
  // around it survive.
  MailRecord r = Mail(5, MainState::Read, "坏\xff标题", 42, 1, 1700000000);
  r.set_desc("正\xc3文");
  MailAward* award = r.add_awardlist();
  award->set_type(0);
  award->set_id(1001);
  award->set_count(3);
  award->set_bind(0);
  r.add_itemlist()->set_item_id(2001);
  const MailInfo m = MailCtrl::FromWire(r);
  EXPECT_EQ(m.mailId, 5);
  EXPECT_EQ(m.title, "坏\xEF\xBF\xBD标题");
  EXPECT_EQ(m.desc, "正\xEF\xBF\xBD文");
  EXPECT_EQ(m.senderId, 42);
  EXPECT_EQ(m.sendTime, 1700000000);
  ASSERT_EQ(m.awardList.size(), 1u);
  EXPECT_EQ(m.awardList[0].id, 1001);
  EXPECT_EQ(m.awardList[0].count, 3);
  EXPECT_EQ(m.awardList[0].bind, 0);
  ASSERT_EQ(m.itemList.size(), 1u);
  EXPECT_EQ(m.itemList[0].item_id, 2001);
  // The mail is read but not taken, so its contents are still there to collect.
  EXPECT_TRUE(m.HasTakeable());
}

TEST_F(MailCtrlTest, EveryRequestCarriesWhatItWasGiven) {
  MailCtrl& ctrl = *MailCtrl::Instance;
  ctrl.SendReadMailReq(7);
  // Out of numeric order on purpose: the ids must reach the message in the order given, neither
  // sorted nor regrouped.
  ctrl.SendDeleteMailReq({3, 1, 2});
  ctrl.SendMailGetRewardReq(9);
  ctrl.SendAllMailAcceptReq();
  ctrl.SendAllMailAddReq();
  h.Step();
  ASSERT_EQ(h.Sent<CSReadMailReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSReadMailReq>()[0].mail_id(), 7);
  const std::vector<CSMailDelReq> deletes = h.Sent<CSMailDelReq>();
  ASSERT_EQ(deletes.size(), 1u);
  EXPECT_EQ(std::vector<std::int64_t>(deletes[0].mail_id_list().begin(), deletes[0].mail_id_list().end()),
            (std::vector<std::int64_t>{3, 1, 2}));
  ASSERT_EQ(h.Sent<CSMailGetRewardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSMailGetRewardReq>()[0].mail_id(), 9);
  EXPECT_EQ(h.Sent<CSAllMailAcceptReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSAllMailAddReq>().size(), 1u);
}

}  // namespace
