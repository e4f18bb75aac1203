// The chat window's private pane, horn strip and mask pane, and the blacklist windows: built
// here as a future opener would build them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/autopilot.h"
#include "chat.pb.h"
#include "engine/text.h"
#include "game/chat/blacklist_view.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_view.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/role_head_cell.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/society/society_data.h"
#include "runtime/format_text.h"
#include "society.pb.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// Joins the text of the segments in order, so a test compares what a reader sees, however the line
// is split into elements. A null pointer gives "", which is why the blank header, two spaces, can
// still be told from a missing one.
std::string Shown(const engine::RichText* rich) {
  std::string out;
  if (rich)
    for (const auto& seg : rich->GetElements()) out += seg.text;
  return out;
}

// Fixture with the chat window already open. The pointer in chat comes from the harness and is not
// owned here. Each test builds the pane it needs itself, with InitPrivate, SetComTitleVisible,
// InitSetting or InitTopIcon.
class ChatPaneTest : public InGameTest {
 protected:
  // The window switches and the ignored limit are set before the chat window opens. A failed
  // ASSERT here keeps gtest from running the test body, so the tests use chat without a null check
  // of their own.
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    ChatCtrl::Instance->Data().is_ignore_limit = true;
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Chat));
    h.Step(5);
    chat = h.Window<ChatView>(ViewName::Chat);
    ASSERT_NE(chat, nullptr);
  }
  ChatData& data() { return ChatCtrl::Instance->Data(); }
  // Writes a conversation into the data, keyed by role id. Tests that need the pane to show the
  // newcomer follow it with UpdatePrivateView. Partners take list positions from 1 in the order
  // they are added.
  void Partner(std::int64_t role_id, const std::string& name, int unread = 0) {
    ChatPrivateObj obj = ChatData::CreatePrivateObj();
    obj.role_id = role_id;
    obj.username = name;
    obj.unread_num = unread;
    data().AddPrivateObj(role_id, obj);
  }
  ChatView* chat = nullptr;
};

TEST_F(ChatPaneTest, ThePrivatePaneSelectsTheFirstAndClosingMovesToTheNeighbourOrToNone) {
  chat->InitPrivate();
  // The positions are 1 for role 11, 2 for role 12 and 3 for role 13. Role 11 alone starts with
  // unread lines, so the zero expected after the update can only come from its conversation being
  // shown.
  Partner(11, "甲", 2);
  Partner(12, "乙");
  Partner(13, "丙");
  // These tests pass true after the partners or their data have changed, and false when only the
  // current index has moved.
  chat->UpdatePrivateView(true);
  EXPECT_EQ(chat->GetCurPrivateIndex(), 1);
  EXPECT_EQ(chat->GetMsgInput()->GetPrivateRoleId(), 11);
  EXPECT_EQ(chat->GetMsgInput()->GetPrivateRoleName(), "甲");
  EXPECT_EQ(data().GetPrivateObjByRoleId(11)->unread_num, 0);  // shown: read
  EXPECT_EQ(chat->GetPanes().content_lists.size(), 3u);
  EXPECT_NE(Shown(chat->GetPanes().header.get()).find("甲"), std::string::npos);

  // The last one: the previous becomes current.
  chat->SetCurPrivateIndex(3);
  chat->UpdatePrivateView(false);
  chat->CloseCurrentPrivate();
  // Closing position 3 of 11, 12, 13 leaves 11, 12. Position 3 no longer exists, so the index
  // drops to 2, which is role 12.
  EXPECT_EQ(chat->GetCurPrivateIndex(), 2);
  EXPECT_EQ(chat->GetMsgInput()->GetPrivateRoleId(), 12);
  // A middle one: the next moves into its place.
  Partner(14, "丁");
  chat->UpdatePrivateView(true);
  // The list is now 11, 12, 14. Closing position 1 leaves 12, 14, so the index stays 1 while the
  // conversation behind it changes from 11 to 12. Both the index and the message target have to be
  // checked, since the index alone would look untouched.
  chat->SetCurPrivateIndex(1);
  chat->UpdatePrivateView(false);
  chat->CloseCurrentPrivate();
  EXPECT_EQ(chat->GetCurPrivateIndex(), 1);
  EXPECT_EQ(chat->GetMsgInput()->GetPrivateRoleId(), 12);
  EXPECT_EQ(chat->GetPanes().content_lists.size(), 2u);
  // The only one left after another close: no target, a blank header.
  chat->CloseCurrentPrivate();
  // The first close leaves role 14 alone and this one leaves nobody. Positions count from 1, so
  // index 0 stands for no conversation, and the input's target must go back to role 0 and an empty
  // name with it.
  chat->CloseCurrentPrivate();
  EXPECT_EQ(chat->GetCurPrivateIndex(), 0);
  EXPECT_EQ(chat->GetMsgInput()->GetPrivateRoleId(), 0);
  EXPECT_EQ(chat->GetMsgInput()->GetPrivateRoleName(), "");
  EXPECT_EQ(Shown(chat->GetPanes().header.get()), "  ");
  EXPECT_FALSE(chat->GetNode("btn_closecurrent")->IsVisible());
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "已关闭当前私聊");
  // An index beyond the list shows no conversation.
  Partner(15, "戊");
  // One partner is in the list, yet index 9 must not fall back to position 1: the update clears
  // the target and the header and hides the close button, as it does for an empty list.
  chat->SetCurPrivateIndex(9);
  chat->UpdatePrivateView(true);
  EXPECT_EQ(chat->GetMsgInput()->GetPrivateRoleId(), 0);
  EXPECT_EQ(Shown(chat->GetPanes().header.get()), "  ");
  EXPECT_FALSE(chat->GetNode("btn_closecurrent")->IsVisible());
}

