/*
 * Declares the page, its four row types and the table of function pointers that keeps the page
 * independent of the model behind it. A concrete page such as BackStageActSecretKeyTreasure adds
 * only an activity source and a traits table. The base then reads counts into SecretKeyShown and
 * passes its widgets to the table's fill function. Rows receive their data through the base render
 * and redraw in OnFlush.
 */
#pragma once
// The secret-key treasure: a pool of 49 numbers in 7 columns drawn with keys (bought at a rising
// price once none is left) or by a chosen number, its 16 line awards, the secret awards of line
// counts and the events that earn keys.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_act_id.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_set_window.h"
#include "game/back_stage_activity/activity_source.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/common/num_keypad.h"
#include "game/common/number_bar.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// One number of the pool. CreateSelectEffect is overridden to do nothing, here and in the other
// rows, so selecting a row adds no highlight.
class BackStageActSecretKeyNumRender : public BaseRender {
 public:
  static constexpr double kW = 60;
  static constexpr double kH = 56;
  const char* Kind() const override { return "BackStageActSecretKeyNumRender"; }
  NumberBar* GetBar() const { return bar_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  // Null until CreateChild has run, so GetBar can return null.
  engine::RefPtr<NumberBar> bar_;
};

class BackStageActSecretKeyLineAwardRender : public BaseRender {
 public:
  static constexpr double kW = 60;
  static constexpr double kH = 60;
  const char* Kind() const override { return "BackStageActSecretKeyLineAwardRender"; }
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
};

class BackStageSecretKeyEvtRender : public BaseRender {
 public:
  static constexpr double kW = 400;
  static constexpr double kH = 40;
  const char* Kind() const override { return "BackStageSecretKeyEvtRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// A secret award: its text, its state and as many item cells as it has awards. It is the one row
// here whose number of children changes with its data, hence its own destructor.
class BackStageSecretKeySecretAwardRender : public BaseRender {
 public:
  static constexpr double kW = 440;
  static constexpr double kH = 100;
  static constexpr double kCellW = 80;
  static constexpr double kGap = 2;
  ~BackStageSecretKeySecretAwardRender() override;
  const char* Kind() const override { return "BackStageSecretKeySecretAwardRender"; }
  void SetAwardCells(const std::vector<ItemDataWrapper>& awards);
  engine::Node* GetContainer() const { return container_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetCells() const { return cells_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void CreateCellsContainer();
  engine::RefPtr<engine::Layout> container_;
  // The cells are children of container_ in the same order as the awards; SetAwardCells keeps the
  // two in step.
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

// The counts and prices of the draw as the page shows them, from the framework's model.
struct SecretKeyShown {
  // The order of these fields matters, because the traits' read function fills the struct by
  // position.
  int cur_num = 0;
  std::int64_t score = 0;
  int used_cnt = 0;
  int get_cnt = 0;
  int can_buy = 0;
  // Held in 64 bits, like the two costs below, so the price is multiplied and added in 64 bits.
  std::int64_t buy_cnt = 0;
  std::int64_t first_buy_cost = 0;
  std::int64_t per_buy_add_cost = 0;
};

// What the two frameworks' secret-key pages read from their own models, in their own cells.
struct SecretKeyTraits {
  // Fires when the model has new data. The page dereferences it in InitEvent, so it must not be
  // null.
  const EventId<>* event;
  // The four entries from here each return a factory, which the page hands to a grid or list or
  // runs itself to make a single cell.
  RenderFactory (*num_cells)();
  RenderFactory (*line_cells)();
  RenderFactory (*event_cells)();
  RenderFactory (*secret_cells)();
  // Nothing without the model.
  std::optional<SecretKeyShown> (*read)();
  // The number pool, the line awards (one a cell), the events and the secret awards.
  void (*fill)(GridScroll* grid, const std::vector<engine::RefPtr<BaseRender>>& lines, ListView* events,
               ListView* secrets);
};

// Lifecycle: InitPage, then UpdateData for each refresh, then DeleteMe. InitPage may follow again,
// since DeleteMe returns the page to its empty state.
class SecretKeyTreasurePage : public ActivityPage {
 public:
  static constexpr int kColumns = 7;
  static constexpr double kRowH = 58;
  static constexpr int kLines = 16;
  // Keeps only a reference to the traits, so the table must outlive the page; a static one such as
  // kTraits does.
  SecretKeyTreasurePage(ActivitySource source, const SecretKeyTraits& traits) : src_(source), traits_(traits) {}
  ~SecretKeyTreasurePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnChouQuNum();
  void ReqChouQu();
  void OnDinChouNum();
  void OnInputNumDinChou();
  // Takes the keypad's result and ignores what lies outside 1 to 49.
  void OnKeyPadOkCallback(int number);
  // The default type 0 matches neither window, so it suits calls that only hide.
  void SetSmallWndsVisible(bool show, int type = 0);
  void OnHelp();
  int GetChosenNum() const { return chosen_; }
  GridScroll* GetGrid() const { return grid_.get(); }
  NumKeypad* GetKeypad() const { return keypad_.get(); }
  Alert* GetBuyAlert() const { return buy_alert_.get(); }
  ListView* GetEventList() const { return events_.get(); }
  ListView* GetSecretList() const { return secrets_.get(); }
  const std::vector<engine::RefPtr<BaseRender>>& GetLineCells() const { return lines_; }

 private:
  void CreateChildControls();
  void InitEvent();
  void RemoveEvent();
  void SetShowInfo();
  void FlushTime();
  ActivitySource src_;
  const SecretKeyTraits& traits_;
  XuiBaseView* view_ = nullptr;
  // The number for a draw by choice, 1 to 49, or 0 when none is chosen.
  int chosen_ = 0;
  std::unique_ptr<GridScroll> grid_;
  // Holds only the line cells that could be built, so it may be shorter than kLines.
  std::vector<engine::RefPtr<BaseRender>> lines_;
  engine::RefPtr<NumKeypad> keypad_;
  std::unique_ptr<ListView> events_, secrets_;
  // Created at the first draw that has to be paid for, and null before that.
  ViewPtr<Alert> buy_alert_;
  // Members are destroyed in reverse order, so the timer and this binding go before the widgets
  // that their callbacks use.
  ScopedBinding binding_;
  TimerHandle timer_;
};

class BackStageActSecretKeyTreasure : public SecretKeyTreasurePage {
 public:
  // Passed to the base by reference, which works because a static member lives as long as the
  // program.
  static const SecretKeyTraits kTraits;
  BackStageActSecretKeyTreasure()
      : SecretKeyTreasurePage({ActFramework::BackStage, BACK_STAGE_ACT_ID::SECRET_KEY_TREASURE}, kTraits) {}
};
