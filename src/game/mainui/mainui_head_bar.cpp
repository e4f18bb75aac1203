/*
 * Draws the player's own head panel in the top left corner and keeps it in step with the role's
 * attributes. The constructor subscribes to events before Init has built any widget, so the update
 * methods test their widgets for null. OnRecvMainRoleInfo fills the whole panel once the role
 * arrives; later changes of health, mana, shield, avatar and SVIP come through OnRoleAttrChange,
 * which reads the values from the role data again. Changes in battle power are gathered by a delay
 * timer before an effect plays, with the old value shared through SceneText.
 */
#include "game/mainui/mainui_head_bar.h"

#include <algorithm>
#include <cstdio>

#include "config/named_tables.h"
#include "config/table.h"
#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "engine/game_scene.h"
#include "game/common/entry_icons_dic.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/goddess_blessing/goddess_blessing_data.h"
#include "game/goddess_blessing/goddess_blessing_ctrl.h"
#include "game/goddess_blessing/goddess_blessing_view.h"
#include "game/mainui/hud_centred.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/scene/scene_text.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/script_globals.h"

namespace {

// Zero stands in while there is no role data, so the panel can be built and updated before login
// completes.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

double ScreenHeight() {
  engine::GameScene* scene = engine::GameScene::Current();
  return scene ? scene->GetScreenSize().height : 640;
}

bool OnCross() { return Globals().IS_ON_CROSSSERVER; }

void OpenView(std::string_view view) {
  if (ViewManager::Instance) ViewManager::Instance->Open(view);
}

engine::RefPtr<engine::Button> MakeRoundButton(const std::string& name) {
  auto btn = engine::Button::Create(ResPath::GetMainui("common_btn_bg1"));
  btn->SetName(name);
  btn->SetContentSize({60, 60});
  btn->SetAnchorPoint({0.5, 0.5});
  return btn;
}

// A bar of the own head, its left end at x 110.
engine::RefPtr<engine::LoadingBar> MakeBar(const char* picture, const char* name, double width, double y) {
  auto bar = engine::LoadingBar::Create(ResPath::GetMainui(picture), 0);
  bar->SetName(name);
  bar->SetContentSize({width, MainuiHeadBar::kBarHeight});
  bar->SetAnchorPoint({0, 0.5});
  bar->SetPosition(110, y);
  return bar;
}

}  // namespace

// Pads the current value on the left and the maximum on the right to ten characters each, which
// keeps the slash in the middle of a centred text: 1500 of 2000 becomes six spaces, "1500/2000"
// and six spaces. Longer numbers widen the text and are not cut. Two 64-bit values take at most 20
// characters each, so 64 bytes are enough.
std::string FormatHpMpText(std::int64_t current, std::int64_t maximum) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%10s/%-10s", std::to_string(current).c_str(), std::to_string(maximum).c_str());
  return buf;
}

// ---- MainuiBuffRender -----------------------------------------------------------------------

std::optional<nlohmann::json> MainuiBuffRender::GetBuffCfg(int buff_id) {
  // A linear search in which the first row with the id wins. Rows that are not objects or lack an
  // id are skipped, and the row is returned as a copy, so it does not depend on the table staying
  // loaded.
  TablePtr table = NamedTables::Get("StdBuff");
  if (!table || !table->is_array()) return std::nullopt;
  for (const nlohmann::json& row : *table) {
    if (!row.is_object() || !row.contains("id")) continue;
    if (NumberAs<int>(row["id"], "id") == buff_id) return row;
  }
  return std::nullopt;
}

void MainuiBuffRender::CreateChild() {
  SetContentSize({Size, Size});
  SetAnchorPoint({0.5, 0.5});
  // Picture 1 is a placeholder until OnFlush loads the buff's own.
  img_ = Centred<engine::ImageView>(ResPath::GetBuff(1));
  img_->SetName("buff_img");
  img_->SetPosition(Size / 2, Size / 2);
  AddChild(img_);
}

