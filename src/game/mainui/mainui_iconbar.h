#pragma once
// The function-icon bar of the HUD: one entry icon per row of the icon table, sorted into areas
// and laid out in rows of fixed slots; the top-right area folds behind its arrow, the cross-server
// sets replace the home areas on a cross server, and simple mode hides the bar.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/widgets.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/tab_index.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/mainui/componment/mainui_arrow_btn.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/fun_icon_cfg.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "game/mainui/mainui_icon_bubble.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_part.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class AlertActOpenView;
class MainuiView;
class MainUiIconbarState;
class MainUiIconbarTimed;

// Open-server week to the operated-activity icon's picture; other weeks take week 2's.
inline constexpr std::array<std::pair<int, std::string_view>, 2> OPERATEACT_WEEK_ICON_RES{{{2, "67"}, {3, "68"}}};

class MainUiIconbar : public MainuiPart {
 public:
  static constexpr engine::Size Size{540, 200};
  static constexpr int icon_effecId = 8;
  static constexpr double icon_offsetX = -75;
  static constexpr double kSlideTime = 0.15;
  // Top1's own row holds what fits between the arrow and the head bar's VIP and buff buttons on
  // the 1136-wide screen; its further icons continue in the rows below, left of the top2 icons
  // standing in those rows. The cross-server sets keep fifteen to a row.
  static constexpr int kTop1PerRow = 7;
  static constexpr int kCrossPerRow = 15;
  static constexpr int kTop2PerRow = 10;
  // The cross-activity icon keeps a fixed place on the leftmost slot of top1's first row; while it
  // shows, that row and the one below hold one icon fewer and the rest move down instead of
  // hiding under it.
  void SetTop1FirstRowShort(bool shortened);
  // Icons that keep a place of their own, above the role's head between the top-left line and the
  // skill bar, clear of every row: a top2 row marked is_pos_spec (in the top2 layer) and the two
  // icons made outside the table (in the botMid layer).
  static constexpr engine::Vec2 kTop2PosSpecPos{155, -7};
  static constexpr engine::Vec2 kGuildRedPackPos{260, 353};
  static constexpr engine::Vec2 kDragonHaulPos{335, 353};
  // From the botMid layer's coordinates to the top-right area's.
  static constexpr engine::Vec2 kBotMidToRoot{30, 360};
  // A guild envelope or the dragon haul shown or hidden: top1's row above the role gives way.
  void OnFixedIconShown();
  // The charge-welfare pages the welfare rotation shows in turn (1 to 4).
  static constexpr std::array<int, 4> WelfareCheckTabIndex{TabIndex::charge_award_page1, TabIndex::charge_award_page2,
                                                           TabIndex::charge_award_page5, TabIndex::charge_award_page6};

  explicit MainUiIconbar(MainuiView* view);
  ~MainUiIconbar() override;
  MainUiIconbar(const MainUiIconbar&) = delete;
  MainUiIconbar& operator=(const MainUiIconbar&) = delete;

  void Init(MainuiMultiLayout* root) override;
  // Releases every binding, timer, bubble, registry entry and the lookup cache.
  void DeleteMe() override;

  // ---- the table (shared immutable records) ----
  static std::vector<FunIconCfgPtr> GetFunIconCfgList();
  // The table's row of the window, or null; the first call builds the lookup.
  const FunIconCfg* GetIconCfgByViewName(std::string_view view_name) const;
  void GetIconCfgByViewName() const { BuildLookup(); }

  // ---- layout ----
  void UpdateIconPos();
  void UpdateTop1Icons();
  void UpdateTop2Icons();
  void UpdateBottomIcons();
  void UpdateTopLeftIcons();
  void UpdateCrossServicJingJiIcon();
  void UpdateCrossServicJingJi2Icon();
  void UpdateCrossServicJingJi3Icon();
  void UpdateCrossServicZongHengDaLuIcon();
  void UpdateCrossServicZongHengDaLuIcon_2();
  // Where the daily-reward line begins: left of the land war set's placed icons.
  double Zongheng2RowX() const;
  MainUIArrowBtn* GetToggle() const { return icon_toggle_.get(); }
  void SetVisible(bool flag);
  void SetHideIconList(bool flag);
  void UpdateIconShow(bool flag);
  void IconRunActionVisble(MainUiIcon* icon, double x, bool show);

  // ---- which layers show ----
  void OnCheckCrossService();
  void OnCheckCrossServiceJingji(bool flag);
  void OnCheckCrossServiceJingji2(bool flag);
  void OnCheckCrossServiceZongHengDaLu(bool flag);
  void OnCheckCrossServiceBaoShiMoKu(bool flag);
  void OnToggle(bool flag);
  void OnChangeModel();
  void OnToggleHandler();
  void OnIsHideIconList(bool flag);
  void TouchScreenHandle();

