#pragma once
// Frame-animation sprite. Made empty or from (sheet path, animation name, loops, seconds per
// frame, flip x). The sheet loads asynchronously through the SheetCache (one count held while
// the sprite keeps it); the animation's frames come from the sheet description, one frame
// (the whole sheet) when it names none. Events to listeners, with a value:
//   AsyncLoadFail -1 (0)  the sheet failed to load
//   Start 0 (0)           the sheet is there and the first frame shows
//   Update 1 (loops done) a loop finished and the next begins
//   Stop 2 (loops done)   the last loop finished, or Stop() was called while playing
// loops >= kMaxLoops plays without end. A finite animation shows nothing once its last loop is
// done, unless it pauses on its last frame; Stop() halts it on the frame it shows. The node's
// colour tints every frame.
#include <functional>
#include <string>
#include <vector>

#include "engine/sheet_cache.h"
#include "engine/widgets.h"

namespace engine {

inline constexpr int kMaxLoops = 10000;

enum class AnimEvent : int { AsyncLoadFail = -1, Start = 0, Update = 1, Stop = 2 };

class AnimSprite : public Sprite {
 public:
  using Listener = std::function<void(AnimSprite*, AnimEvent, int value)>;
  static RefPtr<AnimSprite> Create();
  static RefPtr<AnimSprite> Create(std::string path, std::string animation, int loops, double seconds_per_frame,
                                   bool flip_x = false);
  ~AnimSprite() override;

  void SetAnimation(std::string path, std::string animation, int loops, double seconds_per_frame, bool flip_x = false);
  void Stop();
  // Moves on as if that much time had passed (applied once the sheet is there): a replayed
  // animation continues where it would be. Loops skipped on the way report no Update.
  void Advance(double seconds);
  // A finite animation keeps its last frame once done instead of showing nothing.
  void SetPauseOnLastFrame(bool flag) { pause_on_last_frame_ = flag; }
  bool IsPauseOnLastFrame() const { return pause_on_last_frame_; }
  // Seconds per frame from now on; 0 or less changes nothing.
  void SetFrameInterval(double seconds);
  // Draws the frames in grey (the draw record carries it).
  void MakeGray(bool flag) { grey_ = flag; }
  bool IsGray() const { return grey_; }
  // Whether a point in the parent's space falls on the frame shown now.
  bool IsClick(Vec2 point) const;
  // Whether a frame shows: the sheet is there and a finished animation did not blank.
  bool IsShowingFrame() const { return shown_ && !blank_; }
  void AddListener(Listener fn) { listeners_.push_back(std::move(fn)); }

  const std::string& GetSheetPath() const { return sheet_; }
  const std::string& GetAnimationName() const { return animation_; }
  int GetLoops() const { return loops_; }
  bool IsEndless() const { return loops_ >= kMaxLoops; }
  double GetSecondsPerFrame() const { return spf_; }
  bool IsLoading() const { return pending_ != 0; }
  bool IsPlaying() const { return playing_; }
  // The last loop of a finite animation ran out (Stop() does not count).
  bool IsFinished() const { return finished_; }
  int GetFrameCount() const { return frame_count_; }
  int GetFrameIndex() const { return frame_; }
  int GetLoopsDone() const { return loops_done_; }
  void Update(double dt) override;
  void Draw(Renderer& r, const DrawState& s) const override;
  const char* Kind() const override { return "AnimSprite"; }

 protected:
  void OnCleanup() override;

 private:
  void Fire(AnimEvent e, int value);
  void OnLoaded(bool ok);
  void ShowFrame();
  void DropSheet();
  // Steps the frames by dt; `report_loops` fires Update for each loop begun.
  void Step(double dt, bool report_loops);

  std::string sheet_, animation_;
  int loops_ = 1;
  double spf_ = 0.1;
  std::vector<std::string> frames_;
  int frame_count_ = 1;
  int frame_ = 0;
  int loops_done_ = 0;
  double elapsed_ = 0;
  bool playing_ = false;
  bool shown_ = false;  // a frame of the sheet has shown
  bool blank_ = false;  // finished without pausing on the last frame
  bool finished_ = false;
  bool pause_on_last_frame_ = false;
  bool grey_ = false;
  double pending_advance_ = 0;  // asked while the sheet loads
  std::string held_;            // sheet whose count this sprite holds
  SheetCache* cache_ = nullptr;
  SheetCache::Handle pending_ = 0;
  std::vector<Listener> listeners_;
};

}  // namespace engine
