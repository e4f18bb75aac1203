/*
 * Draws the medal tab of an XuiBaseView: the worn medal's attributes, stars, upgrade cost and a
 * list of upcoming steps, plus a bobbing picture and glow effects. InitPage ties the page to a
 * view and registers its callbacks, and DeleteMe undoes that state in a fixed order. Equipment
 * changes go through the view's Flush, achievement-point changes call Refresh directly, and
 * Refresh redraws everything from the currently worn medal, so the page keeps no copy of the
 * level. Clicks only send requests through ComposeCtrl and leave the display untouched. The
 * arithmetic for the cost bar, the preview window and the bobbing sits in small functions that
 * touch no nodes.
 */
#include "game/achieve/achieve_medal_page.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/render_unit.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/achieve/achieve_data.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/compose/compose_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/events/object_event_type.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/script_globals.h"

namespace {

constexpr double kMedalEffectDrop = 100;
constexpr double kBtnEffectScaleX = 0.6;
constexpr double kBtnEffectScaleY = 1.4;

// Pads the number to six hex digits because the parser is handed exactly six characters: 0xff00
// becomes "00ff00", not "ff00".
engine::Color3B ColourOf(const ItemConfig& cfg) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "%06x", cfg.color);
  const COLOR3B c = Str2C3b(std::string_view(hex, 6));
  return {c.r, c.g, c.b};
}

// Null when the compose type has no equipment slot or EquipData does not exist, so callers treat
// those cases like an empty slot.
ItemPtr WornMedal() {
  const std::optional<int> slot = ComposeData::ComposeTypeToEquipGridIndex(ComposeType::XunZhang);
  return slot && EquipData::Instance ? EquipData::Instance->GetEquipDataByEqIndex(*slot) : nullptr;
}

// Returns true on a cross server even when there is no SysMsgCtrl to show the tip, so the request
// is held back either way.
bool RefusedOnCrossServer() {
  if (!Globals().IS_ON_CROSSSERVER) return false;
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Common", "OnCrossServerTip"));
  return true;
}

}  // namespace

// ---- preview row ----

void MedalItemRender::CreateChild() {
  // The layout has to be built first, since the placeholder is looked up among its nodes. Without
  // the placeholder cell_ stays null, which OnFlush allows for.
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_medal_step_cell")) {
    cell_ = engine::MakeRef<BaseCell>();
    cell_->Build();
    cell_->SetName("medal_step_cell");
    cell_->SetPosition(ph->GetPosition().x, ph->GetPosition().y);
    AddChild(cell_, 2);
  }
}

void MedalItemRender::OnFlush() {
  SetName("medal_step_" + std::to_string(GetIndex()));
  const MedalStepRow* row = GetDataAs<MedalStepRow>();
  if (!row) return;
  const ItemConfigPtr cfg = ItemData::Config(row->config.itemId);
  // A step whose item has no config leaves the row as it was.
  if (!cfg) return;
  if (cell_) {
    ItemDataWrapper item;
    item.item_id = row->config.itemId;
    item.num = 0;
    item.is_bind = 0;
    // The level comes from FlushPreview, which derives it from the step, not from the worn medal.
    item.compose_level = row->level;
    cell_->SetData(item);
  }
  if (auto* t = FindNode<engine::Text>("txt_medal_step_title")) {
    t->SetString(cfg->name);
    t->SetTextColor(ColourOf(*cfg));
  }
  if (auto* t = FindNode<engine::Text>("txt_medal_step_desc")) t->SetString(row->desc);
}

// ---- page ----

AchieveMedalPage::AchieveMedalPage() = default;
AchieveMedalPage::~AchieveMedalPage() { DeleteMe(); }

// Only the first cost entry counts. With a need of 200, 50 points give 25 percent, "50/200" and no
// glow; 250 points give a bar clamped to 100, the unclamped text "250/200" and the glow.
AchieveMedalPage::CostShow AchieveMedalPage::Cost(const std::optional<std::vector<ComposeConsume>>& cost,
                                                  std::int64_t points) {
  // No cost, or one of nothing, draws an empty bar rather than dividing by it.
  if (!cost || cost->empty() || cost->front().count <= 0) return {};
  const std::int64_t need = cost->front().count;
  CostShow out;
  out.percent = std::clamp(static_cast<double>(points) / static_cast<double>(need) * 100.0, 0.0, 100.0);
  out.text = std::to_string(points) + "/" + std::to_string(need);
  out.glow = points > 0 && points >= need;
  return out;
}

