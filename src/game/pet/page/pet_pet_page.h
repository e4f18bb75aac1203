#pragma once
// The pet window's level page: tier and stars, the tier's model with arrows to browse the
// others, attributes now and after the next level, the price with the level-up button and its
// glow, the fight/rest button, the attack switch and the rule panel. Every button sends a
// request; the page redraws from the pet model's events.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim_sprite.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/grid_scroll.h"
#include "game/common/layout_cell.h"
#include "game/common/model_animate.h"
#include "game/common/number_bar.h"
#include "game/common/switch_bar.h"
#include "game/pet/page/pet_window_page.h"
#include "game/pet/pet_data.h"
#include "runtime/event_system.h"

// A tier's name in the look list.
class PetNameCell : public LayoutCell {
 public:
  explicit PetNameCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {145, 45}) {}
  const char* Kind() const override { return "PetNameCell"; }

 protected:
  void CreateChild() override { BuildFromLayout(); }
  void OnFlush() override;
  void CreateSelectEffect() override;
};

// A second level page with the same interface, shown by no window: it only keeps its window.
class PetGoddessPage : public PetWindowPage {
 public:
  void InitPage(XuiBaseView* v) override { view = v; }
  void UpdateData(const nlohmann::json&) override {}
  void DeleteMe() override { view = nullptr; }
  void FlushPageView() {}
  void SelectBossListCallback() {}
  void UpdataRightPane() {}
  XuiBaseView* GetView() const { return view; }
};

class PetPetPage : public PetWindowPage {
 public:
  static constexpr int kStarCount = 10;
  static constexpr double kStarSpace = 40;
  static constexpr int kUpSound = 31;
  static constexpr int kStarEffect = 106;
  // Heights the tier models stand above their placeholder, tiers 1 to 10; a skin stands 30 up.
  static constexpr std::array<int, 10> kModelHeights{125, 40, 120, 55, 70, 50, 80, 90, 50, 20};
  static constexpr int kSkinHeight = 30;
  // Attribute types of the four rows; the fourth is the paralysis chance in hundredths of a per cent.
  static constexpr std::array<int, 4> kAttrTypes{5, 9, 33, 79};
  static constexpr int kParalysisBit = 2;
  static constexpr int kParalysisPropIdx = 3;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void FlushPageView() {}
  void SelectBossListCallback() {}
  void UpdataRightPane() {}

  // The refresh: the pet record, the item count, the redraw, the quest-guide check.
  void GetPetData();
  void UpdatePetData(const PetRecord& pet);
  void UpdateStarList(int level);
  void CreateDisplay(int tier);
  void DownPetModel();
  void UpPetModel();
  void OnClickUpGrade();
  void OnClickFight();

  // The row of the tier that pays the next level: the next tier on its last level (below 10).
  static int PriceTier(const PetRecord& pet);
  // Stars lit at a level: level mod 10, 10 on a tier's last level.
  static int LitStars(int level);
  // The fourth row's text: "15%", or "15%+5%" while the paralysis skill is on.
  static std::string ParalysisText(double value, std::optional<double> bonus);

  // ---- skill icons and tips ----
  static constexpr int kTipCount = 9;
  static constexpr int kCloneSkill = 16;
  // The tip an icon (1, 2, 3, 4 or 6) opens for these skill bits and clone state.
  static int IconTip(int icon, int attr, bool clone);
  // The label's digit of an icon's family: the highest level held, nothing without one.
  static std::optional<int> LabelDigit(int icon, int attr, bool clone);
  // The gift tab a buy action (1 to 5) leads to; nothing when the clone's buy leads to the
  // treasure hunt instead.
  static std::optional<int> BuyTab(int action, int attr);
  // The taunt level the god weapon gives now; 0 before its first state.
  static int TauntLevel();
  void OpenTip(int icon);
  void BuyUseSkill(int action);
  bool IsTipShown(int tip) const;

  // ---- look panel ----
  // Empty row pairs of the ten-entry look grid at a tier.
  static int LookEmptyPairs(int tier);
  void ShowPetLook();
  void ClosePetLook();
  void SelectItemListCallback(int index);
  void OpenSkin();
  GridScroll* GetLookList() const { return look_list_.get(); }

  int GetCurIdx() const { return cur_idx; }
  int GetXiaohao() const { return xiaohao; }
  bool CanUpGrade() const { return canUpGrade; }
  bool IsGlowOn() const { return glow_ && glow_->IsVisible(); }
  NumberBar* GetPercentBar() const { return percent_bar_.get(); }
  ModelAnimate* GetModel() const { return model_.get(); }
  SwitchBar* GetSwitch() const { return switch_bar_.get(); }
  engine::AnimSprite* GetEffect() const { return effect_.get(); }
  engine::ImageView* GetStar(int n) const;

 private:
  void UpdatePrice(const PetRecord& pet);
  void RecolourPrice();
  void UpdateAttrs(const PetRecord& pet);
  void SetEffect(int id, std::optional<engine::Vec2> position);
  void CheckGuideArrow();
  void CountItem();
  void BuildSkillTips();
  void UpdateSkills(const PetRecord& pet);
  void WriteSkillLabels(const PetRecord& pet);
  void ShowTip(int tip, bool on) const;
  void SetTipText(int tip, std::string_view part, const std::string& text, bool green = false) const;
  void SetTipRow(int tip, std::string_view part, int row, std::optional<int> level = std::nullopt) const;
  void HideTips() const;
  void BuildLook(const PetRecord& pet);
  void UpdateLook(const PetRecord& pet);
  void FillLook(int tier);

  int now_pet_tier = 0;
  int cur_idx = 1;
  bool sign = true;
  int xiaohao = 0;
  std::int64_t has_consume_count = 0;
  bool canUpGrade = false;
  int petState = 0;
  int fashion_id = 0;
  int has_fashion_id = 0;
  bool eight_day = false;

  // The skill part.
  bool old_active1 = false, old_active2 = false, old_active5 = false, old_active6 = false;
  // The look panel.
  bool sign2 = true;
  std::optional<int> old_tier;
  std::optional<int> old_selec;
  engine::WeakRef<BaseRender> has_select;
  bool first = true;
  std::unique_ptr<GridScroll> look_list_;
  std::map<std::string, double, std::less<>> look_option_y_;

  std::array<engine::RefPtr<engine::ImageView>, kStarCount> stars_{};
  engine::RefPtr<NumberBar> percent_bar_;
  std::unique_ptr<ModelAnimate> model_;
  std::unique_ptr<SwitchBar> switch_bar_;
  engine::RefPtr<engine::Node> glow_;
  engine::RefPtr<engine::AnimSprite> effect_;
  ClientCommonButtonDic::Token up_btn_token_;
  ScopedBinding pet_data_binding_, pet_spirit_binding_, spirit_binding_, bag_binding_;
};
