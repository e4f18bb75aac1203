/*
 * Runs the festival icons that float over the game screen and handles their taps. The pulse icons
 * share one base: each subclass passes a Spot with its layout entry, place and tap action, the
 * base places the root on the first load, and opening triggers a flush that starts the pulse. The
 * red-envelope icon adds a gate that opens or closes it from an event flag and a level flag. The
 * inspiration icon stands apart: it asks for confirmation through an alert and shows a countdown
 * fed by SetData.
 */
#include "game/activity/activity_icon_view/activity_icon_views.h"

#include <algorithm>
#include <climits>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/game_scene.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {

constexpr int kIconZ = -1;

// The icon's root at x = half the screen width plus the offset and at y on the screen; the
// window's holder stands at the screen's centre.
void Place(XuiBaseView& view, std::string_view layout, double x_offset, double y) {
  engine::Node* area = view.GetNode(layout);
  engine::GameScene* scene = engine::GameScene::Current();
  if (!area || !area->GetParent() || !scene) return;
  const engine::Size screen = scene->GetScreenSize();
  // A node's position is relative to its parent, so the screen point is converted first. On a
  // screen 1280 wide an offset of -237 gives x = 640 - 237 = 403, which keeps the icon at the same
  // distance from the middle on any width.
  area->SetPosition(area->GetParent()->ConvertToNodeSpace({screen.width / 2 + x_offset, y}));
}

}  // namespace

// ---- pulse icons ----

FestivalPulseIconView::FestivalPulseIconView(Spot spot) : spot_(std::move(spot)) {
  zorder = kIconZ;
  can_penetrate = true;
  def_index = 0;
  // The parameter has been moved from by now, so the body must read the member spot_.
  if (!spot_.sheet.empty()) texture_path_list = {spot_.sheet};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", spot_.entry, {0}}};
}

void FestivalPulseIconView::LoadCallBack(int /*tab*/, int loaded_times) {
  // A repeated load callback must not attach the tap listener a second time.
  if (loaded_times != 1) return;
  XUI::AddClickEventListener(GetNode("btn_find_boss"), [this](engine::Node*) { OnFindBossBtnClick(); });
  Place(*this, spot_.layout, spot_.x_offset, spot_.y);
}

void FestivalPulseIconView::OpenCallBack() { Flush(); }

void FestivalPulseIconView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  // Undoes the hiding that CloseCallBack does for icons with hide_btn_on_close_ set.
  if (engine::Node* btn = GetNode(kHolder)) btn->SetVisible(true);
  PlayIconEffect(MainUiIconbar::icon_effecId, std::nullopt, std::nullopt, kEffectScale);
}

void FestivalPulseIconView::PlayIconEffect(int effect_id, std::optional<engine::Vec2> pos, std::optional<int> loops,
                                           std::optional<double> scale) {
  engine::Node* holder = GetNode(kHolder);
  if (!holder) return;
  // Flushes can repeat while the icon is open, so an existing sprite is reused. The scale is
  // applied only at creation; position and animation are set anew on each call.
  if (!icon_effect) {
    icon_effect = engine::AnimSprite::Create();
    icon_effect->SetName(spot_.layout + "_effect");
    icon_effect->SetScale(scale.value_or(kDefaultScale));
    holder->AddChild(icon_effect, 0);
  }
  engine::Vec2 at{};
  if (pos) {
    at = *pos;
  } else if (engine::Node* root = GetNode(spot_.layout)) {
    // The centre is taken from the root layout's size but used as a point inside the holder: a
    // root of 100 by 60 gives (50, 30).
    const engine::Size s = root->GetContentSize();
    at = {s.width / 2, s.height / 2};
  }
  icon_effect->SetPosition(at);
  const AnimPath path = ResPath::GetEffectUiAnimPath(effect_id);
  icon_effect->SetAnimation(path.path, path.name, loops.value_or(engine::kMaxLoops), kEffectFrame);
}

void FestivalPulseIconView::CloseCallBack() {
  if (!icon_effect) return;
  // The holder keeps its child as well, so dropping the reference alone would leave the old pulse
  // on show beside the one made by the next flush.
  icon_effect->RemoveFromParent();
  icon_effect.reset();
  if (hide_btn_on_close_)
    if (engine::Node* btn = GetNode(kHolder)) btn->SetVisible(false);
}

void FestivalPulseIconView::ReleaseCallBack() { icon_effect.reset(); }

void FestivalPulseIconView::OnFindBossBtnClick() {
  // Calling an empty std::function throws, so a Spot without an action makes the tap do nothing.
  if (spot_.tap) spot_.tap();
}

CaiShenBossView::CaiShenBossView()
    : FestivalPulseIconView({14, "layout_cai_shen_boss", -237, 155, "", [] {
                               if (BossCtrl::Instance) BossCtrl::Instance->CSFlyToCaiShenReq();
                             }}) {}

NianShouBossView::NianShouBossView()
    : FestivalPulseIconView(
          {15, "layout_nian_shou_boss", -237, 205, "", [] { ActivityCtrl::DoTelActionByTelId(kTeleId); }}) {}

