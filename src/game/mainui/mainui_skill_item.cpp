/*
 * Draws the cells of the skill bar and its common attack button, each as a layout with texture,
 * text and effect layers built in the constructor and taken off its parent in the destructor.
 * SetData picks what a cell shows: nothing, an add button, a skill icon or a bag item with its
 * count. Cooldowns of both kinds run through RunCdSweep, where the visibility of the radial bar is
 * also the state that IsInCD reads. The countdown callbacks hold a bare pointer to that bar, so
 * the handle has to be reset before the bar can go.
 */
#include "game/mainui/mainui_skill_item.h"

#include <cmath>
#include <sstream>

#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/log.h"
#include "engine/node_cleaner.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mainui/hud_centred.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting/setting_data.h"
#include "game/skill/skill_data.h"
#include "runtime/status.h"

namespace {

constexpr double kSweepInterval = 0.05;
// Picture, masks and sweep of a cell share this point, so the sweep lies exactly over the icon.
constexpr engine::Vec2 kCellCentre{40, 40};
constexpr engine::Vec2 kCommonCentre{65, 65};

// Skills whose auto-use setting shows on the cell: with the setting off, SetData lays a mask and a
// text over the icon.
bool IsAutoToggleSkill(int id) {
  using namespace SKILL_ID_DIC;
  return id == ZS_SKILL_1 || id == ZS_SKILL_2 || id == SPZS_SKILL_1 || id == SPZS_SKILL_2 || id == FS_SKILL_2 ||
         id == DS_SKILL_2;
}

// A plain number: "2.5", "3", "0".
std::string PlainNumber(double n) {
  // The default stream format drops trailing zeros, where std::to_string would give 2.500000. It
  // keeps six significant digits, so 1234.567 comes out as 1234.57.
  std::ostringstream out;
  out << n;
  return out.str();
}

// Starts hidden at 0 percent, which IsInCD reads as no cooldown; RunCdSweep later shows it.
engine::RefPtr<engine::ProgressTimer> MakeSweep(engine::Vec2 centre, double scale, std::string name) {
  auto bar = engine::ProgressTimer::Create(ResPath::GetSkillIcon("skill_mask"));
  bar->SetType(engine::ProgressTimer::Type::Radial);
  bar->SetReverseDirection(true);
  bar->SetPercent(0);
  bar->SetScale(scale);
  bar->SetPosition(centre);
  bar->SetVisible(false);
  bar->SetName(std::move(name));
  return bar;
}

// Gives each common button its own number, starting at 1, so that two buttons alive at once never
// share a countdown key.
std::uint64_t NextCommonInstance() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace

// Starts, restarts or ends a cooldown. The end time is on the Status::NowTime clock: with now at
// 100 and an end of 110 the sweep runs for 10, and after 2.5 of them it stands at 75 percent. The
// bar must outlive the handle's countdown.
void RunCdSweep(engine::ProgressTimer& bar, CountDownHandle& handle, const std::string& key, double end_time) {
  const double total = end_time - Status::NowTime;
  // An end time already reached, 0 included, cancels the running countdown and clears the bar.
  // Written as a negation so that a NaN ends up here too.
  if (!(total > 0)) {
    handle.Reset();
    bar.SetVisible(false);
    bar.SetPercent(0);
    return;
  }
  bar.SetVisible(true);
  bar.SetPercent(100);
  engine::ProgressTimer* sweep = &bar;
  handle = CountDownManager::AddCountDown(
      key, [sweep](double elapsed, double all) { sweep->SetPercent(all > 0 ? (1 - elapsed / all) * 100 : 0); },
      [sweep] {
        sweep->SetVisible(false);
        sweep->SetPercent(0);
      },
      CountDownEnd::After(total), kSweepInterval);
}

// ---- skill cell ----

MainuiSkillItem::MainuiSkillItem(MainuiMultiLayout& parent, int index)
    : index_(index), cd_key_("mainui_skill_" + std::to_string(index)) {
  const std::string name = "skill_cell_" + std::to_string(index);
  mt_view_ = MainuiMultiLayout::CreateMultiLayout(0, 0, {0.5, 0.5}, Size, &parent);
  mt_view_->SetName(name);
  mt_view_->setScale(kRestScale);

  img_skill_light_ = Centred<engine::ImageView>(ResPath::GetSkillIcon("skill_mask"));
  img_skill_light_->SetPosition(kCellCentre);
  mt_view_->TextureLayout()->AddChild(img_skill_light_);
  img_skill_ = Centred<engine::ImageView>(ResPath::GetSkillIcon(kEmptyIcon));
  img_skill_->SetPosition(kCellCentre);
  mt_view_->TextureLayout()->AddChild(img_skill_);
  auto_mask_ = engine::Sprite::Create(ResPath::GetSkillIcon("skill_mask"));
  auto_mask_->SetScale(1.1);
  auto_mask_->SetPosition(kCellCentre);
  auto_mask_->SetVisible(false);
  mt_view_->TextureLayout()->AddChild(auto_mask_);

  text_num_ = Centred<engine::Text>("", 20);
  text_num_->SetTextAreaSize({60, 20});
  text_num_->SetPosition(40, 12);
  text_num_->SetVisible(false);
  mt_view_->TextLayout()->AddChild(text_num_);
  auto_num_ = Centred<engine::Text>(Language::Get("Skill", "AutoClose").value_or(""), 20);
  auto_num_->SetTextAreaSize({100, 24});
  auto_num_->SetTextColor({0, 255, 0});
  auto_num_->SetPosition(kCellCentre);
  auto_num_->SetVisible(false);
  mt_view_->TextLayout()->AddChild(auto_num_);

  cd_bar_ = MakeSweep(kCellCentre, 1.1, name + "_cd");
  mt_view_->EffectLayout()->AddChild(cd_bar_);
  cell_fix_effect_ = engine::AnimSprite::Create();
  cell_fix_effect_->SetScale(1.3);
  cell_fix_effect_->SetPosition(kCellCentre);
  mt_view_->EffectLayout()->AddChild(cell_fix_effect_);
}

MainuiSkillItem::~MainuiSkillItem() {
  // The effect and the countdown stop first, while the sprite and the bar they work on still
  // exist.
  cell_fix_effect_->Stop();
  cd_handle_.Reset();
  mt_view_->removeFromParent();
}

void MainuiSkillItem::SetPosition(double x, double y) { mt_view_->setPosition(x, y); }

// Gives (0, 0) when the layout has no position to report.
engine::Vec2 MainuiSkillItem::GetPosition() const { return mt_view_->getPosition().value_or(engine::Vec2{}); }

void MainuiSkillItem::SetData(std::optional<SkillCellData> data) {
  data_ = data;
  // All overlays are hidden up front, so each branch below only has to show its own and nothing
  // stays from the previous content.
  text_num_->SetVisible(false);
  auto_mask_->SetVisible(false);
  auto_num_->SetVisible(false);
  if (!data_) {
    // Only an empty cell and an add button clear the cooldown here. For a skill or an item the
    // sweep stays as it was until SetCDTime is called.
    SetCDTime(0);
    img_skill_->LoadTexture(ResPath::GetSkillIcon(kEmptyIcon));
    img_skill_->SetVisible(false);
    return;
  }
  if (data_->show_add_btn) {
    SetCDTime(0);
    img_skill_->LoadTexture(ResPath::GetSkillIcon(kEmptyIcon));
    img_skill_->SetVisible(true);
    return;
  }
  img_skill_->SetVisible(true);
  if (data_->type == SKILL_BAR_TYPE::SKILL) {
    // Without SkillData the name stays empty and takes the same path as a skill that has no icon.
    std::string icon = SkillData::Instance ? SkillData::Instance->GetSkillIconId(data_->id) : std::string{};
    if (icon.empty()) {
      // A slot the settings fill with a skill this client has no row for still shows a skill.
      if (engine::logging::FirstTime("MainuiSkillItem skill " + std::to_string(data_->id)))
        Log("MainuiSkillItem: skill ", data_->id, " has no table row; drawn as an unknown skill");
      icon = kUnknownSkillIcon;
    }
    img_skill_->LoadTexture(ResPath::GetSkillIcon(icon));
    // The cell may have held an item with a count of 0, which left the picture grey.
    img_skill_->SetGrey(false);
    if (IsAutoToggleSkill(data_->id) && SkillData::Instance) {
      const int client_index = SkillData::Instance->GetSkillClientIndex(data_->id);
      if (client_index > 0) {
        // Counts as on when there is no SettingCtrl or no stored value, so the overlay appears
        // only for a setting that is explicitly off.
        const bool auto_on =
            !SettingCtrl::Instance || SettingCtrl::Instance->GetAutoSkillSetting(client_index).value_or(true);
        auto_mask_->SetVisible(!auto_on);
        auto_num_->SetVisible(!auto_on);
      }
    }
  } else if (data_->type == SKILL_BAR_TYPE::ITEM) {
    FlushByItemId(data_->id);
  }
}

void MainuiSkillItem::FlushByItemId(int item_id) {
  // Makes the call harmless for cells that hold something else, so an item change can be passed on
  // without checking the cell first.
  if (!data_ || data_->show_add_btn || data_->type != SKILL_BAR_TYPE::ITEM || data_->id != item_id) return;
  if (!ItemData::Instance) return;
  const ItemConfigPtr cfg = ItemData::Instance->GetItemConfig(item_id);
  if (!cfg) return;
  double n = static_cast<double>(ItemData::Instance->GetItemNumInBagById(item_id));
  // Transfer stones show their durability in thousands instead of a piece count: 2500 reads as
  // 2.5, and the icon turns grey only when the durability is used up.
  if (ItemData::GetIsTransferStone(item_id)) {
    n = static_cast<double>(ItemData::Instance->GetItemDurabilityInBagById(item_id)) / 1000.0;
  }
  text_num_->SetString(PlainNumber(n));
  text_num_->SetVisible(true);
  img_skill_->LoadTexture(ResPath::GetItem(cfg->icon));
  img_skill_->SetGrey(n <= 0);
}

// True only when the press opened the skill window, which needs the is_skillview_skill_ flag and a
// cell that is empty or shows the add button. A filled cell returns false and leaves the press to
// the caller.
bool MainuiSkillItem::OnClick() {
  if (!is_skillview_skill_ || (data_ && !data_->show_add_btn)) return false;
  if (!ViewManager::Instance) return false;
  ViewManager::Instance->Open(ViewName::Skill, TabIndex::skill_skill);
  return true;
}

void MainuiSkillItem::SetGrey(bool flag) { img_skill_->SetGrey(flag); }

bool MainuiSkillItem::IsGrey() const { return img_skill_->IsGrey(); }

void MainuiSkillItem::SetFixEffect(bool on) {
  fix_effect_on_ = on;
  if (on) {
    const AnimPath path = ResPath::GetEffectUiAnimPath(ResPath::SkillFixEffect);
    cell_fix_effect_->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  } else {
    cell_fix_effect_->Stop();
  }
}

bool MainuiSkillItem::IsFixEffectOn() const { return fix_effect_on_; }

void MainuiSkillItem::SetCDTime(double end_time) {
  // The same end time must not restart the sweep. With an end of 110 set at 100 and again at 105,
  // a restart would jump from 50 percent back to 100 and run over the remaining 5.
  if (end_time == cd_end_time_) return;
  cd_end_time_ = end_time;
  RunCdSweep(*cd_bar_, cd_handle_, cd_key_, end_time);
}

bool MainuiSkillItem::IsInCD() const { return cd_bar_->IsVisible(); }

void MainuiSkillItem::SetBgTexture(const std::string& path) {
  // An empty path keeps the current background.
  if (!path.empty()) img_skill_light_->LoadTexture(path);
}

void MainuiSkillItem::SetActTextTip() {
  // Built on the first call and kept; later calls add no second text.
  if (act_tip_) return;
  act_tip_ = Centred<engine::Text>("活动技能", 22);
  act_tip_->SetTextAreaSize({100, 24});
  act_tip_->SetTextColor({0, 255, 0});
  act_tip_->SetPosition(40, -5);
  mt_view_->TextLayout()->AddChild(act_tip_);
}

// ---- common attack button ----

MainuiSkillCommonItem::MainuiSkillCommonItem(MainuiMultiLayout& parent)
    : cd_key_(CountDownManager::MakeKey(kCountDownKey, NextCommonInstance())) {
  mt_view_ = MainuiMultiLayout::CreateMultiLayout(0, 0, {0.5, 0.5}, Size, &parent);
  mt_view_->SetName("common_cell");
  mt_view_->setScale(0.9);

  img_skill_light_ = Centred<engine::ImageView>(ResPath::GetSkillIcon("common_light"));
  img_skill_light_->SetPosition(kCommonCentre);
  mt_view_->TextureLayout()->AddChild(img_skill_light_);
  img_skill_ = Centred<engine::ImageView>();
  img_skill_->SetPosition(kCommonCentre);
  mt_view_->TextureLayout()->AddChild(img_skill_);
  up_effect_ = Centred<engine::ImageView>(ResPath::GetSkillIcon("common_up_effect"));
  up_effect_->SetRotation(45);
  up_effect_->SetPosition(kCommonCentre);
  up_effect_->SetVisible(false);
  mt_view_->TextureLayout()->AddChild(up_effect_);
  inside_effect_ = Centred<engine::ImageView>(ResPath::GetSkillIcon("common_inside_effect"));
  inside_effect_->SetPosition(kCommonCentre);
  inside_effect_->SetVisible(false);
  mt_view_->TextureLayout()->AddChild(inside_effect_);

  cd_bar_ = MakeSweep(kCommonCentre, 1.6, "common_cell_cd");
  mt_view_->EffectLayout()->AddChild(cd_bar_);
}

MainuiSkillCommonItem::~MainuiSkillCommonItem() {
  cd_handle_.Reset();
  mt_view_->removeFromParent();
}

// Only records the time of the press; the attack itself is not started here.
void MainuiSkillCommonItem::OnClick() { last_click_time_ = Status::NowTime; }

bool MainuiSkillCommonItem::IsInCD() const { return cd_bar_->IsVisible(); }

// Unlike the cells, this has no check for an unchanged end time, so every call refills the sweep
// to 100 percent.
void MainuiSkillCommonItem::SetCDTime(double end_time) { RunCdSweep(*cd_bar_, cd_handle_, cd_key_, end_time); }

void MainuiSkillCommonItem::PlayPressEffect(double scale_y) {
  // A fade still running would hide the new one too early: pressed again after 0.3 s, the old
  // sequence would end 0.2 s into the new fade. The opacity is set back as well, since FadeOut
  // leaves it at 0.
  up_effect_->StopAllActions();
  up_effect_->SetScaleY(scale_y);
  up_effect_->SetOpacity(255);
  up_effect_->SetVisible(true);
  engine::ImageView* effect = up_effect_.get();
  up_effect_->RunAction(engine::Sequence::Create(
      {engine::FadeOut::Create(0.5), engine::CallFunc::Create([effect] { effect->SetVisible(false); })}));
}

void MainuiSkillCommonItem::PlayUpEffect() { PlayPressEffect(1); }

// The same picture flipped vertically by the negative scale.
void MainuiSkillCommonItem::PlayDownEffect() { PlayPressEffect(-1); }

void MainuiSkillCommonItem::PlayInsideEffect() { inside_effect_->SetVisible(true); }

void MainuiSkillCommonItem::StopInsideEffect() { inside_effect_->SetVisible(false); }

// Every call adds a ring of its own, so quick presses can overlap; each ring grows to full size in
// 0.3 s and then removes itself.
void MainuiSkillCommonItem::PlayExteriorEffect() {
  auto ring = Centred<engine::ImageView>(ResPath::GetSkillIcon("common_exterior_effect"));
  // GetExteriorCount finds the rings by this name, so both strings have to match.
  ring->SetName("common_exterior_effect");
  ring->SetPosition(kCommonCentre);
  ring->SetScale(0.83);
  // A bare pointer, because a counted one inside the ring's own action would make the two keep
  // each other alive.
  engine::ImageView* node = ring.get();
  ring->RunAction(engine::Sequence::Create({engine::ScaleTo::Create(0.3, 1), engine::CallFunc::Create([node] {
                                              if (auto* cleaner = engine::NodeCleaner::Current())
                                                cleaner->Add(engine::RefPtr<engine::Node>(node));
                                              else node->RemoveFromParent();
                                            })}));
  mt_view_->EffectLayout()->AddChild(ring);
}

std::size_t MainuiSkillCommonItem::GetExteriorCount() const {
  std::size_t n = 0;
  for (const auto& child : mt_view_->EffectLayout()->GetChildren())
    if (child->GetName() == "common_exterior_effect") ++n;
  return n;
}

void MainuiSkillCommonItem::SetGrey(bool flag) { img_skill_->SetGrey(flag); }

// Swaps the background only; the picture above it and the cooldown stay as they are.
void MainuiSkillCommonItem::ChangeTankPic(bool on) {
  img_skill_light_->LoadTexture(ResPath::GetSkillIcon(on ? "tank_light" : "common_light"));
}
