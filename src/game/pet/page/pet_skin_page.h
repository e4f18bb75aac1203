#pragma once
// The pet window's skin page: every skin with its state, the selected skin's model, attributes
// and days left, the summed attributes of the activated skins, and per skin the wear or
// take-off, the real-money purchase of a permanent skin or its activation.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_animate.h"
#include "game/pet/page/pet_window_page.h"
#include "runtime/event_system.h"

// A row of the skin list.
struct PetSkinRow {
  int skin_id = 0;
  std::string name;
  int active = 0;
  std::string color;  // six hex digits
  bool remind = false;
  int open = 0;  // days until the skin opens, 0 once open
  bool forever = false;
};

class SkinNameRender : public LayoutCell {
 public:
  explicit SkinNameRender(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {240, 60}) {}
  const char* Kind() const override { return "SkinNameRender"; }
  static constexpr engine::Rect kSelectInsets{30, 29, 9, 10};

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;
};

// One line of the summed attributes.
class PetSkinAttrItem : public LayoutCell {
 public:
  explicit PetSkinAttrItem(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {230, 30}) {}
  const char* Kind() const override { return "PetSkinAttrItem"; }

 protected:
  PetSkinAttrItem(nlohmann::json row_layout, std::string_view name, std::string_view value)
      : LayoutCell(std::move(row_layout), {230, 30}), name_(name), value_(value) {}
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::string_view name_ = "word_gj";
  std::string_view value_ = "word_gj_sz";
};

// One line of the selected skin's attributes.
class PetSkinAttrItem2 : public PetSkinAttrItem {
 public:
  explicit PetSkinAttrItem2(nlohmann::json row_layout)
      : PetSkinAttrItem(std::move(row_layout), "skin_attr_name", "skin_attr") {}
  const char* Kind() const override { return "PetSkinAttrItem2"; }
};

class PetSkinPage : public PetWindowPage {
 public:
  // The rows of every skin, in skin-id order.
  static std::vector<PetSkinRow> SkinRows();
  // The list position (from 1) of a skin id's row; 0 when no row has it.
  static int PositionOf(const std::vector<PetSkinRow>& rows, int skin_id);
  // The buy button's yuan and the badge's rate of a skin; nothing for a cost that is no price.
  static std::optional<std::int64_t> YuanPrice(int cost);
  static std::optional<std::int64_t> RateBadge(int cost, int bonus);

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void SetSkinData();
  void SelectItemListCallback(int skin_id);
  void BtnVisChange();
  void BuyPetSkin();
  void OnClickWear();
  void OnClickWay();

  int GetSelectSkinId() const { return select_skin_id; }
  bool IsWornSelected() const { return sign; }
  ListView* GetSkinList() const { return skin_list_.get(); }
  ListView* GetTotalAttrList() const { return total_list_.get(); }
  ListView* GetAttrList() const { return attr_list_.get(); }
  ModelAnimate* GetModel() const { return model_.get(); }
  bool IsGlowOn() const { return glow_ && glow_->IsVisible(); }

 private:
  std::string DaysLeftText(const PetSkinRow& row) const;

  int select_skin_id = -1;
  std::optional<PetSkinRow> skin_data;
  bool sign = false;
  std::unique_ptr<ListView> skin_list_, total_list_, attr_list_;
  std::unique_ptr<ModelAnimate> model_;
  engine::RefPtr<engine::Node> glow_;
  ScopedBinding pet_spirit_binding_, pet_data_binding_, fashion_binding_;
};
