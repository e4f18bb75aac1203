/*
 * Builds one track button from a layout template and keeps its dot in step with the stored track
 * state. Building binds a change event whose callback refreshes the dot, and the destructor
 * releases it. The window drives the selection mark through OnSelectChange.
 */
#include "game/open_server_free_give/open_server_free_give_render.h"

#include <string>

#include "engine/widgets.h"
#include "game/common/res_path.h"
#include "game/open_server_free_give/open_server_free_give_data.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"

OpenServerFreeGiveRender::OpenServerFreeGiveRender(nlohmann::json layout, int act_type)
    : LayoutCell(std::move(layout), {170, 70}), act_type_(act_type) {}

OpenServerFreeGiveRender::~OpenServerFreeGiveRender() {
  // The callback captures this, so it must not outlive the button. A zero handle means CreateChild
  // never bound it.
  if (change_evt_) GlobalEventSystem::UnBind(std::exchange(change_evt_, 0));
}

void OpenServerFreeGiveRender::CreateChild() {
  BuildFromLayout();
  SetName("free_give_tab_" + std::to_string(act_type_));
  if (engine::Node* n = FindNode("img_select")) n->SetVisible(false);
  if (engine::Node* n = FindNode("remind")) n->SetVisible(false);
  const std::string i = std::to_string(act_type_);
  if (auto* img = FindNode<engine::ImageView>("btn_img"))
    img->LoadTexture(ResPath::GetOpenServerFreeGivePath("btn_img_" + i));
  if (auto* img = FindNode<engine::ImageView>("btn_text"))
    img->LoadTexture(ResPath::GetOpenServerFreeGivePath("btn_text_" + i));
  change_evt_ =
      GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_FREE_GIVE_CHANGE, [this] { UpdateRemindShow(); });
  // The event reports only later changes, so state that has already arrived needs this first
  // refresh.
  UpdateRemindShow();
}

void OpenServerFreeGiveRender::UpdateRemindShow() {
  if (engine::Node* n = FindNode("remind"))
    n->SetVisible(OpenServerFreeGiveData::Instance && OpenServerFreeGiveData::Instance->HasFetchableDay(act_type_));
}

// Reports false until the cell is built, since the layout's nodes are looked up only after that.
bool OpenServerFreeGiveRender::RemindShown() const {
  engine::Node* n = IsBuilt() ? FindNode("remind") : nullptr;
  return n && n->IsVisible();
}

bool OpenServerFreeGiveRender::SelectShown() const {
  engine::Node* n = IsBuilt() ? FindNode("img_select") : nullptr;
  return n && n->IsVisible();
}

void OpenServerFreeGiveRender::OnSelectChange(bool on) {
  if (engine::Node* n = FindNode("img_select")) n->SetVisible(on);
}
