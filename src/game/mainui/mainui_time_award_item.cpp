/*
 * Draws the timed free-award button in two looks, counting down or ready to fetch, and sends the
 * fetch request on a tap. The constructor spreads the widgets over the texture, text and effect
 * layers of one multi-layout and starts in the ready look. The owner calls SetData to choose the
 * item picture and StartCountDown to start the clock, which then calls itself by timer until the
 * rest time is reached. ShowLook is the one place that switches between the looks.
 */
#include "game/mainui/mainui_time_award_item.h"

#include <cmath>

#include "config/named_tables.h"
#include "core/render_unit.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/common_action.h"
#include "game/common/res_path.h"
#include "game/mainui/hud_colour.h"
#include "game/misc_module/misc_ctrl.h"
#include "game/misc_module/misc_data.h"
#include "game/time/time_ctrl.h"
#include "runtime/time_util.h"

namespace {
// The item picture shown before any data, and the UI effect of the ready look.
constexpr int kDefaultItemIcon = 13;
constexpr const char* kReadyEffect = "9";

// The item id of the first award of entry i (from 1) of RandomAwardConfig.awards.
std::optional<int> FirstAwardItem(int i) {
  // Each level of the table is checked before it is read, so a missing or malformed entry gives
  // nullopt instead of an exception. Entry 1 is awards[0], and the id comes from the first object
  // in that entry.
  TablePtr cfg = NamedTables::Get("RandomAwardConfig");
  if (!cfg || !cfg->is_object() || i < 1) return std::nullopt;
  auto awards = cfg->find("awards");
  if (awards == cfg->end() || !awards->is_array() || static_cast<std::size_t>(i) > awards->size()) return std::nullopt;
  const auto& entry = (*awards)[static_cast<std::size_t>(i - 1)];
  if (!entry.is_array() || entry.empty() || !entry[0].is_object()) return std::nullopt;
  auto id = entry[0].find("id");
  if (id == entry[0].end() || !id->is_number_integer()) return std::nullopt;
  return id->get<int>();
}
}  // namespace

MainuiTimeAwardItem::MainuiTimeAwardItem(MainuiMultiLayout* parent, int index, int type) : index_(index), type_(type) {
  view_ = std::make_unique<MainuiMultiLayout>();
  view_->CreateByMultiLayout(parent, 0);
  view_->setContentSize({kWidth, kHeight});
  view_->setAnchorPoint({0.5, 0.5});
  engine::Layout* tex = view_->TextureLayout();
  engine::Layout* text = view_->TextLayout();
  engine::Layout* eff = view_->EffectLayout();
  // If a layer is missing, the widgets below stay null; the other methods therefore test each
  // pointer before using it.
  if (!tex || !text || !eff) return;
  tex->SetName("time_free_award_cell");
  tex->SetTouchEnabled(true);
  tex->AddClickEventListener([this](engine::Node*) { OnClick(); });
  const double cx = kWidth / 2, cy = kHeight / 2;
  // dy is subtracted from the centre height. The z values stack the parts: button at 0, item
  // picture at 1, online word and time background at 2, fetch word at 3.
  auto image = [&](const std::string& name, double dy, int z) {
    auto img = engine::ImageView::Create(ResPath::GetMainui(name));
    img->SetPosition(cx, cy - dy);
    tex->AddChild(img, z);
    return img;
  };
  btn_img_ = image("btn_random_award", 0, 0);
  award_img_ = engine::ImageView::Create(ResPath::GetItem(kDefaultItemIcon));
  award_img_->SetPosition(cx, cy);
  award_img_->SetScale(0.5);
  tex->AddChild(award_img_, 1);
  online_word_ = image("word_online_award", 28, 2);
  time_bg_ = image("random_award_time_bg", 50, 2);
  fetch_word_ = image("word_fetch", 33, 3);
  CommonAction::ShowScaleAction(fetch_word_.get(), 0.8, 0.5);
  time_text_ = engine::Text::Create("", 20);
  time_text_->SetName("time_free_award_text");
  time_text_->SetContentSize({100, 20});
  // The same 50 as the time background, so the digits lie on it although they belong to the text
  // layer.
  time_text_->SetPosition(cx, cy - 50);
  time_text_->SetTextColor(HudColour(COLOR3B::GREEN));
  text->AddChild(time_text_, 10);
  effect_ = HandleRenderUnit::CreateEffect(kReadyEffect, eff, std::nullopt, std::nullopt, std::nullopt, cx, cy);
  ShowLook(false);
}

