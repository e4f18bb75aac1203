#pragma once
// The element tab (hidden in the forge window's bar): body equipment re-rolled often enough,
// the element attributes of the chosen item with their quality colour and maximum, and the
// element request at the activation cost or the cost for the item's number of elements.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/base_render.h"
#include "game/common/tab_page.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/equip_forge/pages/equip_clear_cells.h"
#include "runtime/scoped_notify.h"

// One element attribute line: the attribute, the item's re-roll count and its band.
struct ElementLineEntry {
  XilianProp config;
  int num = 0;
  int smithId = 0;
};

class EquipElementExtractionCell : public BaseRender {
 public:
  static constexpr double kWidth = 400;
  static constexpr double kHeight = 27;
  engine::RichText* GetText() const { return text_.get(); }
  // The colour ("0x" and six digits) and maximum of an attribute value in the band; white and
  // 0 when no value range of its colour row holds it.
  static std::pair<std::string, double> ColourAndMax(int type, double value, int smith_id);
  const char* Kind() const override { return "EquipElementExtractionCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<engine::RichText> text_;
};

class EquipElementExtractionPage : public TabPage {
 public:
  static constexpr int kLines = 5;
  static constexpr int kElementType = 2;
  static constexpr int kFireType = 187;

  ~EquipElementExtractionPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // Worn body items, then bag items of family 1, whose re-roll count reaches their row's need.
  static std::vector<EquipClearEqEntry> GetEqList();
  // The effect around an item whose first element attribute has that type.
  static int EffectOf(int first_type) { return first_type == kFireType ? 103 : 101; }

  const std::optional<ItemDataWrapper>& GetSelectEq() const { return selectEq; }
  const std::optional<ServerConsume>& GetNeedItem() const { return needItem; }
  BaseGrid* GetGrid() const { return grid_.get(); }
  EquipElementExtractionCell* GetLineCell(int n) const;
  engine::AnimSprite* GetEffect(int n) const;

 private:
  void FlushEqPane();
  void SelectPageCallback(BaseRender* cell);
  void FlushPageView();
  void UpdataNeed();
  void OnExtraction();
  void ShowItemTips();
  void OnEquipDataChange();
  void ShowNothing();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<BaseGrid> grid_;
  engine::RefPtr<BaseCell> eq_cell_;
  std::array<engine::RefPtr<EquipElementExtractionCell>, kLines> lines_{};
  std::array<engine::RefPtr<engine::AnimSprite>, 3> effects_{};
  ScopedNotify equip_token_, item_token_;

  std::optional<ItemDataWrapper> selectEq;
  std::optional<EquipForgeData::ElementSmithRow> needConfig;
  std::optional<ServerConsume> needItem;
};
