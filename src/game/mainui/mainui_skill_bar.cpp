/*
 * Runs the skill cluster of the HUD: the turning arc of cells, the fixed cell 9, the common
 * attack, the action buttons, auto-fight, the nav switch and the upgrade pop-up. Events are bound
 * in the constructor, before Init builds a node, so handlers have to cope with missing nodes. Cell
 * contents flow from SettingData through OnSkillBarChange; a press flows through TakeTouch to
 * OnClickSkillCell and on to the main role or the bag. The nav toggle, scene, tank state and skill
 * mode all set visibility on shared nodes, so a change to one must be checked against the others.
 */
#include "game/mainui/mainui_skill_bar.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game_math.h"
#include "core/key_board.h"
#include "core/layer_event_type.h"
#include "core/login_event_type.h"
#include "core/scene_event_type.h"
#include "core/setting_event_type.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/log.h"
#include "config/named_tables.h"
#include "game/boss/boss_head_cfg.h"
#include "config/table.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_event_type.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/cross_activity_violentchallenge/cross_violent_challenge_ctrl.h"
#include "game/cross_activity_violentchallenge/cross_violent_challenge_data.h"
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/guide/guide_finger.h"
#include "game/common/tab_index.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/fengshanwarfare/feng_shan_warfare_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/mainui/hud_centred.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/entity_state.h"
#include "game/role/role_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/scene/scene_logic.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting/setting_data.h"
#include "game/skill/skill_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {

// Used both for the fade and for the timer that hides the layout afterwards; the two must stay
// equal or the fade is cut short.
constexpr double kToggleSeconds = 0.1;
constexpr double kCellRestScale = MainuiSkillItem::kRestScale;
// The activity cell carries this index but is not in cell_list_, so GetCell does not find it.
constexpr int kActivityIndex = 10;
// Serves as cell index and as skill id. Init appends this cell behind the CELL_COUNT arc cells, so
// GetCell(9) finds it only while CELL_COUNT is 8.
constexpr int kFixedSkill = 9;

// Reminder groups that light the nav switch's red flag.
constexpr std::array<std::string_view, 11> kRemindIconList = {"RoleView", "Guild", "PetView",   "MagicalStoveView",
                                                              "Artifact", "Forge", "AtlasView", "WardrobeView",
                                                              "MailView", "Honor", "RoleMount"};
constexpr std::string_view kBagGroup = "Bag";
// The buttons of SettingData::DELIVERY_T, in its order.
constexpr std::array<const char*, 3> kShortcutBtns = {"auto_huicheng_btn", "auto_suiji_btn", "auto_recovery_hp_btn"};
constexpr std::string_view kNavFuncGroup = "NavFuncView";

// The action buttons by node name: picture name, parent (true: the skill layout), position.
struct BtnSpec {
  const char* node;
  const char* res;
  bool on_skill_layout;
  double x, y;
  bool shown;
  double img_scale = 1;
};

// A press on one of these skills flips its automatic use instead of casting it.
bool IsAutoToggleSkill(int id) {
  using namespace SKILL_ID_DIC;
  return id == ZS_SKILL_1 || id == ZS_SKILL_2 || id == SPZS_SKILL_1 || id == SPZS_SKILL_2 || id == FS_SKILL_2 ||
         id == DS_SKILL_2;
}

// A press on one of these only arms the skill. At most one is armed at a time, kept in SkillData's
// selected skill, where 0 means none.
bool IsArmedAreaSkill(int id) { return id == SKILL_ID_DIC::FS_SKILL_3 || id == SKILL_ID_DIC::FS_SKILL_5; }

// Such skills need no chosen object: preparing them on the role is enough.
bool AimsAtNoTarget(int spell_type) {
  return spell_type == SKILL_SPELL_TYPE::AREA || spell_type == SKILL_SPELL_TYPE::SELF ||
         spell_type == SKILL_SPELL_TYPE::NONE;
}

// Reads 0 without role data, which callers take as no tank, no mount and level 0.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

MainRole* GetMainRole() { return Scene::Instance ? Scene::Instance->GetMainRole() : nullptr; }

void ErrorRemind(const std::string& text) {
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(text);
  else Log("MainuiSkillBar: ", text);
}

// A text of the server's tips table; the key itself without one.
std::string ServerTip(std::string_view key) {
  TablePtr tips = NamedTables::Get("Lang.ScriptTips");
  if (tips && tips->is_object())
    if (auto text = FieldText(*tips, key)) return *text;
  return std::string(key);
}

// The running number makes each button's countdown key unique, so two buttons, or a rebuilt one,
// do not share a cooldown.
std::uint64_t NextBtnInstance() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace

// ---- action button ----

MainuiSkillBarBtn::MainuiSkillBarBtn(MainuiMultiLayout& parent, const std::string& node_name, const std::string& res,
                                     std::function<void()> on_click)
    : on_click_(std::move(on_click)), cd_key_(CountDownManager::MakeKey("mainui_skillbar_btn", NextBtnInstance())) {
  constexpr engine::Size size{90, 90};
  constexpr engine::Vec2 centre{45, 45};
  // The layout is anchored at its middle, so SetPosition places the button's centre. Pictures go
  // to the texture layer, the flag and the cooldown mask to the effect layer, the number to the
  // text layer.
  mt_view_ = MainuiMultiLayout::CreateMultiLayout(0, 0, {0.5, 0.5}, size, &parent);
  mt_view_->SetName(node_name);
  bg_ = Centred<engine::ImageView>(ResPath::GetMainui("icon_bg4"));
  bg_->SetPosition(centre);
  mt_view_->TextureLayout()->AddChild(bg_);
  img_ = Centred<engine::ImageView>(ResPath::GetMainui("icon_" + res + "_img"));
  img_->SetPosition(centre);
  mt_view_->TextureLayout()->AddChild(img_);
  word_ = Centred<engine::ImageView>(ResPath::GetMainui("icon_" + res + "_word"));
  word_->SetPosition(45, 12);
  mt_view_->TextureLayout()->AddChild(word_);
  remind_ = Centred<engine::ImageView>(ResPath::GetMainui("remind_flag"));
  remind_->SetPosition(78, 78);
  remind_->SetVisible(false);
  mt_view_->EffectLayout()->AddChild(remind_);
  num_ = Centred<engine::Text>("", 18);
  num_->SetVisible(false);
  mt_view_->TextLayout()->AddChild(num_);
  cd_bar_ = engine::ProgressTimer::Create(ResPath::GetSkillIcon("skill_mask"));
  cd_bar_->SetReverseDirection(true);
  cd_bar_->SetPosition(centre);
  cd_bar_->SetVisible(false);
  cd_bar_->SetName(node_name + "_cd");
  mt_view_->EffectLayout()->AddChild(cd_bar_);
  engine::Node* texture = mt_view_->TextureLayout();
  texture->SetTouchEnabled(true);
  // The listener captures this, so a button must stay at its address; btns_ therefore holds it by
  // pointer.
  texture->AddClickEventListener([this](engine::Node*) { Click(); });
}

MainuiSkillBarBtn::~MainuiSkillBarBtn() {
  // The countdown is dropped before the view whose mask it drives.
  cd_handle_.Reset();
  mt_view_->removeFromParent();
}

engine::Node* MainuiSkillBarBtn::GetNode() const { return mt_view_->TextureLayout(); }
void MainuiSkillBarBtn::SetVisible(bool flag) { mt_view_->setVisible(flag); }
bool MainuiSkillBarBtn::IsVisible() const { return mt_view_->isVisible(); }
void MainuiSkillBarBtn::SetPosition(double x, double y) { mt_view_->setPosition(x, y); }
engine::Vec2 MainuiSkillBarBtn::GetPosition() const { return mt_view_->getPosition().value_or(engine::Vec2{}); }
void MainuiSkillBarBtn::SetGrey(bool flag) { img_->SetGrey(flag); }
bool MainuiSkillBarBtn::IsGrey() const { return img_->IsGrey(); }
void MainuiSkillBarBtn::SetWord(const std::string& res_word) { word_->LoadTexture(ResPath::GetMainui(res_word)); }
const std::string& MainuiSkillBarBtn::GetWordPath() const { return word_->GetPath(); }
void MainuiSkillBarBtn::SetRemindVisible(bool flag) { remind_->SetVisible(flag); }
bool MainuiSkillBarBtn::IsRemindVisible() const { return remind_->IsVisible(); }

// Caps the shown number at 99, so 250 reads 99. A count of 0 hides the number but still stores its
// text, so GetRemindNum then returns 0 as text.
void MainuiSkillBarBtn::SetRemindNumTxt(std::int64_t count, double x, double y) {
  num_->SetPosition(x, y);
  num_->SetString(std::to_string(std::min<std::int64_t>(count, 99)));
  num_->SetVisible(count > 0);
}

const std::string& MainuiSkillBarBtn::GetRemindNum() const { return num_->GetString(); }

// end_time is a point on the Status::NowTime clock, not a duration; OnRideHorse passes NowTime +
// kRideCd.
void MainuiSkillBarBtn::SetCDTime(double end_time) { RunCdSweep(*cd_bar_, cd_handle_, cd_key_, end_time); }

// The mask's visibility is the record of the cooldown, so other code must not show or hide the
// mask.
bool MainuiSkillBarBtn::IsInCD() const { return cd_bar_->IsVisible(); }

void MainuiSkillBarBtn::Click() {
  if (on_click_) on_click_();
}

// ---- construction ----

