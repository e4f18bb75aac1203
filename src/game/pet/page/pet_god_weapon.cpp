/*
 * Draws the god-weapon page on top of the shared track page, adding a power bar, a taunt bar and
 * the door cover. SetUp builds the bars and records where the doors rest, AfterRefresh fills in
 * the numbers for the shown state, and DeleteMe undoes both. While the shown star is 0 the cover
 * lies over the page. A click on its button slides the doors apart and then sends the level-up
 * request for the track.
 */
#include "game/pet/page/pet_god_weapon.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "audio/audio_manager.h"
#include "config/global_config.h"
#include "engine/action.h"
#include "engine/text.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/compose/compose_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/view_task_guide.h"
#include "game/pet/pet_data.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"

namespace {

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

using node_util::Show;

// Gives nullptr when the host or the placeholder is missing, so users of a bar check it first. The
// host holds the bar as a child in addition to the returned reference.
engine::RefPtr<NumberBar> MakeBar(XuiBaseView& view, engine::Node* host, std::string_view ph_name, std::string name,
                                  NumberBarGravity gravity, std::int64_t initial) {
  const std::optional<XuiPlaceholder> ph = view.GetPlaceholder(ph_name);
  if (!host || !ph) return nullptr;
  auto bar = NumberBar::Create();
  bar->SetName(std::move(name));
  bar->SetRootPath(ResPath::GetCommonPath("num_102_"));
  bar->SetSpace(-2);
  bar->SetGravity(gravity);
  bar->SetPosition(ph->x, ph->y);
  bar->SetNumber(initial);
  host->AddChild(bar, 20);
  return bar;
}

// Limits the value to the int range before the cast, so a huge sum ends at the int limit and does
// not wrap.
int ToInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void GreyBar(NumberBar* bar, bool grey) {
  if (!bar) return;
  for (const auto& digit : bar->GetDigits())
    if (digit) digit->SetGrey(grey);
}

}  // namespace

PetGodWeapon::PetGodWeapon() : ArtifactTrackPage(kTrack, "3") {}

PetGodWeapon::~PetGodWeapon() = default;

int PetGodWeapon::TauntPosition(const ComposeTrackState& state) {
  // Held in 64 bits so that the product below is formed without int overflow and then clamped. If
  // a step had 10 stars, step 2 with star 3 would give 1 × 10 + 3 = 13.
  const std::int64_t step = state.step > 0 ? state.step : 1;
  const std::int64_t pos = (step - 1) * ComposeData::GetMaxStarByType(kTrack) + state.star;
  return static_cast<int>(std::clamp<std::int64_t>(pos, 0, std::numeric_limits<int>::max()));
}

int PetGodWeapon::TauntAt(int position) { return GlobalConfig::Read().HeroTauntTiar(position).value_or(0); }

PetGodWeapon::Taunt PetGodWeapon::TauntLevels(const ComposeTrackState& state) {
  const GlobalConfig global = GlobalConfig::Read();
  const int pos = TauntPosition(state);
  Taunt out;
  out.now = global.HeroTauntTiar(pos).value_or(0);
  // At the largest int, pos + 1 would overflow, so next stays empty there.
  if (pos < std::numeric_limits<int>::max()) out.next = global.HeroTauntTiar(pos + 1);
  const PetData* pet = PetData::Instance;
  // Gives the skill's property index for a row counted from 1, or nothing while that skill is
  // inactive. The active state is asked with the index less one, since it counts from 0.
  auto active = [pet](int row) -> std::optional<int> {
    const std::optional<int> prop = PetData::GetPetPropItemCfg(PET_PROPITEM_IDX[static_cast<std::size_t>(row - 1)]);
    if (!prop || !pet || !pet->GetPetSkillActiveState(*prop - 1)) return std::nullopt;
    return prop;
  };
  out.active = active(4).has_value();
  // Row 5 supplies the bonus and row 4 the active flag; the two are tested independently, so the
  // bonus is added even while the flag is false.
  if (const std::optional<int> second = active(5)) {
    if (const std::optional<CfgAttr> bonus = PetData::GetPetSkillOneAttrCfg(*second, kTauntBonusAttr)) {
      // Casting a non-finite or out-of-range double to an integer is undefined, hence the zero and
      // the clamp. The cast drops fractions: a bonus of 2.7 adds 2.
      const double value = std::isfinite(bonus->value) ? bonus->value : 0.0;
      const auto add = static_cast<std::int64_t>(std::clamp(value, -2e9, 2e9));
      out.now = ToInt(SaturatingAdd(out.now, add));
      // A missing next level stays missing; the bonus must not turn it into a number.
      if (out.next) out.next = ToInt(SaturatingAdd(*out.next, add));
    }
  }
  return out;
}

