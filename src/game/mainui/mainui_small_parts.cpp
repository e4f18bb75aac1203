/*
 * Builds and refreshes the HUD elements along the bottom of the screen: the experience strip, the
 * pet, red bag and super member icons, and a low-frame-rate tip made on demand. The constructor
 * binds the role-info event, then Init creates the widgets under the root and binds the other
 * events. The handlers keep little state of their own: they re-read the data singletons and the
 * cross-server flag and set the widgets from them. Handlers can run while widgets are still null,
 * so many begin with a null check.
 */
#include "game/mainui/mainui_small_parts.h"

#include <algorithm>
#include <cmath>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "game/common/colours.h"
#include "game/mainui/hud_centred.h"
#include "game/mainui/hud_colour.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/level_red_bag/level_red_bag_data.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/pet/pet_ctrl.h"
#include "game/pet/pet_event_type.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/super_member/super_member_data.h"
#include "game/super_member/vip_welfare_type.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/script_globals.h"

namespace {

// Group names that RemindGroupChange matches to pick the icon whose reminder it sets.
constexpr std::string_view kLevelRedBagGroup = "LevelRedBag";
constexpr std::string_view kSuperMemberGroup = "SuperMember";

// Falls back to 1136 x 640 while no scene is current, so layouts still get a usable width.
engine::Size ScreenSize() {
  engine::GameScene* scene = engine::GameScene::Current();
  return scene ? scene->GetScreenSize() : engine::Size{1136, 640};
}

bool OnCross() { return Globals().IS_ON_CROSSSERVER; }

// Makes the record that OnClickIcon later reads back: view_name is the view it opens, and
// click_no_eff tells it to remove the pulse on a click.
FunIconCfgPtr IconRecord(const char* res, std::string_view view) {
  FunIconCfg cfg;
  cfg.res = res;
  cfg.view_name = std::string(view);
  cfg.area = "top2";
  cfg.click_no_eff = true;
  cfg.remind = true;
  return std::make_shared<const FunIconCfg>(std::move(cfg));
}

// NewHeroConfig's level fields; nothing, logged once, when the table lacks them.
std::optional<int> NewHeroLevel(const char* section, const char* key) {
  TablePtr t = NamedTables::Get("NewHeroConfig");
  // v walks down the table as a pointer; null at a step means that level is missing or is not an
  // object, and the lookup ends in the log line.
  const nlohmann::json* v = t && t->is_object() ? &*t : nullptr;
  if (v && section) {
    auto it = v->find(section);
    v = it != v->end() && it->is_object() ? &*it : nullptr;
  }
  if (v) {
    // A field that is present but does not read as an integer falls through and is reported like a
    // missing one.
    if (auto it = v->find(key); it != v->end())
      if (auto n = ReadInt(*it)) return n;
  }
  if (engine::logging::FirstTime(std::string("NewHeroConfig.") + key))
    Log("[MainuiSmallParts] NewHeroConfig has no ", key);
  return std::nullopt;
}

// True just for the change that passes the threshold. With level 50, 49 to 50 and 48 to 52 both
// count, while 50 to 51 does not. A missing level gives false, so an absent table field triggers
// nothing.
bool Crossed(std::optional<int> level, std::int64_t old_level, std::int64_t new_level) {
  return level && old_level < *level && new_level >= *level;
}

}  // namespace

// Role info may arrive before Init. SetExpProgValue then returns on the null exp_prog without
// using up is_first_set_exp, so the first value actually drawn is still placed without a tween.
MainuiSmallParts::MainuiSmallParts(MainuiView* view) : MainuiPart(view) {
  InitTopRight();
  InItSupplyContention();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
}

// Virtual dispatch no longer reaches a derived class here, and the qualified name makes that
// plain. DeleteMe has to tolerate this second run after an explicit call.
MainuiSmallParts::~MainuiSmallParts() { MainuiSmallParts::DeleteMe(); }

void MainuiSmallParts::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  if (!root) return;
  InitTopRightUi();
  InitSupplyContentionUi();
  InitOther();
  // Bound last, so that the handlers find the widgets already built.
  InitEvent();
}

