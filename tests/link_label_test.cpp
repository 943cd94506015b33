#include "url_recorder.h"
#include "window/link_label.h"
#include "window_fixture.h"

namespace zentrel::test {
namespace {

// Mouse events go through the window system, so Qt itself routes them.
class LinkLabelTest : public WindowTest {
protected:
  LinkLabel *link() { return control<LinkLabel>("Label7"); }
  QWindow *screen() { return window().windowHandle(); }
  QPoint onLink() { return link()->mapTo(&window(), link()->rect().center()); }
  UrlRecorder browser;
};

TEST_F(LinkLabelTest, AClickOpensTheAddressNotTheCaption) {
  QTest::mouseClick(screen(), Qt::LeftButton, {}, onLink());
  ASSERT_EQ(browser.opened.size(), 1);
  EXPECT_EQ(browser.opened.front(), QUrl("https://zentrel.it"));
  EXPECT_EQ(link()->text(), "www.zentrel.it");
  EXPECT_TRUE(reports.reports().empty());
}

// Double clicks, and presses dragged off or onto the link: behaviours.json.
TEST_F(LinkLabelTest, ARightClickOpensNothing) {
  QTest::mouseClick(screen(), Qt::RightButton, {}, onLink());
  EXPECT_TRUE(browser.opened.isEmpty());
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
