// SPDX-License-Identifier: MIT
// Code page 437 <-> Unicode, for the terminal and the printer spooler.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tenpin {

char32_t cp437ToUnicode(uint8_t byte);
// The code page 437 byte of a Unicode character; -1 when it has none.
int unicodeToCp437(char32_t ch);
// UTF-8 of a code page 437 text.
std::string cp437ToUtf8(const std::string& text);
// The same, put at the end of `out`.
void appendCp437AsUtf8(std::string& out, std::string_view text);
// Code page 437 of a UTF-8 text; characters it lacks are dropped.
std::string utf8ToCp437(const std::string& text);

}  // namespace tenpin
