/*
 * Shows and saves the enemy help text of the section given by the section callback. The callback
 * is called anew for each show and each save, so both follow the current class and number. The
 * column starts hidden at a fixed width of 260, and its hide button only emits HideWanted.
 */
#include "editor/pages/HelpColumn.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/EditorSession.h"
#include "editor/pages/PageWidget.h"
#include "view/QtText.h"

namespace vm {

HelpColumn::HelpColumn(EditorSession& session, std::function<std::string()> section,
                       QWidget* parent)
    : QWidget(parent), session_(session), section_(std::move(section)) {
  setObjectName(QStringLiteral("p_Ayuda"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  m_Ayuda = Named(new QPlainTextEdit(this), "m_Ayuda");
  bb_SaveHelp = NewButton(this, "bb_SaveHelp", "Save help");
  bb_Hide = NewButton(this, "bb_Hide", "<<");
  column->addWidget(m_Ayuda, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(bb_Hide);
  buttons->addWidget(bb_SaveHelp);
  column->addLayout(buttons);
  setFixedWidth(260);
  hide();
  connect(bb_Hide, &QPushButton::clicked, this, [this] { emit HideWanted(); });
  connect(bb_SaveHelp, &QPushButton::clicked, this, [this] { bb_SaveHelpClick(); });
}

QWidget* HelpColumn::TextBox() const { return m_Ayuda; }

void HelpColumn::ShowHelpText() {
  // Without a game folder or a help language there is no file to read, so the text is cleared.
  if (session_.CarpetaJuego.empty() || session_.IdiomaAyuda.empty()) {
    m_Ayuda->clear();
    return;
  }
  m_Ayuda->setPlainText(ToQt(session_.EnemyHelpText(section_())));
}

void HelpColumn::bb_SaveHelpClick() {
  // Saves the text as it stands in the box, under the current section; a failed write is shown as
  // an error.
  if (!session_.SaveEnemyHelp(section_(), FromQt(m_Ayuda->toPlainText())))
    session_.Dialogs().Error("The help file cannot be written.");
}

}  // namespace vm