MainuiTimeAwardItem::~MainuiTimeAwardItem() {
  // The timer's callback captures this, so it is cancelled before the members go.
  flush_timer_quest_.Cancel();
  if (view_) view_->removeFromParent();
}

void MainuiTimeAwardItem::SetPosition(double x, double y) {
  if (view_) view_->setPosition(x, y);
}

void MainuiTimeAwardItem::SetVisible(bool flag) {
  if (view_) view_->setVisible(flag);
}

bool MainuiTimeAwardItem::IsVisible() const { return view_ && view_->is_visible(); }

// Returns a reference, so the case without a text widget needs a static string to refer to.
const std::string& MainuiTimeAwardItem::GetCountDownText() const {
  static const std::string kEmpty;
  return time_text_ ? time_text_->GetString() : kEmpty;
}

// Touches the picture only, not the look or the timer. Empty data, an index outside the table or
// an unknown item leaves the previous picture.
void MainuiTimeAwardItem::SetData(std::optional<Data> data) {
  data_ = data;
  if (!data_ || !award_img_) return;
  if (std::optional<int> item = FirstAwardItem(data_->awardIndex)) {
    if (ItemConfigPtr cfg = ItemData::Config(*item)) award_img_->LoadTexture(ResPath::GetItem(cfg->icon));
  }
}

// The word, background and time belong to the counting look, the fetch word and effect to the
// ready look; each call sets both groups, so they cannot show together.
void MainuiTimeAwardItem::ShowLook(bool counting) {
  counting_ = counting;
  if (online_word_) online_word_->SetVisible(counting);
  if (time_bg_) time_bg_->SetVisible(counting);
  if (time_text_) time_text_->SetVisible(counting);
  if (fetch_word_) fetch_word_->SetVisible(!counting);
  if (effect_) effect_->SetVisible(!counting);
}

// The rest time is a server second: compared with the server clock (the start-up clock until
// the game server synchronised it), so a device clock that is off does not show a ready award
// the server still refuses.
void MainuiTimeAwardItem::StartCountDown() {
  // Reached from the owner as well as from the timer, so the earlier timer is dropped first;
  // otherwise each outside call would add another chain of ticks.
  flush_timer_quest_.Cancel();
  const std::int64_t rest = MiscData::Instance ? MiscData::Instance->GetTimeFreeAwardRestTime() : 0;
  // The clock is cut to whole seconds: a rest time of 1000 at 940.7 gives 60, not 59.3.
  const double left = static_cast<double>(rest) - std::floor(TimeCtrl::ServerNow());
  if (left > 0) {
    if (time_text_) time_text_->SetString(TimeUtil::FormatSecond(left, 2));
    ShowLook(true);
    // Each tick computes the remainder from the server clock again instead of counting down a
    // stored number, so a late tick or a corrected clock adds no lasting error.
    flush_timer_quest_ = GlobalTimerQuest::AddRunQuest([this] { StartCountDown(); }, 1);
    return;
  }
  if (time_text_) time_text_->SetString("");
  ShowLook(false);
}

// The request goes out in either look, and the button does not change here; a new look comes
// through the owner's refresh or the timer.
void MainuiTimeAwardItem::OnClick() {
  if (MiscCtrl::Instance) MiscCtrl::Instance->GetTimeFreeAwardReq(type_);
}