MainuiSkillBar::MainuiSkillBar(MainuiView* view) : MainuiPart(view) {
  auto bind = [this](const auto& id, auto fn) { Bind(id, std::move(fn)); };
  bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  bind(OtherEventType::INIT_SKILL_LIST, [this] { FlushSkillCd(); });
  bind(ObjectEventType::MAIN_ROLE_USE_SKILL, [this](int id) { FlushCDBySkillid(id); });
  bind(ObjectEventType::MAIN_ROLE_COMMON_CD_CHANGE, [this] { OnCommonCdChange(); });
  bind(SettingEventType::SKILL_BAR_CHANGE, [this] { OnSkillBarChange(); });
  bind(ObjectEventType::GUAJI_TYPE_CHANGE, [this](bool) { OnGuajiTypeChange(); });
  bind(OtherEventType::AREA_SKILL_ID_CHANGE, [this](int id) { OnAreaSkillIdChange(id); });
  bind(KnapsackEventType::KNAPSACK_ITEM_CD, [this](int item_id) { OnItemCdChange(item_id); });
  bind(BagItemEventType::RESOURCE_CARD_PROG_CHANGE, [this](const ItemSeries&) { ResourceCardDataChangeCallback(); });
  bind(ObjectEventType::OBJ_PARALLIZED_CHANGE, [this](bool flag) { OnParallizeChange(flag); });
  bind(SettingEventType::SYSTEM_SETTING_BACK, [this] { OnChangeSkillKeyMode(); });
  bind(MainUIEventType::BOTTOMAREA_TOGGLE, [this](bool open) { OnToggle(open); });
  bind(SceneEventType::SCENE_CHANGE_COMPLETE,
       [this](int scene_id, int scene_type) { OnChangMap(scene_id, scene_type); });
  bind(LayerEventType::KEYBOARD_RELEASED, [this](engine::KeyCode key) { OnKeyRelease(key); });
  bind(MainUIEventType::TARGET_TOGGLE_STATE, [this](bool flag) { can_look_target = flag; });
  bind(MainUIEventType::TARGET_CloseWin, [this] { OnCloseTargetPane(); });
  bind(OtherEventType::TIME_DAY, [this] { CheackByPassDay(); });
  bind(NavFuncViewEvent::OPEN, [this](const NavFunRow& row) { OnNavFuncOpen(row); });
  bind(NavFuncViewEvent::DELETE, [this](const std::string& name) { OnNavFuncDelete(name); });
  bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
  if (ItemData::Instance) {
    // A change that names no item is passed on as id 0, which still refreshes the counts and the
    // bag bubble.
    item_token_ = ItemData::Instance->NotifyDataChangeCallBack(
        [this](const BagItemChange& change) { OnItemChange(change.item_id.value_or(0)); });
  }
  if (RoleData::Instance) {
    role_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t, std::int64_t) { OnRoleDataChangeBack(key); });
  }
  // The upgrade list lists the reminders the table knows.
  if (RemindManager::Instance) RemindManager::Instance->SetRemindGroup(kNavFuncGroup, ClientNavFunCfg::RemindNames());
}

// Runs the teardown again if DeleteMe was called before; the handles and pointers are then already
// empty.
MainuiSkillBar::~MainuiSkillBar() { DeleteMe(); }

void MainuiSkillBar::DeleteMe() {
  MainuiPart::DeleteMe();
  // The tokens and the timer end callbacks that capture this object, so they go before the widgets
  // those callbacks use.
  item_token_.Reset();
  role_token_.Reset();
  bag_guide_token_.Reset();
  guaji_guide_token_.Reset();
  toggle_timer_.Cancel();
  if (play_eff_) play_eff_->Stop();
  navfun_listview_.reset();
  bag_tip_bubble_.reset();
  resource_card_full_remind_.reset();
  // The skill layout is not reset in this method, so the buttons and cells are destroyed while the
  // parent they hang on still stands.
  btns_.clear();
  cell_list_.clear();
  cross_violent_btn_.reset();
  common_cell_.reset();
}

// Cells count from 1. Anything outside 1 to the list's size gives null, and so does every index
// before Init.
MainuiSkillItem* MainuiSkillBar::GetCell(int index) const {
  if (index < 1 || index > static_cast<int>(cell_list_.size())) return nullptr;
  return cell_list_[static_cast<std::size_t>(index - 1)].get();
}

// Null before Init and for an unknown name; callers test for it wherever they can run that early.
MainuiSkillBarBtn* MainuiSkillBar::GetBtn(const std::string& node_name) const {
  auto it = btns_.find(node_name);
  return it == btns_.end() ? nullptr : it->second.get();
}

