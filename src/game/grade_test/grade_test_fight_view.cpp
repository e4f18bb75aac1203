#include "game/grade_test/grade_test_fight_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/grade_test/grade_test_ctrl.h"
#include "game/grade_test/grade_test_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/shop/shop_data.h"
#include "runtime/script_globals.h"

namespace {
constexpr const char* kFlush = "btn_flush_monster";
constexpr const char* kFlushIos = "btn_flush_monster_ios";

GradeTestData* Data() { return GradeTestData::Instance; }
MainRole* MainRoleNow() { return Scene::Instance ? Scene::Instance->GetMainRole() : nullptr; }
std::string Slot(const char* prefix, int slot) { return prefix + std::to_string(slot); }

void PlayWindowSound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}
}  // namespace

GradeTestFightView::GradeTestFightView() : XuiBaseView(ViewName::GradeTestFightView) {
  is_async_load = false;
  can_penetrate = true;
  texture_path_list = {"res/xui/fuben.png", "res/xui/shilian.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", 1, {0}}};
}

GradeTestFightView::~GradeTestFightView() = default;

std::string GradeTestFightView::SummonTitle(int slot) {
  const GradeTestGuard* guard = Data() ? Data()->GetGuard(slot) : nullptr;
  if (!guard) return "";
  const std::int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(guard->itemId) : 0;
  if (held > 0) return guard->name + "*" + std::to_string(held);
  if (guard->consumes.empty()) return "";
  const ServerConsume& price = guard->consumes.front();
  return std::to_string(price.count) + ShopData::GetMoneyTypeName(price.type);
}

engine::Widget* GradeTestFightView::GetFlushButton() {
  return GetNode<engine::Widget>(Globals().IS_AUDIT_VERSION ? kFlushIos : kFlush);
}

NumberBar* GradeTestFightView::GetFreeBar(int slot) const {
  if (slot < 1 || slot > static_cast<int>(free_bars_.size())) return nullptr;
  return free_bars_[static_cast<std::size_t>(slot - 1)].get();
}

void GradeTestFightView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  const bool audit = Globals().IS_AUDIT_VERSION;
  if (engine::Node* n = GetNode(kFlush)) n->SetVisible(!audit);
  if (engine::Node* n = GetNode(kFlushIos)) n->SetVisible(audit);
  EnableFlushButtons(true);
  engine::Node* pane = GetNode("layout_grade_test_ctrl");
  // The layout is drawn for the smallest screen, centred: wider screens move the controls out
  // to the right edge.
  engine::GameScene* scene = engine::GameScene::Current();
  if (pane && scene && GetRootNode()) {
    const double extra = scene->GetScreenSize().width - GetRootNode()->GetContentSize().width;
    if (extra > 0) pane->SetPosition(pane->GetPosition().x + extra / 2, pane->GetPosition().y);
  }
  for (int slot = 1; slot <= 2; ++slot) {
    std::optional<XuiPlaceholder> ph = GetPlaceholder(Slot("ph_free_num_", slot));
    if (ph && pane) {
      auto bar = NumberBar::Create();
      bar->SetName(Slot("grade_test_free_num_", slot));
      bar->SetRootPath(ResPath::GetMainuiRoot() + "num_");
      bar->SetSpace(-2);
      bar->SetGravity(NumberBarGravity::Center);
      bar->SetNumber(0);
      bar->SetPosition(ph->x, ph->y);
      pane->AddChild(bar, 20);
      free_bars_[static_cast<std::size_t>(slot - 1)] = std::move(bar);
    }
    XUI::AddClickEventListener(GetNode(Slot("btn_buy_", slot)), [slot](engine::Node*) {
      if (GradeTestCtrl::Instance) GradeTestCtrl::Instance->SendSummonMonsterReq(slot, 1);
    });
    XUI::AddClickEventListener(GetNode(Slot("img_bg_", slot)), [slot](engine::Node*) {
      if (GradeTestCtrl::Instance) GradeTestCtrl::Instance->SendSummonMonsterReq(slot, 0);
    });
    if (engine::Node* btn = GetNode(Slot("btn_buy_", slot))) {
      engine::RefPtr<engine::AnimSprite> eff = HandleRenderUnit::CreateEffect(std::to_string(kButtonEffect), btn);
      if (eff) {
        eff->SetName(Slot("grade_test_buy_effect_", slot));
        eff->SetScale(kButtonEffectScale);
      }
    }
  }
  for (const char* name : {kFlush, kFlushIos})
    XUI::AddClickEventListener(GetNode(name), [this](engine::Node*) { OnClickFlush(); });
  XUI::AddClickEventListener(GetNode("img_fight"), [this](engine::Node*) { OnClickAutoFight(); });
  guaji_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(ObjectEventType::GUAJI_TYPE_CHANGE, [this](bool) { OnAutoFightChange(); }));
  bag_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(BagItemEventType::DATA_CHANGE, [this](const BagItemChange& c) { OnBagChange(c); }));
  guide_tokens_[0] = ClientCommonButtonDic::Set(CommonButtonType::GRADE_TEST_BTN1, GetNode("btn_buy_1"));
  guide_tokens_[1] = ClientCommonButtonDic::Set(CommonButtonType::GRADE_TEST_BTN2, GetNode("btn_buy_2"));
  guide_tokens_[2] = ClientCommonButtonDic::Set(CommonButtonType::GRADE_TEST_BEGIN_BTN, GetNode(kFlush));
  if (engine::Node* key = GetNode("btn_key_palce")) key->SetVisible(false);
  for (int slot = 1; slot <= 2; ++slot) {
    const GradeTestGuard* guard = Data() ? Data()->GetGuard(slot) : nullptr;
    const std::optional<MonsterRecord> monster = guard ? BossData::GetMosterRecord(guard->monsterId) : std::nullopt;
    if (auto* name = GetNode<engine::Text>(Slot("txt_name_", slot))) name->SetString(monster ? monster->name : "");
    SetSummonTitle(slot);
  }
  OnAutoFightChange();
}

