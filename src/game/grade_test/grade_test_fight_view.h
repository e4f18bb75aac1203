#pragma once
// The panel over the level-trial scene: the two guards (free summons left, summon by token or
// price, free summon), the monster refresh, which takes one press per showing, and the
// auto-fight toggle that stands in for the HUD's.
#include <array>

#include <nlohmann/json.hpp>

#include "engine/anim_sprite.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/number_bar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

struct BagItemChange;

class GradeTestFightView : public XuiBaseView {
 public:
  static constexpr int kButtonEffect = 10;
  static constexpr double kButtonEffectScale = 0.7;
  static constexpr int kAutoFightEffect = 56;
  static constexpr double kAutoFightEffectRise = 26;

  GradeTestFightView();
  ~GradeTestFightView() override;

  // The summon title of slot 1 or 2: the token and its count while the bag holds one, else
  // the price.
  static std::string SummonTitle(int slot);
  // The refresh button of this build (the store-review skin there).
  engine::Widget* GetFlushButton();
  NumberBar* GetFreeBar(int slot) const;
  engine::AnimSprite* GetAutoFightEffect() const { return auto_effect_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void EnableFlushButtons(bool on);
  void OnClickFlush();
  void OnClickAutoFight();
  void OnAutoFightChange();
  void OnBagChange(const BagItemChange& change);
  void SetSummonTitle(int slot);

  std::array<engine::RefPtr<NumberBar>, 2> free_bars_;
  engine::RefPtr<engine::AnimSprite> auto_effect_;
  std::array<ClientCommonButtonDic::Token, 3> guide_tokens_;
  ScopedBinding guaji_binding_;
  ScopedBinding bag_binding_;
  ScopedBinding nav_binding_;
  ScopedNotify item_notify_;
};
