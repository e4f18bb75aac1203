#pragma once
// The small cells of the bag's compose tabs: a recipe group of the second-level menu, and a
// worn copy in the worn-equipment picker.
#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/compose/compose_item_ctrl.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/common_struct.h"

// A second-level entry: the group, its compose type and its place in the list (from 1).
struct ComposeBtnEntry {
  ComposeGroupPtr config;
  int titleType = 0;
  int index = 0;
};

class ComposeBtnCell : public BaseRender {
 public:
  static constexpr double kW = 200;
  static constexpr double kH = 56;
  bool IsRemindShown() const { return remind_ && remind_->IsVisible(); }
  engine::Text* GetNameText() const { return name_.get(); }
  engine::ImageView* GetSelectBg() const { return select_bg_.get(); }
  const char* Kind() const override { return "ComposeBtnCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> bg_, select_bg_, remind_;
  engine::RefPtr<engine::Text> name_;
};

// A worn copy the recipe may take: the item, its number in the list (from 1), and the mark.
struct SelectComposeEqEntry {
  ItemDataWrapper config;
  int index = 0;
  bool select = false;
};

class SelectComposeItemCell : public BaseRender {
 public:
  static constexpr double kW = 240;
  static constexpr double kH = 96;
  bool IsMarked() const { return mark_ && mark_->IsVisible(); }
  engine::Text* GetNameText() const { return name_.get(); }
  BaseCell* GetItemCell() const { return cell_.get(); }
  const char* Kind() const override { return "SelectComposeItemCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::ImageView> bg_, mark_;
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::Text> name_;
};
