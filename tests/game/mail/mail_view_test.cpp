/*
 * Drives the mail window through the harness: mails are pushed as server messages, rows and
 * buttons are clicked, and both the widgets and the requests sent are checked. The fixture opens
 * the windows and sets the server clock before each test, since the days left are counted against
 * it. Requests pile up over a test, so a later count includes the earlier ones. Rows and
 * attachment cells count from 1.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mail/mail_data.h"
#include "game/mail/mail_render.h"
#include "game/mail/mail_view.h"
#include "game/time/time_ctrl.h"
#include "mail_test_support.h"
#include "runtime/format_text.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/zone_scope.h"

namespace {

using mail_test::DelAck;
using mail_test::Load;
using mail_test::Mail;
using mail_test::ReadAck;
using mail_test::RewardAck;

// In seconds, like the send times and kDay. The fixed value keeps the expected day texts the same
// whenever the tests run.
constexpr std::int64_t kNow = 1'800'000'000;
constexpr std::int64_t kDay = 86400;

std::string Days(int n) { return FormatText(Language::Text("Mail", "DayText"), n); }
std::string Ended() { return Language::Text("Mail", "TimeEndText"); }

using test_support::ZoneScope;

class MailViewTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    SCServerTime t;
    t.set_server_time(kNow);
    h.Push(t);
    h.Step();
  }
  // Uses EXPECT because the ASSERT macros need a function returning void. The result may therefore
  // be null, and callers must assert on it before using it.
  MailView* Open() {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Mail));
    h.Step(5);
    MailView* v = h.Window<MailView>(ViewName::Mail);
    EXPECT_TRUE(v && v->IsOpen());
    return v;
  }
  // A missing button counts as disabled but also fails the test, so an expected false can't hide a
  // renamed node.
  bool Enabled(MailView* v, const char* name) {
    auto* b = v->GetNode<engine::Button>(name);
    EXPECT_NE(b, nullptr) << name;
    return b && b->IsEnabled();
  }
  // The order is delete all, delete selected, take selected, take all; the expected vectors in the
  // tests rely on it.
  std::vector<bool> Buttons(MailView* v) {
    return {Enabled(v, "btn_delete"), Enabled(v, "btn_delete_simple"), Enabled(v, "btn_tiqu"),
            Enabled(v, "btn_all_tiqu")};
  }
  // A missing node gives "?" rather than an empty string, so it can't pass for a text that is
  // merely blank.
  std::string TextOf(MailView* v, const char* name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "?";
  }
  // Joins the text of all segments and drops their styling. Markup that was parsed is gone from
  // the result, while markup shown literally is still in it, which is how the tests tell the two
  // apart.
  static std::string RichOf(const engine::RichText* r) {
    std::string out;
    if (r)
      for (const auto& seg : r->GetElements()) out += seg.text;
    return out;
  }
  // Gives null when the item is no MailRender; the tests use the result unchecked, so check the
  // row count first.
  MailRender* Row(MailView* v, int i) { return dynamic_cast<MailRender*>(v->GetMailList()->GetItemAt(i)); }
  // An empty cell gives 0, so the vector has one entry per cell and also shows the position of
  // each item.
  std::vector<int> CellItems(MailView* v) {
    std::vector<int> ids;
    for (int i = 1; i <= MailView::kCellCount; ++i) {
      const ItemDataWrapper* item = v->GetCell(i) ? v->GetCell(i)->GetItem() : nullptr;
      ids.push_back(item ? item->item_id : 0);
    }
    return ids;
  }
  // A failed ASSERT here leaves only this helper; the calling test runs on.
  void Select(int row) {
    ASSERT_TRUE(h.Click("mail_row_" + std::to_string(row)));
    h.Step();
  }
  // One inner list per request, in sending order, so one request with three ids differs from three
  // requests with one id each.
  std::vector<std::vector<std::int64_t>> DeletesSent() {
    std::vector<std::vector<std::int64_t>> out;
    for (const CSMailDelReq& r : h.Sent<CSMailDelReq>())
      out.emplace_back(r.mail_id_list().begin(), r.mail_id_list().end());
    return out;
  }
};

TEST_F(MailViewTest, AnEmptyBoxDisablesEveryButtonAndShowsNoMail) {
  MailView* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Buttons(v), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(v->GetMailList()->GetCount(), 0);
  for (const char* n : {"txt_sender_name", "txt_theme_content", "txt_time", "rich_mail_content"})
    EXPECT_FALSE(v->GetNode(n)->IsVisible()) << n;
  EXPECT_EQ(CellItems(v), (std::vector<int>{0, 0, 0, 0, 0}));
  // Handlers check again: nothing leaves.
  v->OnClickDeleteMailHandler(MailView::kDeleteRead);
  v->OnClickDeleteMailHandler(MailView::kDeleteSelected);
  v->OnClickTiQUGoodsHandler();
  v->OnClickTiQuAllGoodsHandler();
  // Steps before looking, so that a request sent only on the next step would be caught too.
  h.Step();
  EXPECT_TRUE(h.Sent<CSMailDelReq>().empty());
  EXPECT_TRUE(h.Sent<CSMailGetRewardReq>().empty());
  EXPECT_TRUE(h.Sent<CSAllMailAcceptReq>().empty());
}

TEST_F(MailViewTest, SelectingAnUnreadMailAsksOnceAndItsRowFollowsTheAnswer) {
  Load(h, {Mail(1, MainState::NotRead, "奖励", 0, 1, kNow - 3600), Mail(2, MainState::Read, "旧信", 20002)});
  MailView* v = Open();
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->GetMailList()->GetCount(), 2);
  // With nothing selected the two single-mail buttons are off. Mail 2 is read, which enables
  // deleting all; mail 1 has something to take, which enables taking all.
  EXPECT_EQ(Buttons(v), (std::vector<bool>{true, false, false, true}));
  const std::string unread = *Language::Get("Mail", "StateName", 1);
  const std::string read = *Language::Get("Mail", "StateName", 2);
  EXPECT_EQ(RichOf(Row(v, 1)->GetTitleText()), "奖励(" + unread + ")");
  EXPECT_EQ(RichOf(Row(v, 2)->GetTitleText()), "旧信(" + read + ")");
  EXPECT_NE(Row(v, 1)->GetIcon()->GetPath().find("mail_unread"), std::string::npos);
  EXPECT_NE(Row(v, 2)->GetIcon()->GetPath().find("mail_readed"), std::string::npos);
  EXPECT_EQ(Row(v, 1)->GetNameText()->GetString(), Language::Text("Mail", "Sender_Name"));
  EXPECT_EQ(Row(v, 2)->GetNameText()->GetString(), "") << "only the system signs";

  Select(1);
  ASSERT_EQ(h.Sent<CSReadMailReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSReadMailReq>()[0].mail_id(), 1);
  EXPECT_EQ(Buttons(v), (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(TextOf(v, "txt_theme_content"), "奖励");
  EXPECT_EQ(TextOf(v, "txt_sender_name"), Language::Text("Mail", "Sender_Name"));
  EXPECT_EQ(RichOf(v->GetNode<engine::RichText>("rich_mail_content")), "正文");
  EXPECT_NE(Row(v, 1)->GetBg()->GetPath().find("mail_row_select"), std::string::npos);
  EXPECT_NE(Row(v, 2)->GetBg()->GetPath().find("mail_row_bg"), std::string::npos);

  // The selection alone sent only the request; the title is expected to change after this answer.
  // ReadAck() steps once itself, and the row is checked after one more step.
  ReadAck(h, 1, MainState::Read);
  h.Step();
  EXPECT_EQ(RichOf(Row(v, 1)->GetTitleText()), "奖励(" + read + ")");
  EXPECT_EQ(v->GetMailList()->GetCurSelectIndex(), 1) << "the selection survives the refresh";
  Select(1);
  // The first request is still in the list, so a size of 1 means the second selection added none.
  EXPECT_EQ(h.Sent<CSReadMailReq>().size(), 1u) << "a read mail is not asked again";
}

TEST_F(MailViewTest, AttachmentsFillTheFiveCellsAwardsFirstAndTakenMailsShowNone) {
  // Two awards and four items make six attachments for five cells: the awards come first, then
  // 1001 to 1003, and 1004 is not shown.
  MailRecord rich = Mail(1, MainState::Read, "多附件", 0, 1);
  for (int id : {2001, 2002}) {
    MailAward* a = rich.add_awardlist();
    a->set_type(0);
    a->set_id(id);
    a->set_count(1);
  }
  for (int id : {1001, 1002, 1003, 1004}) rich.add_itemlist()->set_item_id(id);
  // Copied after the attachments were added, so mail 2 still carries all six. Its empty cells must
  // come from the state, not from missing data.
  MailRecord taken = rich;
  taken.set_mailid(2);
  taken.set_state(MainState::Get);
  Load(h, {rich, taken});
  MailView* v = Open();
  ASSERT_NE(v, nullptr);

  Select(1);
  EXPECT_EQ(CellItems(v), (std::vector<int>{2001, 2002, 1001, 1002, 1003}));
  EXPECT_TRUE(Enabled(v, "btn_tiqu"));
  ASSERT_TRUE(h.Click("btn_tiqu"));
  h.Step();
  ASSERT_EQ(h.Sent<CSMailGetRewardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSMailGetRewardReq>()[0].mail_id(), 1);

  Select(2);
  EXPECT_EQ(CellItems(v), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(TextOf(v, "txt_theme_content"), "多附件") << "the text still shows";
  EXPECT_FALSE(Enabled(v, "btn_tiqu"));
  EXPECT_TRUE(Enabled(v, "btn_all_tiqu")) << "mail 1 still has something to take";
  ASSERT_TRUE(h.Click("btn_all_tiqu"));
  h.Step();
  EXPECT_EQ(h.Sent<CSAllMailAcceptReq>().size(), 1u);

  // Once the server says mail 1 was emptied, its cells clear and nothing is left to take.
  Select(1);
  // Mail 1 is selected at this point, so the answer has to refresh the open panel as well as the
  // list.
  RewardAck(h, {{1, MainState::Get}});
  h.Step();
  EXPECT_EQ(CellItems(v), (std::vector<int>{0, 0, 0, 0, 0}));
  // Both mails can still be deleted since neither is unread, but neither has anything left to
  // take.
  EXPECT_EQ(Buttons(v), (std::vector<bool>{true, true, false, false}));
}

// A mail lasts seven days from its send time. The text shows the whole days left plus one, or the
// ended text once no second is left. With a clock of 0, kNow plus seven days is 20840 whole days,
// so 20841 is shown.
TEST_F(MailViewTest, DaysLeftCountAgainstTheServerClock) {
  struct Case {
    std::int64_t sent;
    std::string shown;
  };
  // Sent 6 days 23 hours ago leaves one hour: 0 whole days, shown as 1. Exactly 7 days ago leaves
  // nothing and has ended, while one second less still shows 1. Sent just now leaves 7 full days,
  // shown as 8. The two INT64 limits check that adding or subtracting such values does not wrap
  // round: the lowest has ended, the highest is capped at INT32_MAX days.
  const Case cases[] = {
      {kNow - 6 * kDay - 23 * 3600, Days(1)}, {kNow - 7 * kDay, Ended()},
      {kNow - 7 * kDay + 1, Days(1)},         {kNow, Days(8)},
      {kNow - 3 * kDay - 1, Days(4)},         {0, Ended()},
      {kNow + 10 * kDay, Days(18)},           {INT64_MIN, Ended()},
      {INT64_MAX, Days(INT32_MAX)},
  };
  for (const Case& c : cases) EXPECT_EQ(MailRender::RemainTimeText(c.sent, double(kNow)), c.shown) << c.sent;
  // A clock that is no number counts as 0.
  EXPECT_EQ(MailRender::RemainTimeText(kNow, std::numeric_limits<double>::quiet_NaN()),
            Days(static_cast<int>((kNow + 7 * kDay) / kDay + 1)));

  // The rows read the server clock at each flush.
  Load(h, {Mail(1, MainState::Read, "a", 0, 0, kNow - 6 * kDay - 23 * 3600),
           Mail(2, MainState::Read, "b", 0, 0, kNow - 7 * kDay)});
  MailView* v = Open();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Row(v, 1)->GetTimeText()->GetString(), Days(1));
  EXPECT_EQ(Row(v, 2)->GetTimeText()->GetString(), Ended());
}

TEST_F(MailViewTest, TheSendTimeShowsInTheDevicesZone) {
  // Fixes the zone for the whole test; otherwise the expected text would depend on the machine.
  // 1700000000 is 22:13:20 in UTC, and the seconds are not shown.
  ZoneScope utc("UTC");
  Load(h, {Mail(1, MainState::Read, "t", 0, 0, 1700000000)});
  MailView* v = Open();
  ASSERT_NE(v, nullptr);
  Select(1);
  EXPECT_EQ(TextOf(v, "txt_time"), "2023/11/14 22:13");
}

// A sender id of 0 marks the system's mail, and 20002 stands for a player. Both bodies use the
// same kind of markup, so only the sender can explain why one is parsed and the other shown as
// typed.
TEST_F(MailViewTest, OnlyTheSystemsBodiesKeepTheirMarkup) {
  MailRecord system = Mail(1, MainState::Read, "{wordcolor;ff0000;红}");
  system.set_desc("{wordcolor;ff0000;系统红字}");
  MailRecord player = Mail(2, MainState::Read, "{face;01}", 20002);
  player.set_desc("{wordcolor;ff0000;玩家}");
  Load(h, {system, player});
  MailView* v = Open();
  ASSERT_NE(v, nullptr);
  auto* body = v->GetNode<engine::RichText>("rich_mail_content");
  ASSERT_NE(body, nullptr);
  Select(1);
  EXPECT_EQ(RichOf(body), "系统红字");
  // rfind with position 0 matches only at the start. A plain comparison would fail, as the state
  // name follows the title.
  EXPECT_EQ(RichOf(Row(v, 1)->GetTitleText()).rfind("{wordcolor;ff0000;红}", 0), 0u) << "titles never are markup";
  Select(2);
  EXPECT_EQ(RichOf(body), "{wordcolor;ff0000;玩家}");
  EXPECT_EQ(RichOf(Row(v, 2)->GetTitleText()).rfind("{face;01}", 0), 0u);
}

TEST_F(MailViewTest, DeleteButtonsSendTheSelectedMailOrEveryMailNoLongerUnread) {
  Load(h, {Mail(1, MainState::NotRead), Mail(2, MainState::NotRead)});
  MailView* v = Open();
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(h.Click("btn_delete"));
  h.Step();
  EXPECT_TRUE(DeletesSent().empty()) << "only unread mails: nothing to delete";

  // Ids 1 and 2 come again with new contents. The count of 3 after one deletion below shows that
  // they were not added a second time.
  Load(h, {Mail(1, MainState::NotRead), Mail(2, MainState::Get, "t", 0, 1), Mail(3, MainState::Read, "t", 0, 1),
           Mail(4, MainState::Get)});
  h.Step();
  ASSERT_TRUE(h.Click("btn_delete"));
  h.Step();
  Select(3);
  ASSERT_TRUE(h.Click("btn_delete_simple"));
  h.Step();
  // The first list is the delete-all request, which skips unread mail 1 but includes mail 3
  // although its attachments are not taken. The second is the single delete. The click made while
  // all mails were unread added no list.
  EXPECT_EQ(DeletesSent(), (std::vector<std::vector<std::int64_t>>{{2, 3, 4}, {3}}));

  // The selected mail leaves: the panel empties and the buttons lose it.
  DelAck(h, {3});
  h.Step();
  EXPECT_FALSE(v->GetSelectMail().has_value());
  EXPECT_FALSE(v->GetNode("txt_theme_content")->IsVisible());
  // Mail 2 has its take flag set too, but its state says taken, so it doesn't count. Mails 2 and 4
  // keep the delete-all button on.
  EXPECT_EQ(Buttons(v), (std::vector<bool>{true, false, false, false})) << "mail 3 was the last with something to take";
  EXPECT_EQ(v->GetMailList()->GetCount(), 3);
  // Rows count from 1, so 0 means that no row is selected.
  EXPECT_EQ(v->GetMailList()->GetCurSelectIndex(), 0);
  EXPECT_EQ(Autopilot::FindNode("mail_row_4"), nullptr);
}

}  // namespace
