#pragma once

#include <charconv>
#include <string>

// Floating-point numbers as text: the shortest text that reads back as exactly the same number,
// and the reading of such text, with the results of std::to_chars and std::from_chars. Where the
// standard library has floating-point <charconv> (libstdc++), that is what runs; a library
// without it (libc++ in the WebAssembly build) gets the portable form in RealText::Portable,
// built on printf and strtod, which gives the same text and the same numbers.
namespace RealText {

std::string Shortest(double value);
std::string Shortest(float value);

// As std::from_chars(first, last, value) in its general format: no leading space or '+', the
// longest number at the start, ptr just past it; value is left alone when ec is not errc{}.
std::from_chars_result Parse(const char* first, const char* last, double& value);
std::from_chars_result Parse(const char* first, const char* last, float& value);

namespace Portable {
std::string Shortest(double value);
std::string Shortest(float value);
std::from_chars_result Parse(const char* first, const char* last, double& value);
std::from_chars_result Parse(const char* first, const char* last, float& value);
}  // namespace Portable

}  // namespace RealText
