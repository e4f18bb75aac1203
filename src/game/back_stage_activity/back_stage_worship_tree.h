#pragma once
// The worship tree's own window: worships for diamonds with their card show, shakes that swing
// the hanging awards and drop one, the award panel with its switch, the player's and everyone's
// award records, the costs, counts and countdowns.
#include <array>
#include <memory>
#include <set>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_record_line.h"
#include "game/back_stage_activity/kinds/worship_tree_kind.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// One record row; its height follows its text, and it asks its list to lay out again.
class BackStageWorshipTreeRecord : public BackStageRecordLine {
 public:
  static constexpr double kFlagX = 296;
  BackStageWorshipTreeRecord() : BackStageRecordLine({"rich_worshiptree_record", "img_worshiptree_flag", kFlagX}) {}
  const char* Kind() const override { return "BackStageWorshipTreeRecord"; }
  // The row's rich text: markup of other players' names shows as text.
  static std::string RowText(const BsWorshipRow& row, const std::string& own_name);

 protected:
  Line RowLine(const std::string& own_name) const override;
};

// One hanging award of the tree.
class BackStageWorshipTreeShowAward : public BaseRender {
 public:
  static constexpr double kW = 80;
  static constexpr double kH = 80;
  const char* Kind() const override { return "BackStageWorshipTreeShowAward"; }
  BaseCell* GetItemCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
};

// A cell of the award panel; a special award carries its flag.
class WorshipTreeGetCell : public BaseCell {
 public:
  void SetSpecial(bool on);
  engine::Node* GetFlag() const { return flag_.get(); }
  const char* Kind() const override { return "WorshipTreeGetCell"; }

 protected:
  void CreateChild() override;

 private:
  engine::RefPtr<engine::ImageView> flag_;
};

class BackStageWorshipTreeView : public XuiBaseView {
 public:
  static constexpr int kTreeEntry = 10;
  static constexpr int kPanelEntry = 11;
  static constexpr int kSlots = BsWorshipTreeKind::kWorshipTreeSlots;
  static constexpr double kCardRise = 300;
  static constexpr double kDropHeight = 110;
  // Seconds of the card show: fade in while rising, hold, fade out.
  static constexpr double kCardIn = 0.3;
  static constexpr double kCardHold = 0.5;
  static constexpr double kCardOut = 0.5;
  BackStageWorshipTreeView();
  ~BackStageWorshipTreeView() override;

  void OnDataChange();
  void FlushMoney();
  void FlushTime();
  void OnOperateClick(int op);
  void PlayShowAwardsEffect(int dropped, const std::set<int>& previous);
  void PlayCardEffect();
  void OnSwitchClick();
  void OpenGetAwardsShow();
  void HideAwardPanel();
  // The worships still needed to the next threshold above `mine`, 0 when none is left.
  static std::int64_t NextThresholdGap(const nlohmann::json* cfg, std::int64_t mine);
  // The first consume count of cost entry `op` (1 or 2), 0 when absent.
  static std::int64_t Cost(const nlohmann::json* cfg, int op);

  bool SwitchOn() const { return switch_on_; }
  bool ButtonsEnabled() const { return buttons_on_; }
  bool CardShowing() const { return card_running_; }
  bool ShakeShowing() const { return shake_running_; }
  BackStageWorshipTreeShowAward* GetSlot(int i) const;
  WorshipTreeGetCell* GetAwardCell(int i) const;  // 1..10, 11 the single cell
  ListView* GetMyRecords() const { return my_list_.get(); }
  ListView* GetAllRecords() const { return all_list_.get(); }
  engine::Node* GetCard() const { return card_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void SetButtons(bool on);
  void EndShow();
  std::unique_ptr<ListView> MakeRecordList(engine::Node* parent, std::string_view ph);

  bool switch_on_ = false;  // lasts as long as the window object
  bool buttons_on_ = true;
  bool card_running_ = false;
  bool shake_running_ = false;
  std::unique_ptr<ListView> my_list_, all_list_;
  std::array<engine::RefPtr<BackStageWorshipTreeShowAward>, kSlots> slots_{};
  std::array<engine::Vec2, kSlots> slot_places_{};
  std::array<engine::RefPtr<WorshipTreeGetCell>, kSlots + 1> award_cells_{};
  engine::RefPtr<engine::ImageView> card_;
  engine::RefPtr<engine::ImageView> card_face_;
  engine::Vec2 card_start_{};
  ScopedBinding data_binding_, play_binding_, attr_binding_;
  TimerHandle timer_;
};
