/*
 * Keeps a vertical list widget in step with a vector of messages. SetDataList stores the messages,
 * then RefreshItems matches the row count, fills the rows and lays out once. items_ and data_list_
 * share one index, so FillRows needs them equally long, while the widget's own order may be the
 * reverse. Before Create a list is only stored. The touch listener keeps is_pressed_, which holds
 * back the automatic scroll while a finger is down.
 */
#include "game/chat/chat_list_view.h"

#include <utility>

#include "engine/node_cleaner.h"

namespace {
constexpr double kMargin = 5;  // before the first message, after the last and between two
}  // namespace

ChatListView::~ChatListView() {
  RemoveAllItem();
  if (view_) {
    // The listener captures this, so it is removed before the widget is passed to the cleaner,
    // which may keep the widget after this object is gone.
    view_->AddTouchEventListener(nullptr);
    engine::RefPtr<engine::Node> view = view_;
    view_->RemoveFromParent();
    if (engine::NodeCleaner* cleaner = engine::NodeCleaner::Current()) cleaner->Add(std::move(view));
  }
}

engine::ListView* ChatListView::Create(double x, double y, double width, double height) {
  if (view_) return nullptr;
  width_ = width;
  view_ = engine::ListView::Create();
  view_->SetName("chat_list");
  view_->SetDirection(engine::ScrollView::Direction::Vertical);
  view_->SetContentSize({width, height});
  view_->SetAnchorPoint({0.5, 0.5});
  view_->SetPosition(x, y);
  view_->SetItemsMargin(kMargin);
  view_->SetInnerMargin(kMargin);
  view_->SetTouchEnabled(true);
  view_->AddTouchEventListener([this](engine::Node*, engine::TouchPhase phase, const engine::Touch&) {
    if (phase == engine::TouchPhase::Began) is_pressed_ = true;
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Cancelled) is_pressed_ = false;
    if (touch_hook_) touch_hook_(phase);
  });
  // A list stored before this shows with the next refresh.
  return view_.get();
}

void ChatListView::SetDataList(std::vector<ChatMsgPtr> messages, int index) {
  index_ = index;
  data_list_ = std::move(messages);
  has_data_ = true;
  RefreshItems();
}

engine::RefPtr<ChatMsgRender> ChatListView::MakeRender() {
  if (index_ == kOneLine) return engine::MakeRef<ChatItemRender2>(this, width_);
  return engine::MakeRef<ChatItemRender>(this, width_);
}

void ChatListView::OnItemHeightChange() {
  // Rows set their heights while a refresh walks them; the refresh lays out once at its end.
  if (view_ && !in_layout_) view_->DoLayout();
}

ChatMsgRender* ChatListView::GetItemAt(int k) const {
  if (k <= 0 || k > GetCount()) return nullptr;
  return items_[static_cast<std::size_t>(k - 1)].get();
}

void ChatListView::RemoveAt(int k) {
  if (k <= 0 || k > GetCount() || !view_) return;
  // This extra reference keeps the row alive after the erase, as the widget lookup and DiscardCell
  // still use it.
  engine::RefPtr<ChatMsgRender> cell = items_[static_cast<std::size_t>(k - 1)];
  items_.erase(items_.begin() + (k - 1));
  // The row is looked up by node because ChatSimpleListView inserts at the top, which makes the
  // widget's order the reverse of items_.
  const int row = view_->GetIndex(cell.get());
  if (row >= 0) view_->RemoveItem(row);
  DiscardCell(cell);
}

void ChatListView::RemoveAllItem() {
  for (auto& cell : items_) DiscardCell(cell);
  items_.clear();
  if (view_) view_->RemoveAllItems();
}

void ChatListView::MoveFrontToLast(int s) {
  const int r = GetCount();
  // Moving none or all of the rows would change nothing. RefreshItems passes s equal to the row
  // count when no row holds the first message, and that ends here too.
  if (s <= 0 || r <= 1 || s >= r) return;
  for (int i = 0; i < s; ++i) {
    view_->MoveFirstToEnd();
    engine::RefPtr<ChatMsgRender> cell = items_.front();
    items_.erase(items_.begin());
    // The recycled row forgets its message, so FillRows sees it as empty and gives it the new one.
    cell->ClearData();
    items_.push_back(std::move(cell));
  }
}

void ChatListView::FitRowCount(bool at_top) {
  const int m = static_cast<int>(data_list_.size());
  for (int k = GetCount(); k > m; --k) RemoveAt(k);
  while (GetCount() < m) {
    engine::RefPtr<ChatMsgRender> cell = MakeRender();
    items_.push_back(cell);
    if (at_top) {
      view_->InsertCustomItem(cell, 0);
    } else {
      view_->PushBackCustomItem(cell);
    }
  }
}

void ChatListView::FillRows() {
  for (int k = static_cast<int>(data_list_.size()); k >= 1; --k) {
    ChatMsgRender* cell = items_[static_cast<std::size_t>(k - 1)].get();
    const ChatMsgPtr& message = data_list_[static_cast<std::size_t>(k - 1)];
    const std::int64_t id = message ? message->msg_id : 0;
    // The second test covers a fresh row whose id happens to equal the message's, such as 0 for
    // both; without it that row would stay empty.
    if (cell->GetMsgId() != id || !cell->Message()) {
      cell->SetData(message);
    } else if (index_ == kOneLine) {
      cell->Flush();
    }
  }
}

void ChatListView::RefreshItems() {
  if (!has_data_ || !view_) return;
  const int r = GetCount();
  const int m = static_cast<int>(data_list_.size());
  in_layout_ = true;
  // With rows holding ids 1 to 5 and a list of 2 to 6, the first id 2 is found at s = 1. One row
  // moves to the end, four keep their messages, and the moved row alone takes 6.
  if (r == m && m > 0) {
    const std::int64_t first = data_list_.front() ? data_list_.front()->msg_id : 0;
    int s = m;
    for (int k = 0; k < r; ++k) {
      if (items_[static_cast<std::size_t>(k)]->GetMsgId() == first) {
        s = k;
        break;
      }
    }
    MoveFrontToLast(s);
  } else {
    FitRowCount(false);
  }
  FillRows();
  in_layout_ = false;
  view_->DoLayout();
  // A reader who is touching the list keeps their place.
  if (!is_pressed_) view_->JumpToBottom();
}

ChatSimpleListView::~ChatSimpleListView() { timer_.Cancel(); }

void ChatSimpleListView::RefreshItems() {
  if (!has_data_ || !view_) return;
  in_layout_ = true;
  FitRowCount(true);
  // Render k is row count - k + 1: the newest message sits on top.
  FillRows();
  in_layout_ = false;
  view_->DoLayout();
  // One pending jump serves several refreshes, and a refresh during a touch starts none.
  if (is_pressed_ || timer_.Active()) return;
  timer_ = GlobalTimerQuest::AddRunQuest(
      [this] {
        // The quest keeps running while the list is pressed, so the jump comes at the first tick
        // after release and then cancels itself.
        if (is_pressed_) return;
        timer_.Cancel();
        if (view_) view_->JumpToTop();
      },
      kJumpInterval);
}
