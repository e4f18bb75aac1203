#pragma once
// Relative paths of the package's resources, built from a name or a number: window images, big
// paintings, item icons, frame sheets with the animation name inside them, scene pictures, map
// files, particles and sounds. No state; the few file checks are the store-review variants and
// the test whether the device's package holds a sheet yet.
//
// Names that become part of a path ("%s" arguments, action names) must be one path component:
// a name with "..", "/", "\" or NUL gives the empty path (the empty pair for sheets) and is
// logged once.
#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "game/common/colours.h"

// The argument of a "%s" placeholder: a name taken as given, or a number written as text
// (whole numbers without a decimal point, others with at most 14 significant digits).
class ResArg {
 public:
  ResArg(std::string_view name) : text_(name), is_name_(true) {}
  ResArg(const char* name) : ResArg(std::string_view(name ? name : "")) {}
  ResArg(const std::string& name) : ResArg(std::string_view(name)) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) ResArg(T number) : text_(std::to_string(number)) {}
  ResArg(double number);

  const std::string& Text() const { return text_; }
  // False for numbers: only names can carry path separators.
  bool IsName() const { return is_name_; }
  // The number 0 (not the text "0").
  bool IsZero() const { return !is_name_ && text_ == "0"; }

 private:
  std::string text_;
  bool is_name_ = false;
};

// A frame sheet and the animation inside it; both empty when there is nothing to play.
struct AnimPath {
  std::string path;
  std::string name;

  bool empty() const { return path.empty(); }
  friend bool operator==(const AnimPath&, const AnimPath&) = default;
};

// A converted sheet path and the number of extensions replaced (0 or 1).
struct ConvertedPath {
  std::string path;
  int count = 0;

  friend bool operator==(const ConvertedPath&, const ConvertedPath&) = default;
};

class ResPath {
 public:
  ResPath() = delete;

  // Model sheet builders share this shape, so a model display can be handed one of them:
  // (model number, action name, direction, variant).
  using AnimBuilder = AnimPath (*)(int model, std::string_view action, int dir, int variant);

  // ---- Constants (effect ids name sheets of GetEffectUiAnimPath or GetEffectAnimPath) ----
  static constexpr int ItemBgQualityOffset = 100000;
  static constexpr int DirEffectBegin = 10000;
  static constexpr int ZhenqiInEffectBegin = 20000;
  static constexpr int ZhenqiOutEffectBegin = 21000;
  static constexpr int FootInEffectBegin = 30000;
  static constexpr int FootOutEffectBegin = 31000;
  static constexpr int RoleShenZhuangBeign = 10000;
  static constexpr int MountResBegin = 20000;
  static constexpr int MonsterDeadModelID = 10000;
  static constexpr int SkillFixEffect = 8;
  static constexpr int AutoFindPath = 5;
  static constexpr int AutoGuaji = 6;
  static constexpr int MiningEffect = 56;
  static constexpr int MiningMonsterEffect = 54;
  static constexpr int MiningActionAppendEffect = 55;
  static constexpr int SprintEffect = 10210;
  static constexpr int UpLevel = 901;
  static constexpr int ScrollOn = 903;
  static constexpr int ScrollGray = 904;
  static constexpr int ScrollOff = 905;
  static constexpr int SelectRed = 907;
  static constexpr int SelectBlue = 908;
  static constexpr int Roll_Center_UI_Effect = 333;
  static constexpr int Roll_Center_UI_Effect2 = 335;
  static constexpr int Roll_Center_UI_Effect3 = 337;
  static constexpr int Roll_Center_UI_Effect4 = 376;
  struct CenterUIEffect {
    int effect_id;
    COLOR3B color;
  };
  static constexpr std::array<CenterUIEffect, 3> CenterUIEffectMap{{
      {Roll_Center_UI_Effect2, COLOR3B::WHITE},
      {Roll_Center_UI_Effect3, COLOR3B{255, 204, 0}},
      {Roll_Center_UI_Effect4, COLOR3B{255, 204, 0}},
  }};

  // ---- Window images by folder: "res/xui/<folder>/%s.png" ----
#define RES_FOLDER(builder, folder) static std::string builder(const ResArg& name);
#include "game/common/res_path_folders.inc"
#undef RES_FOLDER