void PetGodWeapon::InitPage(XuiBaseView* v) {
  // Clears what an earlier InitPage left, doors included, so that SetUp records the closed
  // positions and builds new bars.
  DeleteMe();
  ArtifactTrackPage::InitPage(v);
}

void PetGodWeapon::SetUp() {
  ArtifactTrackPage::SetUp();
  engine::Node* root = Find("layout_page3");
  if (!power_bar_) power_bar_ = MakeBar(*view, root, "ph_power3", "pet_gw_power", NumberBarGravity::Center, 100);
  if (!taunt_bar_) taunt_bar_ = MakeBar(*view, root, "ph_taunt_num3", "pet_gw_taunt", NumberBarGravity::Center, 0);
  // The cover takes the touches meant for the page under it.
  if (auto* cover = view->GetNode<engine::Layout>("layout_active")) {
    cover->SetClippingEnabled(true);
    cover->SetTouchEnabled(true);
  }
  // The resting positions that PutDoorsBack returns to after a slide.
  if (engine::Node* l = Find("door_l")) door_l_x_ = l->GetPosition().x;
  if (engine::Node* r = Find("door_r")) door_r_x_ = r->GetPosition().x;
  if (auto* bar = view->GetNode<engine::LoadingBar>("exp_bar3")) bar->SetPercent(0);
  Show(Find("prog_bg_3"), false);
  // star_1 goes to index 0, and a child that is not found still takes its slot, so star n stays at
  // n - 1.
  stars_t.clear();
  if (engine::Node* row = Find("level_container3"))
    for (int i = 1; i <= kStarCount; ++i) stars_t.emplace_back(row->GetChildByName("star_" + std::to_string(i)));
}

void PetGodWeapon::BindEvents() {
  ArtifactTrackPage::BindEvents();
  XUI::AddClickEventListener(Find("btn_active"), [this](engine::Node*) { OnClickActive(); });
  active_token_ = ClientCommonButtonDic::Set(CommonButtonType::ARTIFACT_ACTIVE_BTN, Find("btn_active"));
}

void PetGodWeapon::DeleteMe() {
  // The slides are stopped before the doors are put back, or they would go on moving them. This
  // also drops the callback at the end of the left door's sequence, so a page torn down in
  // mid-slide sends no request.
  for (std::string_view door : {"door_l", "door_r"})
    if (engine::Node* d = Find(door)) d->StopAllActions();
  PutDoorsBack();
  active_token_.Reset();
  for (auto* bar : {&power_bar_, &taunt_bar_}) {
    // Dropping our reference alone would leave the bar on screen, as its parent holds it too.
    if (*bar) (*bar)->RemoveFromParent();
    *bar = nullptr;
  }
  // Comes last, after the page's own lookups with Find are done.
  ArtifactTrackPage::DeleteMe();
}

void PetGodWeapon::StarUpFeedback(const std::optional<ComposeTrackState>& state, bool play_effect) {
  if (!play_effect || !state) return;
  if (AudioManager::Instance) AudioManager::Instance->PlayEffectById(kStarSound);
  // The sound has already played; a star outside 1 to the list's size just gets no effect.
  if (state->star < 1 || state->star > static_cast<int>(stars_t.size())) return;
  if (engine::Node* star = stars_t[static_cast<std::size_t>(state->star - 1)].Get())
    PlayStarEffect(play_eff, Find("level_container3"), kStarEffect, star->GetPosition());
}

void PetGodWeapon::CheckGuideArrow(const std::optional<ComposeTrackState>& state) {
  // At star 0 the page is covered, and AfterRefresh points the guide at the activation button
  // instead.
  if (!state || state->star <= 0) return;
  OpenTabTaskGuide(ViewName::Pet, TabIndex::pet_god_weapon, Find("btn_up3"));
}

void PetGodWeapon::CostLine(Point shown, bool has_next) {
  if (has_next) {
    ArtifactTrackPage::CostLine(shown, has_next);
    return;
  }
  // With no next star there is nothing to pay for, so the button effect goes off and the cost text
  // gives way to the top-level text.
  SetBtnEffec(false);
  if (auto* t = view->GetNode<engine::Text>("txt_cost_3")) {
    t->SetString(Language::Text("Compose", "Top_level"));
    t->SetTextColor({COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b});
  }
}

