#include "engine/backend/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/file_system.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/sheet_cache.h"
#include "engine/text.h"
#include "engine/text_metrics.h"
#include "engine/widgets.h"

namespace engine {
namespace {

constexpr int kLabelPx = 12;
// Text textures change with every counter and timer on screen; keep them only while shown.
constexpr std::uint64_t kTextKeepFrames = 300;
constexpr std::uint64_t kImageKeepFrames = 3600;
// Decoded pictures past this many bytes go sooner: those unused for a second, longest unused first.
constexpr std::size_t kImageCacheBytes = std::size_t{32} << 20;
constexpr std::uint64_t kImageBusyFrames = 60;
constexpr std::size_t kTextCacheCap = 4000;

struct SdlDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

struct Image {
  SdlPtr<SDL_Texture> tex, grey;
  int w = 0, h = 0;
  bool failed = false;
  bool grey_failed = false;
  std::uint64_t used = 0;
  std::size_t Bytes() const {
    return (tex ? 1u : 0u) * std::size_t(w) * std::size_t(h) * 4 + (grey ? std::size_t(w) * std::size_t(h) * 4 : 0);
  }
};

struct TextTex {
  SdlPtr<SDL_Texture> tex;
  int w = 0, h = 0;
  std::uint64_t used = 0;
};

// A text laid out at one font size and wrap width: its lines and their measured widths.
struct LaidOutText {
  std::vector<std::string> lines;
  std::vector<double> widths;
  std::uint64_t used = 0;
};

// Cache keys of a text and two numbers (pixel size and outline, or font size and wrap width),
// looked up by a view so that drawing a cached text copies no string.
template <class N>
struct TextKeyView {
  std::string_view text;
  N a, b;
};
template <class N>
struct TextKey {
  std::string text;
  N a, b;
};
template <class N>
struct TextKeyHash {
  using is_transparent = void;
  std::size_t operator()(TextKeyView<N> k) const noexcept {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    h ^= std::hash<N>{}(k.a) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    h ^= std::hash<N>{}(k.b) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
  }
  std::size_t operator()(const TextKey<N>& k) const noexcept { return (*this)(TextKeyView<N>{k.text, k.a, k.b}); }
};
template <class N>
struct TextKeyEq {
  using is_transparent = void;
  static TextKeyView<N> View(const TextKey<N>& k) { return {k.text, k.a, k.b}; }
  static TextKeyView<N> View(TextKeyView<N> k) { return k; }
  template <class L, class R>
  bool operator()(const L& l, const R& r) const {
    const TextKeyView<N> x = View(l), y = View(r);
    return x.a == y.a && x.b == y.b && x.text == y.text;
  }
};
template <class N, class V>
using TextKeyMap = std::unordered_map<TextKey<N>, V, TextKeyHash<N>, TextKeyEq<N>>;

SDL_Color Tint(Color4F c, double alpha) {
  auto b = [](double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a * alpha)};
}

double ScaleOf(const Transform& t) { return std::sqrt(std::fabs(t.a * t.d - t.b * t.c)); }

std::string BaseName(std::string_view path) {
  auto slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string RectText(Rect r) {
  return logging::Concat("(", r.MinX(), ", ", r.MinY(), ", ", r.size.width, " x ", r.size.height, ")");
}

SdlPtr<SDL_Surface> LoadSurface(const std::string& path, std::string& why) {
  FileSystem* fs = FileSystem::Current();
  if (!fs) {
    why = "no file system";
    return nullptr;
  }
  auto bytes = fs->ReadText(path);
  if (!bytes) {
    why = "cannot read the file";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  SdlPtr<SDL_Surface> raw(rw ? IMG_Load_RW(rw, 1) : nullptr);
  if (!raw) {
    why = IMG_GetError();
    return nullptr;
  }
  SdlPtr<SDL_Surface> argb(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!argb) why = SDL_GetError();
  return argb;
}

void MakeGrey(SDL_Surface* s) {
  if (SDL_LockSurface(s) != 0) return;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      Uint32 p = row[x];
      Uint32 a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      Uint32 l = (r * 299 + g * 587 + b * 114) / 1000;
      row[x] = (a << 24) | (l << 16) | (l << 8) | l;
    }
  }
  SDL_UnlockSurface(s);
}

}  // namespace

std::string FindDefaultFont() {
  static const char* const kPlaces[] = {
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
      "/usr/share/fonts/truetype/wqy-microhei/wqy-microhei.ttc",
      "/usr/local/share/fonts/wqy-microhei.ttc",
  };
  std::error_code ec;
  for (const char* p : kPlaces)
    if (std::filesystem::is_regular_file(p, ec)) return p;
  return {};
}

