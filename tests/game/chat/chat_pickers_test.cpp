// The face and item pickers, the channel menu and the two horn windows around the chat window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bag.pb.h"
#include "chat.pb.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "game/bag/bag_tip_calls.h"
#include "game/chat/chat_ctrl.h"
#include "game/common/base_cell.h"
#include "game/chat/chat_face_view.h"
#include "game/chat/chat_horn_views.h"
#include "game/chat/chat_item_view.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_view.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/script_globals.h"
#include "app/autopilot.h"
#include "engine/anim_sprite.h"
#include "game/bag/item_data.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "sysmsg.pb.h"

namespace {

// Fixture for the pickers and horn windows. It opens no window itself, because which windows are
// showing decides where a picked face, item or position goes, and each test sets that up in its
// own order.
class ChatPickerTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    ChatCtrl::Instance->Data().is_ignore_limit = true;
    // The accessor returns a reference, so this assigns the shared flag itself. Like the ignored
    // limit above, it is set before a test opens a window.
    ChatMsgInput::Is_Open_Send_CD() = false;
  }
  // Uses EXPECT because gtest's ASSERT macros return without a value and cannot stand in a
  // function that returns one. A failed open is reported here, and the caller still has to check
  // the pointer.
  template <class T>
  T* Open(std::string_view name, std::optional<int> tab = std::nullopt) {
    EXPECT_TRUE(ViewManager::Instance->Open(name, tab)) << name;
    h.Step(5);
    return h.Window<T>(name);
  }
  // Opens the chat window as a side effect, and some tests call it for that alone. Gives null when
  // the window or its message input is missing.
  engine::EditBox* ChatInput() {
    ChatView* chat = Open<ChatView>(ViewName::Chat);
    return chat && chat->GetMsgInput() ? chat->GetMsgInput()->GetInputEdit() : nullptr;
  }
  bool IsOpen(std::string_view name) { return ViewManager::Instance->IsOpen(name); }
  // Pushes a bag with one of each item. The place in the vector fixes the identity: for {2005,
  // 2001} the first item gets date 9, code 1 and index 0, the second date 9, code 2 and index 1. A
  // test can delete an item later by naming that series.
  void Bag(const std::vector<int>& items) {
    SCRoleBagItemList list;
    for (std::size_t i = 0; i < items.size(); ++i) {
      ItemRecord* r = list.add_item_list();
      r->mutable_series()->set_date(9);
      r->mutable_series()->set_code(static_cast<std::uint32_t>(i + 1));
      r->set_item_id(items[i]);
      r->set_num(1);
      r->set_index(static_cast<int>(i));
    }
    h.Push(list);
    h.Step(2);
  }
};

TEST_F(ChatPickerTest, FacesGoIntoTheChatInputAsSlashAndTwoDigitsFiveAtMost) {
  engine::EditBox* input = ChatInput();
  ASSERT_NE(input, nullptr);
  Open<ChatFaceView>(ViewName::ChatFace);
  ASSERT_TRUE(h.Click("face_7"));
  EXPECT_EQ(input->GetText(), "/07");
  // A face is kept twice: the box shows the short "/07" and the face table holds the full
  // "{face;07}". The two must grow together.
  EXPECT_EQ(ChatCtrl::Instance->Data().Tab(ChatData::kFace), (std::vector<std::string>{"{face;07}"}));
  for (const char* face : {"face_1", "face_2", "face_3", "face_4"}) ASSERT_TRUE(h.Click(face));
  EXPECT_EQ(input->GetText(), "/07/01/02/03/04");
  EXPECT_TRUE(IsOpen(ViewName::ChatFace));  // several faces in one go
  // This is the sixth face. The refusal must leave both the text and the table at five, since an
  // entry added to only one of them would put them out of step.
  ASSERT_TRUE(h.Click("face_5"));
  EXPECT_EQ(input->GetText(), "/07/01/02/03/04");
  EXPECT_EQ(test_support::FloatedErrorTexts(), (std::vector<std::string>{"每条消息最多发送5个表情"}));
  EXPECT_EQ(ChatCtrl::Instance->Data().Tab(ChatData::kFace).size(), 5u);
}

