#pragma once
// The report's pages written as a PDF through Qt's PDF writer: A4, one unit
// a point, every page painted through the canvas.
#include <string>

#include "makepdf/zeugnis_inhalt.h"

// The PDF's bytes; false when the writer fails. Needs a QGuiApplication.
bool RenderZeugnisPdf(const ZeugnisInhalt& inhalt, std::string& pdf);
