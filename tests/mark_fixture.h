// Runs a test once with '.' and once with ',' as the decimal mark; cases are
// written with '.' and read with the mark in force.
#pragma once

#include "figures/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace zentrel::test {

class EachMark : public ::testing::TestWithParam<char> {
protected:
  void SetUp() override { SetDecimalMark(GetParam()); }
  void TearDown() override { SetDecimalMark('.'); }

public:
  std::string Marked(std::string text) const {
    std::replace(text.begin(), text.end(), '.', GetParam());
    return text;
  }
};

inline std::string MarkName(const ::testing::TestParamInfo<char> &info) {
  return info.param == '.' ? "point" : "comma";
}

#define ZENTREL_FOR_EACH_MARK(Suite)                                                               \
  INSTANTIATE_TEST_SUITE_P(Marks, Suite, ::testing::Values('.', ','), ::zentrel::test::MarkName)

} // namespace zentrel::test
