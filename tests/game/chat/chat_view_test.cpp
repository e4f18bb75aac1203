// The chat window and its input bar: tabs, the send button's cool-down count, the placeholder
// and the boss help request with its cool-down.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boss.pb.h"
#include "chat.pb.h"
#include "guild.pb.h"
#include "engine/text.h"
#include "engine/input.h"
#include "engine/game_scene.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_horn_views.h"
#include "game/chat/chat_item_render.h"
#include "game/chat/chat_view.h"
#include "game/common/alert.h"
#include "game/common/obj_attr.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/events/main_ui_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/society/society_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/script_globals.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "time.pb.h"

namespace {
// Drives the chat window inside a running game and reads the results back from its widgets, the
// shared ChatData and the requests captured by h.Sent. A test opens a tab, acts by a click, a
// pushed server message or a direct call, then steps the harness before it checks, because much of
// the window's work shows only after a step. The controllers and Globals() are singletons, so a
// changed flag has to be put back before a later part relies on its old value. Pointers from the
// window are asserted before use.
class ChatViewTest : public InGameTest {
 protected:
  // The switch set here lifts the speaking limits, so the tests can send on the world channel
  // without first raising the role's level.
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    ChatCtrl::Instance->Data().is_ignore_limit = true;
  }
  // Without a tab the window chooses one itself, which is what the first test examines. The five
  // steps let the opening settle before the pointer is fetched. Callers do not own the window and
  // check it for null.
  ChatView* OpenChat(std::optional<int> tab = std::nullopt) {
    ViewManager::Instance->Open(ViewName::Chat, tab);
    h.Step(5);
    return h.Window<ChatView>(ViewName::Chat);
  }
  // The step lets the close take effect, so that a following OpenChat is a real reopening.
  void Close() {
    ViewManager::Instance->Close(ViewName::Chat);
    h.Step();
  }
  // Reads the cool-down as the player sees it, from the button's title, so both the count and its
  // wording are covered.
  std::string SendTitle(ChatView* v) { return v->GetMsgInput()->GetSendBtn()->GetTitleText(); }
};
}  // namespace

TEST_F(ChatViewTest, TabsShowTheirChannelAndAnOpenWithoutATabShowsTheLastOne) {
  ChatView* v = OpenChat();
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(v->IsOpen());
  ASSERT_EQ(v->GetTabGroup().size(), 6u);
  // The shown channel and the input channel are separate values: the All tab lists under ALL but
  // sends on WORLD. On the Guild tab further down both are GUILD.
  EXPECT_EQ(v->GetShowChannel(), CHANNEL_TYPE::ALL);
  EXPECT_EQ(v->GetInputChannel(), CHANNEL_TYPE::WORLD);
  v->ChangeToIndex(ChatViewIndex::Guild);
  h.Step();
  EXPECT_EQ(v->GetShowChannel(), CHANNEL_TYPE::GUILD);
  EXPECT_EQ(v->GetMsgInput()->GetChannel(), CHANNEL_TYPE::GUILD);
  // Both tabs have a list of their own by now. Switching changes which one is visible, so the old
  // list has to be checked as well as the new one.
  EXPECT_TRUE(v->GetList(ChatViewIndex::Guild)->GetView()->IsVisible());
  EXPECT_FALSE(v->GetList(ChatViewIndex::All)->GetView()->IsVisible());
  Close();
  // Opened without a tab again, the window must come back on Guild, the tab it was closed on, and
  // not on All as at the first opening.
  v = OpenChat();
  EXPECT_EQ(v->GetShowIndex(), ChatViewIndex::Guild);
  EXPECT_EQ(v->GetTempIndex(), ChatViewIndex::Guild);
}

