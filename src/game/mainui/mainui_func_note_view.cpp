/*
 * Keeps one notice cell on the HUD in step with the current function record. Changes of level,
 * circle, achievements and simple mode lead to CheckIsOpen, which fetches the record and either
 * hides the cell or passes it on through SetData and then shows it. The cell stores the record,
 * draws itself from it together with the role's level, circle and the server day, and gives the
 * same record to the notice window on a tap. Showing goes through the view's SetVisible, which can
 * overrule the request.
 */
#include "game/mainui/mainui_func_note_view.h"

#include <algorithm>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "game/common/entry_icons_dic.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/events/achievement_event_type.h"
#include "game/events/main_ui_event_type.h"
#include "game/guide/fun_open.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/hud_centred.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"
#include "runtime/script_globals.h"

namespace {
constexpr engine::Size kCellSize{110, 110};
constexpr int kPulseEffect = 37;
// Compared for equality in OnFlush, so the pulse starts at exactly this level.
constexpr int kPulseLevel = 65;
constexpr int kIconZOrder = -10;
// From the screen's usable right edge to the notice's centre.
constexpr double kLeftOfRightColumn = 501;

// Zero stands in while there is no role data, so requirements above zero count as unmet.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
bool SimpleOn() { return MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel(); }
}  // namespace

engine::RefPtr<MainuiFuncNoteCell> MainuiFuncNoteCell::Create() {
  auto cell = engine::MakeRef<MainuiFuncNoteCell>();
  cell->SetName("mainui_func_note");
  cell->SetContentSize(kCellSize);
  // Built before there is a record, so the pictures chosen in CreateChild are placeholders until
  // the first SetData.
  cell->Build();
  return cell;
}

// Positions are relative to the 110 by 110 cell, whose centre is 55, 55. The background carries
// the tap for the whole cell, and the order numbers stack icon, effect, captions and red mark
// above it.
void MainuiFuncNoteCell::CreateChild() {
  const double cx = kCellSize.width / 2;
  const double cy = kCellSize.height / 2;
  bg_ = Centred<engine::ImageView>(ResPath::GetMainui("func_note_bg"));
  bg_->SetName("func_note_bg");
  bg_->SetContentSize(kCellSize);
  bg_->SetPosition(cx, cy);
  bg_->SetTouchEnabled(true);
  bg_->AddClickEventListener([this](engine::Node*) { OnImgClick(); });
  AddChild(bg_);
  icon_ = Centred<engine::ImageView>(ResPath::GetMainui(FuncNoteData::IconName(1, "img")));
  icon_->SetPosition(cx, cy + 15);
  AddChild(icon_, 1);
  effect_ = engine::AnimSprite::Create();
  effect_->SetPosition(cx, cy + 11);
  AddChild(effect_, 2);
  name_img_ = Centred<engine::ImageView>(ResPath::GetMainui(FuncNoteData::IconName(1, "word")));
  name_img_->SetPosition(cx, cy - 15);
  AddChild(name_img_, 3);
  desc_ = Centred<engine::Text>("", 18);
  desc_->SetName("func_note_desc");
  // 40 wider than the cell, so a long line may reach 20 beyond each side.
  desc_->SetTextAreaSize({150, 0});
  desc_->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  desc_->SetTextColor({0xfd, 0xc7, 0x29});
  desc_->SetPosition(cx, cy - 35);
  AddChild(desc_, 3);
  red_flag_ = Centred<engine::ImageView>(ResPath::GetMainui("remind_flag"));
  red_flag_->SetName("func_note_remind");
  red_flag_->SetPosition(kCellSize.width - 12, kCellSize.height - 12);
  red_flag_->SetVisible(false);
  AddChild(red_flag_, 4);
  day_line_ = engine::Layout::Create();
  day_line_->SetName("func_note_day_line");
  day_line_->SetContentSize({160, 26});
  day_line_->SetAnchorPoint({0.5, 0.5});
  // Works out at y -7, so the strip is centred just below the cell's lower edge. Its children sit
  // at 80, 13, the middle of 160 by 26.
  day_line_->SetPosition(cx, cy - 62);
  auto day_bg = Centred<engine::ImageView>(ResPath::GetCommon("txt_bg_6"));
  day_bg->SetScale9Enabled(true);
  day_bg->SetContentSize({160, 26});
  day_bg->SetPosition(80, 13);
  day_line_->AddChild(day_bg);
  day_text_ = Centred<engine::Text>("", 18);
  day_text_->SetName("func_note_day_text");
  day_text_->SetTextColor({0xff, 0, 0});
  day_text_->SetPosition(80, 13);
  day_line_->AddChild(day_text_, 1);
  day_line_->SetVisible(false);
  AddChild(day_line_, 4);
}

