// The target heads of the head bar: another role's head, the boss head with its layered HP,
// protection, owner, buff states, drops, pet gift check and dual-blade bubble.
#include <algorithm>
#include <string>

#include "config/named_tables.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/file_system.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "game/boss/boss_data.h"
#include "game/boss/boss_gift_tip.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/game_vo_manager.h"
#include "game/common/server_numbers.h"
#include "game/compose/compose_data.h"
#include "game/events/other_event_type.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {
// Keeps its clip as wide as the filled part of a bar, so that what plays inside the clip has the
// shape of the fill as it shrinks. Runs until stopped.
class FollowFill : public engine::ActionInterval {
 public:
  // The duration of 1e9 seconds is over 31 years, so in practice the action ends only when it is
  // stopped.
  explicit FollowFill(engine::LoadingBar* bar) : ActionInterval(1e9), bar_(bar) {}
  // The copy follows the same bar, but gets its own target when it is run.
  engine::RefPtr<engine::Action> Clone() const override {
    return engine::RefPtr<engine::Action>(new FollowFill(bar_.get()));
  }
  // Progress of the action plays no part; each update reads the bar's current percent and copies
  // it to the clip.
  void Update(double /*t*/) override { Sync(target_, bar_.get()); }
  // Also called directly to set the width without waiting for an update. A bar 268 wide at 25
  // percent gives a clip 67 wide; percents outside 0 to 100 are clamped, so the clip is never
  // negative or wider than the bar.
  static void Sync(engine::Node* clip, const engine::LoadingBar* bar) {
    if (!clip || !bar) return;
    const engine::Size s = bar->GetContentSize();
    clip->SetContentSize({s.width * std::clamp(bar->GetPercent(), 0.0, 100.0) / 100, s.height});
  }

 private:
  // A counted reference, so the bar lives at least as long as the action that reads it.
  engine::RefPtr<engine::LoadingBar> bar_;
};

constexpr char kBubbleText[] = "提升双刀,更高命中和伤害碾压BOSS";
// Place of the bubble when the boss has a drop list, 35 units lower than kBubbleHigh to leave room
// for the row of drop cells.
constexpr engine::Vec2 kBubbleLow{65, -138};
constexpr engine::Vec2 kBubbleHigh{65, -103};

// Falls back to 640 without a running scene, so the heads can still be laid out.
double ScreenHeight() {
  engine::GameScene* scene = engine::GameScene::Current();
  return scene ? scene->GetScreenSize().height : 640;
}

bool OnCross() { return Globals().IS_ON_CROSSSERVER; }

// Day 0 stands for unknown. It passes the upper limit in CheckGiftTips, but fails any positive
// opening day in UpdateShuangDaoTips.
int OpenServerDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

// An empty name when role data is absent; any named owner then counts as somebody else.
std::string MainRoleName() { return RoleData::Instance ? RoleData::Instance->role_vo().name : std::string(); }

// Id 0 means no object and is never looked up, so callers can pass an empty selection straight in
// and get null.
SceneObj* Find(std::int64_t id) { return Scene::Instance && id != 0 ? Scene::Instance->GetObjectByObjId(id) : nullptr; }

engine::RefPtr<engine::Text> MakeText(const std::string& name, double size, engine::Node* parent, double x, double y) {
  auto t = engine::Text::Create("", size);
  t->SetName(name);
  t->SetPosition(x, y);
  parent->AddChild(t);
  return t;
}

engine::RefPtr<engine::LoadingBar> MakeBar(const char* picture, const std::string& name, double w, double h,
                                           engine::Node* parent, double x, double y, int z) {
  auto bar = engine::LoadingBar::Create(ResPath::GetMainui(picture), 0);
  bar->SetName(name);
  bar->SetContentSize({w, h});
  // Anchored at the middle of the left edge: x is where the bar begins and y is its centre line.
  bar->SetAnchorPoint({0, 0.5});
  bar->SetPosition(x, y);
  parent->AddChild(bar, z);
  return bar;
}

engine::RefPtr<engine::Button> MakeCloseButton(const std::string& name, engine::Node* parent, double x, double y) {
  auto btn = engine::Button::Create(ResPath::GetMainui("btn_close"));
  btn->SetName(name);
  btn->SetContentSize({40, 40});
  btn->SetAnchorPoint({0.5, 0.5});
  btn->SetPosition(x, y);
  // The click only asks the main role to select object 0 and hides nothing itself, so the role's
  // selection and the head do not drift apart.
  btn->AddClickEventListener([](engine::Node*) {
    if (Scene::Instance && Scene::Instance->GetMainRole()) Scene::Instance->GetMainRole()->DoSelectSceneObj(0, false);
  });
  parent->AddChild(btn, 100);
  return btn;
}

}  // namespace

