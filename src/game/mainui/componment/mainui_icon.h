#pragma once
// The HUD's square entry icon on a multi-layout: picture, frame, word image, red dot, number
// badge, name label, bottom text with its countdown, progress bar, cooldown sweep, looping effect
// and corner label. Each part is made by the first call that needs it and reused afterwards. An
// icon given a record with a window is that window's entry icon.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim_sprite.h"
#include "engine/geometry.h"
#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/colours.h"
#include "game/mainui/fun_icon_cfg.h"
#include "game/mainui/mainui_multi_layout.h"
#include "runtime/count_down.h"

// The icons' shared countdown counter, fresh for each run of the game layer.
struct MainUiIconGlobals {
  int CountDownNum = 0;
};

class MainUiIcon {
 public:
  using TickCallback = std::function<void(double remain)>;
  using DoneCallback = std::function<void()>;

  static constexpr double kDefaultSize = 90;
  static constexpr double kCdInterval = 0.05;
  static constexpr double kCountDownInterval = 0.5;
  static constexpr double kCornerAnimScale = 1.2;
  static constexpr double kCornerAnimTime = 0.4;

  explicit MainUiIcon(double width = kDefaultSize, double height = kDefaultSize);
  ~MainUiIcon();
  MainUiIcon(const MainUiIcon&) = delete;
  MainUiIcon& operator=(const MainUiIcon&) = delete;

  // ---- construction, placement, forwarding ----
  void Create(MainuiMultiLayout* parent, int z = 0);
  MainuiMultiLayout* GetView() const { return view_.get(); }
  void SetPosition(double x, double y);
  engine::Vec2 GetPosition() const;
  void SetPositionX(double x);
  void SetPositionY(double y);
  void SetScale(double s);
  bool IsVisible() const;
  void SetVisible(bool flag);
  int GetOpacity() const;
  void SetOpacity(int value);
  engine::Size GetContentSize() const { return {width_, height_}; }
  void SetContentSize(engine::Size size);
  void AddClickEventListener(std::function<void(MainUiIcon*)> callback);
  // Names the icon's layers (the texture layer takes the name).
  void SetName(const std::string& name);
  void SetIconName(std::string name) { icon_name_ = std::move(name); }
  const std::string& GetIconName() const { return icon_name_; }
  // Cancels the end-time countdown.
  void DeleteMe();

  // ---- data record ----
  void SetData(FunIconCfgPtr record);
  FunIconCfgPtr GetData() const;
  std::optional<std::string> GetViewName() const;
  std::optional<int> GetViewIndex() const;

  // ---- images (an empty path changes nothing) ----
  void SetIconPath(const std::string& path);
  engine::ImageView* GetIconImg() const { return icon_img_.get(); }
  void SetBgFramePath(const std::string& path);
  engine::ImageView* GetBgFrameImg() const { return bg_frame_img_.get(); }
  void SetBgFrameImgVisible(bool flag);
  void SetBottomPath(const std::string& path, double height = 17);
  engine::ImageView* GetBottomImg() const { return bottom_img_.get(); }
  void SetBottomBgPath(const std::string& path, double height = 17);
  engine::ImageView* GetBottomBgImg() const { return bottomBg_img_.get(); }
  void SetBottomBgImgVisible(bool flag);
  void SetBgBottomPath(const std::string& path);
  void SetCornerImgPath(const std::string& path);
  engine::ImageView* GetCornerImg() const { return corner_img_.get(); }
  void SetCornerImgPos(std::optional<engine::Vec2> pos);

  // ---- red dot and number badge ----
  void SetRemindNum(int n);
  int GetRemindNum() const { return remind_num_; }
  bool IsInRemind() const;
  // A number is capped at 99 and shown while the threshold is below it; a text always shows.
  void SetRemindNumTxt(int value, std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt,
                       int threshold = 1);
  void SetRemindNumTxt(const std::string& text, std::optional<double> x = std::nullopt,
                       std::optional<double> y = std::nullopt);
  // The last number given, before capping (0 after a text).
  int GetRemindNumTxt() const { return remind_txt_num_; }
  // The last text given, when the last value was a text.
  const std::optional<std::string>& GetRemindNumTxtText() const { return remind_txt_text_; }
  engine::Text* GetRemindTxt() const { return remind_txt_.get(); }
  engine::ImageView* GetRemindImg() const { return remind_bg_img_.get(); }

