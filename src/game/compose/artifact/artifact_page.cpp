/*
 * Draws the artifact track pages from the track state and its configuration. ArtifactTrackPage
 * holds the common refresh, and the pages for tracks 1, 2 and 4 replace single steps of it.
 * InitPage finds and creates nodes, takes the step baseline and binds events; from then on
 * UpdateInfo turns the state into shown_ and next_ and passes them through attributes, model, cost
 * and stars. The steps share those members, so their order in UpdateInfo matters. DeleteMe
 * releases everything and clears view, which stops later refreshes.
 */
#include "game/compose/artifact/artifact_page.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/button_glow.h"
#include "game/common/colours.h"
#include "game/common/common_data_manager.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/compose/artifact/artifact_equip_tip.h"
#include "game/compose/artifact/artifact_magic_book_cell.h"
#include "game/compose/compose_ctrl.h"
#include "game/compose/compose_event_type.h"
#include "game/equip_forge/forge_attr_item.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/view_task_guide.h"
#include "game/role/role_data.h"
#include "game/task/task_data.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"

namespace {

using json = nlohmann::json;

engine::Color3B Colour(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// Without RoleData each attribute reads 0, so a positive cost shows as not affordable.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

std::optional<ComposeTrackState> State(int type) {
  return ComposeData::Instance ? ComposeData::Instance->GetComposeDataByType(type) : std::nullopt;
}

std::vector<AttrRecord> Records(const ComposeAttrList& list) {
  std::vector<AttrRecord> out;
  for (const ComposeAttr& a : list) out.push_back({a.type, static_cast<double>(a.value)});
  return out;
}

// Unlike Records, this form keeps the `add` mark, as CommonDataManager::AddAttr works on CfgAttr
// lists.
std::vector<CfgAttr> ToCfg(const ComposeAttrList& list) {
  std::vector<CfgAttr> out;
  for (const ComposeAttr& a : list) out.push_back({a.type, static_cast<double>(a.value), 0, a.add});
  return out;
}

void SetVisible(engine::Node* n, bool on) {
  if (n) n->SetVisible(on);
}

std::unique_ptr<ListView> MakeAttrList(XuiBaseView* view, const std::string& ph_name, const std::string& host_name,
                                       const std::string& row_ph, bool next) {
  engine::Node* host = view->GetNode(host_name);
  const LayoutListStyle style{.name = ph_name, .interval = 3, .z = 10};
  return next ? MakeLayoutList<ForgeNxtAttrItem>(*view, host, ph_name, row_ph, style)
              : MakeLayoutList<ForgeAttrItem>(*view, host, ph_name, row_ph, style);
}

// A per-cent figure in hundredths for the digit bars, kept inside what the bars can draw.
std::int64_t PercentHundredths(double percent) {
  constexpr double kLimit = 1e15;
  // 12.34 becomes 1234. Infinity and NaN become 0, and the clamp keeps llround within the range it
  // can represent.
  return std::llround(std::clamp(std::isfinite(percent) ? percent * 100 : 0.0, -kLimit, kLimit));
}

// A text or rich text shows the plain string.
void SetPlain(engine::Node* n, const std::string& text) {
  // A missing node fails both casts, so callers may pass the result of Find unchecked.
  if (auto* t = dynamic_cast<engine::Text*>(n)) t->SetString(text);
  else if (auto* r = dynamic_cast<engine::RichText*>(n)) RichTextUtil::ParseRichText(r, text, 20);
}

}  // namespace

// ---- the base ---------------------------------------------------------------------------------

ArtifactTrackPage::ArtifactTrackPage(int type, std::string suffix) : cur_type(type), suffix_(std::move(suffix)) {}

ArtifactTrackPage::~ArtifactTrackPage() = default;

engine::Node* ArtifactTrackPage::Find(std::string_view name) const { return view ? view->GetNode(name) : nullptr; }

// A null view leaves the page uninitialised. SetUp comes before BindEvents because the click
// listeners and the events rely on the nodes it prepares.
void ArtifactTrackPage::InitPage(XuiBaseView* v) {
  view = v;
  if (!view) return;
  // Forgetting the last model id makes ModelOffset place the model again after a new set-up.
  old_icon.clear();
  SetUp();
  // With no state yet the first one seen is the baseline, so a late first push opens no pop-up.
  old_step.reset();
  if (auto state = State(cur_type)) old_step = ComparedStep(*state);
  BindEvents();
}

void ArtifactTrackPage::SetUp() {
  for (std::string_view hidden : {"txt_not_active_", "txt_top_lv_tip", "level_container"})
    SetVisible(Find(N(hidden)), false);
  const std::string root = N("layout_page");
  // The lists and the model are created only when absent, so a repeated SetUp does not stack
  // second copies on the page.
  if (!cur_attr_list) cur_attr_list = MakeAttrList(view, N("ph_cur_attr_"), root, N("ph_attr_item_"), false);
  if (!nxt_attr_list) nxt_attr_list = MakeAttrList(view, N("ph_nxt_attr_"), root, N("ph_attr_item_"), true);
  stars_t.clear();
  if (engine::Node* row = Find(N("layout_stars")))
    for (int i = 1; i <= kStarCount; ++i)
      stars_t.emplace_back(row->GetChildByName("star" + suffix_ + "_" + std::to_string(i)));
  if (std::optional<XuiPlaceholder> ph = view->GetPlaceholder(N("ph_model_")); ph && !model) {
    if (engine::Node* host = Find(root)) {
      model = ModelDisplay::Create();
      model->SetName(N("model_"));
      // Kept as the base position to which ModelOffset adds each model's own offset.
      model_pos = {ph->x, ph->y};
      model->SetPosition(model_pos);
      host->AddChild(model, 5);
      model->StartBob({0, 20});
    }
  }
}

void ArtifactTrackPage::BindEvents() {
  // Old bindings go first, so binding again does not run a refresh twice for one event.
  bindings_.clear();
  bindings_.emplace_back(GlobalEventSystem::Bind(ComposeEventType::COMPOSE_UPDATE,
                                                 [this](int, bool play_effect) { UpdateInfo(play_effect); }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(ComposeEventType::ActivateAttrsChange, [this] { UpdataActivateAttrs(); }));
  if (RoleData::Instance)
    role_token_ =
        RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) { RoleDataChange(key); });
  XUI::AddClickEventListener(Find(N("btn_up")), [this](engine::Node*) { OnClickUpLv(); });
  XUI::AddClickEventListener(Find(N("btn_help")), [this](engine::Node*) { OnClickHelp(); });
  // A page with an empty key registers no button for the tutorial.
  if (!TutorialKey().empty()) tutorial_token_ = ClientCommonButtonDic::Set(TutorialKey(), Find(N("btn_up")));
}