// Looks the scene id up as a decimal string, so scene 1001 is read from key "1001". A missing
// table, map or entry gives false, and so does a value that is not a boolean, such as the number
// 1.
bool IsMaskRoleChangeScene(int scene_id) {
  TablePtr cfg = NamedTables::Get("ClientMaskInfoCfg");
  if (!cfg || !cfg->is_object()) return false;
  auto map = cfg->find("MaskRoleChangeMonsterNameMap");
  if (map == cfg->end() || !map->is_object()) return false;
  auto it = map->find(std::to_string(scene_id));
  return it != map->end() && it->is_boolean() && it->get<bool>();
}

// ---- building ---------------------------------------------------------------------------------

void MainuiHeadBar::InitOtherRoleHead(MainuiMultiLayout* root) {
  // The board hangs from the top edge: at a screen height of 640 its lower edge lies at 640 - 105
  // = 535.
  constexpr double w = 342, h = 105;
  mt_layout_otherrole =
      MainuiMultiLayout::CreateMultiLayout(VIEW_BORDER_RECT.l + 419, ScreenHeight() - h, {0, 0}, {w, h}, root);
  mt_layout_otherrole->SetName("mt_layout_otherrole");
  engine::Node* tex = mt_layout_otherrole->TextureLayout();
  engine::Node* text = mt_layout_otherrole->TextLayout();
  auto bg = engine::ImageView::Create(ResPath::GetMainui("target_head_bg"));
  bg->SetName("target_head_bg");
  bg->SetContentSize({w, h});
  bg->SetAnchorPoint({0, 0});
  tex->AddChild(bg, 0);
  // The three bars share one place and size, so the z order decides what is seen. The under-bar at
  // 1 shows only where the HP fill at 2 leaves it uncovered, while the over-bar at 3 lies on top
  // of the HP.
  other_shield_under_ = MakeBar("loading_hp3", "otherrole_shield_under", 218, 16, tex, 110, 50, 1);
  other_shield_under_->SetVisible(false);
  other_hp_bar_ = MakeBar("loading_hp2", "otherrole_hp_bar", 218, 16, tex, 110, 50, 2);
  other_hp_bar_->SetScale9Enabled(true);
  other_shield_over_ = MakeBar("loading_hp4", "otherrole_shield_over", 218, 16, tex, 110, 50, 3);
  // Set to Right while the other two keep their default direction; SetAddHpPane is given both
  // shield bars and relies on this setup.
  other_shield_over_->SetDirection(engine::LoadingBar::Direction::Right);
  other_shield_over_->SetVisible(false);
  other_mp_bar_ = MakeBar("loading_mp", "otherrole_mp_bar", 218, 16, tex, 110, 30, 2);
  other_mp_bar_->SetVisible(false);
  // 110 + 109 = 219 is the middle of a bar that starts at 110 and is 218 wide.
  other_hp_text_ = MakeText("otherrole_hp_text", 20, text, 110 + 109, 50);
  other_mp_text_ = MakeText("otherrole_mp_text", 20, text, 110 + 109, 30);
  other_mp_text_->SetVisible(false);
  other_close_btn_ = MakeCloseButton("otherrole_close", tex, w - 20, h - 20);
  other_head_cell_ = RoleHeadCell::New(false);
  other_head_cell_->SetClickEnabled(true);
  other_head_cell_->SetPosition(55, 55);
  tex->AddChild(other_head_cell_, 4);
  auto level_bg = engine::ImageView::Create(ResPath::GetMainui("level_bg"));
  level_bg->SetName("otherrole_level_bg");
  level_bg->SetPosition(18, 18);
  tex->AddChild(level_bg, 5);
  other_level_text_ = MakeText("otherrole_level_text", 18, text, 18, 18);
  other_name_text_ = MakeText("otherrole_name_text", 20, text, 220, 80);
  // Starts hidden; OnSelectObj brings it up through ShowOtherRoleHead.
  mt_layout_otherrole->setVisible(false);
}

