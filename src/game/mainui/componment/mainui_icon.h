#pragma once
// The square entry icon of the HUD: frame, picture, word image, red dot, number badge and a
// looping effect, all in the four layers of one multi-layout. 90 x 90 unless given a size.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/mainui/mainui_multi_layout.h"

class MainUiIcon {
 public:
  MainUiIcon(double width = 90, double height = 90);
  ~MainUiIcon();
  MainUiIcon(const MainUiIcon&) = delete;
  MainUiIcon& operator=(const MainUiIcon&) = delete;

  // Makes the icon's layers inside the parent's; before it nothing else can be added.
  void Create(MainuiMultiLayout* parent, int z = 0);
  MainuiMultiLayout* GetView() const { return view_.get(); }

  void SetPosition(double x, double y);
  engine::Vec2 GetPosition() const;
  void SetVisible(bool flag);
  bool IsVisible() const;
  engine::Size GetContentSize() const { return {width_, height_}; }
  void AddClickEventListener(std::function<void(MainUiIcon*)> callback);
  void SetName(const std::string& name);

  void SetBgFramePath(const std::string& path);
  void SetIconPath(const std::string& path);
  void SetBottomPath(const std::string& path, double height = 17);
  engine::ImageView* GetIconImg() const { return icon_img_.get(); }

  // Numbers are capped at 99 on the badge; the value given is kept. Shown from the threshold on.
  void SetRemindNumTxt(int value, std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt,
                       int threshold = 1);
  int GetRemindNumTxt() const { return remind_txt_num_; }
  engine::Text* GetRemindTxt() const { return remind_txt_.get(); }

  void PlayIconEffect(int effect_id, std::optional<engine::Vec2> position = std::nullopt, int loops = -1,
                      double scale = 1.02, bool on_texture_layer = false);
  void StopIconEffect();
  engine::AnimSprite* GetIconEffect() const { return icon_effect_.get(); }

  void DeleteMe();

 private:
  double width_, height_;
  std::unique_ptr<MainuiMultiLayout> view_;
  engine::RefPtr<engine::ImageView> bg_frame_img_;
  engine::RefPtr<engine::ImageView> icon_img_;
  engine::RefPtr<engine::ImageView> bottom_img_;
  engine::RefPtr<engine::ImageView> remind_txt_bg_;
  engine::RefPtr<engine::Text> remind_txt_;
  int remind_txt_num_ = 0;
  engine::RefPtr<engine::AnimSprite> icon_effect_;
};
