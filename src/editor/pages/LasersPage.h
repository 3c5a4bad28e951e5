// LasersPage: the lasers page of the control panel, shown for the game kinds that have lasers: the
// pictures, frames and speeds of the three enemy laser kinds. Empty until its work comes; it will
// be a record page (see PageWidget.h) over the stage's lasers.
#pragma once

#include "editor/pages/PageWidget.h"

namespace vm {

class LasersPage : public PageWidget {
  Q_OBJECT

 public:
  LasersPage(EditorSession& session, QWidget* parent);
};

}  // namespace vm
