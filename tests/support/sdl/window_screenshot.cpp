/*
 * Opens a window in the running client, steps frames until it is built, and renders it twice
 * through one SDL window. The first picture has everything else hidden and serves to count the
 * window's own colours and collect its missing art; the second shows the whole scene and is the
 * one kept on disk. The node tree is also walked for untitled buttons, unreachable controls and
 * values without a name. The results travel in a WindowShot: a non-empty problem means the shot
 * failed and is reported alone, otherwise each kind of finding becomes a test failure of its own.
 */
#include "support/sdl/window_screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <unordered_set>

#include "engine/game_scene.h"
#include "engine/sheet_cache.h"
#include "game/common/view_manager.h"
#include "support/rich_plain.h"
#include "support/temp_dir.h"

using test_support::WindowShot;

namespace {

// An upper bound, not a fixed wait: stepping stops at the first frame that finds the window built.
constexpr int kBuildFrames = 300;
// Lets open effects, fades and the loads they start finish before the shot.
constexpr int kSettleFrames = 30;

// Open is not enough: the shown tab must be loaded and no sheet may be pending, or the picture
// would miss art still on its way. Without a sheet cache that last condition is dropped.
bool Built(const XuiBaseView& w) {
  const engine::SheetCache* sheets = engine::SheetCache::Current();
  return w.IsOpen() && !w.IsLoading() && w.IsLoadedIndex(w.GetShowIndex()) && (!sheets || sheets->PendingCount() == 0);
}

std::string RectText(engine::Rect r) {
  std::ostringstream s;
  s << "(" << r.MinX() << ", " << r.MinY() << ", " << r.size.width << " x " << r.size.height << ")";
  return s.str();
}

// Hides what is drawn beside one node (the other render groups, the siblings along its path
// from its group root) and shows it again on destruction.
class ShowOnly {
 public:
  ShowOnly(const engine::GameScene& scene, engine::Node* keep) : keep_(keep) {
    // The path holds the kept node and all its ancestors; these must stay visible, because hiding
    // a parent hides what is below it.
    for (engine::Node* n = keep; n; n = n->GetParent()) path_.insert(n);
    for (const auto& [number, group] : scene.Groups()) Hide(group.root.get());
  }
  ~ShowOnly() {
    // Nodes that were already hidden before the scope were not recorded, so they stay hidden.
    for (const auto& n : hidden_) n->SetVisible(true);
  }
  ShowOnly(const ShowOnly&) = delete;
  ShowOnly& operator=(const ShowOnly&) = delete;

 private:
  void Hide(engine::Node* n) {
    // A node off the path is hidden as a whole, so its children need no visit.
    if (!path_.count(n)) {
      if (n->IsVisible()) {
        n->SetVisible(false);
        hidden_.emplace_back(n);
      }
      return;
    }
    // Stops at the kept node, leaving its own subtree as the game set it.
    if (n == keep_) return;
    for (const auto& child : n->GetChildren()) Hide(child.get());
  }

  engine::Node* keep_;
  std::unordered_set<engine::Node*> path_;
  // Holds references, so a node removed from the scene meanwhile can still be shown again.
  std::vector<engine::RefPtr<engine::Node>> hidden_;
};

WindowShot Problem(std::string what) {
  WindowShot shot;
  shot.problem = std::move(what);
  return shot;
}

}  // namespace

