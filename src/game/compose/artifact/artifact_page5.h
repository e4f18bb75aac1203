#pragma once
// The double-knife page of the artifact window (track 12): a list of step buttons that preview a
// step, a star cost in item 2427 that diamonds may make up, a second raise button for a full
// step, the second weapon's show switch, and the page's own fight-power digits. Unlike the other
// track pages it redraws while another tab is shown, and on bag changes of its own items.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/model_display.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/compose/compose_data.h"
#include "runtime/event_system.h"

struct BagItemChange;

// One step button's row: the name of the step below it, which must be full first.
struct DoubleKnifeBtnData {
  std::string name;
};

// A step button; its index is the step it previews.
class DoubleKnifeBtnCell : public LayoutCell {
 public:
  explicit DoubleKnifeBtnCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {150, 110}) {}
  // The condition text shows while the track's step is below this button's.
  void FlushCondText();
  engine::Text* GetNeedText() const { return FindNode<engine::Text>("equip_upgrade_need"); }
  const char* Kind() const override { return "DoubleKnifeBtnCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnSelectChange(bool selected) override;
  void CreateSelectEffect() override {}
};

class ArtifactPage5 : public TabPage {
 public:
  static constexpr int kType = 12;
  static constexpr int kStarItem = 2427;
  static constexpr std::int64_t kDiamondsPerItem = 200;
  static constexpr int kStarCount = 10;
  // Bit of ACTOR_SOCIAL_MASK that is 0 while the second weapon shows.
  static constexpr int kShowBit = 28;
  static constexpr std::array<int, 11> kRefreshItems = {2427, 2335, 2336, 2337, 2338, 2339,
                                                        2340, 2341, 2342, 2443, 2444};

  ArtifactPage5();
  ~ArtifactPage5() override;

  void InitPage(XuiBaseView* view) override;
  // Asks for track 12's progress bar, then redraws.
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void UpdateInfo(bool play_effect);
  void SelecBtnListCallback(BaseRender* cell, int index);
  void CreateDisplay(int index);
  void ShowSkin();
  void UseZuanShi();
  void OnItemChangeCallback(const BagItemChange& change);
  void OnClickUpLv();
  void OnClickUpLv2();

  int GetNowTier() const { return now_tier; }
  int GetSelectIndex() const { return select_index; }
  int GetIsUseZuanShi() const { return is_use_zuanshi; }
  bool GetNoMaxLevelSign() const { return no_max_level_sign; }
  std::optional<int> GetOldStep() const { return old_step; }
  ListView* GetBtnList() const { return btn_list.get(); }
  ListView* GetCurAttrList() const { return cur_attr_list.get(); }
  ListView* GetNxtAttrList() const { return nxt_attr_list.get(); }
  NumberBar* GetPowerBar() const { return power_bar.get(); }
  ModelDisplay* GetModel() const { return model.get(); }
  engine::AnimSprite* GetStarEffect() const { return play_eff.get(); }

 private:
  engine::Node* Find(std::string_view name) const;
  void CreateViewElement();
  void InitEvent();
  void CreateExplain();
  // Shows "have/need" in green or red and the diamonds that would make up the shortfall.
  void ShowCost(int item_id, std::int64_t have, std::int64_t need);
  void SetCostIcon(int item_id);
  // The lines and the special line of one list, laid out by the step shown in it.
  void FillAttrList(ListView* list, engine::Node* special, int step, const ComposeAttrList& attrs);
  void SetEffect(int effect_id, engine::Vec2 position);
  bool IsHookOn(std::string_view hook) const;
  void SetHook(std::string_view hook, bool on);

  XuiBaseView* view = nullptr;
  int now_tier = 0;
  int select_index = 0;
  std::optional<DoubleKnifeBtnData> select_data;
  bool no_max_level_sign = true;
  int is_use_zuanshi = 0;
  std::optional<int> old_step;
  std::unique_ptr<ListView> btn_list;
  std::unique_ptr<ListView> cur_attr_list, nxt_attr_list;
  engine::RefPtr<NumberBar> power_bar;
  engine::RefPtr<ModelDisplay> model;
  engine::RefPtr<engine::AnimSprite> play_eff;
  std::vector<engine::WeakRef<engine::Node>> stars_t;
  std::vector<ScopedBinding> bindings_;
};
