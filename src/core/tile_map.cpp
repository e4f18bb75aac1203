/*
 * Reads a map description from XML into a row-major array of zone codes plus a list of named
 * areas, then answers tile lookups and positions the scene's camera. Loading first empties the
 * map, then checks the size, fills the tiles and collects the areas; the map counts as loaded only
 * once all of that has succeeded. Faults in rows or areas are logged and worked around, while a
 * bad document or size ends the load with an empty map. Camera requests are clamped against the
 * loaded size, so they pass through unchanged until a map is there.
 */
#include "core/tile_map.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <pugixml.hpp>

#include "core/map_zone_type.h"
#include "engine/file_system.h"
#include "engine/log.h"

namespace engine {
namespace {

// The whole value must be a number: "12px", " 12" and an empty string give nothing, just like a
// missing attribute. Negative numbers pass, so callers check the range themselves.
std::optional<int> IntAttr(const pugi::xml_node& n, const char* name) {
  pugi::xml_attribute a = n.attribute(name);
  if (!a) return std::nullopt;
  std::string_view s = a.value();
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

// An unknown character gives nothing rather than open ground, so that the loader can log it before
// falling back.
std::optional<unsigned char> ZoneOf(char c) {
  switch (c) {
    case '.':
      return static_cast<unsigned char>(ZONE_TYPE_NONE);
    case '#':
      return static_cast<unsigned char>(ZONE_TYPE_BLOCK);
    case 's':
      return static_cast<unsigned char>(ZONE_TYPE_SAFE);
    case 'm':
      return static_cast<unsigned char>(ZoneType::Mining);
    case 'h':
      return static_cast<unsigned char>(ZoneType::AllHide);
    default:
      return std::nullopt;
  }
}

std::optional<int> AttrOf(std::string_view name) {
  if (name == "aaCrossMonster") return MapAreaAttribute::aaCrossMonster;
  if (name == "aaCrossMan") return MapAreaAttribute::aaCrossMan;
  if (name == "aaNotHereRelive") return MapAreaAttribute::aaNotHereRelive;
  if (name == "aaNoDropEquip") return MapAreaAttribute::aaNoDropEquip;
  if (name == "aaNotDropLuck") return MapAreaAttribute::aaNotDropLuck;
  return std::nullopt;
}

// The key joins origin and message, so a fault repeated on many rows is logged once, while two
// different unknown characters in one file are each reported.
void WarnOnce(std::string_view origin, std::string_view what) {
  if (logging::FirstTime(logging::Concat("tile-map:", origin, ":", what))) ErrorLog("TileMap: ", origin, ": ", what);
}

}  // namespace

TileMap::TileMap(GameScene* scene, Size tile_size) : scene_(scene), tile_size_(tile_size) {}

bool TileMap::Load(std::string_view path) {
  path_ = std::string(path);
  FileSystem* fs = FileSystem::Current();
  std::optional<std::string> text = fs ? fs->ReadText(path) : std::nullopt;
  if (!text) {
    WarnOnce(path, "missing map file");
    return false;
  }
  return LoadFromText(*text, path);
}

bool TileMap::LoadFromText(std::string_view xml, std::string_view origin) {
  // Cleared before anything can fail, so an early return leaves a 0 x 0 map and never a mix of old
  // and new tiles.
  loaded_ = false;
  width_ = height_ = 0;
  zones_.clear();
  areas_.clear();

  pugi::xml_document doc;
  pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
  if (!r) {
    WarnOnce(origin, logging::Concat("does not parse (", r.description(), " at ", r.offset, ")"));
    return false;
  }
  pugi::xml_node map = doc.child("map");
  if (!map) {
    WarnOnce(origin, "no <map> element");
    return false;
  }
  std::optional<int> w = IntAttr(map, "width"), h = IntAttr(map, "height");
  // The upper bound also limits the allocation below: 4096 x 4096 tiles take 16,777,216 bytes.
  if (!w || !h || *w < 1 || *h < 1 || *w > kMaxSide || *h > kMaxSide) {
    WarnOnce(origin, "width and height must be whole numbers from 1 to 4096");
    return false;
  }
  width_ = *w;
  height_ = *h;
  zones_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
                static_cast<unsigned char>(ZONE_TYPE_NONE));

