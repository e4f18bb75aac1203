/*
 * Offers the attack modes allowed in the current scene and passes the pick to the server
 * controller. The first click builds the layout from ModeList; later clicks flip its visibility,
 * so the list stays as built until DeleteMe. A picked row goes through OnSelectAttackMode, which
 * may ask for confirmation, to Send. That path leaves atk_mode alone: SetAttackMode stores the new
 * value, and the marks follow it while the menu is visible.
 */
#include "game/mainui/mainui_atk_mode_menu.h"

#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/common/colours.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/kunshouzhidou/kun_shou_zhi_dou_ctrl.h"
#include "game/common/attack_mode.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/scene/scene.h"
#include "runtime/script_globals.h"

void MainuiAtkModeRender::Create(double w, double h, int mode, std::string text) {
  // CreateChild reads these fields, so they are filled in before Build.
  width = w;
  height = h;
  atk_mode = mode;
  desc = std::move(text);
  SetContentSize({width, height});
  SetAnchorPoint({0, 1});
  Build();
}

void MainuiAtkModeRender::CreateChild() {
  auto icon = engine::ImageView::Create(ResPath::GetMainui("md_" + std::to_string(atk_mode)));
  icon->SetName("atk_mode_icon");
  icon->SetAnchorPoint({0, 0.5});
  icon->SetPosition(10, height / 2);
  AddChild(icon, 1);

  const COLOR3B colour = ATTACKMODE_COCOR3B.Find(atk_mode).value_or(COLOR3B::WHITE);
  desc_text_ = engine::Text::Create(desc, 20);
  desc_text_->SetName("atk_mode_desc");
  desc_text_->SetTextColor({colour.r, colour.g, colour.b});
  desc_text_->SetAnchorPoint({0, 0.5});
  desc_text_->SetPosition(70, height / 2);
  AddChild(desc_text_, 2);

  auto line = engine::ImageView::Create(ResPath::GetMainui("h_line1"));
  line->SetName("atk_mode_line");
  line->SetScale9Enabled(true);
  line->SetContentSize({width, 1});
  line->SetAnchorPoint({0, 1});
  line->SetPosition(0, height);
  AddChild(line, 3);

  highlight_ = engine::ImageView::Create(ResPath::GetMainui("fight_model_desc_select"));
  highlight_->SetName(kHighlightName);
  highlight_->SetScale9Enabled(true);
  highlight_->SetContentSize({280, 35});
  highlight_->SetAnchorPoint({0, 0.5});
  highlight_->SetPosition(0, height / 2);
  // OnSelectChange does nothing while there is no highlight, so a selection made earlier is picked
  // up here.
  highlight_->SetVisible(is_select);
  AddChild(highlight_, 4);
}

void MainuiAtkModeRender::OnSelectChange(bool selected) {
  if (highlight_) highlight_->SetVisible(selected);
}

// The first matching test wins, and off the cross server the scene is not looked at. In a
// cross-server beast battle the head bar gets three modes, while the HP/MP bar falls through to
// the four of the home list.
std::vector<int> MainuiAtkModeMenu::ModeList(Kind kind, bool on_cross_server, int scene_id) {
  using namespace AttackMode;
  const std::vector<int> home{PEACE, TEAM, GUILD, ALL};
  if (!on_cross_server) return home;
  const std::vector<int> land_war{6, TEAM, ALL};
  if (CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(scene_id)) return land_war;
  if (IsDaYanTaMap(scene_id)) return {ALL, 7};
  // Only the head bar's menu has lists of its own for the beast battle and the endless trial.
  if (kind == Kind::HeadBar && (KunShouZhiDouCtrl::IsKunShouZhiDouMap(scene_id) ||
                                CrossServiceZongHengDaLuCtrl::IsCrossEndlessTrainScene(scene_id)))
    return land_war;
  return home;
}

std::string MainuiAtkModeMenu::ModeText(int mode) {
  const std::string key = std::to_string(mode);
  // A mode without an entry is shown by its number, so the row still has a text.
  if (auto text = Language::GetByKey("Mainui", "AttackModeText", key)) return *text;
  if (engine::logging::FirstTime("AttackModeText " + key)) Log("MainuiAtkModeMenu: no AttackModeText for mode ", mode);
  return key;
}

// A missing scene, role or role data counts as unprotected, so the pick then goes out unasked.
bool MainuiAtkModeMenu::HasNewbieProtection() {
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  const MainRoleVo* vo = role ? role->GetVo() : nullptr;
  if (!vo) return false;
  for (const BuffVo& buff : vo->buff_list)
    if (buff.buff_type == kNewbieBuffType) return true;
  return false;
}

MainuiAtkModeMenu::MainuiAtkModeMenu(Kind kind, std::string name_prefix)
    : kind_(kind), name_prefix_(std::move(name_prefix)) {}

MainuiAtkModeMenu::~MainuiAtkModeMenu() { DeleteMe(); }

