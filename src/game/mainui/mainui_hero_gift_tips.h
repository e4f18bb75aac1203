#pragma once
// The hero-gift bubble beside the charge-award icon: one offer at a time with a go button.
// It hides itself after a minute, and after any hide it stays away for half an hour.
#include <optional>
#include <string>
#include <string_view>

#include "engine/node.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "runtime/timer_quest.h"

class MainuiHeroGiftTips {
 public:
  static constexpr double kShowTime = 60;
  static constexpr double kBlockTime = 1800;

  MainuiHeroGiftTips() = default;
  ~MainuiHeroGiftTips() { DeleteMe(); }
  MainuiHeroGiftTips(const MainuiHeroGiftTips&) = delete;
  MainuiHeroGiftTips& operator=(const MainuiHeroGiftTips&) = delete;

  void Init(engine::Node* text_layer);
  void DeleteMe();
  void SetPos(double x, double y);
  // Picks the offer and shows it, unless a hide was less than kBlockTime ago.
  void SetShow();

  bool IsShown() const { return root_ && root_->IsVisible(); }
  std::string GetMessage() const { return msg_ ? msg_->GetString() : std::string(); }
  engine::Node* GetRoot() const { return root_.get(); }
  engine::Node* GetGoBtn() const { return go_btn_.get(); }

 private:
  void Hide();

  engine::RefPtr<engine::Layout> root_;
  engine::RefPtr<engine::Text> msg_;
  engine::RefPtr<engine::Button> go_btn_;
  std::string go_view_;
  std::optional<int> go_tab_;
  std::optional<double> hidden_at_;
  TimerHandle hide_timer_;
};