void MainuiBuffRender::OnFlush() {
  const auto* list = GetDataAs<std::vector<nlohmann::json>>();
  if (!list || list->empty() || !img_) return;
  // The data is a list of buff rows, and the first one alone decides the icon. If it has no usable
  // buff_icon, the picture shown before stays.
  const nlohmann::json& first = list->front();
  if (first.is_object() && first.contains("buff_icon")) {
    if (auto icon = NumberAs<int>(first["buff_icon"], "buff_icon")) img_->LoadTexture(ResPath::GetBuff(*icon));
  }
}

// ---- MainuiHeadBar --------------------------------------------------------------------------

MainuiHeadBar::MainuiHeadBar(MainuiView* view) : MainuiPart(view) {
  // Bound here and not in Init, so a role that arrives early is not missed; handlers may therefore
  // run while the widgets are still null.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(ObjectEventType::BE_SELECT, [this](std::int64_t id) { OnSelectObj(id); });
  Bind(ObjectEventType::OBJ_DEAD, [this](std::int64_t id) { OnObjDead(id); });
  Bind(ObjectEventType::OBJ_DELETE, [this](std::int64_t id) { OnObjDel(id); });
  Bind(ObjectEventType::OBJ_ATTR_CHANGE,
       [this](std::int64_t id, int key, std::int64_t value) { OnObjAttrChange(id, key, value); });
  Bind(ObjectEventType::OBJ_BUFF_CHANGE, [this](std::int64_t id) { OnObjBuffChange(id); });
  Bind(ObjectEventType::OBJ_ASCRIPTION_CHANGE, [this](std::int64_t id) { OnObjAscriptionChange(id); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnHeadbarSceneChangeComplete(); });
  Bind(MainUIEventType::RIGHTAREA_TOGGLE,
       [this](bool expanded, bool by_arrow) { CloseMonsterHead(expanded, by_arrow); });
  Bind(WelfareEventType::GODDESS_BLESSING_DATA_CHANGE, [this] { CheckShowGoddessBlessSmallIcon(); });
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
  // The subscription is made once, here. If the role data does not exist yet, the panel gets no
  // attribute changes by this way, though the bound events still reach it.
  if (RoleData::Instance) {
    attr_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t) { OnRoleAttrChange(key, value); });
  }
}

MainuiHeadBar::~MainuiHeadBar() { MainuiHeadBar::DeleteMe(); }

void MainuiHeadBar::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  // Without a root no head is built, while the bindings from the constructor stay in force.
  if (!root) return;
  InitMainRoleHead();
  InitOtherRoleHead(root);
  InitMonsterHead(root);
  InitShuangdaoBubble(root);
}

