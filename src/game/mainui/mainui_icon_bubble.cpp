/*
 * Builds a small bubble from a background picture, a rich text and two buttons, and turns clicks
 * on them into calls of the subclass's overrides. The base class owns the nodes and does the
 * layout; a subclass names the nodes and says what going there and closing mean for its feature.
 * SetSayContent must run before a caller reads the bubble's size, because it fits the background
 * to the text. One subclass closes by way of a global event that comes back through CloseTips, the
 * other closes directly from its button.
 */
#include "game/mainui/mainui_icon_bubble.h"

#include <utility>

#include "game/common/colours.h"
#include "game/common/rich_text_util.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/mohunmibao/mo_hun_mi_bao_ctrl.h"
#include "game/events/mohunmibao_event.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"

namespace {

constexpr engine::Rect kDefaultInsets{8, 20, 197, 9};

engine::RefPtr<engine::Button> MakeButton(const std::string& image, const std::string& title, double x) {
  auto btn = engine::Button::Create(ResPath::GetCommon(image));
  btn->SetScale9Enabled(true);
  btn->SetContentSize({90, 52});
  btn->SetPosition(x, 22);
  btn->SetTitleText(title);
  btn->SetTitleFontSize(18);
  btn->EnableTitleOutline({0, 0, 0});
  return btn;
}

}  // namespace

// An empty bg_path picks the shared background with kDefaultInsets. A caller's own picture gets
// the caller's insets, or has none set here when cap_insets is empty.
MainuiIconBubble::MainuiIconBubble(double add_text_move_y, std::string bg_path, std::optional<engine::Rect> cap_insets,
                                   bool is_turn, bool is_turn_y)
    : add_text_move_y_(add_text_move_y), is_turn_(is_turn), is_turn_y_(is_turn_y) {
  root_node_ = engine::Layout::Create();
  root_node_->SetAnchorPoint({0, 0});

  // Taken before bg_path is moved from below; the insets choice still needs the answer after the
  // string has gone.
  const bool own_bg = !bg_path.empty();
  bg_ = engine::ImageView::Create(own_bg ? std::move(bg_path) : ResPath::GetCommon("icon_tips_bg"));
  bg_->SetScale9Enabled(true);
  if (own_bg ? cap_insets.has_value() : true) bg_->SetCapInsets(own_bg ? *cap_insets : kDefaultInsets);
  bg_->SetAnchorPoint({0, 0});
  bg_->SetPosition(0, 0);
  bg_->SetContentSize({ChatBubbleBoard::FIX_WIDTH, 110});
  // With the anchor at (0, 0) a scale of -1 flips the picture to the other side of its origin,
  // leftwards or downwards. SetSayContent makes up for it by moving the picture right or by
  // placing the text at a negative height.
  if (is_turn_) bg_->SetScaleX(-1);
  if (is_turn_y_) bg_->SetScaleY(-1);
  root_node_->AddChild(bg_);

  name_text_rich_ = engine::RichText::Create();
  name_text_rich_->EnableOutline({0, 0, 0});
  name_text_rich_->SetAnchorPoint({0, 0});
  name_text_rich_->SetContentSize({ChatBubbleBoard::FIX_WIDTH, 22});
  name_text_rich_->SetWrapWidth(ChatBubbleBoard::FIX_WIDTH);
  root_node_->AddChild(name_text_rich_, 1);

  go_btn_ = MakeButton("btn_14", "前往查看", 55);
  XUI::AddClickEventListener(go_btn_.get(), [this](engine::Node*) { OnGoClick(); });
  root_node_->AddChild(go_btn_, 2);
  close_btn_ = MakeButton("btn_3", "关闭提示", 160);
  XUI::AddClickEventListener(close_btn_.get(), [this](engine::Node*) { OnCloseClick(); });
  root_node_->AddChild(close_btn_, 2);
}

