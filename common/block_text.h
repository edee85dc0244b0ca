#pragma once
// The blocks of the reference and definition files: a line beginning
// "<NAME>_START" opens a block, a line beginning "<NAME>_STOPP" closes it,
// and each "key=value" line between them (white space cut at its end) is one
// value of the block. Lines beginning ";" are comments; lines outside a block
// and lines without "=" are passed over. A start mark in an open block starts
// it afresh.
#include <string>
#include <string_view>

#include "common/record_string.h"
#include "platform/file_io.h"

// Calls start() at every start mark, value(key, value) for every value of an
// open block and stop() at every stop mark that closes an open block. The
// views live for the call only.
template <typename Start, typename Value, typename Stop>
void ReadBlocks(std::string_view text, std::string_view name, Start&& start, Value&& value, Stop&& stop) {
  const std::string startMark = std::string(name) + "_START";
  const std::string stopMark = std::string(name) + "_STOPP";
  bool open = false;
  platform::ForEachLine(text, false, [&](std::string_view line) {
    if (line.starts_with(';')) return;
    if (line.starts_with(startMark)) {
      open = true;
      start();
      return;
    }
    if (line.starts_with(stopMark)) {
      if (open) stop();
      open = false;
      return;
    }
    if (!open) return;
    line = TrimmedRight(line);
    const size_t equals = line.find('=');
    if (equals != std::string_view::npos) value(line.substr(0, equals), line.substr(equals + 1));
  });
}