  // The declared size wins over the rows: the map is what it says it is, and a mismatch is
  // said once per file and kind.
  int y = 0;
  bool short_row = false;
  for (pugi::xml_node row : map.child("zones").children("row")) {
    if (y >= height_) {
      WarnOnce(origin, "more rows than the height; the rest is ignored");
      break;
    }
    std::string_view s = row.child_value();
    int x = 0;
    for (char c : s) {
      // Whitespace takes no column, so a row written as "# . #" holds three tiles.
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
      if (x >= width_) {
        WarnOnce(origin, "a row is longer than the width; the rest is ignored");
        break;
      }
      std::optional<unsigned char> z = ZoneOf(c);
      if (!z) WarnOnce(origin, logging::Concat("unknown tile character '", c, "'"));
      // Tiles lie row after row: with a width of 10, tile (3, 2) is element 23. GetZoneType must
      // use the same formula.
      zones_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
          z.value_or(static_cast<unsigned char>(ZONE_TYPE_NONE));
      ++x;
    }
    short_row = short_row || x < width_;
    ++y;
  }
  if (short_row) WarnOnce(origin, "rows shorter than the width; the rest is open ground");
  if (y < height_) WarnOnce(origin, "fewer rows than the height; the rest is open ground");

  // File order is kept because GetAreaAt returns the first match where areas overlap. An area of
  // zero width or height is accepted but contains no tile.
  for (pugi::xml_node a : map.children("area")) {
    Area area;
    area.name = a.attribute("name").value();
    std::optional<int> ax = IntAttr(a, "x"), ay = IntAttr(a, "y"), aw = IntAttr(a, "width"), ah = IntAttr(a, "height");
    if (!ax || !ay || !aw || !ah || *aw < 0 || *ah < 0) {
      WarnOnce(origin, logging::Concat("area '", area.name, "' needs x, y, width and height; skipped"));
      continue;
    }
    area.x = *ax;
    area.y = *ay;
    area.width = *aw;
    area.height = *ah;
    std::string_view list = a.attribute("attrs").value();
    std::size_t i = 0;
    while (i < list.size()) {
      std::size_t j = list.find_first_of(" ,\t", i);
      if (j == std::string_view::npos) j = list.size();
      std::string_view name = list.substr(i, j - i);
      // Neighbouring separators, as in "a, b", produce an empty piece between them, which is
      // skipped here.
      if (!name.empty()) {
        if (std::optional<int> v = AttrOf(name)) area.attrs.insert(*v);
        else WarnOnce(origin, logging::Concat("unknown area attribute '", name, "'"));
      }
      i = j + 1;
    }
    areas_.push_back(std::move(area));
  }

  loaded_ = true;
  // The scene works in pixels: 100 tiles of 64 pixels give a world 6400 wide.
  if (scene_) scene_->SetWorldSize({width_ * tile_size_.width, height_ * tile_size_.height});
  return true;
}

int TileMap::GetZoneType(int x, int y) const {
  // On an empty map both sides are 0, so this test also keeps the lookup away from an empty array.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return ZONE_TYPE_NONE;
  return zones_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

// The pointer refers into areas_ and is invalid after the next LoadFromText.
const TileMap::Area* TileMap::GetAreaAt(int x, int y) const {
  for (const Area& a : areas_)
    if (a.Contains(x, y)) return &a;
  return nullptr;
}

// Keeps the centre as requested, not as clamped, so GetViewCenter can differ from where the camera
// stands near an edge.
void TileMap::SetViewCenter(double x, double y) {
  view_center_ = {x, y};
  if (scene_) scene_->SetCameraPosition(CameraFor(view_center_));
}

Vec2 TileMap::CameraFor(Vec2 centre) const {
  if (!scene_ || !loaded_) return centre;
  const Size screen = scene_->GetScreenSize();
  const double scale = scene_->GetCameraScale() > 0 ? scene_->GetCameraScale() : 1;
  // On an axis where the map fills the view, the view stays on the map; on a narrower axis
  // there is empty space either way, and the camera goes where it is asked.
  auto clamp = [](double want, double view, double world) {
    const double half = view / 2;
    if (world < view) return want;
    // The test above guarantees that the lower bound does not exceed the upper one, which
    // std::clamp requires. With a view of 800 on a world of 3200 the centre stays within
    // 400..2800, so a request for 100 becomes 400.
    return std::clamp(want, half, world - half);
  };
  // Zooming in shows less of the world: at scale 2 a screen 1280 wide covers 640 world pixels.
  return {clamp(centre.x, screen.width / scale, width_ * tile_size_.width),
          clamp(centre.y, screen.height / scale, height_ * tile_size_.height)};
}

void TileMap::SetCameraScale(double scale) {
  // Written as a negation so that NaN is refused along with zero and negative scales.
  if (!(scale > 0)) return;
  camera_scale_ = scale;
  if (scene_) scene_->SetCameraScale(scale);
}

}  // namespace engine
