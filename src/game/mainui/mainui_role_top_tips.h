#pragma once
// A server message over the top of the screen for a few seconds; a new one replaces it.
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/mainui/mainui_part.h"
#include "runtime/timer_quest.h"

struct ChatMsgInfo;

class MainuiRoleTopTips : public MainuiPart {
 public:
  static constexpr double bgW = 210;
  static constexpr int kShowTicks = 3;

  explicit MainuiRoleTopTips(MainuiView* view) : MainuiPart(view) {}

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void OnUpdataRoleTopMessage(const ChatMsgInfo& message);
  void FlushTime();

  bool IsShown() const { return layout_ && layout_->IsVisible(); }
  engine::RichText* GetText() const { return text_.get(); }
  engine::Layout* GetLayout() const { return layout_.get(); }

 private:
  engine::RefPtr<engine::Layout> layout_;
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::RichText> text_;
  int cdTime = 0;
  TimerHandle timer_;
};
