// EventsPage: the events page of the control panel: the list of the stage's events, which the
// stage view hatches the selected one of while the list has the focus. The fields that add,
// change and delete events come with the page's later work.
#pragma once

#include "editor/pages/PageWidget.h"

class QListWidget;

namespace vm {

struct TEvento;

class EventsPage : public PageWidget {
  Q_OBJECT

 public:
  EventsPage(EditorSession& session, QWidget* parent);

  // The event chosen in the list; null when none.
  const TEvento* SelectedEvent() const;
  void Refresh() override;

 private:
  QListWidget* lb_eventos;
};

}  // namespace vm
