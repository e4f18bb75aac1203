/*
 * Holds the dungeon's settlement window, the claim rows inside it, and the sweep confirmation.
 * FubenRewardView writes the totals and hands the reward entries to its grid, where each
 * RewardItemRender works out its own experience with SmszClaimExp and sends its own claim. Rows
 * and window read the same FubenData summary, so a refresh has to follow when it changes. The
 * sweep confirmation stands apart and fills its texts from its opening parameters and the role's
 * VIP level.
 */
#include "game/fuben/fuben_view/smsz_views.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <string>

#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {

// The id is 0 if no virtual item stands for experience; MakeExpCell then leaves its cell empty.
ItemDataWrapper ExpItem() {
  ItemDataWrapper item;
  item.item_id = ItemData::GetVirtualItemId(RewardItemRender::kExpAwardType).value_or(0);
  item.num = 1;
  return item;
}

// The parent and the position node may both be null: the cell is still built and returned, merely
// not placed or not attached.
engine::RefPtr<BaseCell> MakeExpCell(engine::Node* parent, engine::Node* at, const std::string& name) {
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  cell->SetName(name);
  if (at) cell->SetPosition(at->GetPosition().x, at->GetPosition().y);
  const ItemDataWrapper item = ExpItem();
  if (item.item_id > 0) cell->SetData(item);
  if (parent) parent->AddChild(cell, 10);
  return cell;
}

int RoleVip() {
  if (!RoleData::Instance) return 0;
  // The bounds make the narrowing to int harmless and turn a negative grade into 0.
  return static_cast<int>(std::clamp<std::int64_t>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE), 0, 1000));
}

std::string MoneyName(int type) { return Language::Get("Equipment", "Money_type", type).value_or(""); }

}  // namespace

// Works out the experience a claim row shows. Rows from position 5 on also count the lost
// experience: with 50000 gained, 20000 lost and a rate of 2, row 5 gives 70000 / 10000 * 2 = 14,
// and row 4 gives 10. Fractions are rounded down.
std::int64_t SmszClaimExp(int pos, std::int64_t gained, std::int64_t lost, int exp_rate) {
  // The sum is formed in floating point, since adding two large 64-bit integers could overflow.
  long double base = static_cast<long double>(gained);
  if (pos >= 5) base += static_cast<long double>(lost);
  const long double v = std::floor(base / 10000 * exp_rate);
  // Saturate: a hostile summary must not overflow the conversion back.
  constexpr long double kMax = static_cast<long double>(std::numeric_limits<std::int64_t>::max() / 2);
  // The clamp must come before the cast, as converting an out-of-range floating value to an
  // integer is undefined. Half the maximum is used because it still fits after rounding where long
  // double is no wider than double; the full maximum would round up to 2^63.
  return static_cast<std::int64_t>(std::clamp(v, -kMax, kMax));
}

// ---- claim rows ----

void RewardItemRender::CreateChild() {
  BuildFromLayout();
  cell_ = MakeExpCell(this, FindNode("ph_reward_item"), "smsz_reward_cell");
  // The cell and the button do the same, so a tap on either claims the row.
  XUI::AddClickEventListener(cell_.get(), [this](engine::Node*) { Claim(); });
  XUI::AddClickEventListener(FindNode("btn_claim"), [this](engine::Node*) { Claim(); });
  if (engine::Node* cost = FindNode("lbl_cost")) {
    effect_ = HandleRenderUnit::CreateEffect(std::to_string(kPriceEffect), cost);
    if (effect_) effect_->SetName("smsz_cost_effect");
  }
}

void RewardItemRender::Claim() const {
  // Sends the row's own pos, not its place in the grid, and does nothing while the row has no
  // data.
  if (const auto* row = GetDataAs<SmszRewardEntry>()) FubenCtrl::GetFubenReward(row->pos);
}

