// The main window: its layout comes from resources/conv.ui, and its slots are
// the calculator's handlers, bound by name in that description.
#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TfmConverti;
}

namespace zentrel {

class TfmConverti : public QWidget {
  Q_OBJECT
public:
  explicit TfmConverti(QWidget *parent = nullptr);
  ~TfmConverti() override;

public slots:
  void etKmChange();
  void etKmhChange();
  void etPesoChange();
  void etGrassiChange();
  void FormCreate();
  void Label7Click();

protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  std::unique_ptr<Ui::TfmConverti> ui_;
  bool shownBefore_ = false;
  bool instructed_ = false;
};

} // namespace zentrel