namespace {

// Calls `visit` with each pixel (0xRRGGBB) of a PNG inside a screen region (y up); false when
// the file does not read.
template <class Visit>
bool EachPixel(const std::filesystem::path& png, engine::Rect region, Visit visit) {
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  if (!raw) return false;
  // One known pixel layout whatever the PNG holds, so that each pixel can be read as a 32-bit
  // number with alpha in the top byte.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return false;
  // Rounded outwards so partly covered pixels count, then clamped to the picture; a region wholly
  // outside it gives an empty range and no visits.
  const int x0 = std::clamp(static_cast<int>(std::floor(region.MinX())), 0, s->w);
  const int x1 = std::clamp(static_cast<int>(std::ceil(region.MaxX())), 0, s->w);
  // Picture rows run downwards while the region's y runs upwards. In a picture 720 high, a region
  // from y 100 to 300 covers rows 420 up to, but not including, 620.
  const int row0 = std::clamp(s->h - static_cast<int>(std::ceil(region.MaxY())), 0, s->h);
  const int row1 = std::clamp(s->h - static_cast<int>(std::floor(region.MinY())), 0, s->h);
  for (int row = row0; row < row1; ++row) {
    // Rows are stepped by pitch in bytes, since a surface row may be padded beyond its width.
    const auto* px = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                            static_cast<std::ptrdiff_t>(row) * s->pitch);
    for (int x = x0; x < x1; ++x) visit(px[x] & 0xFFFFFFu);
  }
  SDL_FreeSurface(s);
  return true;
}

// Whether a node below `n` (n itself excluded) shows words or a picture of its own.
bool ShowsSomething(const engine::Node& n) {
  // Hidden children are skipped with all that is below them. An empty text or a picture without a
  // path does not count, but its children are still searched.
  for (const auto& c : n.GetChildren()) {
    if (!c || !c->IsVisible()) continue;
    if (const auto* t = dynamic_cast<const engine::Text*>(c.get()); t && !t->GetString().empty()) return true;
    if (const auto* r = dynamic_cast<const engine::RichText*>(c.get()); r && !r->GetElements().empty()) return true;
    if (const auto* i = dynamic_cast<const engine::ImageView*>(c.get()); i && !i->GetPath().empty()) return true;
    if (const auto* sp = dynamic_cast<const engine::Sprite*>(c.get()); sp && !sp->GetPath().empty()) return true;
    if (ShowsSomething(*c)) return true;
  }
  return false;
}

// A shared numbered button or tab picture ("btn_105", "toggle_2_normal") says nothing of what its
// button does.
bool PlainButtonPicture(const std::string& path) {
  // A button with no picture at all tells the player nothing either. Otherwise the state ending is
  // cut off, then the prefix, and only digits may remain: "btn_105_normal" leaves "105" and is
  // plain, while "btn_close" leaves "close" and is not.
  if (path.empty()) return true;
  std::string base = std::filesystem::path(path).stem().string();
  for (const char* state : {"_normal", "_select", "_pressed", "_disabled"})
    if (base.size() > std::strlen(state) && base.ends_with(state)) base.resize(base.size() - std::strlen(state));
  for (const std::string prefix : {"btn_", "toggle_"})
    if (base.size() > prefix.size() && base.starts_with(prefix))
      return std::all_of(base.begin() + static_cast<std::ptrdiff_t>(prefix.size()), base.end(),
                         [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); });
  return false;
}

engine::Vec2 Centre(const engine::Rect& r) { return {(r.MinX() + r.MaxX()) / 2, (r.MinY() + r.MaxY()) / 2}; }

// The boxes of the words the window shows, so that a caption laid over a button counts as its title.
void Words(const engine::Node& n, std::vector<engine::Rect>& out) {
  // A hidden node ends the walk, so words under a hidden parent cannot pass as a caption.
  if (!n.IsVisible()) return;
  const auto* t = dynamic_cast<const engine::Text*>(&n);
  const auto* r = dynamic_cast<const engine::RichText*>(&n);
  if ((t && !t->GetString().empty()) || (r && !r->GetElements().empty())) out.push_back(n.GetBoundingBoxInWorld());
  for (const auto& c : n.GetChildren())
    if (c) Words(*c, out);
}