TEST_F(ChatPickerTest, WhileTheHornWindowShowsFacesGoIntoItsBox) {
  engine::EditBox* input = ChatInput();
  ASSERT_NE(input, nullptr);
  Open<ChatTrumpetView>(ViewName::ChatTrupet);
  // The chat window was opened first and is still there, so the empty chat line at the end shows
  // that the horn's box takes precedence and that the face is not written to both.
  engine::EditBox* horn = ChatCtrl::Instance->GetTrumpet();
  ASSERT_NE(horn, nullptr);
  Open<ChatFaceView>(ViewName::ChatFace);
  ASSERT_TRUE(h.Click("face_3"));
  EXPECT_EQ(horn->GetText(), "/03");
  EXPECT_EQ(input->GetText(), "");
}

TEST_F(ChatPickerTest, ABigFaceSendsItsCellAndClosesThePickerAndTheChatWindow) {
  ChatInput();
  // Tab 2 is the big-face tab. Unlike the small faces, a tap there writes nothing for the player
  // to send but goes to the server at once.
  auto* faces = Open<ChatFaceView>(ViewName::ChatFace, 2);
  ASSERT_NE(faces, nullptr);
  EXPECT_FALSE(faces->GetNodeList().empty());
  auto* anim = dynamic_cast<engine::AnimSprite*>(Autopilot::FindNode("big_face_anim_100"));
  ASSERT_NE(anim, nullptr);  // cell 1 shows animation 100
  ASSERT_TRUE(h.Click("big_face_1"));
  h.Step();
  const auto sent = h.Sent<CSVipFaceReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].vip_face_groud(), 1);
  EXPECT_EQ(sent[0].vip_face_id(), 1);
  EXPECT_FALSE(IsOpen(ViewName::ChatFace));
  EXPECT_FALSE(IsOpen(ViewName::Chat));
}

// The spare big-face window: fourteen animations from 100 in three rows of five, whose taps
// ask the server for nothing and close nothing.
TEST_F(ChatPickerTest, TheSpareBigFaceWindowShowsAnimations100To113AndItsTapsDoNothing) {
  ChatInput();
  // Made directly and not opened through the view manager, so this pointer is what the test uses
  // to open the window and to ask whether it is still open.
  ViewPtr<ChatBigFaceView> spare = MakeView<ChatBigFaceView>();
  spare->Open();
  h.Step(5);
  ASSERT_TRUE(spare->IsOpen());
  std::vector<double> rows;
  for (int k = 1; k <= ChatBigFaceView::kCount; ++k) {
    auto* anim = dynamic_cast<engine::AnimSprite*>(Autopilot::FindNode("big_face_anim_" + std::to_string(99 + k)));
    ASSERT_NE(anim, nullptr) << k;
    // The height is read from the sprite's parent, the cell that is placed in the row. A new entry
    // is made only when the height differs from the last one, so cells visited row by row give one
    // entry per row: fourteen cells fall into 5, 5 and 4, hence three.
    const double y = anim->GetParent()->GetPosition().y;
    if (rows.empty() || rows.back() != y) rows.push_back(y);
  }
  EXPECT_EQ(Autopilot::FindNode("big_face_anim_114"), nullptr);
  EXPECT_EQ(rows.size(), 3u);
  ASSERT_TRUE(h.Click("big_face_1"));
  h.Step();
  EXPECT_TRUE(h.Sent<CSVipFaceReq>().empty());
  EXPECT_TRUE(spare->IsOpen());
  // The counterpart of the picker's big-face tab, whose tap closes both the picker and the chat
  // window: here both windows have to stay.
  EXPECT_TRUE(IsOpen(ViewName::Chat));
}