void MainuiHeadBar::InitMonsterHead(MainuiMultiLayout* root) {
  // Builds everything the boss head can show once and hides the optional parts. ShowMonsterHead
  // and OnMonsterBuffCheck later only fill and toggle them, so no widget is created per boss.
  constexpr double w = 314, h = 82;
  mt_layout_monster =
      MainuiMultiLayout::CreateMultiLayout(VIEW_BORDER_RECT.l + 420, ScreenHeight() - h, {0, 0}, {w, h}, root);
  mt_layout_monster->SetName("mt_layout_monster");
  engine::Node* tex = mt_layout_monster->TextureLayout();
  engine::Node* text = mt_layout_monster->TextLayout();
  auto bg = engine::ImageView::Create(ResPath::GetMainui("monster_head_bg"));
  bg->SetName("monster_head_bg");
  bg->SetContentSize({w, h});
  bg->SetAnchorPoint({0, 0});
  tex->AddChild(bg, 0);
  monster_close_btn_ = MakeCloseButton("monster_close", mt_layout_monster->EffectLayout(), w - 12, h - 12);

  monster_hpbar = std::make_unique<MainuiBossHpBar>();
  monster_hpbar->Init(mt_layout_monster.get());
  // Hidden until OnMonsterBuffCheck decides between the layered HP and the protection, which share
  // this place.
  if (monster_hpbar->GetView()) monster_hpbar->GetView()->SetVisible(false);

  // The protection: a full bar whose animated fill plays inside a clip of the bar's shape.
  protect_bar_view_ = MakeBar("boss_hp_2", "monster_protect_bar", 268, 16, tex, 70, 39, 3);
  protect_bar_view_->SetPercent(100);
  monster_protect_bar.SetView(protect_bar_view_.get());
  // OnMonsterBuffCheck depends on this mode: it passes SetTotalTime the time for a full 100
  // percent, not for the part that is left.
  monster_protect_bar.is_abs_distance = true;
  protect_clip_node = engine::Layout::Create();
  protect_clip_node->SetName("monster_protect_clip");
  protect_clip_node->SetClippingEnabled(true);
  protect_clip_node->SetContentSize({268, 16});
  // The clip is placed by its lower left corner, the bar by its centre line: 39 - 16 / 2 = 31
  // makes both cover the same strip.
  protect_clip_node->SetPosition(70, 31);
  protect_clip_node->SetVisible(false);
  tex->AddChild(protect_clip_node, 4);
  protect_content_ani = HandleRenderUnit::CreateEffect();
  protect_content_ani->SetName("monster_protect_ani");
  // The middle of the full 268 x 16 strip. The position stays put while the clip narrows, so the
  // animation is cut off from the right and not squeezed.
  protect_content_ani->SetPosition(134, 8);
  protect_clip_node->AddChild(protect_content_ani);

  monster_hp_text_ = MakeText("monster_hp_text", 18, text, 205, 39);
  monster_hp_text_->EnableOutline({0, 0, 0});
  monster_name_text_ = MakeText("monster_name_text", 18, text, 205, 66);
  monster_name_text_->SetTextColor({0xff, 0xf6, 0x00});
  monster_name_text_->EnableOutline({0, 0, 0});
  monster_owner_text_ = MakeText("monster_owner_text", 17, text, 205, 12);
  monster_owner_text_->EnableOutline({0, 0, 0});
  // Starting portrait, shown until ShowMonsterHead finds a picture file for a boss.
  monster_head_img_ = engine::ImageView::Create(ResPath::GetBossHead("boss_icon_10000"));
  monster_head_img_->SetName("monster_head_img");
  monster_head_img_->SetScale(0.5);
  monster_head_img_->SetPosition(38, 41);
  tex->AddChild(monster_head_img_, 2);

  monster_buff_btn_ = engine::Button::Create(ResPath::GetMainui("common_btn_bg1"));
  monster_buff_btn_->SetName("monster_buff_btn");
  monster_buff_btn_->SetContentSize({40, 40});
  monster_buff_btn_->SetAnchorPoint({0.5, 0.5});
  monster_buff_btn_->SetPosition(95, 18);
  monster_buff_btn_->AddClickEventListener([this](engine::Node*) { OnClickMonsterBuff(); });
  auto buff_icon = engine::ImageView::Create(ResPath::GetMainui("state_pref"));
  buff_icon->SetPosition(20, 20);
  monster_buff_btn_->AddChild(buff_icon);
  // A child of the button, so it disappears together with it.
  monster_buff_count_ = MakeText("monster_buff_count", 16, monster_buff_btn_.get(), 32, 8);
  monster_buff_btn_->SetVisible(false);
  tex->AddChild(monster_buff_btn_, 6);

  atk_monster_owner_btn = engine::Button::Create(ResPath::GetMainui("up_btn_bg"));
  atk_monster_owner_btn->SetName("monster_owner_btn");
  atk_monster_owner_btn->SetTitleText(Language::Text("Mainui", "MonsterOwnerAtk"));
  atk_monster_owner_btn->SetTitleFontSize(20);
  atk_monster_owner_btn->SetContentSize({110, 40});
  atk_monster_owner_btn->SetAnchorPoint({0.5, 0.5});
  // With a width of 110 and its centre at 314 - 55 = 259, the button ends flush with the board's
  // right edge at 314; the negative y puts it below the board.
  atk_monster_owner_btn->SetPosition(w - 55, -22);
  atk_monster_owner_btn->AddClickEventListener([this](engine::Node*) { OnClickAtkMonsterOwner(); });
  atk_monster_owner_btn->SetVisible(false);
  tex->AddChild(atk_monster_owner_btn, 6);

  // Lays the half-size cells out every 40 units below the board, at x 20, 60, 100, 140 and 180.
  // The list is expected to be empty here, since cells are appended; DeleteTargetHeads clears it.
  for (int k = 0; k < kDropCellCount; ++k) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("monster_drop_" + std::to_string(k + 1));
    cell->SetScale(0.5);
    cell->SetPosition(20 + 40 * k, -45);
    cell->SetVisible(false);
    tex->AddChild(cell, 5);
    monster_rewwad_t.push_back(cell);
  }

  mainui_boss_gift_tips = std::make_unique<MainuiBossGiftTips>();
  mainui_boss_gift_tips->Init(mt_layout_monster.get());
  mt_layout_monster->setVisible(false);
}

