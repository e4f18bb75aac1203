/*
 * Builds the dialog's widgets on the first load and refills the text and portrait for each spoken
 * line. DoDialog stores the line and its two callbacks in members, settles the portrait's side and
 * asks for a flush; OnFlush then copies those members into whatever widgets exist. A tap on the
 * root or the hint leads to ClickHandler, the skip button to SkipHandler, and both close the
 * dialog before they run the stored callback.
 */
#include "game/guide/story_dialog.h"

#include "core/stage_consts.h"
#include "engine/game_scene.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"

namespace {

constexpr COLOR3B kTextColour{204, 191, 174};

// Without a current scene the layout is worked out for 1136 by 640.
engine::Size Screen() {
  const engine::GameScene* scene = engine::GameScene::Current();
  return scene ? scene->GetScreenSize() : engine::Size{1136, 640};
}

// The anchor is the centre, so x and y name the middle of the bar: height 50 at y 25 covers 0 to
// 50.
engine::RefPtr<engine::Layout> BlackBar(double w, double h, double x, double y) {
  auto bar = engine::Layout::Create();
  bar->SetContentSize({w, h});
  bar->SetAnchorPoint({0.5, 0.5});
  bar->SetPosition(x, y);
  bar->SetBackGroundColorType(engine::Layout::BackGroundColorType::Solid);
  bar->SetBackGroundColor({0, 0, 0});
  bar->SetBackGroundColorOpacity(255);
  return bar;
}

}  // namespace

StoryDialog::StoryDialog() {
  texture_path_list = {"res/xui/story.png"};
  zorder = COMMON_CONSTS::ZORDER_GUIDE;
}

void StoryDialog::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads must not build again, or a second set of widgets would be stacked on the first.
  if (loaded_times > 1) return;
  engine::Layout* root = GetRootNode();
  if (!root) return;
  const engine::Size screen = Screen();
  const double w = screen.width, h = screen.height;
  // The whole screen takes the tap, so nothing behind the dialog can be pressed.
  root->SetName(kRootName);
  root->SetContentSize(screen);
  root->SetAnchorPoint({0, 0});
  root->SetPosition(0, 0);
  root->SetTouchEnabled(true);
  root->AddClickEventListener([this](engine::Node*) { ClickHandler(); });

  head_pic_ = engine::ImageView::Create(ResPath::GetNpcPic(kDefaultPortrait));
  head_pic_->SetName(kHeadPic);
  head_pic_->SetAnchorPoint({0.5, 0.5});
  head_pic_->SetPosition(w * 5 / 6, kPortraitY);
  root->AddChild(head_pic_);

  auto text_bg = engine::ImageView::Create(ResPath::GetStory("dialog_bg"));
  text_bg->SetName("story_dialog_bg");
  text_bg->SetAnchorPoint({0.5, 0.5});
  text_bg->SetScale9Enabled(true);
  // Nine-slice insets: the middle part stretches to the screen's width while the corners keep
  // their shape.
  text_bg->SetCapInsets({170, 13, 80, 30});
  text_bg->SetContentSize({w, 160});
  text_bg->SetPosition(w / 2, 125);
  root->AddChild(text_bg);
  AddNode("story_dialog_bg", text_bg, "image");

  content_node_ = engine::RichText::Create();
  content_node_->SetName(kContent);
  content_node_->SetAnchorPoint({0, 0});
  // At a width of 1136 the text runs from about 189 to 657, which leaves it clear of the tap hint,
  // whose area starts at 777. Its lower edge at 50 meets the top of the lower black bar.
  content_node_->SetPosition(w / 6, 50);
  content_node_->SetContentSize({w / 2 - 100, 120});
  content_node_->SetWrapWidth(w / 2 - 100);
  root->AddChild(content_node_);

  auto goon = engine::Layout::Create();
  goon->SetName(kGoon);
  goon->SetContentSize({150, 100});
  goon->SetAnchorPoint({0.5, 0.5});
  goon->SetPosition(w * 3 / 4, 80);
  goon->SetTouchEnabled(true);
  goon->AddClickEventListener([this](engine::Node*) { ClickHandler(); });
  auto goon_text = engine::Text::Create(Language::Text("Common", "ClickGoon"), kFontSize);
  goon_text->SetContentSize({120, 24});
  goon_text->SetAnchorPoint({0, 0.5});
  goon_text->SetPosition(0, 50);
  goon_text->SetTextColor({COLOR3B::GREEN.r, COLOR3B::GREEN.g, COLOR3B::GREEN.b});
  goon->AddChild(goon_text);
  auto goon_pic = engine::ImageView::Create(ResPath::GetStory("goon_btn"));
  goon_pic->SetAnchorPoint({0.5, 0.5});
  goon_pic->SetPosition(100, 50);
  goon->AddChild(goon_pic);
  root->AddChild(goon);

  auto skip = engine::Button::Create(ResPath::GetStory("skip_btn"));
  skip->SetName(kSkipButton);
  skip->SetAnchorPoint({0.5, 0.5});
  skip->SetPosition(w - 150, h - 120);
  skip->AddClickEventListener([this](engine::Node*) { SkipHandler(); });
  root->AddChild(skip);
  AddNode(kSkipButton, skip, "button");

  root->AddChild(BlackBar(w, 50, w / 2, 25));
  root->AddChild(BlackBar(w, 50, w / 2, h - 25));
}

void StoryDialog::DoDialog(int actor_id, std::string content, std::function<void()> on_tap,
                           std::function<void()> on_skip) {
  actor_id_ = actor_id;
  content_ = std::move(content);
  dialog_end_callback_ = std::move(on_tap);
  skip_call_back_ = std::move(on_skip);
  // The side changes only when the speaker does: speakers 5, 5, 7 on a new dialog give right,
  // right, left. The flag marks the very first line, which has nobody to compare with and so never
  // switches.
  if (has_old_actor_ && old_actor_id_ != actor_id) head_pic_right_ = !head_pic_right_;
  old_actor_id_ = actor_id;
  has_old_actor_ = true;
  Flush();
}

void StoryDialog::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  // The widgets may be absent before loading or after release; the line then simply stays in the
  // members.
  if (content_node_) RichTextUtil::ParseRichText(content_node_.get(), content_, kFontSize, kTextColour);
  if (head_pic_) {
    head_pic_->LoadTexture(ResPath::GetNpcPic(actor_id_));
    const double w = Screen().width;
    head_pic_->SetPosition(head_pic_right_ ? w * 5 / 6 : w / 6, kPortraitY);
  }
}

// The callbacks may start the next line or end the story: they run after the close.
void StoryDialog::ClickHandler() {
  Close();
  // Runs a local copy, because the callback may call DoDialog, which replaces the member while the
  // function is still running. An empty callback just closes the dialog.
  if (std::function<void()> fn = dialog_end_callback_) fn();
}

void StoryDialog::SkipHandler() {
  Close();
  if (std::function<void()> fn = skip_call_back_) fn();
}

void StoryDialog::ReleaseCallBack() {
  // The portrait returns to the right-hand side, and dropping both references makes OnFlush pass
  // over the released widgets.
  head_pic_right_ = true;
  head_pic_.reset();
  content_node_.reset();
}
