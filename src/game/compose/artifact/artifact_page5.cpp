/*
 * Draws the double-knife track from the state held in ComposeData and turns taps into requests to
 * the server. InitPage builds the nodes and binds the events; after that, UpdateInfo repaints
 * cost, buttons, stars, attributes and power, and may open the step-up window. Compose updates,
 * changes to listed bag items, the diamond tick and UpdateData all lead to UpdateInfo. Picking a
 * step button takes a lighter path, through SelecBtnListCallback to CreateDisplay, which changes
 * the preview but not the track's state. The two paths share now_tier and no_max_level_sign, so
 * UpdateInfo stores the tier before it selects a button.
 */
#include "game/compose/artifact/artifact_page5.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <limits>
#include <utility>

#include "audio/audio_manager.h"
#include "engine/list_view.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/tail_mask.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/compose/artifact/artifact_page.h"
#include "game/compose/compose_ctrl.h"
#include "game/compose/compose_event_type.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/forge_attr_item.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {

using json = nlohmann::json;

// Reads the state afresh on each call, so callers hold a snapshot. Empty means the data singleton
// is absent or has nothing for this track, and callers then leave the display as it is.
std::optional<ComposeTrackState> State() {
  return ComposeData::Instance ? ComposeData::Instance->GetComposeDataByType(ArtifactPage5::kType) : std::nullopt;
}

std::int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

void SetVisible(engine::Node* n, bool on) {
  if (n) n->SetVisible(on);
}

engine::Color3B Colour(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// Saturates instead of wrapping: a 128-bit result beyond the 64-bit range becomes the nearest
// limit. Callers do their sums in __int128 and narrow here.
std::int64_t Clamp64(__int128 v) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v > kMax ? kMax : v < kMin ? kMin : v);
}

// Hundredths as a per-cent text: 550 -> "5.5%", 10200 -> "102%".
std::string Percent(std::int64_t hundredths) {
  const bool negative = hundredths < 0;
  // Negating in unsigned arithmetic keeps the lowest int64 value defined, where a signed negation
  // would overflow.
  const std::uint64_t abs =
      negative ? 0 - static_cast<std::uint64_t>(hundredths) : static_cast<std::uint64_t>(hundredths);
  std::string out = (negative ? "-" : "") + std::to_string(abs / 100);
  if (const std::uint64_t frac = abs % 100; frac != 0) {
    char buf[4];
    // The two-digit padding keeps the place value: 505 gives "05" and so "5.05%", not "5.5%". A
    // trailing zero is then dropped, so -50 becomes "-0.5%".
    std::snprintf(buf, sizeof buf, "%02" PRIu64, frac);
    std::string digits(buf);
    if (digits.back() == '0') digits.pop_back();
    out += "." + digits;
  }
  return out + "%";
}

// Empty when the entry is missing or costs nothing, so it can be chained directly onto StarRow or
// an activation entry.
std::optional<ComposeConsume> FirstConsume(const std::optional<ComposeStarCfg>& entry) {
  if (!entry || entry->consumes.empty()) return std::nullopt;
  return entry->consumes.front();
}

// Stars count from 1 while the vector counts from 0: star 1 reads stars[0]. Star 0, a track not
// yet started, and a star past the end give nothing.
std::optional<ComposeStarCfg> StarRow(const ComposeStepCfg& step, int star) {
  if (star < 1 || star > static_cast<int>(step.stars.size())) return std::nullopt;
  return step.stars[static_cast<std::size_t>(star - 1)];
}

}  // namespace

// ---- the step button ------------------------------------------------------------------------

void DoubleKnifeBtnCell::CreateChild() {
  BuildFromLayout();
  ::SetVisible(FindNode("selectbg"), false);
}

// The cell's index is also the texture suffix: button 3 loads "small_sd_name_3" and "icon_3".
// Condition text and selection frame are set again at the end, so a refilled cell matches the
// current state.
void DoubleKnifeBtnCell::OnFlush() {
  const DoubleKnifeBtnData* row = GetDataAs<DoubleKnifeBtnData>();
  if (!row) return;
  if (auto* need = FindNode<engine::Text>("equip_upgrade_need"))
    need->SetString(row->name + Language::Text("Artifact", "DoubleKnifeNeedUpgradeText"));
  const std::string n = std::to_string(GetIndex());
  if (auto* name = FindNode<engine::ImageView>("equip_name"))
    name->LoadTexture(ResPath::GetDoubleKnifePath("small_sd_name_" + n));
  if (auto* icon = FindNode<engine::ImageView>("equip_icon"))
    icon->LoadTexture(ResPath::GetDoubleKnifePath("icon_" + n));
  FlushCondText();
  OnSelectChange(IsSelect());
}