TEST_F(ChatPaneTest, ThePrivatePanesNameBoxAndButtonsAndRows) {
  chat->InitPrivate();
  chat->GetNode("layout_private")->SetVisible(true);
  // A reference to the window's own state, so lists read through it later are the ones the updates
  // have filled.
  const ChatPaneState& panes = chat->GetPanes();
  engine::EditBox* name = panes.name_edit.get();
  ASSERT_NE(name, nullptr);
  // The name box's return cuts a long name to twelve characters, with a note.
  name->BeginEditing();
  // Fifteen characters go in and the last three, 丙丁戊, are cut. The limit counts characters and not
  // bytes: each of these takes three bytes in UTF-8, so the twelve kept are 36 bytes long.
  name->SetText("一二三四五六七八九十甲乙丙丁戊");
  name->Return();
  EXPECT_EQ(name->GetText(), "一二三四五六七八九十甲乙");
  ASSERT_FALSE(test_support::FloatedErrorTexts().empty());
  // The wording is taken from the language table and only the number is fixed here, so the test
  // pins the limit of twelve and not the phrase.
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), FormatText(Language::Text("Chat", "ContentToLong"), 12));

  // The add button: an empty name is refused; a friend's name opens its conversation.
  name->SetText("");
  ASSERT_TRUE(h.Click("btn_add"));
  ASSERT_FALSE(test_support::FloatedErrorTexts().empty());
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), Language::Text("Chat", "AddPrivate"));
  SocietyData::Instance->SetFriendList({{21, "s1.好友"}});
  name->SetText("s1.好友");
  ASSERT_TRUE(h.Click("btn_add"));
  h.Step(2);
  EXPECT_EQ(name->GetText(), "");
  const std::vector<std::string>& partners = data().GetChatRoleList(CHANNEL_TYPE::PRIVATE);
  // The button files the typed name in the private channel's role list. That is separate from the
  // private objects that Partner adds and GetPrivateObjCount counts.
  EXPECT_NE(std::find(partners.begin(), partners.end(), "s1.好友"), partners.end());

  // A friend picked from the friend list: a conversation for one without, none more for one with.
  Partner(11, "甲", 2);
  chat->OnPickFriend({12, "乙"});
  // The two are roles 11 and 12; the name added by the button above is not among them. The picked
  // friend without a conversation is appended and becomes current, hence index 2.
  ASSERT_EQ(data().GetPrivateObjCount(), 2u);
  EXPECT_EQ(chat->GetCurPrivateIndex(), 2);
  chat->OnPickFriend({11, "甲"});
  // Role 11 already has a conversation, so picking it moves the index back to 1 and leaves the
  // count at two.
  EXPECT_EQ(data().GetPrivateObjCount(), 2u);
  EXPECT_EQ(chat->GetCurPrivateIndex(), 1);
  EXPECT_EQ(chat->GetMsgInput()->GetPrivateRoleId(), 11);

  // A row chosen by touch becomes current; showing it reads its unread lines off the HUD's list.
  ChatMsgInfo line = ChatData::CreateMsgInfo();
  line.from_uid = 12;
  data().AddPrivateUnreadMsg(std::make_shared<ChatMsgInfo>(line));
  // The unread count on the conversation and the list of unread lines are separate state, so the
  // test fills both. Role 11 is current at this point, so the update below leaves role 12's count
  // of 3 for its row to show.
  data().GetPrivateObjByRoleId(12)->unread_num = 3;
  chat->UpdatePrivateView(true);
  // Items count from 1, in step with the private index, so item 2 is role 12.
  auto* row = dynamic_cast<ChatPrivateObjItem*>(panes.obj_list->GetItemAt(2));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->FindDescendantByName("img_private_unread")->IsVisible());
  EXPECT_EQ(dynamic_cast<engine::Text*>(row->FindDescendantByName("lbl_private_unread"))->GetString(), "3");
  ASSERT_TRUE(h.Click(row));
  EXPECT_EQ(chat->GetCurPrivateIndex(), 2);
  EXPECT_EQ(chat->GetMsgInput()->GetPrivateRoleId(), 12);
  EXPECT_TRUE(data().GetPrivateUnreadList().empty());
  EXPECT_FALSE(row->FindDescendantByName("img_private_unread")->IsVisible()) << "shown: read";

  // The row's head opens the player menu without the private chat it already is.
  ASSERT_TRUE(h.Click(row->FindDescendantByName("role_head_cell")));
  ASSERT_NE(UiInstanceMgr::Instance->GetCustomMenu(), nullptr);
  // Entry 0 has to exist, or the missing private chat entry below would also be satisfied by a
  // menu with no buttons at all.
  EXPECT_NE(UiInstanceMgr::Instance->GetCustomMenuButton(0), nullptr);
  EXPECT_EQ(UiInstanceMgr::Instance->GetCustomMenuButton(RoleHeadCell::kPrivateChatEntry), nullptr);
}