  // ---- Other window images ----
  // "res/xui/common/item_default_icon.png", the default item icon.
  static std::string DefTexture();
  // "res/xui/common/%s" without extension: the prefix of a digit image set ("num_102_").
  static std::string GetCommonPath(const ResArg& rest);
  // "res/xui/equip_forge/%s" without extension: the prefix of a forge digit set ("gemstone_").
  static std::string GetEquipForgePath(const ResArg& rest);
  // "res/xui/fight/%s" without extension: the prefix of a combat-number digit set ("r_").
  static std::string GetFightRoot(const ResArg& rest);
  // "res/xui/mainui/"; callers append "num_" for the HUD digits.
  static std::string GetMainuiRoot();
  // "res/xui/item/%d.png"; in the store-review build "%d_ios.png" when that file exists.
  static std::string GetItem(int icon);
  static std::string GetComposeInner(int number);      // "res/xui/compose_inner/%d.png"
  static std::string GetEquipGodBigIcon(int number);   // "res/xui/equip_god_bigicon/%d.png"
  static std::string GetSkillWordIcon(int number);     // "res/xui/skill/skill_word_%d.png"
  static std::string GetGather(int number);            // "res/xui/gather/gather_%d.png"
  static std::string GetFace(int number);              // "res/xui/face/%02d.png"
  static std::string GetChatMark(const ResArg& name);  // "res/xui/chat/%s_mark.png"
  // "res/xui/buff/%s.png"; the id 0 stands for 99.
  static std::string GetBuff(const ResArg& id);
  // "res/xui/stone/24" + a + b padded to two characters with '0' + ".png".
  static std::string GetStoneRes(const ResArg& a, const ResArg& b);
  static std::string GetOther(const ResArg& name);  // "res/other/%s.png"
  // "res/xui/painting/%s.jpg" with the flag, ".png" without; in the store-review build the
  // name with "_ios" when that file exists.
  static std::string GetBigPainting(const ResArg& name, bool jpg = false);
  // "res/xui/qr_code/%s.jpg" or ".png"; no review variant.
  static std::string GetQRCode(const ResArg& name, bool jpg = false);
  // The channel's logo when its adapter names one, else "res/xui/login/game_left_title.png".
  static std::string GetLogoPath();
  // The loading-screen picture: the channel's own, the review picture, one of the channel's
  // "loadings_bg_<1..3>.jpg" that exist, or "res/xui/login/loading_bg_<1..6>.jpg", in that order.
  static std::string GetLoadingBgPath();
  // A picture of the channel build: "agentres/<name>" (each channel build packs its own folder).
  // Checked like every name, but the name may carry its extension.
  static std::string GetAgentRes(const ResArg& name);

  // ---- Model frame sheets: (model, action, direction[, variant]) ----
  static AnimPath GetRoleAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  static AnimPath GetRoleBigAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  static AnimPath GetWuqiAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  static AnimPath GetWuqiBigAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  static AnimPath GetWuqiEffAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  static AnimPath GetDouLiAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  static AnimPath GetDouLiBigAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  static AnimPath GetChibangAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  static AnimPath GetChibangBigAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  static AnimPath GetMountAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  static AnimPath GetMountUpAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  static AnimPath GetPeriAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  static AnimPath GetSpriteAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  static AnimPath GetFaBaoAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  static AnimPath GetTruckAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  // Review variant under "res/res_ios/"; outside debug builds the empty pair while the
  // package does not hold the sheet.
  static AnimPath GetMonsterAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  // Review variant (file check in debug builds, package test otherwise); never empty.
  static AnimPath GetMonsterBigAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);
  static AnimPath GetNpcAnimPath(int model, std::string_view action, int dir = 0, int variant = 0);

  // ---- Effects and other frame sheets ----
  // "res/effect/%d.png", "effect_%d"; outside debug builds empty while the package lacks it.
  static AnimPath GetEffectAnimPath(int id);
  // "res/effect_ui/%s.png", "effect_ui_%s"; review variant, then the same package test.
  static AnimPath GetEffectUiAnimPath(const ResArg& id);
  static AnimPath GetDecorationAnimPath(int id);  // "res/decoration/%d.png", "decoration_%d"
  static AnimPath GetFaceEffectAnimPath(int id);  // "res/face/%d.png", "face_%d"
  static AnimPath GetDoorAnimPath();              // "res/door/door.png", "door"

  // ---- Scenes, particles, sounds, sheet names ----
  // "res/scene/%d/front/pic%d_%d.jpg" with the scene's map art (`res_id` of its scene-list
  // row, 101 without a row).
  static std::string GetSceneMapPath(int scene_id, int i, int j);
  static std::string GetGameSmallMapPath(int res_id);      // "res/scene/%d/small.jpg"
  static std::string GetGameMapConfigPath(int map_id);     // "config/map/%d.xml"
  static std::string GetParticleSystemPath(int id);        // "res/ps/%d.plist"
  static std::string GetAudioBgResPath(int music_id);      // "res/audio/background/%d.mp3"
  static std::string GetAudioEffectResPath(int sound_id);  // "res/audio/effect/%d.mp3"
  // A final ".plist" becomes ".png" (count 1); any other path comes back unchanged (count 0).
  static ConvertedPath PlistToPngPath(std::string_view path);
  // A final ".png" becomes ".plist" (count 1); any other path comes back unchanged (count 0).
  static ConvertedPath PngToPlistPath(std::string_view path);

  // Map art used when a scene has no row in the scene list.
  static constexpr int kDefaultSceneResId = 101;
};