TEST_F(ChatViewTest, ATabRefreshShowsItsMessagesAndClearsOnlyItsUnreadCount) {
  // One line goes to each of two channels, so that the World tab can be shown to hold just its
  // own: its list counts 1, not 2.
  for (int channel : {CHANNEL_TYPE::WORLD, CHANNEL_TYPE::GUILD}) {
    SCChannelChatAck msg;
    msg.set_channel_type(channel);
    msg.set_name("s1.路人");
    msg.set_content("你好");
    h.Push(msg);
  }
  h.Step();
  ChatData& data = ChatCtrl::Instance->Data();
  // The counts are written by hand, which makes the result independent of how arriving lines are
  // counted. Opening World must turn 3 into 0 and leave guild's 4 alone.
  data.GetChannel(CHANNEL_TYPE::WORLD)->unread_num = 3;
  data.GetChannel(CHANNEL_TYPE::GUILD)->unread_num = 4;
  ChatView* v = OpenChat(ChatViewIndex::World);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->GetList(ChatViewIndex::World)->GetCount(), 1);
  EXPECT_EQ(data.GetChannel(CHANNEL_TYPE::WORLD)->unread_num, 0);
  EXPECT_EQ(data.GetChannel(CHANNEL_TYPE::GUILD)->unread_num, 4);
  // Switching tabs clears the private target; an "add_private" flush sets it.
  data.AddNearChatRole("s1.好友", CHANNEL_TYPE::PRIVATE);
  // A stale target is planted first. Without it the empty name expected after the switch could
  // simply be the initial value.
  v->GetMsgInput()->SetPrivateRoleName("x");
  v->ChangeToIndex(ChatViewIndex::Private);
  h.Step();
  EXPECT_EQ(v->GetMsgInput()->GetPrivateRoleName(), "");
  // The name travels in the flush's parameters and is checked one step later. It must outlast that
  // refresh, unlike the planted name, which the tab switch wiped.
  v->Flush(0, "add_private", {{"name", "s1.好友"}});
  h.Step();
  EXPECT_EQ(v->GetMsgInput()->GetPrivateRoleName(), "s1.好友");
}

TEST_F(ChatViewTest, APrivateChatWithAListedFriendTargetsHimNotTheNewestPartner) {
  // Both partners are friends, so friendship does not favour either of them. The difference left
  // between them is their place in the near-chat list.
  SocietyData::Instance->SetFriendList({{7001, "s1.乙"}, {7002, "s1.甲"}});
  ChatData& data = ChatCtrl::Instance->Data();
  data.AddNearChatRole("s1.乙", CHANNEL_TYPE::PRIVATE);
  data.AddNearChatRole("s1.甲", CHANNEL_TYPE::PRIVATE);  // the newest, at the front
  // This call opens the window by itself, so the test fetches the window afterwards instead of
  // using OpenChat, which would ask for a tab of its own.
  ChatCtrl::Instance->AddPrivateRequset("s1.乙");
  h.Step(5);
  ChatView* v = h.Window<ChatView>(ViewName::Chat);
  ASSERT_NE(v, nullptr);
  ASSERT_TRUE(v->IsPrivateOpen());
  EXPECT_EQ(v->GetMsgInput()->GetPrivateRoleName(), "s1.乙");
  // The order is still newest first, 甲 before 乙: choosing a partner who is already listed does not
  // move him to the front. Code that took the front entry as the target would therefore write to
  // the wrong player.
  EXPECT_EQ(data.GetChatRoleList(CHANNEL_TYPE::PRIVATE), (std::vector<std::string>{"s1.甲", "s1.乙"}));
}