void GradeTestFightView::OpenCallBack() {
  PlayWindowSound();
  if (engine::Node* root = GetRootNode()) root->SetVisible(true);
  if (ItemData::Instance)
    item_notify_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { Flush(); });
  nav_binding_ = ScopedBinding(GlobalEventSystem::Bind(MainUIEventType::BOTTOMAREA_TOGGLE, [this](bool expanded) {
    if (engine::Node* root = GetRootNode()) root->SetVisible(!expanded);
  }));
}

void GradeTestFightView::ShowIndexCallBack(int tab) {
  EnableFlushButtons(true);
  Flush(tab);
}

void GradeTestFightView::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  const auto [normal, senior] = Data() ? Data()->GetGuardNum() : std::pair<int, int>{0, 0};
  if (free_bars_[0]) free_bars_[0]->SetNumber(normal);
  if (free_bars_[1]) free_bars_[1]->SetNumber(senior);
}

void GradeTestFightView::CloseCallBack() {
  nav_binding_.Reset();
  if (MainRole* role = MainRoleNow()) role->SetIsAutoFight(false);
  item_notify_.Reset();
  PlayWindowSound();
}

void GradeTestFightView::ReleaseCallBack() {
  for (ClientCommonButtonDic::Token& t : guide_tokens_) t.Reset();
  guaji_binding_.Reset();
  bag_binding_.Reset();
  if (auto_effect_) auto_effect_->Stop();
  auto_effect_.reset();
  free_bars_ = {};
}

void GradeTestFightView::EnableFlushButtons(bool on) {
  for (const char* name : {kFlush, kFlushIos}) {
    if (auto* btn = GetNode<engine::Widget>(name)) {
      btn->SetEnabled(on);
      btn->SetBright(on);
    }
  }
}

void GradeTestFightView::OnClickFlush() {
  if (GradeTestCtrl::Instance) GradeTestCtrl::Instance->SendRefreshMonsterReq();
  EnableFlushButtons(false);
}

void GradeTestFightView::OnClickAutoFight() {
  MainRole* role = MainRoleNow();
  if (!role) return;
  if (role->GetIsAutoFight()) {
    role->SetIsAutoFight(false);
  } else {
    role->CalNearAutoPoint();
    role->SetIsAutoFight(true);
  }
}

void GradeTestFightView::OnAutoFightChange() {
  auto* button = GetNode<engine::Widget>("img_fight");
  if (!button) return;
  MainRole* role = MainRoleNow();
  const bool on = role && role->GetIsAutoFight();
  if (auto* icon = GetNode<engine::ImageView>("lab_fight"))
    icon->LoadTexture(ResPath::GetSkillIcon(on ? "auto_fight_cancel" : "auto_fight"));
  if (!on) {
    if (auto_effect_) auto_effect_->Stop();
    return;
  }
  if (!auto_effect_) {
    auto_effect_ = engine::AnimSprite::Create();
    auto_effect_->SetName("grade_test_auto_effect");
    button->AddChild(auto_effect_, 999);
  }
  auto_effect_->SetPosition(button->GetContentSize().width / 2, kAutoFightEffectRise);
  const AnimPath path = ResPath::GetEffectUiAnimPath(kAutoFightEffect);
  auto_effect_->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
}

void GradeTestFightView::OnBagChange(const BagItemChange& change) {
  for (int slot = 1; slot <= 2; ++slot) {
    const GradeTestGuard* guard = Data() ? Data()->GetGuard(slot) : nullptr;
    // A whole new list names no item: every title may have changed.
    if (guard && (!change.item_id || *change.item_id == guard->itemId)) SetSummonTitle(slot);
  }
}

void GradeTestFightView::SetSummonTitle(int slot) {
  if (auto* btn = GetNode<engine::Button>(Slot("btn_buy_", slot))) btn->SetTitleText(SummonTitle(slot));
}
