/*
 * Turns names and numbers into relative resource paths, and for frame sheets also the name of the
 * animation inside them. Caller text that becomes part of a path passes through RefusedName first,
 * so a bad name ends in an empty result before string building or file checks. The helpers in the
 * unnamed namespace do the joining, and the public builders mostly pick a folder and a name
 * pattern. Review builds may swap in a variant file, and some sheets are withheld until the
 * package holds them. No results are cached here, so flags and files are looked at again on every
 * call that needs them.
 */
#include "game/common/res_path.h"

#include <charconv>
#include <optional>
#include <vector>

#include "agent/agent_adapter.h"
#include "config/scene_list.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "engine/platform/random.h"
#include "engine/platform/res_manager.h"
#include "engine/services.h"
#include "runtime/script_globals.h"

// Fourteen significant digits hide binary rounding noise: 3.0 becomes "3" and 0.1 + 0.2 becomes
// "0.3". The longest such text fits the 32 bytes. is_name_ stays false, so the result skips the
// name check.
ResArg::ResArg(double number) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, number, std::chars_format::general, 14);
  text_ = (ec == std::errc()) ? std::string(buf, end) : std::string("0");
}

namespace {

constexpr std::string_view kIosSuffix = "_ios";
// IosSheet cuts exactly this prefix off a path and puts kIosRoot in its place, so both must keep
// their final slash.
constexpr std::string_view kResRoot = "res/";
constexpr std::string_view kIosRoot = "res/res_ios/";

// A name that would leave its folder: "..", a separator or NUL.
bool IsHostile(std::string_view name) {
  // The test for ".." looks anywhere in the name, so "a..b" is refused as well. An empty name
  // passes.
  return name.find("..") != std::string_view::npos || name.find('/') != std::string_view::npos ||
         name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos;
}

// The name as a log line may show it: control bytes as '?', at most 64 bytes.
std::string Shown(std::string_view name) {
  std::string out;
  // The cast matters where char is signed: without it, bytes from 0x80 up, as in UTF-8 text, would
  // compare as negative and turn into '?'.
  for (char c : name.substr(0, 64)) out += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
  return out;
}

bool RefusedName(std::string_view builder, std::string_view name) {
  if (!IsHostile(name)) return false;
  const std::string shown = Shown(name);  // also the key: a long hostile name stays a short key
  // Only the log line is limited to the first time; the refusal itself holds on every call. Names
  // that agree in their first 64 bytes share one key per builder.
  if (engine::logging::FirstTime("respath-refuse:" + std::string(builder) + ":" + shown))
    ErrorLog("ResPath: ", builder, " refused the name \"", shown, "\"");
  return true;
}

// Text made from a number cannot hold a separator or "..", so only names are tested.
bool Refused(std::string_view builder, const ResArg& arg) { return arg.IsName() && RefusedName(builder, arg.Text()); }

std::string Str(int n) { return std::to_string(n); }

// "%02d": at least two digits.
std::string Pad2(int n) {
  // 0 gives "00", 7 gives "07", and 123 stays "123". A negative number is left as it is, since its
  // sign already fills one place.
  std::string s = std::to_string(n);
  if (n >= 0 && s.size() < 2) s.insert(0, 1, '0');
  return s;
}

// Joins without any check, so text from a caller must have passed Refused before it gets here.
std::string Xui(std::string_view folder, std::string_view rest) {
  std::string out = "res/xui/";
  out += folder;
  out += '/';
  out += rest;
  return out;
}

// The builder text serves only the log line and its key; it has no part in the path.
std::string XuiPng(std::string_view builder, std::string_view folder, const ResArg& name) {
  if (Refused(builder, name)) return {};
  return Xui(folder, name.Text() + ".png");
}

// The file system registered in Services wins over the current one. The result may be null, which
// FileExists treats as "not there".
const engine::FileSystem* Files() {
  if (const engine::FileSystem* fs = engine::Services::Get().files) return fs;
  return engine::FileSystem::Current();
}

// The engine's file check: the file lies in the download folder or the package root.
bool FileExists(std::string_view path) {
  const engine::FileSystem* fs = Files();
  return fs && fs->FindInSearchPaths(path).has_value();
}

// Whether the device's resource package holds the file yet.
bool PackageHolds(std::string_view path) {
  // The "data/" prefix belongs to the resource manager's lookup only. Without a manager the plain
  // path goes through the ordinary file check.
  if (const engine::ResManager* res = engine::Services::Get().res)
    return res->IsHasPathRes("data/" + std::string(path));
  return FileExists(path);
}

// The same sub-path under "res/res_ios/".
std::string IosSheet(const std::string& path) { return std::string(kIosRoot) + path.substr(kResRoot.size()); }

bool Debug() { return Globals().IS_DEBUG; }
bool Audit() { return Globals().IS_AUDIT_VERSION; }

// Monster and window-effect sheets: the review variant when the file exists, then, outside
// debug builds, nothing while the package lacks the chosen sheet.
AnimPath Tested(std::string path, std::string name) {
  // The variant is chosen before the package test, so the test is made on the sheet that will
  // really be returned. The animation name stays the same for both sheets.
  if (Audit()) {
    std::string ios = IosSheet(path);
    if (FileExists(ios)) path = std::move(ios);
  }
  if (!Debug() && !PackageHolds(path)) return {};
  return {std::move(path), std::move(name)};
}

// Big monster and NPC sheets: the review variant when found, never the empty pair.
AnimPath Variant(std::string path, std::string name) {
  if (Audit()) {
    std::string ios = IosSheet(path);
    // When the variant is not found the ordinary path is returned untested, so a caller can
    // receive a sheet the package does not hold yet.
    if (Debug() ? FileExists(ios) : PackageHolds(ios)) path = std::move(ios);
  }
  return {std::move(path), std::move(name)};
}

// "res/<folder>/<model>/<action>_<dir>.png" with "<folder>_<model>_<action>_<dir>".
AnimPath Directed(std::string_view builder, std::string_view folder, int model, std::string_view action, int dir) {
  // Only the action needs checking, because the callers here pass fixed folder names and the rest
  // are numbers. Folder "role", model 1001, action "stand" and direction 4 give
  // "res/role/1001/stand_4.png" with "role_1001_stand_4".
  if (RefusedName(builder, action)) return {};
  const std::string a(action);
  return {"res/" + std::string(folder) + "/" + Str(model) + "/" + a + "_" + Str(dir) + ".png",
          std::string(folder) + "_" + Str(model) + "_" + a + "_" + Str(dir)};
}

// "res/<folder>/<model>/big_<action>.png" with "<folder>_<model>_big_<action>".
AnimPath Big(std::string_view builder, std::string_view folder, int model, std::string_view action) {
  if (RefusedName(builder, action)) return {};
  const std::string a(action);
  return {"res/" + std::string(folder) + "/" + Str(model) + "/big_" + a + ".png",
          std::string(folder) + "_" + Str(model) + "_big_" + a};
}

ConvertedPath SwapExtension(std::string_view path, std::string_view from, std::string_view to) {
  // The length is compared first because the unsigned subtraction would wrap for a short path.
  // Only the end counts, and case matters: from ".plist" to ".png", "a.plist.plist" becomes
  // "a.plist.png".
  if (path.size() < from.size() || path.substr(path.size() - from.size()) != from) return {std::string(path), 0};
  std::string out(path.substr(0, path.size() - from.size()));
  out += to;
  return {std::move(out), 1};
}

}  // namespace

