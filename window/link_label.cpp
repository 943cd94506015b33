#include "window/link_label.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace zentrel {
namespace {

class LinkAccessible : public QAccessibleWidget {
public:
  explicit LinkAccessible(LinkLabel *link) : QAccessibleWidget(link, QAccessible::Link) {
    addControllingSignal(QStringLiteral("clicked()"));
  }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return label()->text();
    return QAccessibleWidget::text(kind);
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString &action) override {
    if (action == pressAction()) emit label()->clicked();
  }

private:
  LinkLabel *label() const { return static_cast<LinkLabel *>(object()); }
};

QAccessibleInterface *LinkFactory(const QString &className, QObject *object) {
  if (className == QLatin1String("zentrel::LinkLabel") && object->isWidgetType())
    return new LinkAccessible(static_cast<LinkLabel *>(object));
  return nullptr;
}

} // namespace

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent) {
  static const bool installed = (QAccessible::installFactory(LinkFactory), true);
  (void)installed;
}

void LinkLabel::mousePressEvent(QMouseEvent *event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click) emit clicked();
}

// The second press of a double click starts no second click.
void LinkLabel::mouseDoubleClickEvent(QMouseEvent *event) {
  pressed_ = false;
  event->accept();
}

} // namespace zentrel
