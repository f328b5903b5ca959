#include "foundation/geometry.h"

#include <gtest/gtest.h>

namespace lumivo {
namespace {

struct FitCase {
  int w, h, max_w, max_h;
  Size expected;
};

TEST(FitInto, Table) {
  const FitCase cases[] = {
      {4000, 3000, 700, 550, {700, 525}},  // reduced into the box
      {400, 300, 700, 550, {700, 525}},    // both limits: enlarged to fill the box
      {400, 300, 700, 0, {400, 300}},      // width limit only: a narrower picture stays
      {4000, 3000, 700, 0, {700, 525}},   {4000, 3000, 0, 300, {400, 300}},
      {400, 300, 0, 550, {400, 300}},  // height limit only: a lower picture stays
      {400, 300, 0, 0, {400, 300}},       {0, 300, 700, 550, {0, 300}},
      {3000, 4000, 700, 550, {412, 550}},  // portrait: the height decides
      {4000, 3000, 62, 62, {62, 46}},      // mini-thumbnail box
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitInto(c.w, c.h, c.max_w, c.max_h), c.expected)
        << c.w << "x" << c.h << " into " << c.max_w << "x" << c.max_h;
  }
}

}  // namespace
}  // namespace lumivo
