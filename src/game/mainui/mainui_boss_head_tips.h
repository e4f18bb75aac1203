#pragma once
// The two pop-ups of the boss head: the pet gift tip and the dual-blade bubble.
#include <optional>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/mainui/mainui_multi_layout.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// The pet gift tip: shown at most once an hour, from level 160, never in scenes 131 to 134;
// a shown tip closes itself after 60 s. Whether the pet gift window has a tab to offer is the
// pet feature's and not asked here.
class MainuiBossGiftTips {
 public:
  static constexpr int kMinLevel = 160;
  static constexpr double kShowSeconds = 60;
  static constexpr double kForbidSeconds = 3600;

  MainuiBossGiftTips() = default;
  ~MainuiBossGiftTips() { DeleteMe(); }
  MainuiBossGiftTips(const MainuiBossGiftTips&) = delete;
  MainuiBossGiftTips& operator=(const MainuiBossGiftTips&) = delete;

  void Init(MainuiMultiLayout* parent);
  void SetShow();
  void Close();
  bool IsShown() const { return root_ && root_->IsVisible(); }
  engine::Node* GetView() const { return root_.get(); }
  void DeleteMe();

 private:
  engine::RefPtr<engine::Layout> root_;
  TimerHandle close_timer_;
  std::optional<double> forbid_until_;
};

// The dual-blade bubble: opens only when never closed or an hour after its last close.
class MainuiShuangDaoBubble {
 public:
  static constexpr double kWidth = 215;

  MainuiShuangDaoBubble(double text_offset, std::optional<std::string> bg, bool flip_x, bool flip_y);
  ~MainuiShuangDaoBubble();
  MainuiShuangDaoBubble(const MainuiShuangDaoBubble&) = delete;
  MainuiShuangDaoBubble& operator=(const MainuiShuangDaoBubble&) = delete;

  engine::Node* GetRootNode() const { return root_.get(); }
  void SetSayContent(const std::string& rich_text);
  void Open();
  void Close();
  bool IsOpen() const { return root_->IsVisible(); }
  std::optional<double> GetCloseTime() const { return close_time_; }

 private:
  engine::RefPtr<engine::Node> root_;
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::RichText> text_;
  engine::RefPtr<engine::Button> up_btn_, close_btn_;
  std::optional<double> close_time_;
  ScopedBinding shop_open_;
};
