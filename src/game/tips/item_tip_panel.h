#pragma once
// The item tip's content as a widget a window embeds: the item's cell, its name in the item
// colour, its type and description. Not modal, no buttons and no close button; the host
// places, shows and hides it.
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"

class ItemTipPanel : public engine::Layout {
 public:
  static constexpr double kW = 300;
  static constexpr double kH = 260;
  static engine::RefPtr<ItemTipPanel> Create();
  // Shows the item (its configuration attached when missing) and makes the panel visible.
  void SetItem(const ItemDataWrapper& item);
  const ItemDataWrapper& GetItem() const { return item_; }
  // The texts the item tip shows for an item: name, type and escaped description.
  struct Texts {
    std::string name;
    std::string type;
    std::string desc;
  };
  static Texts TextsOf(const ItemDataWrapper& item);
  const char* Kind() const override { return "ItemTipPanel"; }

 private:
  void Build();
  ItemDataWrapper item_;
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::Text> name_, type_;
  engine::RefPtr<engine::RichText> desc_;
};
