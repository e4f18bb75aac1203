/*
 * Drives one looping effect sprite through the page's life. The first load creates it and centres
 * it on the "effect" node, each showing restarts its animation, and release drops it. The sprite
 * is missing when the layout has no such node, so the later callbacks test the pointer first.
 */
#include "game/equip_forge/equip_forge_cuixing_open_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"

EquipForgeCuiXingOpenView::EquipForgeCuiXingOpenView() {
  is_modal = true;
  is_any_click_close = true;
  can_penetrate = true;
  texture_path_list = {"res/xui/equip_forge.png"};
  // Entry 60 is the function notice's, 61 the land war's boss tip.
  config_tab = {XuiConfigEntry{"itemtip_ui_cfg", 63, {0}}};
}

EquipForgeCuiXingOpenView::~EquipForgeCuiXingOpenView() = default;

void EquipForgeCuiXingOpenView::LoadCallBack(int, int loaded_times) {
  // Only the first load builds the sprite; further loads would stack another one on the host.
  if (loaded_times != 1) return;
  engine::Node* host = GetNode("effect");
  if (!host) return;
  effect_ = engine::AnimSprite::Create();
  effect_->SetName("cuixing_open_effect");
  effect_->SetPosition(host->GetContentSize().width / 2, host->GetContentSize().height / 2);
  host->AddChild(effect_, 1);
}

// Stopping first makes a page shown again start its animation afresh.
void EquipForgeCuiXingOpenView::ShowIndexCallBack(int) {
  if (!effect_) return;
  effect_->Stop();
  const HandleRenderUnit::AnimPath path = HandleRenderUnit::EffectUiAnimPath(std::to_string(kEffect));
  effect_->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
}

void EquipForgeCuiXingOpenView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void EquipForgeCuiXingOpenView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void EquipForgeCuiXingOpenView::ReleaseCallBack() {
  if (effect_) effect_->Stop();
  effect_ = nullptr;
}
