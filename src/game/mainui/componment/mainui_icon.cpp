/*
 * Builds and drives one HUD icon whose parts sit on the layers of a multi-layout it owns. Most
 * setters make their part on the first call and only update it later, so layer, draw order and
 * default place are settled by that first call. Two timers run through CountDownManager: one
 * writes the remaining time into the bottom text, the other sweeps a radial mask over the picture.
 * Their callbacks capture the icon, which holds both handles as members. The static creators chain
 * Create, SetData and the image setters in that order.
 */
#include "game/mainui/componment/mainui_icon.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <sstream>

#include "core/stage_consts.h"
#include "engine/log.h"
#include "game/common/common_action.h"
#include "game/common/entry_icons_dic.h"
#include "game/common/res_path.h"
#include "game/mainui/hud_centred.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"
#include "runtime/time_util.h"

namespace {

engine::Color3B C3b(COLOR3B c) { return {c.r, c.g, c.b}; }

// Both timers draw from this counter, so an icon that starts a countdown and then a cooldown on a
// fresh counter gets "icon_countdown1" and "main_icon_cd2". The shared count keeps keys of
// different icons apart.
int NextCountDownNum() { return ++Globals().Slot<MainUiIconGlobals>().CountDownNum; }

void LogOnce(const char* key, const char* text) {
  if (engine::logging::FirstTime(key)) Log("MainUiIcon: ", text);
}

// Whole values print without decimals: 50.0 gives "50", while 2.5 goes through the stream and
// gives "2.5". The 1e15 bound keeps the cast to long long in range; larger and non-finite values
// take the stream too.
std::string NumberText(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  std::ostringstream out;
  out << v;
  return out.str();
}

}  // namespace

MainUiIcon::MainUiIcon(double width, double height)
    : width_(width), height_(height), view_(std::make_unique<MainuiMultiLayout>()) {}

// Only the end-time countdown is reset by hand. The cooldown handle goes with the members, and as
// both handles are declared last they are destroyed before the images and the view that the
// callbacks use.
MainUiIcon::~MainUiIcon() { DeleteMe(); }

void MainUiIcon::DeleteMe() { RemoveCountDown(); }

// ---- construction, placement, forwarding ----

void MainUiIcon::Create(MainuiMultiLayout* parent, int z) {
  if (parent) view_->CreateByMultiLayout(parent, z);
  // The middle anchor makes SetPosition place the icon's centre. Anchor and size are set even
  // without a parent, when the view is not attached here.
  view_->setAnchorPoint({0.5, 0.5});
  view_->setContentSize({width_, height_});
}

void MainUiIcon::SetPosition(double x, double y) { view_->setPosition(x, y); }
engine::Vec2 MainUiIcon::GetPosition() const { return view_->getPosition().value_or(engine::Vec2{}); }
void MainUiIcon::SetPositionX(double x) { view_->setPositionX(x); }
void MainUiIcon::SetPositionY(double y) { view_->setPositionY(y); }
void MainUiIcon::SetScale(double s) { view_->setScale(s); }
bool MainUiIcon::IsVisible() const { return view_->isVisible(); }
void MainUiIcon::SetVisible(bool flag) { view_->setVisible(flag); }
int MainUiIcon::GetOpacity() const { return view_->getOpacity().value_or(255); }
void MainUiIcon::SetOpacity(int value) { view_->setOpacity(value); }

// Parts made after this call use the new size; existing ones are not moved or resized. After a
// change from 90 x 90 to 120 x 120, a picture made earlier stays at (45, 45), while one made now
// lands at (60, 60).
void MainUiIcon::SetContentSize(engine::Size size) {
  width_ = size.width;
  height_ = size.height;
  view_->setContentSize(size);
}

void MainUiIcon::AddClickEventListener(std::function<void(MainUiIcon*)> callback) {
  // The wrapper hands the callback this icon in place of the layout. An empty callback still
  // installs a listener, which then does nothing.
  view_->AddClickEventListener([this, callback = std::move(callback)](MainuiMultiLayout*) {
    if (callback) callback(this);
  });
}

