// The chat message lists and their rows, the link-line registry behind {link;...} and the
// boss help link of the one-line row.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "boss.pb.h"
#include "engine/file_system.h"
#include "engine/text.h"
#include "game/chat/chat_item_render.h"
#include "game/chat/chat_list_view.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/setting/setting_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "support/in_game_test.h"

namespace {

// Builds a line from another player; tests change single fields afterwards through the shared
// pointer.
ChatMsgPtr Msg(std::int64_t id, std::string content = "一行字", int channel = CHANNEL_TYPE::WORLD) {
  auto m = std::make_shared<ChatMsgInfo>();
  m->msg_id = id;
  m->channel_type = channel;
  m->username = "s1.路人";
  m->content = std::move(content);
  return m;
}

// Both ends are included, so Window(1, 100) has 100 lines. Each call makes new objects, so two
// windows have only their ids in common, and a row must be recognised by id, not by pointer.
std::vector<ChatMsgPtr> Window(std::int64_t first, std::int64_t last) {
  std::vector<ChatMsgPtr> out;
  for (std::int64_t id = first; id <= last; ++id) out.push_back(Msg(id));
  return out;
}

// Sums the counts the rows have gathered over their lifetime. The difference between two calls is
// the number of rows parsed in between, as long as no row was removed.
int Parses(const ChatListView& list) {
  int n = 0;
  for (const auto& r : list.GetAllItems()) n += r->GetParseCount();
  return n;
}

// Joins the text of the segments without colours or links. A null text gives an empty string.
std::string Plain(const engine::RichText* t) {
  std::string s;
  if (t)
    for (const auto& seg : t->GetElements()) s += seg.text;
  return s;
}

class ChatListTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    // This static height carries the extra of one row over to the next and outlives a list, so a
    // row's height would otherwise depend on the test run before.
    ChatItemRender::OldRenderH() = 0;
  }
  std::vector<std::string> TopRight() {
    std::vector<std::string> out;
    for (const engine::RichText* t : SysMsgCtrl::Instance->GetSystemHint().GetTopRightTexts()) out.push_back(Plain(t));
    return out;
  }
};

}  // namespace

TEST_F(ChatListTest, AFullListMovesOneRowPerNewMessageAndParsesOnlyIt) {
  ChatListView list;
  ASSERT_NE(list.Create(300, 200, 580, 400), nullptr);
  // The second Create returns null and leaves the first view in use.
  EXPECT_EQ(list.Create(300, 200, 580, 400), nullptr);
  list.SetDataList(Window(1, 100));
  ASSERT_EQ(list.GetCount(), 100);
  EXPECT_EQ(Parses(list), 100);
  ChatMsgRender* top = list.GetItemAt(1);

  // The oldest leaves, one arrives: the top row goes to the bottom and alone parses.
  list.SetDataList(Window(2, 101));
  // 100 parses from the first fill plus one for the arrival; the 99 rows that stayed are not
  // parsed again.
  EXPECT_EQ(Parses(list), 101);
  EXPECT_EQ(list.GetItemAt(100), top);
  EXPECT_EQ(top->GetMsgId(), 101);
  EXPECT_EQ(list.GetItemAt(1)->GetMsgId(), 2);
  // The list counts rows from 1 and the view from 0, so row 100 is item 99. Both must move
  // together.
  EXPECT_EQ(list.GetView()->GetItem(99), top);

  // Two at once move the two top rows, in their order.
  ChatMsgRender* second = list.GetItemAt(1);
  ChatMsgRender* third = list.GetItemAt(2);
  list.SetDataList(Window(4, 103));
  // 101 plus the two arrivals.
  EXPECT_EQ(Parses(list), 103);
  EXPECT_EQ(list.GetItemAt(99), second);
  EXPECT_EQ(list.GetItemAt(100), third);
  EXPECT_EQ(third->GetMsgId(), 103);

  // The same list again parses nothing; a list with no message in common parses every row.
  list.SetDataList(Window(4, 103));
  // The messages are new objects with the old ids, and that is enough to leave the rows alone.
  EXPECT_EQ(Parses(list), 103);
  list.SetDataList(Window(500, 599));
  // 103 plus 100. The old counts are still in the sum, so the rows were refilled, not replaced.
  EXPECT_EQ(Parses(list), 203);
  for (int k = 1; k <= 100; ++k) EXPECT_EQ(list.GetItemAt(k)->GetMsgId(), 499 + k);

  // Shrinking drops rows from the end; an empty list removes every row.
  list.SetDataList(Window(500, 509));
  EXPECT_EQ(list.GetCount(), 10);
  EXPECT_EQ(list.GetView()->GetItems().size(), 10u);
  list.SetDataList({});
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_TRUE(list.GetView()->GetItems().empty());
}

