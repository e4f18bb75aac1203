#pragma once
// The list rows of the back-stage recharge rewards: ladder tiers, packs and goods, give-gift day
// boxes, explore tiers, the three-state tier rows, the continuous day rows, goods, exchange and
// invitation rows, and the login day cell. A row shows its record and the model's getters and
// sends one operation through the act's open instance; nothing once the act has closed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_act_id.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/back_stage_activity/back_stage_sports_pages.h"
#include "game/bag/bag_grid_cell.h"
#include "game/back_stage_activity/kinds/ladder_kind.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/list_view.h"
#include "game/operate_activity/continuous_login_awar_cell.h"

// The records of the rows whose state sets the neighbouring sets build.
struct BsPinDanFriend {
  std::string name;
  std::int64_t role_id = 0;
  bool is_in = false;
  std::int64_t dindan_id = 0;
};

// The failure text of the paid-pack rows' purchase step.
inline constexpr std::string_view kBsPayFail = "充值失败!!!";
// The purchase step: the account's role and server, the price in whole yuan; anything missing
// or a price outside 1..100 000 floats kBsPayFail and pays nothing.
// True when the payment was started. `fail` is the floated text of a refusal.
bool BsPurchase(std::optional<int> amount, std::string_view fail = kBsPayFail);

// An item colour as the rows read it: written in hexadecimal with at least six digits, of which
// the first six are the colour.
std::string BsItemColourHex(std::uint32_t colour);

// A row of up to `n` award cells placed from x0, `gap` apart.
class BsAwardRow : public BaseRender {
 protected:
  void MakeCells(int n, double x0, double y, double gap);
  void ShowAwards(const std::vector<ItemDataWrapper>& awards);
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

// ---- Ladder tiers, packs and goods ----

class BackStageActivityData;

// What a ladder kind's cell counts towards its tiers, and the texts of its threshold.
struct BsLadderCellRow {
  int act_id;
  std::int64_t (BsLadderKind::*total)() const;
  const char* need_text;  // the daily cells' "Limited" text
  int cond_text;          // the add-up cells' "NeedMoneyCond" entry
};
const BsLadderCellRow& LadderCellRow(int act_id);

class BsLadderCellBase : public BsAwardRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  void OnClaim();

 protected:
  BsLadderCellBase(int act_id, bool daily) : act_id_(act_id), daily_(daily) {}
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  int act_id_;
  bool daily_;
};

class BackStageActAccumuChargeRender : public BsLadderCellBase {
 public:
  BackStageActAccumuChargeRender() : BsLadderCellBase(BACK_STAGE_ACT_ID::ACCUMULATE_RECHARGE, false) {}
  const char* Kind() const override { return "BackStageActAccumuChargeRender"; }
};
class BackStageAccumuSpendRender : public BsLadderCellBase {
 public:
  BackStageAccumuSpendRender() : BsLadderCellBase(BACK_STAGE_ACT_ID::ACCUMULATE_SPEND, false) {}
  const char* Kind() const override { return "BackStageAccumuSpendRender"; }
};
class BackStageActDailyAccuChargeRender : public BsLadderCellBase {
 public:
  BackStageActDailyAccuChargeRender() : BsLadderCellBase(BACK_STAGE_ACT_ID::DAILY_CHARGE, true) {}
  const char* Kind() const override { return "BackStageActDailyAccuChargeRender"; }
};
class BackStageDailySpendRender : public BsLadderCellBase {
 public:
  BackStageDailySpendRender() : BsLadderCellBase(BACK_STAGE_ACT_ID::DAILY_SPEND, true) {}
  const char* Kind() const override { return "BackStageDailySpendRender"; }
};

