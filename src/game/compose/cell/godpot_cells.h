#pragma once
// The god pot's cells: a layer with its four positions (activate or raise, or the shortage
// tip), a layer's suit bonus, one line of the pot's total attributes and an item of the
// decompose grid with its check mark.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/compose/cell/compose_cells.h"
#include "game/compose/compose_data.h"
#include "game/role/role_data.h"

// One layer as the god-pot page builds it; the cell's place in its list is the layer.
struct GodPotLayerRow {
  int ty = 0;                                 // the layer's forge type
  std::map<int, SlotForgeEntry> godpot_info;  // the stored positions, by position 1-4
  bool is_cur_open = false;
  bool match_cond1 = false;  // the compose condition
  bool match_cond2 = false;  // the previous-layer condition
};

class GodPotUpLvRender : public BaseRender {
 public:
  static constexpr int kPositions = 4;
  static constexpr double kWidth = 640;
  static constexpr double kHeight = 240;
  static constexpr int kRiseEffect = 3;

  // One position's widgets.
  struct Panel {
    engine::RefPtr<engine::Layout> root;
    engine::RefPtr<BaseCell> cell;
    engine::RefPtr<engine::Button> btn;
    engine::RefPtr<engine::ImageView> remind;
    engine::RefPtr<engine::Text> level;
    engine::RefPtr<engine::RichText> cost1, cost2;
  };

  const Panel& GetPanel(int pos) const { return panels_[static_cast<std::size_t>(pos - 1)]; }
  engine::RichText* GetTitle() const { return title_.get(); }
  engine::RichText* GetCond1() const { return cond1_.get(); }
  engine::RichText* GetCond2() const { return cond2_.get(); }
  bool CanUp(int pos) const { return can_up_[static_cast<std::size_t>(pos - 1)]; }
  engine::AnimSprite* GetEffect() const { return effect_.get(); }
  // The operate button of a position (1-4).
  void OnClickOperate(int pos);
  const char* Kind() const override { return "GodPotUpLvRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  // The row's layer; its place in the list when the row names none.
  int Layer() const;
  void ShowPosition(const GodPotLayerRow& row, int pos);
  void PlayRise(int pos);

  std::array<Panel, kPositions> panels_;
  std::array<bool, kPositions> can_up_{true, true, true, true};
  engine::RefPtr<engine::RichText> title_, cond1_, cond2_;
  engine::RefPtr<engine::AnimSprite> effect_;
};

// A layer's suit bonus: lit once all four positions are at their top.
struct GodPotSuitRow {
  int step = 0;  // the layer
  std::vector<RoleData::AttrStr> attr_cfg;
  bool is_top = false;
};

class GodPotSpecAttrRender : public BaseRender {
 public:
  static constexpr double kWidth = 245;
  static constexpr double kHeight = 120;
  engine::RichText* GetTitle() const { return title_.get(); }
  engine::RichText* GetBody() const { return body_.get(); }
  const char* Kind() const override { return "GodPotSpecAttrRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::RichText> title_, body_;
};

class GodPotAllAttrRender : public ComposeAttrLine {
 public:
  GodPotAllAttrRender() : ComposeAttrLine({"StrengthenAttr", "a8a58b", "feffe6", 18, false}) {}
  const char* Kind() const override { return "GodPotAllAttrRender"; }
};

// A bag item of the decompose grid and whether it is chosen.
struct GodPotDecomposeRow {
  ItemDataWrapper item;
  bool is_selected = false;
};

// The item cell with the check mark above it.
class GodPotDecomposeRender : public BaseRender {
 public:
  BaseCell* GetCell() const { return cell_.get(); }
  engine::ImageView* GetMark() const { return mark_.get(); }
  // The touch: flips the choice and tells the god-pot tab.
  void OnToggle();
  const char* Kind() const override { return "GodPotDecomposeRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::ImageView> mark_;
};