void MainuiFuncNoteCell::SetData(const FuncNoteTipRecord& record) {
  record_ = record;
  // The record is stored and the widgets are built before OnFlush, which needs both.
  Build();
  OnFlush();
}

// The caption is settled in two steps: first the config's own text or a line made from the
// requirements, then, if the requirements are met, a line that replaces either. Without a config
// the old picture and text stay.
void MainuiFuncNoteCell::OnFlush() {
  if (!record_.config) return;
  const FuncNoteCfg& r = *record_.config;
  const std::int64_t level = Attr(OBJ_ATTR::CREATURE_LEVEL);
  const std::int64_t circle = Attr(OBJ_ATTR::ACTOR_CIRCLE);
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  icon_->LoadTexture(ResPath::GetMainui(FuncNoteData::IconName(r.icon, "img")));
  name_img_->LoadTexture(ResPath::GetMainui(FuncNoteData::IconName(r.icon, "word")));
  std::string text;
  int days_left = 0;
  if (r.mainui_desc) {
    text = *r.mainui_desc;
    // A fixed description leaves days_left at 0, so the opening day neither shows here nor holds
    // back the test for an open function below.
    day_line_->SetVisible(false);
  } else {
    // Opening day 7 on server day 5 leaves 2 days; on day 7 or later it leaves 0 and the strip
    // hides. A missing opening day counts as 1. The difference is taken in 64 bits and saturated
    // before it becomes an int.
    days_left = std::max(0, SaturatingInt(std::int64_t{r.openDay.value_or(1)} - day));
    day_line_->SetVisible(days_left > 0);
    if (days_left > 0) day_text_->SetString(FormatText(Language::Text("Guide", "OpenDayTimeText"), days_left));
    // A function that needs a circle names both numbers: with the fallback pattern, circle 2 and
    // level 80 read "2/80". Otherwise the level stands alone.
    text = r.open_circle > 0
               ? FormatText(Language::Get("FuncNoteTip", "OpenText2", 1).value_or("%d/%d"), r.open_circle, r.open_level)
               : FormatText(Language::Get("FuncNoteTip", "OpenText2", 2).value_or("%d"), r.open_level);
  }
  // All three must hold: no days left, level reached, circle reached. The record's red mark then
  // decides between the reward line and the plain open line.
  if (days_left == 0 && r.open_level <= level && r.open_circle <= circle)
    text = record_.isShowRedPos ? Language::Text("Common", "LingQuJiangLi")
                                : Language::Text("FuncNoteTip", "OpneFuncNoteTips");
  desc_->SetString(text);
  red_flag_->SetVisible(record_.isShowRedPos);
  // A flush at another level does not stop a pulse already running; a tap or StopEffect does.
  if (level == kPulseLevel) PlayEffect();
}

void MainuiFuncNoteCell::OnImgClick() {
  if (GuideCtrl::Instance) GuideCtrl::Instance->ShowFuncNoteTipView(record_);
  StopEffect();
}

// Uses effect_ without a test, so the children must be built first; Create takes care of that.
void MainuiFuncNoteCell::PlayEffect() {
  const AnimPath path = ResPath::GetEffectUiAnimPath(kPulseEffect);
  effect_on_ = true;
  effect_->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
}

