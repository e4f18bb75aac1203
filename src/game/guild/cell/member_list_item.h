#pragma once
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "game/guild/guild_data.h"

// One member of the member tab: name with the sex mark, post, level, contribution and presence;
// a tap anywhere on the row opens the player menu on the member.
class MemberListItem : public BaseRender {
 public:
  static constexpr double kW = 660, kH = 44;
  const char* Kind() const override { return "MemberListItem"; }
  // The state text of a member: online, or away for days (at most 7), hours or minutes.
  static std::string StateText(const GuildMember& m, double now);
  // The name as rich text: the coloured sex mark, then the name with no markup of its own.
  static std::string NameText(const GuildMember& m);
  // The player-menu entries the own post gives on a member's row.
  static std::vector<int> MenuEntries(const GuildMember& m);
  // Opens the player menu for the row's member; nothing on an empty row or the own one.
  void OpenMenu();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;

 private:
  engine::RefPtr<engine::RichText> txt_name_, txt_state_;
  engine::RefPtr<engine::Text> txt_post_, txt_level_, txt_donate_;
  engine::RefPtr<engine::Layout> touch_;
};