struct SdlRenderer::Impl {
  SDL_Renderer* r = nullptr;
  std::string font_path;
  bool font_missing = false;
  bool ttf_ready = false;
  Size canvas{1136, 640};
  std::uint64_t frame = 0;
  std::vector<std::string> placeholders;
  std::map<std::string, Image, std::less<>> images;
  std::size_t image_bytes = 0;              // of the decoded pictures held in images
  TextKeyMap<int, TextTex> texts;           // by line, pixel size and outline
  TextKeyMap<double, LaidOutText> layouts;  // by label, font size and wrap width
  std::string resolved_sheet;               // the sheet path Resolve last found by label
  std::map<int, SdlPtr<TTF_Font>> fonts;
  std::size_t submitted = 0;
  bool clip_on = false;
  SDL_Rect clip{};

  SDL_FPoint P(Vec2 s) const { return {static_cast<float>(s.x), static_cast<float>(canvas.height - s.y)}; }

  // --- resources ---------------------------------------------------------------------------

  TTF_Font* Font(int px) {
    if (font_missing || font_path.empty() || !ttf_ready) return nullptr;
    px = std::clamp(px, 1, 512);
    auto it = fonts.find(px);
    if (it != fonts.end()) return it->second.get();
    SdlPtr<TTF_Font> f(TTF_OpenFontIndex(font_path.c_str(), px, 0));
    if (!f) {
      font_missing = true;
      if (logging::FirstTime("sdl-font:" + font_path))
        ErrorLog("SdlRenderer: cannot load the font \"", font_path, "\" (", TTF_GetError(), "); texts draw as boxes");
      return nullptr;
    }
    return fonts.emplace(px, std::move(f)).first->second.get();
  }

  // A hit looks the path up without copying it; only the first load of a file makes its key.
  Image* Load(std::string_view view) {
    auto it = images.find(view);
    if (it == images.end()) {
      const std::string path(view);
      Image img;
      std::string why;
      SdlPtr<SDL_Surface> s = LoadSurface(path, why);
      if (s) {
        img.tex.reset(SDL_CreateTextureFromSurface(r, s.get()));
        if (!img.tex) why = SDL_GetError();
      }
      if (!img.tex) {
        img.failed = true;
        if (logging::FirstTime("sdl-image:" + path))
          ErrorLog("SdlRenderer: image \"", path, "\" does not load (", why, "); drawn as a placeholder");
      } else {
        img.w = s->w;
        img.h = s->h;
        SDL_SetTextureBlendMode(img.tex.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(img.tex.get(), SDL_ScaleModeLinear);
      }
      it = images.emplace(path, std::move(img)).first;
      image_bytes += it->second.Bytes();
    }
    it->second.used = frame;
    return it->second.failed ? nullptr : &it->second;
  }

  SDL_Texture* Grey(Image& img, std::string_view path) {
    if (img.grey) return img.grey.get();
    if (img.grey_failed) return img.tex.get();
    std::string why;
    SdlPtr<SDL_Surface> s = LoadSurface(std::string(path), why);
    if (s) {
      MakeGrey(s.get());
      img.grey.reset(SDL_CreateTextureFromSurface(r, s.get()));
    }
    if (!img.grey) {
      img.grey_failed = true;
      return img.tex.get();
    }
    SDL_SetTextureBlendMode(img.grey.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(img.grey.get(), SDL_ScaleModeLinear);
    image_bytes += std::size_t(img.w) * std::size_t(img.h) * 4;
    return img.grey.get();
  }

  // The texture behind an image (the file its source rect was taken from, else what the label
  // names now: a frame's sheet or the file) and its path, which stays valid until the next call.
  Image* Resolve(const DrawItem& item, std::string_view& file) {
    if (!item.file.empty()) {
      file = item.file;
      return Load(file);
    }
    SheetCache* cache = SheetCache::Current();
    if (!cache || item.label.empty()) return nullptr;
    ImageLookup look = cache->LookupImage(item.label);
    if (look.kind == ImageLookup::Kind::Placeholder) return nullptr;
    resolved_sheet = std::move(look.sheet);
    file = resolved_sheet;
    return Load(file);
  }

  bool SourceFits(const Image& img, Rect s, std::string_view label) {
    constexpr double kSlack = 1e-6;
    bool ok = s.size.width > 0 && s.size.height > 0 && s.MinX() >= -kSlack && s.MinY() >= -kSlack &&
              s.MaxX() <= img.w + kSlack && s.MaxY() <= img.h + kSlack;
    if (!ok && logging::FirstTime(logging::Concat("sdl-rect:", label, RectText(s))))
      ErrorLog("SdlRenderer: rect ", RectText(s), " of \"", label, "\" lies outside its ", img.w, " x ", img.h,
               " texture; drawn as a placeholder");
    return ok;
  }

  const LaidOutText& Layout(std::string_view label, double font_size, double wrap) {
    auto it = layouts.find(TextKeyView<double>{label, font_size, wrap});
    if (it == layouts.end()) {
      LaidOutText laid;
      laid.lines = LayoutLines(label, font_size, wrap);
      for (const std::string& line : laid.lines) laid.widths.push_back(MeasureLineWidth(line, font_size));
      it = layouts.emplace(TextKey<double>{std::string(label), font_size, wrap}, std::move(laid)).first;
    }
    it->second.used = frame;
    return it->second;
  }

  TextTex* TextTexture(const std::string& line, int px, int outline) {
    auto it = texts.find(TextKeyView<int>{line, px, outline});
    if (it != texts.end()) {
      it->second.used = frame;
      return it->second.tex ? &it->second : nullptr;
    }
    TextTex tt;
    tt.used = frame;
    if (TTF_Font* f = Font(px)) {
      TTF_SetFontOutline(f, outline);
      SdlPtr<SDL_Surface> s(TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255}));
      TTF_SetFontOutline(f, 0);
      if (s) {
        tt.tex.reset(SDL_CreateTextureFromSurface(r, s.get()));
        tt.w = s->w;
        tt.h = s->h;
      }
      if (!tt.tex) {
        if (logging::FirstTime("sdl-text-render"))
          ErrorLog("SdlRenderer: a text does not render (", TTF_GetError(), "); such texts are left out");
      } else {
        SDL_SetTextureBlendMode(tt.tex.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tt.tex.get(), SDL_ScaleModeLinear);
      }
    }
    TextTex& slot = texts.insert_or_assign(TextKey<int>{line, px, outline}, std::move(tt)).first->second;
    return slot.tex ? &slot : nullptr;
  }

