/*
 * Builds the empty backgrounds page on its PageWidget base, with no widgets yet.
 */
#include "editor/pages/BackgroundsPage.h"

namespace vm {

BackgroundsPage::BackgroundsPage(EditorSession& session, QWidget* parent)
    : PageWidget(session, "BackgroundsPage", parent) {}

}  // namespace vm