void MainuiAtkModeMenu::Build(engine::Node* parent, engine::Vec2 button_pos, int z) {
  const bool cross = Globals().IS_ON_CROSSSERVER;
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  modes_ = ModeList(kind_, cross, scene_id);
  // Four modes give a height of 144. The rows below step by 35, with their tops at 144, 109, 74
  // and 39, which leaves 4 units free at the bottom.
  const double height = kRowStep * static_cast<double>(modes_.size());

  layout_atk_mode = engine::Layout::Create();
  layout_atk_mode->SetName(name_prefix_ + "atk_mode_menu");
  layout_atk_mode->SetContentSize({kWidth, height});
  layout_atk_mode->SetAnchorPoint({0, 1});
  if (kind_ == Kind::HeadBar) {
    layout_atk_mode->SetPosition(button_pos.x - 24, button_pos.y - 15);  // hangs below the button
  } else {
    // The anchor is the top-left corner, so the added height puts the lower edge 20 above the
    // button position.
    layout_atk_mode->SetPosition(button_pos.x - 24, button_pos.y + 20 + height);  // opens upward
  }

  // Under the rows, a screen-sized transparent layer: a touch outside the rows hides the menu.
  engine::GameScene* scene = engine::GameScene::Current();
  const engine::Size screen = scene ? scene->GetScreenSize() : engine::Size{1136, 640};
  auto mask = engine::Layout::Create();
  mask->SetName(name_prefix_ + "atk_mode_mask");
  mask->SetContentSize(screen);
  mask->SetTouchEnabled(true);
  mask->AddClickEventListener([this](engine::Node*) { Hide(); });
  layout_atk_mode->AddChild(mask, 0);
  // Attached before the mask is placed, because the conversion to the layout's own space depends
  // on its ancestors.
  parent->AddChild(layout_atk_mode, z);
  // The layer covers the screen wherever the menu hangs.
  mask->SetPosition(layout_atk_mode->ConvertToNodeSpace({0, 0}));

  auto bg = engine::ImageView::Create(ResPath::GetMainui("chat_bg"));
  bg->SetName(name_prefix_ + "atk_mode_bg");
  bg->SetScale9Enabled(true);
  bg->SetContentSize({kWidth, height});
  bg->SetAnchorPoint({0, 0});
  layout_atk_mode->AddChild(bg, 1);

  for (std::size_t i = 0; i < modes_.size(); ++i) {
    const int mode = modes_[i];
    auto row = engine::MakeRef<MainuiAtkModeRender>();
    row->Create(kRowWidth, kRowHeight, mode, ModeText(mode));
    row->SetName(name_prefix_ + "atk_mode_row_" + std::to_string(mode));
    row->SetPosition(0, height - kRowHeight * static_cast<double>(i));
    // The row owns this listener; a counted reference in it would keep the row alive through
    // itself.
    MainuiAtkModeRender* raw = row.get();
    row->AddClickEventListener([this, raw](engine::Node*) { OnSelectAttackMode(raw); });
    layout_atk_mode->AddChild(row, 2);
    atk_mode_item_list[mode] = row;
  }
}

void MainuiAtkModeMenu::OnClickAttackMode(engine::Node* parent, engine::Vec2 button_pos, int z) {
  // Once a layout exists, the arguments are ignored and the click just flips it.
  if (!layout_atk_mode) {
    if (!parent) return;
    Build(parent, button_pos, z);
  } else {
    layout_atk_mode->SetVisible(!layout_atk_mode->IsVisible());
  }
  // Runs after the flip because it skips a hidden menu; marks that went stale while hidden are
  // renewed on opening.
  FlushAttackSelectState();
}

void MainuiAtkModeMenu::Send(int mode) {
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->SendSetAttackMode(mode);
  Hide();
}

void MainuiAtkModeMenu::OnSelectAttackMode(MainuiAtkModeRender* row) {
  if (!row) return;
  const int mode = row->GetAtkMode();
  if (mode != GameEnum::ATTACK_MODE_PEACE && HasNewbieProtection()) {
    if (!mode_alert) {
      mode_alert = ViewPtr<Alert>(new Alert());
      mode_alert->SetLableString(Language::Text("Common", "XinshouModeChangeTips"));
    }
    // The dialog is reused, so its callback is replaced on each pick to carry the latest mode.
    // Nothing is sent until it is confirmed.
    mode_alert->SetOkFunc([this, mode] { Send(mode); });
    mode_alert->Open();
    return;
  }
  Send(mode);
}

void MainuiAtkModeMenu::SetAttackMode(int mode) {
  atk_mode = mode;
  FlushAttackSelectState();
}

void MainuiAtkModeMenu::FlushAttackSelectState() {
  if (!IsShown()) return;
  // Clearing comes first so that one row at most ends up marked. A mode outside the list leaves
  // none marked.
  for (auto& [mode, row] : atk_mode_item_list) row->SetSelect(false);
  auto it = atk_mode_item_list.find(atk_mode);
  if (it != atk_mode_item_list.end()) it->second->SetSelect(true);
}

void MainuiAtkModeMenu::Hide() {
  if (layout_atk_mode) layout_atk_mode->SetVisible(false);
}

bool MainuiAtkModeMenu::IsShown() const { return layout_atk_mode && layout_atk_mode->IsVisible(); }

void MainuiAtkModeMenu::DeleteMe() {
  // The dialog's callback and the layout's listeners capture this menu, so both are let go here.
  // With the layout null again, the next click builds anew with a list for the scene of that
  // moment.
  mode_alert.reset();
  atk_mode_item_list.clear();
  if (layout_atk_mode) layout_atk_mode->RemoveFromParent();
  layout_atk_mode = nullptr;
}