TEST_F(ChatListTest, AListStoredBeforeCreateShowsOnlyWithTheNextRefreshAfterIt) {
  ChatListView list;
  {
    // The vector dies before Create, so nothing later may depend on the caller's copy.
    std::vector<ChatMsgPtr> temporary = Window(1, 3);
    list.SetDataList(temporary);
  }
  EXPECT_EQ(list.GetCount(), 0);
  list.Create(300, 200, 580, 400);
  EXPECT_EQ(list.GetCount(), 0) << "Create shows nothing";
  EXPECT_TRUE(list.GetView()->GetItems().empty());
  list.SetDataList(Window(1, 3));
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetItemAt(3)->GetMsgId(), 3);
  const engine::ListView* view = list.GetView();
  ASSERT_FALSE(view->GetItems().empty());
  // The y axis points up, so the container's height minus the row's upper edge is the gap above
  // the first message.
  EXPECT_DOUBLE_EQ(view->GetInnerContainerSize().height - view->GetItems().front()->GetBoundingBox().MaxY(), 5)
      << "the first message sits 5 inside the list";
}

TEST_F(ChatListTest, APressedListDoesNotScrollAndTheNextRefreshAfterTheReleaseDoes) {
  ChatListView list;
  engine::ListView* view = list.Create(300, 200, 580, 300);
  // Thirty rows are taller than the 300 high view, so there is a top and a bottom to tell apart.
  // The fill itself has already scrolled to the bottom.
  list.SetDataList(Window(1, 30));
  const engine::Vec2 bottom = view->GetInnerContainerPosition();
  view->JumpToTop();
  const engine::Vec2 top = view->GetInnerContainerPosition();
  // Without this check a list too short to scroll would pass the comparisons below trivially.
  ASSERT_NE(top.y, bottom.y);
  engine::Touch t;
  t.location = t.start = t.previous = view->ConvertToWorldSpace({10, 10});
  // Calls the view directly, past the input dispatcher, so only this list sees the press.
  ASSERT_TRUE(view->OnTouchBegan(t));
  EXPECT_TRUE(list.IsPressed());
  list.SetDataList(Window(2, 31));
  // Both windows have 30 rows of the same kind, so the inner height is unchanged and positions can
  // be compared directly.
  EXPECT_EQ(view->GetInnerContainerPosition().y, top.y);
  view->OnTouchEnded(t);
  EXPECT_FALSE(list.IsPressed());
  // The release alone doesn't scroll; the jump comes with the next list.
  list.SetDataList(Window(3, 32));
  EXPECT_EQ(view->GetInnerContainerPosition().y, bottom.y);
}