void MainuiHeadBar::InitShuangdaoBubble(MainuiMultiLayout* /*root*/) {
  // The bubble needs the boss layout as its parent. Its other users test the pointer, because it
  // stays null on a cross server.
  if (OnCross() || !mt_layout_monster) return;
  shuang_dao_tip_bubble = std::make_unique<MainuiShuangDaoBubble>(0, std::nullopt, std::nullopt, false, false);
  // The tree shares the root node, while the bubble object itself belongs to
  // shuang_dao_tip_bubble.
  mt_layout_monster->TextureLayout()->AddChild(engine::RefPtr<engine::Node>(shuang_dao_tip_bubble->GetRootNode()), 20);
  shuang_dao_tip_bubble->SetSayContent(kBubbleText);
  shuang_dao_tip_bubble->GetRootNode()->SetPosition(kBubbleLow.x, kBubbleLow.y);
  // Closed until UpdateShuangDaoTips finds the conditions met.
  shuang_dao_tip_bubble->Close();
}

void MainuiHeadBar::DeleteTargetHeads() {
  // Goes first because the pending callback holds a bare this and would otherwise still fire into
  // a head that is being taken down.
  delay_showGift_timer.Cancel();
  monster_rewwad_t.clear();
  mainui_boss_gift_tips.reset();
  monster_protect_bar.DeleteMe();
  shuang_dao_tip_bubble.reset();
  monster_hpbar.reset();
  // The layouts leave the tree after the parts built on them are released, and before their own
  // objects are destroyed.
  if (mt_layout_otherrole) mt_layout_otherrole->removeFromParent();
  if (mt_layout_monster) mt_layout_monster->removeFromParent();
  mt_layout_otherrole.reset();
  mt_layout_monster.reset();
}

// ---- selection --------------------------------------------------------------------------------

void MainuiHeadBar::HideTargetHeads() {
  // Resets the display only. target_obj is left to OnSelectObj, and targetBossID and the gift
  // timer keep running so that picking the same boss again continues the wait.
  select = kSelectNone;
  if (mt_layout_otherrole) mt_layout_otherrole->setVisible(false);
  if (mt_layout_monster) mt_layout_monster->setVisible(false);
  if (protect_clip_node) protect_clip_node->SetVisible(false);
  // The protection animation loops and its bar tweens on their own, so hiding the layout alone
  // would leave both working in the background.
  if (protect_content_ani) protect_content_ani->Stop();
  monster_protect_bar.StopTween();
}

// Single entry for changes of target. Both heads are hidden first, so going from a role to a boss
// cannot leave two boards on top of each other. Id 0, an unknown id and an object that is neither
// a role nor a boss end in the last branch.
void MainuiHeadBar::OnSelectObj(std::int64_t obj_id) {
  if (!mt_layout_monster) return;
  HideTargetHeads();
  SceneObj* obj = Find(obj_id);
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  // In a masked scene a selected role is refused here and is then handled like an empty selection,
  // with target_obj set to 0.
  if (obj && obj->GetType() == SceneObjType::Role && !IsMaskRoleChangeScene(scene_id)) {
    target_obj = obj_id;
    ShowOtherRoleHead(*obj);
    GlobalEventSystem::Fire(OtherEventType::TARGET_HEAD_CHANGE, true);
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetTopRightToggle(false);
    // Set after the event and the toggle. While those run, CloseMonsterHead still sees kSelectNone
    // and leaves the new head visible.
    select = kSelectRole;
  } else if (obj && IsMonsterByEntityType(obj->GetVo().entity_type) && obj->IsBoss()) {
    target_obj = obj_id;
    ShowMonsterHead(*obj);
    // Listeners of the head may have removed the boss.
    if (SceneObj* boss = Find(obj_id)) OnMonsterBuffCheck(*boss);
    GlobalEventSystem::Fire(OtherEventType::TARGET_HEAD_CHANGE, true);
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetTopRightToggle(false);
    select = kSelectMonster;
    DebugLog("MainuiHeadBar: boss head for object ", obj_id);
  } else {
    // The event goes out before target_obj is cleared, so a listener that reads target_obj still
    // finds the previous id.
    GlobalEventSystem::Fire(OtherEventType::TARGET_HEAD_CHANGE, false);
    target_obj = 0;
  }
}

