/*
 * Splits the work between a cell, which draws one task, and the window, which keeps its cells, the
 * model and the button glow as members. Showing a tab goes straight to a flush of that tab. Cells
 * and nodes are held by counted references, while the model has the window as its single owner.
 */
#pragma once
// The collect-task window: the round's eight task cells with their go links, the collected row,
// the round's model and the round-reward button.
#include <array>
#include <memory>
#include <string_view>

#include "engine/ref.h"
#include "game/collect_task/collect_task_data.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class RoleDisplay;

class CollectTaskItem : public LayoutCell {
 public:
  explicit CollectTaskItem(nlohmann::json layout, bool name_right = false)
      : LayoutCell(std::move(layout), {260, 110}), name_right_(name_right) {}
  const char* Kind() const override { return "CollectTaskItem"; }
  void OnClickOp();
  engine::Node* GetGuideView() const { return op_; }
  BaseCell* GetItemCell() const { return item_.get(); }

  // What the operation button shows for a state and link.
  struct OpButton {
    int text = 0;  // of BtnTxts
    std::string_view image;
    bool glow = false;
    bool enabled = false;
    // Compares all four fields. `image` is compared by its characters, not by address, but as a
    // view it does not own them, so the text behind it must outlive the button.
    bool operator==(const OpButton&) const = default;
  };
  static OpButton ButtonFor(int finish, int reward, bool has_link);

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  bool name_right_ = false;
  // A plain pointer that owns nothing; it starts as null, so GetGuideView can return null.
  engine::Node* op_ = nullptr;
  engine::RefPtr<BaseCell> item_;
  engine::RefPtr<engine::Node> glow_;
};

class CollectTaskView : public XuiBaseView {
 public:
  CollectTaskView();
  // Defined out of line because RoleDisplay is only forward-declared here, and the unique_ptr
  // needs the full type to delete the model.
  ~CollectTaskView() override;

  void OnClickRound();
  CollectTaskItem* GetTaskCell(int i) const;
  BaseCell* GetCollectedCell(int i) const;
  RoleDisplay* GetModel() const { return model_.get(); }
  engine::Node* GetRoundGlow() const { return round_glow_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FlushTasks();
  void FlushModel();
  void FlushButton();

  std::array<engine::RefPtr<CollectTaskItem>, CollectTaskData::kTasksPerRound> tasks_;
  std::array<engine::RefPtr<BaseCell>, CollectTaskData::kTasksPerRound> collected_;
  std::unique_ptr<RoleDisplay> model_;
  engine::RefPtr<engine::Node> round_glow_;
  ScopedBinding achieve_binding_;
  ScopedBinding data_binding_;
};
