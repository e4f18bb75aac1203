#pragma once
// HUD part: the endless train's guidance line, by the role's soul state and the boss state,
// with an icon that walks the role to the trial's boss.
#include <memory>
#include <optional>
#include <string>

#include "engine/text.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_part.h"

class MainUiCrossEndlessTrainBottTip : public MainuiPart {
 public:
  static constexpr const char* kName = "MainUiCrossEndlessTrainBottTip";

  explicit MainUiCrossEndlessTrainBottTip(MainuiView* view);
  ~MainUiCrossEndlessTrainBottTip() override;
  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void SetShow(bool visible);
  bool IsShown() const { return layout_ && layout_->isVisible(); }
  void OnFlushShow(std::optional<int> boss_state = std::nullopt, std::optional<int> drop_index = std::nullopt,
                   std::optional<int> soul_index = std::nullopt);
  void OnGo();

  int GetSoulIndex() const { return soul_index_; }
  std::string GetText() const { return text_ ? text_->GetString() : ""; }
  MainUiIcon* GetIcon() const { return icon_.get(); }
  MainuiMultiLayout* GetLayout() const { return layout_.get(); }

 private:
  int boss_state_ = 1;
  int drop_index_ = 1;
  int soul_index_ = 1;
  int soul_list_len_ = 0;
  std::unique_ptr<MainuiMultiLayout> layout_;
  std::unique_ptr<MainUiIcon> icon_;
  engine::RefPtr<engine::Text> text_;
};