TEST_F(ChatViewTest, TheSendButtonCountsTheCoolDownDownAndThePlaceholderNamesTheChannel) {
  ChatView* v = OpenChat(ChatViewIndex::World);
  ASSERT_NE(v, nullptr);
  // A development build's bar starts with the cool-downs off.
  ChatMsgInput::Is_Open_Send_CD() = false;
  ChatMsgInput* bar = v->GetMsgInput();
  // The placeholder still names level 300 although the fixture has lifted the limit. The text
  // describes the channel and is no sign that sending would be refused.
  EXPECT_EQ(bar->GetInputEdit()->GetPlaceHolder(), "世界频道300级可发言");
  bar->GetInputEdit()->SetText("你好");
  ASSERT_TRUE(h.Click(bar->GetSendBtn()));
  // Sending empties the box. The same click starts the count, so the title changes at once,
  // without waiting a second for the first number.
  EXPECT_EQ(bar->GetInputEdit()->GetText(), "");
  EXPECT_EQ(SendTitle(v), "等待(10)");
  // The count starts at 10, and nine seconds later 10 - 9 = 1 is left. The next advance brings the
  // total to 10.05 seconds, a little past the end, so the check does not sit exactly on the last
  // tick.
  h.Advance(9);
  EXPECT_EQ(SendTitle(v), "等待(1)");
  h.Advance(1.05);
  EXPECT_EQ(SendTitle(v), "发送");
  bar->SetChannel(CHANNEL_TYPE::PRIVATE);
  // The private placeholder is built from the partner's name, so it has to be refreshed when the
  // name is set after the channel, as happens here.
  bar->SetPrivateRoleName("s1.好友");
  EXPECT_EQ(bar->GetInputEdit()->GetPlaceHolder(), "与s1.好友私聊中");
}

// The position button writes where the main role stands into the box, records the link and
// the line goes out as a position link; a second position in one line is refused.
TEST_F(ChatViewTest, ThePositionButtonSendsWhereTheRoleStandsOncePerLine) {
  ChatView* v = OpenChat(ChatViewIndex::World);
  ASSERT_NE(v, nullptr);
  // The accessor hands out the flag itself, so this assignment changes it for the bar. With false
  // the send cool-down is in force.
  ChatMsgInput::Is_Open_Send_CD() = false;
  // A fixed position gives the expected text and link known numbers. The scene's name and id are
  // read from the running scene instead, so the test does not depend on which map is loaded.
  Scene::Instance->GetMainRole()->SetLogicPos(37, 52);
  const std::string scene = Scene::Instance->GetSceneName();
  const int scene_id = Scene::Instance->GetSceneId();
  ChatMsgInput* bar = v->GetMsgInput();
  bar->GetInputEdit()->SetText("来");
  ASSERT_TRUE(h.Click(v->GetNode("btn_pos")));
  EXPECT_EQ(bar->GetInputEdit()->GetText(), "来" + scene + "(37,52)");
  // The box holds just readable text. The link's data is kept apart in this record, and sending
  // needs it to turn the text back into a link.
  ASSERT_EQ(ChatCtrl::Instance->Data().Tab(ChatData::kPoint).size(), 1u);
  // A second position in the same line: refused with its text, the box unchanged.
  const std::size_t floated = test_support::FloatedErrorTexts().size();
  ASSERT_TRUE(h.Click(v->GetNode("btn_pos")));
  const auto texts = test_support::FloatedErrorTexts();
  // Counting from the earlier size proves that this click raised exactly one message, whatever was
  // floated before it.
  ASSERT_EQ(texts.size(), floated + 1);
  EXPECT_EQ(texts.back(), "每条消息最多发送1个位置");
  EXPECT_EQ(bar->GetInputEdit()->GetText(), "来" + scene + "(37,52)");
  ASSERT_TRUE(h.Click(bar->GetSendBtn()));
  const auto sent = h.Sent<CSChatReq>();
  ASSERT_EQ(sent.size(), 1u);
  // On sending, the readable part is replaced and the typed text around it stays: 来, the scene
  // name and (37,52) become 来 followed by {point;name;37;52;id}. The scene id appears in the link
  // but not in the box.
  EXPECT_EQ(sent[0].content(), "来{point;" + scene + ";37;52;" + std::to_string(scene_id) + "}");
  EXPECT_EQ(sent[0].channel_type(), CHANNEL_TYPE::WORLD);
}

