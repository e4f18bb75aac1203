#pragma once
// The open-server pages no window's page table lists: the boss score exchange, the treasure bowl,
// the limited fashion set and the daily boss-buff ranking. Each draws into the named nodes of the
// window that hosts it, as the open-server window's pages do.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/openserviceacitivity/open_service_acitivity_pages.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class NumberBar;
class RoleDisplay;
class XuiBaseView;
namespace engine {
class AnimSprite;
}

// ---- boss score exchange ----

// One exchange row: its awards centred in a strip, the score it needs and, once the server has
// an entry for its position, a state stamp.
class OpenSerBossScoreExchAwardItem : public LayoutCell {
 public:
  explicit OpenSerBossScoreExchAwardItem(nlohmann::json layout) : LayoutCell(std::move(layout), {640, 110}) {}
  const char* Kind() const override { return "OpenSerBossScoreExchAwardItem"; }
  engine::Node* Part(std::string_view name) const { return FindNode(name); }
  const std::vector<engine::RefPtr<BaseCell>>& GetCells() const { return cells_; }
  // The stamp of a server state: "stamp_10" for 2 (exchanged), "stamp_3" otherwise.
  static std::string StampOf(int state);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  // Makes cells until the strip holds n.
  void GrowStrip(std::size_t n);
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class OpenSerBossScoreExchPage : public TabPage {
 public:
  static constexpr std::int64_t kSpan = 604800;  // the exchange runs seven days from open day 1
  ~OpenSerBossScoreExchPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  bool TimerRunning() const { return timer_.Active(); }
  // Local midnight of open-server day 1 plus seven days; nothing while the open time is unknown.
  static std::optional<std::int64_t> EndTime();

 private:
  void Refresh();
  void FlushTime();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  PageEvents events_;
  TimerHandle timer_;
  std::optional<std::int64_t> end_time_;
};

// ---- treasure bowl ----

// One record of the bowl: who drew how much, the main role's own records in grey.
class JvBaoRecordListRender : public LayoutCell {
 public:
  explicit JvBaoRecordListRender(nlohmann::json layout) : LayoutCell(std::move(layout), {330, 30}) {}
  const char* Kind() const override { return "JvBaoRecordListRender"; }
  engine::Node* Part(std::string_view name) const { return FindNode(name); }
  // The record's markup: the name escaped, so a name holding markup shows as written.
  static std::string RecordText(const OpenSerJvBaoRecord& record, std::string_view main_role_name);

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class OpenServerJvBaoPenPage : public TabPage {
 public:
  OpenServerJvBaoPenPage();
  ~OpenServerJvBaoPenPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  NumberBar* GetLeftBar() const { return left_bar_.get(); }
  // The date line of the bowl's open days; "" when either date is missing.
  static std::string DateText();

 private:
  void Refresh();
  void OnUse();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  engine::RefPtr<NumberBar> left_bar_;
  PageEvents events_;
  ScopedNotify attr_;
};

// ---- limited fashion ----

class OpenServerFashion : public TabPage {
 public:
  static constexpr int kPieces = 3;
  static constexpr int kLastDay = 3;  // the set sells on open-server days 1 to 3
  static constexpr int kEffect = 920;
  static constexpr int kWing = 22;
  static constexpr int kWeapon = 1016;
  static constexpr int kBodyMale = 1016;
  static constexpr int kBodyFemale = 1116;
  OpenServerFashion();
  ~OpenServerFashion() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  bool TimerRunning() const { return timer_.Active(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetCells() const { return cells_; }
  RoleDisplay* GetRoleDisplay() const { return role_.get(); }
  // Seconds left until the end of open-server day 3 at the given day and seconds since midnight.
  static std::int64_t SecondsLeft(int day, int seconds_since_midnight);

 private:
  void FlushTime();
  void CreateCells();
  void BuyAll();
  void BuyOne(int position);
  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  std::vector<engine::RefPtr<engine::AnimSprite>> effects_;
  std::unique_ptr<RoleDisplay> role_;
  TimerHandle timer_;
};

// ---- daily boss-buff ranking ----

// One boss of the boss-buff grid: its head, its buff's name, its last killer, and the overlays
// while it is not alive. A boss without a monster record draws nothing.
class BossRankingItemRender : public LayoutCell {
 public:
  explicit BossRankingItemRender(nlohmann::json layout) : LayoutCell(std::move(layout), {150, 220}) {}
  const char* Kind() const override { return "BossRankingItemRender"; }
  engine::Node* Part(std::string_view name) const { return FindNode(name); }
  // What a press does: the tips pop-up, flushed with the grid's rows and this cell's index.
  void OnClickHead();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class OpenServiceAcitivityBossRankingPage : public TabPage {
 public:
  static constexpr int kCols = 4;
  static constexpr int kRows = 2;
  static constexpr int kPerPage = kCols * kRows;
  ~OpenServiceAcitivityBossRankingPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  BaseGrid* GetGrid() const { return grid_.get(); }
  int GetCurPage() const { return cur_page_; }
  static int PageCount(int rows) { return (rows + kPerPage - 1) / kPerPage; }
  void OnLeft();
  void OnRight();

 private:
  void Redraw();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<BaseGrid> grid_;
  PageEvents events_;
  int cur_page_ = 1;
  int rows_ = 0;
};