void MainuiSkillBar::Init(MainuiMultiLayout* root_layout) {
  MainuiPart::Init(root_layout);
  if (!root_layout) return;
  MainuiMultiLayout& root = *root_layout;
  const double screen_w = Globals().Slot<GlobalData>().screen_w;
  global_x_ = screen_w - 10;
  global_y_ = 30;
  // The layout has no size, so its children are placed relative to this one point, which is why
  // most x values below are negative. On a screen 1136 wide, global_x_ is 1126 and the point is
  // (1040, 120). OnToggle slides back to the same point, so the two must change together.
  mt_layout_skill_ = MainuiMultiLayout::CreateMultiLayout(global_x_ - 86, global_y_ + 90, {1, 0}, {0, 0}, &root, 10);
  mt_layout_skill_->SetName("mainui_skill_layout");

  // Must be set before UpdatePos further down, which does nothing outside the turning mode.
  skillModel = 1;
  // Captures the raw cell pointer. It stays valid when the unique_ptr moves into the list, because
  // the cell itself does not move.
  auto touch = [this](MainuiSkillItem* cell) {
    cell->GetMtView().TextureLayout()->SetTouchEnabled(true);
    cell->GetMtView().TextureLayout()->AddTouchEventListener(
        [this, cell](engine::Node*, engine::TouchPhase phase, const engine::Touch& t) {
          OnTouchSkillCell(*cell, phase, t);
        });
  };
  for (int i = 1; i <= CELL_COUNT; ++i) {
    auto cell = std::make_unique<MainuiSkillItem>(*mt_layout_skill_, i);
    // Angles are spaced evenly from 45 plus half an interval; with an interval of 45 the first
    // cells stand at 67.5, 112.5 and 157.5. ChangeSkillModel writes the same series as 112.5 + 45
    // * (i - 2), so the two formulas belong together.
    cell->SetAngle(ANGLE_INTERVAL / 2 + 45 + ANGLE_INTERVAL * (i - 1));
    const Pos p = POS_LIST[static_cast<std::size_t>(i - 1)];
    cell->SetPosition(p.x, p.y);
    touch(cell.get());
    cell_list_.push_back(std::move(cell));
  }
  {
    // Cell 9 gets no angle and stays put while the arc turns. It must be appended after the loop,
    // since its place in the list is its index.
    auto cell = std::make_unique<MainuiSkillItem>(*mt_layout_skill_, kFixedSkill);
    cell->SetPosition(-270, 35);
    cell->GetMtView().setScale(1);
    touch(cell.get());
    cell_list_.push_back(std::move(cell));
  }
  // Kept apart from cell_list_, so refilling from settings, digit keys and the tank state leave it
  // alone. Its item comes from OnItemChange, and OnChangMap shows it and clears it.
  cross_violent_btn_ = std::make_unique<MainuiSkillItem>(*mt_layout_skill_, kActivityIndex);
  cross_violent_btn_->SetPosition(-270, -52);
  cross_violent_btn_->SetBgTexture(ResPath::GetCommon("cross_activity_3v3_pane1"));
  cross_violent_btn_->SetActTextTip();
  cross_violent_btn_->SetIsSkillViewSkill(false);
  cross_violent_btn_->SetData(std::nullopt);
  cross_violent_btn_->GetMtView().setVisible(false);
  touch(cross_violent_btn_.get());
  UpdatePos();

  // The finger points at auto-fight until the first click on it, until auto-fight turns on, or
  // until a scene change, whichever comes first.
  arrow_point_ = MakeGuideFinger();
  arrow_point_->SetAnchorPoint({0, 1});
  arrow_point_->SetPosition(-50, 340);
  arrow_point_->SetName("skill_bar_finger");
  mt_layout_skill_->TextureLayout()->AddChild(arrow_point_, 100);

  common_cell_ = std::make_unique<MainuiSkillCommonItem>(*mt_layout_skill_);
  common_cell_->GetMtView().setPosition(COMMON_POS_LIST[0].x, COMMON_POS_LIST[0].y);
  {
    engine::Node* layer = common_cell_->GetMtView().TextureLayout();
    layer->SetTouchEnabled(true);
    layer->AddTouchEventListener(
        [this](engine::Node*, engine::TouchPhase phase, const engine::Touch& t) { OnTouchCommonCell(phase, t); });
  }

  take_off_tank_pic_ = Centred<engine::ImageView>(ResPath::GetSkillIcon("tank_dwon"));
  take_off_tank_pic_->SetPosition(-130, -50);
  take_off_tank_pic_->SetVisible(false);
  take_off_tank_pic_->SetName("skill_bar_take_off_tank");
  take_off_tank_pic_->SetTouchEnabled(true);
  take_off_tank_pic_->AddClickEventListener([this](engine::Node*) { OnTakeOffTank(); });
  mt_layout_skill_->TextureLayout()->AddChild(take_off_tank_pic_);

  // Auto-fight: the picture on the root's texture layer, its background taking the clicks.
  img_auto_fight_ = Centred<engine::ImageView>(ResPath::GetSkillIcon("auto_fight"));
  img_auto_fight_->SetName("img_auto_fight");
  img_auto_fight_->SetPosition(global_x_ - 300, global_y_ + 212);
  img_auto_fight_->SetContentSize({90, 90});
  img_auto_fight_->SetTouchEnabled(true);
  img_auto_fight_->AddClickEventListener([this](engine::Node*) { OnClickAutoFight(); });
  // The background and the state picture stand behind the picture's middle, whatever its size,
  // so their rings lie under its own.
  const engine::Size face = img_auto_fight_->GetContentSize();
  auto auto_icon = Centred<engine::ImageView>(ResPath::GetMainui("icon_bg4"));
  auto_icon->SetName("auto_fight_bg");
  auto_icon->SetPosition(face.width / 2, face.height / 2);
  img_auto_fight_->AddChild(auto_icon, -2);
  img_state_ = Centred<engine::ImageView>(ResPath::GetMainui("fight_icon"));
  img_state_->SetName("auto_fight_state");
  img_state_->SetPosition(face.width / 2, face.height / 2);
  img_auto_fight_->AddChild(img_state_, -1);
  root.TextureLayout()->AddChild(img_auto_fight_);
  guaji_guide_token_ = ClientCommonButtonDic::Set(CommonButtonType::NAV_GUAJI_BTN, img_auto_fight_.get());

  // The ride button stands 10 right of (-110, 315), where it would cover the target button's corner.
  const BtnSpec specs[] = {
      {"auto_huicheng_btn", "33", true, -29, 238, true},
      {"auto_suiji_btn", "34", true, -29, 238, false},
      {"auto_recovery_hp_btn", "76", true, 55, 238, true, 0.9},
      {"bag_btn", "04", false, global_x_ - 114, 435, true},
      {"target_icon", "19", true, -147, 240, true},
      {"fetch_icon", "22", true, -300, 200, true},
      {"ride_horse_state", "ride", true, -100, 315, false},
      {"uppower_icon", "25", true, -265, 245, false},
  };
  // Handlers are looked up by node name with at(), which throws on a missing key, so a new row in
  // specs needs an entry here as well.
  const std::map<std::string, std::function<void()>> clicks = {
      {"auto_huicheng_btn", [this] { OnUseHuicheng(); }},
      {"auto_suiji_btn", [this] { OnUseSuiji(); }},
      {"auto_recovery_hp_btn", [this] { OnUseRecoveryHp(); }},
      {"bag_btn",
       [] {
         if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Bag);
       }},
      {"target_icon", [this] { OnTargetClick(); }},
      {"fetch_icon", [this] { OnPickupClick(); }},
      {"ride_horse_state", [this] { OnRideHorse(); }},
      {"uppower_icon", [this] { OnUppowerClick(); }},
  };
  for (const BtnSpec& spec : specs) {
    MainuiMultiLayout& parent = spec.on_skill_layout ? *mt_layout_skill_ : root;
    auto btn = std::make_unique<MainuiSkillBarBtn>(parent, spec.node, spec.res, clicks.at(spec.node));
    btn->SetPosition(spec.x, spec.y);
    btn->SetVisible(spec.shown);
    // Scales the button's picture alone; its ring, word and touch area keep their size.
    btn->GetImg()->SetScale(spec.img_scale);
    btns_[spec.node] = std::move(btn);
  }
  hp_lock_pic_ = Centred<engine::ImageView>(ResPath::GetMainui("chat_lock_1"));
  hp_lock_pic_->SetGrey(true);
  hp_lock_pic_->SetPosition(62, 220);
  hp_lock_pic_->SetVisible(false);
  hp_lock_pic_->SetName("skill_bar_hp_lock");
  mt_layout_skill_->TextureLayout()->AddChild(hp_lock_pic_, 99);
  transmit_type_change_ = engine::Button::Create(ResPath::GetMainui("small_arrow_1"));
  transmit_type_change_->SetContentSize({55, 40});
  transmit_type_change_->SetPosition(-79, 238);
  transmit_type_change_->SetScaleX(-1);
  transmit_type_change_->SetName("skill_bar_transmit_arrow");
  transmit_type_change_->AddClickEventListener([this](engine::Node*) { ChangeTransmit(); });
  mt_layout_skill_->TextureLayout()->AddChild(transmit_type_change_);

  MainuiSkillBarBtn* bag = GetBtn("bag_btn");
  bag_guide_token_ = ClientCommonButtonDic::Set(CommonButtonType::NAV_BAG_BTN, bag->GetNode());
  const engine::Rect insets{38, 7, 10, 5};
  bag_tip_bubble_ = std::make_unique<ChatTips>(true, 5, ResPath::GetCommon("chat_tips_bg"), insets, true);
  bag_tip_bubble_->GetRootNode()->SetName("skill_bar_bag_tip");
  // The text is set before the position because the position subtracts the bubble's width.
  bag_tip_bubble_->SetSayContent(FormatText(Language::Text("Bag", "BagEmptyCntRemind"), ClientVipRecycleLevel()));
  bag_tip_bubble_->GetRootNode()->SetPosition(bag->GetPosition().x - bag_tip_bubble_->GetWidth() - 5,
                                              bag->GetPosition().y + 34);
  bag_tip_bubble_->SetVisible(false);
  root.TextureLayout()->AddChild(engine::RefPtr<engine::Node>(bag_tip_bubble_->GetRootNode()));
  resource_card_full_remind_ = std::make_unique<ChatTips>(true, 5, ResPath::GetCommon("chat_tips_bg"), insets, true);
  resource_card_full_remind_->GetRootNode()->SetName("skill_bar_resource_card_tip");
  resource_card_full_remind_->SetSayContent(Language::Text("Bag", "ResourceCardFullRemind"));
  resource_card_full_remind_->GetRootNode()->SetPosition(
      bag->GetPosition().x - resource_card_full_remind_->GetWidth() - 25, bag->GetPosition().y - 10);
  resource_card_full_remind_->SetVisible(false);
  root.TextureLayout()->AddChild(engine::RefPtr<engine::Node>(resource_card_full_remind_->GetRootNode()));

  // The nav switch and its red flag, below the root's other pictures; 11 lower than the bottom-middle
  // row's first slot needs to stand clear above it, and still clear of the HP-recovery button.
  switch_icon_bg_ = engine::ImageView::Create(ResPath::GetMainui("icon_bg4"));
  switch_icon_bg_->SetAnchorPoint({0.5, 0});
  switch_icon_bg_->SetPosition(global_x_ - 29, 386);
  switch_icon_bg_->SetName("switch_icon_bg");
  root.TextureLayout()->AddChild(switch_icon_bg_, -2);
  switch_img_bg_ = engine::ImageView::Create(ResPath::GetMainui("switch_1"));
  switch_img_bg_->SetAnchorPoint({0.5, 0});
  switch_img_bg_->SetPosition(global_x_ - 29, 400);
  switch_img_bg_->SetName("switch_img_bg");
  switch_img_bg_->SetTouchEnabled(true);
  switch_img_bg_->AddClickEventListener([this](engine::Node*) { SetToggle(); });
  root.TextureLayout()->AddChild(switch_img_bg_, -1);
  tips_pic_ = Centred<engine::ImageView>(ResPath::GetMainui("remind_flag"));
  tips_pic_->SetPosition(global_x_ - 9, 446);
  tips_pic_->SetName("switch_remind_flag");
  tips_pic_->SetVisible(false);
  root.TextureLayout()->AddChild(tips_pic_);

  // True stands for the NPC board and false for the board of attackable targets.
  target_toggle = true;
  FlushShortcutBtns();
  CheackByPassDay();
  // Starts with the cluster shown and the nav closed. It touches the auto-fight picture, the bag
  // button and the switch, so it has to come after they are built.
  OnToggle(false);
  // Settings that came before the HUD was built fill the cells now.
  if (SettingData::Instance && SettingData::Instance->HasData()) {
    // The mode comes first, because OnSkillBarChange shows all the cells only in the fixed mode.
    OnChangeSkillKeyMode();
    OnSkillBarChange();
  }
}

// ---- the arc ----

void MainuiSkillBar::UpdatePos() {
  // Turns the arc by adding the shared angle to each cell's own and hides cells outside 40 to 230
  // degrees. At angle 0 the cells at 67.5, 112.5, 157.5 and 202.5 show, while one at 247.5 is
  // hidden. The fixed mode uses listed positions, so nothing moves there.
  if (skillModel != 1) return;
  for (int i = 1; i <= CELL_COUNT; ++i) {
    MainuiSkillItem* cell = GetCell(i);
    const double a = GameMath::NormalizeAngle(angle + cell->GetAngle());
    const engine::Vec2 p = GameMath::CalcPosByAngle(a);
    cell->SetPosition(p.x, p.y);
    cell->GetMtView().setVisible(a >= 40 && a <= 230);
  }
}

// A missing setting or missing setting data means the turning mode.
void MainuiSkillBar::OnChangeSkillKeyMode() {
  const bool fixed =
      SettingData::Instance &&
      SettingData::Instance->GetGameDicRemindSetting(MY_DIC_REMIND_TYPE::Skill_Key_Model).value_or(false);
  SetSkillModel(fixed ? 2 : 1);
}

void MainuiSkillBar::SetSkillModel(int mode) {
  skillModel = mode == 2 ? 2 : 1;
  ChangeSkillModel();
}

// Mode 2 puts the cells at listed positions and calls OnSkillBarChange, which shows the ones the
// arc had hidden. Mode 1 gives each cell its angle back, since mode 2 sets it to 0, and lets
// UpdatePos place and hide them. The common attack has its own position and scale for each mode.
void MainuiSkillBar::ChangeSkillModel() {
  if (cell_list_.empty()) return;
  if (skillModel == 2) {
    for (int i = 1; i <= CELL_COUNT; ++i) {
      const Pos p = POS_LIST[static_cast<std::size_t>(i - 1)];
      GetCell(i)->SetPosition(p.x, p.y);
      GetCell(i)->SetAngle(0);
    }
    OnSkillBarChange();
    common_cell_->GetMtView().setScale(1);
    common_cell_->GetMtView().setPosition(COMMON_POS_LIST[0].x, COMMON_POS_LIST[0].y);
  } else {
    for (int i = 1; i <= CELL_COUNT; ++i) GetCell(i)->SetAngle(112.5 + 45 * (i - 2));
    UpdatePos();
    common_cell_->GetMtView().setScale(1.2);
    common_cell_->GetMtView().setPosition(COMMON_POS_LIST[1].x, COMMON_POS_LIST[1].y);
  }
}

