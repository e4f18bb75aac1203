/*
 * Shows an explanation with two ways on: one button opens the pet window, the other opens the gift
 * bag at the spirit skill pack and closes this window. The listeners and the text are set up on
 * the first load only.
 */
#include "game/pet/spirit_ty_end_view.h"

#include "audio/audio_manager.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"

SpiritTyEndView::SpiritTyEndView() : XuiBaseView(ViewName::SpiritTyEnd) {
  is_modal = true;
  texture_path_list = {"res/xui/pet.png", "res/xui/arena.png"};
  config_tab = {XuiConfigEntry{"pet_ui_cfg", 4, {0}}};
}

void SpiritTyEndView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  XUI::AddClickEventListener(GetNode("btn_spirit_ty_pet"), [](engine::Node*) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Pet);
  });
  XUI::AddClickEventListener(GetNode("btn_spirit_ty_buy"), [this](engine::Node*) { BuySpiritSkill(); });
  if (auto* rich = GetNode<engine::RichText>("spirit_ty_explain"))
    RichTextUtil::ParseRichText(rich, Language::Text("Pet", "SpiritTyExplain"));
}

void SpiritTyEndView::BuySpiritSkill() {
  if (ViewManager* vm = ViewManager::Instance) {
    vm->Open(ViewName::PetGiftBag);
    // The flush follows the open and carries the pack's index under show_skill_buy, so that the
    // bag can go to that pack.
    vm->FlushView(ViewName::PetGiftBag, 0, "show_skill_buy", nlohmann::json{{"index", kSpiritSkillPack}});
  }
  // Runs even when there is no view manager to open the bag.
  Close();
}

void SpiritTyEndView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void SpiritTyEndView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}