// The lines shown that begin with a colon: a value whose name is missing ("：1039").
void NamelessLines(const engine::Node& n, std::vector<std::string>& out) {
  if (!n.IsVisible()) return;
  std::string line;
  if (const auto* t = dynamic_cast<const engine::Text*>(&n)) line = t->GetString();
  if (const auto* r = dynamic_cast<const engine::RichText*>(&n)) line = test_support::RichPlain(r);
  // Leading blanks are skipped, so an indented colon is found too; a line of blanks alone gives
  // npos and is left out.
  const std::size_t start = line.find_first_not_of(" \t\n");
  // The full-width colon takes three bytes in UTF-8, hence the length of 3; the ASCII one is a
  // single char.
  if (start != std::string::npos && (line.compare(start, 3, "：") == 0 || line[start] == ':'))
    out.push_back((n.GetName().empty() ? std::string("a text") : n.GetName()) + " \"" + line + "\"");
  for (const auto& c : n.GetChildren())
    if (c) NamelessLines(*c, out);
}

// What one walk reads and where it writes. The members are references, so the word list and the
// two result lists must outlive the scan.
struct ControlScan {
  const std::vector<engine::Rect>& words;
  engine::Rect screen;
  std::vector<std::string>& blank;
  std::vector<std::string>& off_screen;
};

// `clip` is the box the clipping ancestors of `n` let through: a button outside it is a
// scrolled-away row, a button inside it with its centre off the screen is one a player cannot
// reach.
void ScanControls(const engine::Node& n, std::optional<engine::Rect> clip, const ControlScan& scan) {
  if (!n.IsVisible()) return;
  // The simple-mode bar is never hidden: outside simple mode it waits below the screen, which
  // counts as clipped away.
  if (n.GetName() == "hp_mp_bar") clip = engine::Rect(0, 0, 0, 0);
  if (const auto* b = dynamic_cast<const engine::Button*>(&n)) {
    // The centre stands for the whole button: a control partly over the screen's edge passes as
    // long as its middle is on it.
    const engine::Vec2 c = Centre(b->GetBoundingBoxInWorld());
    const bool captioned =
        std::any_of(scan.words.begin(), scan.words.end(), [&](const engine::Rect& w) { return w.Contains(c); });
    // A control the player cannot press (a page dot) marks a state and needs no caption.
    if (b->IsTouchEnabled() && b->GetTitleText().empty() && !captioned && !ShowsSomething(n) &&
        PlainButtonPicture(b->GetNormalPath()))
      scan.blank.push_back(b->GetName() + " (" + b->GetNormalPath() + ")");
    // With a screen 1280 wide, an unclipped button centred at x 1300 is reported. The same button
    // in a list whose box ends at x 1200 is not, since it is merely scrolled away.
    if ((!clip || clip->Contains(c)) && !scan.screen.Contains(c)) {
      const std::string title = b->GetTitleText();
      scan.off_screen.push_back(b->GetName() + (title.empty() ? "" : " \"" + title + "\"") + " at " +
                                RectText(b->GetBoundingBoxInWorld()));
    }
  }
  if (n.ClipsChildren()) {
    // Narrowed after the node's own check, because a node's clipping applies to its children.
    // Nested clipping boxes intersect, so a row must lie inside all of them.
    const engine::Rect box = n.GetBoundingBoxInWorld();
    clip = clip ? clip->Intersect(box) : box;
  }
  for (const auto& child : n.GetChildren())
    if (child) ScanControls(*child, clip, scan);
}

}  // namespace

// No value means the file could not be read; a region with no pixels in the picture gives 0
// instead.
std::optional<std::size_t> test_support::DistinctColours(const std::filesystem::path& png, engine::Rect region) {
  std::unordered_set<std::uint32_t> seen;
  if (!EachPixel(png, region, [&](std::uint32_t rgb) { seen.insert(rgb); })) return std::nullopt;
  return seen.size();
}