class BackStageActMultiStagePaybackRender : public BaseRender {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 90;
  const char* Kind() const override { return "BackStageActMultiStagePaybackRender"; }
  void OnClaim();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class BackStageActLimitGoodsRender : public BsAwardRow {
 public:
  static constexpr double kW = 270;
  static constexpr double kH = 200;
  const char* Kind() const override { return "BackStageActLimitGoodsRender"; }
  void OnBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class BackStageActLimitGoodsRenderTwo : public BsAwardRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  const char* Kind() const override { return "BackStageActLimitGoodsRenderTwo"; }
  void OnBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class BackStageActTimeLimitOnceRender : public BsAwardRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  const char* Kind() const override { return "BackStageActTimeLimitOnceRender"; }
  void OnBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class BackStageDiscountTreasureRender : public BsAwardRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  const char* Kind() const override { return "BackStageDiscountTreasureRender"; }
  void OnBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// A goods row with the "img9_109" frame while selected (remembered until the layout exists).
class BsFramedGoodsRow : public BaseRender {
 protected:
  void CreateSelectEffect() override;
  void MakeBg(double w, double h);
};

class BackStageSpendScoreItemRender : public BsFramedGoodsRow {
 public:
  static constexpr double kW = 270;
  static constexpr double kH = 140;
  const char* Kind() const override { return "BackStageSpendScoreItemRender"; }
  void OnBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
};

// ---- Give-gift day box and explore tier ----

class BackStageGiveGiftFetchStateRender : public BaseRender {
 public:
  static constexpr double kW = 90;
  static constexpr double kH = 100;
  explicit BackStageGiveGiftFetchStateRender(bool charge = true) : charge_(charge) {}
  const char* Kind() const override { return "BackStageGiveGiftFetchStateRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  bool charge_;
};

class BackStageTenTimeExplGiveRender : public BaseRender {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  const char* Kind() const override { return "BackStageTenTimeExplGiveRender"; }
  void OnClaim();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
};

// ---- Three-state tier rows ----

class BsThreeStateRow : public BsAwardRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  void OnClaim();

 protected:
  explicit BsThreeStateRow(int act_id) : act_id_(act_id) {}
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  virtual std::string NeedText(const BsTierRec& t) const = 0;
  virtual void Titles(const BsTierRec& t) = 0;
  virtual int ClaimIndex(const BsTierRec& t) const { return t.idx; }
  virtual std::optional<int> OperType() const { return std::nullopt; }
  virtual bool HidesAllFirst() const { return false; }

 private:
  int act_id_;
};

class BackStageDayNumChargeRender : public BsThreeStateRow {
 public:
  BackStageDayNumChargeRender() : BsThreeStateRow(BACK_STAGE_ACT_ID::DAY_NUM_CHARGE) {}
  const char* Kind() const override { return "BackStageDayNumChargeRender"; }

 protected:
  std::string NeedText(const BsTierRec& t) const override;
  void Titles(const BsTierRec& t) override;
  int ClaimIndex(const BsTierRec&) const override { return GetIndex(); }
};
class BackStageDayNumSpendRender : public BsThreeStateRow {
 public:
  BackStageDayNumSpendRender() : BsThreeStateRow(BACK_STAGE_ACT_ID::DAY_NUM_SPEND) {}
  const char* Kind() const override { return "BackStageDayNumSpendRender"; }

 protected:
  std::string NeedText(const BsTierRec& t) const override;
  void Titles(const BsTierRec& t) override;
  int ClaimIndex(const BsTierRec&) const override { return GetIndex(); }
};
class BackStageGroupPurchaseAwardRender : public BsThreeStateRow {
 public:
  BackStageGroupPurchaseAwardRender() : BsThreeStateRow(BACK_STAGE_ACT_ID::GROUP_PURCHASE) {}
  const char* Kind() const override { return "BackStageGroupPurchaseAwardRender"; }

 protected:
  std::string NeedText(const BsTierRec& t) const override;
  void Titles(const BsTierRec& t) override;
  // The tier's idx (its place in Rewards), which the server's records name.
  std::optional<int> OperType() const override { return 2; }
};
class BackStageActAddupLoginRender : public BsThreeStateRow {
 public:
  BackStageActAddupLoginRender() : BsThreeStateRow(BACK_STAGE_ACT_ID::ADDUP_LOGIN) {}
  const char* Kind() const override { return "BackStageActAddupLoginRender"; }

 protected:
  std::string NeedText(const BsTierRec& t) const override;
  void Titles(const BsTierRec& t) override;
  bool HidesAllFirst() const override { return true; }
};
class BackStageActFestivalAddupLoginRender : public BsThreeStateRow {
 public:
  BackStageActFestivalAddupLoginRender() : BsThreeStateRow(BACK_STAGE_ACT_ID::FESTIVAL_LOGIN) {}
  const char* Kind() const override { return "BackStageActFestivalAddupLoginRender"; }

 protected:
  std::string NeedText(const BsTierRec& t) const override;
  void Titles(const BsTierRec& t) override;
  bool HidesAllFirst() const override { return true; }
};

// ---- Continuous add-up charge day rows ----

class BsContiDayRow : public BaseRender {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  static constexpr double kCellW = 80;
  void OnClaim();
  ListView* GetAwardList() const { return awards_.get(); }

 protected:
  void CreateChild() override;
  void CreateSelectEffect() override {}
  // state, need text, awards, claim (act, index, oper type).
  void Show(int state, const std::string& need, const std::vector<ItemDataWrapper>& awards);
  virtual RenderFactory CellFactory() const { return MakeRenderFactory<BackStageGiveGiftAwarRender>(); }
  int claim_act_ = 0;
  int claim_idx_ = 0;
  std::optional<int> claim_type_;
  std::unique_ptr<ListView> awards_;
};

class BackStageContiAddupChargeItem : public BsContiDayRow {
 public:
  const char* Kind() const override { return "BackStageContiAddupChargeItem"; }

 protected:
  void OnFlush() override;
};
class NewBackStageContiAddupChargeItem : public BsContiDayRow {
 public:
  const char* Kind() const override { return "NewBackStageContiAddupChargeItem"; }

 protected:
  void OnFlush() override;
  RenderFactory CellFactory() const override { return MakeRenderFactory<GridCell>(); }
};
class BackStageFestivalContiAddupDayChargeItem : public BsContiDayRow {
 public:
  const char* Kind() const override { return "BackStageFestivalContiAddupDayChargeItem"; }

 protected:
  void OnFlush() override;
};
// The add-up plan's row: a total recharge during the activity, its missing amount in yuan.
class BackStageFestivalContiAddupChargeItem : public BsContiDayRow {
 public:
  const char* Kind() const override { return "BackStageFestivalContiAddupChargeItem"; }

 protected:
  void OnFlush() override;
};

// The day strip's cell of the login pages: day picture, the day's item and the fetched stamp.
class BackStageSprinFestiLoginAwardRender : public BaseCell {
 public:
  static constexpr double kW = 100;
  static constexpr double kH = 120;
  const char* Kind() const override { return "BackStageSprinFestiLoginAwardRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> award_;
};

// ---- Goods, exchange and invitation rows ----

class BackStageDiscountLimitItemRender : public BsFramedGoodsRow {
 public:
  static constexpr double kW = 270;
  static constexpr double kH = 140;
  // The entry QuickBuyTwo is flushed with ("param" = [entry]).
  static nlohmann::json QuickBuyEntry(const BsDiscountLimitGood& g);
  const char* Kind() const override { return "BackStageDiscountLimitItemRender"; }
  void OnBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
};

class BackStageActNewRepeatChargeRender : public BsFramedGoodsRow {
 public:
  static constexpr double kW = 270;
  static constexpr double kH = 140;
  const char* Kind() const override { return "BackStageActNewRepeatChargeRender"; }
  void OnBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

class BackStageSpenScoExchPaybackItem : public BsFramedGoodsRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 80;
  const char* Kind() const override { return "BackStageSpenScoExchPaybackItem"; }
  void OnBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class BackStageSpenScoExchCheckItem : public BaseRender {
 public:
  static constexpr double kW = 400;
  static constexpr double kH = 40;
  const char* Kind() const override { return "BackStageSpenScoExchCheckItem"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class BackStageActConvertAwarItem : public BaseRender {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  const char* Kind() const override { return "BackStageActConvertAwarItem"; }
  void OnConvert();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> awards_;
  std::unique_ptr<ListView> gives_;
  double money_x_ = 0;
};

class BackStageFriendPinDanRender : public BaseRender {
 public:
  static constexpr double kW = 400;
  static constexpr double kH = 60;
  const char* Kind() const override { return "BackStageFriendPinDanRender"; }
  void OnInvite();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class BackStageSuperGroupChosenItem : public BaseRender {
 public:
  static constexpr double kW = 270;
  static constexpr double kH = 160;
  const char* Kind() const override { return "BackStageSuperGroupChosenItem"; }
  void OnBuy();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
};
