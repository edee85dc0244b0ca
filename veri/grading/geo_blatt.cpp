#include "veri/grading/geo_blatt.h"

#include "common/numbers.h"

std::string GeoBlattMasse(std::string_view text) {
  return FormatNumber(text, 1, 1.0);
}