// The channel button (hidden by the layout) opens the channel menu; a choice shows that
// channel's tab and sends on it.
TEST_F(ChatViewTest, TheChannelMenuChoiceShowsItsTabAndSetsTheBarsChannel) {
  ChatView* v = OpenChat(ChatViewIndex::World);
  ASSERT_NE(v, nullptr);
  engine::Node* btn = v->GetNode("btn_cur_channel");
  ASSERT_NE(btn, nullptr);
  EXPECT_FALSE(btn->IsVisible());
  // The button is shown by hand so that the click can reach it. Its handler is tested even though
  // the layout keeps it out of sight.
  btn->SetVisible(true);
  ASSERT_TRUE(h.Click(btn));
  h.Step(3);
  ASSERT_TRUE(ChatCtrl::Instance->GetChannelSelectView()->IsOpen());
  // The menu's buttons are named after the channel number, so a change to that naming breaks this
  // lookup.
  ASSERT_TRUE(h.Click("btn_channel_" + std::to_string(CHANNEL_TYPE::GUILD)));
  h.Step(2);
  EXPECT_FALSE(ChatCtrl::Instance->GetChannelSelectView()->IsOpen());
  // One choice has to reach three places: the shown tab, the window's input channel and the bar's
  // own channel. If the bar lagged behind, a line typed under Guild would go out on World.
  EXPECT_EQ(v->GetShowIndex(), ChatViewIndex::Guild);
  EXPECT_EQ(v->GetInputChannel(), CHANNEL_TYPE::GUILD);
  EXPECT_EQ(v->GetMsgInput()->GetChannel(), CHANNEL_TYPE::GUILD);
}

// The window's bag and personalisation buttons: the item picker in place of the face picker, and
// the settings (refused on a cross server) in place of the chat window.
TEST_F(ChatViewTest, TheBagAndPersonalizationButtonsOpenTheirWindows) {
  ChatView* v = OpenChat(ChatViewIndex::World);
  ASSERT_NE(v, nullptr);
  // The face picker is opened first so that the bag button has something to replace. Otherwise the
  // check that it is closed would pass without proving anything.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ChatFace));
  h.Step(3);
  ASSERT_TRUE(h.Click(v->GetNode("btn_chat_bag")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChatItem));
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ChatFace));
  ViewManager::Instance->Close(ViewName::ChatItem);
  h.Step();

  // The game has no settings window: a stand-in shows which page was asked for.
  ViewPtr<XuiBaseView> setting = MakeView<XuiBaseView>(ViewName::Setting);
  // The flag is global and decides the outcome of the click. It is cleared before the second
  // click, which needs the same button to be accepted.
  Globals().IS_ON_CROSSSERVER = true;
  ASSERT_TRUE(h.Click(v->GetNode("btn_personalization")));
  h.Step();
  Globals().IS_ON_CROSSSERVER = false;
  // The list must hold something before back() is called on it, since back() on an empty container
  // is undefined.
  ASSERT_FALSE(test_support::FloatedErrorTexts().empty());
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "跨服中无法进行此操作");
  EXPECT_TRUE(v->IsOpen());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Setting));
  ASSERT_TRUE(h.Click(v->GetNode("btn_personalization")));
  h.Step(3);
  // The accepted click closes the chat as well as opening the settings, whereas the refused one
  // above left the chat open.
  EXPECT_FALSE(v->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::Setting));
  ViewManager::Instance->Close(ViewName::Setting);
  h.Step();
}

