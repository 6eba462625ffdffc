/*
 * Holds the fixed tables the generator draws from: band segments for Japanese and DX QSOs, modes
 * with their report style and limits, operator names, prefecture names and remarks, plus the
 * mapping from a prefecture number to its call area. Each table is a function-local static that is
 * built on first call and returned by reference, so the references callers hold stay valid.
 */
#include "tools/logtool/gen_vocab.h"

namespace logtool::vocab {

// Each entry is the low and high edge in MHz, a band label, and a weight for vocab::pick. An empty
// label makes frequency_text always print the figure, and equal edges give one fixed frequency.
const std::vector<Weighted<Segment>>& ja_segments() {
  static const std::vector<Weighted<Segment>> table = {
      {{1.810, 1.912, "1.9"}, 3},    {{3.500, 3.805, "3.5"}, 10},   {{7.000, 7.200, "7"}, 25},
      {{10.100, 10.150, "10"}, 3},   {{14.000, 14.350, "14"}, 5},   {{18.068, 18.168, "18"}, 2},
      {{21.000, 21.450, "21"}, 6},   {{24.890, 24.990, "24"}, 1},   {{28.000, 29.700, "28"}, 5},
      {{50.000, 54.000, "50"}, 10},  {{144.000, 146.000, "144"}, 12}, {{430.000, 440.000, "430"}, 12},
      {{1260.0, 1300.0, "1200"}, 2}, {{2400.0, 2450.0, "2400"}, 1}, {{5650.0, 5850.0, ""}, 1},
      {{10000.0, 10500.0, ""}, 1},   {{0.1357, 0.1378, ""}, 1},     {{0.472, 0.479, ""}, 1},
      {{4.630, 4.630, ""}, 1},       {{70.000, 70.500, ""}, 1}};
  return table;
}

// The same layout as ja_segments, with the largest weights on 14 and 21 MHz.
const std::vector<Weighted<Segment>>& dx_segments() {
  static const std::vector<Weighted<Segment>> table = {
      {{1.810, 1.912, "1.9"}, 2},     {{3.500, 3.805, "3.5"}, 4},   {{7.000, 7.200, "7"}, 12},
      {{10.100, 10.150, "10"}, 6},    {{14.000, 14.350, "14"}, 25}, {{18.068, 18.168, "18"}, 8},
      {{21.000, 21.450, "21"}, 20},   {{24.890, 24.990, "24"}, 5},  {{28.000, 29.700, "28"}, 12},
      {{50.000, 54.000, "50"}, 4},    {{144.000, 146.000, "144"}, 1}, {{430.000, 440.000, "430"}, 1},
      {{1260.0, 1300.0, ""}, 1},      {{5.3515, 5.3665, ""}, 1},    {{0.472, 0.479, ""}, 1}};
  return table;
}

// Each entry is the mode text, the report style for report() ("599", "59" or "dB"), whether fill
// keeps the mode at 28 MHz and above, and for some entries the first year fill allows; the last
// number is the weight.
const std::vector<Weighted<Mode>>& modes() {
  static const std::vector<Weighted<Mode>> table = {
      {{"CW", "599", false}, 22},  {{"A1A", "599", false}, 3}, {{"A1", "599", false}, 1},
      {{"SSB", "59", false}, 16},  {{"J3E", "59", false}, 3},  {{"A3J", "59", false}, 1},
      {{"RTTY", "599", false}, 3}, {{"RTY", "599", false}, 1}, {{"F1D", "599", false}, 1},
      {{"TTY", "599", false}, 1},  {{"F1", "599", false}, 1},  {{"FM", "59", true}, 7},
      {{"F3E", "59", true}, 2},    {{"F3", "59", true}, 1},    {{"PSK31", "599", false, 1999}, 2},
      {{"PSK", "599", false, 1999}, 1},  {{"G1B", "599", false, 1999}, 1}, {{"PSK3", "599", false, 1999}, 1},
      {{"SSTV", "59", false}, 1},  {{"J3F", "59", false}, 1},  {{"STV", "59", false}, 1},
      {{"A5J", "59", false}, 1},   {{"FT8", "dB", false, 2017}, 20}, {{"FT4", "dB", false, 2019}, 3},
      {{"JT65", "dB", false, 2005}, 1},  {{"AM", "59", false}, 1},   {{"USB", "59", false}, 1},
      {{"LSB", "59", false}, 1},   {{"DSB", "59", false}, 1},  {{"DV", "59", true, 2004}, 1}};
  return table;
}

const std::vector<std::string>& ja_names() {
  static const std::vector<std::string> list = {
      "佐藤", "鈴木", "高橋", "田中", "渡辺", "伊藤", "山本", "中村", "小林", "加藤", "能登", "十河",
      "表", "ソウタ", "ノブオ", "ヒロシ", "タカシ", "マサオ", "ケンジ", "アキラ", "宗像", "木下"};
  return list;
}

const std::vector<std::string>& dx_names() {
  static const std::vector<std::string> list = {
      "John", "Bob", "Mike", "Hans", "Peter", "Jose", "Luis", "Ivan", "Sergey", "Marco",
      "Paolo", "Jean", "Pierre", "Tom", "Dave", "Bill", "Chris", "Andy", "Wolfgang", "Jan"};
  return list;
}

// The order matters: fill takes entry prefecture − 1, and prefecture_area maps the numbers by
// range, so entry n must be prefecture n.
const std::vector<std::string>& prefectures() {
  static const std::vector<std::string> list = {
      "北海道", "青森県", "岩手県", "秋田県", "山形県", "宮城県", "福島県", "新潟県", "長野県", "東京都",
      "神奈川県", "千葉県", "埼玉県", "茨城県", "栃木県", "群馬県", "山梨県", "静岡県", "岐阜県", "愛知県",
      "三重県", "京都府", "滋賀県", "奈良県", "大阪府", "和歌山県", "兵庫県", "富山県", "福井県", "石川県",
      "岡山県", "島根県", "山口県", "鳥取県", "広島県", "香川県", "徳島県", "愛媛県", "高知県", "福岡県",
      "佐賀県", "長崎県", "熊本県", "大分県", "宮崎県", "鹿児島県", "沖縄県"};
  return list;
}

// The empty remark carries the largest weight.
const std::vector<Weighted<std::string>>& remarks() {
  static const std::vector<Weighted<std::string>> table = {
      {"", 60}, {"TNX QSO", 8}, {"100W DP", 6}, {"50W GP", 4}, {"移動運用", 3}, {"コンテスト", 3},
      {"via bureau", 4}, {"1st QSO", 2}, {"FB signal", 4}, {"QRM", 2}};
  return table;
}

// Each pair is the first prefecture of a range and that range's call area. The rows rise, so the
// last row whose first number is not above the prefecture wins: 1 gives 8, 2 to 7 give 7, 10 gives
// 1, 47 gives 6, and anything below 1 keeps 8.
int prefecture_area(int prefecture) {
  static const int first_of_area[][2] = {{1, 8}, {2, 7},  {8, 0},  {10, 1}, {18, 2},
                                         {22, 3}, {28, 9}, {31, 4}, {36, 5}, {40, 6}};
  int area = 8;
  for (const auto& [first, a] : first_of_area)
    if (prefecture >= first) area = a;
  return area;
}

}  // namespace logtool::vocab
