// Conversions between the game's byte strings (UTF-8) and Windows' UTF-16.
#pragma once

#include <string>

namespace engine::win32 {

std::wstring widen(const std::string& text);
std::string narrow(const std::wstring& text);

// A path the C library's byte-string file functions can open: the path
// itself when it is plain ASCII, else its short (8.3) form, else the path
// in the ANSI code page.
std::string openable_path(const std::wstring& path);

}  // namespace engine::win32
