#pragma once
// A native alert: title, message and buttons; the answer is the index of the button pressed.
// The answer never arrives inside Show.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NativeDialog {
 public:
  using Answer = std::function<void(int button_index)>;
  virtual ~NativeDialog() = default;
  virtual void Show(std::string_view title, std::string_view message, std::vector<std::string> buttons,
                    Answer answer) = 0;
  // Delivers answers on the frame.
  virtual void Poll() {}
};

// Headless: dialogs wait until an answer is queued (the autopilot's "answer-dialog <text>");
// each queued text presses the button of that text on the oldest open dialog, on a Poll.
class HeadlessDialog : public NativeDialog {
 public:
  struct Shown {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
  };

  void Show(std::string_view title, std::string_view message, std::vector<std::string> buttons, Answer answer) override;
  void Poll() override;

  void QueueAnswer(std::string button_text);
  // Dialogs still waiting for an answer, oldest first.
  std::vector<Shown> OpenDialogs() const;

 private:
  struct Open {
    Shown shown;
    Answer answer;
  };
  std::vector<Open> open_;
  std::vector<std::string> answers_;
};

}  // namespace engine
