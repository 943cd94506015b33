// Stands in for the browser: records each address the desktop is asked to
// open, for as long as it lives.
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace zentrel::test {

class UrlRecorder : public QObject {
  Q_OBJECT
public:
  UrlRecorder() {
    QDesktopServices::setUrlHandler("https", this, "open");
    QDesktopServices::setUrlHandler("http", this, "open");
  }
  ~UrlRecorder() override {
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
  }
  QList<QUrl> opened;
public slots:
  void open(const QUrl &url) { opened << url; }
};

} // namespace zentrel::test