TEST_F(ChatListTest, ANewestFirstListPutsTheNewestOnTopAndJumpsThereAtTheNextTick) {
  ChatSimpleListView list;
  engine::ListView* view = list.Create(300, 200, 580, 100);
  list.SetDataList(Window(1, 20), ChatListView::kOneLine);
  ASSERT_EQ(list.GetCount(), 20);
  // The view's first item is the last message, while GetItemAt keeps the order of the data.
  EXPECT_EQ(view->GetItem(0), list.GetItemAt(20));
  EXPECT_NE(dynamic_cast<ChatItemRender2*>(list.GetItemAt(1)), nullptr);
  // The jump is only noted at the refresh and carried out by a later tick. The list is scrolled
  // away first, so that the jump can be seen.
  EXPECT_TRUE(list.HasPendingJump());
  view->JumpToBottom();
  h.Advance(0.25);
  EXPECT_FALSE(list.HasPendingJump());
  const engine::Vec2 at_top = view->GetInnerContainerPosition();
  view->JumpToBottom();
  EXPECT_NE(view->GetInnerContainerPosition().y, at_top.y);
  // The same messages again: even a refresh that brings nothing new must ask for the jump.
  list.SetDataList(Window(1, 20), ChatListView::kOneLine);
  h.Advance(0.25);
  EXPECT_EQ(view->GetInnerContainerPosition().y, at_top.y);
}

TEST_F(ChatListTest, BubbleRowsTakeTheirTextHeightPlusTheExtraOfTheRowLaidOutBefore) {
  ChatListView list;
  list.Create(300, 200, 580, 400);
  auto styled = Msg(1);
  styled->personalization_qipao = 3;
  auto plain = Msg(2);
  auto notice = Msg(3, "公告", CHANNEL_TYPE::TIPMSG);
  // Rows are laid out from the bottom up: notice, then plain, then styled.
  list.SetDataList({styled, plain, notice});
  // Rows are numbered in data order, so the first one laid out, the notice, is row 3.
  auto* n = dynamic_cast<ChatItemRender*>(list.GetItemAt(3));
  auto* p = dynamic_cast<ChatItemRender*>(list.GetItemAt(2));
  auto* s = dynamic_cast<ChatItemRender*>(list.GetItemAt(1));
  ASSERT_TRUE(n && p && s);
  const double text_h = p->GetContentText()->GetLaidOutSize().height;
  ASSERT_TRUE(engine::OutlineOf(*p->GetContentText()));
  EXPECT_EQ(engine::OutlineOf(*p->GetContentText())->size, 1) << "chat lines wear a ring of 1";
  // The row is its text plus 64, but no less than DefH, so a one-line message still has room for
  // the head.
  EXPECT_EQ(p->GetLayoutH(), std::max(text_h + 64, ChatItemRender::DefH));
  // The notice laid out before it leaves no extra, and neither does the plain row for the styled
  // one above.
  EXPECT_EQ(p->GetContentSize().height, p->GetLayoutH());
  EXPECT_EQ(s->GetContentSize().height, s->GetLayoutH());
  // After a styled row the next one is 15 taller.
  list.SetDataList({styled, plain, Msg(4)});
  // The first row laid out here is row 3, and the last of the refresh before was the styled one.
  // The extra therefore carries over from one refresh to the next.
  EXPECT_EQ(list.GetItemAt(3)->GetContentSize().height, list.GetItemAt(3)->GetLayoutH() + 15);
  // A notice line: 38 lower, no bubble, name or channel icon; its head is the channel-7 icon.
  ChatListView notices;
  notices.Create(300, 200, 580, 400);
  // Otherwise this second list could start with an extra left by the first.
  ChatItemRender::OldRenderH() = 0;
  notices.SetDataList({notice});
  auto* row = dynamic_cast<ChatItemRender*>(notices.GetItemAt(1));
  EXPECT_EQ(row->GetContentSize().height, row->GetLayoutH() - 38);
  EXPECT_FALSE(row->GetBubble()->IsVisible());
  EXPECT_FALSE(row->GetNameText()->IsVisible());
  EXPECT_FALSE(row->GetChannelIcon()->IsVisible());
  EXPECT_NE(row->GetHead()->GetPath().find("channel_type_7"), std::string::npos);
}

