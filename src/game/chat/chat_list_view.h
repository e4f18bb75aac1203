#pragma once
// A column of chat messages, oldest at the top: one row per message, reused from one refresh to
// the next, so a refresh parses only the messages new to a row. When the window of a full
// channel moves by one message, the top row moves to the bottom and alone parses the new one.
// ChatSimpleListView shows the newest message as the top row.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/list_view.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_item_render.h"
#include "runtime/timer_quest.h"

class ChatListView {
 public:
  // Row kinds of SetDataList.
  static constexpr int kBubble = 0;
  static constexpr int kOneLine = 1;

  ChatListView() = default;
  virtual ~ChatListView();
  ChatListView(const ChatListView&) = delete;
  ChatListView& operator=(const ChatListView&) = delete;

  // Makes the widget once, centred at (x, y); a second call answers nothing.
  engine::ListView* Create(double x, double y, double width, double height);
  engine::ListView* GetView() const { return view_.get(); }
  // Keeps its own copy of the list (callers may pass a temporary) and refreshes.
  void SetDataList(std::vector<ChatMsgPtr> messages, int index = kBubble);
  virtual void RefreshItems();
  void OnItemHeightChange();
  // Rows from 1; nothing for k <= 0 or past the last.
  void RemoveAt(int k);
  void RemoveAllItem();

  const std::vector<ChatMsgPtr>& GetDataList() const { return data_list_; }
  ChatMsgRender* GetItemAt(int k) const;
  const std::vector<engine::RefPtr<ChatMsgRender>>& GetAllItems() const { return items_; }
  int GetCount() const { return static_cast<int>(items_.size()); }
  bool IsPressed() const { return is_pressed_; }
  // Told of every touch phase on the list after the list's own bookkeeping (a tap to open).
  void SetTouchHook(std::function<void(engine::TouchPhase)> fn) { touch_hook_ = std::move(fn); }

 protected:
  engine::RefPtr<ChatMsgRender> MakeRender();
  // Makes rows up to the message count (top or bottom) or drops the surplus from the end.
  void FitRowCount(bool at_top);
  // Row k takes message k when it holds another; one-line rows flush again otherwise.
  void FillRows();

  engine::RefPtr<engine::ListView> view_;
  std::vector<engine::RefPtr<ChatMsgRender>> items_;
  std::vector<ChatMsgPtr> data_list_;
  bool has_data_ = false;
  double width_ = 0;
  int index_ = kBubble;
  bool is_pressed_ = false;
  bool in_layout_ = false;
  std::function<void(engine::TouchPhase)> touch_hook_;

 private:
  void MoveFrontToLast(int s);
};

class ChatSimpleListView : public ChatListView {
 public:
  ~ChatSimpleListView() override;
  void RefreshItems() override;
  bool HasPendingJump() const { return timer_.Active(); }
  static constexpr double kJumpInterval = 0.2;

 private:
  TimerHandle timer_;
};
