/*
 * Exercises the guild's pop-up windows one after another: answering applications, sending and
 * grabbing red envelopes, leaving, creating and renaming. The fixture makes the player leader of
 * guild 7; a test pushes any server data first, then opens a window by name and works it by clicks
 * or direct handler calls. Results are read from the messages sent, the node texts and the last
 * floated text. Several tests finish by setting the cross-server flag and checking that the same
 * action no longer sends anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_popups.h"
#include "game/guild/guild_view.h"
#include "game/role/role_data.h"
#include "guild.pb.h"
#include "net/protocol_pool.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/rich_plain.h"

namespace {

class GuildPopupViewsTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 7);
    // One bit stands for the post, so the player is leader and nothing else. No test in the
    // fixture's group changes it.
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, std::int64_t{1} << SOCIAL_MASK_DEF::GUILD_LEADER);
  }
  void TearDown() override {
    // The flag outlives the fixture, and some tests end with it still set.
    Globals().IS_ON_CROSSSERVER = false;
    InGameTest::TearDown();
  }
  void Push(const google::protobuf::Message& m) {
    h.Push(m);
    h.Step(2);
  }
  // Opens a window by name, steps until it has been set up and returns it as the given type. Tests
  // assert the result before they use it.
  template <class T>
  T* OpenView(std::string_view name) {
    ViewManager::Instance->Open(name);
    h.Step(3);
    return h.Window<T>(name);
  }
  std::string TextOf(XuiBaseView* v, std::string_view name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  // Empty when nothing has floated, which avoids calling back() on an empty list and makes a
  // comparison with a real text fail plainly.
  std::string LastFloat() {
    const std::vector<std::string> f = test_support::FloatedErrorTexts();
    return f.empty() ? std::string() : f.back();
  }
};

// ---- applications ----

TEST_F(GuildPopupViewsTest, ApplicationsAnsweredAllAtOnceEachAskForTheListAgain) {
  SCJoinGuildReqList reqs;
  // The levels are pushed out of order and also serve as role ids, with the object id 1000 higher.
  // Level 45 becomes role 45 and object 1045, so each answer can be matched to the row it came
  // from.
  for (int level : {60, 45, 52}) {
    auto* r = reqs.add_join_req_list();
    r->set_role_id(level);
    r->set_obj_id(level + 1000);
    r->set_role_name("s1." + std::to_string(level));
    r->set_level(level);
  }
  Push(reqs);
  auto* apply = OpenView<GuildApplyView>(ViewName::GuildApply);
  ASSERT_TRUE(apply && apply->GetApplyList());
  h.Step(2);
  // The levels are read from the rows on screen and not from the data, so this checks the
  // displayed order. The same numbers are used further down as the expected role ids.
  std::vector<int> shown;
  for (int i = 1; i <= 3; ++i) {
    BaseRender* cell = apply->GetApplyList()->GetItemAt(i);
    ASSERT_TRUE(cell);
    auto* level = dynamic_cast<engine::Text*>(cell->GetChildByName("txt_apply_level"));
    ASSERT_TRUE(level);
    shown.push_back(std::stoi(level->GetString()));
  }
  EXPECT_EQ(shown, (std::vector<int>{45, 52, 60}));
  // Three applications were pushed, so position 4 is the first row without one.
  BaseRender* filler = apply->GetApplyList()->GetItemAt(4);
  ASSERT_TRUE(filler) << "the list is filled with empty rows";
  EXPECT_FALSE(filler->GetChildByName("btn_add")->IsVisible());

  // Opening the window may send messages of its own; everything up to this count is cut off below.
  const std::size_t before = h.SentIds().size();
  ASSERT_TRUE(h.Click(apply->GetNode("btn_examine_one_key_del")));
  h.Step(2);
  // The log of sent ids covers all message types in order, so the numeric ids of the two types are
  // fetched to compare against it.
  const int answer = ProtocolPool::Instance->Register<CSGuildAuditingResult>();
  const int list = ProtocolPool::Instance->Register<CSJoinGuildReqInfo>();
  std::vector<int> ids = h.SentIds();
  ids.erase(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(before));
  // Each answer is followed directly by its own request for the list. Three answers with one
  // request at the end would fail here, although the counts of answers would agree.
  EXPECT_EQ(ids, (std::vector<int>{answer, list, answer, list, answer, list}));
  const std::vector<CSGuildAuditingResult> sent = h.Sent<CSGuildAuditingResult>();
  ASSERT_EQ(sent.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // The button for removing all applicants answers with 0; AnswerAll takes the same value as its
    // argument.
    EXPECT_EQ(sent[i].result(), 0);
    EXPECT_EQ(sent[i].role_id(), shown[i]);
    EXPECT_EQ(sent[i].obj_id(), shown[i] + 1000);
  }

  Globals().IS_ON_CROSSSERVER = true;
  apply->AnswerAll(1);
  h.Step(2);
  // Still the three answers from the button, so none of the call's own went out.
  EXPECT_EQ(h.Sent<CSGuildAuditingResult>().size(), 3u);
  EXPECT_EQ(LastFloat(), Language::Text("Common", "OnCrossServerTip"));
}

TEST_F(GuildPopupViewsTest, TheThresholdCaptionWaitsForTheServersAnswer) {
  auto* apply = OpenView<GuildApplyView>(ViewName::GuildApply);
  ASSERT_TRUE(apply && apply->GetChoiceList());
  // The captions are keyed by the threshold written as a string, with 0 in force before the server
  // has said anything. A missing key turns into "?", which fails the comparison and does not
  // crash.
  EXPECT_EQ(TextOf(apply, "txt_show_choice"), Language::GetByKey("Guild", "ShouRenText", "0").value_or("?"));
  engine::Node* choices = apply->GetNode("layout_shouren_list");
  ASSERT_TRUE(choices);
  EXPECT_FALSE(choices->IsVisible());
  ASSERT_TRUE(h.Click(apply->GetNode("layout_show_choice")));
  h.Step(1);
  EXPECT_TRUE(choices->IsVisible());
  ASSERT_TRUE(h.Click(apply->GetChoiceList()->GetItemAt(2)));
  h.Step(2);
  ASSERT_EQ(h.Sent<CSSetAutoShouRen>().size(), 1u);
  EXPECT_EQ(h.Sent<CSSetAutoShouRen>()[0].circle_level(), 1000);
  EXPECT_FALSE(choices->IsVisible());
  EXPECT_EQ(TextOf(apply, "txt_show_choice"), Language::GetByKey("Guild", "ShouRenText", "0").value_or("?"))
      << "the caption follows the server, not the tap";
  // The server's message is what finally changes the caption, with the same 1000 that the tap had
  // asked for.
  SCReturnAutoShouRen back;
  back.set_circle_level(1000);
  Push(back);
  EXPECT_EQ(TextOf(apply, "txt_show_choice"), Language::GetByKey("Guild", "ShouRenText", "1000").value_or("?"));

  // A tap beside the open choices closes them without sending.
  apply->ShowChoices();
  ASSERT_TRUE(choices->IsVisible());
  // The layer that catches taps beside the choices is a child of the pane and is looked up by name
  // there, not through the window.
  engine::Node* pane = apply->GetNode("layout_guild_apply");
  engine::Node* layer = pane ? pane->GetChildByName("choice_dismiss_layer") : nullptr;
  ASSERT_TRUE(layer);
  ASSERT_TRUE(h.Click(layer));
  h.Step(1);
  EXPECT_FALSE(choices->IsVisible());
  EXPECT_EQ(h.Sent<CSSetAutoShouRen>().size(), 1u);

  // Positions start at 1: the first stands for 0, the second sent 1000 when it was tapped above,
  // and the seventh stands for 5. A threshold without a caption gives an empty text.
  EXPECT_EQ(GuildApplyView::ConditionAt(1), 0);
  EXPECT_EQ(GuildApplyView::ConditionAt(7), 5);
  EXPECT_EQ(GuildApplyView::ConditionAt(8), 1000);
  EXPECT_EQ(GuildApplyView::CaptionOf(77), "");
}

// ---- sending an envelope ----

TEST_F(GuildPopupViewsTest, EnvelopeSharesStepByFiveWithinTheirBounds) {
  auto* send = OpenView<GuildRedEnVelopeView>(ViewName::GuildRedEnVelope);
  ASSERT_TRUE(send);
  EXPECT_EQ(send->GetNum(), 5);
  // Starting from 5, nine steps of 5 reach 50. The next step is refused with a text and leaves the
  // number alone.
  for (int want = 10; want <= 50; want += 5) {
    send->AddNum(1);
    EXPECT_EQ(send->GetNum(), want);
  }
  send->AddNum(1);
  EXPECT_EQ(send->GetNum(), 50);
  EXPECT_EQ(LastFloat(), FormatText(Language::Text("Guild", "AddNumTip"), 50));
  // Nine steps back, 50 - 9 * 5, end on 5 again; the tenth would go below the minimum and is
  // refused.
  for (int i = 0; i < 9; ++i) send->AddNum(-1);
  EXPECT_EQ(send->GetNum(), 5);
  send->AddNum(-1);
  EXPECT_EQ(send->GetNum(), 5);
  EXPECT_EQ(LastFloat(), FormatText(Language::Text("Guild", "SubNumTip"), 5));
  EXPECT_EQ(TextOf(send, "lbl_send_num"), "5");

  // The gold starts on its lower bound of 100, so the first step down is refused at once; a step
  // up adds 100.
  send->AddGold(-1);
  EXPECT_EQ(send->GetGold(), 100);
  EXPECT_EQ(LastFloat(), FormatText(Language::Text("Guild", "SubGoldTip"), 100));
  send->AddGold(1);
  EXPECT_EQ(send->GetGold(), 200);
}

TEST_F(GuildPopupViewsTest, KeypadValuesBelowTheMinimumAreRaisedOnlyWhenSending) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 5000);
  auto* send = OpenView<GuildRedEnVelopeView>(ViewName::GuildRedEnVelope);
  ASSERT_TRUE(send && send->GetGoldKeypad());
  // Before anything is entered the label shows a prompt with the minimum and not a plain number.
  EXPECT_EQ(TextOf(send, "lbl_send_total_gold"), FormatText(Language::Text("Guild", "Min_gold"), 100));
  send->OpenGoldKeypad();
  EXPECT_TRUE(send->GetGoldKeypad()->IsVisible());
  EXPECT_EQ(send->GetGoldKeypad()->GetNum(), 100);
  send->OnGoldKeypad(1);
  EXPECT_EQ(send->GetGold(), 10) << "1 or less takes MinRedPacketMoney";
  // A 3 is kept although it is below 100, because the keypad replaces only values of 1 or less.
  // The number of shares behaves likewise, where 0 becomes 1.
  send->OnGoldKeypad(3);
  EXPECT_EQ(TextOf(send, "lbl_send_total_gold"), "3");
  EXPECT_EQ(TextOf(send, "txt_had_num"), "3");
  send->OnNumKeypad(0);
  EXPECT_EQ(send->GetNum(), 1);
  // Sending is where the real minimums apply: the 3 gold become 100 and the single share becomes
  // 5. The remark was never edited, so the default goes out.
  send->OnSend();
  h.Step(2);
  const std::vector<CSSendGuildRedEnvelope> sent = h.Sent<CSSendGuildRedEnvelope>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].red_envelope_gold_num(), 100);
  EXPECT_EQ(sent[0].send_envelope_num(), 5);
  EXPECT_EQ(sent[0].red_remarks(), Language::Text("Guild", "RedRemarks"));
  EXPECT_FALSE(send->IsOpen());

  Globals().IS_ON_CROSSSERVER = true;
  ViewManager::Instance->Open(ViewName::GuildRedEnVelope);
  h.Step(3);
  // The keypad was opened earlier in this test and may still be visible, so it is hidden first;
  // otherwise the check could not tell whether the call opened it.
  send->GetGoldKeypad()->Hide();
  send->OpenGoldKeypad();
  EXPECT_FALSE(send->GetGoldKeypad()->IsVisible());
  send->OnSend();
  h.Step(2);
  EXPECT_EQ(h.Sent<CSSendGuildRedEnvelope>().size(), 1u);
}

TEST_F(GuildPopupViewsTest, RemarksAreCutByCharactersAndAnErasedOneFallsBackToTheDefault) {
  auto* send = OpenView<GuildRedEnVelopeView>(ViewName::GuildRedEnVelope);
  ASSERT_TRUE(send && send->GetEditBox());
  using E = engine::EditBox::Event;
  std::string typed;
  // Each of these characters takes three bytes in UTF-8, so 65 of them are 195 bytes and the limit
  // of 64 leaves 192. Cutting by bytes would give a different length or split a character.
  for (int i = 0; i < 65; ++i) typed += "福";
  // The events are played in the order of a real edit: the text is put into the box between Began
  // and Changed, and the remark is read after Ended.
  send->OnRemarkEvent(E::Began);
  send->GetEditBox()->SetText(typed);
  send->OnRemarkEvent(E::Changed);
  EXPECT_EQ(send->GetEditBox()->GetText(), typed.substr(0, 64 * 3));
  EXPECT_EQ(LastFloat(), Language::Text("Guild", "ContentToLong"));
  send->OnRemarkEvent(E::Ended);
  EXPECT_EQ(send->GetRemark(), typed.substr(0, 64 * 3));

  send->OnRemarkEvent(E::Began);
  send->GetEditBox()->SetText("");
  send->OnRemarkEvent(E::Changed);
  send->OnRemarkEvent(E::Ended);
  EXPECT_EQ(send->GetRemark(), "");
  // An erased remark stays empty until the window is refreshed; the default is filled in at that
  // point and not when the edit ends.
  send->Flush();
  h.Step(2);
  EXPECT_EQ(send->GetRemark(), Language::Text("Guild", "RedRemarks"));

  // What is typed shows as typed: a tag stays text.
  send->OnRemarkEvent(E::Began);
  send->GetEditBox()->SetText("{flyact;1;2}");
  send->OnRemarkEvent(E::Changed);
  send->OnRemarkEvent(E::Ended);
  EXPECT_EQ(test_support::RichPlain(send->GetNode<engine::RichText>("label_red_remarks_text")), "(flyact;1;2)");
  EXPECT_DOUBLE_EQ(send->GetNode<engine::RichText>("label_red_remarks_text")->GetVerticalSpace(), 4)
      << "a remark of two lines keeps 4 between them";
}

// ---- grabbing one ----

TEST_F(GuildPopupViewsTest, TheGrabPopupShowsTheEnvelopeAtItsPositionOrNothing) {
  SCGuildRedEnvelopeData data;
  auto* e = data.add_red_envelope_list();
  // The only envelope has position 4, so a lookup by place in the list would not find it.
  e->set_red_envelope_pos(4);
  e->set_role_id(30004);
  e->set_role_name("s1.{flyact;1;2}");
  e->set_remind_gold(500);
  e->set_remind_num(3);
  e->set_remind_time(60);
  e->set_red_remarks("发财");
  Push(data);
  GuildCtrl::Instance->SetRobRedEn(4);
  h.Step(3);
  GuildRobRedView* rob = GuildCtrl::Instance->GetRobRedView();
  ASSERT_TRUE(rob && rob->IsOpen());
  EXPECT_EQ(TextOf(rob, "txt_had_gold_num"), "500");
  EXPECT_EQ(TextOf(rob, "txt_rob_had_num"), "3");
  EXPECT_EQ(TextOf(rob, "txt_send_role"), "s1.(flyact;1;2)");
  EXPECT_EQ(TextOf(rob, "red_remarks_text"), "发财");

  // No envelope has position 9. The texts must be emptied, since those of envelope 4 would
  // otherwise stay on screen for one that is not there.
  rob->SetData(9);
  h.Step(2);
  for (const char* name : {"txt_had_gold_num", "txt_had_gold", "txt_rob_had_num", "txt_send_role", "red_remarks_text"})
    EXPECT_EQ(TextOf(rob, name), "") << name;

  // The grab button sends the position now shown, so the pop-up is set back to 4 before the click.
  // The window closes without waiting for an answer.
  rob->SetData(4);
  h.Step(2);
  ASSERT_TRUE(h.Click(rob->GetNode("btn_rob_red_envelope")));
  h.Step(3);
  ASSERT_EQ(h.Sent<CSGetGuildRedEnvelope>().size(), 1u);
  EXPECT_EQ(h.Sent<CSGetGuildRedEnvelope>()[0].red_envelope_pos(), 4);
  EXPECT_FALSE(rob->IsOpen());
}

// ---- leaving ----

TEST_F(GuildPopupViewsTest, LeavingClosesTheGuildWindowUnlessOnACrossServer) {
  // The guild window is opened beneath the pop-up, because leaving is expected to close both.
  ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_info);
  h.Step(4);
  auto* exit = OpenView<GuildExitView>(ViewName::ExitGuild);
  ASSERT_TRUE(exit);
  EXPECT_EQ(test_support::RichPlain(exit->GetNode<engine::RichText>("rich_txt_content")),
            Language::Text("Guild", "Exit_Desc"));
  // On a cross server the refused call also leaves the pop-up open, so the same window can be used
  // for the real exit afterwards.
  Globals().IS_ON_CROSSSERVER = true;
  exit->OnExit();
  h.Step(2);
  EXPECT_TRUE(h.Sent<CSLeaveGuild>().empty());
  EXPECT_TRUE(exit->IsOpen());
  Globals().IS_ON_CROSSSERVER = false;
  ASSERT_TRUE(h.Click(exit->GetNode("btn_exit_tip")));
  h.Step(3);
  EXPECT_EQ(h.Sent<CSLeaveGuild>().size(), 1u);
  EXPECT_FALSE(exit->IsOpen());
  EXPECT_FALSE(GuildCtrl::Instance->GetView()->IsOpen());
}

// ---- creation and renaming ----

TEST(GuildNameRules, TheNameLimitCountsBytes) {
  // The limit is 24 bytes. Each of these characters has three in UTF-8, so eight take 24 and fit
  // while nine take 27 and do not; plain letters take one byte each and fit up to 24.
  std::string eight, nine, ascii24(24, 'a'), ascii25(25, 'a');
  for (int i = 0; i < 8; ++i) eight += "龍";
  nine = eight + "龍";
  EXPECT_TRUE(GuildNameView::NameFits(eight));
  EXPECT_FALSE(GuildNameView::NameFits(nine));
  EXPECT_TRUE(GuildNameView::NameFits(ascii24));
  EXPECT_FALSE(GuildNameView::NameFits(ascii25));
}

TEST_F(GuildPopupViewsTest, CreationWaitsForTheServerWhileRenamingClosesAtOnce) {
  std::string nine;
  // Nine characters are 27 bytes, one character over the limit. The first 24 bytes, used further
  // down, are exactly eight whole characters.
  for (int i = 0; i < 9; ++i) nine += "龍";
  auto* create = OpenView<GuildCreateView>(ViewName::GuildCreate);
  ASSERT_TRUE(create && create->IsOpen());
  // This label holds the prompt at first and the name later, and confirming reads it. The prompt
  // therefore has to be told apart from a name, and setting the label stands in for typing.
  auto* label = create->GetNode<engine::Text>("txt_guild_name");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->GetString(), Language::Text("Guild", "InputGuildName"));
  auto text_of = [](XuiBaseView* v, const char* name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : std::string("<none>");
  };
  EXPECT_EQ(text_of(create, "txt_consume_gold"), "500") << "the price of a guild";
  EXPECT_EQ(text_of(create, "txt_consume_level"), "需要等级：60");
  create->OnConfirm();
  h.Step();
  EXPECT_TRUE(h.Sent<CSCreateGuildReq>().empty()) << "the prompt is no name";
  label->SetString(nine);
  create->OnConfirm();
  h.Step();
  EXPECT_TRUE(h.Sent<CSCreateGuildReq>().empty());
  EXPECT_EQ(LastFloat(), Language::Text("Guild", "Eorr_desc"));
  EXPECT_TRUE(create->IsOpen());
  label->SetString(std::string(25, 'a'));
  create->OnConfirm();
  h.Step();
  EXPECT_TRUE(h.Sent<CSCreateGuildReq>().empty());
  // Both names fill the 24 bytes exactly. No answer from the server is pushed, so the window stays
  // open and the second name can be sent from it.
  for (const std::string& fits : {nine.substr(0, 24), std::string(24, 'a')}) {
    label->SetString(fits);
    ASSERT_TRUE(h.Click(create->GetNode("btn_create_guild_sure")));
    h.Step(2);
    ASSERT_FALSE(h.Sent<CSCreateGuildReq>().empty());
    EXPECT_EQ(h.Sent<CSCreateGuildReq>().back().guild_name(), fits);
    EXPECT_EQ(h.Sent<CSCreateGuildReq>().back().cost_type(), 1);
    EXPECT_TRUE(create->IsOpen()) << "creation waits for the answer";
  }
  Globals().IS_ON_CROSSSERVER = true;
  create->OnConfirm();
  h.Step();
  // The two requests are those of the two fitting names; the refused names and this call added
  // none.
  EXPECT_EQ(h.Sent<CSCreateGuildReq>().size(), 2u);
  EXPECT_EQ(LastFloat(), Language::Text("Common", "OnCrossServerTip"));
  // Cleared here and not left to the teardown, because renaming below has to be able to send.
  Globals().IS_ON_CROSSSERVER = false;

  auto* rename = OpenView<GuildChangeNameView>(ViewName::GuildChangeName);
  ASSERT_TRUE(rename && rename->IsOpen());
  auto* name = rename->GetNode<engine::Text>("txt_change_guild_name");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->GetLocalZOrder(), 10000) << "the name stays above the pop-up";
  EXPECT_EQ(text_of(rename, "consume_gold"), "200") << "the price of a new name";
  EXPECT_EQ(name->GetString(), Language::Text("Guild", "InputGuildName"));
  // The name is again set on the label directly. Unlike creation, confirming closes the window
  // without any reply.
  name->SetString("新名");
  rename->OnConfirm();
  h.Step(2);
  ASSERT_EQ(h.Sent<CSGuildChangeName>().size(), 1u);
  EXPECT_EQ(h.Sent<CSGuildChangeName>()[0].change_name(), "新名");
  EXPECT_EQ(h.Sent<CSGuildChangeName>()[0].send_mail(), 1);
  EXPECT_FALSE(rename->IsOpen()) << "renaming closes at once";
}

TEST_F(GuildPopupViewsTest, AnEditWithoutAChangeGivesTheLabelBack) {
  auto* create = OpenView<GuildCreateView>(ViewName::GuildCreate);
  ASSERT_TRUE(create && create->GetEditBox());
  auto* label = create->GetNode<engine::Text>("txt_guild_name");
  engine::EditBox* box = create->GetEditBox();
  using E = engine::EditBox::Event;
  // Beginning an edit moves the label's text into the box and leaves the label empty, so the two
  // do not show at once. Ending it without a change moves the text back and clears the box.
  create->OnNameEvent(E::Began);
  EXPECT_EQ(label->GetString(), "");
  EXPECT_EQ(box->GetText(), Language::Text("Guild", "InputGuildName"));
  create->OnNameEvent(E::Ended);
  EXPECT_EQ(label->GetString(), Language::Text("Guild", "InputGuildName")) << "a prompt stays the prompt";
  EXPECT_EQ(box->GetText(), "");

  create->OnNameEvent(E::Began);
  box->SetText("龍腾");
  // Without this event the box counts as unedited and the label would get its old text back, as in
  // the round above.
  create->OnNameEvent(E::Changed);
  create->OnNameEvent(E::Ended);
  EXPECT_EQ(label->GetString(), "龍腾");
}

TEST_F(GuildPopupViewsTest, ApplicationsListLowestLevelFirst) {
  SCJoinGuildReqList reqs;
  for (int level : {60, 45, 52}) {
    auto* r = reqs.add_join_req_list();
    r->set_role_id(level);
    r->set_level(level);
  }
  Push(reqs);
  auto* apply = OpenView<GuildApplyView>(ViewName::GuildApply);
  ASSERT_TRUE(apply);
  // Checks the sorted data behind the window after a refresh, where the earlier test read the rows
  // on screen. Levels pushed as 60, 45, 52 come back as 45, 52, 60.
  apply->Flush();
  h.Step(2);
  std::vector<int> levels;
  for (const GuildJoinReq& r : apply->GetList()) levels.push_back(r.level);
  EXPECT_EQ(levels, (std::vector<int>{45, 52, 60}));
}

}  // namespace
