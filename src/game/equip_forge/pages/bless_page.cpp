/*
 * Draws the bless tab from the compose model and sends its raise requests. InitPage builds the
 * lists, bars and star pointers before it binds events, because the handlers write to those
 * widgets. A click on the raise button only sends a request; the new state arrives with
 * COMPOSE_UPDATE, and Refresh then redraws stars, cost, rate and power. Refresh stores the normal
 * rate in showRate and SetGoldSelect writes the label, so they must run in that order. DeleteMe
 * nulls the view, which the public redraw methods test before touching a node.
 */
#include "game/equip_forge/pages/bless_page.h"

#include <optional>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/text.h"
#include "game/bag/bag_data.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/compose/cell/compose_shop_cells.h"
#include "game/compose/compose_ctrl.h"
#include "game/compose/compose_data.h"
#include "game/compose/compose_event_type.h"
#include "game/equip_forge/pages/forge_page_kit.h"
#include "game/events/welfare_event_type.h"
#include "game/role/role_data.h"
#include "game/shop/shop_data.h"
#include "game/tips/way_row.h"

namespace {

constexpr double kPaneGap = 10;

// Widens the config values to the double that AttrRecord holds and keeps their order.
std::vector<AttrRecord> Records(const ComposeAttrList& list) {
  std::vector<AttrRecord> out;
  out.reserve(list.size());
  for (const ComposeAttr& a : list) out.push_back({a.type, static_cast<double>(a.value)});
  return out;
}

}  // namespace

EqpBlessPage::~EqpBlessPage() = default;

// Splits the rate by 100 and writes up to two decimals without trailing zeros. 2505 gives whole 25
// and frac 5, so the tens digit 0 is written first and the result is "25.05%"; 2550 gives frac 50
// and stops at "25.5%".
std::string EqpBlessPage::RateText(std::int64_t rate) {
  const std::int64_t whole = rate / 100;
  std::int64_t frac = rate % 100;
  if (frac < 0) frac = -frac;
  std::string s = std::to_string(whole);
  if (frac != 0) {
    s += "." + std::to_string(frac / 10);
    if (frac % 10 != 0) s += std::to_string(frac % 10);
  }
  return s + "%";
}

// Stars count from 1 as in the layout names, the array from 0: star 12 is element 11. Outside that
// range the result is null, so callers test it.
engine::ImageView* EqpBlessPage::GetStar(int i) const {
  return i >= 1 && i <= kStars ? stars_t[static_cast<std::size_t>(i - 1)] : nullptr;
}

void EqpBlessPage::InitPage(XuiBaseView* v) {
  view = v;
  if (!view) return;
  CreateViewElement();
  // Needs buy_scroll_list, which CreateViewElement has just made.
  UpdateShop();
  InitEvent();
  old_star = 0;
  // The held reference keeps a repeated InitPage from stacking a second effect on the button.
  if (engine::Node* btn = view->GetNode("btn_bless_jump_privcard"); btn && !privcard_btn_eff)
    privcard_btn_eff = HandleRenderUnit::CreateEffect("37", btn, -100);
}

void EqpBlessPage::CreateViewElement() {
  // Refresh later chooses between the raise group and the full text; until it has a compose state
  // both stay hidden.
  for (std::string_view hidden : {"upcontainer_3", "txt_full_3", "useGoldPane"})
    if (engine::Node* n = view->GetNode(hidden)) n->SetVisible(false);
  buy_scroll_list =
      ForgePageKit::MakeCellList(view, "ph_bless_shop_list", "layout_bless_shop",
                                 MakeRenderFactory<ComposeShopItemRender>(), ComposeShopItemRender::kWidth, 2);
  way_list = ForgePageKit::MakeCellList(view, "ph_bless_way_list", "layout_bless_way",
                                        MakeRenderFactory<ComposeWayItem>(), ComposeWayItem::kWidth, 1);
  if (way_list) {
    std::vector<WayTipRow> ways;
    // A missing source list counts as empty, and rows that FromWayRow gives no tip row for are
    // left out.
    for (const WayRow& row : BagData::GetShortageItemFrom(0, kBlessItem).value_or(std::vector<WayRow>{}))
      if (std::optional<WayTipRow> way = FromWayRow(row)) ways.push_back(std::move(*way));
    way_list->SetDataList(ways);
  }
  for (int i = 1; i <= kStars; ++i)
    stars_t[static_cast<std::size_t>(i - 1)] = view->GetNode<engine::ImageView>("img_bless_lv_" + std::to_string(i));
  role_cap = ForgePageKit::MakeNumberBar(view, "ph_bless_power", "layout_bless", "bless_power_num",
                                         ResPath::GetCommonPath("num_102_"));
  bless_star = ForgePageKit::MakeNumberBar(view, "ph_bless_star", "layout_bless_level", "bless_star_num",
                                           ResPath::GetFightRoot("o_"));
  if (auto* msg = view->GetNode<engine::RichText>("needGoldMessage"))
    RichTextUtil::ParseRichText(msg, Language::Text("EquipForge", "BlessMessage"), 19, Str2C3b("d3d39e"));
  if (auto* interp = view->GetNode<engine::RichText>("rich_bless_interp"))
    RichTextUtil::ParseRichText(
        interp, Language::Get("Artifact", "Content", 10).value_or(Language::Text("EquipForge", "BlessInterp")), 20,
        Str2C3b("a8a58b"));
  // Runs last because it touches the panes and the rate label, which shows whatever showRate holds
  // until Refresh works it out.
  SetGoldSelect(false);
}

