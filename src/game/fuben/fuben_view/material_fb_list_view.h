#pragma once
// The material dungeons: a list on the left, and for the selected one its prices, entries
// left, time limit and awards, with enter, sweep and the double-sweep box. Every check is the
// server's: the buttons always send.
#include <memory>
#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

struct MaterialFubenRow;

class MaterialFbEntryRender : public LayoutCell {
 public:
  explicit MaterialFbEntryRender(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {300, 120}) {}
  const char* Kind() const override { return "MaterialFbEntryRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  // The level text's layout colour, kept while the level is met.
  std::optional<engine::Color3B> lv_colour_;
};

class MaterialFbListView : public XuiBaseView {
 public:
  static constexpr int kEnterItem = 2107;
  static constexpr int kSweepItem = 2110;

  MaterialFbListView();
  ~MaterialFbListView() override;

  int GetIndex() const { return index_; }
  int GetTaskIndex() const { return task_index_; }
  int GetSweepMulRate() const { return sweep_mul_rate_; }
  ListView* GetList() const { return list_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetAwardCells() const { return cells_t_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnSelect(BaseRender* cell, int index);
  void FlushRight();
  void ColourPricesOfFirst();
  void OnEnter();
  void OnSweep();
  void OnCheck();
  void FlushRotateRemind();

  int index_ = 1;
  int task_index_ = 0;
  int sweep_mul_rate_ = 1;
  const MaterialFubenRow* data_ = nullptr;
  std::unique_ptr<ListView> list_;
  std::vector<engine::RefPtr<BaseCell>> cells_t_;
  ClientCommonButtonDic::Token enter_token_;
  // The tutorial finds a dungeon's row by its place in the list (from 1).
  struct RowGuide : GuideElement {
    ListView* list = nullptr;
    engine::Node* GetView() override;
    engine::Node* GetGuideNodeByData(const nlohmann::json& data) override;
  };
  RowGuide row_guide_;
  ClientCommonButtonDic::Token grid_token_;
  ScopedBinding data_binding_;
  ScopedBinding bag_binding_;
  ScopedBinding remind_binding_;
};