// The nodes are reference counted and may outlive this object, while both handlers capture this,
// so they are cleared before the root leaves its parent.
MainuiIconBubble::~MainuiIconBubble() {
  go_btn_->AddClickEventListener(nullptr);
  close_btn_->AddClickEventListener(nullptr);
  root_node_->RemoveFromParent();
}

void MainuiIconBubble::NameNodes(const std::string& prefix) {
  root_node_->SetName(prefix);
  go_btn_->SetName(prefix + "_go");
  close_btn_->SetName(prefix + "_close");
}

// The text is parsed first, since its laid-out size drives the rest. With a height of 44 the
// background becomes 44 + 30 + 30 = 104 high. Upright, with no extra offset, the text stands at 44
// - 10 + 26 = 60; flipped vertically it stands at -104 + 60 / 4 = -89, inside the picture that now
// hangs below the origin.
void MainuiIconBubble::SetSayContent(const std::string& text) {
  RichTextUtil::ParseRichText(name_text_rich_.get(), text, kTextFontSize, COLOR3B::YELLOW);
  const engine::Size laid = name_text_rich_->GetLaidOutSize();
  const double w = laid.width;
  const double h = laid.height;
  const double bg_h = h + 30 + 30;
  bg_->SetContentSize({215, bg_h});
  bg_->SetPosition(is_turn_ ? w + 20 : 0, 0);
  if (is_turn_y_) name_text_rich_->SetPosition(10, -bg_h + (bg_h - h) / 4 + add_text_move_y_);
  else name_text_rich_->SetPosition(10, h - 10 + add_text_move_y_ + 26);
}

// ---- boss-coin shop ----

MainuiMoHunMiBaoBubble::MainuiMoHunMiBaoBubble() {
  NameNodes("mohunmibao_bubble");
  // Opening the shop by any path that raises this event counts as closing the tip, so it takes the
  // same route as the close button.
  mohunmibao_evt_ = GlobalEventSystem::Bind(MoHunMiBaoEvent::MoHunMiBaoWinOpen, [this] { OnCloseClick(); });
}

MainuiMoHunMiBaoBubble::~MainuiMoHunMiBaoBubble() {
  if (mohunmibao_evt_) GlobalEventSystem::UnBind(mohunmibao_evt_);
}

void MainuiMoHunMiBaoBubble::SetMoHunMiBaoState() {
  if (MoHunMiBaoCtrl::Instance) MoHunMiBaoCtrl::Instance->SetHasRead();
}

void MainuiMoHunMiBaoBubble::OnGoClick() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MoHunMiBaoView);
  SetVisible(false);
  SetMoHunMiBaoState();
}

// The bubble doesn't hide here: the event's 0 reaches the icon bar, which calls CloseTips.
// CloseTips must therefore not fire this event, or the two would call each other without end.
void MainuiMoHunMiBaoBubble::OnCloseClick() { GlobalEventSystem::Fire(MoHunMiBaoEvent::MoHunMiBaoRimind, 0); }

void MainuiMoHunMiBaoBubble::CloseTips() {
  SetVisible(false);
  SetMoHunMiBaoState();
}

// ---- open-server race rank ----

MainuiOpenSerAthleticRankBubble::MainuiOpenSerAthleticRankBubble() {
  NameNodes("athletic_rank_bubble");
  // OnCloseClick is empty in this class, so the close button does its work through this handler.
  XUI::AddClickEventListener(GetCloseBtn(), [this](engine::Node*) { CloseTips(); });
}

void MainuiOpenSerAthleticRankBubble::CloseRemindState() {
  if (OpenServiceAcitivityCtrl::Instance) OpenServiceAcitivityCtrl::Instance->SetOpenSerAthleticRankRemind(false);
}

void MainuiOpenSerAthleticRankBubble::OnGoClick() {
  if (ViewManager::Instance)
    ViewManager::Instance->Open(ViewName::OpenServiceAcitivity, TabIndex::openserviceacitivity_athletic_rank);
  SetVisible(false);
  CloseRemindState();
}

void MainuiOpenSerAthleticRankBubble::CloseTips() {
  CloseRemindState();
  SetVisible(false);
}
