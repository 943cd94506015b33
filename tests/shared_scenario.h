// The scenarios both front ends share (behaviours.json, built into the
// test), for tests that drive the window their own way: they type what a
// scenario types and expect what its checks hold, so that a result's text
// is written down once.
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zentrel::test {

inline QJsonObject BehavioursTable() {
  QFile file(QStringLiteral(":/behaviours.json"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(file.readAll()).object();
}

class SharedScenario {
public:
  explicit SharedScenario(const QString &name) {
    for (const QJsonValue scenario : BehavioursTable().value("scenarios").toArray())
      if (scenario["name"].toString() == name) steps_ = scenario["steps"].toArray();
  }
  bool found() const { return !steps_.isEmpty(); }
  // The text it last types into the field; empty if it types none.
  QString typed(const QString &field) const {
    QString text;
    for (const QJsonValue step : steps_)
      if (step["type"].toString() == field) text = step["text"].toString();
    return text;
  }
  // What its last check of the kind ("texts", "tooltips") holds of the field.
  QString expected(const QString &check, const QString &field) const {
    QString text;
    for (const QJsonValue step : steps_) {
      const QJsonValue held = step["expect"][check][field];
      if (held.isString()) text = held.toString();
    }
    return text;
  }

private:
  QJsonArray steps_;
};

} // namespace zentrel::test
