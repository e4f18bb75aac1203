#pragma once
// The story scene player. It is created by the tutorial when a story plays; until then there
// is no instance and no story counts as playing.
class Story {
 public:
  static Story* Instance;
  // True while a story scene plays.
  bool GetIsStoring() const { return storing_; }

 private:
  bool storing_ = false;
};

// Null-safe form for readers that must not care whether the player exists.
inline bool IsStoryPlaying() { return Story::Instance && Story::Instance->GetIsStoring(); }