  // ---- bubbles ----
  void UpdateLayoutMoHunMiBaoBubble(bool show);
  void UpdateLayoutOpenSerAthleticRankBubble(bool show);
  // Made once, on first need.
  MainuiMoHunMiBaoBubble* GetMoHunMiBaoBubble();
  MainuiOpenSerAthleticRankBubble* GetOpenSerAthleticRankBubble();

  // ---- behaviour ----
  void RoleDataChangeCallback(int key, std::int64_t value, std::int64_t old_value);
  void OnChangMap(int scene_id, int scene_type);
  void FollowCrossActivityScene(int scene_id);
  // Lays out again and re-skins the welfare group icon; the timed and state halves restart
  // their own checks on the same event.
  void OnRoleInfoBack();
  void OnPassDay();
  // Re-skins the icon registered under the node name with the pictures of the id.
  void ChangeIconShow(std::string_view node_name, std::string_view res);
  void OnClickIcon(MainUiIcon* icon);
  // Walks the main role to the NPC and talks to it on arrival; nothing without one.
  void FindNpcByInfo(const std::optional<NpcLocator>& npc);
  // Never reached: nothing calls or binds these.
  void OnClickGroupIcon(MainUiIcon* icon);
  void OnAchieveChange();
  void CreateActivityIcon() {}
  void OnMyDicTipsClick() {}
  void IconbarRemindGroupChange(const std::string& group, int count);
  void SetArrowToggleRemind();
  // The texture layer of the window's top1 or top2 icon (flag true); the head bar's portrait
  // (flag false) while that area is hidden; nothing (flag true) without an icon.
  XuiUiNode OnGetUiNode(std::string_view name);
  // Shows or hides the top-right area alone; ignored in simple mode.
  void SetShowIconbar(bool show);
  // The bar's icon under the node name while the registry still holds it, the icons made outside
  // the table (guild red envelope, dragon haul) included.
  MainUiIcon* GetIconByNodeName(std::string_view node_name) const;

  // From this level the welfare group icon shows the welfare window's pictures.
  static constexpr std::int64_t kWelfareLevel = 101;

  // ---- timed and state icons: run by the events above ----
  void SetFirstChangeJobIconState() {}
  void OnActivityStart(const std::string& /*act_name*/) {}
  void OnSevenDayLogin() {}
  void OnCompleteBag(int /*total*/, int /*loaded*/) {}
  void CheckCrossActivityState() {}
  void ShowPetGuanGao() {}
  void OnGuildRedPackBtn() {}
  void OnTimeDiscountDataBack() {}
  void SetFirstChangeJobIconProgressState() {}
  void UpatePetGiftIconState() {}
  void SetExploreIcon() {}
  void CreateLimitFirstChargeIcon(MainuiMultiLayout* /*root*/) {}
  void CreateGuildIcon() {}
  void CreateDragonHaulIcon() {}

  // ---- bubbles and badges ----
  void UpdateMoHunMiBaoBubble(int flag);
  void UpdateOpenSerAthleticRankBubble(int ty);
  // The first show is at once, every later one 0.8 s after the request.
  void SetOpenSerAthleticRankTipsVisible(bool show);
  // Hidden while the shop's refresh reminder is down; shown 0.8 s after the request.
  void SetMoHunMiBaoTipsVisible(bool show);
  void UpdatePetPrettyIconShow();
  void UpdateFirstChargeIconShow();
  // The lowest tier of 1 to 3 with nothing reached (change data 0), tier 1 when none.
  static int FirstChargeTierShown(const std::function<int(int tier)>& change_data);

  // What the badges read of the recharge, pet and god-gift models; an absent reader answers 0.
  struct BadgeFeed {
    std::function<int(int tier)> first_charge_change;             // ChargeFirstData::GetChangeData
    std::function<int(int tab, int gift)> pet_pretty_gift_state;  // PetData::GetPetPrettyGiftState
    std::function<int()> god_gift_double_days;                    // entries of doubleDay of GodGiftConfig
  };
  BadgeFeed badge_feed;

  // ---- readable state ----
  const std::vector<MainUiIcon*>& GetAreaList(std::string_view area) const;
  MainuiMultiLayout* GetAreaLayout(std::string_view area) const;
  MainuiMultiLayout* GetRoot() const { return mt_layout_root_.get(); }
  MainUiIcon* GetRemindIcon(std::string_view group) const;
  MainuiMultiLayout* GetGroupPanel(int panel) const;
  // The panel's frame (1 or 2).
  engine::Node* GetGroupPanelFrame(int panel) const {
    return panel >= 1 && panel <= 2 ? group_btn_panels_[static_cast<std::size_t>(panel - 1)].get() : nullptr;
  }
  const std::vector<std::unique_ptr<MainUiIcon>>& GetGroupIcons() const { return group_icons_; }
  AlertActOpenView* GetActOpenAlert() const { return act_open_alert_.get(); }
  // The clock-driven and the feature-driven icons (null before the build).
  MainUiIconbarTimed* GetTimedIcons() const { return timed_icons_.get(); }
  MainUiIconbarState* GetStateIcons() const { return state_icons_.get(); }
  // How often each area was laid out (by area value), for the flush budget.
  const std::map<std::string, int, std::less<>>& GetLayoutCounts() const { return layout_counts_; }