void ArtifactTrackPage::UpdateData(const json&) {
  // The tip keys ("OpenKuangJiTip", "OpenQieGeTip") ask for a tip no page has.
  UpdateInfo(false);
}

void ArtifactTrackPage::DeleteMe() {
  // Event sources are cut off before the nodes are released, so no callback runs on a half-cleared
  // page. The members are set to null because SetUp creates again only what is null.
  bindings_.clear();
  role_token_.Reset();
  tutorial_token_.Reset();
  cur_attr_list.reset();
  nxt_attr_list.reset();
  num_bar = nullptr;
  if (model) model->StopAllActions();
  model = nullptr;
  if (play_eff) play_eff->Stop();
  play_eff = nullptr;
  btn_eff = nullptr;
  stars_t.clear();
  old_step.reset();
  view = nullptr;
}

// A page whose root is missing or hidden skips its refreshes, so it needs an UpdateInfo once it is
// shown.
bool ArtifactTrackPage::VisibilityGate() const {
  engine::Node* root = Find(N("layout_page"));
  return root && root->IsVisible();
}

ArtifactTrackPage::Point ArtifactTrackPage::NextPoint(Point shown) const {
  // The last star leads to star 1 of the next step: with a maximum of 10, step 3 star 10 gives
  // step 4 star 1, while step 3 star 4 gives step 3 star 5. At the largest int the step stays, as
  // adding 1 would overflow.
  if (shown.star >= ComposeData::GetMaxStarByType(cur_type))
    return {shown.step < std::numeric_limits<int>::max() ? shown.step + 1 : shown.step, 1};
  return {shown.step, shown.star + 1};
}

