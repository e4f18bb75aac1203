#pragma once
// One recipe of the bag's compose grids: the product, up to two inputs as have/need, the
// chance, the number of compositions to ask for and the compose button. Before it asks, it
// looks at the equipment the recipe would use up: it confirms when that piece carries rare
// lines or strengthening, and hands over to the worn-equipment picker when the recipe must take
// one of two or more worn copies.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim_sprite.h"
#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/compose/compose_item_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/item_series.h"
#include "game/common/num_keypad.h"
#include "game/common/view_ptr.h"

// A composition as the bag asks for it: the recipe's address, its product and how many times.
struct ComposeRequest {
  int compose_type = 0;
  int compose_index = 0;
  int item_index = 0;
  int award_id = 0;
  int num = 1;

  // The picker's flush parameters under the key "item" (itemId: the worn input to choose).
  nlohmann::json ToPickerRecord(int item_id) const;
  static std::optional<ComposeRequest> FromPickerRecord(const nlohmann::json& record, int* item_id);
};

// Sends it: no gold from the bag, the worn-equipment setting as it stands now, and the worn piece
// given up (the empty serial when the inputs come from the bag alone).
void SendBagCompose(const ComposeRequest& req, const std::optional<ItemSeries>& worn);

// The confirmation of a composition: its text carries the worn piece's coloured name, and every
// tap on its do-not-remind box is reported.
class ComposeAlert : public Alert {
 protected:
  void ShowLabel(engine::RichText* rich, const std::string& text) override;
};

class ComposeItemCell : public BaseRender {
 public:
  static constexpr int kEffect = 11;
  static constexpr int kFourSymbolFamily = 4;

  // What the equipment check found.
  struct EqCheck {
    bool warn = false;
    std::string text;
    bool pick = false;
    int item_id = 0;  // the worn input to choose, when picking
    std::optional<ItemSeries> series;
    bool operator==(const EqCheck&) const = default;
  };

  // The keypad opens inside `keypad_host` (the page), not inside the scrolling grid.
  explicit ComposeItemCell(engine::Node* keypad_host = nullptr);
  ~ComposeItemCell() override;

  void OnClickComposeBtn();
  EqCheck CheckEq() const;
  void OkCallBack();
  void SetCheckBox(bool ticked);
  void OnClickReduceBtn();
  void OnClickAddBtn();
  void OnOpenKeypadWin();
  void OnNumCallBack(int value);
  void OnShowTips1();
  void OnShowTips2();

  // The node a tutorial arrow frames, and the cell a tutorial step names by its index.
  engine::Node* GetGuideView() const { return compose_btn_.get(); }
  bool CompareGuideData(int value) const { return GetIndex() == value; }

  const ComposeRecipePtr* GetRecipe() const { return GetDataAs<ComposeRecipePtr>(); }
  int GetNowComposeNum() const { return nowComposeNum; }
  int GetMaxComposeNum() const { return canComposeMaxNum; }
  const std::optional<ItemSeries>& GetEqSeries() const { return eqSeries; }
  BaseCell* GetEqCell() const { return eqCell.get(); }
  engine::Text* GetNameText() const { return name_.get(); }
  engine::RichText* GetInputText(int n) const { return n == 1 ? input1_.get() : input2_.get(); }
  engine::Node* GetMoneyPane() const { return money_pane_.get(); }
  engine::ImageView* GetMoneyIcon() const { return money_icon_.get(); }
  engine::Text* GetMoneyText() const { return money_num_.get(); }
  engine::Node* GetRatePane() const { return rate_pane_.get(); }
  engine::Text* GetRateText() const { return rate_text_.get(); }
  engine::Node* GetStepper() const { return stepper_.get(); }
  engine::Text* GetNumText() const { return num_.get(); }
  engine::Button* GetComposeBtn() const { return compose_btn_.get(); }
  engine::AnimSprite* GetBtnEffect() const { return btn_eff.get(); }
  NumKeypad* GetKeypad() const { return num_keypad.get(); }
  Alert* GetDialog() const { return dialog.get(); }
  bool IsShowSource(int n) const { return n == 1 ? ShowSource1 : ShowSource2; }

  const char* Kind() const override { return "ComposeItemCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  struct Shown {
    ComposeInput input;
    std::int64_t have = 0;
    bool covered = false;
    ItemConfigPtr cfg;  // item inputs only
  };
  ComposeRequest Request() const;
  std::optional<Shown> ShowInput(const ComposeInput& in, bool use_role_eq) const;
  // Fills an input text; false when the input is money (and goes to the money pane).
  bool ShowItemText(engine::RichText* text, const Shown& s, bool* source) const;
  void ShowMoney(const Shown& s);
  void ShowNum();
  void SetEffect(bool on);
  void OpenTip(const ItemConfigPtr& cfg, bool source) const;

  engine::WeakRef<engine::Node> keypad_host_;
  engine::RefPtr<engine::Layout> content_;
  engine::RefPtr<BaseCell> eqCell;
  engine::RefPtr<engine::Text> name_;
  engine::RefPtr<engine::RichText> input1_, input2_;
  engine::RefPtr<engine::Layout> money_pane_;
  engine::RefPtr<engine::ImageView> money_icon_;
  engine::RefPtr<engine::Text> money_num_;
  engine::RefPtr<engine::Layout> rate_pane_;
  engine::RefPtr<engine::Text> rate_text_;
  engine::RefPtr<engine::Layout> stepper_;
  engine::RefPtr<engine::Button> minus_, plus_;
  engine::RefPtr<engine::Text> num_;
  engine::RefPtr<engine::Button> compose_btn_;
  engine::RefPtr<engine::AnimSprite> btn_eff;
  engine::RefPtr<NumKeypad> num_keypad;
  ViewPtr<ComposeAlert> dialog;

  int nowComposeNum = 1;
  int canComposeMaxNum = 0;
  ItemConfigPtr getStdItem, needStdItem1, needStdItem2;
  bool ShowSource1 = false;
  bool ShowSource2 = false;
  std::optional<ItemSeries> eqSeries;
};