// Returns the first and last step to show, 1-based and inclusive. The window starts at the current
// step but slides back near the end to stay full: with five rows and 10 steps, step 9 gives 6 to
// 10. An empty table gives {1, 0}, a range the caller's loop never enters.
std::pair<int, int> AchieveMedalPage::PreviewSteps(int length, int step) {
  // Short tables start at their first step instead of at "length - 4".
  const int first = std::max(1, std::min(std::max(step, 1), length - (kPreviewRows - 1)));
  return {first, std::min(first + kPreviewRows - 1, length)};
}

// Moves one unit per call and turns only once the offset is beyond the range, so it overshoots by
// at most one unit. Inside the range the direction passed in is kept, which is why the caller has
// to store the returned one.
std::pair<double, int> AchieveMedalPage::FloatStep(double offset, int dir) {
  if (offset > kFloatRange) dir = -1;
  else if (offset < -kFloatRange) dir = 1;
  return {offset + dir, dir};
}

// Both arguments are ignored, so the bobbing speed follows the number of updates rather than
// elapsed time.
void AchieveMedalPage::Floater::Update(double, double) { page_.Float(); }

// The offset is recovered from the node's current position each time, so only the direction is
// stored between calls.
void AchieveMedalPage::Float() {
  if (!pic_) return;
  const auto [offset, dir] = FloatStep(pic_->GetPosition().y - rest_y_, float_dir_);
  float_dir_ = dir;
  pic_->SetPosition(pic_->GetPosition().x, rest_y_ + offset);
}

void AchieveMedalPage::InitPage(XuiBaseView* view) {
  // Clearing first makes a second InitPage start afresh instead of registering a second floater
  // and second callbacks.
  DeleteMe();
  view_ = view;
  if (!view_) return;
  if (auto* btn = view_->GetNode("btn_upgrade")) {
    const engine::Size s = btn->GetContentSize();
    btn_effect_ = HandleRenderUnit::CreateEffect(std::to_string(kBtnEffect), btn, 2, std::nullopt, engine::kMaxLoops,
                                                 s.width / 2, s.height / 2);
    if (btn_effect_) {
      btn_effect_->SetName("medal_upgrade_glow");
      btn_effect_->SetScaleX(kBtnEffectScaleX);
      btn_effect_->SetScaleY(kBtnEffectScaleY);
      // Starts hidden; FlushCost alone decides when the glow shows.
      btn_effect_->SetVisible(false);
    }
  }
  pic_ = view_->GetNode("layout_medal_pic");
  // Has to be read before the floater is registered, because each bobbing offset is measured from
  // this height.
  if (pic_) rest_y_ = pic_->GetPosition().y;
  float_dir_ = 1;
  floater_ = std::make_unique<Floater>(*this);
  Runner::AddRunObj(floater_.get());
  step_list_ =
      MakeLayoutList<MedalItemRender>(*view_, view_->GetNode("layout_achieve_medal"), "ph_medal_step_list",
                                      "ph_medal_step_item", {.name = "medal_step_list", .interval = 4, .z = 5});
  if (step_list_) step_list_->JumpToTop();
  XUI::AddClickEventListener(view_->GetNode("layout_medal_active"), [this](engine::Node*) { OnClickActive(); });
  XUI::AddClickEventListener(view_->GetNode("btn_medal_active"), [this](engine::Node*) { OnClickActive(); });
  XUI::AddClickEventListener(view_->GetNode("btn_upgrade"), [this](engine::Node*) { OnClickUpgrade(); });
  if (engine::Node* active = view_->GetNode("btn_medal_active"))
    guide_token_ = ClientCommonButtonDic::Set(CommonButtonType::COMPOSE_XZ_ACTIVATE_BTN, active);
  if (EquipData::Instance)
    equip_token_ = EquipData::Instance->NotifyDataChangeCallBack([this](const EquipChange&) {
      if (!view_) return;
      view_->Flush(TabIndex::achieve_medal, "all");
      view_->Flush(TabIndex::achieve_medal, "updatemedal");
    });
  attr_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
        // Among the role's attributes only the achievement points feed this page, through the cost
        // bar, so changes to others are ignored.
        if (key == OBJ_ATTR::ACTOR_ACHIEVE_VALUE) Refresh();
      }));
}

// Only the "all" key causes a redraw; any other parameter is ignored here.
void AchieveMedalPage::UpdateData(const nlohmann::json& param_t) {
  if (param_t.is_object() && param_t.contains("all")) Refresh();
}

