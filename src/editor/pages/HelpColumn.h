// HelpColumn: the column beside the control panel's pages that shows the help text of the enemy
// class and number chosen on the enemies page, from the help file of its language, and saves it
// back for the game kind. Hidden until the enemies page's Help button.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

class QPlainTextEdit;
class QPushButton;

namespace vm {

class EditorSession;

class HelpColumn : public QWidget {
  Q_OBJECT

 public:
  // `section`: the help section chosen now ("Enemy01").
  HelpColumn(EditorSession& session, std::function<std::string()> section, QWidget* parent);

  void ShowHelpText();
  void bb_SaveHelpClick();
  // The text box, which keeps the Delete key for itself.
  QWidget* TextBox() const;

 signals:
  // The hide button: the panel narrows again.
  void HideWanted();

 private:
  EditorSession& session_;
  std::function<std::string()> section_;
  QPlainTextEdit* m_Ayuda;
  QPushButton *bb_SaveHelp, *bb_Hide;
};

}  // namespace vm
