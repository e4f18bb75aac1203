#pragma once
// The two pop-ups of the boss head: the pet gift tip and the dual-blade bubble.
#include <optional>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/mainui/mainui_multi_layout.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// The pet gift bubble: from level 160 while a pet gift tab has packs to sell, never in scenes
// 131 to 134. It hides 60 s after the last request that showed it or on its button, then rests
// for an hour.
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
  bool IsCanShow() const { return is_can_show_; }
  engine::Node* GetView() const { return root_.get(); }
  engine::Button* GetButton() const { return btn_.get(); }
  void DeleteMe();

 private:
  static bool Eligible();
  engine::RefPtr<engine::Layout> root_;
  engine::RefPtr<engine::Button> btn_;
  TimerHandle close_timer_;
  TimerHandle rest_timer_;
  bool is_can_show_ = true;
};

// The dual-blade bubble: opens only when never closed or an hour after its last close.
class MainuiShuangDaoBubble {
 public:
  static constexpr double kWidth = 215;

  // The text shift, the background and its nine-slice rectangle (the common tip background when
  // none), and whether the background is mirrored across and up.
  MainuiShuangDaoBubble(double text_offset, std::optional<std::string> bg, std::optional<engine::Rect> rect,
                        bool flip_x, bool flip_y);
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
  double text_offset_ = 0;
  bool flip_x_ = false, flip_y_ = false;
  ScopedBinding shop_open_;
};
