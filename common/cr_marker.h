#pragma once
// "{{CR}}": the form a line break takes inside a value of a line-based file
// (plant, lab-number and report files, the client register, requirement
// texts). Values are stored encoded; whoever shows or prints a value decodes
// it with the line break the place needs.
#include <string>
#include <string_view>

inline constexpr std::string_view kCrMarker = "{{CR}}";

// Every line break (CR LF, LF or CR) as "{{CR}}".
std::string EncodeCrMarker(std::string_view text);

// Every "{{CR}}" as `lineBreak`: "\n" for an edit control or a printed text,
// "\r\n" for a text that keeps Windows line ends, " " or ", " where the value
// is shown on one line.
std::string DecodeCrMarker(std::string_view stored, std::string_view lineBreak = "\n");
