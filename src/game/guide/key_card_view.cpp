/*
 * Runs the life of a quick card: slide in, count down on the button, act, slide out. Taps and the
 * countdown both reach the derived class through OnClickEquip, and the derived class starts the
 * leaving slide with SlideOut. is_sliding_ marks a card on its way out and is cleared by whatever
 * ends or replaces that slide.
 */
#include "game/guide/key_card_view.h"

#include <cstdio>
#include <utility>

#include "core/render_unit.h"
#include "engine/action.h"
#include "game/common/base_cell.h"
#include "game/common/language.h"
#include "game/common/xui.h"
#include "game/mainui/mainui_chat.h"

KeyCardView::KeyCardView(std::string_view name, int record) : XuiBaseView(name) {
  is_async_load = false;
  texture_path_list = {kSheet};
  config_tab = {XuiConfigEntry{kLayout, record, {0}}};
}

KeyCardView::~KeyCardView() = default;

double KeyCardView::ScreenWidth() {
  return HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetSize().width : 0;
}

void KeyCardView::SlideIn(engine::Vec2 from, engine::Vec2 to) {
  engine::Layout* root = GetRootNode();
  if (!root) return;
  // Stopping the actions also kills a leaving slide's final callback, which would have cleared
  // this flag.
  is_sliding_ = false;
  root->StopAllActions();
  root->SetPosition(from);
  root->SetOpacity(0);
  root->RunAction(engine::Spawn::Create({engine::MoveTo::Create(kSlideTime, to), engine::FadeIn::Create(kSlideTime)}));
}

void KeyCardView::SlideOut(std::function<void()> done) {
  engine::Layout* root = GetRootNode();
  // A second close during the slide does nothing, and its done is dropped.
  if (!IsOpen() || !root || is_sliding_) return;
  is_sliding_ = true;
  const engine::Vec2 to{(ScreenWidth() - MainuiChat::width) / 2 + 400, MainuiChat::height + 100};
  root->StopAllActions();
  root->RunAction(engine::Sequence::Create(
      {engine::Spawn::Create({engine::MoveTo::Create(kSlideTime, to), engine::FadeOut::Create(kSlideTime)}),
       engine::CallFunc::Create([this, done = std::move(done)] {
         is_sliding_ = false;
         // The qualified call skips a derived Close, which may itself start the card's action, as
         // KeyEquipView's does.
         XuiBaseView::Close();
         if (done) done();
       })}));
}

// The interrupted slide's done callback does not run.
void KeyCardView::StopSlideOut() {
  if (!is_sliding_) return;
  is_sliding_ = false;
  if (engine::Layout* root = GetRootNode()) root->StopAllActions();
  XuiBaseView::Close();
}

void KeyCardView::MakeCell(std::string_view panel_name, std::string_view placeholder, const char* name) {
  engine::Node* panel = GetNode(panel_name);
  std::optional<XuiPlaceholder> ph = GetPlaceholder(placeholder);
  if (!panel || !ph) return;
  cell_ = engine::MakeRef<BaseCell>();
  if (name) cell_->SetName(name);
  cell_->SetAnchorPoint({0.5, 0.5});
  cell_->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
  panel->AddChild(cell_, 99);
}

void KeyCardView::ReleaseCell() { cell_.reset(); }

// The first label update already takes one off: from 6 the button shows 5 at once, and the fifth
// tick reaches 0 and acts. A larger start does not reach 0 within the five ticks.
void KeyCardView::StartCountdown(int from, int label, std::string_view button) {
  constexpr int kTicks = 5;
  countdown_ = from;
  label_ = label;
  button_ = button;
  timer_ = GlobalTimerQuest::AddTimesTimer(
      [this] {
        UpdateBtnLabel();
        if (countdown_ <= 0) OnClickEquip();
      },
      1, kTicks);
  UpdateBtnLabel();
}

void KeyCardView::UpdateBtnLabel() {
  // Counts before looking for the button, so the card still acts in time without one.
  --countdown_;
  auto* btn = GetNode<engine::Button>(button_);
  if (!btn) return;
  btn->SetTitleText(Language::Get("Tip", "ButtonLabel", label_).value_or("") + "(" + std::to_string(countdown_) + ")");
}

void KeyCardView::BindAction(engine::Node* node) {
  XUI::AddClickEventListener(node, [this](engine::Node*) { OnClickEquip(); });
}

void KeyCardView::BindHandClose(engine::Node* node) {
  XUI::AddClickEventListener(node, [this](engine::Node*) { HandClose(); });
}

// Nested brackets count as one part: "a[b[c]d]e" gives "ae". A stray "]" outside brackets is kept,
// and an unclosed "[" drops the rest.
std::string TrimBracketParts(std::string_view name) {
  std::string out;
  int depth = 0;
  for (char c : name) {
    if (c == '[') ++depth;
    else if (c == ']' && depth > 0) --depth;
    else if (depth == 0) out.push_back(c);
  }
  return out;
}

std::string ItemColourText(std::uint32_t color) {
  char buf[16];
  // The mask drops the top byte and the format pads with zeros: 0xff00ff00 gives "00ff00" and 0xff
  // gives "0000ff".
  std::snprintf(buf, sizeof buf, "%06x", static_cast<unsigned>(color & 0xffffffu));
  return buf;
}
