/*
 * Runs the sprite page inside a window it does not own: level, attributes, soul cost, stars, and a
 * two-door cover shown at level 0. The buttons just send a request; the page changes when the
 * role's level attribute changes and OnAttrChange hears of it. That either repaints through
 * UpdateSoulInfo or, while the cover is up, slides the doors apart first and repaints at the end.
 * InitPage must come first, and DeleteMe ends the binding and the door actions.
 */
#include "game/activity/activity_sprite_page.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_view.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/object_event_type.h"
#include "game/guide/guide_ctrl.h"
#include "game/role/role_data.h"
#include "game/role_cycle/role_cycle_ctrl.h"
#include "game/role_cycle/role_cycle_data.h"
#include "runtime/format_text.h"

namespace {

constexpr double kAttrFontSize = 20;
constexpr double kEffectScale = 2;

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

}  // namespace

int ActivitySpritePage::StarCount(std::int64_t level, int step_num) {
  if (level <= 0) return 0;
  if (step_num <= 0) step_num = RoleCycleData::kDefaultStepNum;
  // A level that is a whole multiple of the step shows full stars instead of none. With a step of
  // 10, level 23 leaves 3, while level 20 leaves 0 and becomes kStars. The cap matters when the
  // step is larger than kStars.
  const int r = static_cast<int>(level % step_num);
  return std::min(r == 0 ? kStars : r, kStars);
}

void ActivitySpritePage::InitPage(XuiBaseView* window) {
  view = window;
  if (!view) return;
  XUI::AddClickEventListener(view->GetNode("btn_active"), [](engine::Node*) { RoleCycleCtrl::CycleReq(); });
  XUI::AddClickEventListener(view->GetNode("btn_upgrade"), [](engine::Node*) { RoleCycleCtrl::CycleReq(); });
  // Binds just once even if InitPage runs again. The handler captures this, so DeleteMe must reset
  // it before the page goes away.
  if (cycle_evt_handler.get() == 0)
    cycle_evt_handler = ScopedBinding(GlobalEventSystem::Bind(
        ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) { OnAttrChange(key); }));
}

void ActivitySpritePage::UpdateData(const nlohmann::json& /*param_t*/) {
  if (!view) return;
  door_l = view->GetNode("door_l");
  door_r = view->GetNode("door_r");
  // Home positions are read while the doors are at rest; read in mid-slide, a shifted x would
  // become the place they return to.
  if (!doors_moving_) {
    if (door_l) origl_pos_x = door_l->GetPosition().x;
    if (door_r) origr_pos_x = door_r->GetPosition().x;
  }
  if (auto* cover = dynamic_cast<engine::Layout*>(view->GetNode("layout_active"))) {
    // Clipping cuts off whatever the cover's children draw past its edge.
    cover->SetClippingEnabled(true);
    cover->SetTouchEnabled(true);
  }
  UpdateSoulInfo();
}

void ActivitySpritePage::UpdateSoulInfo() {
  if (!view || !view->GetNode("layout_sprite")) return;
  // The upper limit is INT_MAX - 1 so that lv + 1, used below for the next level, cannot overflow.
  const std::int64_t level = std::clamp<std::int64_t>(RoleAttr(OBJ_ATTR::ACTOR_CYCLE_LEVEL), 0, INT_MAX - 1);
  const int lv = static_cast<int>(level);
  const std::vector<std::vector<AttrRecord>> attrs = RoleCycleData::GetCycleAttrAddCfgByProf();
  auto attrs_of = [&](int l) -> const std::vector<AttrRecord>* {
    // A level outside the table and one with no attributes both give null, which the callers turn
    // into a text: none for the current level, top level for the next.
    return l >= 0 && l < static_cast<int>(attrs.size()) && !attrs[static_cast<std::size_t>(l)].empty()
               ? &attrs[static_cast<std::size_t>(l)]
               : nullptr;
  };
  if (auto* pre = view->GetNode<engine::RichText>("pre_attr")) {
    const auto* a = attrs_of(lv);
    RichTextUtil::ParseRichText(pre, a ? RoleData::FormatAttrContent(*a) : Language::Text("Common", "No"),
                                kAttrFontSize);
  }
  if (auto* next = view->GetNode<engine::RichText>("next_attr")) {
    const auto* a = attrs_of(lv + 1);
    AttrColours colours;
    colours.value_str_color = C3b2Str(COLOR3B::GREEN);
    RichTextUtil::ParseRichText(next,
                                a ? RoleData::FormatAttrContent(*a, colours) : Language::Text("Common", "AlreadyTopLv"),
                                kAttrFontSize, COLOR3B::BRIGHT_GREEN);
  }
  if (auto* t = view->GetNode<engine::Text>("pre_soul")) t->SetString(RoleCycleData::GetCycleName(lv));
  if (auto* t = view->GetNode<engine::Text>("next_soul")) t->SetString(RoleCycleData::GetCycleName(lv + 1));

  const std::int64_t soul = RoleAttr(OBJ_ATTR::ACTOR_CYCLE_SOUL);
  // No cost entry for the next level means the top is reached: the bar stays at 100 and the label
  // says so.
  const auto cost = RoleCycleData::GetCycleUpgradeConsumCfg(lv + 1);
  double percent = 100;
  auto* label = view->GetNode<engine::Text>("label_exp");
  if (cost) {
    // The bar and the label use the first cost entry alone.
    const int need = cost->front().count;
    percent = SoulPercent(soul, need);
    if (label) label->SetString(FormatText(Language::Text("Activity", "ActiveExp"), soul, need));
  } else if (label) {
    label->SetString(Language::Text("Common", "AlreadyTopLv"));
  }
  if (auto* bar = view->GetNode<engine::LoadingBar>("active_exp")) bar->SetPercent(percent);
  const bool can_raise = RoleCycleCtrl::Instance && RoleCycleCtrl::Instance->OnRecvMainRoleInfo();
  if (auto* btn = view->GetNode<engine::Button>("btn_upgrade")) {
    btn->SetEnabled(can_raise);
    btn->SetBright(can_raise);
  }
  if (engine::Node* dot = view->GetNode("upgrade_red_point")) dot->SetVisible(can_raise);
  // The cast gives null when the host is another kind of window, and the tab's mark is then left
  // alone.
  if (auto* window = dynamic_cast<ActivityView*>(view)) window->FlushSpriteTabRemind();

  const int stars = StarCount(level, RoleCycleData::GetStepNum());
  for (int i = 1; i <= kStars; ++i)
    if (engine::Node* star = view->GetNode("star_" + std::to_string(i))) star->SetVisible(i <= stars);

  engine::Node* cover = view->GetNode("layout_active");
  // This hides the cover as soon as the level is above 0, so the door slide has to run before this
  // method does.
  if (cover) cover->SetVisible(level == 0);
  if (level > 0) {
    engine::Node* holder = view->GetNode("layout_eff");
    // The sprite is made once and kept; later calls restart its animation on the same node.
    if (!play_eff && holder) {
      play_eff = engine::AnimSprite::Create();
      play_eff->SetName("sprite_level_effect");
      play_eff->SetScale(kEffectScale);
      const engine::Size s = holder->GetContentSize();
      play_eff->SetPosition(s.width / 2, s.height / 2);
      holder->AddChild(play_eff, 999);
    }
    if (play_eff) {
      const AnimPath path = ResPath::GetEffectAnimPath(kLevelEffect);
      play_eff->Stop();
      play_eff->SetAnimation(path.path, path.name, engine::kMaxLoops, FrameTime::Effect);
    }
  } else if (play_eff) {
    play_eff->Stop();
  }
  if (play_eff) play_eff->SetVisible(level > 0);

  if (cover && cover->IsVisible()) {
    if (engine::Node* btn = view->GetNode("btn_active")) {
      btn->SetVisible(true);
      // Puts the doors back to closed before the guide points at the button, in case a slide was
      // under way.
      ResetDoors();
      if (GuideCtrl::Instance) {
        GuideCtrl::Instance->SetGuideTaskWndArrowPosY(kArrowOffsetY);
        GuideCtrl::Instance->OpenGuideTaskWndView(btn);
      }
    }
  } else if (GuideCtrl::Instance) {
    GuideCtrl::Instance->SetGuideTaskWndViewVis(false);
  }
}