void MainUiIcon::SetName(const std::string& name) { view_->SetName(name); }

// ---- data record ----

void MainUiIcon::SetData(FunIconCfgPtr record) {
  // The entry is registered before the record is handed to the view, because the move below leaves
  // this pointer empty. Records without a window name are stored but not registered.
  if (record && !record->view_name.empty()) {
    const bool top = record->area == "top1" || record->area == "top2";
    if (engine::Node* node = view_->TextureLayout())
      EntryIconsDic::Set(record->view_name, node, top ? EntryIconType::Top : EntryIconType::Default);
  }
  if (record) view_->SetData(std::move(record));
  else view_->SetData(std::any());
}

FunIconCfgPtr MainUiIcon::GetData() const {
  // The pointer form of any_cast returns null for an empty or differently typed value instead of
  // throwing, so clearing the record with SetData(nullptr) makes this return null.
  const auto* p = std::any_cast<FunIconCfgPtr>(&view_->GetData());
  return p ? *p : nullptr;
}

// No value means no record; a record without a window gives an empty string instead.
std::optional<std::string> MainUiIcon::GetViewName() const {
  FunIconCfgPtr d = GetData();
  if (!d) return std::nullopt;
  return d->view_name;
}

std::optional<int> MainUiIcon::GetViewIndex() const {
  FunIconCfgPtr d = GetData();
  if (!d) return std::nullopt;
  return d->view_index;
}

// ---- images ----

engine::RefPtr<engine::ImageView> MainUiIcon::MakePlate(const std::string& name, engine::Vec2 pos, engine::Size size) {
  // The plate starts hidden and its callers decide when to show it: SetIconTxtName on each call,
  // the bottom plate only through SetBottomBgVisible.
  auto plate = MakeImage(ResPath::GetMainui(name.empty() ? "text_bg_1" : name), pos, 0);
  plate->SetScale9Enabled(true);
  plate->SetContentSize(size);
  plate->SetVisible(false);
  return plate;
}

engine::RefPtr<engine::Text> MainUiIcon::MakeCentredText(double width, engine::Vec2 pos, engine::Node* layer, int z) {
  auto text = Centred<engine::Text>(std::string(), 18);
  text->SetTextAreaSize({width, 0});
  text->SetTextHorizontalAlignment(engine::Text::HAlign::Center);
  text->SetPosition(pos);
  if (layer) layer->AddChild(text, z);
  return text;
}

engine::RefPtr<engine::ImageView> MainUiIcon::MakeImage(const std::string& path, engine::Vec2 pos, int z,
                                                        bool on_texture) {
  // Every part is placed by its centre.
  auto img = Centred<engine::ImageView>(path);
  img->SetPosition(pos);
  // If the layer is missing, the image is still returned and kept by the caller but joins no
  // layer, and later calls only change its texture. The layers must therefore exist before the
  // first image setter runs.
  if (engine::Node* layer = on_texture ? view_->TextureLayout() : view_->TextLayout()) layer->AddChild(img, z);
  return img;
}

void MainUiIcon::SetIconPath(const std::string& path) {
  if (path.empty()) return;
  // Swapping the texture keeps the same node, so its place, draw order and pointers taken from
  // GetIconImg stay valid.
  if (icon_img_) icon_img_->LoadTexture(path);
  else icon_img_ = MakeImage(path, Centre(), 1);
}

void MainUiIcon::SetBgFramePath(const std::string& path) {
  if (path.empty()) return;
  // Order -1 keeps the frame beneath the picture and word image, which use 1 on the same layer,
  // whichever setter is called first.
  if (bg_frame_img_) bg_frame_img_->LoadTexture(path);
  else bg_frame_img_ = MakeImage(path, Centre(), -1);
}

void MainUiIcon::SetBgFrameImgVisible(bool flag) {
  if (bg_frame_img_) bg_frame_img_->SetVisible(flag);
}