void MainuiHeadBar::InitMainRoleHead() {
  // Its lower edge lies one head height below the top of the screen. OnChangeModel returns the
  // panel to the same place, so the two formulas must agree.
  mt_layout_mainrole = MainuiMultiLayout::CreateMultiLayout(VIEW_BORDER_RECT.l, ScreenHeight() - kHeadHeight, {0, 0},
                                                            {kHeadWidth, kHeadHeight}, root_);
  mt_layout_mainrole->SetName("head_bar_mainrole");
  // Pictures go to the texture layer and most texts to the text layer. The order numbers count
  // within one layer.
  engine::Node* tex = mt_layout_mainrole->TextureLayout();
  engine::Node* text = mt_layout_mainrole->TextLayout();

  head_bg_ = engine::ImageView::Create(ResPath::GetMainui("mainrole_head_bg"));
  head_bg_->SetName("mainrole_head_bg");
  head_bg_->SetContentSize({110, 110});
  head_bg_->SetAnchorPoint({0, 0});
  head_bg_->SetTouchEnabled(true);
  head_bg_->AddClickEventListener([this](engine::Node*) { OnClickMainRoleHead(); });
  tex->AddChild(head_bg_, 1);

  head_img_ = Centred<engine::ImageView>(ResPath::GetRoleHead("head_icon"));
  head_img_->SetName("mainrole_head_img");
  head_img_->SetPosition(55, 58);
  tex->AddChild(head_img_, 2);
  // The Role view's name with "2" added gives the head a key of its own, apart from the plain view
  // name.
  EntryIconsDic::Set(std::string(ViewName::Role) + "2", head_img_.get(), EntryIconType::Default);

  level_bg_ = Centred<engine::ImageView>(ResPath::GetMainui("level_bg"));
  level_bg_->SetName("mainrole_level_bg");
  level_bg_->SetPosition(18, 18);
  tex->AddChild(level_bg_, 3);
  level_text_ = engine::Text::Create("", 18);
  level_text_->SetName("mainrole_level_text");
  level_text_->SetPosition(18, 18);
  text->AddChild(level_text_);
  circle_text_ = engine::Text::Create("", 18);
  circle_text_->SetName("mainrole_circle_text");
  circle_text_->SetPosition(18, 40);
  text->AddChild(circle_text_);
  name_text_ = engine::Text::Create("", 20);
  name_text_->SetName("mainrole_name_text");
  name_text_->SetPosition(200, 96);
  // SetMainRoleName keeps the text current even though it is hidden.
  name_text_->SetVisible(false);
  text->AddChild(name_text_);

  battle_num_ = CreateNumBar(130, 86, 150, 24, "num_");
  battle_num_->SetName("mainrole_battle_num");
  tex->AddChild(battle_num_, 3);

  vip_entry_ = Centred<engine::ImageView>(ResPath::GetMainui("role_head_vip"));
  vip_entry_->SetName("mainrole_vip_entry");
  vip_entry_->SetContentSize({60, 30});
  vip_entry_->SetPosition(300, 90);
  vip_entry_->SetTouchEnabled(true);
  vip_entry_->AddClickEventListener([](engine::Node*) {
    // Tested at the tap, not when the entry is built, because the role can move to a cross server
    // and back during the panel's life.
    if (OnCross()) {
      if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Common", "OnCrossServerTip"));
      return;
    }
    OpenView(ViewName::Vip);
  });
  tex->AddChild(vip_entry_, 3);
  EntryIconsDic::Set(ViewName::Vip, vip_entry_.get(), EntryIconType::Default);
  vip_btn_token_ = ClientCommonButtonDic::Set(CommonButtonType::NAV_VIP_ENTRY_BTN, vip_entry_.get());
  svip_sign_ = engine::ImageView::Create(ResPath::GetMainui("svip_sign"));
  svip_sign_->SetName("mainrole_svip_sign");
  svip_sign_->SetPosition(0, 30);
  vip_entry_->AddChild(svip_sign_, 1);
  vip_num_ = CreateNumBar(34, 15, 40, 20, "v_num_");
  vip_num_->SetGravity(NumberBarGravity::Center);
  vip_num_->SetName("mainrole_vip_num");
  // A placeholder until SetMainRoleVip brings the real grade.
  vip_num_->SetNumber(10);
  vip_entry_->AddChild(vip_num_, 2);
  auto effect = HandleRenderUnit::CreateEffect(std::to_string(kVipRemindEffect), vip_entry_.get(), 10, {}, 10);
  effect->SetName("mainrole_vip_effect");
  effect->SetScaleX(0.5);
  effect->SetScaleY(0.65);
  effect->SetVisible(false);
  vip_effect_ = effect;
  // HeadbarRemindGroupChange finds the effect under this name and switches it, which is the way it
  // becomes visible after starting hidden.
  remind_flag_list[std::string(RemindGroupName::VipView)] = vip_effect_;

  // HP and MP bars, the shield drawn under and over the HP bar.
  shield_under_ = MakeBar("loading_hp5", "mainrole_shield_under", kHpBarWidth, 62);
  // The three bars share one place and width. This one lies under the HP bar, so the part that
  // reaches beyond the current HP is what the player sees of it.
  shield_under_->SetVisible(false);
  tex->AddChild(shield_under_, 3);
  hp_bar_ = MakeBar("loading_hp", "mainrole_hp_bar", kHpBarWidth, 62);
  tex->AddChild(hp_bar_, 4);
  shield_over_ = MakeBar("loading_hp6", "mainrole_shield_over", kHpBarWidth, 62);
  // Fills from the right end, opposite to the HP bar it covers.
  shield_over_->SetDirection(engine::LoadingBar::Direction::Right);
  shield_over_->SetVisible(false);
  tex->AddChild(shield_over_, 5);
  mp_bar_ = MakeBar("loading_mp", "mainrole_mp_bar", kMpBarWidth, 42);
  tex->AddChild(mp_bar_, 4);
  hp_text_ = engine::Text::Create("", 20);
  hp_text_->SetName("mainrole_hp_text");
  // The bars start at x 110, so half the width added to that centres the text on the bar.
  hp_text_->SetPosition(110 + kHpBarWidth / 2, 62);
  text->AddChild(hp_text_);
  mp_text_ = engine::Text::Create("", 20);
  mp_text_->SetName("mainrole_mp_text");
  mp_text_->SetPosition(110 + kMpBarWidth / 2, 42);
  text->AddChild(mp_text_);

  // The row of buttons along the bottom: attack mode, buffs, goddess blessing.
  atk_mode_btn_ = MakeRoundButton("btn_atk_mode");
  atk_mode_btn_->LoadTextures(ResPath::GetMainui("md_0"));
  atk_mode_btn_->SetPosition(140, 14);
  atk_mode_btn_->AddClickEventListener([this](engine::Node*) { OnClickAttackMode(); });
  tex->AddChild(atk_mode_btn_, 6);
  // The button's view belongs to the buff_btn_ member and is just placed here. The row stands at x
  // 140, 205 and 270: steps of 65 for buttons 60 wide, which leaves gaps of 5.
  buff_btn_.GetView()->SetPosition(205, 14);
  tex->AddChild(engine::RefPtr<engine::Node>(buff_btn_.GetView()), 6);
  goddess_btn_ = engine::Button::Create(ResPath::GetMainui("btn_goddess_blessing"));
  goddess_btn_->SetName("btn_goddess_blessing");
  goddess_btn_->SetContentSize({60, 60});
  goddess_btn_->SetAnchorPoint({0.5, 0.5});
  goddess_btn_->SetPosition(270, 14);
  goddess_btn_->AddClickEventListener([this](engine::Node*) { OnClickGoddessBlessing(); });
  // A first guess from the server alone. CheckShowGoddessBlessSmallIcon replaces it with the
  // blessing's real state when that data changes.
  goddess_btn_->SetVisible(!OnCross());
  tex->AddChild(goddess_btn_, 6);

  UpdateSvip();
}

