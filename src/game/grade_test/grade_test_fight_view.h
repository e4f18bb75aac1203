#pragma once
// The panel over the level-trial scene: the two guards (free summons left, summon by token or
// price, free summon), the monster refresh, which takes one press per showing, and the
// auto-fight toggle that stands in for the HUD's.
#include <array>

#include "game/common/client_common_button_dic.h"
#include "game/grade_test/fuben_fight_panel_base.h"
#include "runtime/scoped_notify.h"

struct BagItemChange;

class GradeTestFightView : public FubenFightPanelBase {
 public:
  static constexpr double kButtonEffectScale = 0.7;
  static constexpr int kAutoFightEffect = 56;
  static constexpr double kAutoFightEffectRise = 26;

  GradeTestFightView();
  ~GradeTestFightView() override;

  // The summon title of slot 1 or 2: the token and its count while the bag holds one, else
  // the price.
  static std::string SummonTitle(int slot);
  // The refresh button of this build (the store-review skin there).
  engine::Widget* GetFlushButton() override;
  engine::AnimSprite* GetAutoFightEffect() const { return auto_effect_.get(); }

 protected:
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

  double ButtonEffectScale() const override { return kButtonEffectScale; }
  std::pair<int, int> SlotCounts() const override;
  void OnBuyButton(int slot) override;
  void OnPicture(int slot) override;
  void OnRefresh() override;
  void LoadExtra() override;
  engine::Node* AutoFightNode() override { return GetNode("img_fight"); }
  void ShowAutoFight(bool on) override;
  std::vector<const char*> FlushButtonNames() const override;

 private:
  void OnBagChange(const BagItemChange& change);

  engine::RefPtr<engine::AnimSprite> auto_effect_;
  std::array<ClientCommonButtonDic::Token, 3> guide_tokens_;
  ScopedBinding bag_binding_;
  ScopedBinding nav_binding_;
  ScopedNotify item_notify_;
};
