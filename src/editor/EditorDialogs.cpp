#include "editor/EditorDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "common/Latin1.h"
#include "editor/TF_Contrasenya.h"

namespace vm {
namespace {

// The design's texts break lines with a carriage return.
QString Texto(const std::string& texto) {
  QString q = QString::fromLatin1(texto.data(), static_cast<int>(texto.size()));
  q.replace(QChar('\r'), QChar('\n'));
  return q;
}

std::string Latin1(const QString& texto) { return texto.toLatin1().toStdString(); }

}  // namespace

bool WindowDialogs::Ask(const std::string& texto) {
  return QMessageBox::warning(padre_, QStringLiteral("Mapwright"), Texto(texto),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void WindowDialogs::Warn(const std::string& texto) {
  QMessageBox::warning(padre_, QStringLiteral("Mapwright"), Texto(texto));
}

void WindowDialogs::Error(const std::string& texto) {
  QMessageBox::critical(padre_, QStringLiteral("Mapwright"), Texto(texto));
}

void WindowDialogs::Inform(const std::string& texto) {
  QMessageBox::information(padre_, QStringLiteral("Mapwright"), Texto(texto));
}

std::optional<std::string> WindowDialogs::AskText(const std::string& titulo,
                                                  const std::string& pregunta) {
  bool ok = false;
  const QString texto =
      QInputDialog::getText(padre_, Texto(titulo), Texto(pregunta), QLineEdit::Normal, {}, &ok);
  if (!ok) return std::nullopt;
  return Latin1(texto);
}

std::optional<std::string> WindowDialogs::AskPassword() {
  TF_Contrasenya ventana(padre_);
  if (ventana.exec() != QDialog::Accepted) return std::nullopt;
  return Latin1(ventana.e_Password->text());
}

std::optional<std::string> WindowDialogs::ChooseProgram(const std::string& titulo,
                                                        const std::string& filtro,
                                                        const std::string& carpeta) {
  const QString fichero = QFileDialog::getOpenFileName(
      padre_, Texto(titulo), QString::fromStdString(carpeta), Texto(filtro));
  if (fichero.isEmpty()) return std::nullopt;
  return fichero.toStdString();
}

bool WindowDialogs::AskWithList(const std::string& pregunta, const std::string& lista) {
  QMessageBox caja(QMessageBox::Warning, QStringLiteral("Mapwright"), Texto(pregunta),
                   QMessageBox::Yes | QMessageBox::No, padre_);
  caja.setDetailedText(QString::fromUtf8(lista.c_str()));
  caja.setInformativeText(QStringLiteral("Show Details lists every file."));
  return caja.exec() == QMessageBox::Yes;
}

}  // namespace vm