TEST_F(ChatPaneTest, AnEmptyHornQueueLeavesTheLineHiddenAndAWrappedLineTakesTheNextFromTheRightEnd) {
  chat->SetComTitleVisible(true);
  const ChatPaneState& p = chat->GetPanes();
  ASSERT_NE(p.roll_line, nullptr);
  EXPECT_FALSE(p.roll_line->IsVisible());
  // With nothing queued the strip is built but idle: the line exists, is hidden, and no timer
  // runs.
  EXPECT_FALSE(p.roll_timer.Active());

  ChatMsgInfo a = ChatData::CreateMsgInfo();
  a.username = "s1.甲";
  a.content = "第一";
  ChatMsgInfo b = a;
  b.username = "乙";
  b.content = "第二";
  // The cross-server type together with the server number gives the speaker a prefix: server 7 and
  // 乙 are shown as "7服-乙". The first horn shows its name as it was given.
  b.speaker_type = SPEAKER_TYPE::SPEAKER_TYPE_CROSS;
  b.server_id = 7;
  data().AddTransmitInfo(a);
  data().AddTransmitInfo(b);
  chat->UpdateRollTransmit();
  EXPECT_TRUE(p.roll_line->IsVisible());
  EXPECT_TRUE(p.roll_timer.Active());
  // The first line starts 200 units inside the right end of the strip. A line that follows another
  // starts one unit beyond that end, as checked after the wrap below.
  EXPECT_DOUBLE_EQ(p.roll_line->GetPosition().x, p.strip_width - 200);
  EXPECT_EQ(Shown(p.roll_line.get()), "s1.甲:第一");
  // Roll until the first line is past the left bound.
  for (int i = 0; i < 10000 && Shown(p.roll_line.get()) == "s1.甲:第一"; ++i) chat->UpdateRoll();
  EXPECT_EQ(Shown(p.roll_line.get()), "7服-乙:第二");
  EXPECT_DOUBLE_EQ(p.roll_line->GetPosition().x, p.strip_width + 1);
  EXPECT_TRUE(p.roll_line->IsVisible());
  // UpdateRoll is called by hand, one step at a time, so the test does not wait for the timer. The
  // bound of 10000 turns a line that never leaves into a failed expectation instead of an endless
  // loop.
  for (int i = 0; i < 10000 && p.roll_line->IsVisible(); ++i) chat->UpdateRoll();
  EXPECT_FALSE(p.roll_line->IsVisible());
  EXPECT_FALSE(p.roll_timer.Active());
}

