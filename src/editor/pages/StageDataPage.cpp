/*
 * Shows the stage's data items in a list and lets the user edit the selected one in a line edit, a
 * combo or a date edit, as the item's editor kind requires. Selecting a row reads that item's
 * value from the stage into its field. Leaving the field turns a changed value into one undoable
 * ValueStep and tells the Load/Save page's labels. Refill rebuilds the list for the stage's game
 * type and loads its preview picture. The filling_ flag keeps the signals fired while the page
 * fills its own controls from storing anything.
 */
#include "editor/pages/StageDataPage.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "common/Latin1.h"
#include "common/PathResolver.h"
#include "editor/EditSteps.h"
#include "editor/EditorSession.h"
#include "editor/StageDataFields.h"
#include "view/QtText.h"

namespace vm {

StageDataPage::StageDataPage(EditorSession& session, QWidget* parent)
    : PageWidget(session, "StageDataPage", parent) {
  auto* column = new QVBoxLayout(this);
  lb_datos = Named(new QListWidget(this), "lb_datos");
  // This single row is the same one Refill shows when no stage is open.
  lb_datos->addItem(QStringLiteral("Identifying"));
  column->addWidget(lb_datos, 1);
  e_datos = Named(new QLineEdit(this), "e_datos");
  cb_datosValor = Named(new QComboBox(this), "cb_datosValor");
  de_datos = Named(new QDateEdit(this), "de_datos");
  de_datos->setCalendarPopup(true);
  column->addWidget(e_datos);
  column->addWidget(cb_datosValor);
  column->addWidget(de_datos);
  i_Preview = Named(new QLabel(this), "i_Preview");
  i_Preview->setMinimumSize(160, 120);
  i_Preview->setScaledContents(true);
  column->addWidget(i_Preview);
  connect(lb_datos, &QListWidget::currentRowChanged, this, [this](int r) { cb_datosClick(r); });
  connect(e_datos, &QLineEdit::editingFinished, this, [this] { e_datosExit(); });
  // Every editor's exit runs the same handler, which reads the field that matches the current
  // item's editor.
  connect(cb_datosValor, qOverload<int>(&QComboBox::activated), this, [this] { e_datosExit(); });
  connect(de_datos, &QDateEdit::editingFinished, this, [this] { e_datosExit(); });
  // Enter stores the value and goes on to the next item's field.
  connect(e_datos, &QLineEdit::returnPressed, this, [this] {
    // On the last row the selection stays where it is.
    if (lb_datos->currentRow() + 1 < lb_datos->count())
      lb_datos->setCurrentRow(lb_datos->currentRow() + 1);
  });
}

void StageDataPage::ShowItem(int row, bool focus) {
  lb_datos->setCurrentRow(row);
  if (focus) e_datos->setFocus();
}

void StageDataPage::Refill() {
  filling_ = true;
  // The current row is kept across the refill, and -1 from an empty list becomes 0.
  const int row = std::max(0, lb_datos->currentRow());
  lb_datos->clear();
  if (EditorDocument* doc = OpenDocument()) {
    const TMapa& m = *doc->Mapa();
    for (const DataItemInfo& item : DataItems(m.TipoJuego))
      lb_datos->addItem(QString::fromLatin1(item.Text));
    // The preview name is converted from Latin-1 before it is looked up in the stage folder; an
    // empty name shows no picture even when a path is found.
    const auto preview = FindPath(m.Carpeta, Latin1AUtf8(m.Preview));
    i_Preview->setPixmap(preview && !m.Preview.empty() ? QPixmap(QString::fromStdString(*preview))
                                                       : QPixmap());
  } else {
    lb_datos->addItem(QStringLiteral("Identifying"));
    i_Preview->setPixmap(QPixmap());
  }
  filling_ = false;
  // This is set after filling_ clears, so the row change loads that item's value; the row is cut
  // to the new list, so row 9 of a 5-item list becomes 4.
  lb_datos->setCurrentRow(std::min(row, lb_datos->count() - 1));
}

void StageDataPage::cb_datosClick(int row) {
  EditorDocument* doc = OpenDocument();
  // All three editors are hidden first, so at most one is shown, and none when the row is invalid
  // or no stage is open.
  e_datos->hide();
  cb_datosValor->hide();
  de_datos->hide();
  if (filling_ || !doc || row < 0) return;
  const TMapa& m = *doc->Mapa();
  const auto items = DataItems(m.TipoJuego);
  if (row >= static_cast<int>(items.size())) return;
  const DataItemInfo& item = items[static_cast<std::size_t>(row)];
  const std::string value = ReadDataItem(m, item.Item);
  // This is set while the editor is loaded, so the editor's own signals don't store the value
  // back.
  filling_ = true;
  switch (item.Editor) {
    case DataEditor::None:
    case DataEditor::Text:
    case DataEditor::Secret:
      e_datos->setText(ToQt(value));
      e_datos->setEchoMode(item.Editor == DataEditor::Secret ? QLineEdit::Password
                                                             : QLineEdit::Normal);
      // None items are shown read-only in the line edit, and e_datosExit returns on them.
      e_datos->setReadOnly(item.Editor == DataEditor::None);
      e_datos->show();
      break;
    case DataEditor::List:
      cb_datosValor->clear();
      if (item.Item == DataItem::Preview) {
        // The Preview list starts with an empty entry for no preview, then lists every file in the
        // stage folder whose extension is .bmp in any case; a folder that can't be read leaves
        // only the empty entry.
        cb_datosValor->addItem(QString());
        std::error_code error;
        for (const auto& e : std::filesystem::directory_iterator(m.Carpeta, error)) {
          if (LowerLatin1(e.path().extension().string()) == ".bmp")
            cb_datosValor->addItem(QString::fromStdString(e.path().filename().string()));
        }
      } else {
        // The other list items offer the numbers 1 to 20.
        for (int n = 1; n <= 20; ++n) cb_datosValor->addItem(QString::number(n));
      }
      // A value that isn't in the list selects the first entry.
      cb_datosValor->setCurrentIndex(std::max(0, cb_datosValor->findText(ToQt(value))));
      cb_datosValor->show();
      break;
    case DataEditor::Date:
      // The value is a day number held as text, and an empty value reads as day 0.
      de_datos->setDate(DateOfDay(std::stoll(value.empty() ? "0" : value)));
      de_datos->show();
      break;
  }
  filling_ = false;
}

void StageDataPage::e_datosExit() {
  EditorDocument* doc = OpenDocument();
  const int row = lb_datos->currentRow();
  if (filling_ || !doc || row < 0) return;
  const auto items = DataItems(doc->Mapa()->TipoJuego);
  if (row >= static_cast<int>(items.size())) return;
  const DataItemInfo item = items[static_cast<std::size_t>(row)];
  std::string value;
  switch (item.Editor) {
    case DataEditor::None: return;
    case DataEditor::Text:
    case DataEditor::Secret: value = FromQt(e_datos->text()); break;
    case DataEditor::List: value = FromQt(cb_datosValor->currentText()); break;
    case DataEditor::Date: value = std::to_string(DayOfDate(de_datos->date())); break;
  }
  const std::string before = ReadDataItem(*doc->Mapa(), item.Item);
  // An unchanged value adds no step.
  if (value == before) return;
  // A non-empty preview name must resolve to a file in the stage folder; otherwise nothing is
  // stored.
  if (item.Item == DataItem::Preview && !value.empty() &&
      !FindPath(doc->Mapa()->Carpeta, Latin1AUtf8(value)))
    return;
  // The step stores what the stage held, so an undo gives the same bytes back.
  struct Stored {
    std::string Value;
    bool Plain;
    bool operator==(const Stored&) const = default;
  };
  // The step keeps the stage's old PasswordEnClaro flag; every new value is stored with the flag
  // set to true, and undo restores the flag the stage had.
  const Stored previous{before, doc->Mapa()->PasswordEnClaro};
  doc->Apply(std::make_unique<ValueStep<Stored>>(
      std::string("Stage data: ") + item.Text,
      [it = item.Item](EditorDocument& d, const Stored& s) {
        // Only Password writes both fields; every other item goes through WriteDataItem and
        // ignores Plain.
        if (it == DataItem::Password) {
          d.Mapa()->Password = s.Value;
          d.Mapa()->PasswordEnClaro = s.Plain;
        } else {
          WriteDataItem(*d.Mapa(), it, s.Value);
        }
      },
      previous, Stored{value, true}));
  emit LabelsChanged();
}

}  // namespace vm
