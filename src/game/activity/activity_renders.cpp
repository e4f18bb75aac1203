/*
 * Builds and repaints the chest cell and the activity row, and passes their taps to the activity
 * controller. In both, CreateChild looks up the layout's nodes and wires the listeners, and
 * OnFlush later paints those nodes from the current data. A tap reads that same data again when it
 * happens, so what it does follows what is painted. Nodes and singletons may be absent, and each
 * use checks for that.
 */
#include "game/activity/activity_renders.h"

#include "core/action_type.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "game/achieve/achieve_data.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/bag/bag_tip_calls.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"

namespace {

constexpr double kStateFontSize = 22;
constexpr double kOutputFontSize = 20;
constexpr double kRewardSpacing = 65;
constexpr double kRewardScale = 0.73;
constexpr double kExCellScale = 0.8;
constexpr engine::Color3B kGreen{0x00, 0xff, 0x00};
constexpr engine::Color3B kGrey{0x9a, 0x9a, 0x9a};
constexpr engine::Color3B kWhite{0xff, 0xff, 0xff};

// Without OtherData the day is 0, so a tier matches then just if its range includes 0.
int OtherDataOpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

std::string Clock(int n) { return n == 0 ? "00" : std::to_string(n); }

// Gates the extra award twice, for its marks in OnFlush and for its claim in OnExCellTapped; keep
// both on this one test.
bool RechargedToday() { return RoleData::Instance && RoleData::Instance->charge_gold_today > 0; }

using node_util::Show;

// The first extra award of the chest for today's open-server day.
std::optional<ItemDataWrapper> ExtraItem(int chest) {
  const LivenessChestCfg* cfg = ActivityData::Instance ? ActivityData::Instance->GetChestCfg(chest) : nullptr;
  if (!cfg) return std::nullopt;
  const int day = OtherDataOpenDay();
  for (const LivenessAwardTier& tier : cfg->exAwards) {
    // Both ends of the range count. With tiers for days 1 to 7 and 8 to 14, day 8 skips the first
    // and matches the second.
    if (day < tier.cond.first || day > tier.cond.second) continue;
    const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(tier.dailyAwards);
    if (!items.empty()) return items.front();
    // The first matching tier decides. If it holds no items the search ends here and no later tier
    // is tried.
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

void ActivityBoxRender::CreateChild() {
  BuildFromLayout();
  chest_btn_ = FindNode<engine::Button>("btn_chest");
  label_ = FindNode<engine::Text>("lbl_chest_num");
  got_ = FindNode("already_get_1");
  ex_got_ = FindNode("already_get_2");
  if (chest_btn_) {
    chest_btn_->LoadTextures(ResPath::GetActivityPic("chest_" + std::to_string(chest_)));
    XUI::AddClickEventListener(chest_btn_, [this](engine::Node*) { OnChestTouched(); });
  }
  // The extra cell takes the placeholder's position; without a placeholder ex_cell_ stays null,
  // and the glow, flush and tap code all allow for that.
  if (engine::Node* ph = FindNode("ph_ex_cell")) {
    ex_cell_ = engine::MakeRef<BaseCell>();
    ex_cell_->Build();
    ex_cell_->SetName("ex_cell");
    ex_cell_->SetCellBg(ResPath::GetCommon("cell_106"));
    ex_cell_->SetScale(kExCellScale);
    ex_cell_->SetPosition(ph->GetPosition().x, ph->GetPosition().y);
    XUI::AddClickEventListener(ex_cell_.get(), [this](engine::Node*) { OnExCellTapped(); });
    AddChild(ex_cell_, 1);
  }
  // The claimable glow plays over the chest and over the extra cell, hidden until a state calls it.
  auto glow = [this](engine::Node* over) {
    if (!over) return engine::RefPtr<engine::AnimSprite>();
    const engine::Size size = over->GetContentSize();
    const engine::Vec2 anchor = over->GetAnchorPoint();
    const double sx = over->GetScaleX(), sy = over->GetScaleY();
    const engine::Vec2 at = over->GetPosition();
    // A node's position is where its anchor lies, so the offset moves the glow to the node's
    // centre. With anchor 0, width 100 and scale 0.8 it adds 40; with anchor 0.5 it adds nothing.
    engine::RefPtr<engine::AnimSprite> fx = HandleRenderUnit::CreateEffect(
        std::to_string(kGlowEffect), this, 4, std::nullopt, engine::kMaxLoops,
        at.x + (0.5 - anchor.x) * size.width * sx, at.y + (0.5 - anchor.y) * size.height * sy);
    if (fx) fx->SetVisible(false);
    return fx;
  };
  glow_ = glow(chest_btn_);
  // Must come after ex_cell_ is built and placed, since the glow copies its position and size once
  // and does not follow it later.
  ex_glow_ = glow(ex_cell_.get());
  if (glow_) glow_->SetName("chest_glow");
  if (ex_glow_) ex_glow_->SetName("ex_glow");
  // The extra cell's marks sit above it.
  for (engine::Node* mark : {FindNode("sign_2"), ex_got_})
    if (mark) mark->SetLocalZOrder(5);
}

void ActivityBoxRender::SetChestState(const VitalityChest& state) {
  // Stored before Flush because OnFlush and both tap handlers read state_, not the argument.
  state_ = state;
  Flush();
}

void ActivityBoxRender::OnFlush() {
  SetName("activity_box_" + std::to_string(chest_));
  const LivenessChestCfg* cfg = ActivityData::Instance ? ActivityData::Instance->GetChestCfg(chest_) : nullptr;
  // A chest without a config entry shows 0.
  if (label_) label_->SetString(FormatText(Language::Text("Activity", "ActivityDegree"), cfg ? cfg->ActivityNum : 0));
  if (ex_cell_) {
    if (const std::optional<ItemDataWrapper> item = ExtraItem(chest_)) {
      ex_cell_->SetData(*item);
    } else {
      // Clears the cell so that an award from an earlier day's tier does not stay on show.
      ex_cell_->ClearData();
    }
  }
  // State 1 is claimable and glows, state 2 is claimed and shows its mark, and other values show
  // neither.
  Show(glow_.get(), state_.state_get == 1);
  Show(got_, state_.state_get == 2);
  // Without a recharge today both extra marks are hidden, whatever ex_state_get says.
  if (RechargedToday()) {
    Show(ex_got_, state_.ex_state_get == 2);
    Show(ex_glow_.get(), state_.ex_state_get == 1);
  } else {
    Show(ex_got_, false);
    Show(ex_glow_.get(), false);
  }
}

void ActivityBoxRender::OnChestTouched() {
  if (!ActivityCtrl::Instance) return;
  if (state_.state_get == 1) {
    // The first argument tells the two claims apart: 1 for the chest itself, 2 for its extra
    // award. state_ is not changed here, so the glow stays until SetChestState brings a new state.
    ActivityCtrl::Instance->ActivenessActivityReq(1, chest_);
    return;
  }
  // The tip is placed in world coordinates, so the cell's own origin is converted first and then
  // raised by 60.
  const engine::Vec2 at = ConvertToWorldSpace({0, 0});
  ActivityCtrl::Instance->OpenShowRewardView(chest_, at.x, at.y + 60);
}

void ActivityBoxRender::OnExCellTapped() {
  // The same condition as the extra glow in OnFlush, so a tap claims while the cell glows and
  // otherwise opens the item's tip.
  if (state_.ex_state_get == 1 && RechargedToday()) {
    if (ActivityCtrl::Instance) ActivityCtrl::Instance->ActivenessActivityReq(2, chest_);
    return;
  }
  const ItemDataWrapper* item = ex_cell_ ? ex_cell_->GetItem() : nullptr;
  if (item && TipsCtrl::Instance) TipsCtrl::Instance->OpenItem(*item, EquipTip::FROM_NORMAL);
}

std::string ActTypeRender::WindowText(const ActOpenTime& t) {
  return Clock(t.start_h) + ":" + Clock(t.start_m) + "-" + Clock(t.end_h) + ":" + Clock(t.end_m) +
         Language::Text("Activity", "OpenSuffix");
}

// Looks at no more than the first two windows, and the first one that has not ended decides, so
// they must be in time order. With 12:00-13:00 and 20:00-21:00, a time of 13:30 passes the first
// and reports the second as coming. The start belongs to the window and the end does not, so at
// 21:00 sharp the result is ended. A record open today but without windows also counts as ended.
ActRowOpenState ActTypeRender::GetIsOpenState(const ActivityOpenRecord& r, int now) {
  auto red = [](std::string_view key) {
    // Sets ended both for a day without the activity and for windows that are over, so the flag
    // alone does not tell which; the text does. Escape covers just the words, because the braces
    // and semicolons around them must remain markup.
    return ActRowOpenState{false, true,
                           "{wordcolor;ff0000;" + RichTextUtil::Escape(Language::Text("Activity", key)) + "}"};
  };
  auto coming = [](const ActOpenTime& t) {
    // The upcoming window has both flags false, which sets it apart from open and from ended.
    return ActRowOpenState{false, false, "{wordcolor;00ff00;" + RichTextUtil::Escape(WindowText(t)) + "}"};
  };
  if (r.is_open_today != 1) return red("NotOpen");
  for (std::size_t i = 0; i < r.act_openTimes.size() && i < 2; ++i) {
    const ActOpenTime& t = r.act_openTimes[i];
    const int start = ActivityData::GetTimesSecond(t.start_h, t.start_m);
    const int end = ActivityData::GetTimesSecond(t.end_h, t.end_m);
    if (now < start) return coming(t);
    if (now < end) return ActRowOpenState{true, false, {}};
  }
  return red("Ended");
}

void ActTypeRender::CreateChild() {
  BuildFromLayout();
  join_ = FindNode<engine::Button>("btn_join");
  bg_ = FindNode("act_row_bg");
  output_ = FindNode<engine::RichText>("rich_output");
  state_ = FindNode<engine::RichText>("rich_state");
  progress_ = FindNode<engine::Text>("lbl_progress");
  liveness_ = FindNode<engine::Text>("lbl_liveness");
  icon_ = FindNode<engine::ImageView>("img_act_icon");
  if (join_) XUI::AddClickEventListener(join_, [this](engine::Node*) { OnAcitiviJoinBtn(); });
  if (bg_) XUI::AddClickEventListener(bg_, [this](engine::Node*) { OpenCommonView(); });
  engine::Node* ph = FindNode("ph_reward_1");
  const engine::Vec2 at = ph ? ph->GetPosition() : engine::Vec2{};
  for (int i = 0; i < kRewardCells; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("act_reward_" + std::to_string(i + 1));
    cell->SetScale(kRewardScale);
    // Cells run rightwards from the placeholder: one at x 400 gives 400, 465 and 530. Without a
    // placeholder the row starts at 0.
    cell->SetPosition(at.x + i * kRewardSpacing, at.y);
    AddChild(cell, 2);
    // The move comes last because it empties cell, which the lines above still use.
    cells_[static_cast<std::size_t>(i)] = std::move(cell);
  }
}

// The row's data is itself a pointer, so there are two levels that can be null: no data of this
// type, or a null record. The row does not own the record, which must outlive its use here.
const ActivityOpenRecord* ActTypeRender::Record() const {
  const ActivityOpenRecord* const* r = GetDataAs<const ActivityOpenRecord*>();
  return r ? *r : nullptr;
}

bool ActTypeRender::CompareGuideData(int act_id) const {
  const ActivityOpenRecord* r = Record();
  return r && r->act_id == act_id;
}

void ActTypeRender::OnFlush() {
  const ActivityOpenRecord* r = Record();
  if (!r) return;
  if (output_) {
    RichTextUtil::ParseRichText(output_, r->act_outputDesc, kOutputFontSize);
  }
  if (icon_) icon_->LoadTexture(ResPath::GetActIcon("act_icon_" + std::to_string(r->icon)));
  if (join_) {
    // An activity that is over leaves the button dull and dead; whether it is visible at all is
    // settled separately by show_join below.
    join_->SetEnabled(r->is_over != 1);
    join_->SetBright(r->is_over != 1);
  }
  const std::optional<ActivityData::AchieveRow> achieve = ActivityData::GetOneAchieveCfgByAchiID(r->act_acheveid);
  std::string state;
  bool show_join = false;
  if (achieve) {
    // A finished row takes the full count without asking AchieveData. For a count of 3 it reads
    // 3/3, an unfinished one with 1 done reads 1/3, and without AchieveData it reads 0/3.
    const int done = r->is_finish == 1       ? achieve->count
                     : AchieveData::Instance ? AchieveData::Instance->GetAchieveFinishCount(achieve->eventId)
                                             : 0;
    if (progress_) progress_->SetString(std::to_string(done) + "/" + std::to_string(achieve->count));
    if (liveness_) liveness_->SetString("+" + std::to_string(achieve->award_count));
    // show_join stays false on this path, so a finished row hides its button even when the
    // activity runs all day.
    if (r->is_finish == 1) {
      state = RichTextUtil::Escape(Language::Text("Activity", "Descfinish"));
      if (progress_) progress_->SetTextColor(kGrey);
      if (liveness_) liveness_->SetTextColor(kGrey);
    } else {
      if (progress_) progress_->SetTextColor(kGreen);
      if (liveness_) liveness_->SetTextColor(kWhite);
      if (r->is_all_day) {
        // An all-day activity skips the clock, so the button shows and the state text stays empty.
        show_join = true;
      } else {
        const ActRowOpenState s = GetIsOpenState(*r, ActivityData::GetNowShortTime());
        show_join = s.open;
        // The text is empty while a window is open, so either the button or a text is shown.
        state = s.text;
      }
    }
  } else {
    // Without an achievement the row shows no progress and follows the open state alone.
    if (progress_) progress_->SetString("");
    if (liveness_) liveness_->SetString("");
    const ActRowOpenState s = GetIsOpenState(*r, ActivityData::GetNowShortTime());
    show_join = r->is_all_day || s.open;
    if (!r->is_all_day) state = s.text;
  }
  Show(join_, show_join);
  // Written on each flush, even when empty, so a row given another record does not keep the old
  // text.
  if (state_) RichTextUtil::ParseRichText(state_, state, kStateFontSize);
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(r->act_showAwards);
  // Two awards fill cells 0 and 1 and hide cell 2; awards past kRewardCells are not shown.
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    if (!cells_[i]) continue;
    if (i < items.size()) {
      cells_[i]->SetData(items[i]);
      cells_[i]->SetVisible(true);
    } else {
      cells_[i]->ClearData();
      cells_[i]->SetVisible(false);
    }
  }
}

void ActTypeRender::CreateSelectEffect() {
  if (!bg_) {
    Log("BaseRender:CreateSelectEffect fail");
    return;
  }
  auto outline = engine::MakeRef<engine::ImageView>();
  outline->LoadTexture(ResPath::GetCommon("cell_select_bg_2"));
  outline->SetScale9Enabled(true);
  outline->SetContentSize(bg_->GetContentSize());
  outline->SetPosition(bg_->GetPosition().x, bg_->GetPosition().y);
  // The background's anchor is copied along with its position and size, as the same position under
  // another anchor would shift the outline.
  outline->SetAnchorPoint(bg_->GetAnchorPoint());
  outline->SetName("act_row_select");
  AddChild(outline, 10);
  select_effect = outline;
}

void ActTypeRender::OnAcitiviJoinBtn() {
  const ActivityOpenRecord* r = Record();
  if (!r || !ActivityCtrl::Instance) return;
  // The copy keeps the request independent of the list's record, should that be replaced while the
  // controller works.
  const ActivityOpenRecord copy = *r;
  ActivityCtrl::Instance->GoToActivity(copy);
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::Activity);
}

void ActTypeRender::OpenCommonView() {
  const ActivityOpenRecord* r = Record();
  // Passes the list's own record, unlike the join button, which passes a copy.
  if (r && ActivityCtrl::Instance) ActivityCtrl::Instance->OpenRewardTip(*r);
}

void ActTypeEveryDayRender::OnSelectChange(bool selected) {
  if (!selected) {
    // Taken off the button as well as released, since the button holds its own reference and would
    // keep showing it.
    if (go_effect_) go_effect_->RemoveFromParent();
    go_effect_.reset();
    return;
  }
  engine::Node* go = GetGuideView();
  // A second selection in a row must not stack another effect, and without a button there is
  // nothing to attach to.
  if (go_effect_ || !go) return;
  const AnimPath path = ResPath::GetEffectUiAnimPath(kSelectEffect);
  if (path.empty()) return;
  go_effect_ = engine::AnimSprite::Create(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  go_effect_->SetScaleX(kEffectScaleX);
  const engine::Size size = go->GetContentSize();
  // The effect is a child of the button, so half the content size is the button's centre in its
  // own space.
  go_effect_->SetPosition(size.width / 2, size.height / 2);
  go->AddChild(go_effect_, 10);
}
