#pragma once
// One decomposable item: its name, the item with the count held in the bag, and one line per
// output with the yield of one unit. Items the bag does not hold are drawn grey.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"

struct RecycleEntry;
struct ItemConfig;

// data = const RecycleEntry* (the recycle index outlives every list that shows it).
class DecomposeItemCell : public BaseRender {
 public:
  static constexpr double kWidth = 270;
  static constexpr double kHeight = 100;

  const RecycleEntry* Entry() const;
  BaseCell* GetItemCell() const { return cell_.get(); }
  engine::Text* GetNameText() const { return name_.get(); }
  engine::Text* GetOutputText(int k) const;  // k from 1
  engine::ImageView* GetOutputIcon(int k) const;
  bool IsGreyed() const { return greyed_; }
  const char* Kind() const override { return "DecomposeItemCell"; }

  // The frame of an item row, shared by the item lists of the same look: the row's background
  // inset 3 points, and the item (no tip on touch) at `cell_at`. Gives the item cell.
  static engine::RefPtr<BaseCell> CreateFrame(BaseRender& row, engine::Size size, engine::Vec2 cell_at);
  // A left-aligned 18-point label over the frame.
  static engine::RefPtr<engine::Text> CreateLabel(engine::Node& row, const std::string& name, double x, double y);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // A lit row behind the contents, in colour even on a grey row.
  void CreateSelectEffect() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::Text> name_;
  std::array<engine::RefPtr<engine::Text>, 3> outputs_;
  std::array<engine::RefPtr<engine::ImageView>, 3> icons_;
  bool greyed_ = false;
  // What the row shows now: a list rebuilt with the same entries redraws none of them.
  struct Shown {
    const RecycleEntry* entry = nullptr;
    unsigned index_generation = 0;
    std::shared_ptr<const ItemConfig> cfg;  // held, so a config read anew is never taken for the old one
    std::int64_t held = 0;
    bool operator==(const Shown&) const = default;
  };
  Shown shown_;
};

// The small icon of an output: the money's icon for a money award, else the item's.
std::string DecomposeOutputIcon(const struct AwardRecord& award);