TEST_F(ChatPickerTest, APickedBagItemOpensItsTipWhoseActionPutsTheLinkIntoTheLine) {
  Bag({2005, 1041, 2001});
  engine::EditBox* input = ChatInput();
  ASSERT_NE(input, nullptr);
  auto* picker = Open<ChatItemView>(ViewName::ChatItem);
  ASSERT_NE(picker, nullptr);
  ASSERT_NE(picker->GetGrid(), nullptr);
  ASSERT_EQ(picker->GetGrid()->GetDataList().size(), 3u);
  const auto* picked = dynamic_cast<BaseCell*>(picker->GetGrid()->GetCell(1));
  ASSERT_TRUE(picked && picked->GetItem());
  // The id is read from the cell and not taken from the order of the pushed bag, so the test holds
  // however the grid sorts its items. It is copied out before the clicks that follow.
  const int item_id = picked->GetItem()->item_id;
  ASSERT_TRUE(h.Click("chat_item_grid_cell_1"));
  h.Step(5);
  ASSERT_TRUE(IsOpen(ViewName::ItemTip));
  auto* action = Autopilot::FindNode("btn_item_action_1");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(dynamic_cast<engine::Button*>(action)->GetTitleText(), "放入聊天");
  ASSERT_TRUE(h.Click(action));
  const ItemConfigPtr cfg = ItemData::Config(item_id);
  ASSERT_NE(cfg, nullptr);
  // The box shows only the bracketed name, while the link itself is recorded in the item table,
  // which therefore has one entry.
  EXPECT_EQ(input->GetText(), "[" + cfg->name + "]");
  EXPECT_EQ(ChatCtrl::Instance->Data().Tab(ChatData::kItem).size(), 1u);
  // The tab goes back to the bag at close.
  picker->SelectTabCallback(2);
  picker->Close();
  EXPECT_EQ(picker->GetSelectedIndex(), 1);
}

TEST_F(ChatPickerTest, ABagChangeRefillsTheShownTab) {
  Bag({2005, 2001});
  auto* picker = Open<ChatItemView>(ViewName::ChatItem);
  ASSERT_NE(picker, nullptr);
  ASSERT_EQ(picker->GetGrid()->GetDataList().size(), 2u);
  SCDeleteOneItem gone;
  gone.mutable_series()->set_date(9);
  // Date 9 and code 1 are the series Bag gave to the first item, 2005, so 2001 is what remains.
  gone.mutable_series()->set_code(1);
  h.Push(gone);
  h.Step(3);
  // The bag data is checked before the grid, so a failure tells a deletion that was not applied
  // from a picker that did not follow it. The test does not refresh the picker itself.
  ASSERT_EQ(ItemData::Instance->GetBagItemDataList().size(), 1u);
  EXPECT_EQ(picker->GetGrid()->GetDataList().size(), 1u);
}

TEST_F(ChatPickerTest, TheChannelMenuListsFiveChannelsAtHomeAndTheCountryOnTopOnACrossServer) {
  for (const bool cross : {false, true}) {
    Globals().IS_ON_CROSSSERVER = cross;
    ChannelSelectView* menu = ChatCtrl::Instance->GetChannelSelectView();
    ASSERT_NE(menu, nullptr);
    std::vector<int> chosen;
    // The callback writes to a vector local to this pass, so the click has to come before the pass
    // ends. That click must report the channel once and close the menu.
    menu->OpenSelectChannel([&](int channel) { chosen.push_back(channel); });
    h.Step(3);
    const std::vector<int> want = cross ? std::vector<int>{1, 0, 4, 3, 5, 100} : std::vector<int>{1, 0, 4, 3, 5};
    EXPECT_EQ(menu->GetChannels(), want);
    ASSERT_TRUE(h.Click("btn_channel_" + std::to_string(want.back())));
    EXPECT_EQ(chosen, (std::vector<int>{want.back()}));
    EXPECT_FALSE(menu->IsOpen());
    h.Advance(menu->release_delay_time + 1);  // the list is decided again at the next build
  }
  // The flag is global and outlives this test, so it is put back to the home setting.
  Globals().IS_ON_CROSSSERVER = false;
}

