/*
 * Expands table texts by scanning each directive as flags, width, precision and conversion, then
 * taking the next argument from the list. What cannot be filled is copied as written and reported
 * through Mismatch, so a bad text still yields a result. Padding goes through code point counts,
 * so that UTF-8 text lines up by characters and not by bytes.
 */
#include "runtime/format_text.h"

#include <cstdio>

#include "engine/log.h"

namespace {

std::size_t CodePoints(std::string_view s) {
  std::size_t n = 0;
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a three-byte character
  // counts once.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

void Pad(std::string& out, const std::string& text, int width, bool left) {
  const std::size_t len = CodePoints(text);
  const std::size_t fill = width > 0 && static_cast<std::size_t>(width) > len ? width - len : 0;
  if (!left) out.append(fill, ' ');
  out += text;
  if (left) out.append(fill, ' ');
}

std::string Number(std::int64_t v, int width, bool zero, bool left) {
  std::string text = std::to_string(v);
  const int len = static_cast<int>(text.size());
  // Zeros go after the sign: -7 with %04d gives "-007". Left alignment wins over the zero flag, as
  // zeros behind a number would change its value.
  if (zero && !left && width > len) {
    const std::size_t at = v < 0 ? 1 : 0;
    text.insert(at, static_cast<std::size_t>(width - len), '0');
    return text;
  }
  std::string out;
  Pad(out, text, width, left);
  return out;
}

void Mismatch(std::string_view fmt, std::string_view why) {
  // The format text is part of the key, so each text is logged once, whatever further mismatches
  // it has.
  if (engine::logging::FirstTime(std::string("FormatText:") + std::string(fmt)))
    ErrorLog("FormatText: ", why, " in \"", fmt, "\"");
}

}  // namespace

std::string FormatTextArgs(std::string_view fmt, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(fmt.size() + 16);
  std::size_t next = 0;
  std::size_t i = 0;
  while (i < fmt.size()) {
    char c = fmt[i];
    if (c != '%') {
      out += c;
      ++i;
      continue;
    }
    const std::size_t start = i++;
    if (i < fmt.size() && fmt[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    bool left = false, zero = false;
    if (i < fmt.size() && fmt[i] == '-') {
      left = true;
      ++i;
    }
    if (i < fmt.size() && fmt[i] == '0') {
      zero = true;
      ++i;
    }
    // Digits are read until the width reaches 1000, so it stays at 9999 or less and cannot
    // overflow; a digit beyond that is taken as the conversion and ends as an unknown directive.
    int width = 0;
    while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9' && width < 1000) width = width * 10 + (fmt[i++] - '0');
    int precision = -1;
    if (i < fmt.size() && fmt[i] == '.') {
      ++i;
      precision = 0;
      while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9' && precision < 100)
        precision = precision * 10 + (fmt[i++] - '0');
    }
    if (i >= fmt.size()) {
      out.append(fmt.substr(start));
      Mismatch(fmt, "unfinished directive");
      break;
    }
    const char conv = fmt[i++];
    const std::string_view directive = fmt.substr(start, i - start);
    if (conv != 's' && conv != 'd' && conv != 'f') {
      out.append(directive);
      Mismatch(fmt, "unknown directive");
      continue;
    }
    if (next >= args.size()) {
      out.append(directive);
      Mismatch(fmt, "missing argument");
      continue;
    }
    // Used up even when its type does not fit, so later directives keep their own arguments: "%d
    // %s" with "a" and "b" gives "%d b".
    const FormatArg& arg = args[next++];
    if (conv == 's') {
      std::string text;
      if (const auto* s = std::get_if<std::string>(&arg)) text = *s;
      else if (const auto* n = std::get_if<std::int64_t>(&arg)) text = std::to_string(*n);
      else {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g", std::get<double>(arg));
        text = buf;
      }
      Pad(out, text, width, left);
    } else if (conv == 'd') {
      const auto* n = std::get_if<std::int64_t>(&arg);
      if (!n || precision >= 0) {
        out.append(directive);
        Mismatch(fmt, "argument does not fit %d");
        continue;
      }
      out += Number(*n, width, zero, left);
    } else {
      double v = 0;
      if (const auto* d = std::get_if<double>(&arg)) v = *d;
      else if (const auto* n = std::get_if<std::int64_t>(&arg)) v = static_cast<double>(*n);
      else {
        out.append(directive);
        Mismatch(fmt, "argument does not fit %f");
        continue;
      }
      char buf[512];
      // A missing precision means 6 digits, while "%.f" has precision 0; snprintf cuts what
      // exceeds the buffer.
      std::snprintf(buf, sizeof buf, "%.*f", precision < 0 ? 6 : precision, v);
      Pad(out, buf, width, left);
    }
  }
  if (next < args.size()) Mismatch(fmt, "unused arguments");
  return out;
}

std::vector<std::string_view> SplitText(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  // The test includes the end position, so "a|" gives "a" and an empty piece. The pieces point
  // into text and are valid only as long as its characters.
  while (start <= text.size()) {
    std::size_t end = text.find(sep, start);
    if (end == std::string_view::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}
