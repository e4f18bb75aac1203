#pragma once
// The firework red envelopes: the spring page (envelopes left to send, the send button, the
// teleport), the rob window (the envelopes on offer, the records, the player's latest rob) and
// the send window (three tiers, each with its day's award row, sent after a confirmation).
#include <array>
#include <memory>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/common/activity_set_window.h"
#include "game/common/grid_scroll.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class Alert;

class SpringFireworkRedEnvelopPage : public ActivityPage {
 public:
  ~SpringFireworkRedEnvelopPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

 private:
  void FlushCount();
  void OnGo();

  XuiBaseView* view_ = nullptr;
  ScopedBinding binding_;
  RemainTimeTimer remain_;
};

// An envelope on offer: its count and its sender.
class BackStageFireworkRedEnvelopRender : public LayoutCell {
 public:
  explicit BackStageFireworkRedEnvelopRender(nlohmann::json layout) : LayoutCell(std::move(layout), {220, 120}) {}
  const char* Kind() const override { return "BackStageFireworkRedEnvelopRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// A rob record: who robbed whose envelope and how much.
class BackStageFireworkRedEnvelopRecordItem : public LayoutCell {
 public:
  explicit BackStageFireworkRedEnvelopRecordItem(nlohmann::json layout) : LayoutCell(std::move(layout), {300, 40}) {}
  const char* Kind() const override { return "BackStageFireworkRedEnvelopRecordItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class RobFireworkRedEnvelopView : public XuiBaseView {
 public:
  RobFireworkRedEnvelopView();
  ~RobFireworkRedEnvelopView() override;
  GridScroll* GetGrid() const { return grid_.get(); }
  ListView* GetRecordList() const { return records_.get(); }
  // Robs the first envelope listed; the player's choice of cell plays no part.
  void OnRob();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void FlushInfo();
  std::unique_ptr<GridScroll> grid_;
  std::unique_ptr<ListView> records_;
  ScopedBinding binding_;
};

class SendFireworkRedEnvelopView : public XuiBaseView {
 public:
  static constexpr int kTiers = 3;
  SendFireworkRedEnvelopView();
  ~SendFireworkRedEnvelopView() override;
  ListView* GetRowList(int tier) const;
  Alert* GetAlert() const { return alert_.get(); }
  void OnSend(int tier);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void FlushCount();
  // At the load every tier takes its day's row (none: empty); at a day change a tier without
  // a row for the new day keeps its row.
  void FlushAwards(bool keep_without_row);
  std::array<std::unique_ptr<ListView>, kTiers> rows_;
  ViewPtr<Alert> alert_;
  ScopedBinding data_binding_;
  ScopedBinding day_binding_;
};
