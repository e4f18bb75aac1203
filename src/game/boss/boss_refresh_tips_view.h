#pragma once
// The boss refresh tip the HUD boss icons bring up: the boss's name and painting, its entry
// conditions, up to two drops (upgrades first) and one go button; and the boss preview tip, a
// small countdown window for one reliving boss that nothing opens.
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/boss/boss_data.h"
#include "game/common/base_cell.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/timer_quest.h"

class Alert;

class BossRefreshTipsItemCell : public BaseRender {
 public:
  const char* Kind() const override { return "BossRefreshTipsItemCell"; }
  void Show(const ItemDataWrapper& item, bool up);
  void Clear();
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;

 private:
  engine::RefPtr<BaseCell> cell_;
};

class BossRefreshTipsView : public XuiBaseView {
 public:
  static constexpr double kOffsetX = 360, kOffsetY = 60;
  BossRefreshTipsView();
  ~BossRefreshTipsView() override;
  // Which of the items the two cells show, and whether each carries the up-arrow: upgrades first.
  struct Pick {
    int index = -1;  // into the items; -1 shows nothing
    bool up = false;
  };
  static std::pair<Pick, Pick> PickItems(const std::vector<ItemDataWrapper>& items);
  static bool IsUpgrade(const ItemDataWrapper& item);
  // The condition text of a record (after the lead text).
  static std::string ConditionText(const BossRefreshTipRecord& record);
  static std::vector<ServerAward> ShownAwards(const BossRefreshTipRecord& record);
  // Shows the stored record now (the window loads synchronously).
  void Refresh() {
    if (GetRootNode()) OnFlush(nlohmann::json::object(), 0);
  }
  void OnClickGo();
  void OnClickClose();
  Alert* GetAlert() const { return alert_.get(); }
  std::string GetNameText() const;
  BossRefreshTipsItemCell* GetItemCell(int i) const { return i >= 0 && i < 2 ? cells_[i].get() : nullptr; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  engine::RefPtr<BossRefreshTipsItemCell> cells_[2];
  ViewPtr<Alert> alert_;
};

class BossPreviewTip : public XuiBaseView {
 public:
  BossPreviewTip();
  void SetData(BossReliveEntry entry);
  void Tick();
  std::string GetTimeText() const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::optional<BossReliveEntry> entry_;
  TimerHandle timer_;
};
