#include "window/conv.h"

#include "figures/workout.h"
#include "ui_conv.h"
#include "window/announcer.h"
#include "window/fault_guard.h"
#include "window/frame.h"
#include "window/keypad_mark.h"
#include "window/layout_fitting.h"
#include "window/number_settings.h"
#include "window/result_fields.h"
#include "window/screen_place.h"
#include "window/window_colours.h"

#include <QDesktopServices>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>

#include <string>

namespace zentrel {
namespace {

std::string Text(const QLineEdit *field) { return field->text().toStdString(); }

// Qt raises no change event when the text is the same, as the handlers need.
// The caret goes to the start so that a long figure shows its leading digits.
void SetText(QLineEdit *field, const std::string &text) {
  field->setText(QString::fromStdString(text));
  field->setCursorPosition(0);
}

} // namespace

TfmConverti::TfmConverti(QWidget *parent)
    : QWidget(parent, kFrame), ui_(std::make_unique<Ui::TfmConverti>()) {
  ui_->setupUi(this);
  FitLayout(this);
  // The form's child, as long as it lives.
  new WindowColours(this, ui_->Label7, {ui_->etKmh, ui_->etMtsec, ui_->etGrassi, ui_->etCal});
  ShowWholeSpeedAndPaceAsToolTip(ui_->etKmh);
  for (QLineEdit *result : {ui_->etMtsec, ui_->etGrassi, ui_->etCal})
    ShowWholeFigureAsToolTip(result);
  for (QLineEdit *field : {ui_->etOre, ui_->etMinuti, ui_->etSecondi, ui_->etKm, ui_->etPeso})
    TypeDecimalMarkFromKeypad(field);
  OfferCopy(this, {ui_->etKmh, ui_->etMtsec, ui_->etGrassi, ui_->etCal});

  setFixedSize(size());
  setAttribute(Qt::WA_QuitOnClose); // which Qt turns off for tool windows
  move(property("framePosition").toPoint());
  const QScreen *on = QGuiApplication::screenAt(pos());
  if (on == nullptr) on = screen();
  move(PlaceWithin(frameGeometry(), on->availableGeometry()));
  FormCreate(); // the creation event
  // After the creation's zeros, which nobody needs to hear.
  AnnounceResults(this, {ui_->etKmh, ui_->etMtsec, ui_->etGrassi, ui_->etCal});
}

TfmConverti::~TfmConverti() = default;

void TfmConverti::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (shownBefore_) return;
  shownBefore_ = true;
  AllowMinimizeWithoutItsBox(this);
  // As if tabbed into: Qt itself selects only on Tab focus.
  ui_->etOre->setFocus(Qt::TabFocusReason);
  ui_->etOre->selectAll();
}

void TfmConverti::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LocaleChange) Guarded(ReadNumberSettings);
  // With the window, once: a screen reader learns of it only once it is active.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && !instructed_) {
    instructed_ = true;
    Guarded([this] { Announce(this, ui_->Label8->text()); });
  }
  QWidget::changeEvent(event);
}

void TfmConverti::etKmChange() {
  Guarded([this] {
    if (!ui_->etKm->hasFocus()) return;
    SetText(ui_->etKmh,
            CalcKmh(Text(ui_->etKm), Text(ui_->etOre), Text(ui_->etMinuti), Text(ui_->etSecondi)));
  });
}

void TfmConverti::etKmhChange() {
  Guarded([this] {
    if (!ui_->etKm->hasFocus()) return;
    SetText(ui_->etMtsec, CalcMtsec(Text(ui_->etKmh)));
  });
}

void TfmConverti::etPesoChange() {
  Guarded([this] {
    if (!ui_->etPeso->hasFocus()) return;
    SetText(ui_->etGrassi, CalcGrassi(Text(ui_->etKm), Text(ui_->etPeso)));
  });
}

void TfmConverti::etGrassiChange() {
  Guarded([this] {
    if (!ui_->etPeso->hasFocus()) return;
    SetText(ui_->etCal, CalcCal(Text(ui_->etKm), Text(ui_->etPeso)));
  });
}

// The creation event and the reset button.
void TfmConverti::FormCreate() {
  Guarded([this] {
    for (QLineEdit *field : {ui_->etMinuti, ui_->etOre, ui_->etSecondi, ui_->etKm, ui_->etKmh,
                             ui_->etMtsec, ui_->etPeso, ui_->etGrassi, ui_->etCal})
      SetText(field, "0");
  });
}

void TfmConverti::Label7Click() {
  // Fire and forget: with no browser the desktop, not we, says so.
  Guarded([this] { QDesktopServices::openUrl(QUrl(ui_->Label7->address())); });
}

} // namespace zentrel