void EqpBlessPage::InitEvent() {
  // Clearing first keeps a repeated InitPage from handling each event twice.
  bindings_.clear();
  bindings_.emplace_back(
      GlobalEventSystem::Bind(ComposeEventType::COMPOSE_UPDATE, [this](int, bool answer) { Refresh(answer); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(ShopEventType::FAST_SHOP_DATA_UPDATE, [this] { UpdateShop(); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange& c) {
    // A LIST change refreshes whatever its item id; other changes count only for the bless item.
    if (c.change_type == ITEM_CHANGE_TYPE::LIST || c.item_id == kBlessItem) Refresh(false);
  }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(WelfareEventType::UNLIMIT_PRIVCARD_DATA_CHANGE, [this] { UpdataPrivcardRemind(); }));
  XUI::AddClickEventListener(view->GetNode("btn_bless_uplv"), [this](engine::Node*) {
    // The second argument is 1 for the sure raise and 0 for the plain one. The page itself waits
    // for the answer.
    if (ComposeCtrl::Instance) ComposeCtrl::Instance->SendUpLevelReq(kType, gold_select_ ? 1 : 0);
  });
  for (std::string_view box : {"needGoldSelectBg", "needGoldBg"})
    XUI::AddClickEventListener(view->GetNode(box), [this](engine::Node*) { SetGoldSelect(!gold_select_); });
  XUI::AddClickEventListener(view->GetNode("btn_bless_jump_privcard"),
                             [](engine::Node*) { ForgePageKit::JumpPrivcard(kPrivcardJump); });
}

void EqpBlessPage::Refresh(bool answer) {
  if (!view || !ComposeData::Instance) return;
  const std::optional<ComposeTrackState> state = ComposeData::Instance->GetComposeDataByType(kType);
  if (!state) return;
  ++refresh_count_;
  const int s = state->star;
  // Step 0 is looked up as step 1. The next star rolls over past kStars: step 2 star 5 looks for
  // step 2 star 6, but step 2 star 12 looks for step 3 star 1.
  const int t = state->step == 0 ? 1 : state->step;
  const int next_step = s + 1 > kStars ? t + 1 : t;
  const int next_star = s + 1 > kStars ? 1 : s + 1;
  if (role_cap) role_cap->SetNumber(ForgePageKit::Power(Records(ComposeData::GetLvPropertyAttrs(kType, t, s))));
  if (bless_star) bless_star->SetNumber(s);

  const std::optional<ComposeStarCfg> cur_row = ComposeData::GetComposeUpCfg(kType, t, s);
  const std::optional<ComposeStarCfg> next_row = ComposeData::GetComposeUpCfg(kType, next_step, next_star);
  // The price comes from the current star's row, or from the activation row when there is no such
  // row. A row with an empty price leaves cost unset, which below means a need of 0 of kBlessItem.
  std::optional<ComposeConsume> cost;
  if (cur_row && !cur_row->consumes.empty()) {
    cost = cur_row->consumes.front();
  } else if (!cur_row) {
    const std::optional<ComposeStarCfg> active = ComposeData::GetComposeActiveCfg(kType, 1);
    if (active && !active->consumes.empty()) cost = active->consumes.front();
  }

  // The money price is the second entry of oneKeyConsumes, so fewer than two entries means no sure
  // raise. The same test guards the row access and the index below.
  const bool sure_raise = cur_row && cur_row->oneKeyConsumes.size() >= 2;
  if (engine::Node* pane = view->GetNode("useGoldPane")) pane->SetVisible(sure_raise);
  if (sure_raise) {
    const ComposeConsume& money = cur_row->oneKeyConsumes[1];
    const std::int64_t have = RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(money.type) : 0;
    if (auto* gold = view->GetNode<engine::Text>("bl_needGoldText")) {
      gold->SetString(std::to_string(money.count));
      const COLOR3B& c = have >= money.count ? COLOR3B::GREEN : COLOR3B::RED;
      gold->SetTextColor({c.r, c.g, c.b});
    }
  }

  auto* cost_text = view->GetNode<engine::Text>("txt_bless_cost_1");
  // No row for the next star means there is nothing left to raise, so the price gives way to the
  // top-level text.
  if (next_row) {
    const std::int64_t need = cost ? cost->count : 0;
    const int item = cost ? cost->id : kBlessItem;
    const bool enough = ForgePageKit::ShowCost(cost_text, ForgePageKit::BagCount(item), need);
    ForgePageKit::SetBtnEffect(view->GetNode("btn_bless_uplv"), btn_eff, enough);
    ForgePageKit::LoadFitted(view->GetNode<engine::ImageView>("bless_cost_icon"), ForgePageKit::ItemIcon(item));
    // A row without showRate counts as 10000, written as "100%". Star 0 shows 100% whatever its
    // row holds.
    showRate = s > 0 && cur_row ? RateText(cur_row->showRate.value_or(10000)) : "100%";
  } else {
    ForgePageKit::SetBtnEffect(view->GetNode("btn_bless_uplv"), btn_eff, false);
    ForgePageKit::ShowGreen(cost_text, Language::Text("Compose", "Top_level"));
    showRate = "100%";
  }
  // A row without the sure raise turns the option off.
  SetGoldSelect(sure_raise && gold_select_);
  if (engine::Node* group = view->GetNode("upcontainer_3")) group->SetVisible(next_row.has_value());
  if (engine::Node* full = view->GetNode("txt_full_3")) full->SetVisible(!next_row);
  // With s = 3, stars 1 to 3 are lit and 4 to 12 are grey.
  for (int i = 1; i <= kStars; ++i)
    if (engine::ImageView* star = GetStar(i)) star->SetGrey(s < i);

  if (answer) {
    if (s > old_star) {
      PlayEffect(kSuccessEffect);
      if (AudioManager::Instance) AudioManager::Instance->PlayEffectById(kRaiseSound);
    } else {
      PlayEffect(kFailEffect);
    }
  }
  // Stored after the comparison, and on plain refreshes too, so an answer is compared with the
  // star last shown.
  old_star = s;
  UpdataPrivcardRemind();
}

void EqpBlessPage::PlayEffect(int effect_id) {
  // Made on first use and then shared by both effects, until DeleteMe drops it.
  if (!play_eff) play_eff = ForgePageKit::MakeEffectSprite(view, "blessPane", -5, -40);
  ForgePageKit::PlayOnce(play_eff.get(), effect_id, FrameTime::Effect);
  last_effect_ = effect_id;
  ++effect_plays_;
}

// The choice is kept even without a view. The third pane's visibility must be set before
// PlaceCostPanes, which lays out only visible panes.
void EqpBlessPage::SetGoldSelect(bool on) {
  gold_select_ = on;
  if (!view) return;
  if (engine::Node* tick = view->GetNode("needGoldSelectBg")) tick->SetVisible(on);
  if (engine::Node* pane = view->GetNode("needPane3")) pane->SetVisible(on);
  PlaceCostPanes();
  if (auto* rate = view->GetNode<engine::Text>("txt_bl_suc_rate")) rate->SetString(on ? "100%" : showRate);
}

void EqpBlessPage::PlaceCostPanes() {
  // The shown panes side by side, centred where the first two stand in the layout.
  std::vector<engine::Node*> panes;
  for (std::string_view name : {"needPane1", "needPane2", "needPane3"})
    if (engine::Node* p = view->GetNode(name); p && p->IsVisible()) panes.push_back(p);
  engine::Node* parent = panes.empty() ? nullptr : panes.front()->GetParent();
  if (!parent) return;
  // Starts one gap below zero because the loop adds a gap for each pane, one more than there are
  // spaces between them. Two panes of 100 give -10 + 110 + 110 = 210; in a parent 400 wide they go
  // to x = 95 and x = 205.
  double width = -kPaneGap;
  for (engine::Node* p : panes) width += p->GetContentSize().width + kPaneGap;
  double x = (parent->GetContentSize().width - width) / 2;
  for (engine::Node* p : panes) {
    p->SetPositionX(x);
    x += p->GetContentSize().width + kPaneGap;
  }
}

void EqpBlessPage::UpdateShop() {
  if (!view) return;
  // Without shop data an empty list is set, so old rows do not stay on show.
  const std::vector<QuickBuyItem> items = ShopData::Instance
                                              ? ShopData::Instance->GetShopQuickBuyItem(QuicklyBuyType::Type_1)
                                              : std::vector<QuickBuyItem>{};
  if (buy_scroll_list) buy_scroll_list->SetDataList(items);
}

void EqpBlessPage::UpdataPrivcardRemind() {
  if (view) ForgePageKit::UpdatePrivcardRemind(view->GetNode("bless_jump_privcard_remind"), kPrivcardJump);
}

void EqpBlessPage::DeleteMe() {
  // Bindings go first, since their handlers use the widgets released below.
  bindings_.clear();
  buy_scroll_list.reset();
  way_list.reset();
  // These are plain pointers to the view's nodes and must not be used once the view is gone.
  stars_t.fill(nullptr);
  ForgePageKit::DropEffects(play_eff, btn_eff, privcard_btn_eff);
  role_cap = nullptr;
  bless_star = nullptr;
  view = nullptr;
}
