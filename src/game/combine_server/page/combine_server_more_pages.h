#pragma once
// The merge window's mystical shop (tab 5), recharge and honour rankings (tabs 4, 10) and the
// link pages (tabs 1, 6, 7, 8, 9).
#include <cstdint>
#include <memory>
#include <vector>

#include "game/combine_server/cell/combine_server_page_cells.h"
#include "game/common/base_cell.h"
#include "game/common/grid_scroll.h"
#include "game/common/tab_page.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class CombineServerPage4 : public TabPage {
 public:
  ~CombineServerPage4() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& params) override;
  void DeleteMe() override;

  // Today's hour:minute of the device's zone on the server clock, in epoch seconds; (24, 0) is the
  // coming local midnight.
  static std::int64_t GetTargetTime(int hour, int minute);
  // The record's goods with their library rows, in the record's order; goods without a row are
  // left out. Nothing for another shop's record or sub-list 0.
  static std::optional<std::vector<CombineShopGoodsRow>> GoodsRows(const CommonShopRecord& shop);
  void FlushTime();
  GridScroll* GetGrid() const { return grid_.get(); }
  std::int64_t GetLeftTime() const { return leftTime; }

 private:
  void OnShopDataBack();
  void RoleDataChangeCallback(int key);
  void ShowMoney();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> grid_;
  TimerHandle timer_;
  std::int64_t leftTime = 0;
  EventHandle attr_evt_ = 0;
  EventHandle shop_evt_ = 0;
};

// A tab of one list that refreshes on one data event.
class CombineListPage : public TabPage {
 public:
  ~CombineListPage() override;
  void DeleteMe() override;
  GridScroll* GetList() const { return list_.get(); }
  virtual void OnDataChange() = 0;

 protected:
  void BindData(const EventId<>& event);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> list_;
  EventHandle data_evt_ = 0;
};

class CombineServerPage3 : public CombineListPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& params) override;
  void OnDataChange() override;
};

class CombineServerPage9 : public TabPage {
 public:
  static constexpr int kRankType = 13;
  ~CombineServerPage9() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& params) override;
  void DeleteMe() override;
  GridScroll* GetLeft() const { return left_.get(); }
  GridScroll* GetRight() const { return right_.get(); }
  void OnDataChange();

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> left_;
  std::unique_ptr<GridScroll> right_;
  EventHandle my_evt_ = 0;
  EventHandle rank_evt_ = 0;
};

// Tabs 1, 6, 7 and 8: a date, fixed content and a button that closes the window before it leads on.
class CombineLinkPage : public TabPage {
 public:
  enum class Kind { Charge, Dream, Siege, Boss };
  explicit CombineLinkPage(Kind kind) : kind_(kind) {}
  ~CombineLinkPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json&) override {}
  void DeleteMe() override;
  void OnClickGo();
  const std::vector<engine::RefPtr<BaseCell>>& GetCells() const { return cells_; }

 private:
  Kind kind_;
  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class CombineServerPage10 : public CombineLinkPage {
 public:
  CombineServerPage10() : CombineLinkPage(Kind::Charge) {}
};
class CombineServerPage5 : public CombineLinkPage {
 public:
  CombineServerPage5() : CombineLinkPage(Kind::Dream) {}
};
class CombineServerPage6 : public CombineLinkPage {
 public:
  CombineServerPage6() : CombineLinkPage(Kind::Siege) {}
};
class CombineServerPage7 : public CombineLinkPage {
 public:
  static constexpr int kTeleport = 201;
  CombineServerPage7() : CombineLinkPage(Kind::Boss) {}
};

// Tab 9: the siege red-packet days with the guild that holds each.
class CombineServerPage8 : public CombineListPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& params) override;
  void OnDataChange() override;
};