// The height counts only when the image is made; later calls change the texture alone. With the
// defaults the word image is centred at (45, 17).
void MainUiIcon::SetBottomPath(const std::string& path, double height) {
  if (path.empty()) return;
  if (bottom_img_) bottom_img_->LoadTexture(path);
  else bottom_img_ = MakeImage(path, {width_ / 2, height}, 1);
}

void MainUiIcon::SetBottomBgPath(const std::string& path, double height) {
  if (path.empty()) return;
  if (bottomBg_img_) bottomBg_img_->LoadTexture(path);
  else bottomBg_img_ = MakeImage(path, {width_ / 2, height}, 1);
}

void MainUiIcon::SetBottomBgImgVisible(bool flag) {
  if (bottomBg_img_) bottomBg_img_->SetVisible(flag);
}

void MainUiIcon::SetBgBottomPath(const std::string& path) {
  if (path.empty()) return;
  if (bg_bottom_img_) bg_bottom_img_->LoadTexture(path);
  else bg_bottom_img_ = MakeImage(path, {width_ / 2, 0}, -1);
}

engine::Vec2 MainUiIcon::CornerDefault() const {
  // Without a picture the corner is placed from the icon's centre, where the picture would be.
  const engine::Vec2 c = icon_img_ ? icon_img_->GetPosition() : Centre();
  // For a 90 x 90 icon with the picture at its centre, (45, 45), the corner label goes to (20,
  // 65).
  return {c.x - 25, c.y + 20};
}

void MainUiIcon::SetCornerImgPath(const std::string& path) {
  if (path.empty()) return;
  if (corner_img_) {
    // Only the texture changes, so a place given through SetCornerImgPos survives a new path.
    corner_img_->LoadTexture(path);
    return;
  }
  if (!icon_img_) LogOnce("MainUiIcon.corner", "corner label set before the picture; placed from the centre");
  corner_img_ = MakeImage(path, CornerDefault(), 1);
}

void MainUiIcon::SetCornerImgPos(std::optional<engine::Vec2> pos) {
  if (!corner_img_) return;
  // Without a position the default is worked out again, from where the picture is now.
  corner_img_->SetPosition(pos.value_or(CornerDefault()));
}

// ---- red dot and number badge ----

void MainUiIcon::SetRemindNum(int n) {
  remind_num_ = n;
  // The dot is made even for a count of 0 and then hidden. On a 90 x 90 icon it sits at (67, 65),
  // and order 300 draws it over the other images of the layer.
  if (!remind_bg_img_) remind_bg_img_ = MakeImage(ResPath::GetMainui("remind_flag"), {width_ - 23, height_ - 25}, 300);
  remind_bg_img_->SetVisible(n > 0);
}

// Reads the red dot alone; a visible number badge doesn't count.
bool MainUiIcon::IsInRemind() const { return remind_bg_img_ && remind_bg_img_->IsVisible(); }

void MainUiIcon::ShowRemindTxt(const std::string& text, bool show, std::optional<double> x, std::optional<double> y) {
  if (!remind_txt_bg_) {
    remind_txt_bg_ = MakeImage(ResPath::GetMainui("remind_flag_1"), {width_ - 22, height_ - 22}, 300);
    remind_txt_ = MakeCentredText(60, {width_ - 22, height_ - 22}, view_->TextureLayout(), 300);
  }
  // Both coordinates are needed, and one alone is ignored. A call without them leaves the badge
  // where an earlier call put it, and image and text move together so the number stays on its
  // background.
  if (x && y) {
    remind_txt_bg_->SetPosition(*x, *y);
    remind_txt_->SetPosition(*x, *y);
  }
  remind_txt_->SetString(text);
  remind_txt_bg_->SetVisible(show);
  remind_txt_->SetVisible(show);
}

void MainUiIcon::SetRemindNumTxt(int value, std::optional<double> x, std::optional<double> y, int threshold) {
  remind_txt_num_ = value;
  // Each overload clears what the other stored, so the two getters tell which kind of value was
  // set last.
  remind_txt_text_.reset();
  const int capped = std::min(value, 99);
  // The threshold is compared with the capped number. With the default of 1, a value of 1 is
  // hidden and 2 is shown; 150 shows as "99", but with a threshold of 99 it stays hidden, as 99 <
  // 99 is false.
  ShowRemindTxt(std::to_string(capped), threshold < capped, x, y);
}

