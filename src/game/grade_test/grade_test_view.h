#pragma once
// The level trial's windows outside the dungeon: the entry window (entries left, enter, the
// way to the sweep), the sweep window with one row per sweep choice, and the result window
// (score picture, the award, the plain and the multiplied claim).
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "game/grade_test/grade_test_data.h"

class GradeTestView : public XuiBaseView {
 public:
  GradeTestView();
  // The entries shown: the day's entries left and the VIP bonus, unclamped.
  static int ShownChallengeTimes();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
};

// One sweep choice: its title, its price lines, its first award and its button.
class SweepItemRender : public LayoutCell {
 public:
  explicit SweepItemRender(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {520, 110}) {}
  const char* Kind() const override { return "SweepItemRender"; }
  BaseCell* GetAwardCell() const { return award_.get(); }

  // The price segments of the consumes, green where the role holds enough and red otherwise.
  static std::vector<std::string> CostSegments(const std::vector<ServerConsume>& consumes);
  // Asks before sweeping at that row, unless the shared confirmation was told not to ask.
  static void ConfirmSweep(const GradeTestSweepEntry& entry);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> award_;
};

class GradeTestSweepView : public XuiBaseView {
 public:
  GradeTestSweepView();
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
};

class GradeTestResultView : public XuiBaseView {
 public:
  GradeTestResultView();
  BaseCell* GetAwardCell() const { return award_.get(); }
  void OnClickGet();
  void OnClickGetDouble();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  engine::RefPtr<BaseCell> award_;
};