  // --- clipping ----------------------------------------------------------------------------

  // False when the clip leaves nothing to draw.
  bool ApplyClip(const DrawState& s) {
    if (!s.clipped) {
      if (clip_on) SDL_RenderSetClipRect(r, nullptr);
      clip_on = false;
      return true;
    }
    int x0 = static_cast<int>(std::lround(s.clip.MinX()));
    int x1 = static_cast<int>(std::lround(s.clip.MaxX()));
    int y0 = static_cast<int>(std::lround(canvas.height - s.clip.MaxY()));
    int y1 = static_cast<int>(std::lround(canvas.height - s.clip.MinY()));
    if (x1 <= x0 || y1 <= y0) return false;
    SDL_Rect want{x0, y0, x1 - x0, y1 - y0};
    if (!clip_on || want.x != clip.x || want.y != clip.y || want.w != clip.w || want.h != clip.h) {
      SDL_RenderSetClipRect(r, &want);
      clip = want;
      clip_on = true;
    }
    return true;
  }

  // --- primitives --------------------------------------------------------------------------

  void Solid(const std::vector<SDL_FPoint>& pts, const std::vector<int>& idx, SDL_Color c) {
    if (c.a == 0 || pts.size() < 3) return;
    std::vector<SDL_Vertex> v(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) v[i] = SDL_Vertex{pts[i], c, SDL_FPoint{0, 0}};
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
  }

  void SolidQuad(const Transform& t, Rect local, SDL_Color c) {
    Solid({P(t.Apply({local.MinX(), local.MaxY()})), P(t.Apply({local.MaxX(), local.MaxY()})),
           P(t.Apply({local.MaxX(), local.MinY()})), P(t.Apply({local.MinX(), local.MinY()}))},
          {0, 1, 2, 0, 2, 3}, c);
  }

  void Fan(const Transform& t, const Vec2* pts, std::size_t n, SDL_Color c) {
    if (n < 3) return;
    std::vector<SDL_FPoint> v;
    std::vector<int> idx;
    for (std::size_t i = 0; i < n; ++i) v.push_back(P(t.Apply(pts[i])));
    for (int k = 1; k + 1 < static_cast<int>(n); ++k) idx.insert(idx.end(), {0, k, k + 1});
    Solid(v, idx, c);
  }

  // A band of the given half width (node units, at least half a pixel) along a to b.
  void Band(const Transform& t, Vec2 a_local, Vec2 b_local, double half, SDL_Color c) {
    Vec2 a = t.Apply(a_local), b = t.Apply(b_local);
    Vec2 d = b - a;
    double len = d.Length();
    if (len <= 0) return;
    double h = std::max(0.5, half * ScaleOf(t));
    Vec2 n(-d.y / len * h, d.x / len * h);
    Solid({P(a + n), P(b + n), P(b - n), P(a - n)}, {0, 1, 2, 0, 2, 3}, c);
  }

