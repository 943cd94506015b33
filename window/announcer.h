// What the window tells screen readers without moving their focus: the
// banner's instruction, once, and the results as they change, since they sit
// out of the tab order and nobody moves to them.
#pragma once

#include <initializer_list>

class QLineEdit;
class QString;
class QWidget;

namespace zentrel {

// A polite message about FORM, spoken after what the reader is saying.
void Announce(QWidget *form, const QString &message);

// Once the typing pauses, one message with each result changed since the
// last, under its caption, with its whole figure (for km/h, with the pace).
void AnnounceResults(QWidget *form, std::initializer_list<QLineEdit *> results);

} // namespace zentrel
