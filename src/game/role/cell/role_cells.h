#pragma once
// The list cells of the role window and its pages: a place to go (with its tutorial hooks) and
// eight display cells (attributes, eight-diagram slots, gold buttons, the job-revert skills,
// spirit, suit and title attributes). The role window is not built yet, so each cell makes its
// own children under the names its window will look for.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/accordion.h"
#include "game/common/base_render.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/common_struct.h"
#include "game/common/equip_tier_bar.h"

// A place of the map list: data is "<" + name (rich text) + "," + teleport id + ">", the first
// and last characters being any brackets.
class RoleMapPosCell : public BaseRender, public GuideElement {
 public:
  static constexpr double kWidth = 300, kHeight = 60;
  static constexpr int kEffect = 11;
  static constexpr double kEffectScale = 0.67;
  // Teleports whose go button glows.
  static constexpr int kGlowTele1 = 71, kGlowTele2 = 72;
  // This teleport opens the world-boss page instead of moving.
  static constexpr int kBossTele = 86;

  struct MoveData {
    std::string name;
    std::string tele_id;
  };

  RoleMapPosCell();
  ~RoleMapPosCell() override;

  void OnGoMap();
  // The node a tutorial arrow frames: the go button.
  engine::Node* GetGuideView() const { return go_btn_.get(); }
  engine::Node* GetGuideView(int) override { return GetGuideView(); }
  bool CompareGuideData(int key) const { return GetIndex() == key; }

  const std::optional<MoveData>& GetMoveData() const { return move_data_; }
  engine::Button* GetGoBtn() const { return go_btn_.get(); }
  engine::RichText* GetNameText() const { return name_text_.get(); }
  engine::AnimSprite* GetEffect() const { return effect_.get(); }
  const char* Kind() const override { return "RoleMapPosCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Button> go_btn_;
  engine::RefPtr<engine::RichText> name_text_;
  engine::RefPtr<engine::AnimSprite> effect_;
  std::optional<MoveData> move_data_;
};

struct RoleAttrRow {
  std::string type_str;
  std::optional<std::string> value_str;
  bool isShowUp = false;
};

class RoleAttrCell : public BaseRender {
 public:
  static constexpr double kWidth = 240, kHeight = 30;
  RoleAttrCell();
  engine::Text* GetNameText() const { return name_.get(); }
  engine::Text* GetValueText() const { return value_.get(); }
  engine::ImageView* GetUpPic() const { return up_.get(); }
  const char* Kind() const override { return "RoleAttrCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Text> name_, value_;
  engine::RefPtr<engine::ImageView> up_;
};

// An eight-diagram slot: data is the worn item (with its config) or nothing; the index (0 to 7)
// is the slot.
class RoleBaGuaCell : public BaseRender {
 public:
  static constexpr int kEmptyPicBase = 661;
  static constexpr double kTierSpace = -6;
  static constexpr int kTierZ = 20;
  RoleBaGuaCell();
  ~RoleBaGuaCell() override;
  // The slot's picture id: the item's icon, or 661 + index when empty.
  int GetPicId() const;
  // The tier digits' place for a slot (outside 0 to 7: the origin).
  static engine::Vec2 TierPosition(int index);
  engine::ImageView* GetPicture() const { return pic_.get(); }
  EquipTierBar* GetTierBar() const { return tier_.get(); }
  const char* Kind() const override { return "RoleBaGuaCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> pic_;
  engine::RefPtr<EquipTierBar> tier_;
};

// A gold background button: data is its number n.
class RoleGoldBtnCell : public BaseRender {
 public:
  static constexpr double kWidth = 120, kHeight = 60;
  RoleGoldBtnCell();
  engine::ImageView* GetPic() const { return pic_.get(); }
  engine::ImageView* GetTextPic() const { return text_pic_.get(); }
  engine::ImageView* GetSelectBg() const { return select_bg_.get(); }
  const char* Kind() const override { return "RoleGoldBtnCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> pic_, text_pic_, select_bg_;
};

struct RoleJobBackRow {
  int oldSkillId = 0;
  int newSkillId = 0;
};

class RoleJobBackCell : public BaseRender {
 public:
  static constexpr double kWidth = 400, kHeight = 40;
  RoleJobBackCell();
  engine::Text* GetOldName() const { return old_name_.get(); }
  engine::Text* GetNewName() const { return new_name_.get(); }
  const char* Kind() const override { return "RoleJobBackCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::Text> old_name_, new_name_;
};

struct RoleLingQiAttrRow {
  std::string type_str;
  std::string value_str;
  std::optional<std::string> tsText;
  std::optional<std::string> textC;  // six hex digits
  bool isShowUp = false;
  bool isMyAdd = false;
  std::optional<double> textSize;
};

class RoleLingQiAttrCell : public BaseRender {
 public:
  static constexpr double kWidth = 360, kHeight = 30;
  static constexpr double kDefaultTextSize = 20;
  static constexpr double kTextX = 100;
  RoleLingQiAttrCell();
  // The markup the row shows.
  static std::string RowMarkup(const RoleLingQiAttrRow& row);
  engine::RichText* GetText() const { return text_.get(); }
  const char* Kind() const override { return "RoleLingQiAttrCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::RichText> text_;
};

// A suit row: a group title, or a child with an attribute line or a plain attribute name.
struct RoleTaoZhuanAttrRow {
  std::string name;
  struct AttData {
    std::optional<std::string> attName;
    std::string type_str;
    std::string value_str;
  };
  std::optional<AttData> attData;  // child rows
};

class RoleTaoZhuanAttrCell : public AccordionItemRender {
 public:
  static constexpr double kHeight = 30;
  static constexpr double kChildNarrowBy = 16;
  explicit RoleTaoZhuanAttrCell(double row_width);
  void SetTrangleImgState(bool selected);
  engine::Text* GetTitle() const { return title_.get(); }
  engine::Text* GetAttrName() const { return attr_name_.get(); }
  engine::Text* GetAttrValue() const { return attr_value_.get(); }
  engine::ImageView* GetValueBg() const { return value_bg_.get(); }
  engine::ImageView* GetTriangle() const { return triangle_.get(); }
  engine::ImageView* GetNormalBg() const { return bg_normal_.get(); }
  const char* Kind() const override { return "RoleTaoZhuanAttrCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  double row_width_;
  engine::RefPtr<engine::ImageView> bg_normal_, bg_select_, triangle_, value_bg_;
  engine::RefPtr<engine::Text> title_, attr_name_, attr_value_;
};

struct RoleTitleAttrRow {
  std::string type_str;
  std::string value_str;
};

class RoleTitleAttrCell : public BaseRender {
 public:
  static constexpr double kWidth = 300, kHeight = 28, kTextSize = 19;
  RoleTitleAttrCell();
  engine::RichText* GetText() const { return text_.get(); }
  const char* Kind() const override { return "RoleTitleAttrCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::RichText> text_;
};

class RoleTitleHaveAttrCell : public BaseRender {
 public:
  static constexpr double kWidth = 300, kHeight = 28;
  RoleTitleHaveAttrCell();
  engine::RichText* GetNameText() const { return name_.get(); }
  engine::RichText* GetValueText() const { return value_.get(); }
  const char* Kind() const override { return "RoleTitleHaveAttrCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::RichText> name_, value_;
};