  // Part `src` (texture pixels) of an image over `dst` (node space); flipped mirrors dst inside frame.
  void Blit(SDL_Texture* tex, const Image& img, const Transform& t, Rect dst, Rect src, SDL_Color c, bool flip = false,
            Rect flip_frame = {}) {
    if (c.a == 0 || dst.size.width <= 0 || dst.size.height <= 0) return;
    float u0 = static_cast<float>(src.MinX() / img.w), u1 = static_cast<float>(src.MaxX() / img.w);
    float v0 = static_cast<float>(src.MinY() / img.h), v1 = static_cast<float>(src.MaxY() / img.h);
    if (flip) {
      dst.origin.x = flip_frame.MinX() + flip_frame.MaxX() - dst.MaxX();
      std::swap(u0, u1);
    }
    // The software renderer scales a quad that crosses the canvas edge whole into a temporary
    // surface first; a screen-covering backdrop thousands of units wide would take hundreds of
    // megabytes. Only the part on the canvas is handed over.
    if (t.b == 0 && t.c == 0 && t.a != 0 && t.d != 0) {
      const Rect on_canvas = t.Inverse().ApplyRect(Rect(0, 0, canvas.width, canvas.height));
      const bool inside = dst.MinX() >= on_canvas.MinX() && dst.MaxX() <= on_canvas.MaxX() &&
                          dst.MinY() >= on_canvas.MinY() && dst.MaxY() <= on_canvas.MaxY();
      if (!inside) {
        const Rect part = on_canvas.Intersect(dst);
        if (part.size.width <= 0 || part.size.height <= 0) return;
        const double du = u1 - u0, dv = v1 - v0;
        const double fx0 = (part.MinX() - dst.MinX()) / dst.size.width,
                     fx1 = (part.MaxX() - dst.MinX()) / dst.size.width;
        const double fy0 = (dst.MaxY() - part.MaxY()) / dst.size.height,
                     fy1 = (dst.MaxY() - part.MinY()) / dst.size.height;
        const float pu0 = static_cast<float>(u0 + du * fx0), pu1 = static_cast<float>(u0 + du * fx1);
        v1 = static_cast<float>(v0 + dv * fy1);
        v0 = static_cast<float>(v0 + dv * fy0);
        u0 = pu0;
        u1 = pu1;
        dst = part;
      }
    }
    SDL_Vertex v[4] = {
        {P(t.Apply({dst.MinX(), dst.MaxY()})), c, {u0, v0}},
        {P(t.Apply({dst.MaxX(), dst.MaxY()})), c, {u1, v0}},
        {P(t.Apply({dst.MaxX(), dst.MinY()})), c, {u1, v1}},
        {P(t.Apply({dst.MinX(), dst.MinY()})), c, {u0, v1}},
    };
    static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tex, v, 4, kIdx, 6);
  }

  void TextureAt(SDL_Texture* tex, const Transform& t, Rect dst, SDL_Color c) {
    if (c.a == 0 || dst.size.width <= 0 || dst.size.height <= 0) return;
    SDL_Vertex v[4] = {
        {P(t.Apply({dst.MinX(), dst.MaxY()})), c, {0, 0}},
        {P(t.Apply({dst.MaxX(), dst.MaxY()})), c, {1, 0}},
        {P(t.Apply({dst.MaxX(), dst.MinY()})), c, {1, 1}},
        {P(t.Apply({dst.MinX(), dst.MinY()})), c, {0, 1}},
    };
    static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tex, v, 4, kIdx, 6);
  }

  // A one-pixel frame just inside the box.
  void Outline(const Transform& t, Rect local, SDL_Color c) {
    const double scale = ScaleOf(t);
    if (c.a == 0 || scale <= 0) return;
    const double in = 0.5 / scale;
    const double x0 = local.MinX() + in, x1 = local.MaxX() - in, y0 = local.MinY() + in, y1 = local.MaxY() - in;
    if (x1 < x0 || y1 < y0) {
      SolidQuad(t, local, c);
      return;
    }
    Band(t, {x0 - in, y0}, {x1 + in, y0}, in, c);
    Band(t, {x0 - in, y1}, {x1 + in, y1}, in, c);
    Band(t, {x0, y0 + in}, {x0, y1 - in}, in, c);
    Band(t, {x1, y0 + in}, {x1, y1 - in}, in, c);
  }

  // --- items -------------------------------------------------------------------------------

  void Placeholder(Rect local, std::string_view label, const DrawState& s) {
    placeholders.emplace_back(label);
    const Transform& t = s.transform;
    Uint8 a = static_cast<Uint8>(std::lround(std::clamp(s.alpha, 0.0, 1.0) * 255.0));
    if (a == 0) return;
    if (local.size.width > 0 && local.size.height > 0) {
      SolidQuad(t, local, SDL_Color{90, 0, 90, static_cast<Uint8>(a * 48 / 255)});
      Outline(t, local, SDL_Color{255, 64, 255, a});
    }
    std::string name = BaseName(label);
    if (name.empty()) return;
    TextTex* tt = TextTexture(name, kLabelPx, 0);
    if (!tt) return;
    // The label sits at the box's top-left on screen and stays inside the box.
    Rect box = t.ApplyRect(local);
    SDL_Rect was = clip;
    bool was_on = clip_on;
    if (box.size.width > 0 && box.size.height > 0) {
      DrawState inner = s;
      inner.clip = s.clipped ? s.clip.Intersect(box) : box;
      inner.clipped = true;
      if (!ApplyClip(inner)) {
        RestoreClip(was_on, was);
        return;
      }
    }
    float x = static_cast<float>(box.MinX() + 2), y = static_cast<float>(canvas.height - box.MaxY() + 1);
    SDL_Color c{255, 230, 255, a};
    SDL_Vertex v[4] = {{{x, y}, c, {0, 0}},
                       {{x + tt->w, y}, c, {1, 0}},
                       {{x + tt->w, y + tt->h}, c, {1, 1}},
                       {{x, y + tt->h}, c, {0, 1}}};
    static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tt->tex.get(), v, 4, kIdx, 6);
    RestoreClip(was_on, was);
  }

  void RestoreClip(bool on, SDL_Rect rect) {
    if (on == clip_on && (!on || (rect.x == clip.x && rect.y == clip.y && rect.w == clip.w && rect.h == clip.h)))
      return;
    SDL_RenderSetClipRect(r, on ? &rect : nullptr);
    clip_on = on;
    clip = rect;
  }

  void DrawImage(const Node& node, const DrawItem& item, const DrawState& s) {
    std::string_view file;
    Image* img = Resolve(item, file);
    if (!img || !SourceFits(*img, item.source, item.label)) {
      Placeholder(item.local, item.label, s);
      return;
    }
    SDL_Texture* tex = item.grey ? Grey(*img, file) : img->tex.get();
    SDL_Color c = Tint(item.color, s.alpha);
    if (!item.nine_slice) {
      Blit(tex, *img, s.transform, item.local, item.source, c, item.flip_x, item.local);
      return;
    }
    NineSlice(node, tex, *img, s.transform, item.local, item.source, c, item.flip_x);
  }

  // Corners keep their pixel size (shrunk together when the box is smaller than both caps).
  void NineSlice(const Node& node, SDL_Texture* tex, const Image& img, const Transform& t, Rect dst, Rect src,
                 SDL_Color c, bool flip) {
    const double w = src.size.width, h = src.size.height;
    Rect caps(w / 3, h / 3, w / 3, h / 3);
    Rect given;
    if (const auto* iv = dynamic_cast<const ImageView*>(&node)) given = iv->GetCapInsets();
    else if (const auto* bar = dynamic_cast<const LoadingBar*>(&node)) given = bar->GetCapInsets();
    if (given.size.width > 0 && given.size.height > 0) caps = given;
    double l = std::clamp(caps.MinX(), 0.0, w), rgt = std::clamp(w - caps.MaxX(), 0.0, w - l);
    double top = std::clamp(caps.MinY(), 0.0, h), bot = std::clamp(h - caps.MaxY(), 0.0, h - top);
    double sx = l + rgt > dst.size.width && l + rgt > 0 ? dst.size.width / (l + rgt) : 1;
    double sy = top + bot > dst.size.height && top + bot > 0 ? dst.size.height / (top + bot) : 1;
    const double dx[4] = {dst.MinX(), dst.MinX() + l * sx, dst.MaxX() - rgt * sx, dst.MaxX()};
    const double dy[4] = {dst.MaxY(), dst.MaxY() - top * sy, dst.MinY() + bot * sy, dst.MinY()};
    const double ux[4] = {src.MinX(), src.MinX() + l, src.MaxX() - rgt, src.MaxX()};
    const double vy[4] = {src.MinY(), src.MinY() + top, src.MaxY() - bot, src.MaxY()};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        Rect d(dx[col], dy[row + 1], dx[col + 1] - dx[col], dy[row] - dy[row + 1]);
        Rect sr(ux[col], vy[row], ux[col + 1] - ux[col], vy[row + 1] - vy[row]);
        if (sr.size.width <= 0 || sr.size.height <= 0) continue;
        Blit(tex, img, t, d, sr, c, flip, dst);
      }
    }
  }

  void DrawText(const Node& node, const DrawItem& item, const DrawState& s) {
    if (item.label.empty()) return;
    const double fs = item.font_size > 0 ? item.font_size : 20;
    const Transform& t = s.transform;
    const double scale = ScaleOf(t);
    if (scale <= 0) return;
    const SDL_Color c = Tint(item.color, s.alpha);
    if (c.a == 0) return;
    const LaidOutText& laid = Layout(item.label, fs, item.line_width);
    const std::vector<std::string>& lines = laid.lines;
    const Rect& local = item.local;
    Text::HAlign align = Text::HAlign::Left;
    const auto* text_node = dynamic_cast<const Text*>(&node);
    if (text_node) align = text_node->GetTextHorizontalAlignment();
    else if (dynamic_cast<const Button*>(&node)) align = Text::HAlign::Center;

    const int px = std::clamp(static_cast<int>(std::lround(fs * scale)), 1, 512);
    if (!Font(px)) {
      for (std::size_t i = 0; i < lines.size(); ++i) {
        double mw = laid.widths[i];
        Outline(t, Rect(local.MinX(), local.MaxY() - fs * static_cast<double>(i + 1), mw, fs), c);
      }
      return;
    }
    int outline_px = 0;
    SDL_Color outline_c{0, 0, 0, c.a};
    if (const std::optional<TextOutline> ring = item.outline ? OutlineOf(node) : std::nullopt) {
      outline_px = std::max(1, static_cast<int>(std::lround(ring->size * scale)));
      const auto a = static_cast<Uint8>(c.a * ring->opacity / 255);
      outline_c = SDL_Color{ring->color.r, ring->color.g, ring->color.b, a};
    }
    double last_right = local.MinX();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (line.empty()) continue;
      TextTex* tt = TextTexture(line, px, 0);
      if (!tt) continue;
      // The measured width is the layout's budget: a wider rendering is squeezed, never spilled.
      double measured = laid.widths[i];
      double natural = tt->w / scale, w = natural, h = tt->h / scale;
      if (measured > 0 && w > measured) w = measured;
      double x = align == Text::HAlign::Left     ? local.MinX()
                 : align == Text::HAlign::Center ? local.MinX() + (local.size.width - w) / 2
                                                 : local.MaxX() - w;
      double mid = local.MaxY() - fs * (static_cast<double>(i) + 0.5);
      Rect box(x, mid - h / 2, w, h);
      if (item.shadow) TextureAt(tt->tex.get(), t * Transform::Translate(2, -2), box, SDL_Color{0, 0, 0, c.a});
      if (outline_px > 0) {
        if (TextTex* ot = TextTexture(line, px, outline_px)) {
          double squeeze = w / natural, o = outline_px / scale;
          TextureAt(ot->tex.get(), t,
                    Rect(box.MinX() - o * squeeze, box.MinY() - o, ot->w / scale * squeeze, ot->h / scale), outline_c);
        }
      }
      TextureAt(tt->tex.get(), t, box, c);
      last_right = box.MaxX();
    }
    if (const auto* edit = dynamic_cast<const EditBox*>(&node); edit && edit->IsEditing()) {
      double x = edit->GetText().empty() ? local.MinX() : last_right;
      Caret(t, x, local.MaxY() - fs, fs, c);
    }
  }

  // The blinking insertion mark of the edit box being typed into.
  void Caret(const Transform& t, double x, double y, double height, SDL_Color c) {
    if ((frame / 30) % 2) return;
    double w = std::max(1.0, 2.0 / std::max(ScaleOf(t), 1e-6));
    SolidQuad(t, Rect(x + 1, y, w, height), c);
  }

  void DrawPolygon(const Node& node, const DrawItem& item, const DrawState& s) {
    if (!item.points || item.point_count < 2) return;
    Color4F fill = item.color, border{0, 0, 0, 0};
    double width = 0;
    if (const auto* dn = dynamic_cast<const DrawNode*>(&node)) {
      for (const auto& p : dn->GetPrimitives()) {
        if (p.points.data() != item.points) continue;
        fill = p.kind == DrawNode::Primitive::Kind::Rect ? Color4F{0, 0, 0, 0} : p.fill;
        border = p.border;
        width = p.width;
        break;
      }
    }
    Fan(s.transform, item.points, item.point_count, Tint(fill, s.alpha));
    SDL_Color bc = Tint(border, s.alpha);
    if (width > 0 && bc.a > 0) {
      for (std::size_t i = 0; i < item.point_count; ++i)
        Band(s.transform, item.points[i], item.points[(i + 1) % item.point_count], width / 2, bc);
    }
  }

  void DrawSweep(const DrawItem& item, const DrawState& s) {
    const Rect& l = item.local;
    std::string_view file;
    Image* img = Resolve(item, file);
    if (!img || !SourceFits(*img, item.source, item.label)) {
      Placeholder(l, item.label, s);
      return;
    }
    const double p = std::clamp(item.percent, 0.0, 100.0);
    const SDL_Color c = Tint(item.color, s.alpha);
    if (p <= 0 || c.a == 0 || l.size.width <= 0 || l.size.height <= 0) return;
    if (p >= 100) {
      Blit(img->tex.get(), *img, s.transform, l, item.source, c);
      return;
    }
    // Clockwise from 12 o'clock (y up); reversed runs counter-clockwise, a mirror image in x.
    const double hw = l.size.width / 2, hh = l.size.height / 2;
    const Vec2 centre(l.MinX() + hw, l.MinY() + hh);
    const double mirror = item.reverse ? -1 : 1;
    const double theta = p / 100.0 * 2 * std::numbers::pi;
    const double corner = std::atan2(hw, hh);
    std::vector<Vec2> pts{centre, {centre.x, l.MaxY()}};
    const Vec2 corners[4] = {{hw, hh}, {hw, -hh}, {-hw, -hh}, {-hw, hh}};
    const double angles[4] = {corner, std::numbers::pi - corner, std::numbers::pi + corner,
                              2 * std::numbers::pi - corner};
    for (int k = 0; k < 4; ++k)
      if (angles[k] < theta) pts.push_back({centre.x + corners[k].x * mirror, centre.y + corners[k].y});
    const double dx = std::sin(theta), dy = std::cos(theta);
    double reach = 1e300;
    if (std::fabs(dx) > 1e-12) reach = std::min(reach, hw / std::fabs(dx));
    if (std::fabs(dy) > 1e-12) reach = std::min(reach, hh / std::fabs(dy));
    pts.push_back({centre.x + dx * reach * mirror, centre.y + dy * reach});

    const Rect& src = item.source;
    std::vector<SDL_Vertex> v;
    for (const Vec2& q : pts) {
      float u = static_cast<float>((src.MinX() + (q.x - l.MinX()) / l.size.width * src.size.width) / img->w);
      float w = static_cast<float>((src.MinY() + (l.MaxY() - q.y) / l.size.height * src.size.height) / img->h);
      v.push_back(SDL_Vertex{P(s.transform.Apply(q)), c, {u, w}});
    }
    std::vector<int> idx;
    for (int k = 1; k + 1 < static_cast<int>(v.size()); ++k) idx.insert(idx.end(), {0, k, k + 1});
    SDL_RenderGeometry(r, img->tex.get(), v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
  }

  void DrawBar(const Node& node, const DrawItem& item, const DrawState& s) {
    const Size cs = node.GetContentSize();
    const Rect full(0, 0, cs.width, cs.height);
    Rect fill = item.local;
    if (dynamic_cast<const ProgressTimer*>(&node)) {
      double w = full.size.width * std::clamp(item.percent, 0.0, 100.0) / 100.0;
      fill = item.reverse ? Rect(full.MaxX() - w, 0, w, full.size.height) : Rect(0, 0, w, full.size.height);
    }
    if (fill.size.width <= 0 || fill.size.height <= 0) return;
    std::string_view file;
    Image* img = Resolve(item, file);
    if (!img || !SourceFits(*img, item.source, item.label)) {
      Placeholder(fill, item.label, s);
      return;
    }
    // The shown part of the picture is the shown part of the bar.
    Rect src = item.source;
    if (full.size.width > 0) {
      double from = (fill.MinX() - full.MinX()) / full.size.width, span = fill.size.width / full.size.width;
      src = Rect(src.MinX() + from * src.size.width, src.MinY(), span * src.size.width, src.size.height);
    }
    Blit(img->tex.get(), *img, s.transform, fill, src, Tint(item.color, s.alpha));
  }

  void Evict() {
    std::erase_if(texts, [&](const auto& e) { return frame - e.second.used > kTextKeepFrames; });
    if (texts.size() > kTextCacheCap) {
      std::erase_if(texts, [&](const auto& e) { return e.second.used != frame; });
    }
    std::erase_if(layouts, [&](const auto& e) { return frame - e.second.used > kTextKeepFrames; });
    if (layouts.size() > kTextCacheCap) {
      std::erase_if(layouts, [&](const auto& e) { return e.second.used != frame; });
    }
    const auto drop = [&](const Image& img) {
      image_bytes -= img.Bytes();
      return true;
    };
    std::erase_if(images, [&](const auto& e) {
      return !e.second.failed && frame - e.second.used > kImageKeepFrames && drop(e.second);
    });
    if (image_bytes > kImageCacheBytes) TrimImages(drop);
  }

  template <class Drop>
  void TrimImages(const Drop& drop) {
    std::vector<std::pair<std::uint64_t, std::string_view>> idle;
    for (const auto& [path, img] : images) {
      if (!img.failed && frame - img.used > kImageBusyFrames) idle.emplace_back(img.used, path);
    }
    std::sort(idle.begin(), idle.end());
    for (const auto& [used, path] : idle) {
      if (image_bytes <= kImageCacheBytes) break;
      auto it = images.find(path);
      drop(it->second);
      images.erase(it);
    }
  }
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::string font_path) : impl_(std::make_unique<Impl>()) {
  impl_->r = renderer;
  impl_->font_path = std::move(font_path);
  IMG_Init(IMG_INIT_PNG);
  impl_->ttf_ready = TTF_Init() == 0;
  if (!impl_->ttf_ready && logging::FirstTime("sdl-ttf-init"))
    ErrorLog("SdlRenderer: the font library does not start (", TTF_GetError(), "); texts draw as boxes");
  if (impl_->font_path.empty()) {
    if (logging::FirstTime("sdl-font:")) ErrorLog("SdlRenderer: no CJK font found; texts draw as boxes");
    impl_->font_missing = true;
  } else {
    impl_->Font(20);
  }
}

