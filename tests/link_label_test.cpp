#include "window/link_label.h"
#include "window_fixture.h"

#include <QDesktopServices>
#include <QUrl>

namespace zentrel::test {
namespace {

// Stands in for the browser: records each address the desktop is asked to open.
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

// Mouse events go through the window system, so Qt itself routes them
// (implicit grab) and turns a quick second press into a double click.
class LinkLabelTest : public WindowTest {
protected:
  LinkLabel *link() { return control<LinkLabel>("Label7"); }
  QWindow *screen() { return window().windowHandle(); }
  QPoint onLink() { return link()->mapTo(&window(), link()->rect().center()); }
  QPoint offLink() { return link()->mapTo(&window(), QPoint(-10, link()->height() / 2)); }
  UrlRecorder browser;
};

TEST_F(LinkLabelTest, AClickOpensTheAddressNotTheCaption) {
  QTest::mouseClick(screen(), Qt::LeftButton, {}, onLink());
  ASSERT_EQ(browser.opened.size(), 1);
  EXPECT_EQ(browser.opened.front(), QUrl("https://zentrel.it"));
  EXPECT_EQ(link()->text(), "www.zentrel.it");
  EXPECT_TRUE(reports.reports().empty());
}

TEST_F(LinkLabelTest, OnlyAPressAndReleaseOnTheLabelIsAClick) {
  QTest::mousePress(screen(), Qt::LeftButton, {}, onLink());
  QTest::mouseMove(screen(), offLink());
  QTest::mouseRelease(screen(), Qt::LeftButton, {}, offLink());
  QTest::mousePress(screen(), Qt::LeftButton, {}, offLink(), 600);
  QTest::mouseMove(screen(), onLink());
  QTest::mouseRelease(screen(), Qt::LeftButton, {}, onLink());
  QTest::mouseClick(screen(), Qt::RightButton, {}, onLink(), 600);
  EXPECT_TRUE(browser.opened.isEmpty());
}

TEST_F(LinkLabelTest, ADoubleClickOpensOnce) {
  QTest::mouseDClick(screen(), Qt::LeftButton, {}, onLink()); // press, release, press, release
  EXPECT_EQ(browser.opened.size(), 1);
}

TEST_F(LinkLabelTest, WithNoBrowserNothingIsReported) {
  QDesktopServices::unsetUrlHandler("https");
  qputenv("BROWSER", "/nonexistent");
  QTest::mouseClick(screen(), Qt::LeftButton, {}, onLink());
  EXPECT_TRUE(reports.reports().empty());
  typeInto("etOre", "2"); // still usable
  EXPECT_EQ(text("etOre"), "2");
}

} // namespace
} // namespace zentrel::test

#include "link_label_test.moc"