// On a cross server the menu stacks six buttons upward, the country's on top; at home five.
TEST_F(ChatPickerTest, TheChannelMenuStacksOneButtonPerChannelWithTheCountryOnTop) {
  for (const bool cross : {false, true}) {
    Globals().IS_ON_CROSSSERVER = cross;
    ChannelSelectView* menu = ChatCtrl::Instance->GetChannelSelectView();
    ASSERT_NE(menu, nullptr);
    menu->OpenSelectChannel([](int) {});
    h.Step(3);
    // Without a root node the panel becomes null, and the check below reports it instead of the
    // lookup crashing.
    engine::Node* panel = menu->GetRootNode() ? menu->GetRootNode()->GetChildByName("layout_channel_select") : nullptr;
    ASSERT_NE(panel, nullptr);
    // Its bottom centre at screen width / 2 - 370, screen height / 2 - 240.
    const engine::Rect box = panel->GetBoundingBoxInWorld();
    const engine::Size screen = engine::GameScene::Current()->GetScreenSize();
    EXPECT_DOUBLE_EQ(box.origin.x + box.size.width / 2, screen.width / 2 - 370);
    EXPECT_DOUBLE_EQ(box.origin.y, screen.height / 2 - 240);
    std::vector<std::pair<double, std::string>> buttons;  // (height, caption)
    for (const auto& child : panel->GetChildren())
      if (auto* btn = dynamic_cast<engine::Button*>(child.get()); btn && btn->GetName().starts_with("btn_channel_"))
        buttons.emplace_back(btn->GetPosition().y, btn->GetTitleText());
    // Pairs sort by height first, so the front is the lowest button and the back the highest,
    // whatever order the panel created them in.
    std::sort(buttons.begin(), buttons.end());
    ASSERT_EQ(buttons.size(), cross ? 6u : 5u) << cross;
    EXPECT_EQ(buttons.back().second, cross ? "国家" : "私聊");
    EXPECT_EQ(buttons.front().second, "附近");
    // Neighbours must be exactly 60 apart, so the five buttons at home span 240 from lowest to
    // highest and the six on a cross server span 300.
    for (std::size_t i = 1; i < buttons.size(); ++i) EXPECT_DOUBLE_EQ(buttons[i].first - buttons[i - 1].first, 60);
    menu->Close();
    // Closing alone keeps the view for its release delay. The clock is moved past that, so the
    // next pass builds a new panel with its own set of buttons.
    h.Advance(menu->release_delay_time + 1);
  }
  Globals().IS_ON_CROSSSERVER = false;
}

// Both chat boxes keep 60 characters when editing ends, with the limit floated; the end of
// editing refreshes the horn window while it is open.
TEST_F(ChatPickerTest, TheChatBoxesKeepSixtyCharactersAndTheHornWindowRefreshes) {
  engine::EditBox* chat_box = ChatInput();
  ASSERT_NE(chat_box, nullptr);
  auto* horn = Open<ChatTrumpetView>(ViewName::ChatTrupet);
  ASSERT_NE(horn, nullptr);
  engine::EditBox* horn_box = horn->GetTrumpetInfo();
  ASSERT_NE(horn_box, nullptr);
  std::string long_text;
  for (int i = 0; i < 61; ++i) long_text += "字";
  // Written without an edit, the horn hint has not caught up with its text.
  horn_box->SetText("喇叭");
  // The hint still shows beside a box that has text, so when it disappears in the loop below that
  // is the sign of a refresh.
  ASSERT_TRUE(horn->GetNode("img_word")->IsVisible());
  // The chat box goes first: ending an edit there, in a different window, must already refresh the
  // horn window and hide its hint.
  for (engine::EditBox* box : {chat_box, horn_box}) {
    h.Advance(5);  // earlier floats fade
    box->SetText(long_text);
    box->Return();
    h.Step();
    // substr counts bytes, so sixty characters are written as 60 times the byte length of one. In
    // UTF-8 that is 180 of the 183 bytes put in, and the cut falls between characters.
    EXPECT_EQ(box->GetText(), long_text.substr(0, 60 * std::string("字").size()));
    EXPECT_EQ(test_support::FloatedErrorTexts(), (std::vector<std::string>{"最多输入60个字"}));
    EXPECT_FALSE(horn->GetNode("img_word")->IsVisible()) << "the horn window was refreshed";
  }
}

