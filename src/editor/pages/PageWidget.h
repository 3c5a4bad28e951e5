// PageWidget: the base of the control panel's pages. A page is a widget over the editor's
// session: its handlers read its fields, call the open stage's document (or the view's commands
// the session lends), and show what changed. The panel calls Refill after a stage opened, closed
// or was undone (everything the page shows of the stage), Refresh after an edit (its lists only),
// and Entered when the page is shown.
//
// Record pages (backgrounds, musics, lasers, cores, bases) are to be field tables like
// StageDataFields: the model lists each field of the record once (design control name, caption,
// how a typed value is read from and stored into the record, its clamp), the page builds its
// controls from that table and turns each field's exit into one ValueStep of the document, so a
// page holds no rules of its own and every field undoes alike.
#pragma once

#include <QWidget>
#include <string>

#include "editor/PanelPage.h"
#include "editor/PanelPreview.h"

class QCheckBox;
class QDate;
class QLabel;
class QPushButton;
class QSpinBox;

namespace vm {

class EditorDocument;
class EditorSession;
class Image;

// What a page previews of its chosen image in the panel's preview (none: no label).
struct PreviewTarget {
  QLabel* Label = nullptr;
  const Image* Picture = nullptr;
  std::string Name;
  bool Transparent = true;
  PanelPreview::Frames Frames = PanelPreview::Frames::All;
};

class PageWidget : public QWidget {
  Q_OBJECT

 public:
  PageWidget(EditorSession& session, const char* objectName, QWidget* parent);

  virtual void Refill() {}
  virtual void Refresh() {}
  virtual void Entered() {}
  // Asked every view tick while the page is shown.
  virtual PreviewTarget Preview() { return {}; }

 signals:
  // An edit of the page changed the stage: every page refreshes its lists.
  void StageEdited();
  // The page changed what every page shows (the grid, a scan, a save): every page fills again.
  void StageRefilled();

 protected:
  // The open stage's document; null when no stage is open.
  EditorDocument* OpenDocument() const;

  EditorSession& session_;
};

// A control with the design's name, as every control of the panel has.
template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}
QSpinBox* NewSpin(QWidget* parent, const char* name, int minimum, int maximum, int value);
QPushButton* NewButton(QWidget* parent, const char* name, const char* text);
QCheckBox* NewCheck(QWidget* parent, const char* name, const char* text);

// A desktop date from its day number, and back.
QDate DateOfDay(long long day);
long long DayOfDate(const QDate& date);

// The enemy class letters in the order of the class list: Enemy, Base, Boss.
std::string ClassLetter(int classIndex);

}  // namespace vm