TEST_F(ChatListTest, VipGradesShowInImageDigitsAndSuperVipInTheFightSet) {
  struct Case {
    // The super VIP grade wins when it is above 0: VIP 5 alone shows 5, and VIP 5 with super VIP 3
    // shows 3 in the other picture set, with its own spacing and scale.
    int vip, svip;
    std::string root;
    double space, scale;
    std::int64_t shown;
  };
  const Case cases[] = {
      {5, 0, ResPath::GetCommonPath("num_102_"), -5, 0.75, 5},
      {5, 3, ResPath::GetFightRoot("o_"), -18, 0.6, 3},
  };
  for (const Case& c : cases) {
    ChatListView list;
    list.Create(300, 200, 580, 400);
    auto m = Msg(1);
    m->vip_lv = c.vip;
    m->super_vip_lv = c.svip;
    list.SetDataList({m});
    auto* row = dynamic_cast<ChatItemRender*>(list.GetItemAt(1));
    ASSERT_NE(row, nullptr);
    NumberBar* digits = row->GetVipNum();
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->GetRootPath(), c.root) << c.svip;
    EXPECT_DOUBLE_EQ(digits->GetSpace(), c.space) << c.svip;
    EXPECT_DOUBLE_EQ(digits->GetScaleX(), c.scale) << c.svip;
    EXPECT_EQ(digits->GetNumber(), c.shown) << c.svip;
    EXPECT_TRUE(digits->IsVisible()) << c.svip;
  }
}

TEST_F(ChatListTest, AStyledBubbleIsAtLeast150WideAndOthersNamesAreEscaped) {
  ChatListView list;
  list.Create(300, 200, 580, 400);
  // A single character, so the width has to come from the minimum and not from the text.
  auto m = Msg(1, "好");
  m->personalization_qipao = 1;
  m->username = "{wordcolor;ff0000;坏}";
  list.SetDataList({m});
  auto* row = dynamic_cast<ChatItemRender*>(list.GetItemAt(1));
  EXPECT_GE(row->GetBubble()->GetContentSize().width, 150);
  // The whole token is visible as typed. Had the name been parsed as markup, only the last
  // character would remain.
  EXPECT_EQ(Plain(row->GetNameText()), "{wordcolor;ff0000;坏}");
}

TEST_F(ChatListTest, AHeadStyleAndSexAtEitherEndPickAPictureWithoutOverflow) {
  struct Case {
    int style, sex;
    std::string head;
  };
  // The picture number is the sum of style and sex, kept within int: 3 + 1 gives 4, INT_MAX +
  // INT_MIN gives -1, and INT_MAX + INT_MAX stays at 2147483647 instead of wrapping. A negative
  // style takes its picture from the plain chat heads.
  for (const Case& c : {Case{INT_MAX, INT_MAX, ResPath::GetHeadQiPaoPath("small_head_2147483647")},
                        Case{INT_MAX, INT_MIN, ResPath::GetHeadQiPaoPath("small_head_-1")},
                        Case{INT_MIN, INT_MIN, ResPath::GetChat("chat_head_-2147483648")},
                        Case{3, 1, ResPath::GetHeadQiPaoPath("small_head_4")}}) {
    ChatListView list;
    list.Create(300, 200, 580, 400);
    auto m = Msg(1, "好");
    m->personalization_head = c.style;
    m->sex = c.sex;
    list.SetDataList({m});
    auto* row = dynamic_cast<ChatItemRender*>(list.GetItemAt(1));
    ASSERT_TRUE(row && row->GetHead());
    EXPECT_EQ(row->GetHead()->GetPath(), c.head) << c.style << " " << c.sex;
  }
}