void ArtifactTrackPage::UpdateInfo(bool play_effect) {
  if (!view || !VisibilityGate()) return;
  const std::optional<ComposeTrackState> state = State(cur_type);
  // Feedback and guide run before the state test, and both accept an empty state.
  StarUpFeedback(state, play_effect);
  CheckGuideArrow(state);
  if (!state) return;
  // An unactivated track is drawn as step 1 with 0 stars, which makes step 1 star 1 the next
  // point. Negative stars count as 0.
  shown_ = {state->step > 0 ? state->step : 1, std::max(state->star, 0)};
  next_ = NextPoint(shown_);
  SetVisible(Find(N("txt_not_active_")), shown_.star == 0);
  // Filled before AttrLists and UpdataActivateAttrs, which read these groups instead of loading
  // the configuration again.
  cur_attr_cfg =
      ArtifactEquipTipAttr1::GetAttrList(ComposeData::GetLvPropertyAttrs(cur_type, shown_.step, shown_.star));
  nxt_attr_cfg = ArtifactEquipTipAttr1::GetAttrList(ComposeData::GetLvPropertyAttrs(cur_type, next_.step, next_.star));
  const std::optional<ComposeStepCfg> step_cfg = ComposeData::GetComposeStepCfg(cur_type, shown_.step);
  if (auto* img = dynamic_cast<engine::ImageView*>(Find(N("img_step_"))))
    img->LoadTexture(ResPath::GetCommon("step_" + std::to_string(shown_.step)));
  // Without the step's row the track's configuration is missing: nothing more to show.
  if (!step_cfg) return;
  if (model) model->Show(step_cfg->icon);
  StepChangePopup(*state, shown_.step, *step_cfg);
  ModelOffset(step_cfg->icon);
  GodMark(shown_.step, step_cfg->name2);
  AttrLists();
  // A missing row for the next point is what marks the top level, for the cost, the arrow and the
  // tip alike.
  const bool has_next = ComposeData::GetComposeUpCfg(cur_type, next_.step, next_.star).has_value();
  CostLine(shown_, has_next);
  StarRow(shown_.star);
  TopLevelSwitch(has_next);
  // Must follow AttrLists: track 2 replaces the list contents here, and track 4 reads the lines
  // AttrLists has stored.
  UpdataActivateAttrs();
  AfterRefresh(*state);
}

// The sound plays even without a state or with 0 stars; the sprite needs a star that has a slot.
// Star 3 uses stars_t[2] and plays at that node's position.
void ArtifactTrackPage::StarUpFeedback(const std::optional<ComposeTrackState>& state, bool play_effect) {
  if (!play_effect) return;
  if (AudioManager::Instance) AudioManager::Instance->PlayEffectById(kStarSound);
  const int star = state ? state->star : 0;
  if (star < 1 || star > static_cast<int>(stars_t.size())) return;
  if (engine::Node* node = stars_t[static_cast<std::size_t>(star - 1)].Get())
    SetEffect(kStarEffect, node->GetPosition());
}

void ArtifactTrackPage::StepChangePopup(const ComposeTrackState& state, int shown_step,
                                        const ComposeStepCfg& step_cfg) {
  const int seen = ComparedStep(state);
  // With no baseline, the first step seen becomes the baseline and opens nothing.
  if (!old_step) {
    old_step = seen;
    return;
  }
  if (seen == *old_step) return;
  // Stored before the checks below, so a change that opens no pop-up is not reported again at the
  // next refresh.
  old_step = seen;
  // Page type 0 stands for a track without a pop-up.
  if (PopupPageType() == 0 || !ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::ArtifaceUpSuccess);
  ViewManager::Instance->FlushView(ViewName::ArtifaceUpSuccess, 0, "success",
                                   json{{"page_type", PopupPageType()},
                                        {"step_id", shown_step},
                                        {"model_id", step_cfg.icon},
                                        {"name_id", step_cfg.name2}});
}

void ArtifactTrackPage::ModelOffset(const std::string& model_id) {
  if (!model || model_id == old_icon) return;
  TablePtr table = NamedTables::Get("AnimateEffPosOffsetCfg");
  if (!table || !table->is_object()) return;
  auto it = table->find(model_id);
  if (it == table->end() || !it->is_object()) return;
  old_icon = model_id;
  // The offset is added to the placeholder position and not to the current one, so offsets of
  // successive models do not pile up: base x 300 with offsets 10 and then -5 gives 310 and then
  // 295.
  model->SetPosition(model_pos.x + LooseInt<int>(*it, "x"), model_pos.y + LooseInt<int>(*it, "y"));
}