void DoubleKnifeBtnCell::OnSelectChange(bool selected) { ::SetVisible(FindNode("selectbg"), selected); }

void DoubleKnifeBtnCell::FlushCondText() {
  engine::Node* need = FindNode("equip_upgrade_need");
  const std::optional<ComposeTrackState> state = State();
  if (!need || !state) return;
  // A step of 0 counts as 1, so button 1 never shows the condition. At step 3 it is hidden on
  // buttons 1 to 3 and shown from button 4 on.
  need->SetVisible(std::max(state->step, 1) < GetIndex());
}

// ---- the page -------------------------------------------------------------------------------

ArtifactPage5::ArtifactPage5() = default;
ArtifactPage5::~ArtifactPage5() = default;

// Null without a view or when the layout lacks the node. Callers check for it or go through a
// null-tolerant helper or cast.
engine::Node* ArtifactPage5::Find(std::string_view name) const { return view ? view->GetNode(name) : nullptr; }

// May be called again on a live page: the old elements are torn down before the new view is
// stored. A now_tier of 0 makes each step button count as inactive until UpdateInfo stores the
// real step.
void ArtifactPage5::InitPage(XuiBaseView* v) {
  if (view) DeleteMe();
  view = v;
  if (!view) return;
  CreateViewElement();
  InitEvent();
  now_tier = 0;
  no_max_level_sign = true;
  is_use_zuanshi = 0;
}

void ArtifactPage5::CreateViewElement() {
  // The mask bit is inverted: 0 means the second weapon shows, so the tick is visible when the bit
  // is clear.
  SetHook("img_setting_hook5", ((RoleAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK) >> kShowBit) & 1) == 0);
  SetVisible(Find("layout_upgrade_bar"), false);
  engine::Node* root = Find("layout_page5");
  btn_list = MakeLayoutList<DoubleKnifeBtnCell>(*view, root, "page5_btn_list", "page5_btn_cell",
                                                {.name = "page5_btn_list", .interval = 10, .z = 10});
  if (btn_list) {
    TakeTailMask(btn_list.get(), Find("list_part"));
    btn_list->SetSelectCallBack([this](BaseRender* cell, int index) { SelecBtnListCallback(cell, index); });
    std::vector<DoubleKnifeBtnData> rows;
    const std::vector<ComposeStepCfg> steps = ComposeData::GetComposeCfg(kType);
    // Each row carries the name of the step before it. Steps A, B, C give the rows "", A, B, so
    // button 2 asks for A. The first name stays empty because step 1 has no predecessor.
    for (std::size_t i = 0; i < steps.size(); ++i) rows.push_back({i == 0 ? std::string() : steps[i - 1].name});
    btn_list->SetDataList(rows);
  }
  if (std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_power_num"); ph && root) {
    power_bar = NumberBar::Create();
    power_bar->SetName("double_knife_power");
    power_bar->SetRootPath(ResPath::GetCommonPath("num_102_"));
    power_bar->SetSpace(-4);
    power_bar->SetGravity(NumberBarGravity::Center);
    power_bar->SetPosition(ph->x, ph->y);
    power_bar->SetNumber(0);
    root->AddChild(power_bar, 20);
  }
  // Holds pointers to the two members so that one loop body can fill both lists. A list that could
  // not be made stays null and is skipped here and in FillAttrList.
  for (auto [list, ph, next] : {std::tuple{&cur_attr_list, "ph_cur_attr_list5", false},
                                std::tuple{&nxt_attr_list, "ph_nxt_attr_list5", true}}) {
    *list = MakeForgeAttrList(view, ph, "layout_page5", "ph_attr_5", next);
    if (!*list) continue;
    (*list)->SetItemsInterval(-4);
    if ((*list)->GetView()) (*list)->GetView()->SetTouchEnabled(false);
  }
  stars_t.clear();
  if (engine::Node* row = Find("layout_star_list"))
    for (int i = 1; i <= kStarCount; ++i) stars_t.emplace_back(row->GetChildByName("star5_" + std::to_string(i)));
  CreateExplain();
  // With no state yet the first one seen is the baseline, so a late first push opens no pop-up.
  old_step.reset();
  // Uses the same floor of 1 as UpdateInfo; otherwise going from step 0 to step 1 would look like
  // a step change.
  if (auto state = State()) old_step = std::max(state->step, 1);
  SetHook("img_setting_hook5_1", false);
}

