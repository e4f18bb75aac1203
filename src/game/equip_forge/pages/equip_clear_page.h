#pragma once
// The re-roll tab of the forge window. Inner tab 1 re-rolls the rare attributes of one worn or
// bag item under locks, adds lines and previews what can roll; inner tab 2 moves the rare
// attributes of a source item onto a target of the same type. Every outcome arrives as a change
// of the item record; the page only sends requests.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/equip_smith_cfg.h"
#include "engine/anim_sprite.h"
#include "engine/ref.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/view_ptr.h"
#include "game/equip_forge/pages/equip_clear_cells.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class EquipClearPage : public TabPage {
 public:
  static constexpr int kLines = 5;
  static constexpr int kMarkEffect = 100;
  static constexpr int kFourSymbolFamily = 4;
  static constexpr int kSuperSoulFamily = 12;
  // The re-roll count that opens nothing (no element row for the tier).
  static constexpr std::int64_t kNoElementCount = 99999999999;

  ~EquipClearPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // Marks shown for `smith_count` re-rolls of `need`: a third, two thirds and all but a hair.
  static int MarkCount(std::int64_t smith_count, std::int64_t need);
  // The families offered now, in list order (1; 4 from the four-symbol open day; 12 from the
  // super-soul open day).
  static std::vector<int> OfferedFamilies();
  // Whether a bag item may be offered to the role: no minimum circle, or one it reaches.
  static bool CheckCircle(const ItemDataWrapper& item);

  // Whether one more line may be locked; a refusal floats its reason.
  bool CheckCanLock();
  void OnClear();
  void UpdataAddNeed(int index, int isOpenAll);
  void OnMoveAtt();
  void OnXiLianZhuanYiChange(int result);

  int GetSubTab() const { return tabbar_ ? tabbar_->GetCurSelectIndex() : 0; }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  const std::optional<ItemDataWrapper>& GetSelectEq() const { return selectEq; }
  BaseGrid* GetEqGrid() const { return eq_grid_.get(); }
  BaseGrid* GetMoveGrid() const { return move_grid_.get(); }
  EquipClearCell* GetLineCell(int line) const;
  int GetShownMarks() const;
  bool IsUseGold() const { return use_gold_; }
  const std::optional<ItemDataWrapper>& GetOldEq() const { return oldEqData; }
  const std::optional<ItemDataWrapper>& GetTargetEq() const { return tageEqData; }
  Alert* GetAddAlert() const { return add_alert_.get(); }
  Alert* GetMoveAlert() const { return move_alert_.get(); }
  const std::vector<int>& GetPutIntTaoType() const { return canPutIntTaoType; }
  engine::RichText* GetPreviewText() const { return yulan_text_.get(); }

 private:
  void CreateViewElement();
  void InitEvent();
  void SetPutIntTaoType();
  void FlushPageView();
  // Tab 1.
  void FlushEqPane();
  void SelectEqCallback(BaseRender* cell);
  void FlushClearPageView();
  void UpdataNeed();
  void OnClickGoldOption();
  void OnClickShowPerfectPane(int index);
  void HidePerfectPane();
  void ShowYuLangips();
  void HideYuLang();
  std::string PreviewText() const;
  void OnClickStoneTip();
  void OnEquipDataChange();
  // Tab 2.
  void FlushMoveAttEqPane();
  void SelectMoveCallback(BaseRender* cell);
  void OnUpdataMoveAttNeed();
  void ClearMovePicks();
  // A transparent full-screen layer under the panel; a tap on it runs `on_tap`.
  engine::RefPtr<engine::Layout> MakeDismissLayer(engine::Node* panel, std::string name, std::function<void()> on_tap);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<Tabbar> tabbar_;
  std::vector<int> canPutIntTaoType;

  std::unique_ptr<BaseGrid> eq_grid_;
  bool keep_selection_ = false;
  std::optional<ItemDataWrapper> selectEq;
  std::optional<EquipNonsuchAttrSmithRow> needConfig;
  int select_family_ = 0;
  std::array<engine::RefPtr<EquipClearCell>, kLines> line_cells_{};
  engine::RefPtr<BaseCell> show_cell_;
  std::array<engine::RefPtr<engine::AnimSprite>, 3> marks_{};
  bool use_gold_ = false;
  std::optional<ServerConsume> need_stones_;
  engine::RefPtr<engine::RichText> yulan_text_;
  engine::RefPtr<engine::Layout> yulan_layer_, perfect_layer_;
  int perfect_index_ = 0;
  // Kept with the page object: the add confirmation and its don't-ask-again box.
  ViewPtr<Alert> add_alert_;

  std::unique_ptr<BaseGrid> move_grid_;
  std::optional<ItemDataWrapper> oldEqData, tageEqData;
  engine::RefPtr<BaseCell> old_cell_, target_cell_;
  ViewPtr<Alert> move_alert_;

  ScopedNotify equip_token_, item_token_;
  ScopedBinding result_binding_;
};
