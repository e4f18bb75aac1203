/*
 * Shows the present and the next suit level of one forge type, each as a title over an attribute
 * list. LoadCallBack creates the lists, OnFlush fills them from EquipForgeData, and
 * ReleaseCallBack drops them together with the remembered level. That remembered level lets a
 * flush skip refilling the lists while the suit level stays the same.
 */
#include "game/equip_forge/equip_godplate_suit_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_name.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/equip_forge/forge_attr_item.h"
#include "runtime/format_text.h"

namespace {

constexpr int kType = EquipForgeData::kGodplate;

template <class Cell>
std::unique_ptr<ListView> MakeList(XuiBaseView* view, std::string_view ph_name) {
  // The two lists differ in their cell type and place but share the layout node and the item
  // placeholder.
  return MakeLayoutList<Cell>(*view, view->GetNode("layout_godplate_suit"), ph_name, "ph_godplate_attr_item",
                              {.interval = 3, .z = 100});
}

void SetRich(XuiBaseView* view, std::string_view name, const std::string& text) {
  if (auto* rich = view->GetNode<engine::RichText>(name)) RichTextUtil::ParseRichText(rich, text, 20);
}

}  // namespace

EquipGodplateSuitView::EquipGodplateSuitView() : XuiBaseView(ViewName::GodplateSuitView) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/role.png", "res/xui/equipbg.png", "res/xui/equip_forge.png"};
  config_tab = {XuiConfigEntry{"equipforge_ui_cfg", 6, {0}}};
}

EquipGodplateSuitView::~EquipGodplateSuitView() = default;

void EquipGodplateSuitView::LoadCallBack(int, int loaded_times) {
  // The lists are made on the first load alone, so later calls do not build them twice.
  if (loaded_times != 1) return;
  cur_list_ = MakeList<ForgeAttrItem>(this, "ph_godplate_cur_list");
  nxt_list_ = MakeList<ForgeNxtAttrItem>(this, "ph_godplate_nxt_list");
  for (ListView* list : {cur_list_.get(), nxt_list_.get()})
    if (list) list->JumpToTop();
}

void EquipGodplateSuitView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void EquipGodplateSuitView::OnFlush(const nlohmann::json&, int) {
  if (!EquipForgeData::Instance) return;
  const int s = EquipForgeData::Instance->GetGodplateSuitLv();
  const int total = EquipForgeData::Instance->GetForgeGodplateTotalLv();
  const int gap = EquipForgeData::GodplateSuitGap;
  // Unset after a release, so the first flush fills everything even at level 0.
  if (!shown_suit_lv_ || *shown_suit_lv_ != s) {
    shown_suit_lv_ = s;
    // The title names the total level that the suit level stands for: with a gap of 10, suit level
    // 2 reads 20. Level 0 shows the not-activated text.
    SetRich(this, "rich_godplate_cur_title",
            s > 0 ? FormatText(Language::Text("EquipForge", "GodplateSuitTitle"), s * gap,
                               Language::Text("EquipForge", "Actived"))
                  : Language::Text("Common", "NoActivate"));
    if (cur_list_) cur_list_->SetDataList(EquipForgeData::GetSuitPropertyAttrStrList(kType, s));
    if (nxt_list_) nxt_list_->SetDataList(EquipForgeData::GetSuitPropertyAttrStrList(kType, s + 1));
  }
  // Kept outside the check above because the total can rise while the suit level stays the same,
  // and this title shows the progress.
  if (EquipForgeData::IsSuitLvFull(kType, s + 1)) {
    SetRich(this, "rich_godplate_nxt_title", Language::Text("Common", "AlreadyTopLv"));
  } else {
    // With a gap of 10, suit level 2 and a total of 24, the title gets 30 as its goal and 24 and
    // 30 as the progress.
    SetRich(this, "rich_godplate_nxt_title",
            FormatText(Language::Text("EquipForge", "GodplateSuitTitle"), (s + 1) * gap,
                       FormatText(Language::Text("EquipForge", "Surfix1"), total, (s + 1) * gap)));
  }
}

void EquipGodplateSuitView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void EquipGodplateSuitView::ReleaseCallBack() {
  cur_list_.reset();
  nxt_list_.reset();
  // Without this, reopening at the same suit level would skip the fill and leave the newly made
  // lists empty.
  shown_suit_lv_.reset();
}