void ArtifactPage5::CreateExplain() {
  auto* scroll = dynamic_cast<engine::ScrollView*>(Find("explain_text"));
  if (!scroll) return;
  auto rich = engine::MakeRef<engine::RichText>();
  rich->SetName("double_knife_explain");
  rich->SetWrapWidth(240);
  RichTextUtil::ParseRichText(rich.get(), Language::Get("Artifact", "DoubleKnifeExplain").value_or(""));
  const engine::Size view_size = scroll->GetContentSize();
  const double text_h = rich->GetLaidOutSize().height;
  // The container is at least as tall as the visible area. Text 300 high in a 200 area gives 320,
  // with its top edge at 310; text 100 high gives 200, with its top at 190. Either way a margin of
  // 10 stays above the text.
  const double inner_h = std::max(text_h + 20, view_size.height);
  scroll->SetInnerContainerSize({view_size.width, inner_h});
  rich->SetAnchorPoint({0, 1});
  rich->SetPosition(10, inner_h - 10);
  scroll->AddToContainer(rich);
  scroll->JumpToTop();
}

void ArtifactPage5::InitEvent() {
  // Dropping earlier bindings first keeps a second call from handling each event twice.
  bindings_.clear();
  bindings_.emplace_back(GlobalEventSystem::Bind(ComposeEventType::COMPOSE_UPDATE,
                                                 [this](int, bool play_effect) { UpdateInfo(play_effect); }));
  bindings_.emplace_back(GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE,
                                                 [this](const BagItemChange& c) { OnItemChangeCallback(c); }));
  XUI::AddClickEventListener(Find("btn_up5"), [this](engine::Node*) { OnClickUpLv(); });
  XUI::AddClickEventListener(Find("btn_up5_1"), [this](engine::Node*) { OnClickUpLv2(); });
  XUI::AddClickEventListener(Find("img_check5"), [this](engine::Node*) { ShowSkin(); });
  XUI::AddClickEventListener(Find("img_check5_1"), [this](engine::Node*) { UseZuanShi(); });
}

void ArtifactPage5::UpdateData(const json&) {
  if (ComposeCtrl::Instance) ComposeCtrl::Instance->SendBarUpLevelReq(kType);
  UpdateInfo(false);
}

// Bindings go first so that no event reaches a page half torn down. The view is cleared last, and
// from then on UpdateInfo returns at once and Find yields null. InitPage can build the page again
// afterwards.
void ArtifactPage5::DeleteMe() {
  bindings_.clear();
  if (model) {
    model->StopAllActions();
    model->RemoveFromParent();
  }
  model = nullptr;
  cur_attr_list.reset();
  nxt_attr_list.reset();
  if (power_bar) power_bar->RemoveFromParent();
  power_bar = nullptr;
  btn_list.reset();
  if (play_eff) play_eff->Stop();
  play_eff = nullptr;
  stars_t.clear();
  view = nullptr;
}

// A tick's visibility is its stored state; a missing node reads as off.
bool ArtifactPage5::IsHookOn(std::string_view hook) const {
  engine::Node* n = Find(hook);
  return n && n->IsVisible();
}

void ArtifactPage5::SetHook(std::string_view hook, bool on) { SetVisible(Find(hook), on); }

void ArtifactPage5::SetCostIcon(int item_id) {
  auto* icon = dynamic_cast<engine::ImageView*>(Find("cost_icon_5"));
  if (!icon) return;
  // The star item's id serves directly as its icon id, so no item configuration is needed. Other
  // items take the icon from their configuration, and without one the previous icon stays.
  if (item_id == kStarItem) {
    icon->LoadTexture(ResPath::GetItem(kStarItem));
    return;
  }
  ItemConfigPtr cfg = ItemData::Config(item_id);
  if (cfg) icon->LoadTexture(ResPath::GetItem(cfg->icon));
}