// Runs from the destructor too, perhaps for the second time, so each step must accept an object
// already emptied. The timer and the attribute subscription hold callbacks into this object and
// are ended before the panel is released.
void MainuiHeadBar::DeleteMe() {
  MainuiPart::DeleteMe();
  attr_token_.Reset();
  capability_timer.Cancel();
  atk_menu_.DeleteMe();
  vip_btn_token_.Reset();
  remind_flag_list.clear();
  // Makes the next level that arrives count as a first reading again, not as a level gained.
  old_level.reset();
  SceneText::ClearNum();
  DeleteTargetHeads();
  if (mt_layout_mainrole) mt_layout_mainrole->removeFromParent();
  mt_layout_mainrole.reset();
}

void MainuiHeadBar::OnClickMainRoleHead() {
  if (click_head_callback) {
    // Called through a copy, because the callback may replace or clear click_head_callback, which
    // would destroy the function while it is running.
    auto fn = click_head_callback;
    fn();
  }
}

void MainuiHeadBar::OnRecvMainRoleInfo() {
  SetAttackMode(static_cast<int>(Attr(OBJ_ATTR::ACTOR_PK_MODE)));
  SetMainRoleName(RoleData::Instance ? RoleData::Instance->role_vo().name : std::string());
  UpdateBattle();
  // If no level came before, this one just sets the starting value in AutoOpenWin, so logging in
  // at the welfare level does not open the window.
  SetMainRoleLevel(Attr(OBJ_ATTR::CREATURE_LEVEL));
  SetMainRoleCircle(Attr(OBJ_ATTR::ACTOR_CIRCLE));
  UpdateMainRoleAvatar();
  SetMainRoleProf(Attr(OBJ_ATTR::ACTOR_PROF));
  SetMainRoleVip(Attr(OBJ_ATTR::ACTOR_VIP_GRADE));
  InitMainRoleHpMpBar();
  UpdateSvip();
}