// The view check here also covers FlushAttrs, FlushStars and FlushCost, which use view_ without
// testing it.
void AchieveMedalPage::Refresh() {
  if (!view_) return;
  const ItemPtr medal = WornMedal();
  if (engine::Node* n = view_->GetNode("layout_medal_active")) n->SetVisible(!medal);
  if (engine::Node* n = view_->GetNode("layout_medal_attr")) n->SetVisible(medal != nullptr);
  if (medal) {
    const int level = medal->compose_level;
    FlushAttrs(level);
    FlushStars(AchieveData::GetStepStar(level).star);
    FlushCost(level);
    // The effect is created on the first refresh with a medal and then kept; without the null test
    // every refresh would add another one.
    if (pic_ && !medal_effect_) {
      const engine::Size s = pic_->GetContentSize();
      medal_effect_ = HandleRenderUnit::CreateEffect(std::to_string(kMedalEffect), pic_, 1, std::nullopt,
                                                     engine::kMaxLoops, s.width / 2, s.height / 2 - kMedalEffectDrop);
      if (medal_effect_) medal_effect_->SetName("medal_glow");
    }
    if (engine::Node* layout = view_->GetNode("layout_medal_show"); layout && !back_effect_) {
      const engine::Size s = layout->GetContentSize();
      back_effect_ = HandleRenderUnit::CreateEffect(std::to_string(kBackEffect), layout, -1, std::nullopt,
                                                    engine::kMaxLoops, s.width / 2, s.height / 2);
      if (back_effect_) back_effect_->SetName("medal_backdrop");
    }
  } else {
    for (int i = 1; i <= kStars; ++i)
      if (engine::Node* n = view_->GetNode("img_medal_star_" + std::to_string(i))) n->SetVisible(false);
    // FlushAttrs shows the picture again once a medal is worn.
    if (pic_) pic_->SetVisible(false);
    // Level 0 stands for no medal, so the bar shows the cost of reaching level 1.
    FlushCost(0);
  }
  FlushPreview(medal ? std::optional<int>(medal->compose_level) : std::nullopt);
}

void AchieveMedalPage::FlushAttrs(int level) {
  const std::vector<RoleData::AttrStr> now = RoleData::FormatRoleAttrStr(AchieveData::GetAttr(level));
  // Widened to 64 bits so that adding one to the largest int cannot overflow; that case is treated
  // as having no next level.
  const std::int64_t next_level = static_cast<std::int64_t>(level) + 1;
  const std::vector<RoleData::AttrStr> next =
      next_level > std::numeric_limits<int>::max()
          ? std::vector<RoleData::AttrStr>{}
          : RoleData::FormatRoleAttrStr(AchieveData::GetAttr(static_cast<int>(next_level)));
  // Current and next values are paired by position, not by attribute type, so both lists need the
  // same order. Lines beyond the end of a list are blanked, which clears text left from an earlier
  // level.
  for (int i = 1; i <= kAttrLines; ++i) {
    const std::string n = std::to_string(i);
    const RoleData::AttrStr* cur =
        static_cast<std::size_t>(i) <= now.size() ? &now[static_cast<std::size_t>(i - 1)] : nullptr;
    const RoleData::AttrStr* nxt =
        static_cast<std::size_t>(i) <= next.size() ? &next[static_cast<std::size_t>(i - 1)] : nullptr;
    if (auto* t = view_->GetNode<engine::Text>("txt_medal_cur_" + n))
      t->SetString(cur ? cur->type_str + "：" + cur->value_str : std::string());
    if (engine::Node* bg = view_->GetNode("img_medal_attr_bg_" + n)) bg->SetVisible(cur != nullptr);
    if (auto* t = view_->GetNode<engine::Text>("txt_medal_next_" + n)) {
      t->SetString(nxt ? nxt->type_str + "：" + nxt->value_str : std::string());
      const COLOR3B g = COLOR3B::GREEN;
      t->SetTextColor({g.r, g.g, g.b});
    }
    // An arrow needs both sides, so at the top level, where the next list is empty, all arrows
    // disappear.
    if (engine::Node* arrow = view_->GetNode("img_medal_arrow_" + n))
      arrow->SetVisible(cur != nullptr && nxt != nullptr);
  }
  const AchieveData::StepStar ss = AchieveData::GetStepStar(level);
  if (auto* img = view_->GetNode<engine::ImageView>("img_medal_step"))
    img->LoadTexture(ResPath::GetCommon("step_" + std::to_string(ss.step)));
  // A step without a table row leaves the picture's texture and visibility as they were.
  if (const std::optional<FurnaceStepCfg> row = AchieveData::GetStepStarConfig(ss.step); row && pic_) {
    pic_->SetVisible(true);
    if (auto* img = view_->GetNode<engine::ImageView>("img_medal_pic"))
      img->LoadTexture(ResPath::GetComposeInner(row->icon.value_or(1)));
  }
}

