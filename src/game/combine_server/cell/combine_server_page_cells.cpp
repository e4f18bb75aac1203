/*
 * Draws the rows of the shop, ranking, siege and accumulated-recharge lists. Each OnFlush reads
 * the bound row and leaves the cell as it is without one. Ranking and stage rows carry their own
 * day bands, from which the open-server day picks the awards, while scores and reward states are
 * read from the shared models at flush time, so a change there shows after another flush. Presses
 * open the quick-buy window or send a request and do not alter the row.
 */
#include "game/combine_server/cell/combine_server_page_cells.h"

#include <algorithm>
#include <cstdio>

#include "core/render_unit.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/combine_server/combine_shop_ids.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "game/tumota/tumota_ctrl.h"
#include "runtime/format_text.h"

namespace {
using node_util::SetText;
using node_util::Show;
int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }
// The result points into the row's own bands, so it is good only while that row lives. Null means
// no band covers today.
const std::vector<AwardRecord>* BandAwards(const CombineRewardRow& bands) {
  const CombineBand* band = PickBand(bands, OpenDay());
  return band ? &band->awards : nullptr;
}
std::string Yuan(std::int64_t diamonds) {
  return std::to_string(ItemData::DiamondToRmbYuan(diamonds)) + Language::Text("Common", "Yuan");
}
}  // namespace

// ---- six item cells ----

void CombineItemsCellBase::CreateChild() {
  BuildFromLayout();
  // The scale is read once, here, so a derived class has to set item_scale_ before the cell is
  // built, as the honour ranking does in its constructor.
  items_.Build(FindNode("itemPane"), kItems, kItemStep, "combine_item_", item_scale_);
}

// ---- the mystical shop's goods ----

std::optional<int> CombineServerShopItemRender::LeftCount(const CombineShopGoodsRow& row) {
  if (row.cfg.buyNumLimit <= 0) return std::nullopt;
  // Subtracts in 64 bits so that extreme server counts cannot overflow, then clamps: a limit of 5
  // with 7 bought gives -2, shown as 0.
  const std::int64_t left = std::int64_t{row.cfg.buyNumLimit} - row.userdata.myBuyNum;
  return static_cast<int>(std::clamp<std::int64_t>(left, 0, INT32_MAX));
}

std::string CombineServerShopItemRender::ColourText(std::uint32_t color) {
  char buf[16];
  // Zero padding keeps short values at six digits, so 0xff00 becomes "00ff00". Eight digits and
  // the terminator fit in the buffer.
  std::snprintf(buf, sizeof buf, "%06x", color);
  return std::string(buf).substr(0, 6);
}

void CombineServerShopItemRender::CreateChild() {
  BuildFromLayout();
  // Retries a selection effect that was asked for before the layout existed, unless the cell has
  // been deselected since.
  if (select_effect_wanted_ && IsSelect()) CreateSelectEffect();
  if (engine::Node* ph = FindNode("ph_item_cell")) {
    item_ = engine::MakeRef<BaseCell>();
    item_->Build();
    item_->SetName("combine_shop_item");
    item_->SetAnchorPoint({0, 0});
    item_->SetPosition(ph->GetPosition().x, ph->GetPosition().y);
    AddChild(item_, 100);
    const engine::Size s = item_->GetContentSize();
    // The item cell is anchored at its lower left corner on the placeholder, so half its size
    // leads to its centre, less 2 units each way. For a placeholder at x 10 and a width of 80, the
    // effect goes to x 48.
    effect_ =
        HandleRenderUnit::CreateEffect(kEffect, this, 200, std::nullopt, std::nullopt,
                                       ph->GetPosition().x + s.width / 2 - 2, ph->GetPosition().y + s.height / 2 - 2);
  }
  XUI::AddClickEventListener(FindNode("btn_buy"), [this](engine::Node*) { OnClickBuyBtn(); });
}