  bool isCrossJingJi = false;
  bool isCrossJingJi2 = false;
  bool isCrossZongHengDaLu = false;
  bool isCrossBaoShiMoku = false;
  bool openser_athletic_rank_init = false;

  // Starting state of the bar's behaviour half.
  double zhengba_timer_delay_time = 1;
  double levelup_timer_delay_time = 1;
  double activity_timer_delay_time = 1;
  bool zhengba_effect_is_play = false;
  bool activity_effect_is_play = false;
  bool oldActivityBtnState = false;
  bool isCanPlayDiscountPicEff = true;
  int check_welfare_index = 1;
  int can_go_welfare_index = 1;

 private:
  struct Area {
    std::string_view name;
    std::unique_ptr<MainuiMultiLayout> layout;
    std::vector<MainUiIcon*> icons;
  };
  void RegisterAllEvents();
  void BuildLookup() const;
  Area* FindArea(std::string_view name);
  const Area* FindArea(std::string_view name) const;
  bool Allowed(const MainUiIcon* icon, bool flag = false) const;
  void StopIconActions(MainUiIcon* icon);
  void LayoutRows(Area& area, double x0, double y0, int per_row, double row_step, bool show_hide);
  // Where top1's slot k stands beside the top2 icons the last top2 layout placed; nothing when
  // the rows are full.
  std::optional<engine::Vec2> Top1Slot(int k) const;
  // Whether place j of the row above the role holds top2's second row or a fixed icon.
  bool RoleRowPlaceTaken(int j) const;
  void PlaceTop1Icons();
  void PlaceBubble(MainuiIconBubble* bubble, std::string_view group, bool show);
  void CreateGroupPanel(int panel, MainuiMultiLayout* top1, const std::vector<FunIconCfgPtr>& rows);
  // The panel shows the icons whose windows may show, side by side, its frame as wide as they.
  void LayoutGroupPanel(int panel);
  // Top2's icons past its own row take the places of the row above the role that top1 left free.
  void PlaceTop2Overflow();
  void CountLayout(std::string_view area) { ++layout_counts_[std::string(area)]; }
  bool ArrowOn() const { return icon_toggle_ && icon_toggle_->GetInOn(); }
  void ApplyCreationBadge(MainUiIcon* icon);
  void ApplyPetPrettyBadge(MainUiIcon* icon);

  std::unique_ptr<MainuiMultiLayout> mt_layout_root_;
  std::vector<Area> areas_;
  std::vector<std::unique_ptr<MainUiIcon>> icons_;
  std::map<std::string, MainUiIcon*, std::less<>> remind_icon_list_;
  std::map<std::string, int, std::less<>> remind_icon_number_;
  std::unique_ptr<MainUIArrowBtn> icon_toggle_;
  std::array<std::unique_ptr<MainuiMultiLayout>, 2> group_btn_layouts_;
  std::array<engine::RefPtr<engine::ImageView>, 2> group_btn_panels_;
  std::vector<std::unique_ptr<MainUiIcon>> group_icons_;
  std::array<std::vector<MainUiIcon*>, 2> group_panel_icons_;
  mutable std::optional<std::map<std::string, FunIconCfgPtr, std::less<>>> view_name_icon_cfg_list_;
  std::unique_ptr<MainuiOpenSerAthleticRankBubble> openser_athletic_rank_tip_bubble_;
  std::unique_ptr<MainuiMoHunMiBaoBubble> mo_hun_tip_bubble_;
  TimerHandle openserAthleticRankTimer_;
  TimerHandle mohunTime_;
  ViewPtr<AlertActOpenView> act_open_alert_;
  std::unique_ptr<MainUiIconbarTimed> timed_icons_;
  std::unique_ptr<MainUiIconbarState> state_icons_;
  std::vector<EventHandle> handles_;
  ScopedNotify role_attr_token_;
  std::vector<ClientCommonButtonDic::Token> tokens_;
  std::map<std::string, int, std::less<>> layout_counts_;
  // Top1's icons hidden for want of a place, shown again when a place frees.
  std::set<MainUiIcon*> top1_without_place_;
  int top2_placed_ = 0;                                  // icons the last top2 layout placed in its own row
  bool top2_last_tagged_ = false;                        // the last of them carries a corner tag
  std::vector<MainUiIcon*> top2_overflow_;               // the allowed top2 icons past its own row, in order
  std::map<const MainUiIcon*, double> top2_overflow_x_;  // where those with a place stand
  std::vector<bool> role_row_used_;                      // the places of the row above the role top1 holds
  bool top1_first_row_short_ = false;                    // a fixed icon stands on the first row's leftmost slot
  TimerHandle achieve_change_timer_;
};
