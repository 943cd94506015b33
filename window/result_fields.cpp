#include "window/result_fields.h"

#include "figures/pace.h"
#include "window/fault_guard.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>

#include <vector>

#include <algorithm>
#include <cmath>

namespace zentrel {
namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor &c) {
  const QColor rgb = c.toRgb();
  return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

QColor Mix(const QColor &from, const QColor &to, double share) {
  const auto channel = [share](int a, int b) {
    return static_cast<int>(std::lround(a + (b - a) * share));
  };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

template <typename Text> void FollowText(QLineEdit *result, Text toolTip) {
  const auto update = [result, toolTip] { Guarded([&] { result->setToolTip(toolTip(result)); }); };
  QObject::connect(result, &QLineEdit::textChanged, result, update);
  update();
}

// A disabled field passes its context menu event on to its parent.
class CopyMenu : public QObject {
public:
  CopyMenu(QWidget *form, std::initializer_list<QLineEdit *> results)
      : QObject(form), form_(form), results_(results) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched != form_ || event->type() != QEvent::ContextMenu) return false;
    const auto *menuEvent = static_cast<QContextMenuEvent *>(event);
    for (QLineEdit *result : results_) {
      if (QRect(result->mapTo(form_, QPoint()), result->size()).contains(menuEvent->pos())) {
        Guarded([&] { Offer(result, menuEvent->globalPos()); });
        return true;
      }
    }
    return false;
  }

private:
  void Offer(QLineEdit *result, const QPoint &at) {
    QMenu menu(form_);
    QAction *copy = menu.addAction(QStringLiteral("Copia"));
    if (menu.exec(at) != copy) return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(result->text(), QClipboard::Clipboard);
    if (clipboard->supportsSelection()) clipboard->setText(result->text(), QClipboard::Selection);
  }

  QWidget *form_;
  std::vector<QLineEdit *> results_;
};

} // namespace

double ContrastRatio(const QColor &a, const QColor &b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableGreyedText(const QPalette &palette) {
  const QColor field = palette.color(QPalette::Disabled, QPalette::Base);
  const QColor greyed = palette.color(QPalette::Disabled, QPalette::Text);
  const QColor ink = palette.color(QPalette::Active, QPalette::Text);
  constexpr int kSteps = 64;
  for (int step = 0; step < kSteps; ++step) {
    const QColor candidate = Mix(greyed, ink, static_cast<double>(step) / kSteps);
    if (ContrastRatio(candidate, field) >= kReadableContrast) return candidate;
  }
  return ink;
}

void ShowWholeFigureAsToolTip(QLineEdit *result) {
  FollowText(result, [](const QLineEdit *field) { return field->text(); });
}

void ShowWholeSpeedAndPaceAsToolTip(QLineEdit *kmh) {
  FollowText(kmh, [](const QLineEdit *field) {
    QString tip = field->text();
    if (const auto pace = CalcPasso(tip.toStdString())) {
      tip += QLatin1Char('\n');
      tip += QString::fromStdString(*pace);
    }
    return tip;
  });
}

void OfferCopy(QWidget *form, std::initializer_list<QLineEdit *> results) {
  form->installEventFilter(new CopyMenu(form, results));
}

} // namespace zentrel
