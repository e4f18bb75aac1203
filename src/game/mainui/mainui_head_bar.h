/*
 * Holds the widgets of the own head and the two target heads together with the state that steers
 * them. A selection enters through OnSelectObj, which hides both target heads, shows the one that
 * fits the object and records the result in target_obj and select. Later changes of HP, MP, shield
 * or owner arrive with an object id and count only when that id equals target_obj. The target
 * heads have to be built before the first selection, the boss head before its bubble, and
 * DeleteTargetHeads takes them down again. The gift check keeps state that outlives one selection:
 * targetBossID, isCanCheckGift, its timer and old_monster_hp.
 */
#pragma once
// HUD part: the head bar in the top-left corner. The own head shows portrait, level, battle
// power, VIP entry, HP and MP with a shield overlay, and the attack-mode, buff and goddess
// blessing buttons. Beside it, the head of the selected target: another role (portrait, name,
// level, HP with shield) or a boss (portrait, title, owner, layered HP or protection, buff
// states, drops, the pet gift tip and the dual-blade bubble); see mainui_head_bar_target.cpp.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/boss/boss_head_cfg.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/progress_bar.h"
#include "game/common/role_head_cell.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/number_bar.h"
#include "engine/anim_sprite.h"
#include "game/mainui/mainui_atk_mode_menu.h"
#include "game/mainui/mainui_boss_head_tips.h"
#include "game/mainui/mainui_boss_hp_bar.h"
#include "game/mainui/mainui_buff_button.h"
#include "game/mainui/mainui_part.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class SceneObj;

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

