// SPDX-License-Identifier: MIT
// The PDF surface both of the module's renderers draw on: its bytes kept in
// a text, ended with cairo's verdict.
#pragma once

#include <cairo.h>

#include <string>

#include "platform/paper.hpp"

namespace tenpin {

// A PDF document on `paper` whose bytes go to `bytes`, titled for a viewer.
cairo_surface_t* pdfSurfaceInto(std::string& bytes, const PaperSize& paper, const std::string& title);

// Ends the drawing and the document: true with its bytes moved into `pdf`,
// or false with cairo's reason in `failure`.
bool finishPdf(cairo_t* cr, cairo_surface_t* surface, std::string& bytes, std::string& pdf,
               std::string& failure);

}  // namespace tenpin
