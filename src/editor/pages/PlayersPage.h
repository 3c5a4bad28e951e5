// PlayersPage: the players page of the control panel. Entering it brings player 1's start to the
// middle of the view; the fields of the starts and the origin come with the page's later work.
#pragma once

#include "editor/pages/PageWidget.h"

namespace vm {

class PlayersPage : public PageWidget {
  Q_OBJECT

 public:
  PlayersPage(EditorSession& session, QWidget* parent);

  void Entered() override;
};

}  // namespace vm