// One object owns the own head and the target heads. Layouts and helper parts sit in unique_ptr
// members, widgets in RefPtr members shared with the node tree. The getters hand out raw pointers
// without passing on ownership.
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

  // Holds a single callback: a second call replaces the first, and an empty function clears it.
  void SetClickHeadCallback(std::function<void()> callback) { click_head_callback = std::move(callback); }
  void OnClickMainRoleHead();
  // Hands out the background image of the own head, so callers get a plain node and not a Button.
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
  // Empty on purpose of the override: show-state changes passed to this part leave the heads as
  // they are. The target heads are folded away through CloseMonsterHead instead.
  void ChangeShowState(bool /*show*/) override {}
  void ChangeShowStateComoplete(bool /*show*/) override {}
  engine::RefPtr<NumberBar> CreateNumBar(double x, double y, double width, double height, const std::string& prefix);

  // Target heads (mainui_head_bar_target.cpp).
  static constexpr int kSelectNone = 0;
  // Value of select while a role's head is the current one; CloseMonsterHead uses it to pick the
  // layout it hides or brings back.
  static constexpr int kSelectRole = 1;
  static constexpr int kSelectMonster = 2;
  // Wait between showing a new boss and the first gift check, so HP changes in the first 10
  // seconds cannot raise the tip.
  static constexpr double kGiftArmSeconds = 10;
  // Last open-server day on which CheckGiftTips starts the wait: day 3 still does, day 4 returns
  // at once.
  static constexpr int kGiftCheckLastDay = 3;
  static constexpr int kProtectEffect = 115;
  // The cells are built once in InitMonsterHead and reused for each boss. A boss with 7 drops
  // shows the first 5; one with 2 drops leaves 3 cells hidden.
  static constexpr int kDropCellCount = 5;
  // Both target heads must exist before the first selection, because filling a head writes to its
  // widgets directly.
  void InitOtherRoleHead(MainuiMultiLayout* root);
  void InitMonsterHead(MainuiMultiLayout* root);
  // Hangs the bubble under the boss layout, so InitMonsterHead must run first. On a cross server
  // nothing is built and the bubble pointer stays null.
  void InitShuangdaoBubble(MainuiMultiLayout* root);
  // 0 selects nothing.
  void OnSelectObj(std::int64_t obj_id);
  void OnObjDead(std::int64_t obj_id);
  void OnObjDel(std::int64_t obj_id);
  // Takes the change as a signal only: the figures are read again from the scene object, so the
  // object must already hold the new value when this is called.
  void OnObjAttrChange(std::int64_t obj_id, int key, std::int64_t value);
  void OnObjAscriptionChange(std::int64_t obj_id);
  void OnHeadbarSceneChangeComplete();
  void ShowOtherRoleHead(const SceneObj& role);
  void SetOtherRoleHP(std::int64_t current, std::int64_t maximum, std::int64_t shield);
  void SetOtherRoleMp(std::int64_t current, std::int64_t maximum);
  void ShowMonsterHead(const SceneObj& boss);
  void SetMonsterHP(std::int64_t current, std::int64_t maximum, bool first);
  void CheckGiftTips();
  void OnMonsterBuffCheck(const SceneObj& boss);
  void OnClickMonsterBuff();
  void OnClickAtkMonsterOwner();
  void CloseMonsterHead(bool expanded, bool by_arrow);
  void UpdateShuangDaoTips(int level);

  // Null until InitOtherRoleHead has run and again after DeleteTargetHeads, so test the result
  // before use; the same holds for the boss layout.
  MainuiMultiLayout* GetOtherRoleLayout() const { return mt_layout_otherrole.get(); }
  MainuiMultiLayout* GetMonsterLayout() const { return mt_layout_monster.get(); }
  MainuiBossHpBar* GetMonsterHpBar() const { return monster_hpbar.get(); }
  ProgressBar& GetProtectBar() { return monster_protect_bar; }
  engine::Layout* GetProtectClip() const { return protect_clip_node.get(); }
  engine::AnimSprite* GetProtectAni() const { return protect_content_ani.get(); }
  engine::Button* GetOwnerBtn() const { return atk_monster_owner_btn.get(); }
  engine::Button* GetMonsterBuffBtn() const { return monster_buff_btn_.get(); }
  engine::Text* GetMonsterBuffCount() const { return monster_buff_count_.get(); }
  engine::Text* GetMonsterNameText() const { return monster_name_text_.get(); }
  engine::Text* GetMonsterOwnerText() const { return monster_owner_text_.get(); }
  engine::Text* GetMonsterHpText() const { return monster_hp_text_.get(); }
  engine::ImageView* GetMonsterHeadImg() const { return monster_head_img_.get(); }
  engine::Text* GetOtherRoleName() const { return other_name_text_.get(); }
  engine::Text* GetOtherRoleLevel() const { return other_level_text_.get(); }
  engine::Text* GetOtherRoleHpText() const { return other_hp_text_.get(); }
  engine::LoadingBar* GetOtherRoleHpBar() const { return other_hp_bar_.get(); }
  engine::LoadingBar* GetOtherShieldUnder() const { return other_shield_under_.get(); }
  engine::LoadingBar* GetOtherShieldOver() const { return other_shield_over_.get(); }
  RoleHeadCell* GetOtherRoleHeadCell() const { return other_head_cell_.get(); }
  engine::Button* GetOtherRoleClose() const { return other_close_btn_.get(); }
  engine::Button* GetMonsterClose() const { return monster_close_btn_.get(); }
  MainuiBossGiftTips* GetBossGiftTips() const { return mainui_boss_gift_tips.get(); }
  MainuiShuangDaoBubble* GetShuangDaoBubble() const { return shuang_dao_tip_bubble.get(); }

  // Object id of the current target, 0 for none. OnSelectObj sets it before it fills a head, so a
  // change or removal that arrives meanwhile already matches.
  std::int64_t target_obj = 0;
  // Kind of the current head. It stays set while CloseMonsterHead has the layout folded away,
  // which is how the right head comes back.
  int select = kSelectNone;
  // Rebuilt each time a boss head is shown. Its size is the number on the buff button, and a click
  // passes the list on to the tip.
  std::vector<BossBuffState> boss_buff_list_cfg;
  std::vector<engine::RefPtr<BaseCell>> monster_rewwad_t;
  // Object id, not monster id, of the last shown boss that has a table record. It survives
  // deselection, so picking the same boss again does not restart the gift wait.
  std::optional<std::int64_t> targetBossID;
  // Empty until the first wait starts, false during the wait, true once it has run out.
  // SetMonsterHP treats empty like false.
  std::optional<bool> isCanCheckGift;
  TimerHandle delay_showGift_timer;
  // HP from the latest SetMonsterHP call, used as the starting point of the next drop test.
  std::optional<std::int64_t> old_monster_hp;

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

  // Target heads.
  void HideTargetHeads();
  // Cancels the gift timer before the parts go, since the timer's callback writes to this object.
  void DeleteTargetHeads();
  std::unique_ptr<MainuiMultiLayout> mt_layout_otherrole, mt_layout_monster;
  std::unique_ptr<MainuiBossHpBar> monster_hpbar;
  // Drives the tween of protect_bar_view_, which it receives through SetView in InitMonsterHead.
  ProgressBar monster_protect_bar;
  engine::RefPtr<engine::LoadingBar> protect_bar_view_;
  // Clip whose width follows the fill of protect_bar_view_. The animation is its child and is
  // therefore cut off where the fill ends.
  engine::RefPtr<engine::Layout> protect_clip_node;
  engine::RefPtr<engine::AnimSprite> protect_content_ani;
  engine::RefPtr<engine::Button> atk_monster_owner_btn, monster_buff_btn_, monster_close_btn_, other_close_btn_;
  engine::RefPtr<engine::Text> monster_buff_count_, monster_name_text_, monster_owner_text_, monster_hp_text_;
  engine::RefPtr<engine::ImageView> monster_head_img_;
  engine::RefPtr<engine::Text> other_name_text_, other_level_text_, other_hp_text_, other_mp_text_;
  engine::RefPtr<engine::LoadingBar> other_hp_bar_, other_mp_bar_, other_shield_under_, other_shield_over_;
  engine::RefPtr<RoleHeadCell> other_head_cell_;
  std::unique_ptr<MainuiBossGiftTips> mainui_boss_gift_tips;
  std::unique_ptr<MainuiShuangDaoBubble> shuang_dao_tip_bubble;
};

// "%10s/%-10s": the current value right-aligned in 10, a slash, the maximum left-aligned in 10.
std::string FormatHpMpText(std::int64_t current, std::int64_t maximum);

// Scenes where a selected role gets no head and the target boards stay on the NPC board.
bool IsMaskRoleChangeScene(int scene_id);
