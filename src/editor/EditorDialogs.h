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
  virtual bool Ask(const std::string& texto) = 0;
  virtual void Warn(const std::string& texto) = 0;
  virtual void Error(const std::string& texto) = 0;
  virtual void Inform(const std::string& texto) = 0;
  // An input box; nothing when cancelled.
  virtual std::optional<std::string> AskText(const std::string& titulo,
                                             const std::string& pregunta) = 0;
  // The password window; nothing when cancelled.
  virtual std::optional<std::string> AskPassword() = 0;
  // A file dialog for the game's program; the chosen file, nothing when cancelled.
  virtual std::optional<std::string> ChooseProgram(const std::string& titulo,
                                                   const std::string& filtro,
                                                   const std::string& carpeta) = 0;
  // A Yes/No question with a list to read before answering.
  virtual bool AskWithList(const std::string& pregunta, const std::string& lista) = 0;
};

// The desktop's message boxes, input box, file dialog and the password window.
class WindowDialogs : public EditorDialogs {
 public:
  explicit WindowDialogs(QWidget* padre) : padre_(padre) {}
  bool Ask(const std::string& texto) override;
  void Warn(const std::string& texto) override;
  void Error(const std::string& texto) override;
  void Inform(const std::string& texto) override;
  std::optional<std::string> AskText(const std::string& titulo,
                                     const std::string& pregunta) override;
  std::optional<std::string> AskPassword() override;
  std::optional<std::string> ChooseProgram(const std::string& titulo, const std::string& filtro,
                                           const std::string& carpeta) override;
  bool AskWithList(const std::string& pregunta, const std::string& lista) override;

 private:
  QWidget* padre_;
};

}  // namespace vm
