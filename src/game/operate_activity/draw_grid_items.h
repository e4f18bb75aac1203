#pragma once
// The cells of the draw pages that no window places yet: the second pray tree's pool tiles, the
// luck-turn slots, the treasure-drop tiles, the secret-key cells and a ten-time explore tier.
// Each shows the record its list hands it; only the pool tile and the tier send requests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/operate_activity/group_draw_kinds.h"
#include "game/operate_activity/operate_activity_items.h"

// A slot of the luck-turn wheel.
struct LuckTurnSlot {
  int icon = 0;
};

// A number tile of the secret key (its number is the tile's index).
struct SecretKeyNumTile {
  int state = 0;  // 1 drawn
};

struct SecretKeyLineAward {
  int state = 0;  // 1 fetched
  GiveGiftItem award;
};

// A line-completion award of the secret key.
struct SecretKeySecretAward {
  std::string str;
  int state = 0;
  std::vector<GiveGiftItem> awards;
};

// A tier of the ten-time explore gift, with the explore count the tier is measured on.
struct TenTimeExploreTier {
  int idx = 0;
  std::string desc;
  double need_cnt = 0;
  std::vector<GiveGiftItem> awards;
  int state = 0;  // 1 claimable, 2 claimed
  std::int64_t explore_cnt = 0;
  double explore_unit = 1;
};

// A pool tile of the second pray tree: its icon, the fetch while claimable, the need otherwise;
// a touch on the icon selects it and shows its tip.
class OperateActPrayYBPoolRenderTwo : public BaseRender {
 public:
  static constexpr double kW = 150;
  static constexpr double kH = 170;
  static constexpr double kIconY = 110;
  const char* Kind() const override { return "OperateActPrayYBPoolRenderTwo"; }
  void OnFetchClicked();
  void OnShowTips();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
};

// A slot of the luck-turn wheel: its icon and the mark the pointer leaves on it.
class OperateActLuckTurnAwarRender : public OperateRow {
 public:
  static constexpr double kW = 90;
  static constexpr double kH = 90;
  const char* Kind() const override { return "OperateActLuckTurnAwarRender"; }
  void SetSelecStampVis(bool visible);

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// A tile of the treasure-drop grid: one item cell, shown while untaken, dropped into a gap.
class OperateActTreasureDropRender : public OperateRow {
 public:
  static constexpr double kMoveTime = 0.075;
  OperateActTreasureDropRender();
  ~OperateActTreasureDropRender() override;
  const char* Kind() const override { return "OperateActTreasureDropRender"; }

  void SetStartPosY(double y) { start_pos_y_ = y; }
  double GetStartPosY() const { return start_pos_y_; }
  void SetAwardColIndex(int col) { col_ = col; }
  int GetAwardColIndex() const { return col_; }
  void SetDefaultPosY(double y) { default_pos_y_ = y; }
  double GetDefaultPosY() const { return default_pos_y_; }
  void SetAwardRowIndex(int row) { row_ = row; }
  int GetAwardRowIndex() const { return row_; }
  void SetFetchState(int state);
  int GetFetchState() const { return fetch_state_; }
  void RunDropAction(engine::Vec2 point);
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  double start_pos_y_ = 0;
  int col_ = 0;
  int row_ = 1;
  double default_pos_y_ = 0;
  int fetch_state_ = 0;
};

// A number tile of the secret key: its number in digits, grey until drawn, stamped once drawn.
class OperateActSecretKeyNumRender : public OperateRow {
 public:
  static constexpr double kW = 64;
  static constexpr double kH = 64;
  const char* Kind() const override { return "OperateActSecretKeyNumRender"; }
  NumberBar* GetDigits() const { return digits_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<NumberBar> digits_;
};

// A line award of the secret key: the award (set once) and the fetched stamp.
class OperateActSecretKeyLineAwardRender : public OperateRow {
 public:
  static constexpr double kW = 70;
  static constexpr double kH = 70;
  const char* Kind() const override { return "OperateActSecretKeyLineAwardRender"; }
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  bool filled_ = false;
};

// An event of the secret key: what to do and how far it is.
class SecretKeyEvtRender : public OperateRow {
 public:
  static constexpr double kW = 380;
  static constexpr double kH = 36;
  const char* Kind() const override { return "SecretKeyEvtRender"; }
  // The state's text; empty for a state without one.
  static std::string StateText(int state);

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// A line-completion award of the secret key: its text, state and a row of its awards.
class SecretKeySecretAwardRender : public OperateRow {
 public:
  static constexpr double kW = 420;
  static constexpr double kH = 130;
  static constexpr double kCellW = 80;
  static constexpr double kCellGap = 2;
  ~SecretKeySecretAwardRender() override;
  const char* Kind() const override { return "SecretKeySecretAwardRender"; }
  void CreateCellsContainer();
  // Reuses the cells it has, drops the surplus; an empty list keeps the old cells.
  void SetAwardCells(const std::vector<GiveGiftItem>& list);
  engine::Layout* GetContainer() const { return container_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetAwardCells() const { return cells_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::Layout> container_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

// A tier of the ten-time explore gift: its awards, the count it needs, the claim.
class TenTimeExplGiveRender : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  const char* Kind() const override { return "TenTimeExplGiveRender"; }
  // The explores still missing, in units; nothing once reached.
  static std::optional<double> StillNeeded(const TenTimeExploreTier& t);
  void OnClaim();
  // One item cell per award of the tier, 2 apart.
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<ListView> awards_;
  engine::RefPtr<NumberBar> need_bar_;
};
