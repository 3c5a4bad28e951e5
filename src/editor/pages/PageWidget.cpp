/*
 * Gives each page its session and object name, the check for an open document, builders for named
 * spin boxes, buttons and checkboxes, and conversions for day numbers and enemy class letters.
 */
#include "editor/pages/PageWidget.h"

#include <QCheckBox>
#include <QDate>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "editor/EditorSession.h"

namespace vm {

PageWidget::PageWidget(EditorSession& session, const char* objectName, QWidget* parent)
    : QWidget(parent), session_(session) {
  setObjectName(QString::fromLatin1(objectName));
}

EditorDocument* PageWidget::OpenDocument() const {
  EditorDocument* doc = session_.Document();
  // A document that exists but isn't open counts as none, so pages need only one null check.
  return doc && doc->IsOpen() ? doc : nullptr;
}

QSpinBox* NewSpin(QWidget* parent, const char* name, int minimum, int maximum, int value) {
  auto* spin = Named(new QSpinBox(parent), name);
  spin->setRange(minimum, maximum);
  spin->setValue(value);
  return spin;
}

QPushButton* NewButton(QWidget* parent, const char* name, const char* text) {
  return Named(new QPushButton(QString::fromLatin1(text), parent), name);
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const char* text) {
  return Named(new QCheckBox(QString::fromLatin1(text), parent), name);
}

// Day 0 is 30 December 1899 and day 2 is 1 January 1900; DayOfDate turns that date back into 2.
QDate DateOfDay(long long day) { return QDate(1899, 12, 30).addDays(day); }

long long DayOfDate(const QDate& date) { return QDate(1899, 12, 30).daysTo(date); }

std::string ClassLetter(int classIndex) {
  static const char* const kLetters[] = {"N", "B", "M"};
  // Indices out of range are clamped, so -1 gives N and 7 gives M.
  return kLetters[std::clamp(classIndex, 0, 2)];
}

}  // namespace vm