// The close button and a tap on the area around the window slide it out, then close it.
TEST_F(ChatViewTest, TheCloseButtonAndATapAroundTheWindowSlideItOutThenCloseIt) {
  // The two ways of closing run in turn on the same window, so the second round also shows that it
  // can be opened again after sliding out.
  for (const bool outside : {false, true}) {
    ChatView* v = OpenChat(ChatViewIndex::World);
    // The window must be at rest before its box is measured, or the point computed for the tap
    // would belong to a position on the way in.
    h.Advance(0.3);  // slid in
    ASSERT_TRUE(v && v->IsOpen());
    if (outside) {
      // Just right of the window's panel.
      const engine::Rect box = v->GetRootNode()->GetBoundingBoxInWorld();
      // The point lies 20 units beyond the right edge and halfway up the panel: outside the
      // window, but level with it.
      const engine::Vec2 at{box.origin.x + box.size.width + 20, box.origin.y + box.size.height / 2};
      h.TapAt(at);
    } else {
      ASSERT_TRUE(h.Click(v->GetNode("btn_close_chat")));
    }
    // The slide is checked from both sides. After 0.1 seconds the window must still count as open,
    // and after 0.1 + 0.2 = 0.3 seconds it must be closed.
    h.Advance(0.1);
    EXPECT_TRUE(v->IsOpen()) << "still sliding out: " << outside;
    h.Advance(0.2);
    EXPECT_FALSE(v->IsOpen()) << outside;
  }
}

TEST_F(ChatViewTest, AHelpRequestCoolsDownOnlyWhenTheGoldCoversItsCost) {
  ChatView* v = OpenChat(ChatViewIndex::World);
  ASSERT_NE(v, nullptr);
  ChatData& data = ChatCtrl::Instance->Data();
  // The two rows sit on either side of the cost. With a cost of 20 and a cool-down of 60, 19 gold
  // leaves the count at 0, while 20 gold leaves 59, because one second has already been taken off
  // when the value is read.
  const struct {
    std::int64_t gold;
    int cd_after;
  } cases[] = {{ChatView::HelpCost() - 1, 0}, {ChatView::HelpCost(), ChatView::HelpCdTime() - 1}};
  // With a cost of 0 the first row would ask for -1 gold, and the boundary between the rows would
  // mean nothing.
  ASSERT_GT(ChatView::HelpCost(), 0);
  for (const auto& c : cases) {
    // The count is cleared for each row, because one left running would block the request before
    // the gold mattered.
    data.help_btn_cd = 0;
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, c.gold);
    const std::size_t before = h.Sent<CSBossAsk4HelpReq>().size();
    v->OnClickHelp();
    h.Step();
    ASSERT_NE(v->GetHelpAlert(), nullptr);
    v->GetHelpAlert()->OnClickOk();
    h.Step(2);
    const auto sent = h.Sent<CSBossAsk4HelpReq>();
    // The request goes out in both rows, even when the gold is short. The gold decides here only
    // whether the local cool-down starts.
    ASSERT_EQ(sent.size(), before + 1) << c.gold;
    EXPECT_EQ(sent.back().channel_type(), CHANNEL_TYPE::WORLD);
    EXPECT_EQ(data.help_btn_cd, c.cd_after) << c.gold;
  }
  // While it counts, another request sends nothing; released, the count stands still.
  const std::size_t before = h.Sent<CSBossAsk4HelpReq>().size();
  // This relies on the row order above: the covered case runs last and leaves the count at 59, so
  // the button is still held.
  v->OnClickHelp();
  h.Step();
  EXPECT_EQ(h.Sent<CSBossAsk4HelpReq>().size(), before);
  // Outside world, near, guild and team no help goes out.
  v->ChangeToIndex(ChatViewIndex::Private);
  h.Step();
  // With the count back at 0, the private tab is the remaining reason for the request to be
  // refused.
  data.help_btn_cd = 0;
  v->OnClickHelp();
  h.Step();
  EXPECT_FALSE(v->GetHelpAlert()->IsOpen());
}