bool MainuiSkillBar::IsInputLimited() const { return Scene::Instance && Scene::Instance->GetIsLimitUserInput(); }

// Gate for both the skill cells and the common attack. They share press_ and the start point, so a
// false result tells the caller to ignore the event entirely. A new touch also clears the moved
// flag; the common attack passes null as its cell.
bool MainuiSkillBar::TakeTouch(engine::TouchPhase phase, const engine::Touch& touch, MainuiSkillItem* cell) {
  if (!press_.Take(phase, touch, IsInputLimited())) return false;
  if (phase != engine::TouchPhase::Began) return true;
  touch_cell_ = cell;
  touch_began_point_ = touch.location;
  is_touch_moved_ = false;
  return true;
}

void MainuiSkillBar::ReleaseTouch() {
  press_.Release();
  touch_cell_ = nullptr;
}

// Turns to the nearest whole step. fmod keeps the sign of a negative angle, hence the correction:
// with an interval of 45, -50 gives -5, then 40, which is past the half, so the angle becomes -45;
// 50 gives 5 and goes back to 45. The clamp comes last so that rounding cannot pass the limits.
void MainuiSkillBar::SnapAngle() {
  double r = std::fmod(angle, ANGLE_INTERVAL);
  if (r < 0) r += ANGLE_INTERVAL;
  if (r > ANGLE_INTERVAL / 2) angle += ANGLE_INTERVAL - r;
  else angle -= r;
  angle = std::clamp(angle, kMinAngle, kMaxAngle);
}

void MainuiSkillBar::OnTouchSkillCell(MainuiSkillItem& cell, engine::TouchPhase phase, const engine::Touch& touch) {
  if (!TakeTouch(phase, touch, &cell)) return;
  if (phase == engine::TouchPhase::Began) {
    // Start position and angle are kept because later moves are measured against them and not
    // against the previous event, so rounding does not add up over a drag.
    const engine::Vec2 p = cell.GetPosition();
    began_x_ = p.x;
    began_y_ = p.y;
    began_angle_ = angle;
    cell.GetMtView().setScale(1);
    return;
  }
  if (phase == engine::TouchPhase::Moved) {
    const double dx = touch.location.x - touch_began_point_.x;
    const double dy = touch.location.y - touch_began_point_.y;
    // The turn is the difference between the cell's starting direction and the direction after
    // adding the finger's offset, so the arc follows the finger. From angle 0, a cell dragged from
    // direction 90 to 110 gives 20, unless a limit is reached.
    const double start = GameMath::AngleOf(began_x_, began_y_);
    const double now = GameMath::AngleOf(began_x_ + dx, began_y_ + dy);
    angle = std::clamp(began_angle_ + now - start, kMinAngle, kMaxAngle);
    // Once past the threshold the touch stays a drag even if the finger returns to its start, so
    // letting go then presses nothing.
    if (!is_touch_moved_ && std::abs(angle - began_angle_) >= kMoveThreshold) {
      is_touch_moved_ = true;
      cell.GetMtView().setScale(kCellRestScale);
    }
    // Does nothing in the fixed mode, where the cells stay in place, but a drag there still
    // cancels the press.
    UpdatePos();
    return;
  }
  // Decided before the touch is released. A cancelled touch, a drag or limited input gives no
  // press, yet the clean-up below runs for all of them, so a cell is not left enlarged or the arc
  // between two steps.
  const bool press = phase == engine::TouchPhase::Ended && !is_touch_moved_ && !IsInputLimited();
  ReleaseTouch();
  cell.GetMtView().setScale(cell.GetIndex() == kFixedSkill ? 1 : kCellRestScale);
  SnapAngle();
  UpdatePos();
  // The press comes last, when the touch is free again and the cells stand in their final places.
  if (press) OnClickSkillCell(cell);
}

// ---- filling and pressing ----

void MainuiSkillBar::OnSkillBarChange() {
  // Refills the arc cells from the settings, one hot key to a cell. The first empty slot becomes
  // the add marker and later empty ones hold nothing: with entries in slots 1 and 3, cell 2 gets
  // the marker and cell 4 stays blank.
  if (cell_list_.empty()) return;
  bool add_placed = false;
  for (int n = 1; n <= CELL_COUNT; ++n) {
    MainuiSkillItem* cell = GetCell(n);
    std::optional<SkillBarEntry> entry;
    if (SettingData::Instance)
      entry = SettingData::Instance->GetOneShowSkill(HOT_KEY::kAll[static_cast<std::size_t>(n - 1)]);
    if (!entry && !add_placed) {
      cell->SetData(SkillCellData::AddMarker());
      add_placed = true;
    } else if (entry) {
      cell->SetData(SkillCellData{false, entry->type, entry->id});
    } else {
      cell->SetData(std::nullopt);
    }
    // Clearing the armed look of each cell goes with resetting the selected skill below; doing one
    // without the other would leave the display and the armed skill at odds.
    cell->SetFixEffect(false);
  }
  MainuiSkillItem* cell9 = GetCell(kFixedSkill);
  // Cell 9 does not come from the settings: it shows when the skill is known and the role is not
  // in a tank.
  const bool has9 = SkillData::Instance && SkillData::Instance->GetSkill(kFixedSkill);
  if (has9) cell9->SetData(SkillCellData{false, SKILL_BAR_TYPE::SKILL, kFixedSkill});
  cell9->GetMtView().setVisible(has9 && !in_tank_);
  // These positions replace the ones Init gave the two buttons, from the first fill on.
  if (auto* target = GetBtn("target_icon")) target->SetPosition(-167, 244);
  if (auto* fetch = GetBtn("fetch_icon")) fetch->SetPosition(-310, 145);
  // In the turning mode visibility is left to UpdatePos, which knows which cells are in view; in a
  // tank the cells stay hidden.
  if (skillModel == 2 && !in_tank_)
    for (int i = 1; i <= CELL_COUNT; ++i) GetCell(i)->GetMtView().setVisible(true);
  SkillData::SetIsSelectSkill(0);
  // New cell data brings no running cooldown, so the cooldowns are read again after the refill.
  FlushSkillCd();
}

// The cell's own OnClick runs for every press; an empty cell or the add marker ends there. The
// rest depends on the content: some skills toggle, some arm, others cast, and items are used.
void MainuiSkillBar::OnClickSkillCell(MainuiSkillItem& cell) {
  cell.OnClick();
  const std::optional<SkillCellData>& data = cell.GetData();
  if (!data || data->show_add_btn) return;
  if (data->type == SKILL_BAR_TYPE::SKILL) {
    const int id = data->id;
    if (IsAutoToggleSkill(id)) {
      // An index of 0 means the skill has no automatic setting, and the press then does nothing.
      // Otherwise the stored setting is inverted, with a missing one counting as off.
      const int i = SkillData::Instance ? SkillData::Instance->GetSkillClientIndex(id) : 0;
      if (i > 0 && SkillData::Instance) {
        const bool on = SettingCtrl::Instance && SettingCtrl::Instance->GetAutoSkillSetting(i).value_or(false);
        SkillData::Instance->SetSkillAuto(id, !on, true);
      }
      return;
    }
    if (IsArmedAreaSkill(id)) {
      const int armed = SkillData::is_select_skill();
      // Pressing another area skill moves the arming over: the old cell loses its effect before
      // the new one is marked. Pressing the armed skill again disarms it.
      if (armed != id) {
        if (armed != 0) {
          for (auto& other : cell_list_) {
            if (other->GetData() && other->GetData()->id == armed) {
              other->SetFixEffect(false);
              break;
            }
          }
        }
        cell.SetFixEffect(true);
        SkillData::SetIsSelectSkill(id);
      } else {
        cell.SetFixEffect(false);
        SkillData::SetIsSelectSkill(0);
      }
      return;
    }
    OnUseSkill(id);
    return;
  }
  if (data->type == SKILL_BAR_TYPE::ITEM) {
    // An item that stands for a crystal skill casts that skill; other items are used from the bag.
    const int crystal = CrystalSkillOf(data->id);
    if (crystal > 0) {
      UseSkill2(crystal);
      return;
    }
    UseBagItem(data->id);
  }
}

// Without a role or a target nothing happens.
void MainuiSkillBar::AttackTarget(SceneObj* target) {
  if (MainRole* role = GetMainRole(); role && target) role->DoSelectSceneObj(target->GetObjId(), true);
}

// Returns true when the skill needs no target or a target was found. It refuses a skill that is
// unknown, not usable now or missing from the configuration, and does so before the role is
// touched.
bool MainuiSkillBar::OnUseSkill(int skill_id) {
  SkillData* skills = SkillData::Instance;
  MainRole* role = GetMainRole();
  if (!skills || !role) return false;
  if (!skills->GetSkill(skill_id)) return false;
  if (!skills->CanUseSkill(skill_id, true).ok) return false;
  const auto cfg = SkillData::GetSkillCfg(skill_id);
  if (!cfg) return false;
  if (AimsAtNoTarget(cfg->skillSpellType)) {
    // This one skill is cast standing, so the role is halted before it is prepared.
    if (skill_id == SKILL_ID_DIC::ZS_SKILL_8) role->StopMove();
    role->SetPrepareSkill(skill_id);
    return true;
  }
  role->SetPrepareSkill(skill_id);
  SceneObj* target = role->GetCanAtkTarget();
  // With no target in reach the result is false, but the skill stays prepared on the role.
  if (!target) return false;
  // The old walking path is dropped so that it does not compete with the approach to the target.
  role->ClearPathInfo();
  // Casting by hand ends auto-fight, except for skills 4, 5 and the fixed skill 9.
  if (skill_id != 4 && skill_id != 5 && skill_id != kFixedSkill) role->SetIsAutoFight(false);
  role->DoSelectSceneObj(target->GetObjId(), true, skill_id == SKILL_ID_DIC::ZS_SKILL_3);
  return true;
}