// The horn window's face, position and item buttons: each opens its picker, and the position
// goes into this window's box as a link.
TEST_F(ChatPickerTest, TheHornWindowsFacePositionAndItemButtons) {
  auto* horn = Open<ChatTrumpetView>(ViewName::ChatTrupet);
  ASSERT_NE(horn, nullptr);
  for (const auto& [button, picker] :
       {std::pair{"btn_face_1", ViewName::ChatFace}, std::pair{"btn_chat_bag_1", ViewName::ChatItem}}) {
    ASSERT_TRUE(h.Click(horn->GetNode(button)));
    h.Step(5);
    EXPECT_TRUE(IsOpen(picker)) << button;
    ViewManager::Instance->Close(picker);
    h.Step();
  }
  // A fixed position makes the link predictable: the scene's name followed by "(21,34)".
  Scene::Instance->GetMainRole()->SetLogicPos(21, 34);
  ASSERT_TRUE(horn->GetNode("img_word")->IsVisible());
  ASSERT_TRUE(h.Click(horn->GetNode("btn_pos_1")));
  EXPECT_EQ(horn->GetTrumpetInfo()->GetText(), Scene::Instance->GetSceneName() + "(21,34)");
  // As with faces and items, the readable text goes into the box and the link behind it into a
  // table, here the one for positions.
  EXPECT_EQ(ChatCtrl::Instance->Data().Tab(ChatData::kPoint).size(), 1u);
  // Inserting the position refreshes the hint by itself, with no Flush from the test.
  EXPECT_FALSE(horn->GetNode("img_word")->IsVisible());
}

TEST_F(ChatPickerTest, TheHornWindowSendsOnTheHornChannelAndTakesCommandsFirst) {
  auto* horn = Open<ChatTrumpetView>(ViewName::ChatTrupet);
  ASSERT_NE(horn, nullptr);
  // The panel's corner at screen width / 2 - 350, screen height / 2 - 100.
  engine::Node* panel = horn->GetNode("layout_trumpet");
  ASSERT_NE(panel, nullptr);
  const engine::Rect where = panel->GetBoundingBoxInWorld();
  const engine::Size screen = engine::GameScene::Current()->GetScreenSize();
  EXPECT_DOUBLE_EQ(where.origin.x, screen.width / 2 - 350);
  EXPECT_DOUBLE_EQ(where.origin.y, screen.height / 2 - 100);
  engine::EditBox* box = horn->GetTrumpetInfo();
  ASSERT_NE(box, nullptr);
  // Sending and clearing are separate flags because they do not always go together: "/gm" clears
  // the box though no chat goes out, blank text stays where it is with a note, and an ordinary
  // line is sent and cleared.
  struct Case {
    const char* text;
    bool chat;  // a CSChatReq went out
    bool kept;  // the box keeps its text
    const char* floated;
  };
  const Case cases[] = {
      {"/gm", false, false, ""},
      {"   ", false, true, "发送内容不能为空"},
      {"", false, true, "发送内容不能为空"},
      {"喇叭", true, false, ""},
  };
  for (const Case& c : cases) {
    h.Advance(5);  // earlier floats fade
    // Sent requests pile up over the cases, so each case compares with the count before its click.
    const std::size_t before = h.Sent<CSChatReq>().size();
    box->SetText(c.text);
    ASSERT_TRUE(h.Click("btn_send_1")) << c.text;
    h.Step();
    const auto sent = h.Sent<CSChatReq>();
    EXPECT_EQ(sent.size(), before + (c.chat ? 1 : 0)) << c.text;
    if (c.chat) {
      EXPECT_EQ(sent.back().channel_type(), CHANNEL_TYPE::SPEAKER);
      EXPECT_EQ(sent.back().content(), c.text);
    }
    EXPECT_EQ(box->GetText(), c.kept ? c.text : "") << c.text;
    const auto floats = test_support::FloatedErrorTexts();
    EXPECT_EQ(floats.empty() ? "" : floats.back(), c.floated) << c.text;
  }
  // The bare "/gm" is taken as a command, which is why it was not sent as chat, but with nothing
  // after it no command request goes out either.
  EXPECT_TRUE(h.Sent<CSGmCommand>().empty());
  // The hint shows exactly while the box is empty.
  box->SetText("x");
  // Text written with SetText does not move the hint, so the window has to be flushed. ClearInput
  // below updates the hint itself.
  horn->Flush();
  h.Step();
  EXPECT_FALSE(horn->GetNode("img_word")->IsVisible());
  horn->ClearInput();
  EXPECT_TRUE(horn->GetNode("img_word")->IsVisible());
}

