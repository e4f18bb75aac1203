#pragma once
// The overlord road's god-equipment bosses: one inner tab per boss type, the floors the role may
// see, the entries left, the day's recharge asked for, and for the picked floor the boss, the
// entry price, the drops and the suit condition; buying an entry and asking to enter.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "game/common/tab_page.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"

class Alert;
class XuiBaseView;

struct GodEquipBossFloor {
  int openday = 0;
  int circle = 0;
  std::string floorName;
  int monsterId = 0;  // the first of `monsters`
  int enterDiamond = 0;
  std::vector<AwardRecord> showAwards;
  std::optional<int> suitLevel;
};

struct GodEquipBossType {
  std::string bossName;
  std::vector<GodEquipBossFloor> floors;
  int withdrawRmb = 0;
  int dailyCount = 0;
  int maxBuyCount = 0;
  int buyDiamond = 0;
  int buyAdd = 0;
};

class GodEquipBossFloorCell : public LayoutCell {
 public:
  explicit GodEquipBossFloorCell(nlohmann::json layout) : LayoutCell(std::move(layout), {200, 60}) {}
  const char* Kind() const override { return "GodEquipBossFloorCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}
};

class BaGodEquipBossPage : public TabPage {
 public:
  static constexpr int kDrops = 12;
  BaGodEquipBossPage();
  ~BaGodEquipBossPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json&) override { TypeRefresh(); }
  void DeleteMe() override;

  // The table's boss types in order; a type is its position.
  static std::vector<GodEquipBossType> Types();
  // The floors of `type` listed at that open day and circle, in table order.
  static std::vector<GodEquipBossFloor> Floors(const GodEquipBossType& type, int open_day, int circle);
  // The suit line's colour: green when every position of the kind is worn and the lowest worn
  // suit level reaches the floor's.
  static bool SuitMet(int need, int worn, int positions, int lowest);

  void SelectType(int type);
  void SelectFloor(int position);
  void OnClickAdd();
  void OnClickEnter();
  int GetType() const { return tabbar_index; }
  int GetFloor() const { return select_index; }
  ListView* GetList() const { return list_.get(); }
  BaseCell* GetDrop(int i) const;
  Alert* GetAlert() const { return alert_.get(); }

 private:
  void TypeRefresh();
  void FloorRefresh();
  void EnterCountRefresh();
  void ChargeLineRefresh();
  void SuitRefresh(const GodEquipBossFloor& floor);
  const GodEquipBossType* TypeRow() const;

  XuiBaseView* view_ = nullptr;
  int tabbar_index = 1;
  int select_index = 1;
  std::optional<GodEquipBossFloor> floor_;
  std::vector<GodEquipBossType> types_;
  std::vector<engine::RefPtr<engine::Button>> tabs_;
  std::vector<engine::RefPtr<BaseCell>> drops_;
  std::unique_ptr<ListView> list_;
  std::unique_ptr<ModelAnimate> preview_;
  ViewPtr<Alert> alert_;
  EventHandle data_evt_ = 0, attr_evt_ = 0;
};