// Casts a skill that comes from an item, so it checks neither that the role has learnt it nor
// CanUseSkill. Unlike OnUseSkill it leaves the walking path and auto-fight alone.
bool MainuiSkillBar::UseSkill2(int skill_id) {
  MainRole* role = GetMainRole();
  const auto cfg = SkillData::GetSkillCfg(skill_id);
  if (!role || !cfg) return false;
  if (AimsAtNoTarget(cfg->skillSpellType)) {
    if (skill_id == SKILL_ID_DIC::ZS_SKILL_8) role->StopMove();
    role->SetPrepareSkill(skill_id);
    return true;
  }
  role->SetPrepareSkill(skill_id);
  SceneObj* target = role->GetCanAtkTarget();
  if (!target) return false;
  AttackTarget(target);
  return true;
}

// ---- cooldowns ----

void MainuiSkillBar::FlushSkillCd() {
  // Reads skill cells only; item cells get their cooldown in OnItemCdChange. Empty cells and the
  // add marker are skipped.
  if (!SkillData::Instance) return;
  for (auto& cell : cell_list_) {
    const auto& data = cell->GetData();
    if (data && !data->show_add_btn && data->type == SKILL_BAR_TYPE::SKILL)
      cell->SetCDTime(SkillData::Instance->GetSkillCD(data->id));
  }
}

// The common cooldown has its own mask, and the skill cells are read again with it.
void MainuiSkillBar::OnCommonCdChange() {
  if (common_cell_ && SkillData::Instance) common_cell_->SetCDTime(SkillData::Instance->GetGlobalCD());
  FlushSkillCd();
}

// Runs when the main role has used a skill. For an area skill this is also the moment it is
// disarmed, both on the cell and in the selected skill, so the next press arms it afresh.
void MainuiSkillBar::FlushCDBySkillid(int skill_id) {
  if (!SkillData::Instance) return;
  for (auto& cell : cell_list_) {
    const auto& data = cell->GetData();
    if (!data || data->show_add_btn || data->id != skill_id) continue;
    cell->SetCDTime(SkillData::Instance->GetSkillCD(skill_id));
    if (IsArmedAreaSkill(skill_id)) {
      cell->SetFixEffect(false);
      if (SkillData::is_select_skill() == skill_id) SkillData::SetIsSelectSkill(0);
    }
  }
}

// While an area skill is active, every cell but its own is greyed, including empty ones. Id 0
// makes them all normal again.
void MainuiSkillBar::OnAreaSkillIdChange(int skill_id) {
  for (auto& cell : cell_list_) {
    const auto& data = cell->GetData();
    cell->SetGrey(skill_id != 0 && !(data && !data->show_add_btn && data->id == skill_id));
  }
}

// ---- keys ----

void MainuiSkillBar::OnKeyRelease(engine::KeyCode key) {
  if (cell_list_.empty()) return;
  // Digit 2 presses cell 1, digit 3 presses cell 2, and so on. Digit 1 is left out here because it
  // is the common attack below.
  if (auto digit = KeyBoard::DigitOf(key); digit && *digit >= 2) {
    OnClickSkillCell(*GetCell(*digit - 1));
    return;
  }
  if (key == KeyBoard::F1) OnClickCommonUp();
  else if (key == KeyBoard::F2) OnClickCommonDown();
  else if (key == KeyBoard::NUM_1) OnClickCommonCell();
}

// Role attributes are known from here on, so everything worked out from them is set again: the
// attack icon, the touch state, the tank display and the ride button. SetSkillByTank comes after
// the touch state because it decides which cells are seen at all.
void MainuiSkillBar::OnRecvMainRoleInfo() {
  if (common_cell_) common_cell_->FlushIcon();
  OnParallizeChange(true);
  SetSkillByTank();
  FlushRideBtn();
  SetRideState();
}

// ---- the common attack ----

void MainuiSkillBar::OnTouchCommonCell(engine::TouchPhase phase, const engine::Touch& touch) {
  if (!TakeTouch(phase, touch, nullptr)) return;
  if (phase == engine::TouchPhase::Began) {
    common_cell_->PlayInsideEffect();
    return;
  }
  const double dy = touch.location.y - touch_began_point_.y;
  if (phase == engine::TouchPhase::Moved) {
    // A finger that has moved this far no longer counts as a tap, even if it comes back.
    if (std::abs(dy) >= kCommonMoveThreshold) is_touch_moved_ = true;
    return;
  }
  // Read once, so the tap and the swipe below follow the same answer.
  const bool limited = IsInputLimited();
  const bool tap = phase == engine::TouchPhase::Ended && !is_touch_moved_ && !limited;
  ReleaseTouch();
  common_cell_->StopInsideEffect();
  if (tap) OnClickCommonCell();
  if (limited) return;
  // y grows upwards, so a large positive difference is a swipe up, which picks a role, and a large
  // negative one a swipe down, which picks a monster.
  if (dy >= kSwipeDistance) OnClickCommonUp();
  else if (dy <= -kSwipeDistance) OnClickCommonDown();
}

int MainuiSkillBar::TankSkillId() const {
  // Takes the id from the first TankSkill row. Any gap in the table gives 0, which
  // OnClickCommonCell treats as no attack, and the log notes it only once because every press
  // comes through here.
  TablePtr cfg = NamedTables::Get("CrossCountryWarConfig");
  if (cfg && cfg->is_object()) {
    auto it = cfg->find("TankSkill");
    if (it != cfg->end() && it->is_array() && !it->empty()) {
      if (auto id = FieldInt<int>(it->front(), "id")) return *id;
    }
  }
  if (engine::logging::FirstTime("MainuiSkillBar TankSkill"))
    Log("MainuiSkillBar: CrossCountryWarConfig has no TankSkill");
  return 0;
}

void MainuiSkillBar::OnClickCommonCell() {
  // The whole press is dropped during the common cooldown. Otherwise there are three cases: in a
  // tank the tank's skill is prepared and aimed, on foot a target is attacked, and on foot without
  // a target the role's default skill is merely prepared.
  if (!common_cell_ || common_cell_->IsInCD()) return;
  common_cell_->PlayExteriorEffect();
  MainRole* role = GetMainRole();
  if (!role) return;
  // A positive value of this attribute means the role sits in a tank; SetSkillByTank uses the same
  // test.
  if (RoleAttr(OBJ_ATTR::PROP_ACTOR_MONSTER_PROP_ID) > 0) {
    const int tank_skill = TankSkillId();
    if (tank_skill <= 0) return;
    role->SetPrepareSkill(tank_skill);
    if (SceneObj* target = role->GetCanAtkTarget()) {
      role->ClearPathInfo();
      role->SetIsAutoFight(false);
      AttackTarget(target);
    }
    return;
  }
  if (SceneObj* target = role->GetCanAtkTarget()) {
    // Path and auto-fight are ended before the target is selected, so neither steers the role away
    // from the player's choice.
    role->ClearPathInfo();
    role->SetIsAutoFight(false);
    AttackTarget(target);
    return;
  }
  role->SetPrepareSkill(role->GetDefaultSkill());
}

void MainuiSkillBar::OnClickCommonUp() {
  if (common_cell_) common_cell_->PlayUpEffect();
  // When nobody fits, the role plays the yellow area effect so the player sees that the swipe was
  // taken; OnClickCommonDown does the same in red for monsters.
  if (!SelectObj(SceneObjType::Role, SelectType::ModeSelect)) {
    if (MainRole* role = GetMainRole()) role->PlaySlectAreaEffect(ResPath::GetBigPainting("select_area_yellow"));
  }
}

void MainuiSkillBar::OnClickCommonDown() {
  if (common_cell_) common_cell_->PlayDownEffect();
  if (!SelectObj(SceneObjType::Monster, SelectType::Enemy)) {
    if (MainRole* role = GetMainRole()) role->PlaySlectAreaEffect(ResPath::GetBigPainting("select_area_red"));
  }
}

// Steps through the fitting objects, nearest first, one for each call. With A, B and C at 1, 2 and
// 3 tiles, four calls give A, B, C and A again. Returns null if nothing fits, which callers use to
// show the area effect.
SceneObj* MainuiSkillBar::SelectObj(int obj_type, SelectType selection) {
  Scene* scene = Scene::Instance;
  MainRole* role = GetMainRole();
  if (!scene || !role) return nullptr;
  struct Candidate {
    SceneObj* obj;
    int distance;
  };
  std::vector<Candidate> kept;
  const TilePoint at = role->GetLogicPos();
  for (SceneObj* obj : scene->GetObjListByType(obj_type)) {
    bool pass = true;
    switch (selection) {
      case SelectType::Friend:
        pass = scene->IsFriend(*obj);
        break;
      case SelectType::Enemy:
        pass = scene->IsEnemy(*obj);
        break;
      case SelectType::ModeSelect:
        pass = scene->IsCanSelecetByMode(*obj);
        break;
      case SelectType::Alive:
        pass = !obj->IsDead();
        break;
    }
    // Fully transparent objects are passed over, so the player does not select something unseen.
    if (!pass || obj->GetObjAlpha() <= 0) continue;
    kept.push_back({obj, TileDistance(obj->GetLogicPos(), at)});
  }
  if (kept.empty()) return nullptr;
  // Equal distances in id order, so a replayed run picks the same.
  std::stable_sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.obj->GetObjId() < b.obj->GetObjId();
  });
  // The ids already picked are kept per object type, so swiping through monsters does not disturb
  // the round through roles.
  std::set<std::int64_t>& picked = select_obj_group_list_[obj_type];
  SceneObj* choice = nullptr;
  for (const Candidate& c : kept) {
    if (!picked.count(c.obj->GetObjId())) {
      choice = c.obj;
      break;
    }
  }
  if (!choice) {
    // Everyone in range has had a turn, so a new round starts at the nearest. The set is cleared
    // before that id goes in, which leaves the nearest as the only one picked.
    choice = kept.front().obj;
    picked.clear();
  }
  picked.insert(choice->GetObjId());
  role->DoSelectSceneObj(choice->GetObjId(), false);
  return choice;
}