  // ---- texts and progress ----
  void SetIconTxtName(const std::string& text, std::optional<double> x = std::nullopt,
                      std::optional<double> y = std::nullopt, std::optional<COLOR3B> colour = std::nullopt,
                      bool show_plate = false, const std::string& plate = {});
  engine::Text* GetIconTxtName() const { return icon_txt_name_.get(); }
  void SetBottomContent(const std::string& text, const std::string& plate = {});
  engine::Text* GetBottomText() const { return bottom_text_.get(); }
  engine::ImageView* GetBottomTextBg() const { return bottom_text_bg_.get(); }
  void SetBottomBgVisible(bool flag);
  void SetBuTTomTextPos(double x, double y);
  void SetBottomContentColor(COLOR3B colour);
  void SetBottomContentSetVisible(bool flag);
  void SetProgressInfo(double current, double maximum);
  void SetProgressVis(bool flag);
  engine::LoadingBar* GetProgressBar() const { return progress_bar_.get(); }
  engine::Text* GetProgressTxt() const { return progress_txt_.get(); }

  // ---- countdown and cooldown ----
  void SetEndTime(double end_time, TickCallback tick = {}, DoneCallback done = {});
  void RemoveCountDown();
  const std::string& GetCountDownKey() const { return countdown_key_; }
  void SetCDTime(double end_time);
  bool IsInCD() const;
  void UpdateCD(double elapsed, double total);
  void CompleteCd();
  engine::ProgressTimer* GetCdBar() const { return cd_bar_.get(); }

  // ---- effects ----
  // loops below 0: without end.
  void PlayIconEffect(int effect_id, std::optional<engine::Vec2> pos = std::nullopt, int loops = -1,
                      double scale = 1.02, bool on_texture = false);
  void StopIconEffect();
  void RemoveIconEffect();
  engine::AnimSprite* GetIconEffect() const { return icon_effect_.get(); }
  void PlayCornerIconAnim();
  void StopCornerIconAnim();
  static void PlayScaleEff(engine::Node* node, double scale);
  static void StopScaleEff(engine::Node* node);

  // ---- states ----
  void SetEnabled(bool enabled, bool grey_too = false);
  void SetGrey(bool active);

  // ---- creators (90 x 90, draw order 0) ----
  static std::unique_ptr<MainUiIcon> CreateMainuiIcon(MainuiMultiLayout* parent, const std::string& res,
                                                      FunIconCfgPtr data, const std::string& frame = {},
                                                      bool no_frame = false);
  static std::unique_ptr<MainUiIcon> CreateMainuiIcon3(MainuiMultiLayout* parent, const std::string& res,
                                                       FunIconCfgPtr data);
  static std::unique_ptr<MainUiIcon> CreateSimpleMainuiIcon(MainuiMultiLayout* parent, const std::string& image,
                                                            FunIconCfgPtr data, const std::string& frame = {});
  static std::unique_ptr<MainUiIcon> CreateMainuiIconWithCorner(MainuiMultiLayout* parent, const std::string& res,
                                                                FunIconCfgPtr data, const std::string& frame,
                                                                bool no_frame, const std::string& corner,
                                                                std::optional<engine::Vec2> corner_pos);

  // Values the icon bar copies from the row it was made of.
  std::string area;
  std::string group_name;

 private:
  engine::Vec2 Centre() const { return {width_ / 2, height_ / 2}; }
  engine::Vec2 CornerDefault() const;
  bool NeedBottomText(const char* what) const;
  // A nine-slice plate (default "text_bg_1"), hidden, on the texture layer at order 0.
  engine::RefPtr<engine::ImageView> MakePlate(const std::string& name, engine::Vec2 pos, engine::Size size);
  engine::RefPtr<engine::Text> MakeCentredText(double width, engine::Vec2 pos, engine::Node* layer, int z);
  engine::RefPtr<engine::ImageView> MakeImage(const std::string& path, engine::Vec2 pos, int z, bool on_texture = true);
  void ShowCountDownText(double remain);

  double width_, height_;
  std::unique_ptr<MainuiMultiLayout> view_;
  std::string icon_name_;
  engine::RefPtr<engine::ImageView> icon_img_, bg_frame_img_, bottom_img_, bottomBg_img_, bg_bottom_img_, corner_img_;
  engine::RefPtr<engine::ImageView> remind_bg_img_, remind_txt_bg_, icon_text_bg_, bottom_text_bg_, progress_bg_;
  engine::RefPtr<engine::Text> remind_txt_, icon_txt_name_, bottom_text_, progress_txt_;
  engine::RefPtr<engine::LoadingBar> progress_bar_;
  engine::RefPtr<engine::AnimSprite> icon_effect_;
  engine::RefPtr<engine::ProgressTimer> cd_bar_;
  int remind_num_ = 0;
  int remind_txt_num_ = 0;
  std::optional<std::string> remind_txt_text_;
  void ShowRemindTxt(const std::string& text, bool show, std::optional<double> x, std::optional<double> y);
  std::optional<double> cd_end_time_;
  std::string cd_key_;
  std::string countdown_key_;
  CountDownHandle cd_handle_;
  CountDownHandle countdown_handle_;
};
