/*
 * Draws the overlay of a movie guide and asks for the next step through on_next_. Open builds the
 * node tree once and parks the portraits; each DoStep then fills in the text, slides the speaker
 * in and the other portrait out, and sets the timer. root_ owns the tree, and the raw node
 * pointers are valid only while it is set, so Open must come before DoStep and Close clears them
 * together.
 */
#include "game/guide/movie_guide_view.h"

#include <algorithm>
#include <string>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/node_cleaner.h"
#include "game/common/colours.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/guide/movie_guide_data.h"
#include "game/role/role_data.h"

namespace {
constexpr double kNameY = 100;
constexpr double kNameHeight = 30;
constexpr double kSayWidth = 600;
constexpr double kSayHeight = 100;

engine::Size ScreenSize() {
  return HandleRenderUnit::Instance ? HandleRenderUnit::Instance->GetSize() : engine::Size{};
}

std::string FacePath(int number) { return ResPath::GetRoleHead("big_" + std::to_string(number)); }

// Serves both the two solid bars and the translucent click layer; the caller sets name, anchor and
// place.
engine::RefPtr<engine::Layout> Bar(double w, double h, int opacity) {
  auto bar = engine::Layout::Create();
  bar->SetContentSize({w, h});
  bar->SetBackGroundColor(engine::Color3B{0, 0, 0});
  bar->SetBackGroundColorOpacity(opacity);
  return bar;
}

void Slide(engine::Node* node, double x) {
  node->RunAction(engine::MoveTo::Create(MovieGuideView::kSlideTime, {x, 0}));
}
}  // namespace

MovieGuideView::~MovieGuideView() {
  // The timer's callback holds this object, so it must not outlive it.
  timer_.Cancel();
  if (root_) root_->RemoveFromParent();
}

void MovieGuideView::Build() {
  const engine::Size screen = ScreenSize();
  width_ = screen.width;
  root_ = engine::Node::Create();
  root_->SetName(kRootName);
  root_->SetAnchorPoint({0, 0});

  // Covers the whole screen and swallows touches, so a tap advances the guide instead of reaching
  // what lies below.
  auto click = Bar(screen.width, screen.height, kClickLayerOpacity);
  click->SetName(kClickLayerName);
  click->SetTouchEnabled(true);
  click->SetSwallowTouches(true);
  click->AddClickEventListener([this](engine::Node*) {
    if (on_next_) on_next_();
  });
  click_layer_ = click.get();
  root_->AddChild(click);

  auto top = Bar(screen.width, kBarHeight, 255);
  top->SetName("movie_guide_top");
  top->SetAnchorPoint({0, 1});
  top->SetPosition(0, screen.height);
  root_->AddChild(top);

  auto bottom = Bar(screen.width, kBarHeight, 255);
  bottom->SetName("movie_guide_bottom");
  bottom->SetAnchorPoint({0, 0});
  bottom->SetPosition(0, 0);
  root_->AddChild(bottom);

  // Picture 1 only fills the widget until DoStep loads the speaker's. The portraits are children
  // of the bottom bar, so their positions count from its corner.
  auto left = engine::ImageView::Create(FacePath(1));
  left->SetName("movie_guide_left_face");
  left->SetAnchorPoint({0.5, 0});
  left_face_ = left.get();
  bottom->AddChild(left);
  auto right = engine::ImageView::Create(FacePath(1));
  right->SetName("movie_guide_right_face");
  right->SetAnchorPoint({0.5, 0});
  right->SetFlippedX(true);
  right_face_ = right.get();
  bottom->AddChild(right);

  auto name = engine::Text::Create();
  name->SetName("movie_guide_name");
  name->SetAnchorPoint({0, 0});
  name->SetPosition(0, kNameY);
  name->SetTextAreaSize({screen.width, kNameHeight});
  name->SetTextColor(engine::Color3B{COLOR3B::YELLOW.r, COLOR3B::YELLOW.g, COLOR3B::YELLOW.b});
  name_text_ = name.get();
  bottom->AddChild(name);

  auto say = engine::RichText::Create();
  say->SetName("movie_guide_say");
  // Anchored at its top edge, the line hangs down from y = 100 while the name stands on it: the
  // text takes 0 to 100 and the name 100 to 130 of the 150-high bar.
  say->SetAnchorPoint({0.5, 1});
  say->SetContentSize({kSayWidth, kSayHeight});
  say->SetWrapWidth(kSayWidth);
  say->SetPosition(screen.width / 2, kNameY);
  say_text_ = say.get();
  bottom->AddChild(say);

  if (HandleRenderUnit::Instance)
    HandleRenderUnit::Instance->AddUi(root_, COMMON_CONSTS::ZORDER_MOVIE_GUIDE, COMMON_CONSTS::ZORDER_MOVIE_GUIDE);
}