MoonItemRainIconView::MoonItemRainIconView()
    : FestivalPulseIconView(
          {21, "layout_moon_item_rain_icon", -237, 205, "", [] { ActivityCtrl::DoTelActionByTelId(kTeleId); }}) {}

MoonMonsterRainIconView::MoonMonsterRainIconView()
    : FestivalPulseIconView(
          {22, "layout_moon_monster_rain_icon", -237, 205, "", [] { ActivityCtrl::DoTelActionByTelId(kTeleId); }}) {}

// ---- red envelope ----

NewYearRedPackView::NewYearRedPackView()
    : FestivalPulseIconView({16, "layout_red_pack", -302, 155, "res/xui/fuben.png", [] {
                               if (ViewManager::Instance)
                                 ViewManager::Instance->Open(ViewName::SpringFireworkRedEnvelopRob);
                             }}) {
  hide_btn_on_close_ = true;
  // The handler captures this, so the binding sits in a member and goes away with the view.
  open_state_binding_ = ScopedBinding(GlobalEventSystem::Bind(BackStageActivityEventType::SPRING_FIREWORK_OPEN_STATE,
                                                              [this](bool state) { RedPackDataBack(state); }));
}

NewYearRedPackView::~NewYearRedPackView() = default;

void NewYearRedPackView::RedPackDataBack(bool state) {
  act_open_state = state;
  SetViewOpenState();
}

void NewYearRedPackView::SetIsLevelMatch() {
  // The result is stored, not watched: call this again whenever the level changes. Level 199 fails
  // and 200 passes; without role data the role counts as too low.
  is_level_match = RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= kLevel;
  SetViewOpenState();
}

void NewYearRedPackView::SetViewOpenState() {
  // The level outranks the event: a role below it closes an open icon even while the activity
  // runs. The activity flag is still remembered, so a later SetIsLevelMatch can open the icon
  // without a new event. The IsOpen checks make repeated calls harmless.
  if (!is_level_match) {
    if (IsOpen()) Close();
    return;
  }
  if (act_open_state && !IsOpen()) Open();
  if (!act_open_state && IsOpen()) Close();
}

// ---- inspiration ----

YearMonsterInspireView::YearMonsterInspireView()
    : countdown_([this] { return IsLoaded() ? GetNode<engine::Text>("djs_boss_inspire") : nullptr; }) {
  zorder = kIconZ;
  can_penetrate = true;
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", 17, {0}}};
}

// The countdown's callback captures this, so it must stop before the view is gone.
YearMonsterInspireView::~YearMonsterInspireView() { countdown_.Cancel(); }

void YearMonsterInspireView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  XUI::AddClickEventListener(GetNode("btn_inspire_boss"), [this](engine::Node*) { OnInspireBtnClick(); });
  if (auto* t = GetNode<engine::Text>("djs_boss_inspire")) t->EnableOutline({0, 0, 0}, 1);
  if (!alert_box) {
    alert_box = MakeView<Alert>();
    alert_box->SetShowCheckBox(true);
  }
  Place(*this, "layout_boss_inspire", -18, 135);
}

void YearMonsterInspireView::OpenCallBack() {
  if (ActivityCtrl::Instance) ActivityCtrl::Instance->CheckBossInspireState(0);
}

void YearMonsterInspireView::ReleaseCallBack() {
  alert_box.reset();
  countdown_.Cancel();
}

std::string YearMonsterInspireView::CostText() {
  TablePtr cfg = GetServerTable("BossBattleFieldCfg");
  // Points into the table held by cfg, so cfg has to stay in scope until the last read of power.
  const nlohmann::json* power = nullptr;
  if (cfg && cfg->is_object())
    if (auto it = cfg->find("powerAdd"); it != cfg->end() && it->is_object()) power = &*it;
  std::optional<ItemPrice> price;
  if (power)
    if (auto c = power->find("consume"); c != power->end() && c->is_array() && !c->empty())
      price = ItemData::ConsumePrice((*c)[0]);
  // Missing configuration does not stop the text: the price count and the gain fall back to 0 and
  // the item name to an empty string.
  const int gain = power ? FieldInt<int>(*power, "valueAdd").value_or(0) : 0;
  return FormatText(Language::Text("OperateActivity", "BossInspireCost"), price ? price->count : 0,
                    price ? price->name : std::string(), gain);
}

void YearMonsterInspireView::OnInspireBtnClick() {
  if (!alert_box) return;
  // The callback captures nothing from the view and looks the controller up when it runs, so it
  // does not depend on this window still being loaded.
  alert_box->AskUnlessTicked(CostText(), [] {
    if (ActivityCtrl::Instance) ActivityCtrl::Instance->CheckBossInspireState(1);
  });
}

void YearMonsterInspireView::SetData(const std::optional<BossInspireState>& info) {
  if (!info) return;
  // The time left is stored even when no count came with it, but the countdown runs only with one.
  // The test below is for presence, so a count of 0 still starts it. An absent record changes
  // nothing.
  countdown_.SetLeft(info->leftTime);
  curTimes = info->curTimes;
  if (!curTimes) return;
  countdown_.Run();
}