void MainUiIcon::SetRemindNumTxt(const std::string& text, std::optional<double> x, std::optional<double> y) {
  remind_txt_num_ = 0;
  remind_txt_text_ = text;
  ShowRemindTxt(text, true, x, y);
}

// ---- texts and progress ----

void MainUiIcon::SetIconTxtName(const std::string& text, std::optional<double> x, std::optional<double> y,
                                std::optional<COLOR3B> colour, bool show_plate, const std::string& plate) {
  // Colour and plate picture are taken from the first call only; later calls change the text, the
  // plate's visibility and, when both coordinates are given, the place.
  if (!icon_txt_name_) {
    icon_text_bg_ = MakePlate(plate, {width_ / 2, 18}, {width_, 30});
    icon_txt_name_ = MakeCentredText(80, {width_ / 2, 18}, view_->TextLayout(), 310);
    icon_txt_name_->SetTextColor(C3b(colour.value_or(COLOR3B::WHITE)));
  }
  if (x && y) {
    icon_txt_name_->SetPosition(*x, *y);
    icon_text_bg_->SetPosition(*x, *y);
  }
  icon_txt_name_->SetString(text);
  icon_text_bg_->SetVisible(show_plate);
}

void MainUiIcon::SetBottomContent(const std::string& text, const std::string& plate) {
  if (!bottom_text_) {
    // The negative height puts text and plate below the icon's lower edge. On a 90 wide icon the
    // plate is 70 wide, and its picture is chosen by this first call only.
    bottom_text_bg_ = MakePlate(plate, {width_ / 2, -10}, {width_ - 20, 25});
    bottom_text_ = Centred<engine::Text>(text, 18);
    bottom_text_->EnableOutline({0, 0, 0}, 1);
    bottom_text_->SetPosition(width_ / 2, -10);
    if (engine::Node* layer = view_->TextLayout()) layer->AddChild(bottom_text_, 0);
    return;
  }
  bottom_text_->SetString(text);
}

// Checking the text covers its plate as well, since SetBottomContent makes both in one call; that
// is why the callers use bottom_text_bg_ without a test of their own. The log key includes the
// caller's name, so each setter is reported separately.
bool MainUiIcon::NeedBottomText(const char* what) const {
  if (bottom_text_) return true;
  if (engine::logging::FirstTime(std::string("MainUiIcon.bottom.") + what))
    Log("MainUiIcon: ", what, " before the bottom text exists; nothing changes");
  return false;
}

void MainUiIcon::SetBottomBgVisible(bool flag) {
  if (NeedBottomText("SetBottomBgVisible")) bottom_text_bg_->SetVisible(flag);
}

void MainUiIcon::SetBuTTomTextPos(double x, double y) {
  if (!NeedBottomText("SetBuTTomTextPos")) return;
  bottom_text_->SetPosition(x, y);
  bottom_text_bg_->SetPosition(x, y);
}

void MainUiIcon::SetBottomContentColor(COLOR3B colour) {
  if (NeedBottomText("SetBottomContentColor")) bottom_text_->SetTextColor(C3b(colour));
}

void MainUiIcon::SetBottomContentSetVisible(bool flag) {
  if (NeedBottomText("SetBottomContentSetVisible")) bottom_text_->SetVisible(flag);
}