TEST_F(ChatPaneTest, AMaskToggledTwiceRestoresItsChannelAndAMaskedSystemStoresNothing) {
  chat->InitSetting();
  const std::pair<const char*, int> buttons[] = {{"btn_maskworld", CHANNEL_TYPE::WORLD},
                                                 {"btn_masksystem", CHANNEL_TYPE::SYSTEM}};
  chat->GetNode("layout_setting")->SetVisible(true);
  for (const auto& [button, channel] : buttons) {
    // The hook's node name ends in the channel number, which ties each button to its mark. The
    // mark and the stored mask must change together on each click.
    engine::Node* hook = chat->GetNode("img_hook_" + std::to_string(channel));
    ASSERT_NE(hook, nullptr);
    EXPECT_FALSE(hook->IsVisible());
    ASSERT_TRUE(h.Click(button));
    EXPECT_TRUE(data().IsPingBiChannel(channel));
    EXPECT_TRUE(hook->IsVisible());
    ASSERT_TRUE(h.Click(button));
    EXPECT_FALSE(data().IsPingBiChannel(channel));
    EXPECT_FALSE(hook->IsVisible());
  }
  ASSERT_TRUE(h.Click("btn_masksystem"));
  // The system channel has just been clicked an odd number of times and is masked. The size is
  // taken after that click, so the comparison covers the announcement alone.
  const std::size_t before = data().GetChannelList(CHANNEL_TYPE::SYSTEM).size();
  ChatCtrl::Instance->AddSystemMsg("公告");
  EXPECT_EQ(data().GetChannelList(CHANNEL_TYPE::SYSTEM).size(), before);
  ASSERT_TRUE(h.Click("btn_close_setting"));
  EXPECT_FALSE(chat->GetNode("layout_setting")->IsVisible());
}

TEST_F(ChatPaneTest, TheTopIconsOpenTheSmallHornAndTheBlacklist) {
  chat->InitTopIcon();
  ASSERT_TRUE(h.Click("chat_top_icon_1"));
  h.Step(5);
  EXPECT_TRUE(chat->GetTransmitPop()->IsTransmitOpen());
  EXPECT_EQ(chat->GetTransmitPop()->GetTransmitType(), TransmitType::xiaolaba);
  chat->GetTransmitPop()->Close();
  h.Step();
  ASSERT_TRUE(h.Click("chat_top_icon_3"));
  h.Step(5);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::BlacklistView));
}

// Fixture with two blacklisted roles, 21 with a name and 22 without. They arrive as a pushed
// server message, so the tests depend on the message handling as well as on the windows.
class BlacklistTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    SCBlackList list;
    // std::pair deduces const char* for both literals, whatever their length, so the two pairs
    // have one type and can stand in the same braced list.
    for (const auto& [id, name] : {std::pair{21, "s1.坏人"}, std::pair{22, ""}}) {
      RelationRole* r = list.add_roles();
      r->set_role_id(id);
      r->set_name(name);
      r->set_level(30);
    }
    h.Push(list);
    h.Step(2);
  }
  // Holds what has been sent since the test began, not since the last call, so a test with several
  // steps has to allow for earlier requests.
  std::vector<CSRelationOp> Ops() { return h.Sent<CSRelationOp>(); }
};

