/*
 * Shows the recharge shop: a paged grid of packs, the gold balance and a tip on what is still
 * needed for a coming tier. The default constructor hands its sheet, layout and cell maker to the
 * four-argument one, which can also turn the tip off. LoadCallBack builds the grid and subscribes
 * to role attributes; from then on a flush or an attribute change refreshes the texts.
 * ReleaseCallBack ends the subscription and drops the grid.
 */
#include "game/charge/charge_plat_form_view.h"

#include "audio/audio_manager.h"
#include "core/game_math.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/charge/charge_plat_form_ctrl.h"
#include "game/charge/charge_plat_form_data.h"
#include "game/charge/recharge_item_render.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
RenderFactory NormalCell(const nlohmann::json& layout) {
  // The layout is captured by copy, so the factory stays usable after LoadCallBack's local cell is
  // gone.
  return [layout] { return engine::RefPtr<BaseRender>(engine::MakeRef<RechargeItemRender>(layout)); };
}
}  // namespace

ChargePlatFormView::ChargePlatFormView()
    : ChargePlatFormView("res/xui/chongzhi.png", "recharge_ui_cfg", NormalCell, true) {
  texture_path_list.push_back("res/xui/explore.png");
}

ChargePlatFormView::ChargePlatFormView(std::string sheet, std::string layout,
                                       RenderFactory (*cell)(const nlohmann::json&), bool with_tip)
    : XuiBaseView(ViewName::ChargePlatForm), make_cell_(cell), with_tip_(with_tip) {
  is_modal = true;
  texture_path_list = {std::move(sheet)};
  config_tab = {XuiConfigEntry{layout, 1, {0}}, XuiConfigEntry{layout, 2, {0}}};
}

ChargePlatFormView::~ChargePlatFormView() = default;

std::string ChargePlatFormView::TipText(std::int64_t lifetime) {
  const ChargePlatFormData* data = ChargePlatFormData::Instance;
  const std::optional<RechargeTier> tier = data ? data->GetChargeTipCfg(lifetime) : std::nullopt;
  if (!tier) return {};
  // GetChargeTipCfg returns only tiers above the lifetime count, so the difference is at least 1:
  // a total of 1000 with a lifetime of 400 converts 600 diamonds.
  const std::int64_t yuan = ItemData::DiamondToRmbYuanCeil(tier->totalCharge - lifetime);
  std::string item;
  // Only the first award is named. Without an award, an id or an item config the name stays empty
  // and the tip is still built.
  if (!tier->awards.empty() && tier->awards.front().id) {
    if (ItemConfigPtr cfg = ItemData::Config(*tier->awards.front().id)) item = cfg->name;
  }
  // Text 1 is filled with three values and text 2 with two, so a tier without toVip needs the
  // second text.
  if (tier->toVip)
    return FormatText(Language::Get("Common", "ChargeTips", 1).value_or(std::string()), yuan, item, *tier->toVip);
  return FormatText(Language::Get("Common", "ChargeTips", 2).value_or(std::string()), yuan, item);
}

void ChargePlatFormView::LoadCallBack(int /*tab*/, int /*loaded_times*/) {
  // A later load keeps the existing grid. ReleaseCallBack resets it, so the next load builds a new
  // one from a freshly read pack list.
  if (!grid_) {
    const std::optional<XuiPlaceholder> area = GetPlaceholder("ph_items_list");
    const nlohmann::json cell = GetPlaceholder("ph_item_info_panel").value_or(XuiPlaceholder{}).template_node;
    BaseGrid::Config cfg;
    cfg.col = kCols;
    cfg.row = kRows;
    // The fallback size applies when the layout lacks the list placeholder; the grid's position is
    // then left unset.
    cfg.w = area ? area->w : 880;
    cfg.h = area ? area->h : 520;
    cfg.direction = BaseGrid::Direction::Vertical;
    cfg.itemRender = make_cell_(cell);
    const std::vector<RechargePack> packs =
        ChargePlatFormData::Instance ? ChargePlatFormData::Instance->GetRechargeCfg() : std::vector<RechargePack>{};
    cfg.cell_count = static_cast<int>(packs.size());
    grid_ = std::make_unique<BaseGrid>();
    grid_->CreateCells(cfg);
    grid_->SetGridName("recharge_grid");
    if (area) grid_->GetView()->SetPosition(area->x, area->y);
    if (engine::Node* box = GetNode("editContainer")) box->AddChild(grid_->GetView(), 5);
    grid_->SetPageChangeCallBack([this](BaseGrid*, int page) { OnPageChange(page); });
    grid_->SetDataList(packs);
    if (engine::Node* up = GetNode("btn_up")) up->SetVisible(false);
    // The down button starts visible only when the packs overflow one page of kCols * kRows cells;
    // exactly one full page keeps it hidden.
    if (engine::Node* down = GetNode("btn_down")) down->SetVisible(packs.size() > kCols * kRows);
  }
  XUI::AddClickEventListener(GetNode("btn_end"), [this](engine::Node*) { Close(); });
  // Only sends the query; the count arrives later through OnIssuePCanWithdrawIngotNum.
  XUI::AddClickEventListener(GetNode("btn_chaxun"), [](engine::Node*) {
    if (ChargePlatFormCtrl::Instance) ChargePlatFormCtrl::Instance->CanExtractReq();
  });
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::ACTOR_GOLD) {
        FlushMoney();
      } else if (key == OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT || key == OBJ_ATTR::ACTOR_CARD_DRAW_GOLD_COUNT) {
        FlushTip();
        if (grid_ && ChargePlatFormData::Instance) grid_->SetDataList(ChargePlatFormData::Instance->GetRechargeCfg());
      }
    });
}

// Page 1 offers only the way down and any other page only the way up.
void ChargePlatFormView::OnPageChange(int page) {
  if (engine::Node* up = GetNode("btn_up")) up->SetVisible(page != 1);
  if (engine::Node* down = GetNode("btn_down")) down->SetVisible(page == 1);
}

void ChargePlatFormView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ChargePlatFormView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ChargePlatFormView::ShowIndexCallBack(int tab) { Flush(tab); }

void ChargePlatFormView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  FlushMoney();
  FlushTip();
}

void ChargePlatFormView::FlushMoney() {
  if (auto* yb = GetNode<engine::Text>("ybText"))
    yb->SetString(GameMath::FormatNum(RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0));
}

void ChargePlatFormView::FlushTip() {
  // With the tip turned off the text is blanked rather than left at the layout's wording. Without
  // RoleData the lifetime counts as 0, so the tip goes by the first tier from the fourth on with a
  // positive total.
  if (auto* tip = GetNode<engine::Text>("txt_tip"))
    tip->SetString(with_tip_ ? TipText(RoleData::Instance ? RoleData::Instance->GetRoleDrawGoldCount() : 0) : "");
}

void ChargePlatFormView::ReleaseCallBack() {
  // The attribute notice ends before the grid its handler refreshes is dropped.
  attr_token_.Reset();
  grid_.reset();
}
