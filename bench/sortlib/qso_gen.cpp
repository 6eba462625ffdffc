// qso_gen N: writes N lines of a QSO list like Tovaro's export to standard
// output: "CODE  ","BB","MM","F" with CR LF. The mix is that of a busy log:
// many lines under "500A  ", DX entity codes "5nnA  ", domestic area codes
// such as "1001  " or "10011 ", bands 01-16 weighted to the popular ones,
// modes 01-06, about four in ten confirmed. Fixed seed: the same N gives the
// same file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

uint64_t state = 0x9E3779B97F4A7C15ull;

uint32_t next() {
  state ^= state << 13;
  state ^= state >> 7;
  state ^= state << 17;
  return static_cast<uint32_t>(state >> 11);
}

// Small values are more likely: a rough Zipf-like pick from 0..n-1.
int skewed(int n) {
  const uint32_t a = next() % static_cast<uint32_t>(n);
  const uint32_t b = next() % static_cast<uint32_t>(n);
  return static_cast<int>(a < b ? a : b);
}

void code(char out[7]) {
  const uint32_t kind = next() % 100;
  if (kind < 30) {
    std::snprintf(out, 7, "500A  ");
  } else if (kind < 60) {
    std::snprintf(out, 7, "5%02dA  ", skewed(100));
  } else if (kind < 70) {
    std::snprintf(out, 7, "%03d   ", 100 + skewed(300));
  } else if (kind < 90) {
    std::snprintf(out, 7, "%04d  ", 1001 + skewed(1700));
  } else {
    std::snprintf(out, 7, "%05d ", 10011 + skewed(9000));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const long long n = argc > 1 ? std::atoll(argv[1]) : 1000000;
  static const int bands[] = {3, 3, 3, 5, 5, 5, 7, 7, 8, 9, 10, 11, 1, 2, 4, 6, 12, 13, 14, 15, 16};
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  char c[7];
  for (long long i = 0; i < n; ++i) {
    code(c);
    const int band = bands[skewed(21)];
    const int mode = 1 + skewed(6);
    const int confirmed = next() % 10 < 4;
    std::printf("\"%s\",\"%02d\",\"%02d\",\"%d\"\r\n", c, band, mode, confirmed);
  }
  return 0;
}
