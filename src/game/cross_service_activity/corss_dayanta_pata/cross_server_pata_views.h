/*
 * Declares two windows and the row cells that draw their lists. Each window has a static Lines
 * function that turns a server record into plain line structs, so building the data is kept apart
 * from drawing it. A line joins what the server sent with the matching configuration or awards,
 * which lets a cell draw from its own line alone. Each window owns its list and holds its event
 * bindings as members, so neither can outlive the window.
 */
#pragma once
// The cross tower's floor list (open gates, kills, best ranks, enter and ranking) and a floor's
// damage ranking (at least 20 lines, the player's own place and reward, the claim).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "runtime/event_system.h"

class Alert;

struct CrossPataFloorRow {
  int openServerDay = 0;
  int circle = 0;
};
// Both records are held by value, so a line stays valid after the server record it was built from
// is replaced.
struct CrossPataLineData {
  int floor = 0;
  CrossPataFloorRecord userData;
  CrossPataFloorRow cfg;
  int myFloor = 0;
};
struct CrossPataRankLineData {
  int place = 0;
  CrossPataRankRow userData;
  std::vector<AwardRecord> awards;
};

class CrossServerPataNpcLevelCell : public LayoutCell {
 public:
  explicit CrossServerPataNpcLevelCell(nlohmann::json row_layout);
  ~CrossServerPataNpcLevelCell() override;
  const char* Kind() const override { return "CrossServerPataNpcLevelCell"; }

  // The defaults describe a closed, grey floor, so a Show that nobody fills in can't pass for an
  // open one.
  struct Show {
    bool open = false;
    bool grey = true;
    std::string state_text;  // open_day
    std::string state_colour;
  };
  // Static, so it can't read a cell's members: the open day and circle have to be passed in by the
  // caller.
  static Show ShowOf(const CrossPataLineData& d, int open_day, int circle);
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // Deliberately empty: selecting a line adds no frame.
  void CreateSelectEffect() override {}

 private:
  void FlushDot();
  void Enter();
  ViewPtr<Alert> alert_;
  ScopedBinding rank_binding_, state_binding_;
};

class CrossServerPataNpcRankCell : public LayoutCell {
 public:
  explicit CrossServerPataNpcRankCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {600, 80}) {}
  const char* Kind() const override { return "CrossServerPataNpcRankCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  // There are exactly four slots, while the awards of a line are a vector of any length, so an
  // index must be checked against both.
  std::array<engine::RefPtr<BaseCell>, 4> cells_{};
};

class CrossServerPataNpcView : public XuiBaseView {
 public:
  // One line per floor entry that has a floor row.
  static std::vector<CrossPataLineData> Lines(const CrossPataNpcRecord& r);
  static std::vector<CrossPataFloorRow> Floors();
  CrossServerPataNpcView();
  ~CrossServerPataNpcView() override;
  // The view keeps ownership. The result is null while no list exists, and must not be kept past
  // the list's release.
  ListView* GetGrid() const { return grid_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Fill();
  std::unique_ptr<ListView> grid_;
  ScopedBinding data_binding_;
};

class CrossServerPataRankView : public XuiBaseView {
 public:
  static constexpr int kLeastLines = 20;
  // The ranking lines, filled to 20 with "虚位以待".
  static std::vector<CrossPataRankLineData> Lines(const CrossPataRankRecord& r);
  // The award of place p on the shown floor; empty without a matching row.
  static std::vector<AwardRecord> PlaceAward(int place);
  CrossServerPataRankView();
  ~CrossServerPataRankView() override;
  ListView* GetGrid() const { return grid_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Fill();
  void FlushClaim();
  std::unique_ptr<ListView> grid_;
  // These slots belong to the window itself and are separate from the four in each ranking row.
  std::array<engine::RefPtr<BaseCell>, 4> cells_{};
  ScopedBinding rank_binding_, state_binding_;
};
