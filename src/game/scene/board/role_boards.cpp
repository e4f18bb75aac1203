/*
 * Builds the small node trees shown above a figure and refreshes them in place. Each constructor
 * creates a root and its children once; the setters then change only text, texture, visibility or
 * position, so an owner can keep the root node attached while the data changes. The boards hold
 * references to the children they update, which spares the setters a lookup by node name.
 */
#include "game/scene/board/role_boards.h"

#include <algorithm>
#include <cmath>

#include "game/common/res_path.h"
#include "game/common/rgb_colour.h"

RoleNameBoard::RoleNameBoard() : root_(engine::MakeRef<engine::Node>()) {
  root_->SetName("role_name_board");
  name_ = engine::Text::Create("", 18);
  name_->SetName("board_name");
  name_->EnableOutline({0, 0, 0});
  guild_ = engine::Text::Create("", 16);
  guild_->SetName("board_guild");
  guild_->SetPosition(0, 22);
  guild_->SetTextColor({120, 200, 255});
  vip_ = engine::ImageView::Create();
  vip_->SetName("board_vip");
  vip_->SetVisible(false);
  root_->AddChild(name_);
  root_->AddChild(guild_);
  root_->AddChild(vip_);
}

void RoleNameBoard::SetNameRecord(const RoleNameRecord& record) {
  name_->SetString(record.name);
  name_->SetTextColor(RgbColour(static_cast<std::uint32_t>(record.name_color)));
  guild_->SetString(record.guild_name);
  guild_->SetVisible(!record.guild_name.empty());
  vip_->SetVisible(record.vip > 0);
  if (record.vip > 0) {
    // Levels above 15 share one picture: vip 20 loads vip_15.
    vip_->LoadTexture(ResPath::GetCommon("vip_" + std::to_string(std::min(record.vip, 15))));
    // Needs the name string set above, since the offset comes from its laid-out width: a width of
    // 60 puts the badge at x = -50.
    vip_->SetPosition(-name_->GetLaidOutSize().width / 2 - 20, 0);
  }
}

HpMpBoard::HpMpBoard() : root_(engine::MakeRef<engine::Node>()) {
  root_->SetName("hp_mp_board");
  auto bg = engine::ImageView::Create(ResPath::GetCommon("hp_bar_bg"));
  bg->SetName("board_hp_bg");
  bg->SetContentSize({kWidth, 10});
  bar_ = engine::LoadingBar::Create(ResPath::GetCommon("hp_bar_green"), 100);
  bar_->SetName("board_hp_bar");
  bar_->SetContentSize({kWidth, 10});
  root_->AddChild(bg);
  root_->AddChild(bar_);
}

void HpMpBoard::SetHpPercent(double fraction, bool own) {
  // NaN is tested first because std::clamp would pass it through to the bar. A fraction of 1.3 is
  // stored as 1 and shown as 100.
  percent_ = std::isnan(fraction) ? 0 : std::clamp(fraction, 0.0, 1.0);
  bar_->LoadTexture(ResPath::GetCommon(own ? "hp_bar_green" : "hp_bar_red"));
  bar_->SetPercent(percent_ * 100);
}

RoleTitleBoard::RoleTitleBoard() : root_(engine::MakeRef<engine::Node>()) {
  root_->SetName("role_title_board");
  title_ = engine::ImageView::Create();
  title_->SetName("board_title");
  title_->SetVisible(false);
  root_->AddChild(title_);
}

void RoleTitleBoard::SetTitle(int title_id) {
  title_->SetVisible(title_id > 0);
  if (title_id > 0) title_->LoadTexture(ResPath::GetTitle(std::to_string(title_id)));
}

void RoleTitleBoard::SetTitleListOffsetY(double y) { title_->SetPosition(0, y); }