void MainuiSmallParts::DeleteMe() {
  DeleteTopRight();
  // exp_prog_bar works on the raw pointer given to SetView, so it is torn down while exp_prog
  // still holds the widget.
  exp_prog_bar.DeleteMe();
  MainuiPart::DeleteMe();
}

// A strip of full screen width, 300 high, at the lower left of the root. The caller owns it. The
// experience bar and the icons get separate strips so that OnChangeModel can slide the bar away
// and leave the icons in place.
std::unique_ptr<MainuiMultiLayout> MainuiSmallParts::BottomLayout(const char* name) {
  auto layout = MainuiMultiLayout::CreateMultiLayout(0, 0, {0, 0}, {ScreenSize().width, 300}, root_, 2);
  layout->SetName(name);
  return layout;
}

void MainuiSmallParts::InitOther() {
  const engine::Size screen = ScreenSize();
  const double centre = screen.width / 2;
  layout_exp = BottomLayout("layout_exp");
  layout_pet = BottomLayout("layout_pet");
  layout_level_red_bag = BottomLayout("layout_level_red_bag");
  layout_super_member = BottomLayout("layout_super_member");

  auto exp_bg = engine::ImageView::Create(ResPath::GetMainui("exp_bg"));
  exp_bg->SetName("exp_bg");
  exp_bg->SetScale9Enabled(true);
  exp_bg->SetContentSize({screen.width, 31});
  exp_bg->SetAnchorPoint({0, 0});
  layout_exp->TextureLayout()->AddChild(exp_bg, 0);
  exp_prog = engine::LoadingBar::Create(ResPath::GetMainui("exp_prog"), 0);
  exp_prog->SetName("exp_prog");
  exp_prog->SetScale9Enabled(true);
  // Starting at x 60, this leaves 60 free at both ends: on a screen 1136 wide the bar is 1016 long
  // and runs from 60 to 1076.
  exp_prog->SetContentSize({screen.width - 120, 10});
  exp_prog->SetAnchorPoint({0, 0.5});
  exp_prog->SetPosition(60, 15);
  layout_exp->TextureLayout()->AddChild(exp_prog, 1);
  exp_prog_bar.SetView(exp_prog.get());
  exp_prog_bar.SetTotalTime(kExpTotalTime);
  exp_prog_bar.SetTailEffect(HandleRenderUnit::CreateEffect(std::to_string(kExpTailEffect)), {kExpTailOffsetX, 0});

  text_exp_desc = engine::Text::Create("", 20);
  text_exp_desc->SetName("text_exp_desc");
  text_exp_desc->SetAnchorPoint({1, 0.5});
  text_exp_desc->SetPosition(centre + 70, 15);
  layout_exp->TextLayout()->AddChild(text_exp_desc, 1);
  text_exp_percent = engine::Text::Create("", 20);
  text_exp_percent->SetName("text_exp_percent");
  text_exp_percent->SetAnchorPoint({0, 0.5});
  // The description ends at centre + 70 and the percentage starts at centre + 74, so the gap stays
  // 4 however long either text grows.
  text_exp_percent->SetPosition(centre + 74, 15);
  text_exp_percent->SetTextColor(HudColour(COLOR3B::YELLOW));
  layout_exp->TextLayout()->AddChild(text_exp_percent, 1);

  petIcon = std::make_unique<MainUiIcon>(60, 60);
  petIcon->Create(layout_pet.get());
  petIcon->SetName("small_pet_icon");
  petIcon->SetBgFramePath(ResPath::GetMainui("icon_bg1"));
  // 280 rather than 300 right of the centre: further right the arc's lowest skill cell covers it.
  petIcon->SetPosition(centre + 280, 40);
  petIcon->AddClickEventListener([this](MainUiIcon*) { OpenClosePet(); });
  // Hidden until ChangePetIcon finds a pet level id; the first check is made at the end of this
  // method.
  petIcon->SetVisible(false);

  level_red_bag_icon = MainUiIcon::CreateMainuiIcon(layout_level_red_bag.get(), "171",
                                                    IconRecord("171", ViewName::LevelRedBagView), "icon_bg1");
  level_red_bag_icon->SetName("small_level_red_bag_icon");
  // 130 rather than 220 right of the centre: further right the skill bar's fixed ninth cell covers it.
  level_red_bag_icon->SetPosition(centre + 130, 165);
  level_red_bag_icon->AddClickEventListener([this](MainUiIcon* icon) { OnClickIcon(icon); });
  level_red_bag_icon->PlayIconEffect(MainUiIconbar::icon_effecId);

  super_member_icon = MainUiIcon::CreateMainuiIcon(layout_super_member.get(), "192",
                                                   IconRecord("192", ViewName::SuperMemberView), "icon_bg1");
  super_member_icon->SetName("small_super_member_icon");
  super_member_icon->SetBgFrameImgVisible(false);
  super_member_icon->SetPosition(centre - 300, 60);
  super_member_icon->AddClickEventListener([this](MainUiIcon* icon) { OnClickIcon(icon); });
  super_member_icon->PlayIconEffect(MainUiIconbar::icon_effecId);

  // Here just the cross-server flag decides. Whether the data wants these icons shown is applied
  // by the first UpdateRedBagIcon or UpdateSuperMemberIcon.
  level_red_bag_icon->SetVisible(!OnCross());
  super_member_icon->SetVisible(!OnCross());
  OnCheckCrossService();
}