TEST_F(BlacklistTest, ARefreshClearsEveryChoiceAndRemoveSendsTheChosenRows) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BlacklistView));
  h.Step(5);
  auto* view = h.Window<BlacklistView>(ViewName::BlacklistView);
  ASSERT_TRUE(view && view->GetList());
  ASSERT_EQ(view->GetList()->GetCount(), 2);
  auto* second = dynamic_cast<BlacklistRender*>(view->GetList()->GetItemAt(2));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->FindNode<engine::Text>("lbl_name")->GetString(), "");  // a row without a name
  second->OnChoose();
  EXPECT_TRUE(second->IsChoose());
  // The same row object is read before and after the refresh: the choice made through OnChoose
  // must be gone from it, and the remove button then has nothing to send.
  view->Flush();
  h.Step();
  EXPECT_FALSE(second->IsChoose());
  ASSERT_TRUE(h.Click("btn_removeblack"));
  h.Step();
  EXPECT_TRUE(Ops().empty());
  ASSERT_TRUE(h.Click(second->FindNode("btn_checkbg")));
  EXPECT_TRUE(second->IsChoose());
  ASSERT_TRUE(h.Click("btn_removeblack"));
  h.Step();
  const auto ops = Ops();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].op(), SOCIETY_OPERATE_TYPE::DELETE);
  EXPECT_EQ(ops[0].relation(), SOCIETY_RELATION_TYPE::BLACKLIST);
  // Only the second row was ticked, so the single request must carry 22. The row's empty name does
  // not matter, because removal goes by role id.
  EXPECT_EQ(ops[0].role_id(), 22);
  ASSERT_TRUE(h.Click("btn_addblack"));
  h.Step(5);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::AddBlacklistView));
}

TEST_F(BlacklistTest, AddingByNameLooksTheRoleUpAndRefusesOneselfTheUnknownAndTheListed) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::AddBlacklistView));
  h.Step(5);
  auto* view = h.Window<AddBlacklistView>(ViewName::AddBlacklistView);
  ASSERT_NE(view, nullptr);
  auto* edit = view->GetNode<engine::EditBox>("edit_name");
  ASSERT_NE(edit, nullptr);
  const std::int64_t own = GameVoManager::Instance->GetMainRoleVo().role_id;
  // An empty answer and an answer of 0 are different cases: the first means the name is refused
  // before the server is asked, the second that the server was asked and knows no such role.
  struct Case {
    std::string name;
    std::optional<std::int64_t> answer;  // nothing: no lookup is made
    const char* floated;
    std::int64_t added;
  };
  const Case cases[] = {
      {"s1.坏人", std::nullopt, "该玩家已在黑名单中", 0},
      {"s1.无此人", 0, "该玩家不存在", 0},
      {"s1.自己", own, "不能将自己加入黑名单", 0},
      {"s1.路人", 31, "", 31},
  };
  for (const Case& c : cases) {
    h.Advance(5);  // earlier floats fade
    // Sent queries pile up over the cases, so each case is measured against the count before its
    // click.
    const std::size_t asked = h.Sent<CSQueryRoleByName>().size();
    edit->SetText(c.name);
    ASSERT_TRUE(h.Click("btn_add_confirm"));
    h.Step();
    EXPECT_EQ(edit->GetText(), "");
    const auto queries = h.Sent<CSQueryRoleByName>();
    ASSERT_EQ(queries.size(), asked + (c.answer ? 1 : 0)) << c.name;
    if (c.answer) {
      EXPECT_EQ(queries.back().name(), c.name);
      // The test plays the server here: the window's decision about oneself, an unknown name or a
      // valid role is made only once this reply arrives.
      SCQueryRoleByName back;
      back.set_role_id(*c.answer);
      back.set_name(c.name);
      h.Push(back);
      h.Step(2);
    }
    const auto floats = test_support::FloatedErrorTexts();
    EXPECT_EQ(floats.empty() ? "" : floats.back(), c.floated) << c.name;
    const auto ops = Ops();
    // Requests are not cleared between cases, so the one that adds must stay last. A refused case
    // placed after it would still read 31 here where it expects 0.
    EXPECT_EQ(ops.empty() ? 0 : ops.back().role_id(), c.added) << c.name;
  }
  const auto ops = Ops();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].op(), SOCIETY_OPERATE_TYPE::ADD);
  EXPECT_EQ(ops[0].relation(), SOCIETY_RELATION_TYPE::BLACKLIST);
}

}  // namespace