// ---- auto-fight, target boards, pickup ----

void MainuiSkillBar::OnClickAutoFight() {
  // Changes only the role's state; the pictures follow in OnGuajiTypeChange, so they are also
  // right when something else switches auto-fight.
  if (arrow_point_) arrow_point_->SetVisible(false);
  MainRole* role = GetMainRole();
  if (!role) return;
  role->ToggleAutoFight();
}

void MainuiSkillBar::OnGuajiTypeChange() {
  if (!img_auto_fight_) return;
  MainRole* role = GetMainRole();
  const bool on = role && role->GetIsAutoFight();
  if (on && arrow_point_) arrow_point_->SetVisible(false);
  img_auto_fight_->LoadTexture(ResPath::GetSkillIcon(on ? "auto_fight_cancel" : "auto_fight"));
  img_state_->LoadTexture(ResPath::GetMainui(on ? "fight_icon2" : "fight_icon"));
  // The animation node is made on the first change and then reused; switching off stops it without
  // removing it.
  if (!play_eff_) {
    play_eff_ = engine::AnimSprite::Create();
    img_auto_fight_->AddChild(play_eff_, 999);
  }
  if (on) {
    play_eff_->SetPosition(img_auto_fight_->GetContentSize().width / 2, 35);
    const AnimPath path = ResPath::GetEffectUiAnimPath(ResPath::MiningEffect);
    play_eff_->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  } else {
    play_eff_->Stop();
  }
  // Any change of auto-fight ends the halo that asked the player to use it.
  CancelAutoFightRemindEffect();
}

void MainuiSkillBar::OnTargetClick() { TargetTap(Scene::Instance ? Scene::Instance->GetSceneId() : 0); }

// Flips between the boards when targets may be looked at, and otherwise goes to the NPC board. The
// event is fired even if the value stays the same. The scene id is a parameter so that OnChangMap
// can pass the scene being entered.
void MainuiSkillBar::TargetTap(int scene_id) {
  target_toggle = can_look_target ? !target_toggle : true;
  // Where roles are masked the boards stay on the NPC board.
  if (IsMaskRoleChangeScene(scene_id)) target_toggle = true;
  GlobalEventSystem::Fire(MainUIEventType::TARGET_TOGGLE_CHANGE, target_toggle);
}

void MainuiSkillBar::OnPickupClick() {
  MainRole* role = GetMainRole();
  if (!role || !Scene::Instance) return;
  // With a free bag slot the role walks to the chosen drop and resumes fighting afterwards. With a
  // full bag, no drop or no way to it, the press turns auto-fight on instead.
  if (ItemData::Instance && ItemData::Instance->GetEmptyNum() > 0) {
    const TilePoint p = role->GetLogicPos();
    if (auto drop = Scene::Instance->SelectMinRemindFallItem(p.x, p.y, p.x, p.y)) {
      if (role->LeaveFor(Scene::Instance->GetSceneId(), drop->logic_pos.x, drop->logic_pos.y,
                         MoveEndType::PickItemAutoFight, drop->obj_id))
        return;
    }
  }
  role->SetIsAutoFight(true);
}

// ---- ride ----

void MainuiSkillBar::FlushRideBtn() {
  MainuiSkillBarBtn* btn = GetBtn("ride_horse_state");
  if (!btn || !RoleData::Instance) return;
  // The lookup gives two worn mount ids; one of them above 0 is enough to show the button.
  const auto [first, second] = RoleData::Instance->GetWearIdByType(FASHION_TYPE::Mount);
  btn->SetVisible(first > 0 || second > 0);
}

void MainuiSkillBar::SetRideState() {
  if (MainuiSkillBarBtn* btn = GetBtn("ride_horse_state"))
    btn->SetWord(RoleAttr(OBJ_ATTR::ACTOR_MOUNT_APPEARANCE) > 0 ? "icon_ride_word2" : "icon_ride_word");
}

void MainuiSkillBar::OnRideHorse() {
  MainuiSkillBarBtn* btn = GetBtn("ride_horse_state");
  if (!btn) return;
  if (Scene::Instance && Scene::Instance->IsNotRide()) {
    ErrorRemind(Language::Text("Role", "MountForbidden"));
    return;
  }
  if (btn->IsInCD()) {
    ErrorRemind(Language::Text("Common", "OperateTooQuick"));
    return;
  }
  // The cooldown starts before the mount is looked up, so a press that ends in the no-mount notice
  // also blocks the next one for a while.
  btn->SetCDTime(Status::NowTime + kRideCd);
  if (!RoleData::Instance) return;
  auto [mount_id, second] = RoleData::Instance->GetWearIdByType(FASHION_TYPE::Mount);
  int source = 0;
  // The second id wins over the first and is reported as source 1: ids 5 and 8 ask for mount 8
  // with source 1, while 5 and 0 ask for mount 5 with source 0.
  if (second > 0) {
    mount_id = second;
    source = 1;
  }
  const bool riding = RoleData::Instance->IsEntityState(EntityState::StateRide);
  if (mount_id > 0) {
    // Operation 2 is sent while riding and 1 otherwise, so the same button mounts and dismounts.
    if (RoleCtrl::Instance) RoleCtrl::Instance->RideMountOperateReq(riding ? 2 : 1, mount_id, source);
  } else if (!riding) {
    ErrorRemind(Language::Text("Role", "NoMount"));
  }
}

// ---- stones and HP ----

void MainuiSkillBar::ChangeTransmit() {
  // The two buttons stand at the same position, so exactly one may be visible; the arrow swaps
  // them.
  transmit_item_type = transmit_item_type == 1 ? 2 : 1;
  if (auto* b = GetBtn("auto_huicheng_btn")) b->SetVisible(transmit_item_type == 1);
  if (auto* b = GetBtn("auto_suiji_btn")) b->SetVisible(transmit_item_type == 2);
}

void MainuiSkillBar::OpenBagShop() {
  if (!ViewManager::Instance) return;
  // The bag view is opened first and then told to switch to its shop.
  ViewManager::Instance->Open(ViewName::Bag);
  ViewManager::Instance->FlushView(ViewName::Bag, TabIndex::bag_bag, "change_shop");
}

// The index is shared by DELIVERY_T and kShortcutBtns, so the two lists must keep the same order.
// The shop opens only if the item is not in the bag; an item that is still cooling down does not
// open it.
void MainuiSkillBar::UseShortcut(std::size_t which) {
  if (!UseBagItem(SettingData::DELIVERY_T[which])) OpenBagShop();
}

void MainuiSkillBar::OnUseHuicheng() { UseShortcut(0); }
void MainuiSkillBar::OnUseSuiji() { UseShortcut(1); }

void MainuiSkillBar::OnUseRecoveryHp() {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // Before this server day the button does nothing; CheackByPassDay shows the lock picture under
  // the same condition.
  if (day < OpenRecoveryHpDay) return;
  // At full HP a notice appears and the item is kept.
  if (RoleAttr(OBJ_ATTR::CREATURE_HP) == RoleAttr(OBJ_ATTR::CREATURE_MAX_HP)) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(ServerTip("COM0134"));
    return;
  }
  UseShortcut(2);
}

void MainuiSkillBar::CheackByPassDay() {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  if (hp_lock_pic_) hp_lock_pic_->SetVisible(day < OpenRecoveryHpDay);
}

// Writes the number of each shortcut item held and greys the button at 0. A grey button can still
// be pressed and then leads to the bag's shop.
void MainuiSkillBar::FlushShortcutBtns() {
  for (std::size_t i = 0; i < kShortcutBtns.size(); ++i) {
    MainuiSkillBarBtn* btn = GetBtn(kShortcutBtns[i]);
    if (!btn) continue;
    const std::int64_t n = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(SettingData::DELIVERY_T[i]) : 0;
    btn->SetRemindNumTxt(n, 66, 68);
    btn->SetGrey(n <= 0);
  }
}

// ---- bag notices ----

void MainuiSkillBar::OnItemChange(int item_id) {
  // Called for any bag change, whatever the item, so the counts and the bubble are refreshed each
  // time. Only the two cases below depend on the id.
  for (auto& cell : cell_list_) cell->FlushByItemId(item_id);
  FlushShortcutBtns();
  SetBagCapacityTip();
  if (item_id >= 2501 && item_id <= 2506) {
    ResourceCardDataChangeCallback();
  } else if (CrystalSkillOf(item_id) > 0 && cross_violent_btn_) {
    // The activity cell holds the item while at least one is left and becomes empty when the last
    // is gone.
    const bool held = ItemData::Instance && ItemData::Instance->GetItemNumInBagById(item_id) > 0;
    cross_violent_btn_->SetData(held ? std::optional<SkillCellData>(SkillCellData{false, SKILL_BAR_TYPE::ITEM, item_id})
                                     : std::nullopt);
  }
}

void MainuiSkillBar::OnItemCdChange(int item_id) {
  if (!BagCtrl::Instance) return;
  for (std::size_t i = 0; i < kShortcutBtns.size(); ++i) {
    if (SettingData::DELIVERY_T[i] != item_id) continue;
    if (MainuiSkillBarBtn* btn = GetBtn(kShortcutBtns[i]))
      btn->SetCDTime(BagCtrl::Instance->GetCdTargetTimeByItemId(item_id));
  }
  // Every item cell is read again, not just those holding item_id, while a shortcut button is
  // updated only for its own item.
  for (auto& cell : cell_list_) {
    const auto& data = cell->GetData();
    if (data && !data->show_add_btn && data->type == SKILL_BAR_TYPE::ITEM)
      cell->SetCDTime(BagCtrl::Instance->GetCdTargetTimeByItemId(data->id));
  }
}