void ArtifactPage5::ShowCost(int item_id, std::int64_t have, std::int64_t need) {
  SetCostIcon(item_id);
  if (auto* t = dynamic_cast<engine::Text*>(Find("txt_cost_5"))) {
    t->SetString(std::to_string(have) + "/" + std::to_string(need));
    t->SetTextColor(Colour(need <= have ? COLOR3B::GREEN : COLOR3B::RED));
  }
  // With 3 held and 5 needed, the shortfall of 2 costs 2 * 200 = 400 diamonds; with enough items
  // the text shows 0. The product is formed in 128 bits and clamped, so large counts cannot
  // overflow.
  const std::int64_t diamonds = have < need ? Clamp64((__int128{need} - have) * kDiamondsPerItem) : 0;
  if (auto* r = dynamic_cast<engine::RichText*>(Find("cost")))
    RichTextUtil::ParseRichText(r, FormatText(Language::Text("Artifact", "GoldReplaceTips"), diamonds), 20);
}

// Later blocks deliberately override earlier ones: the general cost is drawn first, then the
// full-step or last-step case, then the star 0 case. Moving a block changes which setting wins.
// The function returns without touching the page when view, state or step row is missing.
void ArtifactPage5::UpdateInfo(bool play_effect) {
  if (!view) return;
  const std::optional<ComposeTrackState> state = State();
  if (!state) return;
  const int star = std::max(state->star, 0);
  const int step = std::max(state->step, 1);
  const std::optional<ComposeStepCfg> row = ComposeData::GetComposeStepCfg(kType, step);
  // Without the step's row the track's configuration is missing: nothing to show.
  if (!row) return;
  const int stars = static_cast<int>(row->stars.size());
  // Taking the number of steps as the last step's number requires steps numbered 1 to n without
  // gaps.
  const int last_step = static_cast<int>(ComposeData::GetComposeCfg(kType).size());

  now_tier = step;
  select_index = step;
  if (btn_list) {
    btn_list->SetSelectItemToTop(step);
    // Only buttons up to the current step can lose their condition text, so the ones above are
    // left alone. The count bound and the cast cover a step beyond the list and cells that are not
    // there.
    for (int i = 1; i <= step && i <= btn_list->GetCount(); ++i)
      if (auto* cell = dynamic_cast<DoubleKnifeBtnCell*>(btn_list->GetItemAt(i))) cell->FlushCondText();
    btn_list->SelectIndex(step);
  }

  // The cost: item 2427 while raising stars.
  std::optional<std::int64_t> need;
  // Star 0 has no star row to read a cost from, so 1 stands in until the activation cost below
  // replaces it. If a later star has no cost entry, need stays empty and the cost text is not
  // redrawn.
  if (star == 0) need = 1;
  else if (auto c = FirstConsume(StarRow(*row, star))) need = c->count;
  std::int64_t have = BagCount(kStarItem);
  if (need) ShowCost(kStarItem, have, *need);
  engine::Node* star_row = Find("layout_star_list");
  SetVisible(Find("layout_is_zuanshi"), star != stars);
  if (step != last_step) {
    // A full step swaps the cost to the item of its tenth star row but keeps the count already
    // found. The diamond choice is cleared along with its tick, so the raise request that follows
    // carries 0. The button swap below tests for ten stars, so the two agree for steps with ten
    // star rows.
    if (star == stars) {
      // A full step is raised with the step's own item.
      if (auto c = FirstConsume(StarRow(*row, kStarCount)); c && need) ShowCost(c->id, BagCount(c->id), *need);
      is_use_zuanshi = 0;
      SetHook("img_setting_hook5_1", false);
    }
    SetVisible(Find("btn_up5"), star != kStarCount);
    SetVisible(star_row, star != kStarCount);
    SetVisible(Find("btn_up5_1"), star == kStarCount);
  } else {
    SetCostIcon(kStarItem);
    SetVisible(Find("btn_up5"), true);
    SetVisible(star_row, true);
    SetVisible(Find("btn_up5_1"), false);
    if (star == stars) {
      // The flag outlives this redraw: later button picks read it to keep the level box hidden and
      // the top-level text shown. This must follow the selection above, because the select
      // callback sets the same two nodes.
      no_max_level_sign = false;
      if (auto* btn = dynamic_cast<engine::Button*>(Find("btn_up5"))) {
        btn->SetTitleText(Language::Text("Role", "HadMaxLevel"));
        btn->SetTouchEnabled(false);
      }
      SetVisible(Find("level_container5"), false);
      SetVisible(Find("txt_top_lv"), true);
      SetVisible(Find("txt_nxt_spec_attr5"), false);
    }
  }
  SetVisible(Find("cost_replace"), is_use_zuanshi == 1);
  // Not yet activated: the cost is the activation item, and there are no stars or diamond option
  // to show. It has to come after the step branches, which make the star row visible.
  if (star == 0) {
    if (auto c = FirstConsume(ComposeData::GetComposeActiveCfg(kType, step)))
      ShowCost(c->id, BagCount(c->id), c->count);
    SetVisible(star_row, false);
    SetVisible(Find("layout_is_zuanshi"), false);
    SetVisible(Find("cost_replace"), false);
  }

  if (play_effect) {
    // The sound plays for any star value, but the sprite needs a star with a live node; star 4
    // uses slot 3.
    if (AudioManager::Instance) AudioManager::Instance->PlayEffectById(ArtifactTrackPage::kStarSound);
    if (star >= 1 && star <= static_cast<int>(stars_t.size()))
      if (engine::Node* node = stars_t[static_cast<std::size_t>(star - 1)].Get())
        SetEffect(ArtifactTrackPage::kStarEffect, node->GetPosition());
  }

  const bool next_step = star >= kStarCount;
  // Finds the point to preview: step 3 star 4 leads to step 3 star 5, and step 3 star 10 to step 4
  // star 1. The limit check keeps the increment from overflowing.
  const int nxt_step = next_step && step < std::numeric_limits<int>::max() ? step + 1 : step;
  const int nxt_star = next_step ? 1 : star + 1;
  SetVisible(Find("txt_not_active_5"), star == 0);

  const ComposeAttrList cur = ComposeData::GetLvPropertyAttrs(kType, step, star);
  const ComposeAttrList nxt = ComposeData::GetLvPropertyAttrs(kType, nxt_step, nxt_star);
  if (power_bar && EquipData::Instance) {
    std::vector<AttrRecord> records;
    for (const ComposeAttr& a : cur) records.push_back({a.type, static_cast<double>(a.value)});
    const int job = static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_PROF));
    power_bar->SetNumber(static_cast<std::int64_t>(EquipData::Instance->GetFightNumByAttrs(job, records)));
  }
  FillAttrList(cur_attr_list.get(), Find("txt_cur_spec_attr5"), step, cur);
  FillAttrList(nxt_attr_list.get(), Find("txt_nxt_spec_attr5"), nxt_step, nxt);

  // The first state seen is only remembered. After that, any difference in step, up or down, opens
  // the success window once, since old_step is updated before the window opens.
  if (!old_step) {
    old_step = step;
  } else if (*old_step != step) {
    old_step = step;
    if (ViewManager::Instance) {
      ViewManager::Instance->Open(ViewName::ArtifaceUpSuccess);
      ViewManager::Instance->FlushView(
          ViewName::ArtifaceUpSuccess, 0, "success",
          json{{"page_type", kType}, {"step_id", step}, {"model_id", std::to_string(row->effect)}, {"name_id", step}});
    }
  }

  // Star i + 1 is grey while it lies above the current star: at star 3, slots 0 to 2 are coloured
  // and slot 3 onward is grey.
  for (std::size_t i = 0; i < stars_t.size(); ++i)
    if (auto* img = dynamic_cast<engine::ImageView*>(stars_t[i].Get())) img->SetGrey(star < static_cast<int>(i) + 1);
}