TEST_F(ChatViewTest, TheGuildCallIsSentOnlyForAGuildMemberAtHomeAfterItsConfirmation) {
  ChatView* v = OpenChat(ChatViewIndex::Guild);
  ASSERT_NE(v, nullptr);
  // The rows change one condition at a time. The cross-server row has a guild, so its refusal
  // cannot come from the guild check, and the row without a guild is on the home server. A guild
  // id of 0 means no guild.
  struct Case {
    bool cross;
    std::int64_t guild;
    const char* refusal;  // null: the confirmation opens
  } cases[] = {{true, 7, "跨服中无法进行此操作"}, {false, 0, "加入行会后才能召集行会成员"}, {false, 7, nullptr}};
  for (const Case& c : cases) {
    // The trace number tells the rows apart in a failure: 107 for the cross server, 0 without a
    // guild, 7 for the accepted call.
    SCOPED_TRACE(c.guild + (c.cross ? 100 : 0));
    Globals().IS_ON_CROSSSERVER = c.cross;
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, c.guild);
    h.Step();
    const std::size_t floated = test_support::FloatedErrorTexts().size();
    ASSERT_TRUE(h.Click(v->GetNode("btn_guild_transmit")));
    h.Step();
    Alert* alert = v->GetGuildTransmitAlert();
    if (c.refusal) {
      const auto texts = test_support::FloatedErrorTexts();
      ASSERT_EQ(texts.size(), floated + 1);
      EXPECT_EQ(texts.back(), c.refusal);
      // The alert may not have been created yet in the refused rows, so a null pointer counts as
      // not open.
      EXPECT_FALSE(alert && alert->IsOpen());
      continue;
    }
    ASSERT_TRUE(alert && alert->IsOpen());
    EXPECT_EQ(alert->GetLableString(), "是否召集行会成员传送到你的位置？");
    // Opening the confirmation must send nothing by itself. The single request is expected after
    // the OK.
    EXPECT_TRUE(h.Sent<CSPersonalGuildTransmit>().empty()) << "nothing before the confirmation";
    alert->OnClickOk();
    h.Step(2);
    EXPECT_EQ(h.Sent<CSPersonalGuildTransmit>().size(), 1u);
  }
  Globals().IS_ON_CROSSSERVER = false;
}

