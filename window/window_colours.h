// The window's colours: the system's palette, under what the window's
// description gives its controls (the banner's, the link's), the form on the
// field colour, the link on the scroll-bar colour in a colour that reads on
// it, and the results' greyed text readable. Qt keeps a palette set on a widget as it was set, and some
// platform themes replace every widget's palette when the system's colours
// change; so all of them are derived again from the system's palette, in
// one place, whenever the palette, the theme or the style changes.
#pragma once

#include <QObject>
#include <QPalette>

#include <utility>
#include <vector>

class QLineEdit;
class QWidget;

namespace zentrel {

class WindowColours : public QObject {
public:
  // Takes the colours the description gave FORM's controls as their own,
  // and derives them all.
  WindowColours(QWidget *form, QWidget *link, std::vector<QLineEdit *> results);

  // Derives every colour from the system's palette, as at start-up.
  void derive();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QWidget *form_;
  QWidget *link_;
  std::vector<QLineEdit *> results_;
  std::vector<std::pair<QWidget *, QPalette>> designed_; // the form and each control
  bool deriving_ = false;
};

} // namespace zentrel
