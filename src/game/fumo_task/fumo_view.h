#pragma once
// The bounty quest window: the turn's target and star-scaled rewards, ten stars, the turns
// left and, by the task's state, refresh and accept, fly and finish now, or the three claims.
// The finish tips pop up when the server reports a finished turn.
#include <array>
#include <memory>
#include <optional>

#include "engine/anim_sprite.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/task/task_data.h"
#include "game/task/task_target.h"
#include "runtime/scoped_notify.h"

// One award of the turn: its item and the count scaled by the star level.
class FumoRewardRender : public BaseRender {
 public:
  const char* Kind() const override { return "FumoRewardRender"; }
  engine::Text* GetCountText() const { return count_.get(); }
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::Text> count_;
};

class FumoView : public XuiBaseView {
 public:
  static constexpr int kRewardCells = 2;
  static constexpr int kStarEffect = 349;
  static constexpr int kButtonEffect = 10;

  FumoView();
  ~FumoView() override;

  FumoRewardRender* GetRewardCell(int n) const;
  Alert* GetFinishAllAlert() const { return alert_.get(); }
  const std::optional<TaskInfo>& GetData() const { return data_; }
  // Stars that played their effect since the window loaded.
  int GetStarEffectCount() const { return star_effects_; }

  void OnClickOneFinish();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void ClearPanel();
  void UpdatePanel();
  void UpdateTargetText();
  void UpdateMeritButton();
  void PlayStarEffect();
  void Operate(int op, int much_award = 0);
  void SetPrice(const char* node, const std::optional<std::pair<int, std::int64_t>>& price);

  std::array<engine::RefPtr<FumoRewardRender>, kRewardCells> cells_;
  std::optional<TaskInfo> data_;
  ViewPtr<Alert> alert_;
  EventHandle info_event_ = 0, operate_event_ = 0;
  ScopedNotify attr_token_, task_token_;
  int star_effects_ = 0;
};

class FuMoRewardTips : public XuiBaseView {
 public:
  FuMoRewardTips();

 protected:
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
};
