#pragma once
// Head titles as other features read them. Until the title feature lands there is no title
// table, so every lookup answers nothing.
#include <optional>

struct HeadTitleConfig {
  int id = 0;
  int effectId = 0;
};

class TitleData {
 public:
  // The head title of that id (the table HeadTitleConfig, rows {id, effectId}); nothing, with
  // one log line, when there is none.
  static std::optional<HeadTitleConfig> GetHeadTitleConfig(int id);
  // The UI effect a title shows; nothing without a row or with an effect of 0.
  static std::optional<int> GetTitleEffId(int id);
};
