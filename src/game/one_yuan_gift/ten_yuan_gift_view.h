#pragma once
// The ten-yuan gift's window: the title's effect, the title's attributes in two columns, a touch
// area with the gift item's tip, and the buy, claim or claimed control by the ten-yuan buy state.
// The offer's controller owns it; it opens by name.
#include <memory>
#include <set>

#include "engine/anim_sprite.h"
#include "game/common/grid_scroll.h"
#include "game/common/layout_cell.h"
#include "game/common/xui_base_view.h"

// Attribute types written wholly in the special colour.
inline const std::set<int> SPECIAL_COLOR_PROPERTY_M = {9};

// One attribute line: its data is a RoleData::AttrStr.
class TenYuanAttrRender : public LayoutCell {
 public:
  static constexpr const char* kSpecialColour = "ff8533";
  explicit TenYuanAttrRender(nlohmann::json row) : LayoutCell(std::move(row), {220, 30}) {}
  const char* Kind() const override { return "TenYuanAttrRender"; }
  // The rich text of the line (before rendering).
  const std::string& GetLine() const { return line_; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::string line_;
};

class TenYuanGiftView : public XuiBaseView {
 public:
  TenYuanGiftView();
  ~TenYuanGiftView() override;

  void UpdateData();
  void ClickBtnBuy();
  void ClickBtnGet();
  void ClickEff();
  GridScroll* GetAttrList() const { return attr_list_.get(); }
  engine::AnimSprite* GetTitleEff() const { return title_eff_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<GridScroll> attr_list_;
  engine::RefPtr<engine::AnimSprite> title_eff_;
  EventHandle data_evt_ = 0;
};
