/*
 * Compares the day's recharge with each rebate tier and draws the result as a list. OnFlush reads
 * the day's figure once, pairs it with every row from ChosenRows and hands the pairs to the list,
 * so all cells judge the same amount. Each cell then shows one of three states: below, inside or
 * above its tier. The list is built on the first load and dropped on release, and OnFlush skips
 * the rows while there is none.
 */
#include "game/back_stage_activity/recharge_rebate_view.h"

#include <cmath>
#include <limits>

#include "audio/audio_manager.h"
#include "config/config_manager.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/back_stage_row_util.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/god_gift/god_gift_data.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"

namespace {
namespace ID = BACK_STAGE_ACT_ID;

std::int64_t TodayCharge() { return RoleData::Instance ? RoleData::Instance->real_charge_gold_today : 0; }

// Bound n (1 lower, 2 upper) of a pair; a missing one reads 0.
std::int64_t Bound(const nlohmann::json& cfg, std::string_view key, std::size_t n) {
  // A missing "cond" pair gives 0 for both bounds, so any positive recharge then counts as above
  // the tier.
  const std::optional<nlohmann::json> pair = bs_cfg::List(&cfg, key);
  return pair ? bs_cfg::IntAt(*pair, n).value_or(0) : 0;
}

}  // namespace

// ---- Row ----

std::string RechargeRebateCell::RangeLabel(const nlohmann::json& cfg) {
  // "rmbRange" only feeds this label; the state of the row is decided by "cond" in OnFlush.
  const std::int64_t lo = Bound(cfg, "rmbRange", 1), hi = Bound(cfg, "rmbRange", 2);
  if (hi >= 99999) return std::to_string(lo) + "元以上";
  return std::to_string(lo) + "-" + std::to_string(hi) + "元";
}

// A rate that is not a number also reads 1, which the row shows as 100 percent.
double RechargeRebateCell::Rate(const nlohmann::json& cfg) {
  const nlohmann::json* r = bs_cfg::Field(&cfg, "rebateRate");
  return r && r->is_number() ? r->get<double>() : 1.0;
}

// The children are found again by name in OnFlush, so a name changed here must be changed there
// too.
void RechargeRebateCell::CreateChild() {
  bs_row::RowBg(*this, kW, kH);
  auto label = bs_row::Label(this, "charge_rmb_text", 22, 100, kH / 2);
  label->EnableOutline({255, 217, 45});
  bar_ = NumberBar::Create();
  bar_->SetName("ph_num");
  bar_->SetRootPath(DigitPrefix(ResPath::GetFightResPath("a_")));
  bar_->SetSpace(-4);
  bar_->SetGravity(NumberBarGravity::Left);
  bar_->SetPosition(kNumX, kH / 2);
  bar_->SetNumber(0);
  AddChild(bar_.get(), 300);
  bs_row::Image(this, "img_percent", ResPath::GetRechargeRebatePath("percent"), kNumX, kH / 2, 300);
  auto need = bs_row::Label(this, "text_1", 20, 480, kH / 2);
  need->EnableOutline({0, 0, 0});
  // Shares its spot with text_1, and the rebate panel covers the same area. OnFlush shows the one
  // that fits the state.
  bs_row::Label(this, "text_2", 20, 480, kH / 2)->SetString("已超出本档");
  auto panel = engine::MakeRef<engine::Layout>();
  panel->SetName("layout_rebate");
  panel->SetContentSize({200, kH});
  panel->SetPosition({380, 0});
  AddChild(panel.get(), 2);
  bs_row::Label(panel.get(), "rebate_title", 20, 60, kH / 2)->SetString("可返利：");
  bs_row::Label(panel.get(), "rebate_num", 20, 110, kH / 2, {0, 0.5});
  bs_row::Image(this, "img_state", ResPath::GetRechargeRebatePath("reached"), kW - 50, kH / 2, 3);
}