std::optional<double> test_support::LitShare(const std::filesystem::path& png, engine::Rect region, int level) {
  std::size_t all = 0, lit = 0;
  const bool read = EachPixel(png, region, [&](std::uint32_t rgb) {
    ++all;
    // A pixel is judged by its brightest channel, so a pure colour counts as lit as much as white
    // does: 0x102080 has 128 as its top and is lit at level 100 but not at level 200.
    const int top = static_cast<int>(std::max({(rgb >> 16) & 0xFFu, (rgb >> 8) & 0xFFu, rgb & 0xFFu}));
    if (top >= level) ++lit;
  });
  // An empty region has no share to give, and the check also keeps the division from running on
  // zero.
  if (!read || all == 0) return std::nullopt;
  return static_cast<double>(lit) / static_cast<double>(all);
}

std::filesystem::path test_support::ScreenshotDir() { return std::filesystem::path(CLIENT_BUILD_DIR) / "screenshots"; }

// Goes through the ViewManager, so a window that is not registered or that the manager declines to
// open comes back as a problem instead of a picture.
WindowShot WindowScreenshotTest::ShootWindow(std::string_view view, std::optional<int> tab, const std::string& name) {
  XuiBaseView* w = ViewManager::Instance ? ViewManager::Instance->GetView(view) : nullptr;
  if (!w) return Problem("no window is registered as " + std::string(view));
  if (!ViewManager::Instance->Open(view, tab)) return Problem("ViewManager did not open " + std::string(view));
  return Shoot(*w, name);
}

// Opens the window directly, without asking the ViewManager.
WindowShot WindowScreenshotTest::ShootWindow(XuiBaseView& window, std::optional<int> tab, const std::string& name) {
  window.Open(tab);
  return Shoot(window, name);
}

void WindowScreenshotTest::ExpectWindowScreenshot(std::string_view view, std::optional<int> tab,
                                                  const std::string& name) {
  Judge(ShootWindow(view, tab, name), view);
}

void WindowScreenshotTest::ExpectWindowScreenshot(XuiBaseView& window, std::optional<int> tab,
                                                  const std::string& name) {
  // A window without a view name is reported under the screenshot's name.
  Judge(ShootWindow(window, tab, name), window.GetViewName().empty() ? name : window.GetViewName());
}

// For a node that is already on show: there is no building to wait for, only the settling frames,
// and the node serves both as what is kept and as the measured region.
void WindowScreenshotTest::ExpectNodeScreenshot(engine::Node& node, const std::string& name) {
  h.Step(kSettleFrames);
  Judge(ShootNode(node, node, name), node.GetName().empty() ? name : node.GetName());
}

WindowShot WindowScreenshotTest::Shoot(XuiBaseView& w, const std::string& name) {
  for (int i = 0; i < kBuildFrames && !Built(w); ++i) h.Step();
  // Asked again because the loop also ends when the frames run out.
  if (!Built(w)) return Problem("the window did not finish building in " + std::to_string(kBuildFrames) + " frames");
  h.Step(kSettleFrames);
  // The real root is what stays visible, while the box of the root node sets the region whose
  // colours are counted.
  return ShootNode(*w.GetRealRootNode(), *w.GetRootNode(), name);
}

