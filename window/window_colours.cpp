#include "window/window_colours.h"

#include "window/fault_guard.h"
#include "window/result_fields.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QWidget>

#include <algorithm>

namespace zentrel {

WindowColours::WindowColours(QWidget *form, QWidget *link, std::vector<QLineEdit *> results)
    : QObject(form), form_(form), link_(link), results_(std::move(results)) {
  // A palette as the description sets it holds only the roles it names.
  designed_.emplace_back(form, form->palette());
  form->installEventFilter(this);
  for (QWidget *control : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
    designed_.emplace_back(control, control->palette());
    control->installEventFilter(this);
  }
  derive();
}

void WindowColours::derive() {
  const QScopedValueRollback deriving(deriving_, true);
  const QPalette system = QApplication::palette(form_);
  for (const auto &[widget, own] : designed_) {
    QPalette colours = own;
    if (widget == form_) {
      // The window colour behind the form and its labels.
      colours = own.resolve(system);
      colours.setColor(QPalette::Window, system.color(QPalette::Base));
    } else if (widget == link_) {
      // The link stands on the scroll-bar colour, which Qt knows as the
      // button face, in its designed blue where that reads on it: else in
      // the theme's own link colour, or its button text (a high-contrast
      // theme's black face, a dark theme's).
      const QColor face = system.color(QPalette::Button);
      colours.setColor(QPalette::Window, face);
      for (const QColor &ink : {own.color(QPalette::WindowText), system.color(QPalette::Link),
                                system.color(QPalette::ButtonText)}) {
        if (ContrastRatio(ink, face) >= kReadableContrast) {
          for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            colours.setColor(group, QPalette::WindowText, ink);
          break;
        }
      }
    } else if (std::find(results_.begin(), results_.end(), widget) != results_.end()) {
      colours.setColor(QPalette::Disabled, QPalette::Text, ReadableGreyedText(form_->palette()));
    }
    widget->setPalette(colours);
  }
}

// The system's colours, the theme or the style changed for the form; or a
// control's palette was replaced, which some platform themes do by hand.
bool WindowColours::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  const bool changed =
      type == QEvent::PaletteChange ||
      (watched == form_ && (type == QEvent::ApplicationPaletteChange ||
                            type == QEvent::ThemeChange || type == QEvent::StyleChange));
  if (changed && !deriving_) Guarded([this] { derive(); });
  return QObject::eventFilter(watched, event);
}

} // namespace zentrel