void ArtifactTrackPage::GodMark(int step, const std::string& name2) {
  auto* god = dynamic_cast<engine::ImageView*>(Find("img_god"));
  engine::Node* name = Find(N("img_name_"));
  // Step 10 shows no mark, steps 11 to 20 show "god" and step 21 onwards "sheng". The name image
  // has one height with the mark and another without it, so both branches must set it.
  if (step > 10) {
    if (god) {
      god->LoadTexture(ResPath::GetArtifactName(step > 20 ? "sheng" : "god"));
      god->SetVisible(true);
    }
    if (name) name->SetPositionY(439);
  } else {
    SetVisible(god, false);
    if (name) name->SetPositionY(477);
  }
  if (auto* img = dynamic_cast<engine::ImageView*>(name)) img->LoadTexture(ResPath::GetArtifactName(name2));
}

std::vector<RoleData::AttrStr> ArtifactTrackPage::Lines(const ComposeAttrList& list) {
  return RoleData::FormatRoleAttrStr(Records(list));
}

// Returns a reference into the given map, valid only as long as that map's entry. The static empty
// list gives an absent group something that outlives the call.
const ComposeAttrList& ArtifactTrackPage::Group(const std::map<int, ComposeAttrList>& groups, int group) {
  static const ComposeAttrList kEmpty;
  auto it = groups.find(group);
  return it == groups.end() ? kEmpty : it->second;
}

void ArtifactTrackPage::AttrLists() {
  // Only the ordinary group goes into the lists; the special group is left to UpdataActivateAttrs.
  if (cur_attr_list) cur_attr_list->SetDataList(Lines(Group(cur_attr_cfg, ArtifactEquipTipAttr1::kOrdinary)));
  if (nxt_attr_list) nxt_attr_list->SetDataList(Lines(Group(nxt_attr_cfg, ArtifactEquipTipAttr1::kOrdinary)));
}

ArtifactTrackPage::MoneyCost ArtifactTrackPage::ShowMoneyCost(const ComposeConsume& cost, bool with_marker_text) {
  if (auto* icon = dynamic_cast<engine::ImageView*>(Find(N("cost_icon_"))))
    icon->LoadTexture(RoleData::GetMoneyTypeIconByAwarType(cost.type));
  const std::optional<int> key = RoleData::GetAttrKey(cost.type);
  std::int64_t have = key ? RoleAttr(*key) : 0;
  // Taken before coins are added, so it tells whether the cost's own currency falls short. For 100
  // bound coins with 60 bound and 50 ordinary ones, short_alone is true, have becomes 110 and
  // covered is true: the price is green, with the marker text if asked for.
  const bool short_alone = have < cost.count;
  // Coins make up for missing bound coins.
  if (cost.type == tagAwardType::qatBindMoney) have = SaturatingAdd(have, RoleAttr(OBJ_ATTR::ACTOR_COIN));
  const bool covered = cost.count <= have;
  std::string text = std::to_string(cost.count);
  if (with_marker_text && short_alone && covered) text += Language::Text("Common", "YbAsBindYb");
  if (auto* t = dynamic_cast<engine::Text*>(Find(N("txt_cost_")))) {
    t->SetFontSize(22);
    t->SetString(text);
    t->SetTextColor(Colour(covered ? COLOR3B::GREEN : COLOR3B::RED));
  }
  // Sets the glow by money alone; AfterCost runs later and may still switch it off.
  SetBtnEffec(covered);
  return {short_alone, covered};
}

void ArtifactTrackPage::CostLine(Point shown, bool has_next) {
  engine::Node* arrow = Find(N("layout_arrow_page"));
  if (!has_next) {
    // At the top level nothing can be bought, so the glow and arrow go off and AfterCost is not
    // called.
    SetBtnEffec(false);
    SetVisible(arrow, false);
    return;
  }
  const std::optional<ComposeStarCfg> star_entry = ComposeData::GetComposeUpCfg(cur_type, shown.step, shown.star);
  std::optional<ComposeStarCfg> entry = star_entry;
  // A point without its own cost, such as a track not yet activated, falls back to the activation
  // cost. star_entry stays untouched because AfterCost reads the level condition from the star's
  // own row.
  if (!entry || entry->consumes.empty()) entry = ComposeData::GetComposeActiveCfg(cur_type, 1);
  MoneyCost cost;
  // Only the first entry of the cost is shown and checked.
  if (entry && !entry->consumes.empty()) cost = ShowMoneyCost(entry->consumes.front(), MarkerText());
  SetVisible(arrow, true);
  AfterCost(star_entry, cost);
}

