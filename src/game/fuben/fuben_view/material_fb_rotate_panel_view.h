#pragma once
// The material dungeons' dial: a turn is asked of the server, which answers with the slot won;
// the pointer spins there and then asks for the award.
#include <map>

#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

struct MaterialRotatePanelData;

class MaterialFbRotatePanelView : public XuiBaseView {
 public:
  static constexpr int kSlots = 8;
  static constexpr double kSpinSeconds = 5;
  MaterialFbRotatePanelView();
  ~MaterialFbRotatePanelView() override;
  bool IsCancelAnimate() const { return is_cancel_animate_; }
  const std::map<int, engine::RefPtr<BaseCell>>& GetCells() const { return show_items_; }
  // The angle the last spin ends at.
  double GetTargetAngle() const { return target_angle_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void OnTurn();
  void OnPanelData(const MaterialRotatePanelData& d);
  void SpinTo(int pos);
  void FillCells();
  void ShowCount();
  void ShowCancelTick();
  void SetButtonEnabled(bool on);

  bool is_cancel_animate_ = false;  // kept across releases
  double fix_now_time_ = 0;
  double target_angle_ = 0;
  std::map<int, engine::RefPtr<BaseCell>> show_items_;
  ScopedBinding data_binding_;
};
