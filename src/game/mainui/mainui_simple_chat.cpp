/*
 * Keeps a short chat list in a root layout that slides in and out with the simple mode. The mode
 * event calls OnChangeModel, which moves the root and, on the way in, refills the list from
 * ChatData. UpdateWorldChatContent can also be called on its own once Init has made the list.
 * Touches on the list reach OnListTouch, which measures their length to tell a tap from a scroll.
 */
#include "game/mainui/mainui_simple_chat.h"

#include "core/render_unit.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_view.h"
#include "game/common/entry_icons_dic.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/main_ui_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "runtime/status.h"

namespace {
constexpr double kSlideSeconds = 0.2;
}  // namespace

void MainuiSimpleChat::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  // The anchor is the middle, so x -420 puts the 420 wide panel from -630 to -210, fully off
  // screen; sliding to width / 2 = 210 brings it to 0..420.
  mt_layout_chat_root_ = MainuiMultiLayout::CreateMultiLayout(chat_x, h - height, {0.5, 0}, {width, height}, root, 2);
  mt_layout_chat_root_->SetName("mt_layout_chat_root");
  mt_layout_chat_ = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, {width, height}, mt_layout_chat_root_.get(), 2);
  mt_layout_chat_->SetName("mt_layout_chat");
  if (engine::Layout* tex = mt_layout_chat_->TextureLayout()) {
    auto bg = engine::ImageView::Create(ResPath::GetMainui("simpleChatBg"));
    bg->SetScale9Enabled(true);
    bg->SetCapInsets({9, 7, 13, 13});
    bg->SetContentSize({width, height});
    bg->SetAnchorPoint({0, 0});
    bg->SetOpacity(80);
    tex->AddChild(bg);
    EntryIconsDic::Set(ViewName::Chat, tex, EntryIconType::Default);
  }
  list_view_ = std::make_unique<ChatSimpleListView>();
  if (engine::ListView* list = list_view_->Create(width / 2, height / 2, width, height - 10)) {
    list->SetName("simple_chat_list");
    list->SetItemsMargin(2);
    list->SetInnerMargin(0);
    if (engine::Layout* text = mt_layout_chat_->TextLayout()) text->AddChild(engine::RefPtr<engine::Node>(list), 100);
  }
  list_view_->SetTouchHook([this](engine::TouchPhase phase) { OnListTouch(phase); });
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
}

void MainuiSimpleChat::DeleteMe() {
  // The list goes first because its touch hook captures this object; the inner layout then leaves
  // its parent before that parent is released.
  list_view_.reset();
  if (mt_layout_chat_) mt_layout_chat_->removeFromParent();
  if (mt_layout_chat_root_) mt_layout_chat_root_->removeFromParent();
  mt_layout_chat_.reset();
  mt_layout_chat_root_.reset();
  MainuiPart::DeleteMe();
}

// Numbers all messages backwards but lists only the last kLines. With 50 messages, from is 20, so
// entries 20 to 49 are listed; entry 49 gets position 1 and entry 0 gets 50.
void MainuiSimpleChat::UpdateWorldChatContent() {
  if (!list_view_ || !ChatData::Instance) return;
  const ChatChannel* all = ChatData::Instance->GetChannel(CHANNEL_TYPE::ALL);
  if (!all) return;
  const std::size_t n = all->msg_list.size();
  const std::size_t from = n > static_cast<std::size_t>(kLines) ? n - kLines : 0;
  std::vector<ChatMsgPtr> last;
  for (std::size_t i = 0; i < n; ++i) {
    const ChatMsgPtr& m = all->msg_list[i];
    if (m) m->nowPosIndex = static_cast<int>(n - i);
    if (i >= from) last.push_back(m);
  }
  ChatView::UpdateContentListView(list_view_.get(), &last, 0, false, ChatListView::kOneLine);
}

void MainuiSimpleChat::OnChangeModel() {
  if (!mt_layout_chat_root_) return;
  const double y = mt_layout_chat_root_->getPositionY().value_or(0);
  // Stops a slide still under way, so switching the mode quickly turns the panel round from where
  // it is.
  mt_layout_chat_root_->stopAllActions();
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel()) {
    mt_layout_chat_root_->MoveTo(kSlideSeconds, width / 2, y);
    UpdateWorldChatContent();
    return;
  }
  mt_layout_chat_root_->MoveTo(kSlideSeconds, chat_x, y);
}

// Only the time between touch-down and release counts: 0.05 s opens the chat window, 0.2 s does
// not. Other phases, such as a cancelled touch, are ignored.
void MainuiSimpleChat::OnListTouch(engine::TouchPhase phase) {
  if (phase == engine::TouchPhase::Began) {
    chat_list_begin_time_ = Status::NowTime;
  } else if (phase == engine::TouchPhase::Ended) {
    if (Status::NowTime - chat_list_begin_time_ <= kTapSeconds && ViewManager::Instance)
      ViewManager::Instance->Open(ViewName::Chat);
  }
}
