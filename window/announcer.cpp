#include "window/announcer.h"

#include "window/fault_guard.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace zentrel {
namespace {

// Long enough to outlast a keystroke's repeat, short enough to feel prompt.
constexpr int kPauseMs = 500;

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Before Qt 6.8 the toolkit has no announcement that a screen reader speaks;
// what Orca does speak, as it appears, is a notification that shows.
// Valid only while the form lives and is not being destroyed, as Qt's own
// interface of the form is.
class Notification : public QAccessibleInterface {
public:
  explicit Notification(QWidget *form) : form_(form) {}

  bool isValid() const override {
    const QAccessibleInterface *form = parent();
    return form != nullptr && form->isValid();
  }
  QObject *object() const override { return nullptr; }
  QWindow *window() const override {
    const QAccessibleInterface *form = parent();
    return form != nullptr ? form->window() : nullptr;
  }
  QAccessibleInterface *parent() const override {
    return form_ ? QAccessible::queryAccessibleInterface(form_) : nullptr;
  }
  QAccessibleInterface *child(int) const override { return nullptr; }
  QAccessibleInterface *childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface *) const override { return -1; }
  QAccessibleInterface *focusChild() const override { return nullptr; }
  void setText(QAccessible::Text kind, const QString &text) override {
    if (kind == QAccessible::Name) message_ = text;
  }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? message_ : QString();
  }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

private:
  QPointer<QWidget> form_;
  QString message_;
};

// The form's notification, as long as the form lives.
class NotificationOwner : public QObject {
public:
  static constexpr const char *kName = "zentrel-notification";
  explicit NotificationOwner(QWidget *form)
      : QObject(form), id_(QAccessible::registerAccessibleInterface(new Notification(form))) {
    setObjectName(QLatin1String(kName));
  }
  ~NotificationOwner() override { QAccessible::deleteAccessibleInterface(id_); }
  QAccessibleInterface *notification() const { return QAccessible::accessibleInterface(id_); }

private:
  QAccessible::Id id_;
};
#endif

class ResultAnnouncer : public QObject {
public:
  ResultAnnouncer(QWidget *form, std::initializer_list<QLineEdit *> results)
      : QObject(form), form_(form), results_(results) {
    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, [this] { Guarded([this] { AnnounceChanged(); }); });
    for (QLineEdit *result : results_)
      connect(result, &QLineEdit::textChanged, this, [this, result] {
        if (!changed_.contains(result)) changed_.push_back(result);
        pause_.start();
      });
  }

private:
  void AnnounceChanged() {
    // The news waits until the report is dismissed, as on the page, rather
    // than competing with its message; then a whole pause more, for the
    // reader to tell first where the focus is back (a busy reader that meets
    // the news first can take it for the active window, and say nothing of
    // the focus).
    if (QApplication::activeModalWidget() != nullptr) {
      heldBack_ = true;
      pause_.start();
      return;
    }
    if (std::exchange(heldBack_, false)) {
      pause_.start();
      return;
    }
    QStringList parts;
    for (QLineEdit *result : results_) // in the window's order, not the changes'
      if (changed_.contains(result))
        parts << result->accessibleName() + QLatin1Char(' ') +
                     result->toolTip().replace(QLatin1Char('\n'), QLatin1String(", "));
    changed_.clear();
    if (!parts.isEmpty()) Announce(form_, parts.join(QLatin1String(". ")));
  }

  QWidget *form_;
  std::vector<QLineEdit *> results_;
  QList<QLineEdit *> changed_;
  QTimer pause_;
  bool heldBack_ = false;
};

} // namespace

void Announce(QWidget *form, const QString &message) {
  if (!QAccessible::isActive()) return; // nobody to tell
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(form, message);
  event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&event);
#else
  auto *owner = static_cast<NotificationOwner *>(form->findChild<QObject *>(
      QLatin1String(NotificationOwner::kName), Qt::FindDirectChildrenOnly));
  if (owner == nullptr) owner = new NotificationOwner(form);
  QAccessibleInterface *notification = owner->notification();
  notification->setText(QAccessible::Name, message);
  QAccessibleEvent shown(notification, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
#endif
}

void AnnounceResults(QWidget *form, std::initializer_list<QLineEdit *> results) {
  new ResultAnnouncer(form, results);
}

} // namespace zentrel
