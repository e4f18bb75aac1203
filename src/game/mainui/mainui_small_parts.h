#pragma once
// HUD part: the minor elements along the screen edge. The experience bar along the bottom, the
// level red packet, super member and pet switch icons, the low-frame-rate shielding tip, the
// top-right block (map name, position, area, clock, delay, battery; mainui_small_parts_top_right)
// and the supply-contention score pane (mainui_supply_contention).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/progress_bar.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_part.h"
#include "game/mainui/supply_contention_score_ctrl.h"
#include "runtime/timer_quest.h"

// One reward tier of the supply contention, as the pane reads it.
struct SupplyContentionTier {
  std::int64_t threshold = 0;
  std::vector<AwardRecord> award;
  int showicon = 0;
};

// The tier the score works towards: the next one above it, or the first once that is reached.
struct SupplyContentionPick {
  const SupplyContentionTier* tier = nullptr;  // none: no row picked
  std::int64_t need = 0;
  double percent = 0;
};

class MainuiSmallParts : public MainuiPart {
 public:
  static constexpr double kExpTotalTime = 1;
  static constexpr double kSimpleExpY = -240;
  static constexpr double kSimpleMoveTime = 0.2;
  static constexpr int kExpTailEffect = 991;
  static constexpr double kExpTailOffsetX = -16;
  static constexpr double kClockInterval = 3;
  static constexpr double kTopRightW = 173;
  static constexpr double kTopRightH = 83;
  static constexpr double kRewardCellStep = 80;
  static constexpr double kRewardBgStep = 83;

  explicit MainuiSmallParts(MainuiView* view);
  ~MainuiSmallParts() override;

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;
  void ChangeShowState(bool show) override;

  void OnRecvMainRoleInfo();
  void SetExpProgValue(std::int64_t exp, std::int64_t max_exp);
  void RemindGroupChange(const std::string& group, int count);
  void SetShieldingDescIconVisble(bool flag);
  void OnClickIcon(MainUiIcon* icon);
  void OpenClosePet();
  void ChangePetIcon();
  void UpdateRedBagIcon();
  void UpdateSuperMemberIcon();
  void UpdateCanShowActiveFlag();
  void OnPassDay();
  void OnCheckCrossService();
  void OnChangeModel();
  void RoleDataChangeCallback(int key, std::int64_t value, std::int64_t old);

  // The experience text "(p%)": the share cut to two decimals in its shortest form, capped at
  // 100; nothing for a maximum of 0 or less.
  static std::optional<std::string> ExpPercentText(std::int64_t exp, std::int64_t max_exp);

  // ---- top-right block ----
  void OnOccpuyChange();
  void ChangeTopRightShowState(bool show) { (void)show; }
  void OnSceneChangeComplete();
  void OnMainRolePosChange(int x, int y);
  void OnAreaChange();
  void OnNetDelay(double delay);
  void OnServerTimeChange();
  void OnBattery();
  void OnClickMinimap();
  // 1 up to 0.2 s, 2 up to 0.6 s, 3 above.
  static int NetDelayLevel(double delay);
  // "battery_bg_1" from 75, "battery_bg_2" from 25, else "battery_bg_3"; the share is capped
  // at 100.
  static std::string BatteryImage(double percent);
  // "HH:MM" of the epoch second in the device's time zone.
  static std::string ClockText(std::int64_t epoch_seconds);

  // ---- supply-contention pane ----
  void SetShowSupplyContention(bool flag);
  void OnScoreChage(const SupplyContentionScore& record);
  void OnSupplyContentionRolePosChange(const SupplyContentionRolePos& record);
  void OnClickSupplyContentionRoleBtn();
  void OnClickSupplyContentionShowProps();
  void CreateSupplyContentionCell(const std::vector<AwardRecord>& awards);
  static SupplyContentionPick PickSupplyTier(const std::vector<SupplyContentionTier>& tiers, std::int64_t score);