void MainUiIcon::SetProgressInfo(double current, double maximum) {
  if (!progress_bar_) {
    progress_bg_ = MakeImage(ResPath::GetCommon("prog_2"), {width_ / 2, -10}, 0);
    progress_bg_->SetScale9Enabled(true);
    progress_bg_->SetContentSize({width_, 15});
    progress_bar_ = Centred<engine::LoadingBar>(ResPath::GetCommon("prog_2_progress"));
    progress_bar_->SetContentSize({width_, 15});
    progress_bar_->SetPosition(width_ / 2, -10);
    if (engine::Node* layer = view_->TextureLayout()) layer->AddChild(progress_bar_, 1);
    progress_txt_ = Centred<engine::Text>(std::string(), 18);
    progress_txt_->EnableOutline({0, 0, 0}, 1);
    progress_txt_->SetPosition(width_ / 2, -9);
    if (engine::Node* layer = view_->TextLayout()) layer->AddChild(progress_txt_, 0);
  }
  double percent = 0;
  // Guards the division: 30 of 120 gives 25, while 5 of 0 gives 0 and the text still reads "5/0".
  if (maximum > 0 && std::isfinite(current) && std::isfinite(maximum)) {
    percent = current / maximum * 100;
  } else {
    LogOnce("MainUiIcon.progress", "progress maximum of 0 or less; shown as 0 %");
  }
  progress_bar_->SetPercent(percent);
  progress_txt_->SetString(NumberText(current) + "/" + NumberText(maximum));
}

void MainUiIcon::SetProgressVis(bool flag) {
  // Makes nothing itself, so hiding the progress before the first SetProgressInfo has no effect on
  // the bar made later.
  if (!progress_bar_ || !progress_bg_ || !progress_txt_) return;
  progress_bar_->SetVisible(flag);
  progress_bg_->SetVisible(flag);
  progress_txt_->SetVisible(flag);
}

// ---- countdown and cooldown ----

void MainUiIcon::ShowCountDownText(double remain) {
  // Rounding up shows 4.2 seconds as 5, so zero appears only once the time is used up; a negative
  // rest counts as 0.
  SetBottomContent(TimeUtil::FormatSecond(std::ceil(std::max(0.0, remain)), 2));
}

void MainUiIcon::SetEndTime(double end_time, TickCallback tick, DoneCallback done) {
  // A call made while a countdown is pending reuses its key. Once it has finished or been removed
  // the key is empty, and the next call takes a new number.
  if (countdown_key_.empty()) countdown_key_ = "icon_countdown" + std::to_string(NextCountDownNum());
  // The tick works on its own copy because the member is cleared when the countdown ends or is
  // removed.
  const std::string key = countdown_key_;
  auto on_tick = [this, key, tick](double, double) {
    const double remain = CountDownManager::GetRemainTime(key);
    ShowCountDownText(remain);
    if (tick) tick(remain);
  };
  auto on_done = [this, done] {
    // Key and handle are released before the callback runs, so done may call SetEndTime again:
    // that call takes a new key, and its handle is not overwritten afterwards.
    countdown_key_.clear();
    // The handle is spent; the callback may delete this icon, so nothing follows it.
    CountDownHandle spent = std::move(countdown_handle_);
    if (done) done();
  };
  // The first tick runs now, so the bottom text exists when this returns.
  const double remain = end_time - Status::NowTime;
  ShowCountDownText(remain);
  // The callback gets the exact remaining seconds, never below 0, while the text shows them
  // rounded up.
  if (tick) tick(std::max(0.0, remain));
  countdown_handle_ =
      CountDownManager::AddCountDown(key, on_tick, on_done, CountDownEnd::At(end_time), kCountDownInterval);
}

void MainUiIcon::RemoveCountDown() {
  // The empty key marks that no end-time countdown is pending, which makes repeated calls
  // harmless.
  if (countdown_key_.empty()) return;
  countdown_handle_.Reset();
  countdown_key_.clear();
}

