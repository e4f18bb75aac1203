#pragma once
// The spring set's notice pages (the act's description, the rewards its configuration names and
// the time left) and the prosperity red envelopes, each claimable once inside its time window.
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// Where the notice pages differ: their act, cells, reward field and nodes.
struct SpringNoticeRow {
  int act_id = 0;
  int cells = 0;
  std::string_view cell_ph;  // the cells' placeholders: this name followed by 1..cells
  std::string_view cell_parent;
  std::string_view reward_field;  // empty: the page shows no rewards
  std::string_view desc_node;
  std::string_view time_node;
  ActFramework framework = ActFramework::BackStage;
  // Size 20, yellow, line spacing 1; else the rich text's defaults.
  bool styled_desc = true;
};

class SpringNoticePage : public ActivityPage {
 public:
  explicit SpringNoticePage(const SpringNoticeRow& row) : row_(row) {}
  ~SpringNoticePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void FlushRemainTime() { remain_.Flush(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetCells() const { return cells_; }
  const SpringNoticeRow& Row() const { return row_; }

 private:
  ActivitySource Source() const { return {row_.framework, row_.act_id}; }

  const SpringNoticeRow& row_;
  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  ActRemainTimer remain_;
};

class SpringMoneySendGodPage : public SpringNoticePage {
 public:
  static const SpringNoticeRow kRow;
  SpringMoneySendGodPage() : SpringNoticePage(kRow) {}
};
class SpringMonsterComePage : public SpringNoticePage {
 public:
  static const SpringNoticeRow kRow;
  SpringMonsterComePage() : SpringNoticePage(kRow) {}
};
class SpringBackStageYBSendGiftPage : public SpringNoticePage {
 public:
  static const SpringNoticeRow kRow;
  SpringBackStageYBSendGiftPage() : SpringNoticePage(kRow) {}
};

class BackStageProsperyRedEnveItem : public LayoutCell {
 public:
  explicit BackStageProsperyRedEnveItem(nlohmann::json layout) : LayoutCell(std::move(layout), {540, 120}) {}
  const char* Kind() const override { return "BackStageProsperyRedEnveItem"; }
  void OnFetchClick();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> cells_;
};

// Where the two envelope pages differ.
struct ProsperyRedEnveTraits {
  ActFramework framework = ActFramework::BackStage;
  // The rows follow the server's states (sorted, claimable, with their pictures); else the
  // schedule's tiers as a preview.
  bool claims = true;
  const EventId<>* event = nullptr;  // null: the list changes on a refresh only
  double interval = 3;
  bool styled_desc = true;
};

class ProsperyRedEnvePage : public ActivityPage {
 public:
  explicit ProsperyRedEnvePage(const ProsperyRedEnveTraits& traits) : traits_(traits) {}
  ~ProsperyRedEnvePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }

 private:
  void OnInfoChange();
  ActivitySource Source() const;

  const ProsperyRedEnveTraits& traits_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  ActRemainTimer remain_;
};

class SpringBackStageProsperyRedEnvePage : public ProsperyRedEnvePage {
 public:
  static const ProsperyRedEnveTraits kTraits;
  SpringBackStageProsperyRedEnvePage() : ProsperyRedEnvePage(kTraits) {}
};