// The test for 0 matters because target_obj is 0 without a target; an id of 0 would otherwise
// match and fire the head event for nothing.
void MainuiHeadBar::OnObjDead(std::int64_t obj_id) {
  if (obj_id != 0 && obj_id == target_obj) OnSelectObj(0);
}

void MainuiHeadBar::OnObjDel(std::int64_t obj_id) {
  if (obj_id != 0 && obj_id == target_obj) OnSelectObj(0);
}

// Object ids belong to the scene that was left, so the selection is dropped before the own head is
// refreshed.
void MainuiHeadBar::OnHeadbarSceneChangeComplete() {
  OnSelectObj(0);
  UpdateBattle();
}

// ---- the other role ---------------------------------------------------------------------------

void MainuiHeadBar::ShowOtherRoleHead(const SceneObj& role) {
  mt_layout_otherrole->setVisible(true);
  other_name_text_->SetString(role.GetName());
  other_level_text_->SetString(std::to_string(role.GetAttr(OBJ_ATTR::CREATURE_LEVEL)));
  other_head_cell_->SetRoleInfo(
      role.GetAttr(OBJ_ATTR::ENTITY_ID), role.GetName(), static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_PROF)), true,
      static_cast<int>(role.GetAttr(OBJ_ATTR::ACTOR_SEX)), static_cast<int>(role.GetAttr(OBJ_ATTR::ENTITY_AVATAR_ID)));
  // HP and shield go in together, as the shield bars are computed from both and the maximum.
  SetOtherRoleHP(role.GetHp(), role.GetMaxHp(), role.GetAddHp());
  SetOtherRoleMp(role.GetMp(), role.GetMaxMp());
}

void MainuiHeadBar::SetOtherRoleHP(std::int64_t current, std::int64_t maximum, std::int64_t shield) {
  // A maximum of 0 or less would break the division, so the last shown values stay. With 50 of 200
  // the bar goes to 25 percent and the text reads "50/200"; the shield is not part of the text.
  if (maximum <= 0 || !other_hp_bar_) return;
  other_hp_bar_->SetPercent(static_cast<double>(current) / static_cast<double>(maximum) * 100);
  other_hp_text_->SetString(std::to_string(current) + "/" + std::to_string(maximum));
  SetAddHpPane(current, shield, maximum, other_shield_under_.get(), other_shield_over_.get());
}

void MainuiHeadBar::SetOtherRoleMp(std::int64_t current, std::int64_t maximum) {
  // Same rule as for HP: without a positive maximum the bar and text keep their last values.
  if (maximum <= 0 || !other_mp_bar_) return;
  other_mp_bar_->SetPercent(static_cast<double>(current) / static_cast<double>(maximum) * 100);
  other_mp_text_->SetString(std::to_string(current) + "/" + std::to_string(maximum));
}

// ---- the boss ---------------------------------------------------------------------------------

