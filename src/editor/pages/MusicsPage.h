// MusicsPage: the musics page of the control panel: the music slots of the open stage (file,
// volume, loop). Empty until its work comes; it will be a record page (see PageWidget.h) over the
// stage's music slots.
#pragma once

#include "editor/pages/PageWidget.h"

namespace vm {

class MusicsPage : public PageWidget {
  Q_OBJECT

 public:
  MusicsPage(EditorSession& session, QWidget* parent);
};

}  // namespace vm