WindowShot WindowScreenshotTest::ShootNode(engine::Node& keep, engine::Node& bounds, const std::string& name) {
  engine::GameScene& scene = h.app().Scene();
  // Made at the first shot and reused by later ones of the same fixture. If creation fails the
  // pointer stays null, so the next shot tries again.
  if (!window_) {
    engine::SdlBackend::Options o;
    o.mode = engine::SdlBackend::Mode::Window;
    o.title = "window screenshots";
    o.size = scene.GetScreenSize();
    std::string why;
    window_ = engine::SdlBackend::Create(o, &why);
    if (!window_) return Problem("no SDL window (" + why + "); the screenshot tests run under scripts/under-xvfb");
    window_->SetScene(&scene);
  }

  WindowShot shot;
  const engine::Size screen = scene.GetScreenSize();
  // Cut to the screen, as nothing beyond it reaches the picture.
  shot.region = bounds.GetBoundingBoxInWorld().Intersect(engine::Rect(0, 0, screen.width, screen.height));
  {
    // Lives just for this block: the hidden nodes must be back before the second render below.
    const ShowOnly only(scene, &keep);
    window_->RenderFrame();
    // Read after the render with the window alone, so missing art elsewhere in the scene is not
    // charged to it; each label is listed once.
    for (const std::string& label : window_->Renderer().PlaceholderLabels())
      if (std::find(shot.missing_art.begin(), shot.missing_art.end(), label) == shot.missing_art.end())
        shot.missing_art.push_back(label);
    // The picture of the window alone is needed only for counting and goes to a temporary
    // directory, not among the kept screenshots.
    const test_support::TempDir dir;
    const auto alone = dir.path() / "alone.png";
    const auto colours =
        window_->SaveScreenshot(alone) ? test_support::DistinctColours(alone, shot.region) : std::nullopt;
    if (!colours) return Problem("the window alone could not be read back: " + std::string(SDL_GetError()));
    shot.colours = *colours;
  }
  // Drawn again with the rest of the scene visible, which is how the player sees the window.
  window_->RenderFrame();
  shot.file = test_support::ScreenshotDir() / (name + ".png");
  {
    std::vector<engine::Rect> words;
    // Collected before the controls are scanned, because a caption may be a sibling of its button
    // and come later in the tree.
    Words(keep, words);
    const ControlScan scan{words, engine::Rect(0, 0, screen.width, screen.height), shot.blank_buttons,
                           shot.off_screen_controls};
    ScanControls(keep, std::nullopt, scan);
    NamelessLines(keep, shot.nameless_lines);
  }
  // The error is not looked at here: if the directory cannot be made, saving the file fails and
  // sets the problem.
  std::error_code ec;
  std::filesystem::create_directories(shot.file.parent_path(), ec);
  if (!window_->SaveScreenshot(shot.file)) shot.problem = "the screenshot " + shot.file.string() + " was not written";
  return shot;
}

void WindowScreenshotTest::Judge(const WindowShot& shot, std::string_view what) {
  // A failed shot may have left the other fields unfilled, so judging them would add misleading
  // failures.
  if (!shot.problem.empty()) {
    ADD_FAILURE() << what << ": " << shot.problem;
    return;
  }
  // The checks from here on do not return, so one run reports every kind of finding for the
  // window.
  if (shot.colours < test_support::kMinWindowColours)
    ADD_FAILURE() << what << " is blank: " << shot.colours << " distinct colours in its region "
                  << RectText(shot.region) << ", at least " << test_support::kMinWindowColours << " wanted ("
                  << shot.file.string() << ")";
  if (!shot.blank_buttons.empty()) {
    std::string names;
    for (const std::string& n : shot.blank_buttons) names += (names.empty() ? "" : ", ") + n;
    ADD_FAILURE() << what << " shows buttons with neither a title nor a picture that says what they do: " << names
                  << " (" << shot.file.string() << ")";
  }
  if (!shot.off_screen_controls.empty()) {
    std::string names;
    for (const std::string& n : shot.off_screen_controls) names += (names.empty() ? "" : ", ") + n;
    ADD_FAILURE() << what << " shows buttons or tabs whose centre lies off the screen: " << names << " ("
                  << shot.file.string() << ")";
  }
  if (!shot.nameless_lines.empty()) {
    std::string names;
    for (const std::string& n : shot.nameless_lines) names += (names.empty() ? "" : ", ") + n;
    ADD_FAILURE() << what << " shows values without their name: " << names << " (" << shot.file.string() << ")";
  }
  if (!shot.missing_art.empty()) {
    std::string names;
    for (const std::string& n : shot.missing_art) names += (names.empty() ? "" : ", ") + n;
    ADD_FAILURE() << what << " draws missing art: " << names << " (" << shot.file.string() << ")";
  }
}
