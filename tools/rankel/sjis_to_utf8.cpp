/*
 * Converts Shift-JIS (code page 932) text to UTF-8: on Windows through UTF-16 with the system
 * conversion calls, elsewhere with iconv, where each unconvertible byte becomes '?'; for_terminal
 * picks between passing the text through and converting it.
 */
#include "tools/rankel/sjis_to_utf8.h"

#if defined(_WIN32)
#include <windows.h>

std::string sjis_to_utf8(const std::string& sjis) {
  if (sjis.empty()) return sjis;
  const int n = static_cast<int>(sjis.size());
  // Each conversion call is made twice: first with no buffer to learn the length, then into a
  // buffer of exactly that size.
  std::wstring wide(static_cast<size_t>(MultiByteToWideChar(932, 0, sjis.data(), n, nullptr, 0)), L'\0');
  MultiByteToWideChar(932, 0, sjis.data(), n, wide.data(), static_cast<int>(wide.size()));
  std::string utf8(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
  return utf8;
}

#else
#include <iconv.h>

std::string sjis_to_utf8(const std::string& sjis) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  // When iconv has no CP932 converter, the text is returned unconverted.
  if (cd == reinterpret_cast<iconv_t>(-1)) return sjis;
  std::string in = sjis;
  // Three output bytes per input byte always suffice, since a one-byte character takes at most
  // three UTF-8 bytes and a two-byte one at most three.
  std::string out(in.size() * 3 + 4, '\0');
  char* src = in.data();
  size_t src_left = in.size();
  char* dst = out.data();
  size_t dst_left = out.size();
  while (src_left > 0) {
    if (iconv(cd, &src, &src_left, &dst, &dst_left) != static_cast<size_t>(-1)) break;
    // A byte that is no character: shown as '?', and on with the next.
    if (dst_left == 0) break;
    *dst++ = '?';
    --dst_left;
    ++src;
    --src_left;
  }
  iconv_close(cd);
  // Drops the unused tail of the buffer.
  out.resize(out.size() - dst_left);
  return out;
}
#endif

std::string for_terminal(const std::string& sjis) {
#if defined(_WIN32)
  return sjis;
#else
  return sjis_to_utf8(sjis);
#endif
}