void MainuiSkillBar::SetBagCapacityTip() {
  if (!bag_tip_bubble_) return;
  // The resource card bubble has priority: while it shows, the one about bag space stays hidden.
  if (resource_card_full_remind_ && resource_card_full_remind_->IsVisible()) {
    bag_tip_bubble_->SetVisible(false);
    return;
  }
  // Without item data the count equals the limit, so no warning appears.
  const int free = ItemData::Instance ? ItemData::Instance->GetEmptyNum() : kBagLowGrids;
  bag_tip_bubble_->SetVisible(free < kBagLowGrids);
}

void MainuiSkillBar::ResourceCardDataChangeCallback() {
  if (!resource_card_full_remind_ || !ItemData::Instance) return;
  bool full = false;
  for (const auto& [grid, item] : ItemData::Instance->GetBagItemDataList()) {
    // One card whose durability has reached its maximum is enough to show the bubble.
    if (item && item->stdItem && item->stdItem->type == ItemType::itResourceCard &&
        item->durability >= item->durability_max) {
      full = true;
      break;
    }
  }
  resource_card_full_remind_->SetVisible(full);
  // Comes last because it reads the visibility just set.
  SetBagCapacityTip();
}

// The flag is true when the role may act: touches are on and nothing is grey. False blocks the
// cells and the common attack.
void MainuiSkillBar::OnParallizeChange(bool flag) {
  for (auto& cell : cell_list_) {
    cell->GetMtView().TextureLayout()->SetTouchEnabled(flag);
    cell->SetGrey(!flag);
  }
  if (common_cell_) {
    common_cell_->GetMtView().TextureLayout()->SetTouchEnabled(flag);
    common_cell_->SetGrey(!flag);
  }
}

// Passes the few attributes this part depends on to the method that reads them again; other keys
// are ignored.
void MainuiSkillBar::OnRoleDataChangeBack(int key) {
  if (key == OBJ_ATTR::ACTOR_BAG_GRID_COUNT) SetBagCapacityTip();
  else if (key == OBJ_ATTR::PROP_ACTOR_MONSTER_PROP_ID) SetSkillByTank();
  else if (key == OBJ_ATTR::PROP_ACTOR_USING_SHOW_FATION3) FlushRideBtn();
  else if (key == OBJ_ATTR::ACTOR_MOUNT_APPEARANCE) SetRideState();
}

// ---- visibility ----

bool MainuiSkillBar::IsChiJiScene() const {
  return Scene::Instance && Scene::Instance->GetSceneId() == CrossEatChickenCfg::SceneId();
}

void MainuiSkillBar::OnToggle(bool open) {
  if (!mt_layout_skill_) return;
  // Whatever an earlier toggle left running is stopped first. A pending hide timer in particular
  // would make a cluster that has just come back disappear.
  img_auto_fight_->StopAllActions();
  mt_layout_skill_->stopAllActions();
  toggle_timer_.Cancel();
  // Stored inverted: true means the skill cluster is out and the nav is closed. OnChangMap reads
  // it before showing the cluster again.
  is_toggle = !open;
  MainuiSkillBarBtn* bag = GetBtn("bag_btn");
  if (!open) {
    const bool hidden_scene = IsGradeTest() || IsChiJiScene();
    mt_layout_skill_->setVisible(!hidden_scene);
    img_auto_fight_->SetVisible(!hidden_scene && !isChiJi);
    mt_layout_skill_->runAction(
        engine::Spawn::Create({engine::FadeIn::Create(kToggleSeconds),
                               engine::MoveTo::Create(kToggleSeconds, {global_x_ - 86, global_y_ + 90})}));
    if (bag) bag->SetVisible(true);
  } else {
    mt_layout_skill_->runAction(
        engine::Spawn::Create({engine::FadeOut::Create(kToggleSeconds),
                               engine::MoveTo::Create(kToggleSeconds, {global_x_ + 200, global_y_})}));
    // Hiding waits for the fade to end, since a hidden layout would cut it off. On a screen 1136
    // wide the layout meanwhile slides from (1040, 120) to (1326, 30).
    toggle_timer_ = GlobalTimerQuest::AddDelayTimer(
        [this] {
          mt_layout_skill_->setVisible(false);
          img_auto_fight_->SetVisible(false);
        },
        kToggleSeconds);
    if (bag) bag->SetVisible(false);
  }
  OnToggleEventBack();
}

// While the nav is open the switch and its ring are hidden, and the red flag on them has to
// follow.
void MainuiSkillBar::OnToggleEventBack() {
  const bool nav_open = MainuiCtrl::Instance && MainuiCtrl::Instance->mainui_navbtn_is_toggle;
  if (switch_img_bg_) switch_img_bg_->SetVisible(!nav_open);
  if (switch_icon_bg_) switch_icon_bg_->SetVisible(!nav_open);
  CheckRemindGroupChange();
}

void MainuiSkillBar::SetToggle() {
  if (IsChiJiScene()) {
    ErrorRemind("本场景不可进行此操作");
    return;
  }
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetMainuiNavBtnToggle(!MainuiCtrl::Instance->mainui_navbtn_is_toggle);
}

// One red flag stands for all the listed groups, so their counts are summed. It stays off while
// the nav is open and on a cross server.
void MainuiSkillBar::CheckRemindGroupChange() {
  if (!tips_pic_) return;
  int sum = 0;
  if (RemindManager::Instance)
    for (std::string_view group : kRemindIconList) sum += RemindManager::Instance->GetRemindGroup(group);
  const bool nav_open = MainuiCtrl::Instance && MainuiCtrl::Instance->mainui_navbtn_is_toggle;
  tips_pic_->SetVisible(sum > 0 && !nav_open && !Globals().IS_ON_CROSSSERVER);
}

// Each group has one place to show: the bag button, the upgrade button or the nav switch. Groups
// known to none of them are ignored.
void MainuiSkillBar::RemindGroupChange(const std::string& group, int count) {
  if (group == kBagGroup) {
    if (auto* bag = GetBtn("bag_btn")) bag->SetRemindVisible(count > 0);
  } else if (group == kNavFuncGroup) {
    SetUpPowerBtnVisible(count > 0);
  } else if (std::find(kRemindIconList.begin(), kRemindIconList.end(), group) != kRemindIconList.end()) {
    CheckRemindGroupChange();
  }
}

void MainuiSkillBar::SetVisible(bool flag) {
  if (mt_layout_skill_) mt_layout_skill_->setVisible(flag);
}

// Only the bag has a button here; for other views an empty node is returned.
XuiUiNode MainuiSkillBar::OnGetUiNode(std::string_view view_name) const {
  if (view_name != ViewName::Bag) return {};
  MainuiSkillBarBtn* bag = GetBtn("bag_btn");
  return bag ? XuiUiNode{bag->GetNode(), true} : XuiUiNode{};
}

void MainuiSkillBar::ActAutoFightRemindEffect() {
  if (img_auto_fight_ && UiInstanceMgr::Instance)
    UiInstanceMgr::Instance->AddCircleEffect(img_auto_fight_.get(), {0, 0}, ResPath::GetMainui("btn_bound_light_1"), 0,
                                             25);
}

void MainuiSkillBar::CancelAutoFightRemindEffect() {
  if (img_auto_fight_ && UiInstanceMgr::Instance) UiInstanceMgr::Instance->DelCircleEffect(img_auto_fight_.get());
}

void MainuiSkillBar::OnChangMap(int scene_id, int /*scene_type*/) {
  if (!mt_layout_skill_) return;
  const bool chiji = scene_id == CrossEatChickenCfg::SceneId();
  // Remembered for OnToggle, which must keep auto-fight hidden in this scene.
  isChiJi = chiji;
  img_auto_fight_->SetVisible(!chiji);
  if (auto* b = GetBtn("target_icon")) b->SetVisible(!chiji);
  if (auto* b = GetBtn("fetch_icon")) b->SetVisible(!chiji);
  if (arrow_point_) arrow_point_->SetVisible(false);
  if (IsGradeTest()) {
    mt_layout_skill_->setVisible(false);
    img_auto_fight_->SetVisible(false);
  } else if (!chiji && !IsCrossTableScene("CrossSixthPersonalityCfg", scene_id) && is_toggle) {
    // Brings back a cluster that an earlier scene had hidden, but only if the nav is closed;
    // otherwise the cells would appear beside the open nav.
    mt_layout_skill_->setVisible(true);
    img_auto_fight_->SetVisible(!isChiJi);
  }
  const bool violent = CrossViolentChallengeCtrl::IsCrossViolentChallengeMap(scene_id);
  CheckNeedAutoShowTargetPanel(scene_id);
  // Runs after the automatic opening above, so where roles are masked the NPC board has the last
  // word.
  if (IsMaskRoleChangeScene(scene_id)) TargetTap(scene_id);
  cross_violent_btn_->GetMtView().setVisible(violent);
  // Leaving the activity empties the cell, so its item does not turn up again on the next visit.
  if (!violent) cross_violent_btn_->SetData(std::nullopt);
}

// Some boss scenes open the board of attackable targets by themselves for low levels.
void MainuiSkillBar::CheckNeedAutoShowTargetPanel(int scene_id) {
  // Does nothing if the board of targets is already chosen, so no second event is fired.
  if (!target_toggle || !BossHeadCfg::AutoOpensTargetPanel(RoleAttr(OBJ_ATTR::CREATURE_LEVEL), scene_id)) return;
  target_toggle = false;
  GlobalEventSystem::Fire(MainUIEventType::TARGET_TOGGLE_CHANGE, false);
}