void AchieveMedalPage::FlushStars(int star) {
  for (int i = 1; i <= kStars; ++i) {
    auto* img = view_->GetNode<engine::ImageView>("img_medal_star_" + std::to_string(i));
    if (!img) continue;
    img->SetVisible(true);
    // Every star is redrawn each time, so a drop back to fewer stars also shows: with star 3, the
    // first three are lit and the rest locked.
    img->LoadTexture(ResPath::GetCommon(i <= star ? "star_4_select" : "star_4_lock"));
  }
}

// Takes the current level and looks up the cost of the one after it. Past the last row there is no
// cost, and Cost then returns its empty defaults.
void AchieveMedalPage::FlushCost(int level) {
  const std::int64_t next = static_cast<std::int64_t>(level) + 1;
  const std::optional<std::vector<ComposeConsume>> cost =
      next > std::numeric_limits<int>::max() ? std::nullopt
                                             : AchieveData::GetConsume(AchieveData::kMedalType, static_cast<int>(next));
  const std::int64_t points = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_ACHIEVE_VALUE) : 0;
  const CostShow show = Cost(cost, points);
  if (auto* bar = view_->GetNode<engine::LoadingBar>("bar_medal_cost")) bar->SetPercent(show.percent);
  if (auto* t = view_->GetNode<engine::Text>("txt_medal_cost")) t->SetString(show.text);
  // At the top nothing is left to raise: the glow goes out, as the tab's red dot does.
  if (btn_effect_) btn_effect_->SetVisible(show.glow);
}

// Without a level the step stays 0, which PreviewSteps raises to 1, so the list starts at the
// first step.
void AchieveMedalPage::FlushPreview(std::optional<int> level) {
  if (!step_list_) return;
  const std::optional<int> kind = ComposeData::GetItemTypeByComposeType(ComposeType::XunZhang);
  const std::vector<FurnaceStepCfg> steps = kind ? ComposeData::GetConfigByType(*kind) : std::vector<FurnaceStepCfg>{};
  const bool three_talent = kind && *kind == ComposeData::kThreeTalentPosItemType;
  int step = 0;
  if (level)
    step = three_talent ? ComposeData::GetThreeTalentStepStar(*level).first : ComposeData::GetStepStar(*level).first;
  const auto [first, last] = PreviewSteps(static_cast<int>(steps.size()), step);
  std::vector<MedalStepRow> rows;
  // Steps count from 1 while the vector counts from 0. The cell's level is the step itself for the
  // three-talent type and ten times the step otherwise, so step 3 shows level 30.
  for (int s = first; s <= last; ++s)
    rows.push_back({steps[static_cast<std::size_t>(s - 1)], Language::Get("Compose", "StepDesc", s).value_or(""),
                    three_talent ? s : s * 10});
  step_list_->SetDataList(rows);
}

void AchieveMedalPage::OnClickActive() {
  if (RefusedOnCrossServer()) return;
  if (ComposeCtrl::Instance) ComposeCtrl::Instance->SendActiveReq(ComposeType::XunZhang);
}

void AchieveMedalPage::OnClickUpgrade() {
  if (RefusedOnCrossServer()) return;
  if (ComposeCtrl::Instance) ComposeCtrl::Instance->SendUpLevelReq(ComposeType::XunZhang);
}

// Runs from both InitPage and the destructor, so it has to cope with members that were never set.
void AchieveMedalPage::DeleteMe() {
  // The runner was given a raw pointer, so the floater must be taken off it before being
  // destroyed.
  if (floater_) Runner::RemoveRunObj(floater_.get());
  floater_.reset();
  guide_token_.Reset();
  btn_effect_ = nullptr;
  medal_effect_ = nullptr;
  back_effect_ = nullptr;
  // The list's view is detached from its parent while step_list_ can still reach it; after the
  // reset that access is gone.
  if (step_list_ && step_list_->GetView()) step_list_->GetView()->RemoveFromParent();
  step_list_.reset();
  equip_token_.Reset();
  attr_binding_.Reset();
  pic_ = nullptr;
  view_ = nullptr;
}
