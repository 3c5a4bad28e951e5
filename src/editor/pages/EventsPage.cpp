/*
 * Lists the open stage's events, one line per event in Eventos order, and maps the list's current
 * row back to its event. Each line reads "[(x1,y1),(x2,y2)] - kind  id". Refresh rebuilds the list
 * only when some line differs, so the row stays selected while nothing changes.
 */
#include "editor/pages/EventsPage.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/EditorSession.h"
#include "stage/Vocabulary.h"
#include "view/QtText.h"

namespace vm {

EventsPage::EventsPage(EditorSession& session, QWidget* parent)
    : PageWidget(session, "EventsPage", parent) {
  auto* column = new QVBoxLayout(this);
  lb_eventos = Named(new QListWidget(this), "lb_eventos");
  // Carries the same tag as the enemies page's area fields.
  lb_eventos->setProperty(kTagProperty, kAreaFieldTag);
  column->addWidget(lb_eventos, 1);
}

const TEvento* EventsPage::SelectedEvent() const {
  EditorDocument* doc = OpenDocument();
  const int row = lb_eventos->currentRow();
  // The row indexes Eventos directly; a row out of range, or no open document, gives null.
  if (!doc || row < 0 || row >= static_cast<int>(doc->Mapa()->Eventos.size())) return nullptr;
  return doc->Mapa()->Eventos[static_cast<std::size_t>(row)].get();
}

void EventsPage::Refresh() {
  EditorDocument* doc = OpenDocument();
  if (!doc) {
    lb_eventos->clear();
    return;
  }
  // The list is rebuilt only when a line changed, so its selection stays on its row.
  const TMapa& m = *doc->Mapa();
  const int row = lb_eventos->currentRow();
  const auto& kinds = EventKinds(m.TipoJuego);
  QStringList lines;
  for (const auto& ev : m.Eventos) {
    // Tipo starts at 1: Tipo 1 names kinds[0]. A Tipo of 0 wraps to the largest size_t, fails the
    // check below and shows no kind name.
    const auto kind = static_cast<std::size_t>(ev->Tipo - 1);
    lines << QString("[(%1,%2),(%3,%4)] - ")
                     .arg(ev->PosXIni)
                     .arg(ev->PosYIni)
                     .arg(ev->PosXFin)
                     .arg(ev->PosYFin) +
                 (kind < kinds.size() ? ToQt(kinds[kind]) : QString()) +
                 QString("  %1").arg(ev->Id);
  }
  // Counts are compared first, so the loop runs only when both lists have the same size and
  // item(k) exists.
  const bool changed = lines.size() != lb_eventos->count() || [&] {
    for (int k = 0; k < lines.size(); ++k)
      if (lb_eventos->item(k)->text() != lines[k]) return true;
    return false;
  }();
  if (changed) {
    const QSignalBlocker still(lb_eventos);
    lb_eventos->clear();
    lb_eventos->addItems(lines);
    // The old row is clamped to the new size: row 5 with 3 lines selects row 2. An empty list
    // gives -1, which selects nothing.
    lb_eventos->setCurrentRow(std::min(row, lb_eventos->count() - 1));
  }
}

}  // namespace vm