void MainuiHeadBar::ShowMonsterHead(const SceneObj& boss) {
  // Fills the whole boss head from the object and the tables. It does not choose between HP and
  // protection; OnSelectObj calls OnMonsterBuffCheck for that afterwards.
  mt_layout_monster->setVisible(true);
  const SceneObjVo& vo = boss.GetVo();
  std::string tier_label;
  // Without a table record the boss gets one HP layer, no tier label and the portrait already
  // loaded.
  int layers = 1;
  TablePtr record = BossData::GetMosterCfg(vo.monster_id);
  const bool has_record = record && record->is_object();
  if (has_record) {
    // Compares object ids, so a second spawn of the same monster counts as a new boss and gets its
    // own wait.
    if (!targetBossID || *targetBossID != vo.obj_id) {
      targetBossID = vo.obj_id;
      // Must come before SetMonsterHP further down: while the check is off, the last HP of the
      // previous boss cannot be taken for a drop on this one.
      CheckGiftTips();
    }
    int icon = FieldInt<int>(*record, "icon").value_or(0);
    // An icon of 0 or a missing one falls back to the model: with modelid 207 the picture is
    // "boss_icon_207".
    if (icon == 0) icon = FieldInt<int>(*record, "modelid").value_or(0);
    const std::string portrait = ResPath::GetBossHead("boss_icon_" + std::to_string(icon));
    engine::FileSystem* fs = engine::FileSystem::Current();
    if (fs && fs->Exists(portrait)) monster_head_img_->LoadTexture(portrait);
    if (auto tier = FieldInt<int>(*record, "tier")) tier_label = BossHeadCfg::GetBossLevelName(*tier).value_or("");
    if (auto bars = FieldInt<int>(*record, "bars")) layers = *bars;
  }

  boss_buff_list_cfg.clear();
  // Ids without a base state are skipped silently. Duplicates are kept and count towards the
  // number on the button.
  auto add_state = [this](int id) {
    if (auto state = BossHeadCfg::GetBaseState(id)) boss_buff_list_cfg.push_back(*state);
  };
  for (int id : BossHeadCfg::GetBossStateIds(vo.monster_id)) add_state(id);
  if (has_record &&
      (BossHeadCfg::RecordFlag(*record, "variationBoss") || BossHeadCfg::RecordFlag(*record, "headShowSkillBoss"))) {
    // Skill states are added only for bosses flagged in the table, and the appended states follow
    // them, so the list runs base, skill, appended.
    for (const HeadSkill& skill : boss.GetHeadSkillList()) {
      if (skill.id <= 0) continue;
      if (auto state = BossHeadCfg::GetSkillStateId(skill.id)) add_state(*state);
    }
    for (int id : BossHeadCfg::GetAppendStateIds(vo.monster_id)) add_state(id);
  }
  const bool any_state = !boss_buff_list_cfg.empty();
  monster_buff_btn_->SetVisible(any_state);
  monster_buff_count_->SetString(any_state ? std::to_string(boss_buff_list_cfg.size()) : "");

  const std::string level = std::to_string(boss.GetAttr(OBJ_ATTR::CREATURE_LEVEL));
  monster_name_text_->SetString(tier_label + " " + boss.GetName() + "  " +
                                FormatText(Language::Text("Mainui", "BossLevel"), level));
  monster_owner_text_->SetString(vo.ascription);

  // The layer count must be in place before SetMonsterHP passes the current HP to the bar.
  monster_hpbar->Reset(layers, boss.GetHp(), boss.GetMaxHp());
  SetMonsterHP(boss.GetHp(), boss.GetMaxHp(), true);

  const std::optional<std::vector<BossDrop>> drops = BossHeadCfg::GetDrops(vo.monster_id);
  for (std::size_t k = 0; k < monster_rewwad_t.size(); ++k) {
    BaseCell* cell = monster_rewwad_t[k].get();
    // With 3 drops, cells 0 to 2 are filled and 3 and 4 hidden, which also clears what a previous
    // boss left behind.
    const bool shown = drops && k < drops->size();
    cell->SetVisible(shown);
    if (!shown) continue;
    ItemDataWrapper item;
    item.item_id = (*drops)[k].id;
    item.is_bind = (*drops)[k].bind;
    item.num = (*drops)[k].count;
    cell->SetData(item);
  }
  if (shuang_dao_tip_bubble) {
    // Depends on whether a drop list exists, not on how long it is.
    const engine::Vec2 at = drops ? kBubbleLow : kBubbleHigh;
    shuang_dao_tip_bubble->GetRootNode()->SetPosition(at.x, at.y);
  }
  UpdateShuangDaoTips(static_cast<int>(boss.GetAttr(OBJ_ATTR::CREATURE_LEVEL)));
}

// Serves both the first fill and later changes. Without a positive maximum nothing is touched, not
// even old_monster_hp.
void MainuiHeadBar::SetMonsterHP(std::int64_t current, std::int64_t maximum, bool /*first*/) {
  if (maximum <= 0 || !monster_hpbar) return;
  monster_hpbar->SetHp(current);
  monster_hp_text_->SetString(std::to_string(current) + "/" + std::to_string(maximum));
  // The tip needs all three: the wait has run out, an earlier HP is known, and the step from it to
  // the current HP passes BossGiftTipDrop.
  if (isCanCheckGift.value_or(false) && old_monster_hp && BossGiftTipDrop(*old_monster_hp, current, maximum)) {
    if (mainui_boss_gift_tips) mainui_boss_gift_tips->SetShow();
  }
  // Stored after the test, which needs the earlier value, and also while the check is off, so the
  // first test after the wait starts from recent HP.
  old_monster_hp = current;
}

