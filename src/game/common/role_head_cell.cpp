/*
 * Builds a square portrait from a frame and a head picture, remembers which role it shows, and
 * turns a tap into a player menu for that role. SetRoleInfo fills the record that OnClickHead
 * later hands to the menu, and clicks stay off until SetClickEnabled turns them on.
 */
#include "game/common/role_head_cell.h"

#include <algorithm>

#include "game/common/avatar_manager.h"
#include "game/common/res_path.h"
#include "game/common/ui_instance_mgr.h"

const std::vector<int>& RoleHeadCell::MenuEntries() {
  static const std::vector<int> entries = {0, 1, 3, 4, 5};
  return entries;
}

engine::RefPtr<RoleHeadCell> RoleHeadCell::New(bool flag) { return engine::MakeRef<RoleHeadCell>(flag); }

RoleHeadCell::RoleHeadCell(bool /*flag*/) {
  SetName("role_head_cell");
  SetContentSize({kSize, kSize});
  SetAnchorPoint({0.5, 0.5});
  bg_ = engine::ImageView::Create(ResPath::GetMainui("role_head_bg"));
  bg_->SetName("role_head_bg");
  bg_->SetContentSize({kSize, kSize});
  bg_->SetAnchorPoint({0, 0});
  AddChild(bg_, 0);
  head_img_ = engine::ImageView::Create(AvatarManager::GetProfAvatarPath(0));
  head_img_->SetName("role_head_img");
  head_img_->SetAnchorPoint({0.5, 0.5});
  head_img_->SetPosition(kSize / 2, kSize / 2);
  AddChild(head_img_, 1);
  AddClickEventListener([this](engine::Node*) { OnClickHead(); });
}

void RoleHeadCell::SetRoleInfo(std::int64_t role_id, const std::string& name, int prof, bool /*flag*/, int sex,
                               int /*avatar_id*/) {
  record_ = {role_id, name, prof, sex};
  // Without an AvatarManager the record still changes but the picture stays as it was.
  if (AvatarManager::Instance) AvatarManager::Instance->UpdateAvatarImg(head_img_.get(), role_id, prof);
}

void RoleHeadCell::SetClickEnabled(bool enabled) {
  click_enabled_ = enabled;
  SetTouchEnabled(enabled);
}

void RoleHeadCell::OnClickHead() {
  // Role id 0 is the record's initial value, so a cell without a role opens nothing.
  if (!click_enabled_ || record_.role_id == 0 || !UiInstanceMgr::Instance) return;
  std::vector<CustomMenuEntry> entries;
  // The fixed order is kept: with 3 removed, the menu gets 0, 1, 4, 5.
  for (int index : MenuEntries())
    if (std::find(removed_.begin(), removed_.end(), index) == removed_.end()) entries.push_back({index});
  UiInstanceMgr::Instance->OpenCustomMenu(entries, record_);
}
