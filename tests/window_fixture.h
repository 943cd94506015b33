// A shown, active main window, driven with QtTest's real input events, and a
// watcher that records every error report and dismisses it with its OK button.
// A report that a test does not expect fails it at once, naming its text,
// rather than waiting for an OK that never comes.
#pragma once

#include "window/conv.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Readable failure messages.
inline void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QDate &date, std::ostream *out) {
  *out << date.toString(Qt::ISODate).toStdString();
}

namespace zentrel::test {

struct ShownReport {
  QString caption;
  QString text;
  QMessageBox::Icon icon;
  QList<QAbstractButton *>::size_type buttonCount;
  QString buttonText;
  Qt::WindowModality modality;
};

class ReportWatcher {
public:
  // Runs while the report is up, before it is dismissed, unless it dismisses
  // the report itself.
  std::function<void(QMessageBox *)> whileShown;
  // A test that brings reports on purpose says so first.
  bool expected = false;

  ReportWatcher() {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Dismiss(); });
    timer_.start();
  }
  const std::vector<ShownReport> &reports() const { return reports_; }
  QStringList texts() const {
    QStringList all;
    for (const auto &report : reports_) all << report.text;
    return all;
  }

private:
  void Dismiss() {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    const auto buttons = box->buttons();
    reports_.push_back({box->windowTitle(), box->text(), box->icon(), buttons.size(),
                        buttons.isEmpty() ? QString() : buttons.front()->text(),
                        box->windowModality()});
    if (!expected)
      ADD_FAILURE() << "a report came that the test does not expect: " << box->text().toStdString();
    if (whileShown) whileShown(box);
    if (box->isVisible()) QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  }

  QTimer timer_;
  std::vector<ShownReport> reports_;
};

// Every test of the window's code watches for reports, with or without a
// window.
class ReportingTest : public ::testing::Test {
protected:
  ReportWatcher reports;
};

class WindowTest : public ReportingTest {
protected:
  void SetUp() override {
    window_ = std::make_unique<TfmConverti>();
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  void TearDown() override { window_.reset(); }

  TfmConverti &window() { return *window_; }
  template <typename Widget = QLineEdit> Widget *control(const char *name) {
    auto *found = window_->findChild<Widget *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QLineEdit *field(const char *name) { return control<QLineEdit>(name); }
  QString text(const char *name) { return field(name)->text(); }
  QString focusName() const {
    QWidget *focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName() : QString();
  }

  // Clicks into the field, selects its text with the keyboard and types over
  // it. Between keys the window gets its events, as it does between a
  // person's keystrokes (after a report, the reactivation of the window).
  void typeInto(const char *name, const QString &typed) {
    QLineEdit *target = field(name);
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (typed.isEmpty()) QTest::keyClick(target, Qt::Key_Delete);
    for (const QChar key : typed) {
      QTest::keyClick(target, key.toLatin1());
      QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
  }

private:
  std::unique_ptr<TfmConverti> window_;
};

} // namespace zentrel::test