void MainuiHeadBar::CheckGiftTips() {
  // After the last day this returns without touching the flag or a timer that is already running.
  if (OpenServerDay() > kGiftCheckLastDay) return;
  isCanCheckGift = false;
  // Ends the wait of the previous boss. Switching after 6 seconds thus gives the new boss its full
  // 10 seconds, not the 4 that were left.
  delay_showGift_timer.Cancel();
  delay_showGift_timer = GlobalTimerQuest::AddDelayTimer(
      [this] {
        delay_showGift_timer.Cancel();
        isCanCheckGift = true;
      },
      kGiftArmSeconds);
}

void MainuiHeadBar::OnMonsterBuffCheck(const SceneObj& boss) {
  const std::int64_t now = TimeCtrl::Instance ? TimeCtrl::Instance->GetServerShortTime() : 0;
  // The object gives the end of the protection on the server clock: an end of 1030 at time 1000
  // leaves 30 seconds. The saturating subtraction keeps extreme values from wrapping round to the
  // wrong sign.
  const std::int64_t left = SaturatingSub(boss.GetProtectRemainTime(), now);
  if (left > 0) {
    const std::int64_t total = boss.GetProtectTotalTime();
    if (monster_hpbar && monster_hpbar->GetView()) monster_hpbar->GetView()->SetVisible(false);
    protect_clip_node->SetVisible(true);
    const HandleRenderUnit::AnimPath anim = HandleRenderUnit::EffectUiAnimPath(std::to_string(kProtectEffect));
    protect_content_ani->SetAnimation(anim.path, anim.name, engine::kMaxLoops, 0.15);
    // The tween covers its distance at the bar's whole-protection rate, so it reaches 0 when the
    // protection ends. A total of 0 or less (a server fault) shows a full bar over the time left.
    const double percent =
        total > 0 ? std::min(100.0, static_cast<double>(left) / static_cast<double>(total) * 100) : 100;
    // The divisor is above 0 because left is positive here. With 30 of 60 seconds left, percent is
    // 50 and the total 30 * 100 / 50 = 60, so the half that remains takes 30 seconds. With 90 left
    // of 60, percent is capped at 100 and the tween takes 90.
    monster_protect_bar.SetTotalTime(static_cast<double>(left) * 100 / percent);
    // Jumps to the starting point first; the next call then tweens down from there to 0.
    monster_protect_bar.SetPercent(percent, false);
    monster_protect_bar.SetPercent(0, true);
    // This method runs again on owner changes, so the earlier FollowFill is removed before a new
    // one starts.
    protect_clip_node->StopAllActions();
    // Sets the width at once, so the clip does not show the width of an earlier protection until
    // the action's first update.
    FollowFill::Sync(protect_clip_node.get(), protect_bar_view_.get());
    protect_clip_node->RunAction(engine::MakeRef<FollowFill>(protect_bar_view_.get()));
    const std::string& owner = boss.GetVo().ascription;
    // Offered only under protection, and only when somebody other than the main role owns the
    // boss.
    atk_monster_owner_btn->SetVisible(!owner.empty() && owner != MainRoleName());
  } else {
    // No protection left: the layered HP returns and everything that moves in the protection bar
    // is stopped.
    if (monster_hpbar && monster_hpbar->GetView()) monster_hpbar->GetView()->SetVisible(true);
    protect_clip_node->SetVisible(false);
    protect_clip_node->StopAllActions();
    protect_content_ani->Stop();
    monster_protect_bar.StopTween();
    atk_monster_owner_btn->SetVisible(false);
  }
}

void MainuiHeadBar::OnClickMonsterBuff() {
  if (boss_buff_list_cfg.empty() || !TipsCtrl::Instance) return;
  TipsCtrl::Instance->OpenMonsterBuffTip({boss_buff_list_cfg});
}

void MainuiHeadBar::OnClickAtkMonsterOwner() {
  SceneObj* target = Find(target_obj);
  if (!target || !Scene::Instance) return;
  const std::string owner = target->GetVo().ascription;
  // Checked again at the click, since the owner may have changed after the button was shown.
  if (owner.empty() || owner == MainRoleName()) return;
  Role* role = Scene::Instance->GetRoleByName(owner);
  // The lookup goes by name among the roles in the scene, so an owner who is elsewhere only leaves
  // a log line.
  if (!role) {
    Log("MainuiHeadBar: the owner ", owner, " is not in the scene");
    return;
  }
  // Selects through the main role, as the close button does, and does not set target_obj here.
  if (MainRole* me = Scene::Instance->GetMainRole()) me->DoSelectSceneObj(role->GetObjId(), true);
}

