#pragma once
// The feature-driven half of the function-icon bar: icons that show another feature's state
// (cross activities, the first job change, pet gifts, the time discount, the guild red
// envelope, the treasure hunt, the resource package, seven-day login) and the welfare
// rotation of the charge-award icon.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets.h"
#include "game/common/client_common_button_dic.h"
#include "game/mainui/componment/mainui_icon.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class MainUiIconbar;
class MainuiHeroGiftTips;

class MainUiIconbarState {
 public:
  static constexpr int kGuildRedPackEffect = 14;
  static constexpr double kWelfareTurn = 300;
  static constexpr int kPulseTicks = 10;
  static constexpr int kRestTicks = 300;
  // Tabs of the charge-welfare window and the icon pictures of the rotation's four pages.
  static const std::array<int, 4> WelfareCheckTabIndex;
  static const std::array<std::string_view, 4> WelfareShowIconResID;

  explicit MainUiIconbarState(MainUiIconbar* bar);
  ~MainUiIconbarState();
  MainUiIconbarState(const MainUiIconbarState&) = delete;
  MainUiIconbarState& operator=(const MainUiIconbarState&) = delete;

  // The once-at-build part: treasure-hunt corner, cross states, the guild red-envelope icon.
  void Init();
  void DeleteMe();

  void CheckCrossActivityState();
  void SetCrossActivityState(MainUiIcon* icon, int state);
  void SetFirstChangeJobIconState();
  void SetFirstChangeJobIconProgressState();
  void UpatePetGiftIconState();
  void ShowPetGuanGao();
  void OnTimeDiscountDataBack();
  void playDiscountMinDiscountPicEff();
  void FlushTimeDiscountMinDiscountPic();
  void CreateGuildIcon();
  void SetExploreIcon();
  void OnGuildRedPackBtn();
  void CloseGuildRedPackBtn(std::string_view view, std::optional<int> tab);
  void OnCompleteBag();
  void OnSevenDayLogin();
  void ChangeWelfareIconFlushCd();
  bool CheckCanGoWelfareIndex(int page) const;
  // The restart of the role data: the welfare rotation from the next tick.
  void Restart();

  // ---- readable state ----
  MainUiIcon* GetGuildIcon() const { return guild_icon_.get(); }
  engine::ImageView* GetDiscountPic() const { return time_discount_pic_.get(); }
  MainuiHeroGiftTips* GetHeroGiftTips() const { return hero_gift_tips_.get(); }
  bool IsWelfareRotationArmed() const { return welfare_timer_.Active(); }
  int playDiscountPicEffCdTime = 0;
  int stopPlayDiscountPicEffCdTime = 0;

 private:
  MainUiIcon* Icon(std::string_view key) const;
  // Days from the open-server day to the first job change; above 0 before it opens.
  int FirstJobChangeDaysLeft() const;

  MainUiIconbar* bar_;
  std::unique_ptr<MainUiIcon> guild_icon_;
  ClientCommonButtonDic::Token guild_token_;
  engine::RefPtr<engine::ImageView> time_discount_pic_;
  TimerHandle time_discount_timer_;
  TimerHandle welfare_timer_;
  std::unique_ptr<MainuiHeroGiftTips> hero_gift_tips_;
  std::vector<EventHandle> handles_;
};
