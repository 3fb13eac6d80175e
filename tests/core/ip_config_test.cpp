#include "core/ip_config.h"

#include <gtest/gtest.h>

using IpConfig::QuitaNulo;
using IpConfig::TraeDireccionesIP;

TEST(TraeDireccionesIP, JoinsTheAdaptersAndDropsALeadingEmptyOne) {
  struct Case {
    std::vector<std::string> adapters;
    std::string separator, expected;
  } cases[] = {
      {{}, "+", ""},
      {{"10.0.0.5"}, "+", "10.0.0.5"},
      {{"0.0.0.0", "192.168.1.20"}, "+", "192.168.1.20"},
      {{"0.0.0.0"}, "+", "0.0.0.0"},
      {{"192.168.1.20", "0.0.0.0"}, "+", "192.168.1.20+0.0.0.0"},
      {{"10.0.0.1", "10.0.0.2"}, ", ", "10.0.0.1, 10.0.0.2"},
      // The drop looks for "0.0.0.0+" exactly, so it only happens with the "+" separator.
      {{"0.0.0.0", "10.0.0.2"}, ",", "0.0.0.0,10.0.0.2"},
      {{std::string("10.1.1.1\0garbage", 16), "0.0.0.0"}, "+", "10.1.1.1+0.0.0.0"},
  };
  // The 16-byte adapter holds a NUL, and everything after it is dropped before the join.
  for (const auto& c : cases) {
    EXPECT_EQ(TraeDireccionesIP(c.separator, c.adapters), c.expected);
  }
}

TEST(TraeDireccionesIP, OfThisWorkstationHoldsNoLoopbackAddress) {
  // The workstation's own adapters give no loopback address, whatever they actually are.
  const std::string all = TraeDireccionesIP("+");
  EXPECT_EQ(all.find("127.0.0.1"), std::string::npos) << all;
}

TEST(QuitaNulo, CutsAtTheFirstNul) {
  EXPECT_EQ(QuitaNulo(std::string("abc\0def", 7)), "abc");
  EXPECT_EQ(QuitaNulo("abc"), "abc");
  // A NUL in the first position leaves nothing before it, so the result is empty.
  EXPECT_EQ(QuitaNulo(std::string("\0x", 2)), "");
}
