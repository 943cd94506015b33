#include "url_recorder.h"
#include "window/link_label.h"
#include "window_fixture.h"

#include <QAccessible>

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

// A screen reader presses the link through its one action, as a click does.
TEST_F(LinkLabelTest, AScreenReadersPressOpensTheAddress) {
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(link());
  ASSERT_NE(accessible, nullptr);
  QAccessibleActionInterface *actions = accessible->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Link);
  EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  actions->doAction(QStringLiteral("unknown"));
  EXPECT_TRUE(browser.opened.isEmpty());
  actions->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_EQ(browser.opened.size(), 1);
  EXPECT_EQ(browser.opened.front(), QUrl("https://zentrel.it"));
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