void MovieGuideView::Open() {
  if (!root_) Build();
  // A slide still running would move the portrait away from the position set here.
  left_face_->StopAllActions();
  right_face_->StopAllActions();
  left_face_->SetPosition(-kFaceOffset, 0);
  right_face_->SetPosition(width_ + kFaceOffset, 0);
}

void MovieGuideView::DoStep(const MovieGuideStep& step) {
  if (!root_) return;
  RichTextUtil::ParseRichText(say_text_, step.say);
  // A tap may come within the 0.2 s of the last slide; stopping it keeps two moves from pulling at
  // one portrait.
  left_face_->StopAllActions();
  right_face_->StopAllActions();
  int face = step.faceId;
  std::string name = step.whoSay;
  // For the player's own role whoSay is ignored and the picture follows from the attributes, two
  // for each ACTOR_PROF value: 2 with ACTOR_SEX 1 gives (2 - 1) * 2 + 1 + 1 = 4, so big_4.
  if (face == -1) {
    const RoleData* role = RoleData::Instance;
    const std::int64_t prof = role ? role->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
    const std::int64_t sex = role ? role->GetAttr(OBJ_ATTR::ACTOR_SEX) : 0;
    // Server attributes are clamped so a wild value names some picture instead of overflowing.
    const std::int64_t number =
        (std::clamp<std::int64_t>(prof, -1000, 1000) - 1) * 2 + std::clamp<std::int64_t>(sex, -1000, 1000) + 1;
    face = static_cast<int>(number);
    name = role ? role->GetName() : std::string();
  }
  name_text_->SetString(name);
  // On a screen 1136 wide, the left portrait moves between x = -128 and 128, the right one between
  // 1264 and 1008. Only the speaker's side loads a picture; the other keeps its old one while it
  // leaves.
  if (step.facePos == 0) {
    left_face_->LoadTexture(FacePath(face));
    Slide(left_face_, kFaceOffset);
    Slide(right_face_, width_ + kFaceOffset);
  } else {
    right_face_->LoadTexture(FacePath(face));
    Slide(right_face_, width_ - kFaceOffset);
    Slide(left_face_, -kFaceOffset);
  }
  timer_ = GlobalTimerQuest::AddDelayTimer([this] { OnTimer(); }, kAutoNextTime);
}

void MovieGuideView::OnTimer() {
  // Cleared before the callback, since on_next_ may run DoStep and store a new timer, which
  // clearing afterwards would lose.
  timer_ = TimerHandle();
  if (on_next_) on_next_();
}

void MovieGuideView::Close() {
  timer_.Cancel();
  if (!root_) return;
  // Close can run inside the click layer's own listener, by way of OnClick, so the tree goes to
  // the cleaner if there is one.
  if (engine::NodeCleaner* c = engine::NodeCleaner::Current()) c->Add(root_);
  else root_->RemoveFromParent();
  // An empty root_ makes IsOpen false and has the next Open build a new tree.
  root_ = nullptr;
  click_layer_ = nullptr;
  left_face_ = right_face_ = nullptr;
  name_text_ = nullptr;
  say_text_ = nullptr;
}