void ArtifactTrackPage::StarRow(int star) {
  // Slot i stands for star i + 1: with 3 stars, slots 0 to 2 are lit and slot 3 onwards is grey.
  for (std::size_t i = 0; i < stars_t.size(); ++i)
    if (auto* img = dynamic_cast<engine::ImageView*>(stars_t[i].Get())) img->SetGrey(star < static_cast<int>(i) + 1);
}

void ArtifactTrackPage::TopLevelSwitch(bool has_next) {
  SetVisible(Find(N("txt_top_lv_tip")), !has_next);
  SetVisible(Find(N("level_container")), has_next);
}

void ArtifactTrackPage::RoleDataChange(int key) {
  // Both currencies matter, since ordinary coins can cover a cost in bound coins.
  if (key == OBJ_ATTR::ACTOR_BIND_COIN || key == OBJ_ATTR::ACTOR_COIN) UpdateInfo(false);
}

void PlayStarEffect(engine::RefPtr<engine::AnimSprite>& sprite, engine::Node* row, int id, engine::Vec2 position) {
  // The sprite is created on first use under the star row and then reused through the reference,
  // so the position must be in the row's coordinates. Without a row or an earlier sprite nothing
  // plays.
  if (!sprite) {
    if (!row) return;
    sprite = engine::AnimSprite::Create();
    row->AddChild(sprite, 999);
  }
  sprite->SetPosition(position);
  // Stopping first lets a second star-up in quick succession restart the effect.
  sprite->Stop();
  const HandleRenderUnit::AnimPath path = HandleRenderUnit::EffectUiAnimPath(std::to_string(id));
  sprite->SetAnimation(path.path, path.name, 1, FrameTime::Effect);
}

void ArtifactTrackPage::SetEffect(int id, engine::Vec2 position) {
  PlayStarEffect(play_eff, Find(N("layout_stars")), id, position);
}

void ArtifactTrackPage::SetBtnEffec(bool on) { ShowButtonGlow(Find(N("btn_up")), btn_eff, on); }

bool ArtifactTrackPage::IsBtnEffectOn() const { return btn_eff && btn_eff->IsVisible(); }

void ArtifactTrackPage::OnClickUpLv() {
  // Only sends the request; the page itself changes when COMPOSE_UPDATE arrives.
  if (ComposeCtrl::Instance) ComposeCtrl::Instance->SendUpLevelReq(cur_type);
}

void ArtifactTrackPage::OnClickHelp() {
  if (!DescTip::Instance) return;
  DescTip::Instance->SetContent(Language::Get("Artifact", "Content", cur_type).value_or(""),
                                Language::Get("Artifact", "Title", cur_type).value_or(""));
}

// ---- track 1 ----------------------------------------------------------------------------------

std::string_view ArtifactPage1::TutorialKey() const { return CommonButtonType::MAD_ATK_UP_BTN; }

void ArtifactPage1::SetUp() {
  ArtifactTrackPage::SetUp();
  // The number bar belongs to track 1 alone, and an existing bar is kept when SetUp runs again.
  if (cur_type != 1 || num_bar) return;
  engine::Node* root = Find(N("layout_page"));
  std::optional<XuiPlaceholder> ph = view->GetPlaceholder(N("ph_spec_num_"));
  if (!root || !ph) return;
  num_bar = NumberBar::Create();
  num_bar->SetName(N("num_bar_"));
  num_bar->SetRootPath(ResPath::GetCommonPath("num_102_"));
  num_bar->SetSpace(-2);
  num_bar->SetGravity(NumberBarGravity::Center);
  num_bar->SetHasPercent(true);
  num_bar->SetPosition(ph->x, ph->y);
  num_bar->SetNumber(0);
  root->AddChild(num_bar, 20);
}

bool ArtifactPage1::SkillActive() const {
  const auto rec = ComposeData::Instance ? ComposeData::Instance->GetActivateAttrsData(1) : std::nullopt;
  return rec && rec->lv > 0;
}

void ArtifactPage1::SetSkillGrey(bool grey) {
  for (std::string_view base : {"icon_skill_", "skillbg", "iconbg"})
    if (auto* img = dynamic_cast<engine::ImageView*>(Find(N(base)))) img->SetGrey(grey);
}

