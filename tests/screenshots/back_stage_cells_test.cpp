// The back-stage rows without a page of their own, one shot each: ladder tiers, packs and goods,
// give-gift day boxes, explore tiers, three-state and continuous rows, exchange and invitation
// rows, the login day cell and the win record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_discount_pages.h"
#include "game/back_stage_activity/back_stage_reward_cells.h"
#include "game/back_stage_activity/back_stage_sports_pages.h"
#include "game/bag/item_data.h"
#include "game/common/game_vo_manager.h"
#include "game/common/xui_base_view.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Links the item's configuration when ItemData exists; without it stdItem keeps its default, and
// the id and count are still set.
ItemDataWrapper Item(int id, int num = 1) {
  ItemDataWrapper w;
  w.item_id = id;
  w.num = num;
  if (ItemData::Instance) w.stdItem = ItemData::Instance->GetItemConfig(id);
  return w;
}

// Draws one row at a time on the UI root, outside the page that would normally hold it, so each
// cell type gets a picture of its own.
class BackStageCellsScreenshot : public WindowScreenshotTest {
 protected:
  // Sets index and position, attaches the cell, builds it and hands it its data before the picture
  // is taken. This overload takes a finished cell, for types whose constructor needs an argument.
  template <class Cell>
  void Shoot(engine::RefPtr<Cell> cell, std::any row, const std::string& name, int index = 1) {
    cell->SetIndex(index);
    cell->SetPosition(120, 160);
    XuiBaseView::GetUiRoot()->AddChild(cell.get(), 500);
    cell->Build();
    // The qualified call picks the base version that takes std::any, even if Cell declares a
    // SetData of its own. The any keeps the exact type it was given, so callers must pass the very
    // record type the cell reads.
    cell->BaseRender::SetData(std::move(row));
    ExpectNodeScreenshot(*cell, "back_stage_cell_" + name);
    // The next cell goes to the same position, so one left here would show up in its picture.
    cell->RemoveFromParent();
  }
  // Shorthand for cells that can be built without arguments.
  template <class Cell>
  void Shoot(std::any row, const std::string& name, int index = 1) {
    Shoot(engine::MakeRef<Cell>(), std::move(row), name, index);
  }
  // Ids cycle through 1001 to 1003 while counts rise from 1: Awards(4) gives 1001 x1, 1002 x2,
  // 1003 x3 and 1001 x4.
  std::vector<ItemDataWrapper> Awards(int n) {
    std::vector<ItemDataWrapper> out;
    for (int i = 0; i < n; ++i) out.push_back(Item(1001 + i % 3, i + 1));
    return out;
  }
};

TEST_F(BackStageCellsScreenshot, LadderPackAndGoodsRows) {
  // One tier serves four ladder rows, with its state changed between shots so that the pictures
  // cover 0, 1 and 2. Each call copies it, so a later change does not reach an earlier row.
  BsLadderTier tier{1, 0, 600, Awards(3), std::nullopt};
  Shoot<BackStageActAccumuChargeRender>(tier, "accumu_charge");
  tier.state = 1;
  Shoot<BackStageAccumuSpendRender>(tier, "accumu_spend");
  tier.state = 0;
  Shoot<BackStageActDailyAccuChargeRender>(tier, "daily_accu_charge");
  tier.state = 2;
  Shoot<BackStageDailySpendRender>(tier, "daily_spend");
  Shoot<BackStageActMultiStagePaybackRender>(BsMultiPaybackStage{2, 1, 300, 0.2, "第二阶段"}, "multi_stage_payback");
  Shoot<BackStageActLimitGoodsRender>(BsPackRec{1, 6, "内含60元宝", Awards(2)}, "limit_goods");
  Shoot<BackStageActLimitGoodsRenderTwo>(BsPackRec{2, 30, "内含300元宝", Awards(4)}, "limit_goods_two");
  Shoot<BackStageActTimeLimitOnceRender>(BsOncePackRec{1, "一次性礼包", 12, Awards(2), 0}, "time_limit_once");
  Shoot<BackStageDiscountTreasureRender>(BsDiscountTreasureGood{1, "折扣宝藏", 188, 2, Awards(3), {}},
                                         "discount_treasure");
  Shoot<BackStageSpendScoreItemRender>(BsSpendScoreGoodsRec{1, 3, 50, 2, Awards(1)}, "spend_score_item");
}

