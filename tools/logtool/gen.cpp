/*
 * Generates a synthetic log. Call signs from the station list are sorted by country-file entity
 * into Japanese and DX pools. Generator::fill then draws each record's station, time, band, mode,
 * reports, area code, QSL marks, name and remarks from one seeded generator and the vocab tables,
 * and LogWriter stores the records in order. Time only moves forward, by random gaps sized so that
 * the QSOs spread over the date range on average. Every draw goes through gen.rng in a fixed
 * order, which is what makes the same options and seed give the same log.
 */
#include "tools/logtool/gen.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <fstream>

#include "substitute/country_file.h"
#include "substitute/database.h"
#include "text/sjis.h"
#include "tools/logtool/entity_codes.h"
#include "tools/logtool/gen_vocab.h"

namespace logtool {

namespace {

using vocab::Rng;

struct Station {
  std::string call;
  int entity;
  int area;  // Japanese call area 0-9, -1 for DX
};

struct Pools {
  std::vector<Station> ja, dx;
};

// The call area of a Japanese call: its first digit after the first character
// (7K1ABC is area 1, JA8XYZ area 8).
int call_area(const std::string& call) {
  for (std::size_t i = 1; i < call.size(); ++i)
    if (call[i] >= '0' && call[i] <= '9') return call[i] - '0';
  // A call with no digit after its first character gets area 1.
  return 1;
}

bool load_stations(const GenOptions& options, const hamlog::CountryFile& cty, const EntityCodes& codes,
                   Pools* pools, std::string* error) {
  std::ifstream in(options.scp_path, std::ios::binary);
  if (!in) {
    *error = options.scp_path + ": cannot open";
    return false;
  }
  for (std::string line; std::getline(in, line);) {
    std::string call(sjis::TrimBlanksAndTabs(line.substr(0, line.find('\r'))));
    // Comment lines, and calls too long for field 1, are skipped rather than rejected.
    if (call.empty() || call[0] == '#' || call.size() > hamlog::kFieldWidth[1]) continue;
    const hamlog::Entity* entity = hamlog::find_entity(cty, call);
    if (!entity) continue;
    int e = static_cast<int>(entity - cty.entities.data());
    // Japanese stations keep their call area so that fill can give them a domestic code of that
    // area; DX entities without a code are dropped.
    if (e == codes.japan)
      pools->ja.push_back({call, e, call_area(call)});
    else if (!codes.dx_code[e].empty())
      pools->dx.push_back({call, e, -1});
  }
  // Both pools must hold a call, because fill draws from either one and pick_station indexes by
  // the pool's size.
  if (pools->ja.empty() || pools->dx.empty()) {
    *error = options.scp_path + ": too few Japanese or DX call signs";
    return false;
  }
  return true;
}

// Few stations are worked very often, most only once or twice.
const Station& pick_station(Rng& rng, const std::vector<Station>& pool) {
  double u = std::uniform_real_distribution<double>(0, 1)(rng);
  // Squaring u skews the picks toward the start: an index below size/4 needs only u < 0.5, so half
  // of all picks land in the first quarter. The pools are shuffled first, so which stations come
  // up often follows the seed. min keeps the index below the size.
  return pool[std::min(pool.size() - 1, static_cast<std::size_t>(pool.size() * u * u))];
}

// Domestic codes grouped by call area through their prefecture number.
std::vector<std::vector<std::string>> codes_by_area(const std::vector<std::string>& codes) {
  std::vector<std::vector<std::string>> by_area(10);
  for (const std::string& code : codes) {
    int prefecture = code.size() >= 2 && std::isdigit(static_cast<unsigned char>(code[0])) &&
                             std::isdigit(static_cast<unsigned char>(code[1]))
                         ? (code[0] - '0') * 10 + (code[1] - '0')
                         : 0;
    // Codes that do not start with a two-digit prefecture number from 1 to 47 are left out of
    // every area.
    if (prefecture >= 1 && prefecture <= 47) by_area[vocab::prefecture_area(prefecture)].push_back(code);
  }
  for (auto& area : by_area)
    if (area.empty()) area = codes;
  return by_area;
}

// Civil date of a day count from 1970-01-01.
void civil_from_days(int64_t z, int* y, int* m, int* d) {
  // Shifts the epoch to 0000-03-01, so that each year runs from March to February and the leap day
  // is its last day; 146097 is the number of days in 400 Gregorian years. Traced for z = 0: era 4,
  // doe 135080, yoe 369, doy 306, mp 10, which gives day 1, month 1 and year 369 + 1600 + 1 =
  // 1970.
  z += 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *y = static_cast<int>(yoe + era * 400 + (*m <= 2));
}

constexpr int64_t kFirstDay = 7305;   // 1990-01-01
constexpr int64_t kLastDay = 20088;   // 2024-12-31

// Every argument reaches snprintf as a double, so formats may use only floating conversions; the
// 32-byte buffer cuts off longer output.
std::string fmt(const char* format, double a, double b = 0, double c = 0) {
  char text[32];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

std::string frequency_text(Rng& rng, const vocab::Segment& segment, double* mhz) {
  std::uniform_real_distribution<double> u(0, 1);
  *mhz = segment.low + u(rng) * (segment.high - segment.low);
  // On a segment with a band label, 15% of draws write the label instead of a figure and set the
  // frequency to the segment's low edge.
  if (*segment.short_text && u(rng) < 0.15) {
    *mhz = segment.low;
    return segment.short_text;
  }
  // The number of decimals follows the size: 0.1365 gives "0.1365", 7.0123 gives "7.012" and
  // 1280.44 gives "1280.4".
  return fmt(*mhz < 1 ? "%.4f" : *mhz < 1000 ? "%.3f" : "%.1f", *mhz);
}

// Signal reports in the form the mode uses: 599, 59 or a dB figure.
std::string report(Rng& rng, const char* style) {
  int r = std::uniform_int_distribution<int>(0, 9)(rng);
  std::string_view s(style);
  // r from 0 to 9 gives -24 to +3 in steps of 3; "%+03.0f" always shows a sign and pads to three
  // characters, so 3 prints as "+03" and -9 as "-09".
  if (s == "dB") return fmt("%+03.0f", -24.0 + r * 3);
  static const char* const rs[] = {"59", "59", "59", "59", "59", "57", "58", "55", "56", "59"};
  // Six of the ten entries are "59"; with the "599" style a 9 is appended, as in "579".
  return s == "599" ? std::string(rs[r]) + "9" : std::string(rs[r]);
}

// Route mark (bureau, direct, eQSL, no card, manager, none), issued mark and
// received mark; E and N are the routes an operator tends to skip.
std::string qsl_marks(Rng& rng) {
  static const std::vector<vocab::Weighted<char>> routes = {{'J', 55}, {'D', 8}, {'E', 14}, {'N', 10}, {'M', 3}, {' ', 10}};
  char route = vocab::pick(rng, routes);
  // The share of QSOs whose received mark is set, per route; route N also never gets an issued
  // mark.
  double confirm_share = route == 'J' ? 0.45 : route == 'D' ? 0.8 : route == 'E' ? 0.6 : route == 'M' ? 0.7 : route == 'N' ? 0.02 : 0.1;
  std::uniform_real_distribution<double> u(0, 1);
  char issued = route != 'N' && u(rng) < 0.7 ? '*' : ' ';
  char received = u(rng) < confirm_share ? '*' : ' ';
  return {route, issued, received};
}

struct Generator {
  const GenOptions& options;
  const hamlog::CountryFile& cty;
  const EntityCodes& codes;
  Pools pools;
  std::vector<std::vector<std::string>> ja_by_area;
  Rng rng;
  // Minutes since 1970-01-01; fill only ever adds to it.
  int64_t minute = kFirstDay * 1440;
  // The mean gap in minutes between QSOs; generate_log sets it before the first fill.
  int64_t step = 1;

  void fill(hamlog::Record& r) {
    std::uniform_real_distribution<double> u(0, 1);
    bool japanese = u(rng) < 0.45;
    const Station& station = pick_station(rng, japanese ? pools.ja : pools.dx);
    r.field[1] = station.call;

    // Each gap is uniform in 0 to 2·step, so the mean gap is step and two QSOs can share a minute.
    minute += std::uniform_int_distribution<int64_t>(0, 2 * step)(rng);
    int y, m, d;
    civil_from_days(minute / 1440, &y, &m, &d);
    r.field[2] = fmt("%02.0f/%02.0f/%02.0f", y % 100, m, d);
    // Japanese QSOs always end in "J"; DX ones get "U" 70% of the time.
    r.field[3] = fmt("%02.0f:%02.0f", (minute / 60) % 24, minute % 60) + (japanese ? "J" : u(rng) < 0.7 ? "U" : "J");

    double mhz = 0;
    r.field[6] = frequency_text(rng, vocab::pick(rng, japanese ? vocab::ja_segments() : vocab::dx_segments()), &mhz);
    // FM-only modes stay above 28 MHz, digital modes after their year.
    const vocab::Mode* mode = &vocab::pick(rng, vocab::modes());
    // Redraws up to eight times while the mode is FM-only below 28 MHz or newer than the QSO's
    // year, and then falls back to the table's first entry.
    for (int tries = 0; ((mode->vhf_only && mhz < 28) || y < mode->since) && tries < 8; ++tries)
      mode = &vocab::pick(rng, vocab::modes());
    if ((mode->vhf_only && mhz < 28) || y < mode->since) mode = &vocab::modes().front().value;
    r.field[7] = mode->text;
    r.field[4] = report(rng, mode->report);
    r.field[5] = report(rng, mode->report);

    int prefecture = 0;
    if (japanese && u(rng) >= 0.1) {
      // Nine in ten Japanese QSOs take a domestic code from the station's call area; the code's
      // first two digits give the prefecture for field 12.
      r.field[8] = vocab::pick(rng, ja_by_area[station.area]);
      prefecture = std::atoi(r.field[8].substr(0, 2).c_str());
    } else {
      // The remaining Japanese QSOs, and every DX QSO, take the entity's DX code; a Japanese
      // station then gets kJapanCode and an empty field 12.
      r.field[8] = codes.dx_code[station.entity];
    }
    // The same record is reused for every QSO, so fields without a value are cleared rather than
    // left over from the previous one.
    r.field[9].clear();
    r.field[10] = qsl_marks(rng);
    r.field[11] = vocab::pick(rng, japanese ? vocab::ja_names() : vocab::dx_names());
    r.field[12] = japanese ? (prefecture >= 1 && prefecture <= 47 ? vocab::prefectures()[prefecture - 1] : "")
                           : cty.entities[station.entity].name;
    r.field[13] = vocab::pick(rng, vocab::remarks());
    r.field[14] = u(rng) < 0.2 ? "QSL TNX" : "";
    r.field[15].clear();
    // Under the provisional scheme DX codes start with 5 and domestic codes with 0 to 4, so a DX
    // code gets '8' and a domestic one gets '0'.
    r.field[16].assign(1, !r.field[8].empty() && r.field[8][0] >= '5' ? '8' : '0');
  }
};

}  // namespace

bool generate_log(const GenOptions& options, std::string* error, std::string* note) {
  if (options.qsos < 0 || options.qsos > 5'000'000) {
    *error = "--qsos must be between 0 and 5000000";
    return false;
  }
  hamlog::CountryFile cty;
  if (!hamlog::load_country_file(options.cty_path, &cty)) {
    *error = options.cty_path + ": cannot read a country file";
    return false;
  }
  EntityCodes codes = make_entity_codes(cty, options.dx_master, options.ja_master);
  if (codes.japan < 0) {
    *error = options.cty_path + ": no entry for Japan";
    return false;
  }
  // The aggregate initialisation follows Generator's member order: options, cty, codes, empty
  // pools, the area lists, then the seeded generator.
  Generator gen{options, cty, codes, {}, codes_by_area(codes.ja_codes), Rng(options.seed)};
  if (!load_stations(options, cty, codes, &gen.pools, error)) return false;
  // Shuffling draws from the same generator before any record is made, so the pool order, and
  // through pick_station the stations worked most often, depend on the seed.
  std::shuffle(gen.pools.ja.begin(), gen.pools.ja.end(), gen.rng);
  std::shuffle(gen.pools.dx.begin(), gen.pools.dx.end(), gen.rng);
  // Spreads the QSOs over the date range: for 1000 QSOs, 12783 days × 1440 / 1000 = 18407 minutes.
  // With 0 QSOs the divisor becomes 1, and no record is drawn.
  gen.step = std::max<int64_t>(1, (kLastDay - kFirstDay) * 1440 / std::max<int64_t>(1, options.qsos));

  hamlog::LogWriter writer;
  if (!writer.open(options.hdb_path, error)) return false;
  hamlog::Record record;
  for (int64_t i = 0; i < options.qsos; ++i) {
    gen.fill(record);
    if (!writer.add(record, error)) return false;
  }
  if (!writer.finish(error)) return false;
  *note = std::to_string(options.qsos) + " QSOs written to " + options.hdb_path + "; entity codes " +
          (codes.from_masters ? "from the masters" : "by the provisional scheme");
  return true;
}

}  // namespace logtool