void MainuiHeadBar::OnObjAttrChange(std::int64_t obj_id, int key, std::int64_t /*value*/) {
  // Changes of all other objects arrive here too; they are dropped before any lookup.
  if (obj_id == 0 || obj_id != target_obj) return;
  SceneObj* obj = Find(obj_id);
  if (!obj) return;
  const bool is_role = obj->GetType() == SceneObjType::Role;
  switch (key) {
    case OBJ_ATTR::CREATURE_HP:
    case OBJ_ATTR::CREATURE_MAX_HP:
    // Current, maximum and shield share one case because each of them changes the proportions of
    // the whole bar.
    case OBJ_ATTR::PROP_ACTOR_SHIELD_HP:
      if (is_role) {
        SetOtherRoleHP(obj->GetHp(), obj->GetMaxHp(), obj->GetAddHp());
      } else if (IsMonsterByEntityType(obj->GetVo().entity_type)) {
        SetMonsterHP(obj->GetHp(), obj->GetMaxHp(), false);
      }
      break;
    case OBJ_ATTR::CREATURE_MP:
    case OBJ_ATTR::CREATURE_MAX_MP:
      if (is_role) SetOtherRoleMp(obj->GetMp(), obj->GetMaxMp());
      break;
    default:
      break;
  }
  // On a boss these two keys trigger a new look at the protection; for a selected role they are
  // ignored.
  if (select == kSelectMonster && (key == OBJ_ATTR::ACTOR_PK_MODE || key == OBJ_ATTR::ACTOR_SEX))
    OnMonsterBuffCheck(*obj);
}

void MainuiHeadBar::OnObjAscriptionChange(std::int64_t obj_id) {
  if (obj_id == 0 || obj_id != target_obj) return;
  SceneObj* obj = Find(obj_id);
  if (!obj || !monster_owner_text_) return;
  // The text is refreshed first; the protection check follows because the owner also decides
  // whether the attack button is visible.
  monster_owner_text_->SetString(obj->GetVo().ascription);
  OnMonsterBuffCheck(*obj);
}

void MainuiHeadBar::CloseMonsterHead(bool expanded, bool by_arrow) {
  // Reacts only to the arrow and only with a target. Expanding hides the current head and
  // collapsing shows it again, while target_obj and select stay as they are.
  if (!by_arrow || target_obj == 0) return;
  if (select == kSelectMonster && mt_layout_monster) mt_layout_monster->setVisible(!expanded);
  if (select == kSelectRole && mt_layout_otherrole) mt_layout_otherrole->setVisible(!expanded);
}

void MainuiHeadBar::UpdateShuangDaoTips(int level) {
  // Only ever opens the bubble: when a condition fails it returns and leaves the bubble in its
  // present state.
  if (OnCross() || !shuang_dao_tip_bubble) return;
  TablePtr cfg = NamedTables::Get("ClientShuangDaoTisShowCfg");
  if (!cfg || !cfg->is_object()) {
    // Logged once, as this runs for each boss head that is shown.
    if (engine::logging::FirstTime("ClientShuangDaoTisShowCfg"))
      Log("MainuiHeadBar: ClientShuangDaoTisShowCfg is not loaded");
    return;
  }
  const int open_day = FieldInt<int>(*cfg, "openDay").value_or(0);
  const int max_step = FieldInt<int>(*cfg, "shuangDaoStep").value_or(0);
  auto range = cfg->find("monsterLevel");
  // The level range needs at least two entries; a missing, shorter or unreadable range means no
  // bubble.
  if (range == cfg->end() || !range->is_array() || range->size() < 2) return;
  const std::optional<int> low = NumberAs<int>((*range)[0], "monsterLevel");
  const std::optional<int> high = NumberAs<int>((*range)[1], "monsterLevel");
  if (!low || !high) return;
  // Both level bounds are inclusive. If the table held openDay 2 and levels 80 to 120, a level 120
  // boss on day 2 would pass and a level 121 boss would not.
  if (OpenServerDay() < open_day || level < *low || level > *high) return;
  // Before the track states arrive the step is unknown; a track missing from arrived states has
  // not been climbed (step 0).
  const auto track =
      ComposeData::Instance ? ComposeData::Instance->GetComposeDataByType(ComposeData::Type[11]) : std::nullopt;
  // The highest allowed step still gets the hint: with a limit of 3, step 3 opens the bubble and
  // step 4 does not.
  if (!track || track->step > max_step) return;
  shuang_dao_tip_bubble->Open();
}
