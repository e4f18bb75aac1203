#pragma once
// A card of the hub's today list: the activity's painting, in colour while it runs, grey with
// its state picture otherwise.
#include <optional>
#include <string>

#include "game/common/layout_cell.h"

class CrossActivityCell : public LayoutCell {
 public:
  explicit CrossActivityCell(nlohmann::json row) : LayoutCell(std::move(row), {300, 110}) {}
  const char* Kind() const override { return "CrossActivityCell"; }

  // What a card shows for (id, state): grey or colour, and its state picture name or none.
  struct Card {
    bool grey = true;
    std::optional<std::string> picture;
  };
  static Card CardOf(int id, int state);

 protected:
  void CreateChild() override;
  void OnFlush() override;
};
