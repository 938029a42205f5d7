/*
 * Checks ParseInt against a table of edit texts: surrounding spaces and one sign are accepted,
 * while inner spaces, stray characters, hex, a lone sign and values past the int range are
 * rejected.
 */
#include "platform/win32/ui/data_exchange.h"

#include <gtest/gtest.h>

TEST(DataExchange, ParsesIntegersAsAnEditHoldsThem) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  const Case cases[] = {
      {"17", true, 17},         {"  -4 ", true, -4},
      {"+8", true, 8},          {"2147483647", true, 2147483647},
      {"2147483648", false, 0}, {"", false, 0},
      {"  ", false, 0},         {"12a", false, 0},
      {"1 2", false, 0},        {"+-3", false, 0},
      {"+", false, 0},          {"0x10", false, 0},
  };
  for (const Case& c : cases) {
    int value = -99;
    EXPECT_EQ(ParseInt(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;  // a failure leaves the value alone
  }
}