void MainuiSmallParts::InitEvent() {
  Bind(PetEventType::PET_SPIRIT_DATA_UPDATE, [this] { ChangePetIcon(); });
  Bind(PetEventType::PET_DATA_UPDATE, [this] { ChangePetIcon(); });
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
       [this](int key, std::int64_t value, std::int64_t old) { RoleDataChangeCallback(key, value, old); });
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
  Bind(WelfareEventType::LEVEL_RED_BAG_DATA_CHANGE, [this] { UpdateRedBagIcon(); });
  Bind(VipWelfareType::SUPER_MEMBER_DATA_CHANGE, [this] { UpdateSuperMemberIcon(); });
  Bind(OtherEventType::PASS_DAY, [this] { OnPassDay(); });
}

void MainuiSmallParts::ChangeShowState(bool show) {
  show_menu = show;
  ChangeTopRightShowState(show);
}

void MainuiSmallParts::OnRecvMainRoleInfo() {
  if (RoleData::Instance) SetExpProgValue(RoleData::Instance->GetExp(), RoleData::Instance->GetMaxExp());
  OnOccpuyChange();
}

std::optional<std::string> MainuiSmallParts::ExpPercentText(std::int64_t exp, std::int64_t max_exp) {
  // There is no share to show without a positive maximum; SetExpProgValue then leaves both the bar
  // and the texts as they were.
  if (max_exp <= 0) return std::nullopt;
  // Hundredths of a percent, cut: 2/3 reads 66.66, never 66.67.
  std::int64_t hundredths = 10000;
  if (exp < max_exp) {
    // Floating point keeps exp * 10000 from overflowing 64 bits for large values. Negative
    // experience counts as 0, and the min below guards against a share rounded up past the cap.
    const long double share = static_cast<long double>(std::max<std::int64_t>(exp, 0)) * 10000 / max_exp;
    hundredths = std::min<std::int64_t>(10000, static_cast<std::int64_t>(std::floor(share)));
  }
  std::string text = std::to_string(hundredths / 100);
  const std::int64_t frac = hundredths % 100;
  // Trailing zeros are dropped but a leading one is kept: 1250 gives "(12.5%)", 1205 gives
  // "(12.05%)" and 5000 gives "(50%)".
  if (frac != 0) {
    text += '.';
    text += static_cast<char>('0' + frac / 10);
    if (frac % 10 != 0) text += static_cast<char>('0' + frac % 10);
  }
  return "(" + text + "%)";
}

