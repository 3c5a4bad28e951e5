#include "editor/EditorDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "editor/TF_Contrasenya.h"
#include "view/QtText.h"

namespace vm {

bool WindowDialogs::Ask(const std::string& texto) {
  return QMessageBox::warning(padre_, QStringLiteral("Mapwright"), ToQtLines(texto),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void WindowDialogs::Warn(const std::string& texto) {
  QMessageBox::warning(padre_, QStringLiteral("Mapwright"), ToQtLines(texto));
}

void WindowDialogs::Error(const std::string& texto) {
  QMessageBox::critical(padre_, QStringLiteral("Mapwright"), ToQtLines(texto));
}

void WindowDialogs::Inform(const std::string& texto) {
  QMessageBox::information(padre_, QStringLiteral("Mapwright"), ToQtLines(texto));
}

std::optional<std::string> WindowDialogs::AskText(const std::string& titulo,
                                                  const std::string& pregunta) {
  bool ok = false;
  const QString texto = QInputDialog::getText(padre_, ToQtLines(titulo), ToQtLines(pregunta),
                                              QLineEdit::Normal, {}, &ok);
  if (!ok) return std::nullopt;
  return FromQt(texto);
}

std::optional<std::string> WindowDialogs::AskPassword() {
  TF_Contrasenya ventana(padre_);
  if (ventana.exec() != QDialog::Accepted) return std::nullopt;
  return FromQt(ventana.e_Password->text());
}

std::optional<std::string> WindowDialogs::ChooseProgram(const std::string& titulo,
                                                        const std::string& filtro,
                                                        const std::string& carpeta) {
  const QString fichero = QFileDialog::getOpenFileName(
      padre_, ToQtLines(titulo), QString::fromStdString(carpeta), ToQtLines(filtro));
  if (fichero.isEmpty()) return std::nullopt;
  return fichero.toStdString();
}

bool WindowDialogs::AskWithList(const std::string& pregunta, const std::string& lista) {
  QMessageBox caja(QMessageBox::Warning, QStringLiteral("Mapwright"), ToQtLines(pregunta),
                   QMessageBox::Yes | QMessageBox::No, padre_);
  caja.setDetailedText(QString::fromUtf8(lista.c_str()));
  caja.setInformativeText(QStringLiteral("Show Details lists every file."));
  return caja.exec() == QMessageBox::Yes;
}

}  // namespace vm
