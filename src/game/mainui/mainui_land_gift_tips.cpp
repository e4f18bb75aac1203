/*
 * Builds the notice once, hidden, and redraws it from the welfare day states, the award table and
 * the role's level when a bound event fires. Login data, a new day and a level change run the full
 * refresh, which places the layout, picks a target day and then either hides the notice or fills
 * and shows it. Achievement changes only move it, and a switch of simple mode hides or refreshes
 * it. The glow flag carries over between refreshes so that a running effect isn't restarted.
 */
#include "game/mainui/mainui_land_gift_tips.h"

#include <algorithm>

#include "config/named_tables.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/achievement_event_type.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/guide/guide_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_func_note_view.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/welfare/welfare_data.h"
#include "runtime/script_globals.h"

namespace {
bool SimpleMode() { return MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel(); }

TablePtr AwardCfg() {
  TablePtr cfg = NamedTables::Get("SevenDayAwardCfg");
  // Callers use the row count and index by number, so anything but an array is treated as no
  // table.
  return cfg && cfg->is_array() ? cfg : nullptr;
}
}  // namespace

void MainuiLandGiftTips::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  engine::Layout* tex = root ? root->TextureLayout() : nullptr;
  // Without a texture layer nothing is built or bound, which is why the other methods check the
  // layout for null.
  if (!tex) return;
  layout_ = engine::Layout::Create();
  layout_->SetName("land_gift_tips");
  layout_->SetAnchorPoint({0, 0});
  layout_->SetContentSize(kSize);
  tex->AddChild(layout_, 0);
  auto bg = engine::ImageView::Create(ResPath::GetMainui("func_note_bg"));
  bg->SetName("land_gift_tips_bg");
  bg->SetAnchorPoint({0.5, 0.5});
  bg->SetPosition(kSize.width / 2, kSize.height / 2);
  bg->SetTouchEnabled(true);
  bg->AddClickEventListener([this](engine::Node*) { OnClickBtn(); });
  layout_->AddChild(bg, 0);
  gift_ = engine::ImageView::Create(ResPath::DefTexture());
  gift_->SetName("land_gift_tips_gift");
  gift_->SetAnchorPoint({0.5, 0.5});
  gift_->SetPosition(kSize.width / 2, kSize.height / 2 + 12);
  layout_->AddChild(gift_, 1);
  desc_ = engine::Text::Create({}, 18);
  desc_->SetName("land_gift_tips_desc");
  desc_->SetTextAreaSize({156, 0});
  desc_->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  desc_->SetPosition(kSize.width / 2, 16);
  layout_->AddChild(desc_, 2);
  effect_ = engine::AnimSprite::Create();
  effect_->SetPosition(kSize.width / 2, kSize.height / 2);
  layout_->AddChild(effect_, 3);
  // Stays hidden until the first refresh, because Init itself only sets the position.
  layout_->SetVisible(false);
  Bind(WelfareEventType::SEVEN_DAYS_LOGIN_DATA_CHANGE, [this] { OnSevenDaysInfoChange(); });
  Bind(OtherEventType::TIME_DAY, [this] { OnSevenDaysInfoChange(); });
  // Of the role's attributes only the level matters here: it decides whether a claimable day
  // glows.
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
    if (key == OBJ_ATTR::CREATURE_LEVEL) OnSevenDaysInfoChange();
  });
  Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [this] { SetPos(); });
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
  SetPos();
}

void MainuiLandGiftTips::DeleteMe() {
  if (layout_) layout_->RemoveFromParent();
  layout_ = nullptr;
  gift_ = nullptr;
  desc_ = nullptr;
  effect_ = nullptr;
  MainuiPart::DeleteMe();
}

