// Reading the country file: entity headers, alias lists over several lines,
// override suffixes, exact calls before the longest prefix.
#include <gtest/gtest.h>

#include "substitute/country_file.h"

namespace {

const char kCty[] =
    "Japan:                    25:  45:  AS:   36.40:  -138.38:    -9.0:  JA:\n"
    "    7J,7K,7L,7M,7N,8J,8K,8L,8M,8N,JA,JE,JF,JG,JH,JI,JJ,JK,JL,JM,JN,JO,JP,JQ,JR,JS,\n"
    "    =JD1BCK(27)[45],=JA1XYZ/W;\n"
    "Ogasawara:                27:  45:  AS:   27.05:  -142.20:    -9.0:  JD/o:\n"
    "    JD1<27.1/-142.2>{AS}~-9.0~;\r\n"
    "United States:            05:  08:  NA:   37.53:    91.67:     5.0:  K:\n"
    "    AA,K,N,W,=K1ABC/KH6;\n"
    "Hawaii:                   31:  61:  OC:   21.12:   157.48:    10.0:  KH6:\n"
    "    KH6(31)[61],KH7;\n"
    "Sicily:                   15:  28:  EU:   37.50:   -14.00:    -1.0:  *IT9:\n"
    "    IT9;\n";

TEST(CountryFile, ReadsEntitiesInFileOrder) {
  hamlog::CountryFile cty = hamlog::parse_country_file(kCty);
  ASSERT_EQ(cty.entities.size(), 5u);
  EXPECT_EQ(cty.entities[0].name, "Japan");
  EXPECT_EQ(cty.entities[1].prefix, "JD/o");
  EXPECT_EQ(cty.entities[4].prefix, "*IT9");
}

TEST(CountryFile, FindsExactCallsFirstThenTheLongestPrefix) {
  hamlog::CountryFile cty = hamlog::parse_country_file(kCty);
  struct Case {
    const char* call;
    const char* prefix;  // "" when no entity
  } cases[] = {
      {"JA1ABC", "JA"},      {"7K1XYZ", "JA"},        {"JD1BCK", "JA"},   // exact call with overrides
      {"JD1ABC", "JD/o"},    {"JA1XYZ/W", "JA"},      {"K1ABC/KH6", "K"}, // exact beats the prefix K
      {"KH6ABC", "KH6"},     {"KH7Z", "KH6"},         {"KH0A", "K"},      // longest prefix, then shorter
      {"IT9ABC", "*IT9"},    {"  w1aw ", "K"},        {"ZZ1Z", ""},       {"", ""},
  };
  for (const Case& c : cases) {
    const hamlog::Entity* e = hamlog::find_entity(cty, c.call);
    EXPECT_EQ(e ? e->prefix : "", c.prefix) << c.call;
  }
}

}  // namespace
