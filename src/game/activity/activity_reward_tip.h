#pragma once
// The liveness chest's reward tip: what the chest always gives and what it may give, opened
// beside the tapped chest. Made without a window name; only the activity controller opens it.
#include <memory>
#include <optional>
#include <utility>

#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"

class ActivityActiveDegreeRewardTips : public XuiBaseView {
 public:
  static constexpr double kCell = 76;
  static constexpr double kGap = 8;
  static constexpr double kHeight = 260;

  ActivityActiveDegreeRewardTips();
  ~ActivityActiveDegreeRewardTips() override;

  void SetData(int chest, double x, double y);
  void CreateCells() {}

  // The background's width for s sure and r random items.
  static double TipWidth(int sure, int random);
  // The root's position beside the chest at (x, y); an empty chest counts as one item.
  static std::pair<double, double> TipPosition(double x, double y, double root_w, int sure, int random);

  ListView* GetList(int i) const { return i == 1 ? list_1_.get() : i == 2 ? list_2_.get() : nullptr; }
  int GetChest() const { return activedegree_.value_or(1); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> MakeList(const char* ph_name, const char* name);

  std::optional<int> activedegree_;
  double x_ = 0;
  double y_ = 0;
  std::unique_ptr<ListView> list_1_;
  std::unique_ptr<ListView> list_2_;
};
