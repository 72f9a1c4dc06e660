/*
 * Each conversion calls Windows twice, first to measure and then to fill a string of exactly that
 * size; a failed measurement gives an empty string.
 */
#include "engine/platform/win32/wide_text.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>

namespace engine::win32 {
namespace {

std::string to_code_page(const std::wstring& text, UINT code_page) {
  if (text.empty()) return {};
  // The explicit length keeps the terminator out of n: the single character U+00E9 measures 2
  // bytes in UTF-8.
  const int n = WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()),
                                    nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(std::max(n, 0)), '\0');
  if (n > 0)
    WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                        nullptr, nullptr);
  return out;
}

bool ascii(const std::wstring& text) {
  return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < 128; });
}

}  // namespace

std::wstring widen(const std::string& text) {
  if (text.empty()) return {};
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(std::max(n, 0)), L'\0');
  if (n > 0)
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

std::string narrow(const std::wstring& text) { return to_code_page(text, CP_UTF8); }

std::string openable_path(const std::wstring& path) {
  if (ascii(path)) return narrow(path);
  // This n does count the terminator; it is 0 on failure, as for a path that does not exist.
  const DWORD n = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (n > 0) {
    std::wstring short_path(n, L'\0');
    const DWORD got = GetShortPathNameW(path.c_str(), short_path.data(), n);
    short_path.resize(got);
    // A successful got leaves out the terminator, so it is below n; the short form may still hold
    // non-ASCII characters.
    if (got > 0 && got < n && ascii(short_path)) return narrow(short_path);
  }
  return to_code_page(path, CP_ACP);
}

}  // namespace engine::win32
