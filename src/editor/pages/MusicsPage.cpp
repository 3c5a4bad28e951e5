/*
 * Builds the musics page with only its base page and object name, and no controls yet.
 */
#include "editor/pages/MusicsPage.h"

namespace vm {

MusicsPage::MusicsPage(EditorSession& session, QWidget* parent)
    : PageWidget(session, "MusicsPage", parent) {}

}  // namespace vm
