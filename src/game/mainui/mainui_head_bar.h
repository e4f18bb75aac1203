#pragma once
// HUD part: the head bar in the top-left corner. The own head shows portrait, level, battle
// power, VIP entry, HP and MP with a shield overlay, and the attack-mode, buff and goddess
// blessing buttons. The heads of a selected target hook in here too and do nothing yet.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_render.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/number_bar.h"
#include "game/mainui/mainui_atk_mode_menu.h"
#include "game/mainui/mainui_buff_button.h"
#include "game/mainui/mainui_part.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

// A buff cell: one buff picture on a 44 x 44 cell centred on its anchor. Nothing creates it.
class MainuiBuffRender : public BaseRender {
 public:
  static constexpr double Size = 44;
  static constexpr int ColCount = 5;
  // The first StdBuff row with that id; nothing without the table or a match.
  static std::optional<nlohmann::json> GetBuffCfg(int buff_id);
  const char* Kind() const override { return "MainuiBuffRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<engine::ImageView> img_;
};

class MainuiHeadBar : public MainuiPart {
 public:
  static constexpr double kHeadWidth = 339;
  static constexpr double kHeadHeight = 110;
  static constexpr double kHpBarWidth = 227;
  static constexpr double kMpBarWidth = 214;
  static constexpr double kBarHeight = 16;
  static constexpr double kBattleFirstSeconds = 2;
  static constexpr double kBattleBurstSeconds = 0.5;
  static constexpr double kSimpleMoveSeconds = 0.2;
  static constexpr int kWelfareLevel = 101;
  static constexpr int kVipRemindEffect = 11;

  explicit MainuiHeadBar(MainuiView* view);
  ~MainuiHeadBar() override;

  void Init(MainuiMultiLayout* root) override;
  void DeleteMe() override;

  void SetClickHeadCallback(std::function<void()> callback) { click_head_callback = std::move(callback); }
  void OnClickMainRoleHead();
  engine::Node* GetMainRoleBtn() const { return head_bg_.get(); }
  engine::Node* HeadImg() const { return head_img_.get(); }

  void OnRecvMainRoleInfo();
  void OnRoleAttrChange(int key, std::int64_t value);
  void SetMainRoleName(const std::string& name);
  void UpdateBattle();
  void SetMainRoleCapability(std::int64_t value);
  void SetMainRoleLevel(std::int64_t level);
  void AutoOpenWin(std::int64_t level);
  void SetMainRoleVip(std::int64_t grade);
  void UpdateMainRoleAvatar();
  void SetMainRoleCircle(std::int64_t /*circle*/) {}
  void SetMainRoleProf(std::int64_t /*prof*/) {}
  void CancelMainRoleAvatar() {}
  void InitMainRoleHpMpBar();
  // Shield overlay: under-bar and over-bar from current, shield and maximum.
  static void SetAddHpPane(std::int64_t current, std::int64_t shield, std::int64_t maximum, engine::LoadingBar* under,
                           engine::LoadingBar* over);

  void OnClickAttackMode();
  void OnSelectAttackMode(MainuiAtkModeRender* row) { atk_menu_.OnSelectAttackMode(row); }
  void SetAttackMode(int mode);
  void FlushAttackSelectState() { atk_menu_.FlushAttackSelectState(); }
  void OnObjBuffChange(std::int64_t obj_id);
  void OnClickBuff();
  void OnClickGoddessBlessing();
  void CheckShowGoddessBlessSmallIcon();
  void HeadbarRemindGroupChange(const std::string& group, int count);
  void OnChangeModel();
  void ChangeShowState(bool /*show*/) override {}
  void ChangeShowStateComoplete(bool /*show*/) override {}
  engine::RefPtr<NumberBar> CreateNumBar(double x, double y, double width, double height, const std::string& prefix);

  // Target heads: they come with their own work.
  void OnSelectObj(std::int64_t /*obj_id*/) {}
  void OnObjDead(std::int64_t /*obj_id*/) {}
  void OnObjDel(std::int64_t /*obj_id*/) {}
  void OnObjAttrChange(std::int64_t /*obj_id*/, int /*key*/, std::int64_t /*value*/) {}
  void OnHeadbarSceneChangeComplete() {}
  void CloseMonsterHead() {}

  // What the head shows, for the owner and tests.
  MainuiMultiLayout* GetMainRoleLayout() const { return mt_layout_mainrole.get(); }
  engine::Button* GetAtkModeBtn() const { return atk_mode_btn_.get(); }
  engine::Button* GetBuffBtn() const { return buff_btn_.GetView(); }
  engine::Text* GetBuffCount() const { return buff_btn_.GetCount(); }
  engine::Button* GetGoddessBtn() const { return goddess_btn_.get(); }
  engine::Node* GetVipEntry() const { return vip_entry_.get(); }
  engine::Node* GetSvipSign() const { return svip_sign_.get(); }
  engine::Node* GetVipRemindEffect() const { return vip_effect_.get(); }
  NumberBar* GetVipNum() const { return vip_num_.get(); }
  NumberBar* GetBattleNum() const { return battle_num_.get(); }
  engine::LoadingBar* GetHpBar() const { return hp_bar_.get(); }
  engine::LoadingBar* GetMpBar() const { return mp_bar_.get(); }
  engine::LoadingBar* GetShieldUnder() const { return shield_under_.get(); }
  engine::LoadingBar* GetShieldOver() const { return shield_over_.get(); }
  engine::Text* GetHpText() const { return hp_text_.get(); }
  engine::Text* GetMpText() const { return mp_text_.get(); }
  engine::Text* GetLevelText() const { return level_text_.get(); }
  engine::Text* GetNameText() const { return name_text_.get(); }
  MainuiAtkModeMenu& GetAtkMenu() { return atk_menu_; }

  int atk_mode = 0;
  std::function<void()> click_head_callback;
  std::map<std::string, engine::RefPtr<engine::Node>> remind_flag_list;
  std::int64_t last_capability = 0;
  TimerHandle capability_timer;
  std::optional<std::int64_t> old_level;

 private:
  void InitMainRoleHead();
  void UpdateHp();
  void UpdateMp();
  // Percent and text of one bar; the maximum used (at least 1).
  static std::int64_t ShowBar(std::int64_t current, std::int64_t maximum, engine::LoadingBar* bar, engine::Text* text);
  void UpdateSvip();

  std::unique_ptr<MainuiMultiLayout> mt_layout_mainrole;
  MainuiAtkModeMenu atk_menu_{MainuiAtkModeMenu::Kind::HeadBar, ""};
  engine::RefPtr<engine::ImageView> head_bg_, head_img_, level_bg_, vip_entry_, svip_sign_;
  engine::RefPtr<engine::Node> vip_effect_;
  engine::RefPtr<engine::Text> level_text_, circle_text_, name_text_, hp_text_, mp_text_;
  engine::RefPtr<NumberBar> battle_num_, vip_num_;
  engine::RefPtr<engine::Button> atk_mode_btn_, goddess_btn_;
  MainuiBuffButton buff_btn_{"head_"};
  engine::RefPtr<engine::LoadingBar> hp_bar_, mp_bar_, shield_under_, shield_over_;
  ClientCommonButtonDic::Token vip_btn_token_;
  ScopedNotify attr_token_;
};

// "%10s/%-10s": the current value right-aligned in 10, a slash, the maximum left-aligned in 10.
std::string FormatHpMpText(std::int64_t current, std::int64_t maximum);