// Every picture the rows take from the appearance table and the land-war camps is shipped: the
// bubble effects, the head frames for both sexes and the camp icons of a land-war map.
TEST_F(ChatListTest, TheBubbleEffectsHeadFramesAndCampIconsTheRowsNameAreShipped) {
  const engine::FileSystem& files = *engine::FileSystem::Current();
  int effects = 0;
  for (int style = 0; style <= 12; ++style) {
    const std::optional<AppearQiPaoCfg> cfg = SettingData::Instance->GetAppearQiPaoCfg(style);
    ASSERT_TRUE(cfg) << style;
    // Styles whose effect is 0 or less name no animation, so there is no path to look up.
    if (cfg->qipaoEffect <= 0) continue;
    ++effects;
    EXPECT_TRUE(files.Exists(ResPath::GetEffectUiAnimPath("qipao_" + std::to_string(cfg->qipaoEffect)).path)) << style;
  }
  // Fails if no style has an effect, in which case the loop would have checked no path.
  EXPECT_GT(effects, 0);
  for (int frame = 1; frame <= 12; ++frame) {
    const std::optional<int> icon = SettingData::Instance->GetAppearHeadIcon(frame);
    // The table gives the picture for sex 0, and the one for sex 1 has the next number, so a frame
    // needs both.
    ASSERT_TRUE(icon) << frame;
    for (int sex : {0, 1})
      EXPECT_TRUE(files.Exists(ResPath::GetHeadQiPaoPath("small_head_" + std::to_string(*icon + sex))))
          << frame << " " << sex;
  }
  for (int camp = 0; camp <= 8; ++camp)
    EXPECT_TRUE(files.Exists(ResPath::GetChat("camp_type_" + std::to_string(camp)))) << camp;
}

TEST_F(ChatListTest, OwnPrivateLinesNameTheAddresseeAndAReusedRowKeepsNoOldName) {
  ChatListView list;
  list.Create(300, 200, 580, 400);
  auto other = Msg(1, "你好");
  list.SetDataList({other});
  // The row is kept across the next list, which has no message in common, to see that refilling it
  // clears the name left by the other player.
  auto* row = dynamic_cast<ChatItemRender*>(list.GetItemAt(1));
  EXPECT_EQ(Plain(row->GetNameText()), "s1.路人");
  auto own = Msg(2, "在吗", CHANNEL_TYPE::PRIVATE);
  own->to_name = "s1.好友";
  own->flag = 1;
  own->vip_lv = 4;
  list.SetDataList({own});
  // The name field is emptied because the sentence itself names the addressee, followed by the VIP
  // tag.
  EXPECT_EQ(Plain(row->GetNameText()), "");
  EXPECT_EQ(Plain(row->GetContentText()), "您对s1.好友[VIP4]说：在吗");
}

TEST_F(ChatListTest, OneLineRowsFadeByAgeOnlyInTheSimpleMode) {
  ChatListView list;
  list.Create(300, 200, 580, 200);
  std::vector<ChatMsgPtr> rows = Window(1, 5);
  // The index runs against the order of the list: the oldest line gets 5 and the newest 1.
  for (int i = 0; i < 5; ++i) rows[static_cast<std::size_t>(i)]->nowPosIndex = 5 - i;
  list.SetDataList(rows, ChatListView::kOneLine);
  auto opacities = [&] {
    std::vector<int> out;
    // Read from the newest row to the oldest, to match the index.
    for (int k = 5; k >= 1; --k) out.push_back(list.GetItemAt(k)->GetContentText()->GetOpacity());
    return out;
  };
  EXPECT_EQ(opacities(), (std::vector<int>{255, 255, 255, 255, 255}));
  MainuiCtrl::Instance->SetSimpleModel(true);
  list.SetDataList(rows, ChatListView::kOneLine);
  // Each step of age takes 60 off: 255, 195, 135, 75. The fifth stays at 75, so old lines remain
  // readable.
  EXPECT_EQ(opacities(), (std::vector<int>{255, 195, 135, 75, 75}));
  EXPECT_EQ(Plain(list.GetItemAt(5)->GetContentText()), "【世界】 s1.路人：一行字");
}