TEST_F(ChatViewTest, AGuildNoticeWhileOpenSwitchesToTheGuildTabUnlessGuildIsMuted) {
  ChatView* v = OpenChat(ChatViewIndex::World);
  ASSERT_NE(v, nullptr);
  std::vector<ChatMsgInfo> changes;
  // The handler writes into the vector by reference. The binding is declared after the vector, so
  // it is destroyed first and no event can reach a vector that is gone.
  ScopedBinding on_change{GlobalEventSystem::Bind(MainUIEventType::CHAT_CHANGE,
                                                  [&changes](const ChatMsgInfo& m) { changes.push_back(m); })};
  ChatCtrl::Instance->Data().GetChannel(CHANNEL_TYPE::GUILD)->is_pingbi = true;
  ChatCtrl::Instance->AddGuildInfo("帮会公告");
  h.Step(2);
  EXPECT_EQ(v->GetTempIndex(), ChatViewIndex::World) << "muted: not announced";
  EXPECT_EQ(v->GetShowChannel(), CHANNEL_TYPE::WORLD);
  // A muted channel does not even store the line, so unmuting later brings nothing back. That is
  // why the list below holds 1 line and not 2.
  EXPECT_TRUE(ChatCtrl::Instance->Data().GetChannelList(CHANNEL_TYPE::GUILD).empty());
  EXPECT_TRUE(changes.empty());

  ChatCtrl::Instance->Data().GetChannel(CHANNEL_TYPE::GUILD)->is_pingbi = false;
  ChatCtrl::Instance->AddGuildInfo("帮会公告");
  h.Step(2);
  EXPECT_EQ(v->GetTempIndex(), ChatViewIndex::Guild);
  EXPECT_EQ(v->GetShowChannel(), CHANNEL_TYPE::GUILD);
  ASSERT_EQ(v->GetList(ChatViewIndex::Guild)->GetCount(), 1);
  EXPECT_TRUE(v->GetList(ChatViewIndex::Guild)->GetView()->IsVisible());
  // Exactly one change in total: the muted notice added none, and the second was announced once.
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(ChatViewTest, APrivateLineWhileClosedRaisesTheTipThatOpensThePrivateTab) {
  std::vector<ChatMsgInfo> changes;
  ScopedBinding on_change{GlobalEventSystem::Bind(MainUIEventType::CHAT_CHANGE,
                                                  [&changes](const ChatMsgInfo& m) { changes.push_back(m); })};
  // The icon is looked up afresh at each use, because it can be null while no tip has been raised.
  auto tip = [] { return MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::PRIVATE_CHAT); };
  // This is a reference to the live list, so the size checks below see lines that arrive later.
  const auto& inbox = ChatCtrl::Instance->Data().GetChannelList(CHANNEL_TYPE::PRIVATE);
  SocietyData::Instance->SetBlackList({{7, "s1.坏人"}});
  auto private_line = [this](const char* from) {
    SCPrivateChat msg;
    msg.set_name(from);
    // The braces test the filter along the way. They enclose links such as {point;...} in chat
    // text, and here they must arrive as parentheses, so a private line cannot carry them through
    // unchanged.
    msg.set_content("{x}");
    h.Push(msg);
    h.Step();
  };
  // A blacklisted sender is dropped on a channel and in private alike.
  SCChannelChatAck world;
  world.set_channel_type(CHANNEL_TYPE::WORLD);
  world.set_name("s1.坏人");
  world.set_content("你好");
  h.Push(world);
  h.Step();
  private_line("s1.坏人");
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(inbox.empty());
  EXPECT_TRUE(ChatCtrl::Instance->Data().GetChannelList(CHANNEL_TYPE::WORLD).empty());
  // Nothing may betray a blacklisted sender: no event, no stored line and no tip.
  EXPECT_FALSE(tip() && tip()->IsVisible());

  private_line("s1.路人");
  ASSERT_EQ(inbox.size(), 1u);
  EXPECT_EQ(inbox.back()->content, "(x)") << "filtered";
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].username, "s1.路人");
  ASSERT_TRUE(tip() && tip()->IsVisible());
  EXPECT_EQ(tip()->GetRemindNumTxt(), 1) << "one partner";

  ASSERT_TRUE(h.Click(tip()->GetView()->TextureLayout()));
  h.Step(5);
  ChatView* v = h.Window<ChatView>(ViewName::Chat);
  ASSERT_TRUE(v && v->IsOpen());
  EXPECT_EQ(v->GetTempIndex(), ChatViewIndex::Private);
  // Opening the private tab through the tip also takes the tip away.
  EXPECT_FALSE(tip() && tip()->IsVisible());

  private_line("s1.路人");  // the window is open: no tip
  EXPECT_EQ(inbox.size(), 2u);
  EXPECT_FALSE(tip() && tip()->IsVisible());
}

TEST_F(ChatViewTest, AnotherPlayersHeadOpensThePlayerMenuOnTheSenderAndTheOwnHeadDoesNot) {
  ChatView* v = OpenChat(ChatViewIndex::World);
  ASSERT_NE(v, nullptr);
  const std::string own = RoleData::Instance->role_vo().name;
  // The stranger's line is pushed first and the player's own second, which fixes their places in
  // the list. Both carry the same uid, so it is the name that tells them apart.
  for (const std::string& name : {std::string("s1.路人"), own}) {
    SCChannelChatAck line;
    line.set_channel_type(CHANNEL_TYPE::WORLD);
    line.set_name(name);
    line.set_content("你好");
    line.set_from_uid(77);
    h.Push(line);
    h.Step(3);
  }
  ChatListView* list = v->GetList(ChatViewIndex::World);
  ASSERT_EQ(list->GetCount(), 2);
  // List items are numbered from 1 here, so 1 is the stranger's line and 2 the player's own.
  auto* other = dynamic_cast<ChatItemRender*>(list->GetItemAt(1));
  auto* mine = dynamic_cast<ChatItemRender*>(list->GetItemAt(2));
  ASSERT_TRUE(other && mine);
  // The own head is clicked first, while no menu exists. In the other order a menu left by the
  // stranger's head would hide the result.
  ASSERT_TRUE(h.Click(mine->GetHead()));
  EXPECT_EQ(UiInstanceMgr::Instance->GetCustomMenu(), nullptr);
  ASSERT_TRUE(h.Click(other->GetHead()));
  ASSERT_NE(UiInstanceMgr::Instance->GetCustomMenu(), nullptr);
  EXPECT_NE(UiInstanceMgr::Instance->GetCustomMenuButton(0), nullptr);
}

