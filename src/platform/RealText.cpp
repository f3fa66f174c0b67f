#include "platform/RealText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace RealText {

namespace {

// strtod / strtof, for the one template below.
template <class T> T ReadC(const char* text, char** end);
template <> double ReadC<double>(const char* text, char** end) { return std::strtod(text, end); }
template <> float ReadC<float>(const char* text, char** end) { return std::strtof(text, end); }

template <class T>
std::string ShortestPortable(T value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  const std::string sign = value < 0 ? "-" : "";
  const double magnitude = std::fabs(double(value));

  // The fewest significant digits that read back as the same number. printf's correctly rounded
  // digits are the closest of their length; at a power of two the number's neighbours are not
  // evenly spaced, and then the next digit string up or down may read back where they do not.
  char buf[64];
  int exponent = 0;
  std::string digits;
  for (int precision = 1; precision <= std::numeric_limits<T>::max_digits10 && digits.empty(); ++precision) {
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, magnitude);
    char* e = buf;
    while (*e != 'e') ++e;
    const int scale = std::atoi(e + 1) - (precision - 1);
    unsigned long long mantissa = 0;
    for (char* c = buf; c < e; ++c)
      if (*c != '.') mantissa = mantissa * 10 + unsigned(*c - '0');
    for (unsigned long long candidate : {mantissa, mantissa + 1, mantissa - 1}) {
      if (candidate == 0) continue;
      const std::string text = std::to_string(candidate);
      std::snprintf(buf, sizeof buf, "%se%d", text.c_str(), scale);
      if (ReadC<T>(buf, nullptr) == T(magnitude)) {
        digits = text;
        exponent = scale + int(text.size()) - 1;
        break;
      }
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int n = int(digits.size());

  // Scientific: d.ddde+XX, with at least two digits of exponent.
  std::string scientific = digits.substr(0, 1);
  if (n > 1) scientific += "." + digits.substr(1);
  std::snprintf(buf, sizeof buf, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  scientific += buf;

  // Fixed: a whole number is written exactly (the closest of the texts of its length), a
  // fraction with the shortest digits.
  std::string fixed;
  if (exponent >= n - 1) {
    std::snprintf(buf, sizeof buf, "%.0f", magnitude);
    fixed = buf;
  } else if (exponent < 0) {
    fixed = "0." + std::string(size_t(-exponent - 1), '0') + digits;
  } else {
    fixed = digits.substr(0, size_t(exponent + 1)) + "." + digits.substr(size_t(exponent + 1));
  }
  // The shorter of the two; fixed on a tie.
  return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool StartsWithNoCase(const char* p, const char* last, const char* word) {
  for (; *word; ++word, ++p) {
    if (p == last) return false;
    char c = *p;
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != *word) return false;
  }
  return true;
}

// Where the number at `first` ends, in from_chars' general format; nullptr when there is none.
const char* NumberEnd(const char* first, const char* last) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  if (StartsWithNoCase(p, last, "infinity")) return p + 8;
  if (StartsWithNoCase(p, last, "inf")) return p + 3;
  if (StartsWithNoCase(p, last, "nan")) {
    p += 3;
    // nan(n-char-sequence): taken only when the parenthesis closes.
    if (p != last && *p == '(') {
      const char* q = p + 1;
      while (q != last && (IsDigit(*q) || (*q >= 'a' && *q <= 'z') || (*q >= 'A' && *q <= 'Z') || *q == '_')) ++q;
      if (q != last && *q == ')') return q + 1;
    }
    return p;
  }
  int mantissa_digits = 0;
  while (p != last && IsDigit(*p)) ++p, ++mantissa_digits;
  if (p != last && *p == '.') {
    ++p;
    while (p != last && IsDigit(*p)) ++p, ++mantissa_digits;
  }
  if (mantissa_digits == 0) return nullptr;
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    if (q != last && IsDigit(*q)) {
      while (q != last && IsDigit(*q)) ++q;
      p = q;
    }
  }
  return p;
}

template <class T>
std::from_chars_result ParsePortable(const char* first, const char* last, T& value) {
  const char* end = NumberEnd(first, last);
  if (!end) return {first, std::errc::invalid_argument};
  const std::string text(first, end);
  errno = 0;
  char* read_end = nullptr;
  const T v = ReadC<T>(text.c_str(), &read_end);
  if (read_end != text.c_str() + text.size()) return {first, std::errc::invalid_argument};
  // Out of range: too big for the type, or so small that it reads as zero though it is not.
  if (errno == ERANGE && (std::isinf(v) || v == 0)) return {end, std::errc::result_out_of_range};
  value = v;
  return {end, std::errc{}};
}

}  // namespace

namespace Portable {
std::string Shortest(double value) { return ShortestPortable(value); }
std::string Shortest(float value) { return ShortestPortable(value); }
std::from_chars_result Parse(const char* first, const char* last, double& value) {
  return ParsePortable(first, last, value);
}
std::from_chars_result Parse(const char* first, const char* last, float& value) {
  return ParsePortable(first, last, value);
}
}  // namespace Portable

#if defined(__cpp_lib_to_chars)

namespace {
template <class T>
std::string ShortestStandard(T value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc{} ? std::string(buf, end) : "0";
}
}  // namespace

std::string Shortest(double value) { return ShortestStandard(value); }
std::string Shortest(float value) { return ShortestStandard(value); }
std::from_chars_result Parse(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
std::from_chars_result Parse(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}

#else

std::string Shortest(double value) { return Portable::Shortest(value); }
std::string Shortest(float value) { return Portable::Shortest(value); }
std::from_chars_result Parse(const char* first, const char* last, double& value) {
  return Portable::Parse(first, last, value);
}
std::from_chars_result Parse(const char* first, const char* last, float& value) {
  return Portable::Parse(first, last, value);
}

#endif

}  // namespace RealText
