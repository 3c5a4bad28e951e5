// BackgroundsPage: the backgrounds page of the control panel: the background layers of the open
// stage (slots, picture, frames, speeds, transparency, position) and the stars and clouds switches.
// Empty until its work comes; it will be a record page (see PageWidget.h) over the stage's layers.
#pragma once

#include "editor/pages/PageWidget.h"

namespace vm {

class BackgroundsPage : public PageWidget {
  Q_OBJECT

 public:
  BackgroundsPage(EditorSession& session, QWidget* parent);
};

}  // namespace vm
