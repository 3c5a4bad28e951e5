// The questions and messages the editor asks and shows, behind an interface: the windows use the
// desktop's boxes, tests answer from a script.
#pragma once

#include <optional>
#include <string>

class QWidget;

namespace vm {

class EditorDialogs {
 public:
  virtual ~EditorDialogs() = default;
  // A warning with Yes and No; true for Yes.
  virtual bool Ask(const std::string& text) = 0;
  virtual void Warn(const std::string& text) = 0;
  virtual void Error(const std::string& text) = 0;
  virtual void Inform(const std::string& text) = 0;
  // An input box; nothing when cancelled.
  virtual std::optional<std::string> AskText(const std::string& title,
                                             const std::string& question) = 0;
  // The password window; nothing when cancelled.
  virtual std::optional<std::string> AskPassword() = 0;
  // A file dialog for the game's program; the chosen file, nothing when cancelled.
  virtual std::optional<std::string> ChooseProgram(const std::string& title,
                                                   const std::string& filter,
                                                   const std::string& folder) = 0;
  // A Yes/No question with a list to read before answering.
  virtual bool AskWithList(const std::string& question, const std::string& list) = 0;
};

// The desktop's message boxes, input box, file dialog and the password window.
class WindowDialogs : public EditorDialogs {
 public:
  explicit WindowDialogs(QWidget* parent) : parent_(parent) {}
  bool Ask(const std::string& text) override;
  void Warn(const std::string& text) override;
  void Error(const std::string& text) override;
  void Inform(const std::string& text) override;
  std::optional<std::string> AskText(const std::string& title,
                                     const std::string& question) override;
  std::optional<std::string> AskPassword() override;
  std::optional<std::string> ChooseProgram(const std::string& title, const std::string& filter,
                                           const std::string& folder) override;
  bool AskWithList(const std::string& question, const std::string& list) override;

 private:
  QWidget* parent_;
};

}  // namespace vm
