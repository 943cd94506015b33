// A label that opens its "address" property, set by the layout, when clicked:
// a left press and release both on the label. A double click opens once.
// Screen readers see a link, whose action opens it as a click does.
#pragma once

#include <QLabel>

namespace zentrel {

class LinkLabel : public QLabel {
  Q_OBJECT
public:
  explicit LinkLabel(QWidget *parent = nullptr);

  QString address() const { return property("address").toString(); }

signals:
  void clicked();

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
  bool pressed_ = false;
};

} // namespace zentrel
