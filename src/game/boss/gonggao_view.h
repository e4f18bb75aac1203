#pragma once
// A server bulletin of one type standing at its own height: rich text (types 1, 2, 5), a text
// with a live countdown (3) or a countdown of images and digits (4). Touches pass through.
#include <string>

#include "engine/widgets.h"
#include "game/common/colours.h"
#include "game/common/number_bar.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class GongGaoView : public XuiBaseView {
 public:
  static constexpr double kTopOffset = 134;  // types 1, 3 and 4: screen height minus this
  static constexpr double kType2Height = 125;
  static constexpr double kType5Offset = 64;

  explicit GongGaoView(std::string_view view_name = {});
  // The type the window showed last; 1 before any flush.
  int GetShownType() const { return shown_type_; }
  double GetEndTime() const { return end_time_; }
  bool HasCountdown() const { return timer_.Active(); }
  static double PaneHeight(int type, double screen_height);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void ShowBulletin(int type);
  void ShowRecycle(const nlohmann::json& record);
  void CountdownStep();
  void SetContent(const std::string& text, double size, COLOR3B colour = COLOR3B::WHITE);

  int shown_type_ = 1;
  double end_time_ = 0;
  std::string content_;
  TimerHandle timer_;
  engine::RefPtr<engine::ImageView> title_img_;
  engine::RefPtr<engine::ImageView> tail_img_;
  engine::RefPtr<NumberBar> num_bar_;
};