void MainuiSkillBar::SetSkillByTank() {
  if (cell_list_.empty()) return;
  // Kept in a member so that OnSkillBarChange does not bring the cells back while the role is in
  // the tank.
  in_tank_ = RoleAttr(OBJ_ATTR::PROP_ACTOR_MONSTER_PROP_ID) > 0;
  if (in_tank_) {
    for (auto& cell : cell_list_) cell->GetMtView().setVisible(false);
    common_cell_->ChangeTankPic(true);
    take_off_tank_pic_->SetVisible(true);
    return;
  }
  // After leaving the tank the skill mode decides: the fixed mode shows every arc cell, the
  // turning mode only those in view.
  if (skillModel == 2) {
    for (int i = 1; i <= CELL_COUNT; ++i) GetCell(i)->GetMtView().setVisible(true);
  } else {
    UpdatePos();
  }
  GetCell(kFixedSkill)->GetMtView().setVisible(SkillData::Instance && SkillData::Instance->GetSkill(kFixedSkill));
  common_cell_->ChangeTankPic(false);
  take_off_tank_pic_->SetVisible(false);
}

// ---- upgrade list ----

void MainuiSkillBar::SetUpPowerBtnVisible(bool show) {
  // A reminder alone is not enough: the button also needs the normal HUD mode, a scene off the
  // cross server and the minimum level. The halo is started and stopped here, so it stays in step
  // with the button.
  MainuiSkillBarBtn* btn = GetBtn("uppower_icon");
  if (!btn) return;
  const bool simple = MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel();
  const bool visible =
      show && !simple && !Globals().IS_ON_CROSSSERVER && RoleAttr(OBJ_ATTR::CREATURE_LEVEL) >= kUpPowerLevel;
  btn->SetVisible(visible);
  if (visible) PlayExteriorEffect();
  else StopExteriorEffect();
}

void MainuiSkillBar::OnChangeModel() {
  const bool simple = MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel();
  if (simple) {
    SetUpPowerBtnVisible(false);
    return;
  }
  // Leaving the simple mode asks for the current count, since reminders may have changed while the
  // button was hidden.
  const int count = RemindManager::Instance ? RemindManager::Instance->GetRemindGroup(kNavFuncGroup) : 0;
  SetUpPowerBtnVisible(count > 0);
}

void MainuiSkillBar::PlayExteriorEffect() {
  // The halo doubles as its own running mark, so repeated calls do not stack effects.
  if (uppower_effect_) return;
  MainuiSkillBarBtn* btn = GetBtn("uppower_icon");
  uppower_effect_ = Centred<engine::ImageView>(ResPath::GetMainui("btn_bound_light_1"));
  uppower_effect_->SetName("uppower_icon_effect");
  uppower_effect_->SetPosition(btn->GetPosition());
  auto grow = engine::Spawn::Create({engine::ScaleTo::Create(1.2, 1.2), engine::FadeOut::Create(1.2)});
  // The callback keeps a plain pointer. A counted one would make the halo hold an action that
  // holds the halo, and it would not be freed. The action runs on the halo itself, so the pointer
  // stays valid.
  engine::ImageView* halo = uppower_effect_.get();
  // Each round grows to 1.2 while fading out; size and opacity are then put back for the next one.
  auto back = engine::CallFunc::Create([halo] {
    halo->SetScale(1);
    halo->SetOpacity(255);
  });
  uppower_effect_->RunAction(engine::RepeatForever::Create(engine::Sequence::Create({grow, back})));
  mt_layout_skill_->TextureLayout()->AddChild(uppower_effect_);
}

void MainuiSkillBar::StopExteriorEffect() {
  if (!uppower_effect_) return;
  uppower_effect_->RemoveFromParent();
  uppower_effect_ = nullptr;
}

void MainuiSkillBar::OnUppowerClick() {
  // The pop-up is built on the first click and afterwards only shown and hidden. Catcher,
  // background and list are stacked at -1, 0 and 1, so a tap on a row reaches the list first, and
  // a tap elsewhere closes the pop-up.
  if (!layout_navfunc_) {
    MainuiSkillBarBtn* btn = GetBtn("uppower_icon");
    const engine::Vec2 at = btn->GetPosition();
    layout_navfunc_ = engine::Layout::Create();
    layout_navfunc_->SetName("navfunc_layout");
    layout_navfunc_->SetAnchorPoint({0, 1});
    layout_navfunc_->SetPosition(at.x - 20, at.y + 195);
    // A screen-wide catcher under the list: a tap beside the rows closes the pop-up.
    auto catcher = engine::Layout::Create();
    catcher->SetName("navfunc_catcher");
    const auto& g = Globals().Slot<GlobalData>();
    catcher->SetContentSize({g.screen_w, g.screen_h});
    const engine::Vec2 origin = layout_navfunc_->ConvertToNodeSpace({0, 0});
    catcher->SetAnchorPoint({0, 0});
    catcher->SetPosition(origin);
    catcher->SetTouchEnabled(true);
    catcher->AddClickEventListener([this](engine::Node*) { layout_navfunc_->SetVisible(false); });
    layout_navfunc_->AddChild(catcher, -1);
    auto bg = engine::ImageView::Create(ResPath::GetMainui("chat_bg"));
    bg->SetScale9Enabled(true);
    bg->SetCapInsets({10, 17, 17, 13});
    bg->SetContentSize({190, 169});
    bg->SetAnchorPoint({0.5, 1});
    bg->SetTouchEnabled(true);
    bg->AddClickEventListener([this](engine::Node*) { layout_navfunc_->SetVisible(false); });
    layout_navfunc_->AddChild(bg, 0, "navfunc_bg");
    navfun_listview_ = std::make_unique<::ListView>();
    navfun_listview_->Create(layout_navfunc_.get(), 0, -5, 182, 156, MakeRenderFactory<NavFunCell>());
    navfun_listview_->GetView()->SetName("navfun_listview");
    navfun_listview_->GetView()->SetAnchorPoint({0.5, 1});
    navfun_listview_->GetView()->SetLocalZOrder(1);
    navfun_listview_->SetItemsInterval(4);
    navfun_listview_->SetMargin(1);
    mt_layout_skill_->EffectLayout()->AddChild(layout_navfunc_);
  }
  // Shown before the data is filled in, because ChangeNavFuncViewData hides it again when there is
  // nothing to list.
  layout_navfunc_->SetVisible(true);
  SetNavFuncViewData();
}

void MainuiSkillBar::SetNavFuncViewData() {
  if (!layout_navfunc_) return;
  navfun_data_list_.clear();
  if (RemindManager::Instance) {
    // Only reminders with a positive count that the table also knows become rows; a name without a
    // table row is dropped.
    for (const auto& [name, count] : RemindManager::Instance->GetRemindGroupCounts(kNavFuncGroup)) {
      if (count <= 0) continue;
      if (auto row = ClientNavFunCfg::Get(name)) navfun_data_list_.push_back({name, *row, row->sortIndex});
    }
  }
  // The stable sort keeps rows with the same sortIndex in the order the reminders came in.
  std::stable_sort(navfun_data_list_.begin(), navfun_data_list_.end(),
                   [](const NavFunRow& a, const NavFunRow& b) { return a.sortIndex < b.sortIndex; });
  ChangeNavFuncViewData();
}

void MainuiSkillBar::ChangeNavFuncViewData() {
  if (!layout_navfunc_) return;
  navfun_listview_->SetDataList(navfun_data_list_);
  navfun_listview_->JumpToTop();
  // An empty list closes the pop-up and takes the upgrade button away with it.
  if (navfun_data_list_.empty()) {
    layout_navfunc_->SetVisible(false);
    SetUpPowerBtnVisible(false);
  }
}

void MainuiSkillBar::OnNavFuncOpen(const NavFunRow& row) {
  if (ViewManager::Instance) {
    // A row without a view_index opens the view without naming a tab; the extra flush then uses
    // tab 0.
    const std::optional<int> tab = row.cfg.view_index.empty() ? std::nullopt : TabIndex::Find(row.cfg.view_index);
    ViewManager::Instance->Open(row.cfg.view_name, tab);
    if (!row.cfg.param.empty())
      ViewManager::Instance->FlushView(row.cfg.view_name, tab.value_or(0), row.cfg.param, {{"teshu_eq", "teshu_eq"}});
  }
  if (layout_navfunc_) layout_navfunc_->SetVisible(false);
}

// The row is taken out of the data even if the pop-up was never built; only the redraw needs it.
void MainuiSkillBar::OnNavFuncDelete(const std::string& remind_name) {
  std::erase_if(navfun_data_list_, [&](const NavFunRow& r) { return r.remind_name == remind_name; });
  if (layout_navfunc_) ChangeNavFuncViewData();
}

void MainuiSkillBar::OnTakeOffTank() {
  if (FengShanWarfareCtrl::Instance)
    FengShanWarfareCtrl::Instance->GetFengShanWarfareTakeTank(FengShanWarfareCtrl::kLeaveTank);
}

// ---- neighbours ----

bool MainuiSkillBar::UseBagItem(int item_id) {
  // True means that the bag holds the item, not that using it succeeded.
  ItemPtr item = ItemData::Instance ? ItemData::Instance->GetItem(item_id) : nullptr;
  if (!item) return false;
  // The bag refuses silently while the item's cooldown group runs.
  if (BagCtrl::Instance) BagCtrl::Instance->SendUseItemByItem(*item);
  return true;
}

// Returns 0 for ordinary items and without the activity's data, so callers test for a value above
// 0.
int MainuiSkillBar::CrystalSkillOf(int item_id) const {
  if (!CrossViolentChallengeData::Instance) return 0;
  return CrossViolentChallengeData::Instance->IsSkillItem(item_id).value_or(0);
}

bool MainuiSkillBar::IsGradeTest() const { return SceneLogic::GetFubenType() == FubenType::GradeTest; }

// The number goes into the text of the bag bubble; 0 stands for a missing table or field.
int MainuiSkillBar::ClientVipRecycleLevel() {
  TablePtr cfg = NamedTables::Get("ClientVipLimitCfg");
  if (!cfg || !cfg->is_object()) return 0;
  return FieldInt<int>(*cfg, "Recycle").value_or(0);
}