void RewardItemRender::OnFlush() {
  const auto* row = GetDataAs<SmszRewardEntry>();
  if (!row) return;
  SetName("smsz_reward_row_" + std::to_string(row->pos));
  // Without a summary the defaults of SmszResult stand in.
  FubenData::SmszResult sum;
  if (FubenData::Instance && FubenData::Instance->GetRewardData()) sum = *FubenData::Instance->GetRewardData();
  auto* cost = FindNode<engine::Text>("lbl_cost");
  auto* btn = FindNode<engine::Widget>("btn_claim");
  // A free row can be claimed whatever was earned. A priced one is enabled only with some
  // experience gained, so that nobody pays for nothing. Each branch sets text, colour, effect and
  // button anew, because the row may have shown the other kind before.
  if (row->count == 0) {
    if (cost) {
      cost->SetString(Language::Text("Fuben", "Free"));
      cost->SetTextColor({255, 255, 255});
    }
    if (effect_) effect_->SetVisible(false);
    if (btn) {
      btn->SetEnabled(true);
      btn->SetBright(true);
    }
  } else {
    if (cost) {
      cost->SetString(FormatText("%d%s", row->count, MoneyName(row->consume_type)));
      cost->SetTextColor({255, 255, 0});
    }
    if (effect_) effect_->SetVisible(true);
    if (btn) {
      btn->SetEnabled(sum.had_exp > 0);
      btn->SetBright(sum.had_exp > 0);
    }
  }
  if (auto* t = FindNode<engine::Text>("lbl_exp_val"))
    t->SetString(FormatText(Language::Text("Fuben", "Exp_Count"),
                            SmszClaimExp(row->pos, sum.had_exp, sum.drop_exp, row->exp_rate)));
  if (auto* t = FindNode<engine::Text>("lbl_exp_time"))
    t->SetString(FormatText(Language::Text("Fuben", "JinYan"), row->exp_rate));
  // A row without a VIP level gets an empty string, which clears any text left from earlier data.
  if (auto* t = FindNode<engine::Text>("txt_vip_level"))
    t->SetString(row->vip_1 > 0 ? FormatText(Language::Text("Fuben", "Desc_1"), row->vip_1) : std::string());
}

// ---- the settlement ----

FubenRewardView::FubenRewardView() : XuiBaseView(ViewName::RewardGet) {
  is_modal = true;
  texture_path_list = {"res/xui/fuben.png", "res/xui/mainui.png", "res/xui/charge.png", "res/xui/strength_fb.png"};
  config_tab = {XuiConfigEntry{"fuben_child_view_ui_cfg", 2, {0}}};
}

FubenRewardView::~FubenRewardView() = default;

void FubenRewardView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  engine::Node* page = GetNode("layout_smsz_reward");
  const std::optional<XuiPlaceholder> area = GetPlaceholder("ph_reward_grid");
  if (page && area) {
    // Copied out of the placeholder so that the render factory below can own it; area is gone once
    // this method returns.
    const nlohmann::json row = area->template_node;
    grid_ = std::make_unique<BaseGrid>();
    BaseGrid::Config c;
    c.col = kRows;
    c.row = 1;
    c.w = area->w;
    c.h = area->h;
    // One page of kRows cells, each of them a full claim row.
    c.cell_count = kRows;
    c.itemRender = [row] { return engine::RefPtr<BaseRender>(engine::MakeRef<RewardItemRender>(row)); };
    grid_->CreateCells(c);
    grid_->SetGridName("smsz_reward_grid");
    grid_->SetSelectEnabled(false);
    if (grid_->GetView()) {
      grid_->GetView()->SetPosition(area->x, area->y);
      page->AddChild(grid_->GetView(), 10);
    }
  }
  // The view registers itself, so a guide looking for a claim button is answered by
  // GetGuideNodeByData.
  guide_token_ = ClientCommonButtonDic::Set(CommonButtonType::SMSZ_REWARD_GRID, static_cast<GuideElement*>(this));
  // The settlement belongs to the scene it was earned in, so a finished scene change closes it.
  scene_binding_ = ScopedBinding(GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) {
    if (IsOpen()) Close();
  }));
}

// Finds a row by its pos rather than its place in the grid, and returns its claim button. A value
// that is not an integer, an unknown pos or a missing grid gives null.
engine::Node* FubenRewardView::GetGuideNodeByData(const nlohmann::json& data) {
  if (!grid_ || !data.is_number_integer()) return nullptr;
  for (BaseRender* cell : grid_->GetAllCell()) {
    auto* r = dynamic_cast<RewardItemRender*>(cell);
    const auto* row = r ? r->GetDataAs<SmszRewardEntry>() : nullptr;
    if (row && row->pos == data.get<int>()) return r->Find("btn_claim");
  }
  return nullptr;
}

void FubenRewardView::ShowIndexCallBack(int /*tab*/) { Refresh(); }

void FubenRewardView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) { Refresh(); }