SdlRenderer::~SdlRenderer() {
  impl_->texts.clear();
  impl_->layouts.clear();
  impl_->images.clear();
  impl_->fonts.clear();
  if (impl_->ttf_ready) TTF_Quit();
}

void SdlRenderer::SetCanvasSize(Size s) { impl_->canvas = s; }
Size SdlRenderer::GetCanvasSize() const { return impl_->canvas; }
bool SdlRenderer::HasFont() const { return !impl_->font_missing && !impl_->font_path.empty() && impl_->ttf_ready; }
std::size_t SdlRenderer::CachedImageCount() const { return impl_->images.size(); }
std::size_t SdlRenderer::CachedImageBytes() const { return impl_->image_bytes; }
std::size_t SdlRenderer::CachedTextCount() const { return impl_->texts.size(); }
std::size_t SdlRenderer::PlaceholderCount() const { return impl_->placeholders.size(); }
const std::vector<std::string>& SdlRenderer::PlaceholderLabels() const { return impl_->placeholders; }

std::size_t SdlRenderer::SubmittedCount() const { return impl_->submitted; }

void SdlRenderer::DrawStatsLines(const std::vector<std::string>& lines) {
  constexpr int kPx = 16;
  SDL_RenderSetClipRect(impl_->r, nullptr);
  impl_->clip_on = false;
  float y = 2;
  for (const std::string& line : lines) {
    TextTex* tt = impl_->TextTexture(line, kPx, 0);
    if (!tt) continue;
    SDL_FRect band{0, y, static_cast<float>(tt->w + 8), static_cast<float>(tt->h)};
    SDL_SetRenderDrawColor(impl_->r, 0, 0, 0, 160);
    SDL_RenderFillRectF(impl_->r, &band);
    SDL_FRect dst{4, y, static_cast<float>(tt->w), static_cast<float>(tt->h)};
    SDL_SetTextureColorMod(tt->tex.get(), 255, 255, 255);
    SDL_SetTextureAlphaMod(tt->tex.get(), 255);
    SDL_RenderCopyF(impl_->r, tt->tex.get(), nullptr, &dst);
    y += static_cast<float>(tt->h);
  }
}