void CombineServerShopItemRender::OnFlush() {
  const CombineShopGoodsRow* row = GetDataAs<CombineShopGoodsRow>();
  if (!row) return;
  const ItemConfigPtr cfg = ItemData::Config(row->cfg.id);
  // Leaving before SetName and SetData means that the name, item, price and button all stay
  // together on the earlier goods.
  if (!cfg) return;  // the cell keeps what it showed
  SetName("combine_shop_goods_" + std::to_string(row->userdata.index));
  if (item_) {
    AwardRecord a;
    a.id = row->cfg.id;
    a.count = row->cfg.count;
    a.bind = row->cfg.bind;
    item_->SetData(ItemData::AwardToItem(a));
  }
  if (auto* name = FindNode<engine::Text>("lbl_item_name")) {
    name->SetString(std::string(cfg->name));
    const COLOR3B c = Str2C3b(ColourText(cfg->color));
    name->SetTextColor({c.r, c.g, c.b});
  }
  if (auto* need = FindNode<engine::Text>("needMoney")) {
    need->SetString(std::to_string(row->cfg.price));
    need->SetTextColor({255, 255, 255});
  }
  const std::optional<int> left = LeftCount(*row);
  if (left) SetText(FindNode("leftTime"), std::to_string(*left) + "次");
  XUI::SetButtonEnabled(FindNode("btn_buy"), left.value_or(0) > 0);
}

void CombineServerShopItemRender::OnClickBuyBtn() {
  const CombineShopGoodsRow* row = GetDataAs<CombineShopGoodsRow>();
  if (!row || !ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::QuickBuyCombine);
  // The window gets an array of two: the goods as one object and the kind of shop. The values are
  // copied from the row, so `myBuyNum` is the count as this cell last received it.
  ViewManager::Instance->FlushView(ViewName::QuickBuyCombine, 0, "param",
                                   nlohmann::json::array({nlohmann::json{{"shopIdx", row->userdata.shopIdx},
                                                                         {"index", row->userdata.index},
                                                                         {"myBuyNum", row->userdata.myBuyNum},
                                                                         {"id", row->cfg.id},
                                                                         {"count", row->cfg.count},
                                                                         {"bind", row->cfg.bind},
                                                                         {"price", row->cfg.price},
                                                                         {"buyNumLimit", row->cfg.buyNumLimit}},
                                                          enCommonShop::enCommonShop_CombineShop}));
}

void CombineServerShopItemRender::CreateSelectEffect() {
  // The effect copies its size, anchor and position from the background, so it cannot be made
  // before that node exists. The request is remembered instead, and CreateChild picks it up.
  engine::Node* bg = IsBuilt() ? FindNode("img9_bg") : nullptr;
  if (!bg) {
    select_effect_wanted_ = true;
    return;
  }
  auto img = engine::ImageView::Create();
  if (!img) {
    Log("BaseRender:CreateSelectEffect fail");
    return;
  }
  img->LoadTexture(ResPath::GetCommon("cell_select_bg_2"));
  img->SetScale9Enabled(true);
  img->SetContentSize(bg->GetContentSize());
  img->SetAnchorPoint(bg->GetAnchorPoint());
  img->SetPosition(bg->GetPosition().x, bg->GetPosition().y);
  AddChild(img, 999);
  select_effect = img;
}

// ---- the rankings ----

std::string CombineServerChargeRankCell::RankText(int position, int from, int to) {
  // The first row ignores `from` and `to`; a second row covering 2 to 5 reads "第 2-5 名".
  if (position == 1) return "第 1 名";
  return "第 " + std::to_string(from) + "-" + std::to_string(to) + " 名";
}

void CombineServerChargeRankCell::OnFlush() {
  const CombineRankRow* row = GetDataAs<CombineRankRow>();
  if (!row) return;
  SetName("combine_charge_rank_" + std::to_string(GetIndex()));
  ShowAwards(BandAwards(row->bands));
  SetText(FindNode("text_rank"), RankText(GetIndex(), row->from, row->to));
  // A rank row without a minimum shows the "No" text, which differs from a minimum of 0, shown as
  // an amount of yuan.
  SetText(FindNode("text0"), row->needMinValue ? Yuan(*row->needMinValue) : Language::Text("Common", "No"));
}

std::int64_t CombineServerHonourRankCell::ScoreAt(int place) {
  // Places count from 1. The check for less than 1 has to come before the cast below, which would
  // turn a negative place into a huge index.
  if (!TumotaData::Instance || place < 1) return 0;
  const std::vector<TumotaRankRow>& rows = TumotaData::Instance->GetRankDataByType(kRankType);
  if (static_cast<std::size_t>(place) > rows.size()) return 0;
  // Place 1 is element 0. Negative scores are shown as 0, the same as a place that nobody holds.
  return std::max<std::int64_t>(0, rows[static_cast<std::size_t>(place - 1)].score);
}