void ArtifactPage5::FillAttrList(ListView* list, engine::Node* special, int step, const ComposeAttrList& attrs) {
  // Steps 1 and 2 show three lines and quote records 5 and 6; later steps four, and 6 and 7.
  const std::size_t shown = step <= 2 ? 3 : 4;
  const std::size_t first_special = step <= 2 ? 4 : 5;
  if (list) {
    std::vector<AttrRecord> records;
    for (std::size_t i = 0; i < attrs.size() && i < shown; ++i)
      records.push_back({attrs[i].type, static_cast<double>(attrs[i].value)});
    list->SetDataList(RoleData::FormatRoleAttrStr(records));
  }
  // A special line whose records are missing keeps what it showed.
  if (attrs.size() < first_special + 2) return;
  const ComposeAttr& a = attrs[first_special];
  const ComposeAttr& b = attrs[first_special + 1];
  // The second figure is a bonus on top of 100%: a value of 200 becomes 10200 and shows as "102%".
  const std::string text = FormatText(Language::Text("Tip", "ArtifactSpecAttr5"), Percent(a.show_value),
                                      Percent(Clamp64(__int128{b.value} + 10000)));
  if (auto* r = dynamic_cast<engine::RichText*>(special)) RichTextUtil::ParseRichText(r, text, 20);
}