void ArtifactPage1::UpdataActivateAttrs() {
  // Also reached directly from ActivateAttrsChange, so it repeats the checks UpdateInfo makes. It
  // then works on the groups left by the last full refresh.
  if (!view || !VisibilityGate()) return;
  const ComposeData* data = ComposeData::Instance;
  auto level = [data](int key) {
    const auto rec = data ? data->GetActivateAttrsData(key) : std::nullopt;
    // A missing record counts as level 0, the same as not activated.
    return rec ? rec->lv : 0;
  };
  const int l1 = level(1), l2 = level(2);
  auto activation = [](int key, int lv) {
    // Level 0 skips the configuration and contributes an empty list.
    return lv > 0 ? ToCfg(ComposeData::GetActivateAttrsCfg(key, lv).value_or(ComposeAttrList{}))
                  : std::vector<CfgAttr>{};
  };
  const std::vector<CfgAttr> a1 = activation(1, l1), a2 = activation(2, l2);
  // The special share of a point is its group 3 plus both activation lists. The same activations
  // are added to the current and the next point, so the two texts differ only by the track's own
  // progress.
  auto special = [&](const std::map<int, ComposeAttrList>& groups) {
    std::vector<CfgAttr> sum = CommonDataManager::AddAttr(ToCfg(Group(groups, ArtifactEquipTipAttr1::kSpecial)), a1);
    return RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(CommonDataManager::AddAttr(sum, a2)));
  };
  const std::vector<RoleData::AttrStr> cur = special(cur_attr_cfg), nxt = special(nxt_attr_cfg);
  auto quoted = [](const std::vector<RoleData::AttrStr>& lines) {
    // The sentence quotes two values; with fewer lines an empty string clears the text instead of
    // reading past the end.
    return lines.size() >= 2
               ? FormatText(Language::Text("Tip", "ArtifactSpecAttr1"), lines[0].value_str, lines[1].value_str)
               : std::string();
  };
  // A last value of 0.25 is passed on as 25 and reaches the bar as 2500 hundredths.
  if (cur.size() >= 2 && num_bar) num_bar->SetHundredths(PercentHundredths(cur.back().value * 100));
  SetPlain(Find(N("txt_cur_spec_attr")), quoted(cur));
  SetPlain(Find(N("txt_nxt_spec_attr")), quoted(nxt));
  SetSkillGrey(l1 <= 0);
  UpdataSkillTips();
}

void ArtifactPage1::UpdataSkillTips() {
  if (!view) return;
  const json* tips = Language::GetRaw("Artifact", "skilltips");
  const json* entry = tips ? At1(*tips, SkillTipIndex()) : nullptr;
  // Without a tip entry the texts, the button and skillNeedItemId stay as they are.
  if (!entry || !entry->is_object()) return;
  SetPlain(Find("skillName"), LooseText(*entry, "skillName"));
  SetPlain(Find("skillInfo"), LooseText(*entry, "skillInfo"));
  auto* btn = dynamic_cast<engine::Button*>(Find("activateBtn"));
  if (SkillActive()) {
    // An active skill needs no item, so the stored id is dropped along with the button.
    skillNeedItemId.reset();
    SetVisible(btn, false);
    return;
  }
  skillNeedItemId = LooseInt<int>(*entry, "needItem");
  // One item in the bag is enough; the button then takes text 2, otherwise text 1.
  const bool owned = ItemData::Instance && ItemData::Instance->GetItemNumInBagById(*skillNeedItemId) > 0;
  if (btn) {
    btn->SetTitleText(Language::Get("Artifact", "BtnTxt1", owned ? 2 : 1).value_or(""));
    btn->SetVisible(true);
  }
}

void ArtifactPage1::CheckGuideArrow(const std::optional<ComposeTrackState>& state) {
  GuideArrowOnTab(TabIndex::artifact_idx1, state);
}

void ArtifactTrackPage::GuideArrowOnTab(int tab_index, const std::optional<ComposeTrackState>& state) {
  // No arrow is requested before the track has its first star.
  if (!state || state->star <= 0) return;
  OpenTabTaskGuide(ViewName::Artifact, tab_index, Find(N("btn_up")));
}

// ---- track 2 ----------------------------------------------------------------------------------

std::string_view ArtifactPage2::TutorialKey() const { return CommonButtonType::CUT_UP_BTN; }

bool ArtifactPage2::SkillActive() const { return ComposeData::GetIsDoubleAttrByComposeType(0); }

