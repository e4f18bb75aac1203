#pragma once
// The awards after the first job change: the new job's achievements with their progress,
// awards and a claim button; claimable ones first.
#include <memory>
#include <optional>
#include <vector>

#include "game/role/changejob/vocation_exchange_config.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class ChangeJobAchieveAwardItem : public LayoutCell {
 public:
  explicit ChangeJobAchieveAwardItem(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {620, 130}) {}
  const char* Kind() const override { return "ChangeJobAchieveAwardItem"; }
  ListView* GetAwardList() const { return award_list_.get(); }
  void OnFetchAward();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> award_list_;
  engine::Button* btn_ = nullptr;
  engine::Node* stamp_ = nullptr;
};

class JobChangeAchieveView : public XuiBaseView {
 public:
  JobChangeAchieveView();
  ~JobChangeAchieveView() override;
  ListView* GetList() const { return list_.get(); }
  // One entry per position of the table's award achievements, in display order.
  static std::vector<ChangeJobAchieveEntry> BuildEntries();
  void FlushViewInfo();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateViewElement();

  std::unique_ptr<ListView> list_;
  ScopedBinding achieve_binding_;
};