// With now_tier 3, button 5 shows the inactive note, button 3 the action area, and button 2
// neither. The level box shows up to the current step until the track is full.
void ArtifactPage5::SelecBtnListCallback(BaseRender* cell, int index) {
  if (!cell || !cell->GetDataAs<DoubleKnifeBtnData>()) return;
  select_index = index;
  select_data = *cell->GetDataAs<DoubleKnifeBtnData>();
  CreateDisplay(index);
  SetVisible(Find("no_active"), index > now_tier);
  SetVisible(Find("layout_show_btn"), index == now_tier);
  SetVisible(Find("level_container5"), index <= now_tier && no_max_level_sign);
  SetVisible(Find("txt_top_lv"), !no_max_level_sign);
}

void ArtifactPage5::CreateDisplay(int index) {
  // The model is made at the first preview and reused for later ones. An index without a step row
  // keeps the previous model, though the step and name images still load.
  if (!model) {
    std::optional<XuiPlaceholder> ph = view ? view->GetPlaceholder("ph_model_5") : std::nullopt;
    engine::Node* root = Find("layout_page5");
    if (ph && root) {
      model = ModelDisplay::Create();
      model->SetName("double_knife_model");
      model->SetPosition(ph->x - 100, ph->y);
      root->AddChild(model, 1);
    }
  }
  const std::optional<ComposeStepCfg> row = ComposeData::GetComposeStepCfg(kType, index);
  if (model && row) model->Show(std::to_string(row->effect));
  if (auto* img = dynamic_cast<engine::ImageView*>(Find("img_step_5")))
    img->LoadTexture(ResPath::GetCommon("step_" + std::to_string(index)));
  if (auto* img = dynamic_cast<engine::ImageView*>(Find("img_name_5")))
    img->LoadTexture(ResPath::GetDoubleKnifePath("big_sd_name_" + std::to_string(index)));
}

void ArtifactPage5::ShowSkin() {
  const bool on = IsHookOn("img_setting_hook5");
  // The value sent is bit 28's new value: 0 shows the second weapon.
  if (ComposeCtrl::Instance) ComposeCtrl::Instance->SendShowDoubleKnifeReq(on ? 1 : 0);
  // The tick flips at once, without waiting for the server's answer.
  SetHook("img_setting_hook5", !on);
}

// Only the choice changes here; it reaches the server with the next raise request. The redraw
// updates the diamond text and, on a full step below the last, clears the choice again.
void ArtifactPage5::UseZuanShi() {
  const bool on = IsHookOn("img_setting_hook5_1");
  is_use_zuanshi = on ? 0 : 1;
  SetHook("img_setting_hook5_1", !on);
  UpdateInfo(false);
}

// Changes without an item id are ignored, as are items outside the list, which spares a redraw for
// unrelated bag traffic.
void ArtifactPage5::OnItemChangeCallback(const BagItemChange& change) {
  if (!change.item_id) return;
  if (std::find(kRefreshItems.begin(), kRefreshItems.end(), *change.item_id) != kRefreshItems.end()) UpdateInfo(false);
}

// Sends the request and changes nothing locally; new stars appear when the compose update event
// triggers a redraw.
void ArtifactPage5::OnClickUpLv() {
  if (ComposeCtrl::Instance) ComposeCtrl::Instance->SendUpLevelReq(kType, 0, is_use_zuanshi);
}

// Both buttons send the same request. They differ in when they show, and UpdateInfo has already
// reset the diamond choice by the time this one is visible.
void ArtifactPage5::OnClickUpLv2() { OnClickUpLv(); }

void ArtifactPage5::SetEffect(int effect_id, engine::Vec2 position) {
  PlayStarEffect(play_eff, Find("layout_star_list"), effect_id, position);
}