void FubenRewardView::ReleaseCallBack() {
  guide_token_.Reset();
  scene_binding_.Reset();
  grid_.reset();
}

// Writes the totals and then resets the grid's data, so the rows recompute from the same summary.
// It serves both showing and flushing.
void FubenRewardView::Refresh() {
  FubenData::SmszResult sum;
  if (FubenData::Instance && FubenData::Instance->GetRewardData()) sum = *FubenData::Instance->GetRewardData();
  auto set = [this](std::string_view name, std::int64_t v) {
    if (auto* t = GetNode<engine::Text>(name)) t->SetString(std::to_string(v));
  };
  set("lbl_kill_mons", sum.monster_num);
  set("lbl_get_exp", sum.had_exp);
  set("lbl_miss_mons", sum.drop_monster);
  set("lbl_lost_exp", sum.drop_exp);
  if (grid_) grid_->SetDataList(FubenData::GetReward());
}

// ---- the sweep confirmation ----

FuBenShiMuSaoZhuSdView::FuBenShiMuSaoZhuSdView() : XuiBaseView(ViewName::SmszSdView) {
  is_modal = true;
  config_tab = {XuiConfigEntry{"itemtip_ui_cfg", 30, {kTab}}};
}

FuBenShiMuSaoZhuSdView::~FuBenShiMuSaoZhuSdView() = default;

void FuBenShiMuSaoZhuSdView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  cell_ = MakeExpCell(GetNode("layout_smsz_sd"), GetNode("ph_sd_item"), "smsz_sd_cell");
  XUI::AddClickEventListener(GetNode("btn_sd"), [](engine::Node*) { FubenCtrl::ReqSaoDangSmSz(1); });
  XUI::AddClickEventListener(GetNode("btn_cancel"), [this](engine::Node*) { Close(); });
}

void FuBenShiMuSaoZhuSdView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  // The server's parameters arrive numbered from "1".
  const nlohmann::json* first_param = nullptr;
  // On a value that is not an object, find gives end(), so a flush without opening parameters
  // leaves the experience text as it was.
  if (auto it = param_t.find("OnOpenView"); it != param_t.end()) {
    if (it->is_object() && it->contains("1")) first_param = &(*it)["1"];
    // An array carries the same first parameter at index 0.
    if (it->is_array() && !it->empty()) first_param = &(*it)[0];
  }
  if (first_param) {
    const nlohmann::json& first = *first_param;
    std::optional<std::int64_t> n;
    if (first.is_string()) {
      const std::string& s = first.get_ref<const std::string&>();
      char* end = nullptr;
      // strtoll sets errno on overflow but never clears it, so an old error would otherwise reject
      // a good number.
      errno = 0;
      const long long v = std::strtoll(s.c_str(), &end, 10);
      // The whole string has to be a number in range: "120" passes, while "", "12a" and a value
      // too big for long long are dropped and leave the text unchanged.
      if (!s.empty() && end && *end == '\0' && errno == 0) n = v;
    } else if (first.is_number_integer()) {
      n = first.get<std::int64_t>();
    }
    if (n)
      if (auto* t = GetNode<engine::Text>("txt_exp_max"))
        t->SetString(FormatText(Language::Text("Fuben", "SmSzCanGetRewardExp"), RoleData::ToStringByNumber(*n)));
  }
  const int vip = RoleVip();
  const std::optional<int> rate = FubenData::GetExpRade(vip);
  // With no rate for this VIP level, the text shows 1.
  if (auto* t = GetNode<engine::Text>("txt_exp_rade"))
    t->SetString(FormatText(Language::Text("Fuben", "SmSzCanGetRewardLevel"), rate.value_or(1)));
  std::string price;
  if (const std::optional<ServerConsume> c = FubenData::GetSdConsumebyVipLevel(vip)) {
    // A positive type means a currency, which is looked up as its virtual item to get a name;
    // otherwise the price names an item directly.
    const int id = c->type > 0 ? ItemData::GetVirtualItemId(c->type).value_or(0) : c->id;
    const ItemConfigPtr cfg = ItemData::Config(id);
    price = FormatText(Language::Text("Fuben", "BoolSd"), c->count, cfg ? cfg->name : std::string());
  }
  // Set even without a price, so that the text of an earlier flush does not linger.
  if (auto* t = GetNode<engine::Text>("txt_sd_desc")) t->SetString(price);
}