TEST_F(ChatListTest, AVoiceRowShowsWholeSecondsAndNoText) {
  ChatListView list;
  list.Create(300, 200, 580, 200);
  // The last number of the file name is the length in tenths: 35 means 3.5 s, shown as 3 because
  // the fraction is cut, not rounded.
  auto voice = Msg(1, "sound_1700000000_88_35.amr");
  voice->content_type = CHAT_CONTENT_TYPE::AUDIO;
  list.SetDataList({voice});
  ChatMsgRender* row = list.GetItemAt(1);
  ASSERT_NE(row->GetRecord(), nullptr);
  EXPECT_TRUE(row->GetRecord()->GetView()->IsVisible());
  EXPECT_EQ(row->GetRecord()->GetTimeText()->GetString(), "3");
  EXPECT_EQ(Plain(row->GetContentText()), "");
  list.SetDataList({Msg(2)});
  // The row is reused for a text line, so the voice control has to be hidden again; it is not
  // destroyed.
  EXPECT_FALSE(row->GetRecord()->GetView()->IsVisible());
}

TEST_F(ChatListTest, ALinkLineRunsWhatIsRegisteredUnderItsName) {
  int runs = 0;
  TipsCtrl::Instance->RegisterLinkLine("mine", [&] { ++runs; });
  ParsedRichText parsed = RichTextUtil::Parse("去{link;00ff00;前往;mine}看");
  // One link is found, and the visible text holds only its label, not the colour or the registered
  // name.
  ASSERT_EQ(parsed.links.size(), 1u);
  std::string shown;
  for (const auto& s : parsed.segments) shown += s.text;
  EXPECT_EQ(shown, "去前往看");
  EXPECT_TRUE(RichTextUtil::DoLink(parsed.links[0]));
  EXPECT_EQ(runs, 1);
  TipsCtrl::Instance->UnRegisterLinkLine("mine");
  // The parsed link outlives the registration. Running it then must do nothing and not call the
  // old function.
  RichTextUtil::DoLink(parsed.links[0]);
  EXPECT_EQ(runs, 1);
  // Without a name or with a bad colour it is no link.
  EXPECT_TRUE(RichTextUtil::Parse("{link;00ff00;前往;}").links.empty());
  EXPECT_TRUE(RichTextUtil::Parse("{link;zz;前往;mine}").links.empty());
}

TEST_F(ChatListTest, TheHelpLinkCountsOnTheServerClock) {
  const double now = TimeCtrl::ServerNow();
  // Makes sure the server clock has been set. Near zero, the two times below would not be real
  // moments on that clock.
  ASSERT_GT(now, 1e9);
  const struct {
    double send_time;
    // The message's time is when the help runs out: one second ago is refused, a minute ahead
    // still sends.
    bool sends;
  } cases[] = {{now - 1, false}, {now + 60, true}};
  std::int64_t id = 1;
  for (const auto& c : cases) {
    const std::size_t before = h.Sent<CSBossGoToHelpReq>().size();
    ChatListView list;
    list.Create(300, 200, 580, 200);
    auto m = Msg(id++, "");
    m->helpIdx = 7;
    m->send_time = c.send_time;
    // Filling the row registers its link under a name built from the message, so the link can be
    // run without a touch.
    list.SetDataList({m}, ChatListView::kOneLine);
    const std::string name = ChatItemRender2::HelpLinkName(*m);
    ASSERT_TRUE(TipsCtrl::Instance->HasLinkLine(name));
    TipsCtrl::Instance->DoLinkLine(name);
    // The request shows up in the sent list after a step.
    h.Step();
    const auto sent = h.Sent<CSBossGoToHelpReq>();
    // Counts only what this pass added, as the sent list keeps the requests of earlier passes.
    ASSERT_EQ(sent.size() - before, c.sends ? 1u : 0u) << c.send_time - now;
    if (c.sends) {
      EXPECT_EQ(sent.back().helpidx(), 7);
    } else {
      ASSERT_FALSE(TopRight().empty());
      // The expired link answers with a hint at the top right instead of a request.
      EXPECT_EQ(TopRight().back(), "求助已过期");
    }
  }
  // A row that leaves takes its registration with it.
  h.Step();
  // The list went out of scope at the end of its pass and took the row along. The name is the help
  // index and the time in whole seconds, so it can be rebuilt here without the message.
  EXPECT_FALSE(TipsCtrl::Instance->HasLinkLine("help_7_" + std::to_string(static_cast<std::int64_t>(now + 60))));
}