void MainuiHeadBar::OnRoleAttrChange(int key, std::int64_t /*value*/) {
  switch (key) {
    // Health, maximum and shield share one update, since the shield bars are computed from all
    // three.
    case OBJ_ATTR::CREATURE_HP:
    case OBJ_ATTR::CREATURE_MAX_HP:
    case OBJ_ATTR::PROP_ACTOR_SHIELD_HP:
      UpdateHp();
      break;
    case OBJ_ATTR::CREATURE_MP:
    case OBJ_ATTR::CREATURE_MAX_MP:
      UpdateMp();
      break;
    case OBJ_ATTR::ENTITY_AVATAR_ID:
      UpdateMainRoleAvatar();
      break;
    case OBJ_ATTR::ACTOR_SVIP_GRADE:
      UpdateSvip();
      break;
    default:
      break;
  }
}

void MainuiHeadBar::SetMainRoleName(const std::string& name) {
  if (name_text_) name_text_->SetString(name);
}

void MainuiHeadBar::UpdateBattle() { SetMainRoleCapability(RoleData::Instance ? RoleData::Instance->GetBattle() : 0); }

// Shows the number at once but delays the effect. The first change starts the timer, and changes
// while it runs merely replace last_capability. If 1000 goes to 1200 and then 1500 within the
// wait, one effect plays, towards 1500.
void MainuiHeadBar::SetMainRoleCapability(std::int64_t value) {
  if (battle_num_) battle_num_->SetNumber(value);
  last_capability = value;
  CapabilityEffect& effect = SceneText::GetCapabilityEffect();
  if (capability_timer.Active()) return;
  // A negative old value means there is nothing to compare with yet. The first value becomes the
  // base without an effect, and whatever arrives during this first wait is taken into the base as
  // silently.
  if (effect.old_role_capability < 0) {
    effect.old_role_capability = value;
    capability_timer = GlobalTimerQuest::AddDelayTimer(
        [this] {
          // Releases the handle, since an active timer makes SetMainRoleCapability return early
          // and would keep a later change from starting its own wait.
          capability_timer.Cancel();
          SceneText::GetCapabilityEffect().old_role_capability = last_capability;
        },
        kBattleFirstSeconds);
    return;
  }
  capability_timer = GlobalTimerQuest::AddDelayTimer(
      [this] {
        capability_timer.Cancel();
        SceneText::PlayCapabilityChangeEffect(last_capability);
      },
      kBattleBurstSeconds);
}

void MainuiHeadBar::SetMainRoleLevel(std::int64_t level) {
  if (level_text_) level_text_->SetString(std::to_string(level));
  AutoOpenWin(level);
}

