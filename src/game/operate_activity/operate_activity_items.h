#pragma once
// The list cells of the operated activities: the ladder rows (one tier each, with its awards,
// threshold, state and claim), the addup consume gift tile, and the race, ranking, money-rank and
// legendry-reputation rows. Rows hold nothing but their widgets: what they show comes from their
// row and the model's getters at flush time; a claim goes to the server and the row changes only
// when its answer arrives.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/operate_activity/operate_activity_kinds.h"

// A row of the operated lists: a cell without a selection highlight.
class OperateRow : public BaseRender {
 protected:
  void CreateSelectEffect() override {}
};

// ---- Ladder rows ----

// How a tier's state shows: the stamp that stands for it ("stamp_46" not reached, "stamp_48"
// claimable, "stamp_47" claimed, as drawn by the day-number spend row).
std::string LadderStampName(int state);

// One day-number spend tier: five item cells, the qualifying days as digits, the state stamp,
// the need text and the claim.
class OperateDayNumSpendRender : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  static constexpr int kCells = 5;
  const char* Kind() const override { return "OperateDayNumSpendRender"; }
  void OnClaim();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<NumberBar> days_;
  engine::RefPtr<engine::ImageView> stamp_;
};

// The ladder rows that differ only by their texts, threshold and claim act.
struct LadderRowKind {
  int act_id = 0;
  bool days = false;         // the threshold is `day_cond` (else `money`)
  bool daily_style = false;  // the button hides when claimed and the stamp shows only then
  std::string_view need_module, need_key;
  int need_entry = 0;  // 0: the key is a single text
  std::string_view title_module, title_key;
  int title_entry = 0;
  bool condition_line = false;  // the day-number recharge's "days of N" line
};

class OperateLadderRender : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  static constexpr int kCells = 5;
  explicit OperateLadderRender(const LadderRowKind& kind) : kind_(kind) {}
  void OnClaim();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // The amount the tier's need counts from.
  virtual std::int64_t Reached() const = 0;

 private:
  const LadderRowKind& kind_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

#define OPERATE_LADDER_ROW(Name)                        \
  class Name : public OperateLadderRender {             \
   public:                                              \
    Name();                                             \
    const char* Kind() const override { return #Name; } \
                                                        \
   protected:                                           \
    std::int64_t Reached() const override;              \
  };
OPERATE_LADDER_ROW(OperateDayNumChargeRender)
OPERATE_LADDER_ROW(OperateActAccumuChargeRender)
OPERATE_LADDER_ROW(OperateAccumuSpendRender)
OPERATE_LADDER_ROW(OperateActDailyAccuChargeRender)
OPERATE_LADDER_ROW(OperateDailySpendRender)
#undef OPERATE_LADDER_ROW

// A once-charge tier: a real-money price to pay, then a claim.
class OperateActTimeLimitOnceRender : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  static constexpr int kCells = 5;
  static constexpr std::string_view kPayFail = "充值失败!!!";
  static constexpr std::string_view kPricePrefix = "￥ ";
  const char* Kind() const override { return "OperateActTimeLimitOnceRender"; }
  void OnClick();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

// A new-repeat-charge option: two awards and a claim while a chance is left; its selection frame
// is remembered when asked for before the widgets exist.
class OperateActNewRepeatChargeRender : public BaseRender {
 public:
  static constexpr double kW = 180;
  static constexpr double kH = 200;
  const char* Kind() const override { return "OperateActNewRepeatChargeRender"; }
  void OnClaim();
  bool cache_select = false;

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

// An addup charge award tier (the core's ladder row).
class AddupChargeAwardItem : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  const char* Kind() const override { return "AddupChargeAwardItem"; }
  void OnClaim();
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<ListView> awards_;
};

// A god-weapon standard tier: its conditions met of total, from the worn equipment.
class GodWeaponStandardRender : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  const char* Kind() const override { return "GodWeaponStandardRender"; }
  void OnClaim();
  // Conditions whose slot holds a worn item of at least the tier.
  static int MetConditions(const GodWeaponStandardRow& row);

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::unique_ptr<ListView> awards_;
};

// An addup consume gift tier as a tile (the page claims the selected one).
struct ConsumeGiftEntry {
  std::int64_t need = 0;
  nlohmann::json rewards;
  int index = 0;
};

class OperactAddupConsumeGiftCell : public OperateRow {
 public:
  static constexpr double kW = 100;
  static constexpr double kH = 120;
  const char* Kind() const override { return "OperactAddupConsumeGiftCell"; }
  void FlushStamp();
  engine::AnimSprite* GetBoxEffect() const { return box_effect_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;

 private:
  engine::RefPtr<engine::AnimSprite> box_effect_;
};

// ---- Race and ranking rows ----

class OperateSportsItem : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  static constexpr int kCells = 3;
  const char* Kind() const override { return "OperateSportsItem"; }
  void OnFetchClicked();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<engine::ImageView> icon_;
};

// The award strip of the ranking rows: n cells `size` wide, 2 apart, centred on its place.
class RankAwardStrip {
 public:
  void Create(engine::Node* parent, double cx, double y, double size);
  void SetAwardCells(const std::vector<ItemDataWrapper>& items);
  engine::Layout* GetView() const { return strip_.get(); }
  std::size_t CellCount() const { return cells_.size(); }

 private:
  engine::RefPtr<engine::Layout> strip_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  double size_ = 80;
};

class OperateSportsRankItem : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  const char* Kind() const override { return "OperateSportsRankItem"; }
  void CreateCellsContainer();
  void SetAwardCells(const std::vector<ItemDataWrapper>& items) { strip_.SetAwardCells(items); }
  const RankAwardStrip& GetStrip() const { return strip_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  RankAwardStrip strip_;
  engine::RefPtr<engine::ImageView> icon_;
};

class OperateMoneyRankItem : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 90;
  const char* Kind() const override { return "OperateMoneyRankItem"; }
  void CreateCellsContainer();
  void SetAwardCells(const std::vector<ItemDataWrapper>& items) { strip_.SetAwardCells(items); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  RankAwardStrip strip_;
};

class OperateActLegendryRepuRender : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 90;
  const char* Kind() const override { return "OperateActLegendryRepuRender"; }
  void GetReward();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
};
