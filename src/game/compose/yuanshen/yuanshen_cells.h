#pragma once
// The talent page's cells: a line's label in the line selector, a talent ball of a line, and a
// skill a line grants.
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/layout_cell.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/equip_forge/equip_forge_event_type.h"

// Data: the line's label (std::string).
class YuanShenBtnCell : public LayoutCell {
 public:
  explicit YuanShenBtnCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {140, 50}) {}
  const char* Kind() const override { return "YuanShenBtnCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  engine::Text* label_ = nullptr;
  engine::Node* select_bg_ = nullptr;
};

// Data: a TalentBall; a tap on the ball fires YuanShen_BTN_CLICK with it.
class YuanShen_BtnCell : public LayoutCell {
 public:
  explicit YuanShen_BtnCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {50, 50}) {}
  const char* Kind() const override { return "YuanShen_BtnCell"; }
  engine::ImageView* GetBall() const { return ball_; }
  engine::Node* GetBallBg() const { return ball_bg_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::ImageView* ball_ = nullptr;
  engine::Node* ball_bg_ = nullptr;
};

// Data: an EquipForgeData::TalentSkill; lit once its line reaches the item's level.
class YuanShenSkillCell : public LayoutCell {
 public:
  explicit YuanShenSkillCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {100, 120}) {}
  const char* Kind() const override { return "YuanShenSkillCell"; }
  engine::ImageView* GetPic() const { return pic_; }
  engine::Text* GetTip() const { return tip_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::ImageView* pic_ = nullptr;
  engine::ImageView* bg_ = nullptr;
  engine::Text* tip_ = nullptr;
};
