// The one splitter of comma-separated lines, in each meaning of a double quote.
#include "text/fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;
using sjis::FieldQuotes;

TEST(SplitFields, EachMeaningOfAQuote) {
  // "ソ" is 83 5C and "表" 95 5C: a trail byte equal to a backslash keeps its character whole.
  const std::string so = "\x83\x5C", hyo = "\x95\x5C";
  struct Case {
    std::string line;
    FieldQuotes quotes;
    Fields want;
  } cases[] = {
      {"", FieldQuotes::kPlain, {""}},
      {"a", FieldQuotes::kPlain, {"a"}},
      {"a,,b,", FieldQuotes::kPlain, {"a", "", "b", ""}},
      {" a , b ", FieldQuotes::kPlain, {" a ", " b "}},  // blanks stay: the caller trims
      {"\"a,b\",c", FieldQuotes::kPlain, {"\"a", "b\"", "c"}},
      {so + "," + hyo + "x", FieldQuotes::kPlain, {so, hyo + "x"}},
      {"\"a,b\",c", FieldQuotes::kEnclosing, {"a,b", "c"}},
      {"\"say \"\"hi\"\"\",x", FieldQuotes::kEnclosing, {"say \"hi\"", "x"}},
      {"  \"a\" ,b", FieldQuotes::kEnclosing, {"a ", "b"}},  // blanks before the quote go, after it stay
      {"ab\"c,d", FieldQuotes::kEnclosing, {"ab\"c", "d"}},   // a quote inside a field is a character
      {"\"" + so + ",\"", FieldQuotes::kEnclosing, {so + ","}},
      {"\"open,end", FieldQuotes::kEnclosing, {"open,end"}},  // an unclosed quote runs to the end
      {"\"K\",\"521A  \",\"United States\"", FieldQuotes::kDropped, {"K", "521A  ", "United States"}},
      {"\"a,b\",c", FieldQuotes::kDropped, {"a", "b", "c"}},
      {"x\"y\"\"z", FieldQuotes::kDropped, {"xyz"}},
  };
  for (const Case& c : cases) EXPECT_EQ(sjis::SplitFields(c.line, c.quotes), c.want) << c.line;
}

}  // namespace