void MainuiHeadBar::AutoOpenWin(std::int64_t level) {
  // The first level seen is where the role starts, not a gain, so it opens nothing.
  if (!old_level) {
    old_level = level;
    return;
  }
  if (level == *old_level) return;
  // Opens on arriving at exactly this level. A gain that jumps over it opens nothing, and a
  // repeated report of the same level has already returned above.
  if (level == kWelfareLevel) OpenView(ViewName::Welfare);
  old_level = level;
}

void MainuiHeadBar::SetMainRoleVip(std::int64_t grade) {
  if (vip_num_) vip_num_->SetNumber(grade);
}

void MainuiHeadBar::UpdateMainRoleAvatar() {
  if (!head_img_) return;
  // The picture's number is the sum of avatar id and sex: 10 and 1 load "big_head_11".
  // OnRoleAttrChange follows the avatar id alone, so a sex change shows at the next full update.
  const std::int64_t id = Attr(OBJ_ATTR::ENTITY_AVATAR_ID) + Attr(OBJ_ATTR::ACTOR_SEX);
  head_img_->LoadTexture(ResPath::GetRoleHead("big_head_" + std::to_string(id)));
}

void MainuiHeadBar::UpdateSvip() {
  if (svip_sign_) svip_sign_->SetVisible(Attr(OBJ_ATTR::ACTOR_SVIP_GRADE) > 0);
}

void MainuiHeadBar::InitMainRoleHpMpBar() {
  UpdateHp();
  UpdateMp();
}

void MainuiHeadBar::UpdateHp() {
  const std::int64_t max =
      ShowBar(Attr(OBJ_ATTR::CREATURE_HP), Attr(OBJ_ATTR::CREATURE_MAX_HP), hp_bar_.get(), hp_text_.get());
  // Takes the maximum that ShowBar returned, already raised to at least 1, so the shield bars use
  // the same scale as the HP bar.
  SetAddHpPane(Attr(OBJ_ATTR::CREATURE_HP), Attr(OBJ_ATTR::PROP_ACTOR_SHIELD_HP), max, shield_under_.get(),
               shield_over_.get());
}

void MainuiHeadBar::UpdateMp() {
  ShowBar(Attr(OBJ_ATTR::CREATURE_MP), Attr(OBJ_ATTR::CREATURE_MAX_MP), mp_bar_.get(), mp_text_.get());
}

std::int64_t MainuiHeadBar::ShowBar(std::int64_t current, std::int64_t maximum, engine::LoadingBar* bar,
                                    engine::Text* text) {
  // Keeps the division below from dividing by zero. Before any attributes arrive the bar is at 0
  // and the text reads 0 of 1.
  if (maximum <= 0) maximum = 1;
  // Converted to double before dividing, as whole numbers would give 0 for anything below the
  // maximum. 300 of 1200 gives 25.
  if (bar) bar->SetPercent(static_cast<double>(current) / static_cast<double>(maximum) * 100);
  if (text) text->SetString(FormatHpMpText(current, maximum));
  return maximum;
}

// Shows the shield as an extension of the HP bar while there is room, and laid over its right end
// when there is not. With a maximum of 1000, HP 600 and shield 200 set the lower bar to 80, so it
// shows between 60 and 80. HP 900 and shield 300 exceed the maximum: the lower bar is full and the
// upper one covers 30 from the right.
void MainuiHeadBar::SetAddHpPane(std::int64_t current, std::int64_t shield, std::int64_t maximum,
                                 engine::LoadingBar* under, engine::LoadingBar* over) {
  if (!under || !over) return;
  if (shield <= 0) {
    under->SetVisible(false);
    over->SetVisible(false);
    return;
  }
  // UpdateHp passes a maximum of at least 1, but this method does not rely on its caller for that.
  if (maximum <= 0) maximum = 1;
  under->SetVisible(true);
  over->SetVisible(true);
  const std::int64_t total = current + shield;
  const double max = static_cast<double>(maximum);
  // A sum equal to the maximum still fits and takes the other branch, with the lower bar at 100
  // and the upper one empty.
  if (total > maximum) {
    under->SetPercent(100);
    // A shield larger than the maximum is capped at a full bar.
    over->SetPercent(std::min(static_cast<double>(shield) / max * 100, 100.0));
  } else {
    under->SetPercent(static_cast<double>(total) / max * 100);
    over->SetPercent(0);
  }
}

