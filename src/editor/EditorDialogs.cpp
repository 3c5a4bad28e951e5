/*
 * Implements the editor's dialog interface with Qt's standard message boxes, input box and file
 * dialog, plus the password window. Each dialog is modal, parented to the widget given at
 * construction and titled "Mapwright" where the title is fixed. Text goes to Qt through ToQtLines
 * and comes back through FromQt. The methods that return an optional give nullopt when the user
 * cancels.
 */
#include "editor/EditorDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "editor/TF_Contrasenya.h"
#include "view/QtText.h"

namespace vm {

// True only when the box returns Yes; any other way of closing it counts as No.
bool WindowDialogs::Ask(const std::string& text) {
  return QMessageBox::warning(parent_, QStringLiteral("Mapwright"), ToQtLines(text),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void WindowDialogs::Warn(const std::string& text) {
  QMessageBox::warning(parent_, QStringLiteral("Mapwright"), ToQtLines(text));
}

void WindowDialogs::Error(const std::string& text) {
  QMessageBox::critical(parent_, QStringLiteral("Mapwright"), ToQtLines(text));
}

void WindowDialogs::Inform(const std::string& text) {
  QMessageBox::information(parent_, QStringLiteral("Mapwright"), ToQtLines(text));
}

std::optional<std::string> WindowDialogs::AskText(const std::string& title,
                                                  const std::string& question) {
  bool ok = false;
  const QString text = QInputDialog::getText(parent_, ToQtLines(title), ToQtLines(question),
                                             QLineEdit::Normal, {}, &ok);
  // ok is false on cancel, which tells a cancel apart from an accepted empty answer.
  if (!ok) return std::nullopt;
  return FromQt(text);
}

std::optional<std::string> WindowDialogs::AskPassword() {
  TF_Contrasenya window(parent_);
  // The typed text is read only after the window was accepted; any other close gives nothing.
  if (window.exec() != QDialog::Accepted) return std::nullopt;
  return FromQt(window.e_Password->text());
}

std::optional<std::string> WindowDialogs::ChooseProgram(const std::string& title,
                                                        const std::string& filter,
                                                        const std::string& folder) {
  const QString file = QFileDialog::getOpenFileName(
      parent_, ToQtLines(title), QString::fromStdString(folder), ToQtLines(filter));
  // getOpenFileName gives an empty string when cancelled, so an empty result means no file was
  // chosen.
  if (file.isEmpty()) return std::nullopt;
  return file.toStdString();
}

bool WindowDialogs::AskWithList(const std::string& question, const std::string& list) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Mapwright"), ToQtLines(question),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  // The list goes into the collapsible details, so the box shows only the question until Show
  // Details is pressed.
  box.setDetailedText(QString::fromUtf8(list.c_str()));
  box.setInformativeText(QStringLiteral("Show Details lists every file."));
  return box.exec() == QMessageBox::Yes;
}

}  // namespace vm