void MainuiSmallParts::SetExpProgValue(std::int64_t exp, std::int64_t max_exp) {
  std::optional<std::string> percent_text = ExpPercentText(exp, max_exp);
  if (!percent_text || !exp_prog) return;
  const double percent = std::min(100.0, 100.0 * static_cast<double>(exp) / static_cast<double>(max_exp));
  // The first value is set directly, so the bar does not sweep up from empty when the role's data
  // first arrives.
  if (is_first_set_exp) {
    exp_prog_bar.SetPercent(percent);
    is_first_set_exp = false;
  } else {
    // A lower share means a new level: the bar starts again from empty.
    if (percent < exp_prog_bar.GetPercent()) {
      exp_prog_bar.StopTween();
      // Going from 95 to 3, the bar drops to 0 and then grows to 3 instead of shrinking backwards.
      exp_prog_bar.SetPercent(0);
    }
    exp_prog_bar.SetPercent(percent, true);
  }
  // The raw numbers are shown uncapped: 120 of 100 reads "EXP: 120/100" beside "(100%)".
  text_exp_desc->SetString("EXP: " + std::to_string(exp) + "/" + std::to_string(max_exp));
  text_exp_percent->SetString(*percent_text);
}

void MainuiSmallParts::UpdateRedBagIcon() {
  if (!level_red_bag_icon) return;
  if (OnCross()) {
    level_red_bag_icon->SetVisible(false);
    return;
  }
  // Without its data singleton the icon is hidden.
  level_red_bag_icon->SetVisible(LevelRedBagData::Instance && LevelRedBagData::Instance->IsShowLevelRedBagIcon());
}

void MainuiSmallParts::UpdateSuperMemberIcon() {
  if (!super_member_icon) return;
  if (OnCross()) {
    super_member_icon->SetVisible(false);
    return;
  }
  super_member_icon->SetVisible(SuperMemberData::Instance && SuperMemberData::Instance->IsShowSuperMemberIcon());
  UpdateCanShowActiveFlag();
}

void MainuiSmallParts::UpdateCanShowActiveFlag() {
  if (!super_member_icon) return;
  // Missing data counts as type 0, the case that shows the marker.
  const int type = SuperMemberData::Instance ? SuperMemberData::Instance->GetRoleSuperMemberType() : 0;
  if (type == 0) {
    // A marker already visible is pulsing, so leave it alone; otherwise each data or level event
    // would restart the animation.
    if (super_member_icon->GetCornerImg() && super_member_icon->GetCornerImg()->IsVisible()) return;
    super_member_icon->SetCornerImgPath(ResPath::GetMainui("word_no_active"));
    // Fetched again because the corner image may not have existed before its path was set.
    engine::ImageView* corner = super_member_icon->GetCornerImg();
    if (!corner) return;
    corner->SetVisible(true);
    const engine::Size size = super_member_icon->GetContentSize();
    super_member_icon->SetCornerImgPos(engine::Vec2{size.width / 2, size.height / 2});
    // An endless action must be stopped before another starts, or the two would fight over the
    // scale. Stopping can leave the image part-way shrunk, hence the reset to 1.
    corner->StopAllActions();
    corner->SetScale(1);
    corner->RunAction(engine::RepeatForever::Create(
        engine::Sequence::Create({engine::ScaleTo::Create(0.5, 0.8), engine::ScaleTo::Create(0.5, 1.0)})));
  } else if (engine::ImageView* corner = super_member_icon->GetCornerImg()) {
    // Hiding the marker also re-arms the visibility check above, so the pulse can start again if
    // the type returns to 0.
    corner->StopAllActions();
    corner->SetVisible(false);
  }
}

void MainuiSmallParts::ChangePetIcon() {
  if (!petIcon) return;
  if (OnCross()) {
    petIcon->SetVisible(false);
    return;
  }
  const PetRecord record = PetData::Instance ? PetData::Instance->petData() : PetRecord{};
  petIcon->SetVisible(record.pet_level_id != 0);
  // State 0 picks one picture and every other state the second; icon and caption share the number
  // and so stay a pair.
  const std::string res = record.pet_state == 0 ? "35" : "36";
  petIcon->SetIconPath(ResPath::GetMainui("icon_" + res + "_img"));
  petIcon->SetBottomPath(ResPath::GetMainui("icon_" + res + "_word"));
}

void MainuiSmallParts::OnPassDay() { UpdateSuperMemberIcon(); }

void MainuiSmallParts::OnCheckCrossService() { ChangePetIcon(); }

