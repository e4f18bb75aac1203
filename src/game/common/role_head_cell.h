#pragma once
// A role's portrait cell: the head frame with the role's picture through AvatarManager. With
// its own click handling on, a tap opens the player menu on the role.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/widgets.h"

// What the player menu of a head cell is opened with.
struct RoleHeadRecord {
  std::int64_t role_id = 0;
  std::string name;
  int prof = 0;
  int sex = 0;
};

class RoleHeadCell : public engine::Layout {
 public:
  static constexpr double kSize = 90;
  // Menu entries of the tap: look, copy name, chat, friend, team.
  static const std::vector<int>& MenuEntries();
  static constexpr int kPrivateChatEntry = 3;

  static engine::RefPtr<RoleHeadCell> New(bool flag);
  explicit RoleHeadCell(bool flag);
  RoleHeadCell(const RoleHeadCell&) = delete;
  RoleHeadCell& operator=(const RoleHeadCell&) = delete;

  // `flag` is accepted as callers pass it; the avatar id and sex pick nothing beyond the picture
  // AvatarManager finds for the role.
  void SetRoleInfo(std::int64_t role_id, const std::string& name, int prof, bool flag, int sex, int avatar_id);
  void SetClickEnabled(bool enabled);
  // Leaves the entry out of this cell's menu.
  void RemoveMenuEntry(int menu_index) { removed_.push_back(menu_index); }
  const RoleHeadRecord& GetRecord() const { return record_; }
  engine::ImageView* GetHeadImg() const { return head_img_.get(); }
  const char* Kind() const override { return "RoleHeadCell"; }

 private:
  void OnClickHead();

  RoleHeadRecord record_;
  engine::RefPtr<engine::ImageView> bg_, head_img_;
  bool click_enabled_ = false;
  std::vector<int> removed_;
};
