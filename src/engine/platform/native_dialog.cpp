#include "engine/platform/native_dialog.h"

#include <algorithm>

#include "engine/log.h"

namespace engine {

void HeadlessDialog::Show(std::string_view title, std::string_view message, std::vector<std::string> buttons,
                          Answer answer) {
  Log("NativeDialog: ", title);
  open_.push_back({{std::string(title), std::string(message), std::move(buttons)}, std::move(answer)});
}

void HeadlessDialog::QueueAnswer(std::string button_text) { answers_.push_back(std::move(button_text)); }

void HeadlessDialog::Poll() {
  while (!open_.empty() && !answers_.empty()) {
    std::string text = std::move(answers_.front());
    answers_.erase(answers_.begin());
    const auto& buttons = open_.front().shown.buttons;
    auto it = std::find(buttons.begin(), buttons.end(), text);
    if (it == buttons.end()) {
      ErrorLog("NativeDialog: no button \"", text, "\" on \"", open_.front().shown.title, "\"");
      continue;
    }
    const int index = static_cast<int>(it - buttons.begin());
    Answer answer = std::move(open_.front().answer);
    open_.erase(open_.begin());
    if (answer) answer(index);  // may show the next dialog
  }
}

std::vector<HeadlessDialog::Shown> HeadlessDialog::OpenDialogs() const {
  std::vector<Shown> out;
  for (const Open& o : open_) out.push_back(o.shown);
  return out;
}

}  // namespace engine
