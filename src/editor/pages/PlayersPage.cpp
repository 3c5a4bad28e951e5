/*
 * When the page is entered, scrolls the view so player 1's start stands in its middle, kept within
 * the stage.
 */
#include "editor/pages/PlayersPage.h"

#include <algorithm>

#include "editor/EditorSession.h"

namespace vm {

PlayersPage::PlayersPage(EditorSession& session, QWidget* parent)
    : PageWidget(session, "PlayersPage", parent) {}

void PlayersPage::Entered() {
  EditorDocument* doc = OpenDocument();
  if (!doc) return;
  const TMapa& m = *doc->Mapa();
  const StageViewCommands& view = session_.View();
  // The offset is half the view minus the start, held between -AnchoMapa and 0; for example, a
  // view 640 wide with the start at x 100 gives 320 - 100 = 220, which is clamped to 0, so the
  // scroll stays at 0.
  const double x =
      std::min(0.0, std::max<double>(-m.AnchoMapa, view.SurfaceWidth() / 2.0 - m.JugadorX[1]));
  const double y =
      std::min(0.0, std::max<double>(-m.AltoMapa, view.SurfaceHeight() / 2.0 - m.JugadorY[1]));
  session_.View().SetScroll(static_cast<int>(-x), static_cast<int>(-y));
}

}  // namespace vm
