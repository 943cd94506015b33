#include "window/keypad_mark.h"

#include "figures/number_text.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace zentrel {
namespace {

class KeypadMark : public QObject {
public:
  explicit KeypadMark(QLineEdit *field) : QObject(field), field_(field) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched != field_ || event->type() != QEvent::KeyPress) return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool decimalKey = key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma;
    if (!decimalKey || !(key->modifiers() & Qt::KeypadModifier)) return false;
    // As typed: it takes the selection's place, and is one undo step.
    field_->insert(QString(QLatin1Char(DecimalMark())));
    return true;
  }

private:
  QLineEdit *field_;
};

} // namespace

void TypeDecimalMarkFromKeypad(QLineEdit *field) {
  field->installEventFilter(new KeypadMark(field));
}

} // namespace zentrel