TEST_F(ChatPickerTest, WithoutTheHornItemThePopUpAsksForItsGoldAndSendsNothing) {
  ChatView* chat = Open<ChatView>(ViewName::Chat);
  ASSERT_NE(chat, nullptr);
  // Each horn type has its own price: the alert must name 30 for dalaba and 10 for xiaolaba. No
  // bag is pushed in this test, so neither horn item is there to be used instead.
  const struct {
    int type;
    const char* price;
  } cases[] = {{TransmitType::dalaba, "30"}, {TransmitType::xiaolaba, "10"}};
  for (const auto& c : cases) {
    ChatCtrl::Instance->OpenTransmitPopView(c.type);
    h.Step(5);
    ChatTransmitPopView* pop = chat->GetTransmitPop();
    ASSERT_TRUE(pop->IsTransmitOpen());
    EXPECT_EQ(pop->GetTransmitType(), c.type);
    // The pop-up's box is the one pickers fill while it shows.
    EXPECT_EQ(ChatCtrl::Instance->GetEditTextByCurPanel(), pop->GetEditText());
    pop->GetEditText()->SetText("喊话");
    ASSERT_TRUE(h.Click("btn_send"));
    h.Step(5);
    // The alert is looked up by horn type, so each pass checks the one that belongs to its own
    // type.
    Alert* alert = pop->GetGoldAlert(c.type);
    ASSERT_NE(alert, nullptr);
    ASSERT_TRUE(alert->IsOpen());
    const auto* label = alert->GetNode<engine::RichText>("rich_alert_content");
    ASSERT_NE(label, nullptr);
    // The alert's text is split into segments, so they are joined before the price is searched
    // for. It could otherwise be missed when it straddles two of them.
    std::string shown;
    for (const auto& seg : label->GetElements()) shown += seg.text;
    EXPECT_NE(shown.find(c.price), std::string::npos) << shown;
    // Even after the player agrees to the gold, nothing may go out as an ordinary chat request.
    alert->OnClickOk();
    h.Step();
    EXPECT_TRUE(h.Sent<CSChatReq>().empty());
    // Closed before the next pass, so that the pop-up is opened afresh with the other type.
    pop->Close();
    h.Step();
    EXPECT_FALSE(pop->IsTransmitOpen());
  }
}

}  // namespace

namespace {

// With the horn in the bag the pop-up takes the item's path: no gold asked, the pop-up closes
// and empties, and (the item's horn request being the server's own) nothing goes out as chat.
TEST_F(ChatPickerTest, WithTheHornItemThePopUpClosesAndEmptiesWithoutAskingForGold) {
  const struct {
    int type;
    int item;
    const char* name;
  } cases[] = {{TransmitType::dalaba, 26907, "大喇叭"}, {TransmitType::xiaolaba, 26908, "小喇叭"}};
  for (const auto& c : cases) {
    // The bag and the tips name the horn from its item record.
    ItemConfigPtr cfg = ItemData::Config(c.item);
    ASSERT_TRUE(cfg) << c.item;
    EXPECT_EQ(cfg->name, c.name);
    // The horn is in the bag before the pop-up opens, so pressing send finds it there. This is the
    // one difference in setup from the test that asks for gold.
    Bag({c.item});
    ChatView* chat = Open<ChatView>(ViewName::Chat);
    ASSERT_NE(chat, nullptr);
    ChatCtrl::Instance->OpenTransmitPopView(c.type);
    h.Step(5);
    ChatTransmitPopView* pop = chat->GetTransmitPop();
    ASSERT_TRUE(pop->IsTransmitOpen()) << c.item;
    pop->GetEditText()->SetText("喊话");
    ASSERT_TRUE(h.Click("btn_send")) << c.item;
    h.Step(5);
    EXPECT_FALSE(pop->IsTransmitOpen()) << c.item;
    // The box is read after the pop-up has closed: the text must be gone from it, or the next horn
    // would open with the old words.
    EXPECT_EQ(pop->GetEditText()->GetText(), "") << c.item;
    Alert* alert = pop->GetGoldAlert(c.type);
    // No alert at all is as good as a closed one, since without a question about gold there may
    // never have been a need to make it. The null test comes first to guard the call.
    EXPECT_TRUE(!alert || !alert->IsOpen()) << c.item;
    EXPECT_TRUE(h.Sent<CSChatReq>().empty()) << c.item;
  }
}

}  // namespace
