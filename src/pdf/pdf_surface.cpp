// SPDX-License-Identifier: MIT
#include "pdf/pdf_surface.hpp"

#include <cairo-pdf.h>

namespace tenpin {

namespace {

// Gathers a cairo PDF in a string and closes it. Cairo hands its output to appendToString piece by
// piece, so the string given to pdfSurfaceInto must stay alive and in place until finishPdf has
// ended the surface.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

cairo_surface_t* pdfSurfaceInto(std::string& bytes, const PaperSize& paper, const std::string& title) {
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(appendToString, &bytes, paper.width, paper.height);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "tenpin");
    return surface;
}

bool finishPdf(cairo_t* cr, cairo_surface_t* surface, std::string& bytes, std::string& pdf,
               std::string& failure) {
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    // Read after the finish, which writes out the rest of the document and can itself fail, and
    // before the surface is released.
    cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        failure = cairo_status_to_string(status);
        return false;
    }
    pdf = std::move(bytes);
    return true;
}

}  // namespace tenpin
