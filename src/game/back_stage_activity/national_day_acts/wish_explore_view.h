#pragma once
// The wish meteor's own window: summons for diamonds with one of two buttons, the featured
// items of the prize pool with stamps on the special ones won, a wish choice unlocked by the
// summon count, the player's and the world's records, and the result panel with its switch.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "back_stage_activity.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_record_line.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// One record row as rich text; its height follows the text, and it asks its list to lay out
// again.
class BackStageWishExploreRecord : public BackStageRecordLine {
 public:
  static constexpr double kFlagX = 280;
  BackStageWishExploreRecord() : BackStageRecordLine({"rich_record_content", "img_wishexplore_record_flag", kFlagX}) {}
  const char* Kind() const override { return "BackStageWishExploreRecord"; }
  // The row's markup, empty for an item the tables do not know; names show as text.
  static std::string RowText(const BsWishRecord& row, const std::string& own_name);

 protected:
  Line RowLine(const std::string& own_name) const override;
};

// One wish type of the choice grid.
struct WishChoice {
  bool can = false;
  int wish_type = 0;
  std::string name;
  std::int64_t times = 0;
  friend bool operator==(const WishChoice&, const WishChoice&) = default;
};

class WishExploreChooseItem : public BaseRender {
 public:
  static constexpr double kW = 200;
  static constexpr double kH = 60;
  const char* Kind() const override { return "WishExploreChooseItem"; }
  bool Locked() const { return locked_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  bool locked_ = false;
  engine::RefPtr<engine::ImageView> bg_;
  engine::RefPtr<engine::Text> name_, tip_;
};

// A result cell; a special award carries its flag.
class WishExploreGetCell : public BaseCell {
 public:
  void SetSpecial(bool on);
  engine::Node* GetFlag() const { return flag_.get(); }
  const char* Kind() const override { return "WishExploreGetCell"; }

 protected:
  void CreateChild() override;

 private:
  engine::RefPtr<engine::ImageView> flag_;
};

// A featured item of the prize pool, stamped once its special item has been won.
class WishExploreShowCell : public BaseCell {
 public:
  void SetGetStamp(bool on);
  bool Stamped() const { return stamp_ && stamp_->IsVisible(); }
  const char* Kind() const override { return "WishExploreShowCell"; }

 protected:
  void CreateChild() override;

 private:
  engine::RefPtr<engine::ImageView> stamp_;
};

class WishExploreView : public XuiBaseView {
 public:
  static constexpr int kShown = 8;
  static constexpr int kResults = 10;
  static constexpr int kSkippedWishType = 10;
  WishExploreView();
  ~WishExploreView() override;

  void OnDataChange();
  void FlushMoney();
  void FlushTime();
  void OpenGetAwardsShow();
  void SelectItemCallBack(BaseRender* cell);
  void OnClickOperate(int n);
  void OnClickWish();
  void OnCloseWish();
  void OnCloseResult();
  void OnCheckBoxClick();
  void OnHelp();
  void SelectTabCallback(int index) { ChangeToIndex(index); }

  // The first consume count of cost list `n` (1 or 2), 0 when absent.
  static std::int64_t Cost(const nlohmann::json* cfg, int n);
  // The wish types on offer, in configuration order, without type 10.
  static std::vector<WishChoice> Choices(const nlohmann::json* cfg, std::int64_t callnum);

  int GetChooseI() const { return choose_i_; }
  bool NoAwardTip() const { return is_no_award_tip_; }
  bool Built() const { return built_; }
  WishExploreShowCell* GetShowCell(int i) const;   // 1..8
  WishExploreGetCell* GetResultCell(int i) const;  // 1..10, 11 the single cell
  BaseCell* GetWishCell() const { return wish_cell_.get(); }
  ListView* GetMyRecords() const { return my_list_.get(); }
  ListView* GetWorldRecords() const { return world_list_.get(); }
  GridScroll* GetChoiceGrid() const { return choose_grid_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> MakeRecordList(engine::Node* parent, std::string_view ph);
  void SetPanel(std::string_view name, bool shown);

  int choose_i_ = 0;
  std::optional<std::string> choose_name_;
  bool is_no_award_tip_ = false;  // lasts as long as the window object
  bool built_ = false;
  std::optional<nlohmann::json> act_cfg_;
  std::unique_ptr<ListView> my_list_, world_list_;
  std::unique_ptr<GridScroll> choose_grid_;
  std::array<engine::RefPtr<WishExploreShowCell>, kShown> show_cells_{};
  std::array<engine::RefPtr<WishExploreGetCell>, kResults + 1> result_cells_{};
  engine::RefPtr<BaseCell> wish_cell_;
  ScopedBinding data_binding_, attr_binding_;
  TimerHandle timer_;
};