  // ---- for the tests ----
  MainuiMultiLayout* GetExpLayout() const { return layout_exp.get(); }
  ProgressBar& GetExpBar() { return exp_prog_bar; }
  engine::Text* GetExpDesc() const { return text_exp_desc.get(); }
  engine::Text* GetExpPercent() const { return text_exp_percent.get(); }
  MainUiIcon* GetPetIcon() const { return petIcon.get(); }
  MainUiIcon* GetLevelRedBagIcon() const { return level_red_bag_icon.get(); }
  MainUiIcon* GetSuperMemberIcon() const { return super_member_icon.get(); }
  MainuiMultiLayout* GetLowFpsLayout() const { return layout_lowfps.get(); }
  engine::ImageView* GetNetDelayImg() const { return img_net_delay.get(); }
  engine::LoadingBar* GetBatteryBar() const { return battery_prog_1.get(); }
  engine::Text* GetServerTimeText() const { return server_time_txt.get(); }
  engine::Text* GetMapNameText() const { return label_map_name.get(); }
  engine::Text* GetPosText() const { return label_mainrole_pos.get(); }
  engine::Text* GetAreaText() const { return label_mainrole_area.get(); }
  MainuiMultiLayout* GetSupplyLayout() const { return mt_layout_top_supplycontention.get(); }
  engine::ImageView* GetSupplyHead() const { return supply_contention_monster_head.get(); }
  engine::Text* GetSupplyName() const { return supply_contention_monster_name.get(); }
  engine::ImageView* GetSupplyItemPic() const { return supply_contention_show_itemPic.get(); }
  engine::LoadingBar* GetSupplyBar() const { return pro_bar.get(); }
  engine::Text* GetSupplyBarText() const { return pro_bar_text.get(); }
  engine::Layout* GetSupplyShowPane() const { return supply_contention_show_pane.get(); }
  engine::ImageView* GetSupplyShowBg() const { return supply_contention_show_bg.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetSupplyCells() const { return cells_list; }

  bool is_first_set_exp = true;
  bool show_menu = true;
  std::optional<int> role_type;
  std::int64_t my_score = 0;
  std::optional<std::vector<AwardRecord>> awards_data;

 private:
  void InitOther();
  void InitEvent();
  void InitTopRight();
  void InitTopRightUi();
  void DeleteTopRight();
  void InItSupplyContention();
  void InitSupplyContentionUi();
  std::unique_ptr<MainuiMultiLayout> BottomLayout(const char* name);

  std::unique_ptr<MainuiMultiLayout> layout_exp, layout_pet, layout_level_red_bag, layout_super_member;
  engine::RefPtr<engine::LoadingBar> exp_prog;
  ProgressBar exp_prog_bar;
  engine::RefPtr<engine::Text> text_exp_desc, text_exp_percent;
  std::unique_ptr<MainUiIcon> petIcon, level_red_bag_icon, super_member_icon;
  std::unique_ptr<MainuiMultiLayout> layout_lowfps;

  // top right
  std::unique_ptr<MainuiMultiLayout> mt_layout_top_right;
  engine::RefPtr<engine::Button> minimap_btn;
  engine::RefPtr<engine::ImageView> img_net_delay, img_battery;
  engine::RefPtr<engine::LoadingBar> battery_prog_1;
  engine::RefPtr<engine::Text> server_time_txt, label_map_name, label_mainrole_pos, label_mainrole_area;
  TimerHandle server_time_handler;

  // supply contention
  std::unique_ptr<MainuiMultiLayout> mt_layout_top_supplycontention;
  engine::RefPtr<engine::ImageView> supply_contention_monster_head, supply_contention_myinfo_bg,
      supply_contention_show_itemPic, supply_contention_show_bg, pro_bar_bg;
  engine::RefPtr<engine::Text> supply_contention_monster_name, message_text, pro_bar_text;
  engine::RefPtr<engine::LoadingBar> pro_bar;
  engine::RefPtr<engine::Layout> supply_contention_show_pane;
  std::vector<engine::RefPtr<BaseCell>> cells_list;
};
