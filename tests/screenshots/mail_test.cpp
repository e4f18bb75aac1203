// The mailbox with three mails, the first selected with its attachments.
#include <gtest/gtest.h>

#include <cstdint>

#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mail/mail_view.h"
#include "game/time/time_ctrl.h"
#include "mail.pb.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Fills a mailbox with three mails and shoots it with one selected. Mail builds a record whose
// send time is counted back from the server clock, SetUp collects the records into one loading
// message and pushes it, and the test opens the window, selects a row and shoots. The mails must
// arrive before the window opens, and the selection needs a step before the shot.
MailRecord Mail(std::int64_t id, int state, const char* title, const char* desc, std::int64_t sender,
                std::int64_t age) {
  MailRecord r;
  // Counting back from now keeps each mail's age the same on every run (one hour, two days, eight
  // days), while the absolute send time moves.
  r.set_sendtime(static_cast<std::int64_t>(TimeCtrl::ServerNow()) - age);
  r.set_mailid(id);
  r.set_state(state);
  r.set_title(title);
  r.set_desc(desc);
  r.set_senderid(sender);
  return r;
}

class MailShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    SCMailLoading msg;
    MailRecord gift = Mail(1, 0, "开服奖励", "{wordcolor;ffec85;勇士}，请收下开服奖励。", 0, 3600);
    // Of the three mails, this is the one that is marked claimable and gets awards and items.
    gift.set_is_can_get(1);
    MailAward* award = gift.add_awardlist();
    award->set_id(2001);
    award->set_count(2);
    for (int id : {1001, 1002, 901}) gift.add_itemlist()->set_item_id(id);
    *msg.add_mail_tab() = gift;
    *msg.add_mail_tab() = Mail(2, 1, "你好", "一起组队吗？", 20002, 2 * 86400);
    *msg.add_mail_tab() = Mail(3, 2, "补偿", "维护补偿已发放。", 0, 8 * 86400);
    h.Push(msg);
    h.Step(2);
  }
};

TEST_F(MailShotTest, MailboxWithTheFirstMailSelected) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Mail));
  h.Step(5);
  // The window is fetched after the steps that follow Open, and both it and its list are checked,
  // since the selection goes through them.
  auto* view = h.Window<MailView>(ViewName::Mail);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->GetMailList(), nullptr);
  view->GetMailList()->SelectIndex(1);
  h.Step();
  ExpectWindowScreenshot(*view, std::nullopt, "mail");
}

}  // namespace