void MainuiSmallParts::OnClickIcon(MainUiIcon* icon) {
  FunIconCfgPtr record = icon ? icon->GetData() : nullptr;
  // A null icon or one without a record does nothing.
  if (!record) return;
  // The pulse goes for good once the entry has been opened.
  if (record->click_no_eff) icon->RemoveIconEffect();
  if (ViewManager::Instance) ViewManager::Instance->Open(record->view_name, record->view_index);
}

// Switches the pet between state 0 and 1. On a cross server, or in the scene CrossEatChickenCfg
// names, it shows a floating tip and leaves the state alone.
void MainuiSmallParts::OpenClosePet() {
  if (OnCross()) {
    SysMsgCtrl::Float(Language::Text("Common", "OnCrossServerTip"));
    return;
  }
  if (Scene::Instance && Scene::Instance->GetSceneId() == CrossEatChickenCfg::SceneId()) {
    SysMsgCtrl::Float(Language::Text("ChiJi", "petAlert"));
    return;
  }
  const int state = PetData::Instance ? PetData::Instance->petData().pet_state : 0;
  PetCtrl::ChangePetState(state == 0 ? 1 : 0);
  // Re-reads the data at once; if the state changes there later, the pet events bring the icon up
  // to date.
  ChangePetIcon();
}

void MainuiSmallParts::RoleDataChangeCallback(int key, std::int64_t value, std::int64_t old) {
  if (key == OBJ_ATTR::CREATURE_LEVEL) {
    // A null section reads the field from the top level of the table, while the next lookup goes
    // into "ElfExperience".
    if (Crossed(NewHeroLevel(nullptr, "givingHero"), old, value)) PetCtrl::ChangePetState(1);
    if (Crossed(NewHeroLevel("ElfExperience", "playerLevel"), old, value) && ViewManager::Instance)
      ViewManager::Instance->Open(ViewName::SpiritTyStart);
    // Re-read on every level change, whether or not a threshold was crossed.
    UpdateRedBagIcon();
    UpdateSuperMemberIcon();
  }
  // A VIP change refreshes the corner marker but not the icon's visibility.
  if (key == OBJ_ATTR::ACTOR_VIP_FLAG) UpdateCanShowActiveFlag();
}

void MainuiSmallParts::RemindGroupChange(const std::string& group, int count) {
  MainUiIcon* icon = group == kLevelRedBagGroup   ? level_red_bag_icon.get()
                     : group == kSuperMemberGroup ? super_member_icon.get()
                                                  : nullptr;
  // The count is reduced to a flag: 7 pending items give 1, and zero or less clears it. Other
  // groups match no icon and are ignored.
  if (icon) icon->SetRemindNum(count > 0 ? 1 : 0);
}

void MainuiSmallParts::OnChangeModel() {
  if (!layout_exp) return;
  // Quick toggling would otherwise leave an earlier move running against the new one.
  layout_exp->stopAllActions();
  const bool simple = MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel();
  // The target is an absolute position, so repeated calls do not add up: the strip goes to y -240
  // in simple mode and back to 0 outside it.
  layout_exp->MoveTo(kSimpleMoveTime, 0, simple ? kSimpleExpY : 0);
}

void MainuiSmallParts::SetShieldingDescIconVisble(bool flag) {
  if (!layout_lowfps) {
    // The tip is built on the first request to show it. Hiding it before then creates nothing, and
    // later calls just switch its visibility.
    if (!flag || !root_) return;
    layout_lowfps = MainuiMultiLayout::CreateMultiLayout(130, 100, {0.5, 0.5}, {240, 30}, root_, 100);
    layout_lowfps->SetName("layout_lowfps");
    auto bg = engine::ImageView::Create(ResPath::GetCommon("img9_119"));
    bg->SetName("lowfps_bg");
    bg->SetScale9Enabled(true);
    bg->SetContentSize({240, 30});
    bg->SetAnchorPoint({0, 0});
    layout_lowfps->EffectLayout()->AddChild(bg, 0);
    auto text = Centred<engine::Text>(Language::Text("Mainui", "HideLayoutTips"), 18);
    text->SetName("lowfps_text");
    text->SetPosition(120, 15);
    layout_lowfps->EffectLayout()->AddChild(text, 1);
  }
  layout_lowfps->setVisible(flag);
}