void MainUiIcon::SetCDTime(double end_time) {
  // Repeating the same end time leaves a running sweep alone, so callers may pass it on each
  // refresh. The stored time is not cleared when the cooldown ends, so the same value doesn't show
  // the mask again either.
  if (cd_end_time_ && *cd_end_time_ == end_time) return;
  cd_end_time_ = end_time;
  if (!cd_bar_) {
    cd_bar_ = engine::ProgressTimer::Create(ResPath::GetSkillIcon("skill_mask"));
    cd_bar_->SetType(engine::ProgressTimer::Type::Radial);
    cd_bar_->SetReverseDirection(true);
    cd_bar_->SetScale(0.8);
    cd_bar_->SetPercent(100);
    cd_bar_->SetPosition(Centre());
    if (engine::Node* layer = view_->EffectLayout()) layer->AddChild(cd_bar_);
  }
  cd_bar_->SetVisible(true);
  const double now = Status::NowTime;
  if (now < end_time) {
    // Unlike the countdown key, this one is kept for the icon's whole life and reused by later
    // cooldowns.
    if (cd_key_.empty()) cd_key_ = "main_icon_cd" + std::to_string(NextCountDownNum());
    cd_handle_ = CountDownManager::AddCountDown(
        cd_key_, [this](double elapsed, double total) { UpdateCD(elapsed, total); }, [this] { CompleteCd(); },
        CountDownEnd::After(end_time - now), kCdInterval);
  } else {
    // An end time already reached undoes the line that showed the mask and drops the handle of any
    // earlier cooldown, so IsInCD is false on return.
    cd_bar_->SetVisible(false);
    cd_handle_.Reset();
  }
}

// The mask's visibility is the cooldown state itself; hiding the bar by other means also ends the
// cooldown for callers.
bool MainUiIcon::IsInCD() const { return cd_bar_ && cd_bar_->IsVisible(); }

void MainUiIcon::UpdateCD(double elapsed, double total) {
  if (!cd_bar_ || total <= 0) return;
  // The mask shrinks as time passes: 1 second into 4 leaves 75 percent. The check above keeps a
  // total of 0 out of the division.
  cd_bar_->SetPercent((1 - elapsed / total) * 100);
}

void MainUiIcon::CompleteCd() {
  if (!cd_bar_) return;
  cd_bar_->SetVisible(false);
  cd_bar_->SetPercent(0);
}

// ---- effects ----

void MainUiIcon::PlayIconEffect(int effect_id, std::optional<engine::Vec2> pos, int loops, double scale,
                                bool on_texture) {
  // Scale and layer are fixed when the sprite is made; position, animation and loop count are set
  // on each call.
  if (!icon_effect_) {
    icon_effect_ = engine::AnimSprite::Create();
    icon_effect_->SetScale(scale);
    engine::Node* layer = on_texture ? view_->TextureLayout() : view_->BgEffectLayout();
    if (layer) layer->AddChild(icon_effect_, 0);
  }
  icon_effect_->SetPosition(pos.value_or(Centre()));
  const AnimPath anim = ResPath::GetEffectUiAnimPath(effect_id);
  // Only negative counts are replaced by MAX_LOOPS; 0 is passed on unchanged.
  icon_effect_->SetAnimation(anim.path, anim.name, loops < 0 ? COMMON_CONSTS::MAX_LOOPS : loops, 0.15);
}

void MainUiIcon::StopIconEffect() {
  if (icon_effect_) icon_effect_->Stop();
}

void MainUiIcon::RemoveIconEffect() {
  // StopIconEffect keeps the sprite for the next play, whereas this drops it, so the next
  // PlayIconEffect can take another scale or layer.
  if (!icon_effect_) return;
  icon_effect_->RemoveFromParent();
  icon_effect_ = nullptr;
}

void MainUiIcon::PlayCornerIconAnim() {
  if (corner_img_) CommonAction::ShowScaleAction(corner_img_.get(), kCornerAnimScale, kCornerAnimTime);
}

void MainUiIcon::StopCornerIconAnim() {
  if (!corner_img_) return;
  corner_img_->StopAllActions();
  // Stopping partway can leave the label at a size between 1 and 1.2, so the scale is put back.
  corner_img_->SetScale(1);
}

void MainUiIcon::PlayScaleEff(engine::Node* node, double scale) {
  if (!node) return;
  node->SetVisible(true);
  // Clearing the old actions keeps a second call from stacking pulses, but it also ends any other
  // action on the node.
  node->StopAllActions();
  // Half a second to the given scale and half a second back to 1 make one pulse per second,
  // without end.
  node->RunAction(engine::RepeatForever::Create(
      engine::Sequence::Create({engine::ScaleTo::Create(0.5, scale), engine::ScaleTo::Create(0.5, 1)})));
}

