#pragma once
// The star-quench tab: tab 1 quenches the chosen item star by star (with the gold option for a
// certain success) and recovers lost star positions, with the set window of the whole-body star
// bonuses; tab 2 moves one item's stars onto a blank item of the same family. The page sends
// only requests; stars change through item change notices.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/view_ptr.h"
#include "game/equip_forge/pages/equip_cuixing_cells.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

class EquipCuiXingPage : public TabPage {
 public:
  static constexpr int kStarMarks = 20;
  static constexpr int kStarsPerRow = 10;
  static constexpr int kSetTopLevel = 20;
  static constexpr int kTransferEffect = 3;

  ~EquipCuiXingPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // The star page's circle check: the item's use conditions hold a minimum circle the role's
  // circle reaches.
  static bool CheckCircle(const ItemDataWrapper& item);
  // The quench list: worn family-1 items, worn family-12 items, then bag items that pass the
  // circle check; all with a star cap.
  static std::vector<CuiXingEqEntry> GetCxEqList();
  // The transfer list: sources (at least one star) or, with a source, its blank targets.
  static std::vector<CuiXingEqEntry> GetCxzyEqList(const ItemDataWrapper* source);
  // The target as it will be after the transfer.
  static ItemDataWrapper MakePreview(const ItemDataWrapper& source, const ItemDataWrapper& target);

  int GetSubTab() const { return tabbar_ ? tabbar_->GetCurSelectIndex() : 0; }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  ItemPtr GetSelectItem() const { return nowCxSelectItem; }
  bool IsUseGold() const { return use_gold_; }
  BaseGrid* GetCxGrid() const { return cx_grid_.get(); }
  BaseGrid* GetCxzyGrid() const { return cxzy_grid_.get(); }
  EquipCuiXingStarsCell* GetStarMark(int i) const;
  int GetStarMarkCount() const { return static_cast<int>(stars_.size()); }
  ListView* GetCurAttrList() const { return cur_attr_list_.get(); }
  ListView* GetNxtAttrList() const { return nxt_attr_list_.get(); }
  NumberBar* GetSuccessBar() const { return success_bar_.get(); }
  Alert* GetRecoverAlert() const { return recover_alert_.get(); }
  ItemPtr GetSource() const { return oldEqData; }
  ItemPtr GetTarget() const { return tageEqData; }
  BaseCell* GetZyCell(int n) const;
  int GetEffectPlays() const { return effect_plays_; }

  void OnShowCxTaoBtn();
  void CloseTao();

 private:
  void FlushPageView();
  void FlushCxEqPane();
  void SelectCxCallback(BaseRender* cell);
  void UpdateCxAtt();
  void UpdateCxNeed();
  void OnCuiXing();
  void OnAddStars();
  void OnClickUseGold();
  void OnEquipDataChange();
  void FillTaoSection(int family, std::string_view now_name, std::string_view next_name, std::string_view now_text,
                      std::string_view next_text, std::string_view title_key);
  void OnHelp();

  void EnterCxzy();
  void FlushCxzyEqPane();
  void SelectCxzyCallback(BaseRender* cell);
  void OnUpdataCxzyNeed();
  void ClearCxzy(bool source_too);
  void OnCuiXingZhuanYi();
  void OnCuiXingZhuanYiChange(int result);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<BaseGrid> cx_grid_, cxzy_grid_;
  engine::RefPtr<BaseCell> eq_cell_;
  std::array<engine::RefPtr<BaseCell>, 3> zy_cells_{};
  std::vector<engine::RefPtr<EquipCuiXingStarsCell>> stars_;
  std::unique_ptr<ListView> cur_attr_list_, nxt_attr_list_;
  engine::RefPtr<NumberBar> success_bar_;
  engine::RefPtr<engine::AnimSprite> effect_;
  engine::RefPtr<engine::Layout> tao_layer_;
  ViewPtr<Alert> recover_alert_;
  ScopedNotify equip_token_, item_token_, attr_token_;
  ScopedBinding zy_binding_;

  ItemPtr nowCxSelectItem;
  bool use_gold_ = false;
  ItemPtr oldEqData, tageEqData;
  int effect_plays_ = 0;
};
