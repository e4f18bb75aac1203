#pragma once
// The compose window: tabs 1-4 raise tracks 5-8 one star a time (tab 5, track 9, keeps its
// toggle hidden; tab 6 is the god pot), a track not started opens behind two sliding
// doors, and the awakening is bought with real money. Every raise is one request; the page
// changes only when the server's new state arrives.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/base_grid.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/tab_page.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "game/compose/cell/compose_cells.h"
#include "game/compose/godpot/compose_godpot_page.h"
#include "runtime/event_system.h"

// A vertical list over the placeholder inside the host node, named after the placeholder; null
// when either is missing.
std::unique_ptr<ListView> MakeComposeList(XuiBaseView& view, std::string_view ph_name, std::string_view host,
                                          RenderFactory factory, double spacing);

class ComposeView : public XuiBaseView {
 public:
  static constexpr int kFirstTrack = 5;
  static constexpr double kDoorSeconds = 0.3;
  static constexpr double kDoorArrowY = 115;
  static constexpr double kUpArrowY = 60;
  static constexpr int kStarSound = 31;
  static constexpr int kStarEffect = 106;
  static constexpr int kSkillCells = 4;

  // The tabs in bar order; a tab's toggle position is its number.
  static const std::vector<int>& Tabs();
  // The track a tab raises; nothing for the god-pot tab.
  static std::optional<int> TrackOfTab(int tab);

  ComposeView();
  ~ComposeView() override;

  int GetShowTrack() const { return show_track_; }
  Tabbar* GetTabbar() const { return tabbar_.GetBar(); }
  ComposeGodpotPage* GetGodPotPage() const { return godpot_page_.get(); }
  ListView* GetCurAttrList() const { return cur_attr_list_.get(); }
  ListView* GetNextAttrList() const { return next_attr_list_.get(); }
  ListView* GetWayList() const { return way_list_.get(); }
  ListView* GetShopList() const { return shop_list_.get(); }
  engine::Node* GetJueXingEffect() const { return juexing_effect_; }
  engine::Node* GetPageEffect() const { return page_effect_; }
  ListView* GetGiftList() const { return gift_list_.get(); }
  ListView* GetPreviewList() const { return preview_list_.get(); }
  BaseGrid* GetJueXingGrid() const { return juexing_grid_.get(); }
  NumberBar* GetPowerBar() const { return power_bar_.get(); }
  NumberBar* GetJueXingPowerBar() const { return juexing_power_bar_.get(); }
  NumberBar* GetPriceBar() const { return price_bar_.get(); }
  ComposeSkillCell* GetSkillCell(int i) const;
  bool IsUpGlowOn() const { return up_glow_ && up_glow_->IsVisible(); }
  // How many times the star effect was started.
  int GetStarEffectPlays() const { return star_effect_plays_; }

  // Redraws the shown track's state; with play_effect the star-up sound and effect.
  void UpdateLvData(int type, bool play_effect);
  void UpdateConsume();
  void FlushTabRemind();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbar(int tab);
  void CreateWidgets();
  void BindEvents();
  void FlushTrack();
  void FlushSkills();
  void FlushShop();
  void FlushGift();
  void FlushMoney(std::optional<int> attr = std::nullopt);
  void FlushPrivcard();
  void FlushPreview();
  void ResetDoors();
  void OnClickActive();
  void OnDoorOpened();
  void OnClickBuy();
  void OnClickPrivcard();
  void CheckTaskArrow(const std::optional<ComposeTrackState>& state);
  void SetUpGlow(bool on);
  void SetTabDot(int tab);
  void OnRemindChange(const std::string& name);
  void OnRoleAttrChange(int attr);

  int show_track_ = kFirstTrack;
  std::unique_ptr<ComposeGodpotPage> godpot_page_;
  ViewTabbar tabbar_;
  std::unique_ptr<ListView> way_list_, cur_attr_list_, next_attr_list_, shop_list_, gift_list_, preview_list_;
  std::unique_ptr<BaseGrid> juexing_grid_;
  std::array<engine::RefPtr<ComposeSkillCell>, kSkillCells> skill_cells_;
  engine::RefPtr<NumberBar> power_bar_, juexing_power_bar_, price_bar_;
  engine::RefPtr<engine::AnimSprite> star_effect_, up_glow_;
  std::vector<engine::RefPtr<engine::Node>> effects_;
  engine::Node* juexing_effect_ = nullptr;  // held by effects_
  engine::Node* page_effect_ = nullptr;
  std::optional<double> left_door_x_, right_door_x_;
  std::vector<ScopedBinding> bindings_;
  ScopedBinding update_binding_;
  ClientCommonButtonDic::Token active_token_, uplv_token_;
  int star_effect_plays_ = 0;
};