void ActivitySpritePage::ResetDoors() {
  doors_moving_ = false;
  for (auto [door, x] : {std::pair{door_l, origl_pos_x}, std::pair{door_r, origr_pos_x}}) {
    if (!door) continue;
    // Stopping the actions also drops the callback that would clear doors_moving_, which is why
    // the flag is cleared above.
    door->StopAllActions();
    door->SetPositionX(x);
  }
}

void ActivitySpritePage::OnAttrChange(int key) {
  if (key != OBJ_ATTR::ACTOR_CYCLE_LEVEL || !view || !view->GetNode("layout_sprite")) return;
  engine::Node* cover = view->GetNode("layout_active");
  if (cover && cover->IsVisible()) {
    // While the doors slide, further level changes are ignored; the closing callback reads the
    // level afresh, so nothing is lost.
    if (!doors_moving_) PlayDoorAnim();
    return;
  }
  UpdateSoulInfo();
}

void ActivitySpritePage::PlayDoorAnim() {
  if (GuideCtrl::Instance) GuideCtrl::Instance->SetGuideTaskWndViewVis(false);
  if (engine::Node* btn = view->GetNode("btn_active")) btn->SetVisible(false);
  if (!door_l || !door_r) {
    // Without both doors there is no slide whose end could repaint the page, so it happens at
    // once.
    UpdateSoulInfo();
    return;
  }
  doors_moving_ = true;
  ++door_openings_;
  const double w = door_l->GetContentSize().width;
  door_r->RunAction(engine::MoveBy::Create(kDoorSeconds, {w, 0}));
  // Each door moves by the left door's width, in opposite directions. Both slides last
  // kDoorSeconds, so one callback, on the left door, serves for the pair.
  door_l->RunAction(engine::Sequence::Create(
      {engine::MoveBy::Create(kDoorSeconds, {-w, 0}), engine::CallFunc::Create([this] {
         // Cleared before the repaint, so that the page counts as at rest from then on.
         doors_moving_ = false;
         UpdateSoulInfo();
         if (!view) return;
         if (engine::Node* cover = view->GetNode("layout_active")) cover->SetVisible(false);
         if (engine::Node* btn = view->GetNode("btn_active")) btn->SetVisible(true);
         // The doors return home once the cover is hidden, so the jump is not seen and the next
         // opening starts closed.
         for (auto [door, x] : {std::pair{door_l, origl_pos_x}, std::pair{door_r, origr_pos_x}})
           if (door) door->SetPositionX(x);
       })}));
}

void ActivitySpritePage::DeleteMe() {
  // The binding goes first so that no attribute change reaches a page being taken down. The door
  // actions must stop before the pointers are cleared, because their callback uses this.
  cycle_evt_handler.Reset();
  if (door_l) door_l->StopAllActions();
  if (door_r) door_r->StopAllActions();
  play_eff.reset();
  door_l = door_r = nullptr;
  doors_moving_ = false;
  // A null view makes UpdateData, UpdateSoulInfo and OnAttrChange return at once.
  view = nullptr;
}