// The help table ships the cost 20 and the cool-down 60: the button, the confirmation and the
// count all read it, and the count holds the button for exactly that long.
TEST_F(ChatViewTest, TheHelpButtonShowsAndKeepsTheTablesCostAndCoolDown) {
  // The literal numbers further down, 20, 59 and 58, rest on these two values, so a changed table
  // stops the test here with a clear cause.
  ASSERT_EQ(ChatView::HelpCost(), 20);
  ASSERT_EQ(ChatView::HelpCdTime(), 60);
  ChatView* v = OpenChat(ChatViewIndex::World);
  ASSERT_NE(v, nullptr);
  auto* cost = v->GetNode<engine::Text>("help_consume");
  auto* cd = v->GetNode<engine::Text>("help_cd");
  engine::Node* word = v->GetNode("help_word");
  ASSERT_TRUE(cost && cd && word);
  EXPECT_EQ(cost->GetString(), "20");
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 20);
  ASSERT_TRUE(h.Click("btn_help"));
  h.Step();
  ASSERT_NE(v->GetHelpAlert(), nullptr);
  ASSERT_TRUE(v->GetHelpAlert()->IsOpen());
  const auto* label = v->GetHelpAlert()->GetNode<engine::RichText>("rich_alert_content");
  ASSERT_NE(label, nullptr);
  std::string asked;
  // A rich text keeps its content in segments, so they are joined before the whole sentence is
  // compared.
  for (const auto& seg : label->GetElements()) asked += seg.text;
  EXPECT_EQ(asked, "发布求助需要消耗20元宝，是否继续？");
  // Ticked, the box stops the asking for as long as the alert lives.
  ASSERT_TRUE(v->GetHelpAlert()->GetNode("layout_nolonger")->IsVisible());
  ASSERT_TRUE(h.Click(v->GetHelpAlert()->GetNode("layout_nolonger")));
  ASSERT_TRUE(h.Click(v->GetHelpAlert()->GetNode("btn_alert_ok")));
  h.Step(2);
  EXPECT_EQ(cd->GetString(), "(59)");
  EXPECT_FALSE(word->IsVisible());
  // The label stands at 59, so 58 seconds later it shows 1. The further 1.05 seconds below carry
  // it past the end, where the count disappears and the button's word returns.
  h.AdvanceConnected(58);
  EXPECT_EQ(cd->GetString(), "(1)");
  // One second before its end the button still refuses.
  const std::size_t sent = h.Sent<CSBossAsk4HelpReq>().size();
  ASSERT_TRUE(h.Click("btn_help"));
  h.Step();
  EXPECT_EQ(h.Sent<CSBossAsk4HelpReq>().size(), sent);
  EXPECT_FALSE(v->GetHelpAlert()->IsOpen());
  h.AdvanceConnected(1.05);
  EXPECT_EQ(cd->GetString(), "");
  EXPECT_TRUE(word->IsVisible());
  ASSERT_TRUE(h.Click("btn_help"));
  h.Step();
  EXPECT_FALSE(v->GetHelpAlert()->IsOpen());
  // The tick set during the first confirmation still holds after the whole cool-down, so this
  // click sends straight away and the alert stays shut.
  EXPECT_EQ(h.Sent<CSBossAsk4HelpReq>().size(), sent + 1) << "sent without asking";
}
