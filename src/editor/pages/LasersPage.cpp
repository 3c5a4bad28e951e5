/*
 * Builds the empty lasers page on its PageWidget base, with no widgets yet.
 */
#include "editor/pages/LasersPage.h"

namespace vm {

LasersPage::LasersPage(EditorSession& session, QWidget* parent)
    : PageWidget(session, "LasersPage", parent) {}

}  // namespace vm