void MainuiFuncNoteCell::StopEffect() {
  effect_on_ = false;
  if (effect_) effect_->Stop();
}

// Changes whether the cell takes taps, not how it looks.
void MainuiFuncNoteCell::SetEnabled(bool flag) {
  if (bg_) bg_->SetTouchEnabled(flag);
}

void MainuiFuncNoteView::Init(MainuiMultiLayout* root) {
  MainuiPart::Init(root);
  icon_cell_ = MainuiFuncNoteCell::Create();
  const double w = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetWidth() : 0;
  const double h = HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetHeight() : 0;
  // Its place near the top-right corner below the icon rows is taken on the 1136-wide screen by
  // the skill bar's right column (Welkin, the nav switch, the bag, the ride button): the notice
  // stands at that height left of the column, between the guild red envelope and the upgrade
  // button, whole on screen, and below the lowest row top1's overflow takes beside top2's icons (the
  // divine gift's caption hangs into the band above it).
  const engine::Vec2 centre{(w - VIEW_BORDER_RECT.r) - kLeftOfRightColumn, h - kCellSize.height / 2 - 262};
  // The position is the cell's lower left corner, so half its size comes off the centre. At a
  // height of 640 the centre is at y 640 - 55 - 262 = 323 and the corner at 268.
  icon_cell_->SetPosition(centre.x - kCellSize.width / 2, centre.y - kCellSize.height / 2);
  // Below the other parts of the layer, so a part drawn over it keeps its own taps.
  if (root && root->TextureLayout()) root->TextureLayout()->AddChild(icon_cell_, kIconZOrder);
  EntryIconsDic::Set(ViewName::FuncNoteTip, icon_cell_.get(), EntryIconType::Default);
  // Stays hidden until CheckIsOpen has found a record worth showing.
  icon_cell_->SetVisible(false);
  if (RoleData::Instance) {
    roledata_func_callback_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t) { RoleDataFuncCallback(key, value); });
  }
  Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [this] { CheckIsOpen(); });
  Bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
}

void MainuiFuncNoteView::DeleteMe() {
  // Dropped first, so an attribute change cannot call into the part while its cell is going away.
  // Once the cell is null, the methods that use it do nothing.
  roledata_func_callback_.Reset();
  if (icon_cell_) icon_cell_->RemoveFromParent();
  icon_cell_.reset();
  MainuiPart::DeleteMe();
}

void MainuiFuncNoteView::SetVisible(bool flag) {
  if (!icon_cell_) return;
  // These three conditions turn a request to show into a request to hide. The wish is not
  // remembered, so when a condition ends, CheckIsOpen has to run again.
  if (SimpleOn() || Globals().IS_AUDIT_VERSION || Globals().IS_ON_CROSSSERVER) flag = false;
  icon_cell_->SetVisible(flag);
}

void MainuiFuncNoteView::CheckIsOpen() {
  if (!icon_cell_) return;
  const FuncNoteTipRecord record = GuideData::GetNowFuncNoteTipData();
  // A finished list or a locked function hides the notice. When FunOpen does not exist, the
  // function counts as unlocked.
  if (record.isEnd || (FunOpen::Instance && !FunOpen::Instance->CheckFunOpen(ViewName::FuncNoteTip).ok)) {
    SetVisible(false);
    return;
  }
  // Filled before it is shown, so the previous record does not appear for a moment.
  icon_cell_->SetData(record);
  SetVisible(true);
}

void MainuiFuncNoteView::RoleDataFuncCallback(int key, std::int64_t /*value*/) {
  // The new value is not passed on, because the cell reads level and circle from the role data
  // itself.
  if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE) CheckIsOpen();
}

void MainuiFuncNoteView::OnChangeModel() {
  if (SimpleOn()) {
    SetVisible(false);
    return;
  }
  // Leaving simple mode fetches the record again instead of just showing the cell, as the function
  // it should announce may have changed.
  CheckIsOpen();
}