void ArtifactPage2::UpdataActivateAttrs() {
  // The state is required because shown_ and next_ are set by UpdateInfo only when there is one.
  if (!view || !VisibilityGate() || !State(cur_type)) return;
  // The `add` share counts only while awakening flag 0 is set.
  const bool awake = SkillActive();
  auto shown = [awake, this](Point p) {
    ComposeAttrList list = ComposeData::GetLvPropertyAttrs(cur_type, p.step, p.star);
    // Marked attributes are taken out in both cases, and while awake they return at the end. A,
    // B(add), C therefore shows as A, C asleep and as A, C, B awake.
    const ComposeAttrList removed = ArtifactEquipTip::DelAddAttr(list);
    if (awake) ArtifactEquipTip::PlusAddAttr(removed, list);
    return Lines(list);
  };
  // Replaces what AttrLists put in: here the whole list is shown, not just the ordinary group.
  if (cur_attr_list) cur_attr_list->SetDataList(shown(shown_));
  if (nxt_attr_list) nxt_attr_list->SetDataList(shown(next_));
  SetSkillGrey(!awake);
  UpdataSkillTips();
}

void ArtifactPage2::AfterCost(const std::optional<ComposeStarCfg>& star_entry, MoneyCost cost) {
  // A row without a level condition asks for level 0.
  const int need_level = star_entry && star_entry->circle_level ? star_entry->circle_level->second : 0;
  const bool level_ok = RoleAttr(OBJ_ATTR::CREATURE_LEVEL) >= need_level;
  if (auto* t = dynamic_cast<engine::Text*>(Find("txt_page2_lev_cond"))) {
    t->SetString(FormatText(Language::Text("Common", "Level"), need_level));
    t->SetTextColor(Colour(level_ok ? COLOR3B::GREEN : COLOR3B::RED));
  }
  // Shown only when ordinary coins fill a gap in the cost's own currency, as with a cost of 100
  // against 60 bound and 50 ordinary coins.
  SetVisible(Find("yuanbaotidai"), cost.short_alone && cost.covered);
  // The glow set by ShowMoneyCost is only ever taken away here, so both the money and the level
  // must suffice.
  if (!level_ok) SetBtnEffec(false);
}

void ArtifactPage2::RoleDataChange(int key) {
  // The ride time affects only the `add` share, so the attributes alone are redrawn; a level
  // change can alter the cost line's condition and needs the full refresh.
  if (key == OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME) UpdataActivateAttrs();
  else if (key == OBJ_ATTR::CREATURE_LEVEL) UpdateInfo(false);
  else ArtifactTrackPage::RoleDataChange(key);
}

// ---- track 4 ----------------------------------------------------------------------------------

ArtifactPage4::ArtifactPage4() : ArtifactTrackPage(4, "4") {}

ArtifactPage4::~ArtifactPage4() = default;

void ArtifactPage4::SetUp() {
  ArtifactTrackPage::SetUp();
  for (std::string_view hidden : {"txt_max_lv_4", "txt_not_active_4", "btn_up4"}) SetVisible(Find(hidden), false);
  if (auto* rich = dynamic_cast<engine::RichText*>(Find("rich_interp_4")))
    RichTextUtil::ParseRichText(rich, Language::Get("Artifact", "Content", 4).value_or(""), 20, COLOR3B{168, 165, 139});
  engine::Node* root = Find("layout_page4");
  if (std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_number_4"); ph && root && !num_bar) {
    num_bar = NumberBar::Create();
    num_bar->SetName("num_bar_4");
    num_bar->SetRootPath(ResPath::GetCommonPath("num_102_"));
    num_bar->SetSpace(-3);
    num_bar->SetHasPercent(true);
    num_bar->SetPosition(ph->x, ph->y);
    root->AddChild(num_bar, 20);
  }
  if (std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_cells_list4"); ph && root) {
    auto host = engine::Layout::Create();
    host->SetName("cells_list4");
    host->SetPosition(ph->x, ph->y);
    host->SetContentSize({ph->w, ph->h});
    root->AddChild(host, 10);
    // The root owns the host; the weak reference lets CostLine notice when it is gone.
    cell_host_ = engine::WeakRef<engine::Node>(host.get());
  }
}

void ArtifactPage4::BindEvents() {
  // Stands in for the base bindings without calling them: this page follows COMPOSE_UPDATE only
  // and does not react to role attributes. Its cells watch the bag themselves.
  bindings_.clear();
  bindings_.emplace_back(GlobalEventSystem::Bind(ComposeEventType::COMPOSE_UPDATE,
                                                 [this](int, bool play_effect) { UpdateInfo(play_effect); }));
  XUI::AddClickEventListener(Find("btn_up4"), [this](engine::Node*) { OnClickUpLv(); });
}

