#pragma once
// Sprite sheets by path. A sheet is "X.png" plus an optional description "X.sheet.json":
//
//   {
//     "frames":     { "<frame name>": {"x": 0, "y": 0, "w": 32, "h": 32}, ... },
//     "animations": { "<animation name>": ["<frame name>", "<frame name>", ...], ... }
//   }
//
// Both members are optional; frame rects are in the PNG's pixels. Frame names are global (a
// later sheet's frame of the same name wins until that sheet is removed).
//
// Counting: every successful load (sync or async, also of a cached sheet) adds one, a failed
// load adds nothing, Release takes one away. Sheets at zero stay cached until RemoveUnused().
// An asynchronous load completes in a later Update(), never inside LoadAsync; an aborted one
// never completes. Sizes come from the PNG's IHDR header; nothing is decoded.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct SheetFrame {
  std::string sheet;  // path of the owning sheet
  Rect rect;
};

// How an image path draws: a frame of a loaded sheet, a whole image file, or a placeholder.
struct ImageLookup {
  enum class Kind { Frame, File, Placeholder };
  Kind kind = Kind::Placeholder;
  Size size;
  std::string sheet;  // Frame: the sheet path; File: the file path
  Rect rect;          // the frame's rect, or the whole file
};

// Reads width and height from a PNG's signature and IHDR chunk.
std::optional<Size> PngSizeFromHeader(std::string_view bytes);
// Reads width and height from a JPEG's first start-of-frame segment.
std::optional<Size> JpegSizeFromHeader(std::string_view bytes);
// Either of the two, by the file's signature.
std::optional<Size> ImageSizeFromHeader(std::string_view bytes);

class SheetCache {
 public:
  using Handle = uint64_t;  // 0 is never a live handle
  using Completion = std::function<void(const std::string& path, bool ok)>;
  using ImageCompletion = std::function<void(bool ok, Size size)>;

  SheetCache() = default;
  ~SheetCache();
  SheetCache(const SheetCache&) = delete;
  SheetCache& operator=(const SheetCache&) = delete;

  static SheetCache* Current();
  static void SetCurrent(SheetCache* c);

  bool LoadSync(std::string_view path);
  Handle LoadAsync(std::string_view path, Completion done);
  void Abort(Handle h);
  // Every pending load is dropped without its completion (the game layer restarts).
  void AbortAll();
  void Release(std::string_view path);
  void RemoveUnused();
  // Only the unused sheets that describe frame animations.
  void RemoveUnusedAnimations();
  // Completes the asynchronous loads requested before this call, in request order.
  void Update();

  int RefCount(std::string_view path) const;
  bool IsCached(std::string_view path) const;
  std::size_t SheetCount() const { return sheets_.size(); }
  std::size_t PendingCount() const { return pending_.size(); }
  std::size_t TotalBytes() const;
  // Every cached sheet in path order, for the developer console's listing.
  struct SheetInfo {
    std::string path;
    int refs = 0;
    std::size_t bytes = 0;
  };
  std::vector<SheetInfo> List() const;

  const SheetFrame* FindFrame(std::string_view name) const;
  // Frame names of an animation of a cached sheet, or null.
  const std::vector<std::string>* FindAnimation(std::string_view sheet_path, std::string_view name) const;
  // A frame of that name, else a file under the package root, else a placeholder.
  ImageLookup LookupImage(std::string_view path);
  // A picture found neither as a frame nor as a file is remembered as missing, so cells that
  // set it on every refresh do not read the disk each time; whoever adds resource files at run
  // time calls this so they are looked for again.
  void ForgetMissing() { missing_files_.clear(); }
  // The same lookup, answered in a later Update(); ok is false for a placeholder.
  Handle LookupImageAsync(std::string_view path, ImageCompletion done);

 private:
  struct Sheet {
    int refs = 0;
    Size size;
    std::map<std::string, std::vector<std::string>, std::less<>> animations;
    std::vector<std::string> frame_names;
  };
  struct Pending {
    Handle handle = 0;
    std::string path;
    Completion done;
    ImageCompletion image_done;
    bool aborted = false;
  };
  bool LoadInto(const std::string& path);
  Pending* FindPending(Handle h);
  void RemoveUnusedSheets(bool animations_only);

  std::map<std::string, Sheet, std::less<>> sheets_;
  std::map<std::string, SheetFrame, std::less<>> frames_;
  std::map<std::string, Size, std::less<>> file_sizes_;
  std::set<std::string, std::less<>> missing_files_;
  std::vector<Pending> pending_;
  std::vector<Pending> running_;
  Handle next_handle_ = 1;
  bool updating_ = false;
};

}  // namespace engine