TEST_F(BackStageCellsScreenshot, DayBoxesExploreAndTierRows) {
  // Built by hand because this cell's constructor takes a flag.
  Shoot(engine::MakeRef<BackStageGiveGiftFetchStateRender>(true), BsFetchState{2}, "give_gift_fetch_state", 1);
  Shoot<BackStageTenTimeExplGiveRender>(BsExploreTier{1, "十连抽{wordcolor;ffff00;10}次", 10, Awards(3), 1, 0, 0},
                                        "ten_time_expl_give");
  // One record feeds five rows: the first three are drawn with state 0, then one with 1 and one
  // with 2. All fields are filled in up front, so each row finds those it reads.
  BsTierRec t;
  t.state = 0;
  t.day_cond = 3;
  t.buyCnt = 20;
  t.cond = 5;
  t.desc = "累计登录5天";
  t.awards = Awards(4);
  Shoot<BackStageDayNumChargeRender>(t, "day_num_charge");
  Shoot<BackStageDayNumSpendRender>(t, "day_num_spend");
  Shoot<BackStageGroupPurchaseAwardRender>(t, "group_purchase_award");
  t.state = 1;
  Shoot<BackStageActAddupLoginRender>(t, "addup_login");
  t.state = 2;
  Shoot<BackStageActFestivalAddupLoginRender>(t, "festival_addup_login");
  Shoot<BackStageContiAddupChargeItem>(BsContiAddupDayRec{1, 60, 20, 1, Awards(1), 2}, "conti_addup_charge");
  Shoot<NewBackStageContiAddupChargeItem>(BsNewContiDayRec{2, 1, 0, Awards(3), 1}, "new_conti_addup_charge");
  Shoot<BackStageFestivalContiAddupDayChargeItem>(BsFestivalContiDay{1, 1, 2, 1, 1, 60, Awards(2)},
                                                  "festival_conti_addup_day_charge");
  auto award = engine::MakeRef<BackStageGiveGiftAwarRender>();
  // This cell takes a plain item wrapper as its data, not a row record.
  Shoot(award, Item(1001, 3), "give_gift_awar");
  // The login strips' award cell, shared with the operated login pages.
  Shoot(engine::MakeRef<ContinuousLoginAwarCell>(), BsLoginAwardItem{1002, 2, 1, std::nullopt},
        "continuous_login_awar");
  BsLoginDayRec day;
  day.day = 2;
  day.icon = 1001;
  // Only the first state is set; the day's other fields keep their defaults.
  day.state_1 = SEVEN_DAYS_LOGIN_FETCH_STATE::FETCHED;
  Shoot<BackStageSprinFestiLoginAwardRender>(day, "login_day");
}

TEST_F(BackStageCellsScreenshot, GoodsExchangeInvitationAndRecordRows) {
  Shoot<BackStageDiscountLimitItemRender>(BsDiscountLimitGood{Awards(1), 88, 188, 2, 1, {}}, "discount_limit_item");
  Shoot<BackStageActNewRepeatChargeRender>(BsNewRepeatChargeAward{1, Awards(2)}, "new_repeat_charge");
  Shoot<BackStageSpenScoExchPaybackItem>(BsSpendscoreExchItem{"充值10元返还30%", 100, 2, 5},
                                         "spend_score_exch_payback");
  // Same record values as the payback row above, drawn by a different cell type.
  Shoot<BackStageSpenScoExchCheckItem>(BsSpendscoreExchItem{"充值10元返还30%", 100, 2, 5}, "spend_score_exch_check");
  Shoot<BackStageActConvertAwarItem>(BsConvertAwardRec{1, Awards(2), {{1001, 50, std::nullopt}}, Awards(1), 3, true},
                                     "convert_awar");
  Shoot<BackStageFriendPinDanRender>(BsPinDanFriend{"好友甲", 5, false, 3}, "friend_pin_dan");
  Shoot<BackStageSuperGroupChosenItem>(BsSuperGroupItem{Item(1002), 98, 198, 1, 1}, "super_group_chosen");
  // The text is itself written like a link tag, so the picture pins down how the row draws such
  // input.
  Shoot<BackStageRecordRender>(BsWinRecord{"{openLink;1;别点}", 1001, 3}, "record");
}

TEST_F(BackStageCellsScreenshot, FestivalGiftBags) {
  // Five awards in one bag, drawn by two cell types; the second is given index 2 in place of the
  // default 1.
  const BsFestivalGiftBag bag{1, {{0, 15, 3}}, 88, 188, 1, Awards(5)};
  Shoot<FestivalDiscountGiftBagItem>(bag, "festival_gift_bag_item");
  Shoot<BackStageFestivalGiftBagRender>(bag, "festival_gift_bag", 2);
}

}  // namespace