void MainuiLandGiftTips::SetPos() {
  if (!layout_) return;
  const double w = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0;
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  const bool notes_done = GuideData::GetNowFuncNoteTipData().isEnd;
  // The function notice stands left of the skill bar's right column, so the gift takes its place
  // or the place left of it, as far from it as the two would stand at the screen's edge.
  const MainuiFuncNoteView* notes = view_ ? view_->GetFuncNoteView() : nullptr;
  if (const engine::Node* cell = notes ? notes->GetCellView() : nullptr) {
    const engine::Vec2 p = cell->GetPosition();
    // While function notices remain, the gift stands 123 to the left of their cell: with the cell
    // at x 800 it goes to 677, and once they are done it takes 800 itself.
    layout_->SetPosition(notes_done ? p.x : p.x - (193 - 70), p.y);
    return;
  }
  // Fallback without a cell, measured from the right edge: with a width of 1280 and no border, x
  // is 1210 when the notices are done and 1087 before that, the same gap of 123.
  layout_->SetPosition(w - (notes_done ? 70 : 193) - VIEW_BORDER_RECT.r, h - 235);
}

// The scan ends at the first state 0, noting the first state 1 it passes. For {2, 1, 0, 0} the
// target is day 2 and the claimable day is 1; for {2, 2, 1} both are day 2.
std::optional<MainuiLandGiftTips::Target> MainuiLandGiftTips::FindTarget(const std::vector<int>& states) {
  Target t;
  std::optional<std::size_t> target;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i] == 0) {
      target = i;
      break;
    }
    if (states[i] == 1 && !t.claimable) t.claimable = i;
  }
  // Reached without a target only if no state is 0, so the last day is chosen while its state
  // isn't 2. An empty list must be ruled out before back() is called.
  if (!target && !states.empty() && states.back() != 2) target = states.size() - 1;
  if (!target) return std::nullopt;
  t.day = *target;
  return t;
}

void MainuiLandGiftTips::Hide() {
  if (layout_) layout_->SetVisible(false);
  if (effect_) effect_->Stop();
  // Clearing the flag lets the next glowing refresh start the effect again after Stop.
  glowing_ = false;
}

void MainuiLandGiftTips::OnSevenDaysInfoChange() {
  if (!layout_) return;
  if (SimpleMode()) {
    Hide();
    return;
  }
  SetPos();
  std::vector<int> states;
  // Without welfare data the list stays empty, FindTarget returns nothing, and the notice is
  // hidden below.
  if (WelfareData::Instance)
    for (const WelfareData::AddupLoginDay& d : WelfareData::Instance->GetAddupLoginBaseInfo())
      states.push_back(d.state);
  const std::optional<Target> target = FindTarget(states);
  TablePtr cfg = AwardCfg();
  const std::size_t rows = cfg ? cfg->size() : 0;
  // A day past the table's last row reads the last row; with no rows there is nothing to show.
  if (!target || rows == 0 || !ViewManager::Instance || !ViewManager::Instance->CanShowUi(ViewName::Welfare) ||
      Globals().IS_AUDIT_VERSION) {
    Hide();
    return;
  }
  const nlohmann::json& row = (*cfg)[std::min(target->day, rows - 1)];
  // Picks the second text once the target is on the last row and already open. With 7 rows, day 6
  // in state 1 gives text 2, while day 6 in state 0 still gives text 1.
  const bool last_waiting = target->day + 1 >= rows && states[target->day] != 0;
  desc_->SetString(Language::Get("Welfare", "GiftTextName", last_waiting ? 2 : 1).value_or(""));
  gift_->LoadTexture(ResPath::GetItem(FieldInt<int>(row, "icon").value_or(0)));
  bool glow = false;
  if (target->claimable) {
    // The glow may belong to an earlier day than the one pictured: {2, 1, 0} shows the gift of day
    // 2 but tests the level of day 1. A row without a level asks for 0.
    const nlohmann::json& claim_row = (*cfg)[std::min(*target->claimable, rows - 1)];
    const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
    glow = level >= FieldInt<std::int64_t>(claim_row, "getLevel").value_or(0);
  }
  // The animation starts only when the glow turns on; refreshes are frequent, and setting it each
  // time would begin it anew.
  if (glow && !glowing_) {
    const AnimPath anim = ResPath::GetEffectUiAnimPath(kGlowEffect);
    effect_->SetAnimation(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  } else if (!glow) {
    effect_->Stop();
  }
  glowing_ = glow;
  layout_->SetVisible(true);
}

void MainuiLandGiftTips::OnClickBtn() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Welfare, TabIndex::welfare_7days_login);
}

void MainuiLandGiftTips::OnChangeModel() {
  if (SimpleMode()) {
    Hide();
    return;
  }
  OnSevenDaysInfoChange();
}