// Each RES_FOLDER entry of the included list becomes one builder, with its own name as the log
// text. The header declares from the same list, so an added entry gets its declaration and
// definition together.
#define RES_FOLDER(builder, folder) \
  std::string ResPath::builder(const ResArg& name) { return XuiPng(#builder, folder, name); }
#include "game/common/res_path_folders.inc"
#undef RES_FOLDER

std::string ResPath::DefTexture() { return "res/xui/common/item_default_icon.png"; }

// Nothing is appended, so the caller completes the file name. A slash in the argument is refused,
// which keeps the prefix directly inside the folder.
std::string ResPath::GetCommonPath(const ResArg& rest) {
  if (Refused("GetCommonPath", rest)) return {};
  return Xui("common", rest.Text());
}

std::string ResPath::GetEquipForgePath(const ResArg& rest) {
  if (Refused("GetEquipForgePath", rest)) return {};
  return Xui("equip_forge", rest.Text());
}

std::string ResPath::GetFightRoot(const ResArg& rest) {
  if (Refused("GetFightRoot", rest)) return {};
  return Xui("fight", rest.Text());
}

std::string ResPath::GetMainuiRoot() { return "res/xui/mainui/"; }

std::string ResPath::GetItem(int icon) {
  // Icon 5 tries "5_ios.png" first and falls back to "5.png". The fallback is not checked for
  // existence.
  if (Audit()) {
    std::string ios = Xui("item", Str(icon) + std::string(kIosSuffix) + ".png");
    if (FileExists(ios)) return ios;
  }
  return Xui("item", Str(icon) + ".png");
}

std::string ResPath::GetComposeInner(int number) { return Xui("compose_inner", Str(number) + ".png"); }
std::string ResPath::GetEquipGodBigIcon(int number) { return Xui("equip_god_bigicon", Str(number) + ".png"); }
std::string ResPath::GetSkillWordIcon(int number) { return Xui("skill", "skill_word_" + Str(number) + ".png"); }
std::string ResPath::GetGather(int number) { return Xui("gather", "gather_" + Str(number) + ".png"); }
std::string ResPath::GetFace(int number) { return Xui("face", Pad2(number) + ".png"); }

std::string ResPath::GetChatMark(const ResArg& name) {
  if (Refused("GetChatMark", name)) return {};
  return Xui("chat", name.Text() + "_mark.png");
}

std::string ResPath::GetBuff(const ResArg& id) {
  // Only the number 0 is redirected; the text "0" is a name and gives "0.png".
  if (id.IsZero()) return Xui("buff", "99.png");
  return XuiPng("GetBuff", "buff", id);
}

std::string ResPath::GetStoneRes(const ResArg& a, const ResArg& b) {
  if (Refused("GetStoneRes", a) || Refused("GetStoneRes", b)) return {};
  std::string second = b.Text();
  // The guard keeps 2 - size from wrapping for longer text. With a = 3, b = 7 gives "24307.png"
  // and b = 12 gives "24312.png"; an empty b counts as "00".
  if (second.size() < 2) second.insert(0, 2 - second.size(), '0');
  return Xui("stone", "24" + a.Text() + second + ".png");
}

std::string ResPath::GetOther(const ResArg& name) {
  if (Refused("GetOther", name)) return {};
  return "res/other/" + name.Text() + ".png";
}

std::string ResPath::GetBigPainting(const ResArg& name, bool jpg) {
  if (Refused("GetBigPainting", name)) return {};
  const std::string ext = jpg ? ".jpg" : ".png";
  if (Audit()) {
    // The suffix goes between name and extension, so "x" with the flag set is looked up as
    // "x_ios.jpg".
    std::string ios = Xui("painting", name.Text() + std::string(kIosSuffix) + ext);
    if (FileExists(ios)) return ios;
  }
  return Xui("painting", name.Text() + ext);
}

std::string ResPath::GetQRCode(const ResArg& name, bool jpg) {
  if (Refused("GetQRCode", name)) return {};
  return Xui("qr_code", name.Text() + (jpg ? ".jpg" : ".png"));
}

std::string ResPath::GetLogoPath() {
  // A missing adapter, an adapter without this function and an empty answer all lead to the
  // default picture. A non-empty answer is returned as given, without a name or file check.
  if (const AgentAdapter* agent = AgentAdapter::Current(); agent && agent->HasGetLogoResName()) {
    std::string logo = agent->GetLogoResName();
    if (!logo.empty()) return logo;
  }
  return "res/xui/login/game_left_title.png";
}

std::string ResPath::GetLoadingBgPath() {
  if (const AgentAdapter* agent = AgentAdapter::Current(); agent && agent->HasGetLoadingbgName()) {
    std::string own = agent->GetLoadingbgName();
    if (!own.empty()) return own;
  }
  if (Audit()) {
    std::string first = "res/xui/login/loading_bg_first_ios.jpg";
    if (FileExists(first)) return first;
  }
  // Collecting the existing pictures first means the draw can only hit one that is there. If 1 and
  // 3 exist, the list has two entries and the index is drawn from 0 to 1. Each call draws again,
  // so a caller that needs a stable picture must keep the result.
  std::vector<std::string> channel;
  for (int i = 1; i <= 3; ++i) {
    std::string p = GetAgentRes("loadings_bg_" + Str(i) + ".jpg");
    if (FileExists(p)) channel.push_back(std::move(p));
  }
  if (!channel.empty())
    return channel[static_cast<std::size_t>(engine::Random::Int(0, static_cast<int>(channel.size()) - 1))];
  return "res/xui/login/loading_bg_" + Str(engine::Random::Int(1, 6)) + ".jpg";
}

std::string ResPath::GetAgentRes(const ResArg& name) {
  if (Refused("GetAgentRes", name)) return {};
  // Each channel build packs its own agentres/, so the folder is flat, like the adapter's logo.
  return "agentres/" + name.Text();
}

// The unnamed last parameter is unused but keeps the signature equal to AnimBuilder, so the
// function can be handed over as a pointer.
AnimPath ResPath::GetRoleAnimPath(int model, std::string_view action, int dir, int) {
  return Directed("GetRoleAnimPath", "role", model, action, dir);
}

AnimPath ResPath::GetRoleBigAnimPath(int model, std::string_view action, int, int) {
  return Big("GetRoleBigAnimPath", "role", model, action);
}

AnimPath ResPath::GetWuqiAnimPath(int model, std::string_view action, int dir, int) {
  return Directed("GetWuqiAnimPath", "wuqi", model, action, dir);
}

AnimPath ResPath::GetWuqiBigAnimPath(int model, std::string_view action, int, int) {
  return Big("GetWuqiBigAnimPath", "wuqi", model, action);
}

// Weapon effect sheets lie in the role folder.
AnimPath ResPath::GetWuqiEffAnimPath(int model, std::string_view action, int dir, int) {
  if (RefusedName("GetWuqiEffAnimPath", action)) return {};
  const std::string a(action);
  return {"res/role/" + Str(model) + "/" + a + "_eff_" + Str(dir) + ".png",
          "role_" + Str(model) + "_" + a + "_eff_" + Str(dir)};
}

AnimPath ResPath::GetDouLiAnimPath(int model, std::string_view action, int dir, int) {
  return Directed("GetDouLiAnimPath", "douli", model, action, dir);
}

AnimPath ResPath::GetDouLiBigAnimPath(int model, std::string_view action, int dir, int variant) {
  if (RefusedName("GetDouLiBigAnimPath", action)) return {};
  // The only model builder here that reads the variant, and it stands before the action. Model 2,
  // action "stand", direction 4 and variant 1 give "big_1_stand_4.png" with
  // "douli_2_big_1_stand_4".
  const std::string tail = Str(variant) + "_" + std::string(action) + "_" + Str(dir);
  return {"res/douli/" + Str(model) + "/big_" + tail + ".png", "douli_" + Str(model) + "_big_" + tail};
}

AnimPath ResPath::GetChibangAnimPath(int model, std::string_view action, int dir, int) {
  return Directed("GetChibangAnimPath", "chibang", model, action, dir);
}

AnimPath ResPath::GetChibangBigAnimPath(int model, std::string_view action, int, int) {
  return Big("GetChibangBigAnimPath", "chibang", model, action);
}

AnimPath ResPath::GetMountAnimPath(int model, std::string_view action, int dir, int) {
  return Directed("GetMountAnimPath", "zuoqi", model, action, dir);
}

// One sheet per riding action; the direction only names the animation.
AnimPath ResPath::GetMountUpAnimPath(int model, std::string_view action, int dir, int) {
  if (RefusedName("GetMountUpAnimPath", action)) return {};
  const std::string a(action);
  // Action "run" for model 3 gives "res/zuoqi/3/runf.png" for every direction, while direction 2
  // selects "zuoqi_3_runf_2" inside it.
  return {"res/zuoqi/" + Str(model) + "/" + a + "f.png", "zuoqi_" + Str(model) + "_" + a + "f_" + Str(dir)};
}

AnimPath ResPath::GetPeriAnimPath(int model, std::string_view action, int dir, int) {
  return Directed("GetPeriAnimPath", "peri", model, action, dir);
}

AnimPath ResPath::GetSpriteAnimPath(int model, std::string_view action, int dir, int) {
  // The folder and the animation prefix are "spirit", which differs from the builder's own name.
  return Directed("GetSpriteAnimPath", "spirit", model, action, dir);
}

AnimPath ResPath::GetFaBaoAnimPath(int model, std::string_view action, int dir, int) {
  return Directed("GetFaBaoAnimPath", "fabao", model, action, dir);
}

// One sheet per action; the direction only names the animation.
AnimPath ResPath::GetTruckAnimPath(int model, std::string_view action, int dir, int) {
  if (RefusedName("GetTruckAnimPath", action)) return {};
  const std::string a(action);
  return {"res/truck/" + Str(model) + "/" + a + ".png", "truck_" + Str(model) + "_" + a + "_" + Str(dir)};
}

AnimPath ResPath::GetMonsterAnimPath(int model, std::string_view action, int dir, int) {
  AnimPath p = Directed("GetMonsterAnimPath", "monster", model, action, dir);
  // A refused action must stop here: in review builds Tested would pass the empty path to
  // IosSheet, whose substr would throw.
  if (p.empty()) return p;
  return Tested(std::move(p.path), std::move(p.name));
}

AnimPath ResPath::GetMonsterBigAnimPath(int model, std::string_view action, int, int) {
  AnimPath p = Big("GetMonsterBigAnimPath", "monster", model, action);
  if (p.empty()) return p;
  // Unlike the directed monster sheets, a sheet the package lacks is still named. The empty pair
  // comes only from a refused action.
  return Variant(std::move(p.path), std::move(p.name));
}

AnimPath ResPath::GetNpcAnimPath(int model, std::string_view action, int dir, int) {
  AnimPath p = Directed("GetNpcAnimPath", "npc", model, action, dir);
  if (p.empty()) return p;
  return Variant(std::move(p.path), std::move(p.name));
}

AnimPath ResPath::GetEffectAnimPath(int id) {
  std::string path = "res/effect/" + Str(id) + ".png";
  // Has the package test but no review variant, so it does not go through Tested.
  if (!Debug() && !PackageHolds(path)) return {};
  return {std::move(path), "effect_" + Str(id)};
}

AnimPath ResPath::GetEffectUiAnimPath(const ResArg& id) {
  if (Refused("GetEffectUiAnimPath", id)) return {};
  return Tested("res/effect_ui/" + id.Text() + ".png", "effect_ui_" + id.Text());
}

AnimPath ResPath::GetDecorationAnimPath(int id) {
  return {"res/decoration/" + Str(id) + ".png", "decoration_" + Str(id)};
}

AnimPath ResPath::GetFaceEffectAnimPath(int id) { return {"res/face/" + Str(id) + ".png", "face_" + Str(id)}; }

AnimPath ResPath::GetDoorAnimPath() { return {"res/door/door.png", "door"}; }

std::string ResPath::GetSceneMapPath(int scene_id, int i, int j) {
  std::optional<SceneListRow> row = FindSceneListRow(scene_id);
  // The default covers both a scene without a row and a row without a res_id. Such a scene with i
  // = 2 and j = 3 gives "res/scene/101/front/pic2_3.jpg".
  const int res_id = row && row->res_id ? *row->res_id : kDefaultSceneResId;
  return "res/scene/" + Str(res_id) + "/front/pic" + Str(i) + "_" + Str(j) + ".jpg";
}

// Takes the map art number directly and does no scene-list lookup, so a scene id must be resolved
// by the caller first.
std::string ResPath::GetGameSmallMapPath(int res_id) { return "res/scene/" + Str(res_id) + "/small.jpg"; }
std::string ResPath::GetGameMapConfigPath(int map_id) { return "config/map/" + Str(map_id) + ".xml"; }
std::string ResPath::GetParticleSystemPath(int id) { return "res/ps/" + Str(id) + ".plist"; }
std::string ResPath::GetAudioBgResPath(int music_id) { return "res/audio/background/" + Str(music_id) + ".mp3"; }
std::string ResPath::GetAudioEffectResPath(int sound_id) { return "res/audio/effect/" + Str(sound_id) + ".mp3"; }

// These two take whole paths, so separators are allowed and no name check is made.
ConvertedPath ResPath::PlistToPngPath(std::string_view path) { return SwapExtension(path, ".plist", ".png"); }
ConvertedPath ResPath::PngToPlistPath(std::string_view path) { return SwapExtension(path, ".png", ".plist"); }