void SdlRenderer::BeginFrame() {
  ++impl_->frame;
  impl_->submitted = 0;
  impl_->placeholders.clear();
  SDL_RenderSetClipRect(impl_->r, nullptr);
  impl_->clip_on = false;
  SDL_SetRenderDrawBlendMode(impl_->r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(impl_->r, 0, 0, 0, 255);
  SDL_RenderClear(impl_->r);
}

void SdlRenderer::Submit(const Node& node, const DrawItem& item, const DrawState& state) {
  ++impl_->submitted;
  if (state.alpha <= 0) return;
  if (!impl_->ApplyClip(state)) return;
  switch (item.kind) {
    case DrawKind::Image:
      impl_->DrawImage(node, item, state);
      break;
    case DrawKind::Placeholder:
      impl_->Placeholder(item.local, item.label, state);
      break;
    case DrawKind::Text:
      impl_->DrawText(node, item, state);
      break;
    case DrawKind::FillRect:
      impl_->SolidQuad(state.transform, item.local, Tint(item.color, state.alpha));
      break;
    case DrawKind::Segment:
      if (item.points && item.point_count >= 2)
        impl_->Band(state.transform, item.points[0], item.points[1], item.line_width, Tint(item.color, state.alpha));
      break;
    case DrawKind::Polygon:
      impl_->DrawPolygon(node, item, state);
      break;
    case DrawKind::RadialSweep:
      impl_->DrawSweep(item, state);
      break;
    case DrawKind::BarFill:
      impl_->DrawBar(node, item, state);
      break;
  }
}

void SdlRenderer::EndFrame() {
  SDL_RenderSetClipRect(impl_->r, nullptr);
  impl_->clip_on = false;
  impl_->Evict();
}

}  // namespace engine
