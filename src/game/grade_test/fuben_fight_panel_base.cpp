/*
 * Runs the shared part of a wave-fight panel and leaves counts, costs, requests and looks to the
 * subclass's overrides. Loading builds the counters and binds the clicks once; after that, showing
 * and flushing only refresh numbers and buttons. The auto-fight display follows the main role's
 * state, read again at every GUAJI_TYPE_CHANGE, not the click itself.
 */
#include "game/grade_test/fuben_fight_panel_base.h"

#include "core/render_unit.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/res_path.h"
#include "game/events/object_event_type.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"

FubenFightPanelBase::FubenFightPanelBase(std::string_view view_name) : XuiBaseView(view_name) { can_penetrate = true; }

FubenFightPanelBase::~FubenFightPanelBase() = default;

MainRole* FubenFightPanelBase::MainRoleNow() { return Scene::Instance ? Scene::Instance->GetMainRole() : nullptr; }

engine::Widget* FubenFightPanelBase::GetFlushButton() { return GetNode<engine::Widget>(kFlush); }

NumberBar* FubenFightPanelBase::GetFreeBar(int slot) const {
  // Slots count from 1 while the array counts from 0; a slot out of range and a slot with no bar
  // both give null.
  if (slot < 1 || slot > static_cast<int>(free_bars_.size())) return nullptr;
  return free_bars_[static_cast<std::size_t>(slot - 1)].get();
}

void FubenFightPanelBase::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  EnableFlushButtons(true);
  engine::Node* pane = GetNode("layout_grade_test_ctrl");
  // The layout is drawn for the smallest screen, centred: wider screens move the controls out
  // to the right edge.
  engine::GameScene* scene = engine::GameScene::Current();
  if (pane && scene && GetRootNode()) {
    const double extra = scene->GetScreenSize().width - GetRootNode()->GetContentSize().width;
    // The centred root leaves half of the extra width on each side: a screen 1400 wide over a root
    // of 1200 shifts the pane by 100.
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
      // Moved last, since AddChild above still needs the pointer; the array's reference is what
      // OnFlush uses later.
      free_bars_[static_cast<std::size_t>(slot - 1)] = std::move(bar);
    }
    XUI::AddClickEventListener(GetNode(Slot("btn_buy_", slot)), [this, slot](engine::Node*) { OnBuyButton(slot); });
    XUI::AddClickEventListener(GetNode(Slot("img_bg_", slot)), [this, slot](engine::Node*) { OnPicture(slot); });
    if (engine::Node* btn = GetNode(Slot("btn_buy_", slot))) {
      engine::RefPtr<engine::AnimSprite> eff = HandleRenderUnit::CreateEffect(std::to_string(kButtonEffect), btn);
      if (eff) {
        eff->SetName(Slot("grade_test_buy_effect_", slot));
        eff->SetScale(ButtonEffectScale());
      }
    }
  }
  for (const char* name : FlushButtonNames())
    XUI::AddClickEventListener(GetNode(name), [this](engine::Node*) { OnClickFlush(); });
  // The node is asked for before LoadExtra runs, so one built there would get no listener.
  XUI::AddClickEventListener(AutoFightNode(), [this](engine::Node*) { OnClickAutoFight(); });
  guaji_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(ObjectEventType::GUAJI_TYPE_CHANGE, [this](bool) { OnAutoFightChange(); }));
  LoadExtra();
  // Comes after LoadExtra so that ShowAutoFight can use what the subclass built there, and gives
  // the toggle its state before any event arrives.
  OnAutoFightChange();
}

void FubenFightPanelBase::ShowIndexCallBack(int tab) {
  // Undoes the lock OnClickFlush set, which is what allows one refresh per showing.
  EnableFlushButtons(true);
  Flush(tab);
}

void FubenFightPanelBase::OnFlush(const nlohmann::json& /*params*/, int /*tab*/) {
  const auto [first, second] = SlotCounts();
  // A bar is null when its placeholder or the pane was missing at load.
  if (free_bars_[0]) free_bars_[0]->SetNumber(first);
  if (free_bars_[1]) free_bars_[1]->SetNumber(second);
}

void FubenFightPanelBase::ReleaseCallBack() {
  guaji_binding_.Reset();
  free_bars_ = {};
}

void FubenFightPanelBase::EnableFlushButtons(bool on) {
  for (const char* name : FlushButtonNames()) {
    if (auto* btn = GetNode<engine::Widget>(name)) {
      btn->SetEnabled(on);
      btn->SetBright(on);
    }
  }
}

void FubenFightPanelBase::SetSlotTitle(int slot, const std::string& title) {
  if (auto* btn = GetNode<engine::Button>(Slot("btn_buy_", slot))) btn->SetTitleText(title);
}

void FubenFightPanelBase::SetSlotName(int slot, const std::string& name) {
  if (auto* t = GetNode<engine::Text>(Slot("txt_name_", slot))) t->SetString(name);
}

void FubenFightPanelBase::OnClickFlush() {
  OnRefresh();
  EnableFlushButtons(false);
}

void FubenFightPanelBase::OnClickAutoFight() {
  MainRole* role = MainRoleNow();
  if (!role) return;
  role->ToggleAutoFight();
}

void FubenFightPanelBase::OnAutoFightChange() {
  MainRole* role = MainRoleNow();
  // With no main role the toggle shows off.
  ShowAutoFight(role && role->GetIsAutoFight());
}