void MainUiIcon::StopScaleEff(engine::Node* node) {
  if (!node) return;
  // Stopping also hides the node, mirroring PlayScaleEff, which shows it.
  node->SetVisible(false);
  node->StopAllActions();
  node->SetScaleX(1);
  node->SetScaleY(1);
}

// ---- states ----

void MainUiIcon::SetEnabled(bool enabled, bool grey_too) {
  view_->SetEnabled(enabled);
  // SetGrey takes the active state, not the grey one, so enabled is passed on without being
  // inverted.
  if (grey_too) SetGrey(enabled);
}

void MainUiIcon::SetGrey(bool active) {
  // Picture, word image and corner label turn grey together; the frame, badges and texts keep
  // their colours. Parts not made yet are skipped and don't pick up the state later.
  for (engine::ImageView* img : {icon_img_.get(), bottom_img_.get(), corner_img_.get()})
    if (img) img->SetGrey(!active);
}

// ---- creators ----

std::unique_ptr<MainUiIcon> MainUiIcon::CreateMainuiIcon(MainuiMultiLayout* parent, const std::string& res,
                                                         FunIconCfgPtr data, const std::string& frame, bool no_frame) {
  auto icon = std::make_unique<MainUiIcon>();
  // Create runs first because SetData and the image setters both ask the view for its layers.
  icon->Create(parent, 0);
  icon->SetData(std::move(data));
  if (!no_frame) icon->SetBgFramePath(ResPath::GetMainui(frame.empty() ? "icon_bg" : frame));
  // One name yields two pictures: "bag" loads "icon_bag_img" for the picture and "icon_bag_word"
  // for the word image.
  icon->SetIconPath(ResPath::GetMainui("icon_" + res + "_img"));
  icon->SetBottomPath(ResPath::GetMainui("icon_" + res + "_word"));
  icon->SetBottomBgImgVisible(false);
  return icon;
}

std::unique_ptr<MainUiIcon> MainUiIcon::CreateMainuiIcon3(MainuiMultiLayout* parent, const std::string& res,
                                                          FunIconCfgPtr data) {
  auto icon = std::make_unique<MainUiIcon>();
  icon->Create(parent, 0);
  // Matches the plain icon with its default frame but sets no word image, so GetBottomImg returns
  // null.
  icon->SetData(std::move(data));
  icon->SetBgFramePath(ResPath::GetMainui("icon_bg"));
  icon->SetIconPath(ResPath::GetMainui("icon_" + res + "_img"));
  return icon;
}

std::unique_ptr<MainUiIcon> MainUiIcon::CreateSimpleMainuiIcon(MainuiMultiLayout* parent, const std::string& image,
                                                               FunIconCfgPtr data, const std::string& frame) {
  auto icon = std::make_unique<MainUiIcon>();
  icon->Create(parent, 0);
  icon->SetData(std::move(data));
  // The image is used only together with the default frame; a given frame stands alone, without a
  // picture. Names go to GetMainui as they are, with no "icon_" prefix added.
  if (frame.empty()) {
    icon->SetBgFramePath(ResPath::GetMainui("icon_bg"));
    icon->SetIconPath(ResPath::GetMainui(image));
  } else {
    icon->SetBgFramePath(ResPath::GetMainui(frame));
  }
  return icon;
}

std::unique_ptr<MainUiIcon> MainUiIcon::CreateMainuiIconWithCorner(MainuiMultiLayout* parent, const std::string& res,
                                                                   FunIconCfgPtr data, const std::string& frame,
                                                                   bool no_frame, const std::string& corner,
                                                                   std::optional<engine::Vec2> corner_pos) {
  // The plain icon's last step hides a bottom background that no creator makes, so it is the same.
  auto icon = CreateMainuiIcon(parent, res, std::move(data), frame, no_frame);
  if (!corner.empty()) {
    // The picture is already in place here, so the label is set from it. Without a corner position
    // the next call works out the same default again.
    icon->SetCornerImgPath(ResPath::GetMainui(corner));
    icon->SetCornerImgPos(corner_pos);
  }
  return icon;
}
