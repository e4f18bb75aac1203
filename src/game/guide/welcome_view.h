#pragma once
// The welcome screen a level-1 role meets on its first scene: the starter gifts of the welcome
// achievement, three models and a title effect. A tap (or the automatic task run starting by any
// road) runs the owner's callback, tells the server the screen was passed and fades it out.
// Opened by GuideCtrl, not registered by name.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "game/common/base_cell.h"
#include "game/common/model_animate.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class WelcomeView : public XuiBaseView {
 public:
  static constexpr const char* kStartButton = "btn_startgame";
  static constexpr int kItemCells = 4;
  static constexpr int kCellZOrder = 300;
  static constexpr int kTitleEffect = 386;
  static constexpr double kFadeSeconds = 0.3;

  WelcomeView();
  ~WelcomeView() override;

  void SetClickCallBack(std::function<void()> fn) { click_callback_ = std::move(fn); }
  // The start button and a tap on it, once the layout is loaded.
  std::optional<std::pair<engine::Node*, std::function<void()>>> GetGuideUI();
  void SendWelcomeFinish();
  // A tap that ends the welcome.
  void OnClickStart();

  BaseCell* GetItemCell(int index) const;   // 1..4
  ModelAnimate* GetModel(int index) const;  // 1..3
  engine::Node* GetTitleEffect() const { return title_effect_.get(); }
  bool IsClosing() const { return closing_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  std::function<void()> click_callback_;
  bool closing_ = false;
  ScopedBinding auto_task_binding_;
  std::array<std::unique_ptr<ModelAnimate>, 3> models_;
  std::array<engine::RefPtr<BaseCell>, kItemCells> cells_;
  engine::RefPtr<engine::Node> title_effect_;
};
