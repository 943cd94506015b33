// The four results are disabled edits. They stay greyed, as disabled fields
// are, but legible in any palette; and since a figure is often wider than its
// field, its whole text (for km/h, with the pace) is its tooltip, which is
// also what a screen reader reads as the field's description.
#pragma once

#include <QColor>

#include <initializer_list>

class QLineEdit;
class QPalette;
class QWidget;

namespace zentrel {

// WCAG's minimum for text.
inline constexpr double kReadableContrast = 4.5;

// WCAG contrast ratio, from 1 to 21.
double ContrastRatio(const QColor &a, const QColor &b);

// The palette's greyed text, moved towards its normal text only as far as
// needed to reach kReadableContrast on a disabled field.
QColor ReadableGreyedText(const QPalette &palette);

// Keeps the tooltip equal to the whole text, with the pace line below a km/h
// figure when it has one.
void ShowWholeFigureAsToolTip(QLineEdit *result);
void ShowWholeSpeedAndPaceAsToolTip(QLineEdit *kmh);

// A right click on a result offers "Copia", which puts its whole figure on
// the clipboard, and on X11 in the selection too. The results stay disabled:
// their clicks reach FORM, which holds them.
void OfferCopy(QWidget *form, std::initializer_list<QLineEdit *> results);

} // namespace zentrel