void ArtifactPage4::DeleteMe() {
  // Cells are detached from the host first, as clearing the vector drops only the references held
  // here.
  for (auto& cell : cells_)
    if (cell) cell->RemoveFromParent();
  cells_.clear();
  cell_host_ = {};
  ArtifactTrackPage::DeleteMe();
}

void ArtifactPage4::StarUpFeedback(const std::optional<ComposeTrackState>&, bool play_effect) {
  if (play_effect && AudioManager::Instance) AudioManager::Instance->PlayEffectById(kStarSound);
}

void ArtifactPage4::GodMark(int step, const std::string& name2) {
  engine::Node* god = Find("img_god");
  engine::Node* name = Find("img_name_4");
  // Only visibility is switched here; unlike the base page, the mark's texture is not changed for
  // steps above 20.
  SetVisible(god, step > 10);
  if (name) name->SetPositionY(step > 10 ? 417 : 469);
  if (auto* img = dynamic_cast<engine::ImageView*>(name)) img->LoadTexture(ResPath::GetArtifactName(name2));
}

void ArtifactPage4::CostLine(Point shown, bool has_next) {
  std::vector<ComposeConsume> consumes;
  // 0 stars shows the activation cost, other points the cost of their own row. At the top level
  // the list stays empty, which removes the cells below.
  if (shown.star == 0) {
    if (auto active = ComposeData::GetComposeActiveCfg(cur_type, 1)) consumes = active->consumes;
  } else if (auto entry = ComposeData::GetComposeUpCfg(cur_type, shown.step, shown.star); entry && has_next) {
    consumes = entry->consumes;
  }
  std::vector<AwardRecord> awards;
  for (const ComposeConsume& c : consumes) {
    AwardRecord a;
    a.type = c.type;
    a.id = c.id;
    // The 64-bit count is limited to the int range before the cast, so a huge cost does not wrap
    // into a negative number.
    a.count = static_cast<int>(std::clamp<std::int64_t>(c.count, 0, std::numeric_limits<int>::max()));
    awards.push_back(a);
  }
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(awards);
  engine::Node* host = cell_host_.Get();
  // Surplus cells are removed from the end and the rest are reused with new data, so cell i
  // matches item i.
  while (cells_.size() > items.size()) {
    cells_.back()->RemoveFromParent();
    cells_.pop_back();
  }
  const std::optional<XuiPlaceholder> tpl = view->GetPlaceholder("ph_cell_4_1");
  const double cell_w = tpl ? tpl->w : BaseCell::kSize;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i >= cells_.size()) {
      auto cell = engine::MakeRef<ArtifactMagicBookCell>();
      cell->Build();
      cell->SetName("magic_book_cell_" + std::to_string(i + 1));
      if (host) host->AddChild(cell);
      cells_.push_back(cell);
    }
    // Cells stand in a row 25 apart: with a width of 80 they start at 0, 105 and 210.
    cells_[i]->SetPosition(static_cast<double>(i) * (cell_w + 25), 0);
    cells_[i]->SetData(items[i]);
  }
  SetVisible(Find("txt_max_lv_4"), !has_next);
  SetVisible(Find("btn_up4"), has_next);
  // Every item present counts, whatever number the cost asks.
  bool all_owned = !items.empty();
  for (const ItemDataWrapper& item : items)
    if (!ItemData::Instance || ItemData::Instance->GetItemNumInBagById(item.item_id) < 1) all_owned = false;
  SetBtnEffec(all_owned);
}

void ArtifactPage4::AttrLists() {
  // The full list is shown without splitting it into groups, and the lines are kept for the number
  // bar in UpdataActivateAttrs.
  cur_lines_ = Lines(ComposeData::GetLvPropertyAttrs(cur_type, shown_.step, shown_.star));
  if (cur_attr_list) cur_attr_list->SetDataList(cur_lines_);
  if (nxt_attr_list)
    nxt_attr_list->SetDataList(Lines(ComposeData::GetLvPropertyAttrs(cur_type, next_.step, next_.star)));
}

void ArtifactPage4::UpdataActivateAttrs() {
  if (!view || !VisibilityGate()) return;
  // Uses the last line of the current list, hence the test for empty. The scale differs from track
  // 1: 2500 is passed as 25 and reaches the bar as 2500 hundredths.
  if (!cur_lines_.empty() && num_bar) num_bar->SetHundredths(PercentHundredths(cur_lines_.back().value * 0.01));
}