void CombineServerHonourRankCell::OnFlush() {
  const CombineRankRow* row = GetDataAs<CombineRankRow>();
  if (!row) return;
  const int position = GetIndex();
  SetName("combine_honour_rank_" + std::to_string(position));
  ShowAwards(BandAwards(row->bands));
  SetText(FindNode("text_rank"), CombineServerChargeRankCell::RankText(position, row->from, row->to));
  SetText(FindNode("txt_val_title"), position == 1 ? std::string("第1名:") : "第" + std::to_string(row->to) + "名:");
  // Uses the last place of the range: a row for places 4 to 10 shows the score of place 10, or 0
  // when only six roles are ranked.
  SetText(FindNode("txt_val"), std::to_string(ScoreAt(row->to)));
  if (engine::Node* bg = FindNode("cellbg")) bg->SetOpacity(153);
  if (auto* crown = FindNode<engine::ImageView>("img_crown")) {
    crown->SetVisible(position >= 1 && position <= 3);
    // The texture name is built from the position, so it is loaded only for the three rows that
    // show a crown.
    if (position >= 1 && position <= 3)
      crown->LoadTexture(ResPath::GetRankingList("bg_crowns_" + std::to_string(position)));
  }
}

void CombineServerHonourMyRankCell::OnFlush() {
  const CombineHonourStageRow* row = GetDataAs<CombineHonourStageRow>();
  if (!row) return;
  SetName("combine_honour_stage_" + std::to_string(GetIndex()));
  ShowAwards(BandAwards(row->bands));
  SetText(FindNode("text_need"), std::to_string(row->point));
}

// ---- the siege red packets ----

void CombineGuildCell::OnFlush() {
  const CombineGuildRow* row = GetDataAs<CombineGuildRow>();
  if (!row) return;
  static constexpr const char* kDays[] = {"三", "四", "五", "六"};
  const int position = GetIndex();
  SetName("combine_guild_" + std::to_string(position));
  // Guards the array index: position 1 takes "三" and position 4 takes "六". Any other position
  // leaves the day text alone.
  if (position >= 1 && position <= 4)
    SetText(FindNode("text_day"),
            FormatText(Language::Text("CombineServerActivity", "guildDay"), std::string(kDays[position - 1])));
  SetText(FindNode("text_num"), std::to_string(std::max(0, row->count)));
}

void CombineGuildCell::SetGuildName(const std::string& name) {
  // The name is not part of the row and may be set before the cell was built, when there is no
  // node to write to. OnFlush does not touch it, so it survives a change of row.
  if (!IsBuilt()) Build();
  // Plain text: a guild name is never read as markup.
  SetText(FindNode("guildName"), name.empty() ? std::string("暂无") : name);
}

// ---- the accumulated-recharge reward row ----

void CombineServerCommonCell::CreateChild() {
  // The base call comes first because it builds the layout in which `btn_get` is looked up.
  CombineItemsCellBase::CreateChild();
  XUI::AddClickEventListener(FindNode("btn_get"), [this](engine::Node*) {
    // Read at press time, so the request carries the index of the row now bound.
    const CombineCommonRow* row = GetDataAs<CombineCommonRow>();
    if (row && OpenServiceAcitivityCtrl::Instance) OpenServiceAcitivityCtrl::Instance->GetChargeReward(row->index);
  });
}

void CombineServerCommonCell::OnFlush() {
  const CombineCommonRow* row = GetDataAs<CombineCommonRow>();
  if (!row) return;
  ShowAwards(&row->rewards);
  SetText(FindNode("goldText"), std::to_string(row->need));
  // State 2 swaps the gift widget for the picture, and 1 enables the button. Without the model the
  // state is 0: the gift is visible but its button is disabled.
  const int state =
      OpenServiceAcitivityData::Instance ? OpenServiceAcitivityData::Instance->GetChargeRewardState(row->index) : 0;
  Show(FindNode("getPic"), state == 2);
  Show(FindNode("getLjczGift"), state != 2);
  if (state != 2) XUI::SetButtonEnabled(FindNode("btn_get"), state == 1);
}
