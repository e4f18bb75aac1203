#pragma once
// The item cell: background, quality frame, icon, count, bind mark, the better-equipment arrow
// and a highlight effect, drawn from an item record.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/text.h"
#include "game/common/base_render.h"
#include "game/common/common_struct.h"

class BaseCell : public BaseRender {
 public:
  static constexpr double kSize = 80;
  static constexpr int ItemBgQualityOffset = 100000;

  BaseCell();

  void SetData(const ItemDataWrapper& item);
  void ClearData() { BaseRender::SetData(std::any()); }
  const ItemDataWrapper* GetItem() const { return GetDataAs<ItemDataWrapper>(); }

  void SetUpFlagIconVisible(bool on);
  void SetCellBg(std::string image);
  // on: the highlight shows, scaled to `size` (the cell's size when 0).
  void SetShenEffect(bool on, double size = 0);

  // Read by tests and by windows that adjust a part.
  engine::ImageView* GetBg() const { return bg_.get(); }
  engine::ImageView* GetIcon() const { return icon_.get(); }
  engine::ImageView* GetQuality() const { return quality_.get(); }
  engine::Text* GetCountText() const { return count_.get(); }
  engine::ImageView* GetBindIcon() const { return bind_.get(); }
  engine::ImageView* GetUpFlag() const { return up_flag_.get(); }
  engine::ImageView* GetShenEffect() const { return shen_.get(); }

  const char* Kind() const override { return "BaseCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::ImageView> MakeImage(const std::string& path, const std::string& name, int z);

  engine::RefPtr<engine::ImageView> bg_, quality_, icon_, bind_, up_flag_, shen_;
  engine::RefPtr<engine::Text> count_;
};

// The items in the row of cells, in order; the cells past the last item are emptied and hidden.
void ShowItemsInCells(std::span<const engine::RefPtr<BaseCell>> cells, const std::vector<ItemDataWrapper>& items);

// "res/xui/item/" + id + ".png".
std::string ItemIconPath(int id);
