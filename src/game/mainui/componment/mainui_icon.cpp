#include "game/mainui/componment/mainui_icon.h"

#include <algorithm>
#include <string>

#include "core/render_unit.h"
#include "engine/text.h"
#include "game/common/res_path.h"

MainUiIcon::MainUiIcon(double width, double height) : width_(width), height_(height) {}

MainUiIcon::~MainUiIcon() = default;

void MainUiIcon::Create(MainuiMultiLayout* parent, int z) {
  view_ = std::make_unique<MainuiMultiLayout>();
  view_->CreateByMultiLayout(parent, z);
  view_->setAnchorPoint({0.5, 0.5});
  view_->setContentSize({width_, height_});
}

void MainUiIcon::SetPosition(double x, double y) {
  if (view_) view_->setPosition(x, y);
}

engine::Vec2 MainUiIcon::GetPosition() const {
  return view_ ? view_->getPosition().value_or(engine::Vec2{}) : engine::Vec2{};
}

void MainUiIcon::SetVisible(bool flag) {
  if (view_) view_->setVisible(flag);
}

bool MainUiIcon::IsVisible() const { return view_ && view_->isVisible(); }

void MainUiIcon::AddClickEventListener(std::function<void(MainUiIcon*)> callback) {
  if (!view_) return;
  view_->AddClickEventListener([this, callback](MainuiMultiLayout*) {
    if (callback) callback(this);
  });
}

void MainUiIcon::SetName(const std::string& name) {
  if (view_) view_->SetName(name);
}

void MainUiIcon::SetBgFramePath(const std::string& path) {
  if (!view_ || !view_->TextureLayout()) return;
  if (!bg_frame_img_) {
    bg_frame_img_ = engine::ImageView::Create(path);
    bg_frame_img_->SetPosition(width_ / 2, height_ / 2);
    view_->TextureLayout()->AddChild(bg_frame_img_, 0);
  } else {
    bg_frame_img_->LoadTexture(path);
  }
}

void MainUiIcon::SetIconPath(const std::string& path) {
  if (!view_ || !view_->TextureLayout()) return;
  if (!icon_img_) {
    icon_img_ = engine::ImageView::Create(path);
    icon_img_->SetPosition(width_ / 2, height_ / 2);
    view_->TextureLayout()->AddChild(icon_img_, 1);
  } else {
    icon_img_->LoadTexture(path);
  }
}

void MainUiIcon::SetBottomPath(const std::string& path, double height) {
  if (!view_ || !view_->TextureLayout()) return;
  if (!bottom_img_) {
    bottom_img_ = engine::ImageView::Create(path);
    view_->TextureLayout()->AddChild(bottom_img_, 2);
  } else {
    bottom_img_->LoadTexture(path);
  }
  bottom_img_->SetPosition(width_ / 2, height);
}

void MainUiIcon::SetRemindNumTxt(int value, std::optional<double> x, std::optional<double> y, int threshold) {
  remind_txt_num_ = value;
  if (!view_ || !view_->TextureLayout() || !view_->TextLayout()) return;
  if (!remind_txt_) {
    remind_txt_bg_ = engine::ImageView::Create(ResPath::GetMainui("remind_flag_1"));
    remind_txt_bg_->SetPosition(width_ - 10, height_ - 10);
    view_->TextureLayout()->AddChild(remind_txt_bg_, 10);
    remind_txt_ = engine::Text::Create("", 18);
    remind_txt_->SetPosition(width_ - 10, height_ - 10);
    view_->TextLayout()->AddChild(remind_txt_, 10);
  }
  if (x && y) {
    remind_txt_bg_->SetPosition(*x, *y);
    remind_txt_->SetPosition(*x, *y);
  }
  bool show = value >= threshold;
  remind_txt_->SetString(std::to_string(std::min(value, 99)));
  remind_txt_->SetVisible(show);
  remind_txt_bg_->SetVisible(show);
}

void MainUiIcon::PlayIconEffect(int effect_id, std::optional<engine::Vec2> position, int loops, double scale,
                                bool on_texture_layer) {
  if (!view_) return;
  engine::Layout* layer = on_texture_layer ? view_->TextureLayout() : view_->BgEffectLayout();
  if (!layer) return;
  if (!icon_effect_) {
    engine::Vec2 p = position.value_or(engine::Vec2{width_ / 2, height_ / 2});
    icon_effect_ =
        HandleRenderUnit::CreateEffect(std::to_string(effect_id), layer, 0, std::nullopt,
                                       loops < 0 ? std::optional<int>{} : std::optional<int>{loops}, p.x, p.y);
    icon_effect_->SetScale(scale);
  }
  icon_effect_->SetVisible(true);
}

void MainUiIcon::StopIconEffect() {
  if (icon_effect_) icon_effect_->Stop();
}

void MainUiIcon::DeleteMe() {}
