// The window's controls as its description (resources/conv.ui, built into
// the tests) lays them out, in its order, which is also the order of
// creation: what the layout test holds the built window to.
#pragma once

#include <QFile>
#include <QRect>
#include <QString>
#include <QXmlStreamReader>

#include <vector>

namespace zentrel::test {

struct DesignedControl {
  QString name, kind; // kind: the widget's class
  QRect geometry;     // labels take their caption's size instead
  QString text;
  bool enabled = true, bold = false, underline = false;
  int pointSize = 0; // 0: the window's own
};

inline std::vector<DesignedControl> DesignedControls() {
  QFile file(QStringLiteral(":/conv.ui"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  std::vector<DesignedControl> controls;
  QString property;
  int depth = 0, controlDepth = 0; // the controls are the top widget's children
  const auto number = [&xml] { return xml.readElementText().toInt(); };
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement()) {
      if (xml.name() == QLatin1String("widget")) --depth;
      if (xml.name() == QLatin1String("property") && depth == controlDepth) property.clear();
      continue;
    }
    if (!xml.isStartElement()) continue;
    const auto tag = xml.name();
    if (tag == QLatin1String("widget")) {
      if (++depth == 2) {
        controlDepth = depth;
        controls.push_back({xml.attributes().value("name").toString(),
                            xml.attributes().value("class").toString(),
                            {},
                            {}});
      }
      continue;
    }
    if (depth != 2) continue;
    DesignedControl &control = controls.back();
    QRect &g = control.geometry;
    if (tag == QLatin1String("property"))
      property = xml.attributes().value("name").toString();
    else if (property == QLatin1String("geometry") && tag == QLatin1String("x"))
      g.moveLeft(number());
    else if (property == QLatin1String("geometry") && tag == QLatin1String("y"))
      g.moveTop(number());
    else if (property == QLatin1String("geometry") && tag == QLatin1String("width"))
      g.setWidth(number());
    else if (property == QLatin1String("geometry") && tag == QLatin1String("height"))
      g.setHeight(number());
    else if (property == QLatin1String("text") && tag == QLatin1String("string"))
      control.text = xml.readElementText();
    else if (property == QLatin1String("enabled") && tag == QLatin1String("bool"))
      control.enabled = xml.readElementText() != QLatin1String("false");
    else if (tag == QLatin1String("bold"))
      control.bold = xml.readElementText() == QLatin1String("true");
    else if (tag == QLatin1String("underline"))
      control.underline = xml.readElementText() == QLatin1String("true");
    else if (property == QLatin1String("font") && tag == QLatin1String("pointsize"))
      control.pointSize = number();
  }
  return controls;
}

} // namespace zentrel::test
