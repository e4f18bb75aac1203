/*
 * Fills the two summon slots of the trial panel and turns presses into controller requests. Guards
 * and free counts come from GradeTestData, token counts from the bag. LoadExtra sets the names and
 * titles and binds bag changes until release, while the bag notifier and the bottom-area binding
 * last only from open to close. A bag change can thus arrive by two paths: OnBagChange rewrites
 * single titles, and the notifier flushes the open panel.
 */
#include "game/grade_test/grade_test_fight_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "core/stage_consts.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/events/main_ui_event_type.h"
#include "game/grade_test/grade_test_ctrl.h"
#include "game/grade_test/grade_test_data.h"
#include "game/scene/obj/main_role.h"
#include "game/shop/shop_data.h"
#include "runtime/script_globals.h"

namespace {
constexpr const char* kFlushIos = "btn_flush_monster_ios";

GradeTestData* Data() { return GradeTestData::Instance; }

void PlayWindowSound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}
}  // namespace

GradeTestFightView::GradeTestFightView() : FubenFightPanelBase(ViewName::GradeTestFightView) {
  is_async_load = false;
  texture_path_list = {"res/xui/fuben.png", "res/xui/shilian.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", 1, {0}}};
}

GradeTestFightView::~GradeTestFightView() = default;

// The token wins over the price. With 3 held of a token named "Seal" the title is "Seal*3"; with
// none held and a first consume of 50 it is "50" followed by the money name. An unknown slot, or
// no token and no consumes, gives an empty title.
std::string GradeTestFightView::SummonTitle(int slot) {
  const GradeTestGuard* guard = Data() ? Data()->GetGuard(slot) : nullptr;
  if (!guard) return "";
  const std::int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(guard->itemId) : 0;
  if (held > 0) return guard->name + "*" + std::to_string(held);
  if (guard->consumes.empty()) return "";
  const ServerConsume& price = guard->consumes.front();
  return std::to_string(price.count) + ShopData::GetMoneyTypeName(price.type);
}

// Tests the same flag as LoadExtra, so the button returned is the one made visible there.
engine::Widget* GradeTestFightView::GetFlushButton() {
  return GetNode<engine::Widget>(Globals().IS_AUDIT_VERSION ? kFlushIos : kFlush);
}

std::vector<const char*> GradeTestFightView::FlushButtonNames() const { return {kFlush, kFlushIos}; }

std::pair<int, int> GradeTestFightView::SlotCounts() const {
  return Data() ? Data()->GetGuardNum() : std::pair<int, int>{0, 0};
}

// The 1 sets this request apart from the one OnPicture sends for the same slot, which passes 0.
void GradeTestFightView::OnBuyButton(int slot) {
  if (GradeTestCtrl::Instance) GradeTestCtrl::Instance->SendSummonMonsterReq(slot, 1);
}

void GradeTestFightView::OnPicture(int slot) {
  if (GradeTestCtrl::Instance) GradeTestCtrl::Instance->SendSummonMonsterReq(slot, 0);
}

void GradeTestFightView::OnRefresh() {
  if (GradeTestCtrl::Instance) GradeTestCtrl::Instance->SendRefreshMonsterReq();
}

void GradeTestFightView::LoadExtra() {
  const bool audit = Globals().IS_AUDIT_VERSION;
  if (engine::Node* n = GetNode(kFlush)) n->SetVisible(!audit);
  if (engine::Node* n = GetNode(kFlushIos)) n->SetVisible(audit);
  bag_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange& c) { OnBagChange(c); }));
  guide_tokens_[0] = ClientCommonButtonDic::Set(CommonButtonType::GRADE_TEST_BTN1, GetNode("btn_buy_1"));
  guide_tokens_[1] = ClientCommonButtonDic::Set(CommonButtonType::GRADE_TEST_BTN2, GetNode("btn_buy_2"));
  guide_tokens_[2] = ClientCommonButtonDic::Set(CommonButtonType::GRADE_TEST_BEGIN_BTN, GetNode(kFlush));
  if (engine::Node* key = GetNode("btn_key_palce")) key->SetVisible(false);
  // Slots count from 1, as GetGuard expects. A guard without a monster record gets an empty name
  // but still its summon title.
  for (int slot = 1; slot <= 2; ++slot) {
    const GradeTestGuard* guard = Data() ? Data()->GetGuard(slot) : nullptr;
    const std::optional<MonsterRecord> monster = guard ? BossData::GetMosterRecord(guard->monsterId) : std::nullopt;
    SetSlotName(slot, monster ? monster->name : "");
    SetSlotTitle(slot, SummonTitle(slot));
  }
}

void GradeTestFightView::OpenCallBack() {
  PlayWindowSound();
  // The root may still be hidden if the panel was closed while the bottom area was expanded,
  // because closing drops the binding that would show it again.
  if (engine::Node* root = GetRootNode()) root->SetVisible(true);
  if (ItemData::Instance)
    item_notify_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { Flush(); });
  nav_binding_ = ScopedBinding(GlobalEventSystem::Bind(MainUIEventType::BOTTOMAREA_TOGGLE, [this](bool expanded) {
    if (engine::Node* root = GetRootNode()) root->SetVisible(!expanded);
  }));
}

void GradeTestFightView::CloseCallBack() {
  nav_binding_.Reset();
  // Auto-fight is switched off with the panel, which holds its toggle.
  if (MainRole* role = MainRoleNow()) role->SetIsAutoFight(false);
  item_notify_.Reset();
  PlayWindowSound();
}

// This class lets go of its tokens, binding and effect before the base class releases its own
// part.
void GradeTestFightView::ReleaseCallBack() {
  for (ClientCommonButtonDic::Token& t : guide_tokens_) t.Reset();
  bag_binding_.Reset();
  if (auto_effect_) auto_effect_->Stop();
  auto_effect_.reset();
  FubenFightPanelBase::ReleaseCallBack();
}

void GradeTestFightView::ShowAutoFight(bool on) {
  auto* button = GetNode<engine::Widget>("img_fight");
  if (!button) return;
  // The icon shows what the next press does, so it is the cancel picture while auto-fight is on.
  if (auto* icon = GetNode<engine::ImageView>("lab_fight"))
    icon->LoadTexture(ResPath::GetSkillIcon(on ? "auto_fight_cancel" : "auto_fight"));
  // Switching off only stops the sprite; it stays attached for the next switch-on.
  if (!on) {
    if (auto_effect_) auto_effect_->Stop();
    return;
  }
  // Created on the first switch-on only, so repeated calls never stack effects on the button.
  if (!auto_effect_) {
    auto_effect_ = engine::AnimSprite::Create();
    auto_effect_->SetName("grade_test_auto_effect");
    button->AddChild(auto_effect_, 999);
  }
  // Centred across the button at a fixed height: a button 80 wide puts the effect at (40, 26).
  auto_effect_->SetPosition(button->GetContentSize().width / 2, kAutoFightEffectRise);
  const AnimPath path = ResPath::GetEffectUiAnimPath(kAutoFightEffect);
  auto_effect_->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
}

// A change naming item 7 rewrites only a slot whose token is item 7, or both slots if they share
// it.
void GradeTestFightView::OnBagChange(const BagItemChange& change) {
  for (int slot = 1; slot <= 2; ++slot) {
    const GradeTestGuard* guard = Data() ? Data()->GetGuard(slot) : nullptr;
    // A whole new list names no item: every title may have changed.
    if (guard && (!change.item_id || *change.item_id == guard->itemId)) SetSlotTitle(slot, SummonTitle(slot));
  }
}