void RechargeRebateCell::OnFlush() {
  const BsRebateRow* r = GetDataAs<BsRebateRow>();
  if (!r) return;
  const std::int64_t lo = Bound(r->cfg, "cond", 1), hi = Bound(r->cfg, "cond", 2);
  const double rate = Rate(r->cfg);
  bs_row::SetText(*this, "charge_rmb_text", RangeLabel(r->cfg));
  // Both bounds belong to the tier: with cond 1000 to 4999, 999 is below, 1000 and 4999 are inside
  // and 5000 is above.
  const bool below = r->today<lo, above = r->today> hi;
  bs_row::ShowNode(*this, "text_1", below);
  if (below) {
    // The gap is taken in diamonds and then turned into yuan. The saturating subtraction keeps an
    // extreme bound from overflowing.
    const std::int64_t missing = ItemData::DiamondToRmbYuan(SaturatingSub(lo, r->today));
    bs_row::SetText(*this, "text_1", FormatText(Language::Text("BackStageActivity", "RechargeRebateNeedNum"), missing));
  }
  bs_row::ShowNode(*this, "text_2", above);
  engine::Node* panel = GetChildByName("layout_rebate");
  if (panel) {
    panel->SetVisible(!below && !above);
    // The rate applies to the whole day's recharge, not just the part over the lower bound: 2000
    // at 0.3 gives 600.
    bs_row::SetText(*panel, "rebate_num", PlainNumber(static_cast<double>(r->today) * rate));
  }
  // A tier that has been passed keeps its picture, next to text_2.
  bs_row::ShowNode(*this, "img_state", !below);
  const double pct = rate * 100;
  // The bound lies under 2^53, where doubles still hold whole numbers exactly; beyond it, or for a
  // non-finite value, the bar shows 0. Rounding matters, because 0.29 * 100 falls just short of 29
  // and a plain cast would show 28.
  const bool fits = std::isfinite(pct) && std::fabs(pct) < 9.0e15;
  bar_->SetNumber(fits ? static_cast<std::int64_t>(std::llround(pct)) : 0);
  // Must follow SetNumber, as the sign is placed by the width of the digits: a width of 60 puts it
  // at 230 + 60 + 15 = 305.
  if (engine::Node* percent = GetChildByName("img_percent"))
    percent->SetPosition({kNumX + bar_->GetContentSize().width + kPercentGap, kH / 2});
}

// ---- Window ----

RechargeRebateView::RechargeRebateView() : XuiBaseView(ViewName::RechargeRebateView) {
  is_modal = true;
  texture_path_list = {"res/xui/recharge_rebate.png", "res/xui/common.png", "res/xui/explore.png"};
  title_path = ResPath::GetRechargeRebatePath("title");
  config_tab = {XuiConfigEntry{"common_ui_cfg", kBackEntry, {0}},
                XuiConfigEntry{"backstage_recharge_rebate_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", kFrameEntry, {0}}};
}

RechargeRebateView::~RechargeRebateView() = default;

nlohmann::json RechargeRebateView::ChosenRows() {
  const BackStageActivityData* d = bs_row::Data();
  const BsActCfg* cfg =
      d && d->GetOneOpenActCmdID(ID::RECHARGE_REBATE) ? d->GetActCfgByActID(ID::RECHARGE_REBATE) : nullptr;
  // An open act's configuration wins even without "rebateAwards": the result is then an empty
  // array, not the client table.
  if (cfg) return bs_cfg::List(&cfg->config, "rebateAwards").value_or(nlohmann::json::array());
  const TablePtr table = ConfigManager::Instance ? ConfigManager::Instance->GetClientConfig(kTable) : nullptr;
  if (!table) return nlohmann::json::array();
  return bs_cfg::List(table.get(), "rebateAwards").value_or(nlohmann::json::array());
}

void RechargeRebateView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  InitPage();
  if (engine::Node* frame = GetNode("frame_window")) frame->SetVisible(false);
}

void RechargeRebateView::InitPage() {
  // Keeps a second call from building another list over the first.
  if (list_) return;
  engine::Node* layout = GetNode("layout_recharge_rebate");
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_rebate_list");
  if (layout && ph) {
    list_ = std::make_unique<ListView>();
    list_->Create(layout, ph->x, ph->y, ph->w, ph->h, MakeRenderFactory<RechargeRebateCell>(),
                  ListView::Direction::Vertical, 100);
    list_->SetItemsInterval(3);
    list_->SetJumpDirection(ListView::JumpEnd::Top);
    if (list_->GetView()) list_->GetView()->SetName("ph_rebate_list_list");
  }
  if (auto* t = GetNode<engine::RichText>("explain_text"))
    RichTextUtil::ParseRichText(t, Language::Text("BackStageActivity", "RechargeRebateExplain"), 20,
                                COLOR3B{168, 165, 139});
}

void RechargeRebateView::OpenCallBack() {
  if (GodGiftData::Instance) GodGiftData::Instance->can_update_state = true;
}

void RechargeRebateView::ShowIndexCallBack(int tab) { Flush(tab); }

void RechargeRebateView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  // Read once, so the rows and the total below cannot disagree.
  const std::int64_t today = TodayCharge();
  if (list_) {
    // Entries that are not objects are dropped here, so the cells only get records.
    std::vector<BsRebateRow> rows;
    for (const nlohmann::json& r : ChosenRows())
      if (r.is_object()) rows.push_back({r, today});
    list_->SetDataList(rows);
  }
  if (auto* t = GetNode<engine::Text>("today_charge_num"))
    t->SetString(std::to_string(ItemData::DiamondToRmbYuan(today)) + "元");
}

void RechargeRebateView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// With list_ empty again, InitPage can build a new list on the next first load.
void RechargeRebateView::ReleaseCallBack() { list_.reset(); }