void PetGodWeapon::RoleDataChange(int key) {
  // The boss points are shown on the page as the player's own amount, so a change in them
  // refreshes it.
  if (key == OBJ_ATTR::ACTOR_BOSS_VALUE) UpdateInfo(false);
}

void PetGodWeapon::AfterRefresh(const ComposeTrackState& state) {
  const std::int64_t prof = RoleAttr(OBJ_ATTR::ACTOR_PROF);
  if (power_bar_ && EquipData::Instance) {
    std::vector<AttrRecord> attrs;
    for (const ComposeAttr& a : ComposeData::GetLvPropertyAttrs(kTrack, shown_.step, shown_.star))
      attrs.push_back({a.type, static_cast<double>(a.value)});
    const double power = EquipData::Instance->GetFightNumByAttrs(static_cast<int>(prof), attrs);
    // A negative power shows as 0 and so does a non-finite one. The upper bound keeps the cast
    // within 64 bits.
    power_bar_->SetNumber(std::isfinite(power) ? static_cast<std::int64_t>(std::clamp(power, 0.0, 9e15)) : 0);
  }
  const bool cover = shown_.star == 0;
  Show(Find("layout_active"), cover);
  if (cover && GuideCtrl::Instance) {
    GuideCtrl::Instance->SetGuideTaskWndArrowPosY(kDoorArrowY);
    GuideCtrl::Instance->OpenGuideTaskWndView(Find("btn_active"));
  }
  ShowTaunt(state);
  if (auto* own = view->GetNode<engine::Text>("txt_own_3"))
    own->SetString(std::to_string(RoleAttr(OBJ_ATTR::ACTOR_BOSS_VALUE)));
}

void PetGodWeapon::ShowTaunt(const ComposeTrackState& state) {
  const Taunt t = TauntLevels(state);
  if (taunt_bar_) {
    taunt_bar_->SetNumber(t.now);
    // The level is shown even without the taunt skill, but its digits and the icon stay grey until
    // the skill is active.
    GreyBar(taunt_bar_.get(), !t.active);
  }
  if (auto* icon = view->GetNode<engine::ImageView>("img_spec_attr3")) icon->SetGrey(!t.active);
  const std::string fmt = Language::Text("Artifact", "MockBossTxt");
  if (auto* now = view->GetNode<engine::Text>("txt_taunt_cur3")) now->SetString(FormatText(fmt, t.now));
  if (auto* next = view->GetNode<engine::Text>("txt_taunt_nxt3"))
    next->SetString(t.next ? FormatText(fmt, *t.next) : std::string());
}

void PetGodWeapon::OnClickActive() {
  if (GuideCtrl::Instance) GuideCtrl::Instance->SetGuideTaskWndViewVis(false);
  engine::Node* l = Find("door_l");
  engine::Node* r = Find("door_r");
  // Hidden during the slide, so a second click cannot start another one and send the request
  // twice.
  Show(Find("btn_active"), false);
  if (!l) return;
  const double width = l->GetContentSize().width;
  // Both doors move by the left door's width: at 200 the left one goes 200 to the left and the
  // right one 200 to the right.
  if (r) r->RunAction(engine::MoveBy::Create(kDoorSeconds, {width, 0}));
  // The left door alone carries the callback, so the request goes out once, after the slide has
  // finished.
  l->RunAction(
      engine::Sequence::Create({engine::MoveBy::Create(kDoorSeconds, {-width, 0}), engine::CallFunc::Create([this] {
                                  if (ComposeCtrl::Instance) ComposeCtrl::Instance->SendUpLevelReq(kTrack);
                                  Show(Find("layout_active"), false);
                                  Show(Find("btn_active"), true);
                                  // Done after the cover is hidden, so the doors are closed again
                                  // for the next time it is shown.
                                  PutDoorsBack();
                                })}));
}

void PetGodWeapon::PutDoorsBack() {
  // A door whose position was never recorded is left where it is.
  if (engine::Node* l = Find("door_l"); l && door_l_x_) l->SetPositionX(*door_l_x_);
  if (engine::Node* r = Find("door_r"); r && door_r_x_) r->SetPositionX(*door_r_x_);
}