void MainuiHeadBar::OnClickAttackMode() {
  if (!mt_layout_mainrole || !atk_mode_btn_) return;
  // The menu hangs from this panel's effect layer, so it takes the button's own position as its
  // anchor and moves along when the panel slides away.
  atk_menu_.OnClickAttackMode(mt_layout_mainrole->EffectLayout(), atk_mode_btn_->GetPosition(), 10);
}

// The mode picks the button's picture by number, so mode 0 loads "md_0", the one set at creation.
// The menu is told as well, to keep its choice in line with the button, and the mode is stored
// even if no button exists yet.
void MainuiHeadBar::SetAttackMode(int mode) {
  atk_mode = mode;
  if (atk_mode_btn_) atk_mode_btn_->LoadTextures(ResPath::GetMainui("md_" + std::to_string(mode)));
  atk_menu_.SetAttackMode(mode);
}

void MainuiHeadBar::OnObjBuffChange(std::int64_t obj_id) { buff_btn_.OnObjBuffChange(obj_id); }

void MainuiHeadBar::OnClickBuff() { MainuiBuffButton::OpenMainRoleBuffTip(); }

// The unlock check refuses the window while the blessing runs, which is when this button shows.
void MainuiHeadBar::OnClickGoddessBlessing() {
  if (GoddessBlessingCtrl::Instance && GoddessBlessingCtrl::Instance->GetView())
    GoddessBlessingCtrl::Instance->GetView()->Open();
}

void MainuiHeadBar::CheckShowGoddessBlessSmallIcon() {
  if (!goddess_btn_) return;
  const int state = GoddessBlessingData::Instance ? GoddessBlessingData::Instance->GetGoddessBlessingBuyState() : 0;
  // Hidden on a cross server whatever the blessing's state, and otherwise shown just while the
  // blessing runs.
  goddess_btn_->SetVisible(!OnCross() && state == GoddessBlessingData::kRunning);
}

void MainuiHeadBar::HeadbarRemindGroupChange(const std::string& group, int count) {
  // On a cross server the marks keep the state they had: a new count neither shows nor hides them.
  // Groups without an entry in the list are ignored.
  if (OnCross()) return;
  auto it = remind_flag_list.find(group);
  if (it != remind_flag_list.end() && it->second) it->second->SetVisible(count > 0);
}

void MainuiHeadBar::OnChangeModel() {
  if (!mt_layout_mainrole) return;
  const bool simple = MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel();
  const double h = ScreenHeight();
  // Ends a slide still under way, so that two quick switches do not pull the panel in opposite
  // directions.
  mt_layout_mainrole->stopAllActions();
  // Simple mode moves the panel one head height above the screen's top edge, out of sight; normal
  // mode brings it back to where it was built. It is moved and not hidden, so its widgets go on
  // updating meanwhile.
  mt_layout_mainrole->MoveTo(kSimpleMoveSeconds, VIEW_BORDER_RECT.l, simple ? h + kHeadHeight : h - kHeadHeight);
}

engine::RefPtr<NumberBar> MainuiHeadBar::CreateNumBar(double x, double y, double width, double height,
                                                      const std::string& prefix) {
  auto bar = NumberBar::Create();
  // The prefix is added to the folder to select a set of digit pictures, such as "num_" for battle
  // power and "v_num_" for the VIP grade. The negative spacing below draws the digits closer
  // together.
  bar->SetRootPath(ResPath::GetMainuiRoot() + prefix);
  bar->SetPosition(x, y);
  bar->SetContentSize({width, height});
  bar->SetSpace(-5);
  return bar;
}
